// The refresh that converts only what changed (BridgeStateMirror): after a
// long seeded sequence of the updates that events and answers make (polls of
// lights and groups, of sensors and of the full configuration, light-state
// answers for a light and a group, a fetched resource, lights removed and
// added again, writes with no news), with the application editing the
// objects the Java state hands out between the steps (StateEdits: every
// setter of the model's objects), the Java state it keeps writing equals a
// fresh whole conversion of the native state after every step; a
// light-state answer converts the one light it names; and an edit makes the
// next write convert the edited object alone, leaving the application's
// object as it made it.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "simulator/core/Json.h"
#include "simulator/core/LargeBridge.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Integer.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/java/JavaCalls.h"
#include "test_support/java/JniFrameFixture.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/bridge/BridgeStateMirror.h"

namespace {

namespace zj = zubsdk::jni;

const char kStateClass[] = "com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState";

// The table of edits an application may make (testsupport.StateEdits).
class StateEditsTable {
 public:
  explicit StateEditsTable(JNIEnv* env) : env_(env), cls_(env->FindClass(kClass)) {
    if (zub_test::java_call_failed(env, kClass)) return;
    rows_ = static_method("rows", "()I");
    name_ = static_method("name", "(I)Ljava/lang/String;");
    effect_ = static_method("effect", "(I)I");
    apply_ = static_method("apply", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;II)Ljava/lang/Object;");
    holdings_ = static_method("holdings", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;)Ljava/util/List;");
    after_ = static_method("afterRefresh",
                           "(Ljava/util/List;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;Ljava/lang/"
                           "Object;I)Ljava/lang/String;");
  }

  bool ready() const { return after_ != nullptr; }
  int rows() { return checked(env_->CallStaticIntMethod(cls_, rows_), "rows"); }
  std::string name(int row) { return text(env_->CallStaticObjectMethod(cls_, name_, row), "name"); }
  // 0 changes a member, 1 counts as an edit, 2 no edit.
  int effect(int row) { return checked(env_->CallStaticIntMethod(cls_, effect_, row), "effect"); }
  // The state's object the row edited (a local reference), or null.
  jobject apply(jobject state, int row, int pick) {
    jobject edited = env_->CallStaticObjectMethod(cls_, apply_, state, row, pick);
    return zub_test::java_call_failed(env_, "apply") ? nullptr : edited;
  }
  jobject holdings(jobject state) {
    jobject held = env_->CallStaticObjectMethod(cls_, holdings_, state);
    return zub_test::java_call_failed(env_, "holdings") ? nullptr : held;
  }
  // "" when the write kept every object of before but the edited one.
  std::string after_refresh(jobject before, jobject state, jobject edited, int effect) {
    jobject fault = env_->CallStaticObjectMethod(cls_, after_, before, state, edited, effect);
    if (zub_test::java_call_failed(env_, "afterRefresh")) return "afterRefresh failed";
    return fault == nullptr ? "" : text(fault, "afterRefresh");
  }

 private:
  static constexpr const char* kClass = "com/tarnell/lighting/zub/sdk/wrapper/testsupport/StateEdits";

  jmethodID static_method(const char* name, const char* signature) {
    jmethodID method = env_->GetStaticMethodID(cls_, name, signature);
    zub_test::java_call_failed(env_, name);
    return method;
  }
  int checked(jint value, const char* what) { return zub_test::java_call_failed(env_, what) ? -1 : value; }
  std::string text(jobject value, const char* what) {
    if (zub_test::java_call_failed(env_, what)) return "";
    std::string copy = zub_test::java_text(env_, value);
    env_->DeleteLocalRef(value);
    return copy;
  }

  JNIEnv* env_;
  jclass cls_;
  jmethodID rows_ = nullptr;
  jmethodID name_ = nullptr;
  jmethodID effect_ = nullptr;
  jmethodID apply_ = nullptr;
  jmethodID holdings_ = nullptr;
  jmethodID after_ = nullptr;
};

// StateEditsTable::effect of an edit that is none.
constexpr int kEditNone = 2;

class BridgeStateMirrorTest : public zub_test::JniFrameFixture {
 protected:
  BridgeStateMirrorTest() : JniFrameFixture(64) {}

  // Where the mirror's Java state first differs from a fresh whole
  // conversion of native ("" when nowhere).
  std::string difference(jobject written, const zubsdk::BridgeState& native) {
    env->PushLocalFrame(16);
    jobject fresh = zj::BridgeState_N2J(env, &native, nullptr, 0);
    jclass comparison = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/testsupport/StateComparison");
    jmethodID first = env->GetStaticMethodID(
        comparison, "firstDifference",
        "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/"
        "BridgeState;)Ljava/lang/String;");
    jobject found = env->CallStaticObjectMethod(comparison, first, written, fresh);
    std::string text = zub_test::java_call_failed(env, "firstDifference") ? "comparison failed"
                       : found == nullptr                                 ? ""
                                                                          : zub_test::java_text(env, found);
    env->PopLocalFrame(nullptr);
    return text;
  }

  // The native state of document and a Java state the mirror has written
  // from it once.
  void load(const zubsim::Json& document) {
    native = zub_test::first_full_load(document.dump());
    java = zub_test::java_new(env, kStateClass, "(J)V", jlong{0});
    ASSERT_NE(nullptr, java);
    env->DeleteLocalRef(mirror.write(env, native.get(), java, 0));
  }

  std::unique_ptr<zubsdk::BridgeState> native;
  zj::BridgeStateMirror mirror;
  jobject java = nullptr;
};

// The simulator's large model at a size that keeps a luminaire (four lights
// in two light sources), compound sensors, scenes with light states, rules,
// schedules with timers and resource links.
zubsim::LargeBridgeSize mirror_test_size() {
  zubsim::LargeBridgeSize size;
  size.lights = 16;
  size.groups = 16;
  size.scenes = 12;
  size.sensors = 20;
  size.rules = 6;
  size.schedules = 8;
  size.resource_links = 3;
  size.whitelist = 3;
  return size;
}

// The steps of the sequence, each one kind of update the core makes on an
// event or an answer.
enum MirrorStep {
  kLightsAndGroupsPoll,
  kSensorsPoll,
  kFullPoll,
  kLightStateAnswer,
  kGroupStateAnswer,
  kFetchedResource,
  kNoNews,
  kStepCount
};

// The objects of one cache type among a parse of document, borrowed from it.
zubsdk::BridgeState::ObjectList mirror_poll_objects(const zubsdk::ParseResult& parsed,
                                                    zubsdk::BridgeStateCacheType cache_type) {
  zubsdk::BridgeState::ObjectList all;
  for (zubsdk::IDomainObject* object : parsed.get_domain_objects()) all.push_back(object);
  return zubsdk::BridgeStateUtil::get_domain_objects(cache_type, all);
}

TEST_F(BridgeStateMirrorTest, EqualsAWholeConversionAfterEveryStepOfALongRandomSequence) {
  const zubsim::LargeBridgeSize size = mirror_test_size();
  zubsim::Json document = zubsim::LargeBridge::full_configuration_json(size);
  ASSERT_NO_FATAL_FAILURE(load(document));
  ASSERT_EQ("", difference(java, *native));

  const unsigned seed = 9401;
  std::mt19937 random(seed);
  auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  // Lights 1-4 belong to the luminaire; the others may be removed and come back.
  const int first_loose = zubsim::LargeBridge::luminaire_count(size) * 4;
  std::vector<zubsim::Json> removed;
  std::set<std::string> listed;
  for (int i = 0; i < size.lights; ++i) listed.insert(zubsim::LargeBridge::light_id(i));
  int answers_checked = 0;
  int removals = 0;
  StateEditsTable edits(env);
  ASSERT_TRUE(edits.ready());
  const int edit_rows = edits.rows();
  std::vector<bool> edited_with(static_cast<std::size_t>(edit_rows), false);
  int next_row = 0;

  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
    const auto kind = static_cast<MirrorStep>(pick(kStepCount));
    ASSERT_EQ(0, env->PushLocalFrame(16));
    // On one step in two, the application edits the objects it was handed
    // (every row of the table in turn, and one more at random) before the
    // bridge's next news arrives.
    const bool edit_step = pick(2) == 0;
    if (edit_step) {
      for (const int row : {next_row++ % edit_rows, pick(edit_rows)}) {
        jobject edited = edits.apply(java, row, pick(1000));
        if (edited != nullptr) {
          edited_with[static_cast<std::size_t>(row)] = true;
          env->DeleteLocalRef(edited);
        }
      }
    }
    bool light_answer = false;
    switch (kind) {
      case kLightsAndGroupsPoll:
      case kSensorsPoll:
      case kFullPoll: {
        // What changed on the bridge since the last poll.
        const std::string light = zubsim::LargeBridge::light_id(pick(size.lights));
        if (document["lights"].contains(light)) {
          document["lights"][light]["state"]["bri"] = 1 + pick(254);
          document["lights"][light]["state"]["on"] = pick(2) == 0;
          if (pick(4) == 0) document["lights"][light]["name"] = "Light " + std::to_string(step);
        }
        if (pick(3) == 0) {
          document["groups"][zubsim::LargeBridge::group_id(pick(size.groups))]["name"] = "Room " + std::to_string(step);
        }
        const std::string sensor = zubsim::LargeBridge::sensor_id(pick(size.sensors));
        document["sensors"][sensor]["name"] = "Sensor " + std::to_string(step);
        if (pick(3) == 0) {
          document["rules"][zubsim::LargeBridge::rule_id(pick(size.rules))]["name"] = "Rule " + std::to_string(step);
        }
        const int roll = pick(10);
        const std::string loose = zubsim::LargeBridge::light_id(first_loose + pick(size.lights - first_loose));
        if (roll == 0 && document["lights"].contains(loose)) {
          removed.push_back(zubsim::Json::object({{"id", loose}, {"light", document["lights"][loose]}}));
          document["lights"].erase(loose);
          listed.erase(loose);
          ++removals;
        } else if (roll == 1 && !removed.empty()) {
          const zubsim::Json back = removed.back();
          removed.pop_back();
          document["lights"][back["id"].get<std::string>()] = back["light"];
          listed.insert(back["id"].get<std::string>());
        }
        const zubsdk::ParseResult parsed = zub_test::full_parse(document.dump());
        const zubsdk::BridgeStateCacheType cache_type = kind == kLightsAndGroupsPoll
                                                            ? zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS
                                                        : kind == kSensorsPoll
                                                            ? zubsdk::BRIDGE_STATE_CACHE_TYPE_SENSORS_AND_SWITCHES
                                                            : zubsdk::BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG;
        native->update(mirror_poll_objects(parsed, cache_type), cache_type, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
        break;
      }
      case kLightStateAnswer:
      case kGroupStateAnswer: {
        const zubsdk::clip::Boolean on(pick(2) == 0);
        const zubsdk::clip::Integer bri(1 + pick(254));
        zubsdk::LightState state;
        state.set_on(&on)->set_brightness(&bri);
        const std::string id = kind == kLightStateAnswer ? zubsim::LargeBridge::light_id(pick(size.lights))
                                                         : zubsim::LargeBridge::group_id(pick(size.groups));
        const zubsdk::clip::String identifier(id.c_str());
        light_answer = kind == kLightStateAnswer && listed.count(id) != 0;
        native->update(zubsdk::BridgeStateUpdate{
            kind == kLightStateAnswer ? zubsdk::DOMAIN_TYPE_LIGHT : zubsdk::DOMAIN_TYPE_GROUP, &identifier, &state,
            zubsdk::BRIDGE_STATE_UPDATE_TYPE_UPDATE});
        break;
      }
      case kFetchedResource: {
        // A fetched rule whose name changed on the bridge.
        const std::string rule = zubsim::LargeBridge::rule_id(pick(size.rules));
        document["rules"][rule]["name"] = "Fetched " + std::to_string(step);
        const zubsdk::ParseResult parsed = zub_test::full_parse(document.dump());
        for (const zubsdk::IDomainObject* object : mirror_poll_objects(parsed, zubsdk::BRIDGE_STATE_CACHE_TYPE_RULES)) {
          if (object->get_identifier() != nullptr && rule == object->get_identifier()->get()) {
            native->update(object, zubsdk::BRIDGE_STATE_UPDATE_TYPE_UPDATE);
          }
        }
        break;
      }
      case kNoNews:
      case kStepCount:
        break;
    }
    env->DeleteLocalRef(mirror.write(env, native.get(), java, 0));
    if (light_answer && !edit_step) {
      // The one light (or the luminaire holding it) is converted, nothing else.
      EXPECT_EQ(1u, mirror.lastConverted());
      ++answers_checked;
    }
    const std::string found = difference(java, *native);
    env->PopLocalFrame(nullptr);
    ASSERT_EQ("", found);
  }
  EXPECT_GT(answers_checked, 20);
  EXPECT_GT(removals, 3);
  for (int row = 0; row < edit_rows; ++row) {
    EXPECT_TRUE(edited_with[static_cast<std::size_t>(row)]) << "never applied: " << edits.name(row);
  }
}

// Each kind of edit alone, then a write with no news: the edited object is
// converted again (it alone) and replaced, the application's object keeps
// its edit, every other object stays the same Java object; what only
// changes a copy a getter returned is no edit.
TEST_F(BridgeStateMirrorTest, AWriteUndoesEachKindOfEditByReplacingTheEditedObjectAlone) {
  ASSERT_NO_FATAL_FAILURE(load(zubsim::LargeBridge::full_configuration_json(mirror_test_size())));
  StateEditsTable edits(env);
  ASSERT_TRUE(edits.ready());
  for (int row = 0; row < edits.rows(); ++row) {
    SCOPED_TRACE(edits.name(row));
    ASSERT_EQ(0, env->PushLocalFrame(16));
    const int effect = edits.effect(row);
    jobject before = edits.holdings(java);
    jobject edited = edits.apply(java, row, row);
    EXPECT_NE(nullptr, edited) << "the bridge holds no object this edit applies to";
    if (effect != kEditNone) {
      // Until the next write, the state hands out the edited object.
      EXPECT_EQ("", edits.after_refresh(before, java, nullptr, effect));
    }
    env->DeleteLocalRef(mirror.write(env, native.get(), java, 0));
    EXPECT_EQ(effect == kEditNone ? 0u : 1u, mirror.lastConverted());
    EXPECT_EQ("", difference(java, *native));
    EXPECT_EQ("", edits.after_refresh(before, java, effect == kEditNone ? nullptr : edited, effect));
    env->PopLocalFrame(nullptr);
  }
}

// An application thread edits the handed-out objects while writes run; an
// edit that lands between a write's look at the edits and its new lists
// must survive until the next write, which undoes it. Short rounds, so that
// most edits of a round are the last of their object.
TEST_F(BridgeStateMirrorTest, EditsMadeWhileWritesRunAreUndoneByTheNextWrite) {
  const zubsim::LargeBridgeSize size = mirror_test_size();
  zubsim::Json document = zubsim::LargeBridge::full_configuration_json(size);
  ASSERT_NO_FATAL_FAILURE(load(document));
  const char kEditor[] = "com/tarnell/lighting/zub/sdk/wrapper/testsupport/StateEdits$Editor";
  jlong edits = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(0, env->PushLocalFrame(16));
    jobject editor =
        zub_test::java_new(env, kEditor, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;J)V", java,
                           static_cast<jlong>(11300 + round));
    ASSERT_NE(nullptr, editor);
    for (int write = 0; write < 3; ++write) {
      // Each write follows a poll in which one light changed.
      const std::string light = zubsim::LargeBridge::light_id((round * 3 + write) % size.lights);
      document["lights"][light]["state"]["bri"] = 1 + (round * 3 + write) % 254;
      const zubsdk::ParseResult parsed = zub_test::full_parse(document.dump());
      native->update(mirror_poll_objects(parsed, zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS),
                     zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
      env->DeleteLocalRef(mirror.write(env, native.get(), java, 0));
    }
    const jlong made = zub_test::java_call_long(env, editor, "stop", "()J");
    ASSERT_GE(made, 0) << "an edit raised, or the editor did not end";
    edits += made;
    env->DeleteLocalRef(mirror.write(env, native.get(), java, 0));
    const std::string found = difference(java, *native);
    env->PopLocalFrame(nullptr);
    ASSERT_EQ("", found);
  }
  EXPECT_GT(edits, 400);
}

TEST_F(BridgeStateMirrorTest, APollThatChangesOneLightConvertsThatLightAlone) {
  const zubsim::LargeBridgeSize size = mirror_test_size();
  zubsim::Json document = zubsim::LargeBridge::full_configuration_json(size);
  ASSERT_NO_FATAL_FAILURE(load(document));
  struct Case {
    const char* what;
    std::string light;  // the light whose brightness changes, or none
    std::size_t converted;
  };
  const Case cases[] = {{"a poll without news", "", 0},
                        {"a loose light", zubsim::LargeBridge::light_id(size.lights - 1), 1},
                        {"a light of the luminaire", zubsim::LargeBridge::light_id(0), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.light.empty()) {
      document["lights"][c.light]["state"]["bri"] = document["lights"][c.light]["state"]["bri"].get<int>() % 250 + 2;
    }
    const zubsdk::ParseResult parsed = zub_test::full_parse(document.dump());
    native->update(mirror_poll_objects(parsed, zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS),
                   zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
    env->DeleteLocalRef(mirror.write(env, native.get(), java, 0));
    EXPECT_EQ(c.converted, mirror.lastConverted());
    EXPECT_EQ("", difference(java, *native));
  }
}

TEST_F(BridgeStateMirrorTest, WritesWholeWhenTheJavaStateWasWrittenByAnotherOrIsAnotherOne) {
  ASSERT_NO_FATAL_FAILURE(load(zubsim::LargeBridge::full_configuration_json(mirror_test_size())));
  jobject first = java;
  const std::size_t whole = mirror.lastConverted();
  EXPECT_GT(whole, 50u);
  // Nothing changed: nothing converted, the same lists.
  env->DeleteLocalRef(mirror.write(env, native.get(), first, 0));
  EXPECT_EQ(0u, mirror.lastConverted());

  struct Case {
    const char* what;
    bool other_state;  // write another Java state
    bool foreign_write;  // someone else wrote the lists between
  };
  const Case cases[] = {{"another Java state", true, false}, {"a write by a whole conversion", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jobject target = first;
    if (c.other_state) target = zub_test::java_new(env, kStateClass, "(J)V", jlong{0});
    if (c.foreign_write) {
      // An empty native state written over the lists: the mirror's kept
      // places would point at nothing.
      zubsdk::BridgeState empty;
      env->DeleteLocalRef(zj::BridgeState_N2J(env, &empty, target, 0));
    }
    env->DeleteLocalRef(mirror.write(env, native.get(), target, 0));
    EXPECT_EQ(whole, mirror.lastConverted());
    EXPECT_EQ("", difference(target, *native));
  }
}

}  // namespace
