// The refresh that converts only what changed (BridgeStateMirror): after a
// long seeded sequence of the updates that events and answers make (polls of
// lights and groups, of sensors and of the full configuration, light-state
// answers for a light and a group, a fetched resource, lights removed and
// added again, writes with no news) and of the application's refreshes of
// parts the bridge did not change, with the application editing the objects
// the Java state hands out between the steps (StateEdits: every setter of
// the model's objects), the Java state it keeps writing equals a fresh whole
// conversion of the native state after every step; a light-state answer
// converts the one light it names; an edit makes the next write convert the
// edited object alone, leaving the application's object as it made it; and
// every way the binding refreshes a bridge's Java state undoes an edit,
// while the state of a closed bridge keeps it.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "simulator/core/Json.h"
#include "simulator/core/LargeBridge.h"
#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Integer.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/domain/StateEventRecorder.h"
#include "test_support/java/JavaBridge.h"
#include "test_support/java/JavaCalls.h"
#include "test_support/java/JniFrameFixture.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/bridge/BridgeStateMirror.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/CallbackSessions.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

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
    jobject fresh = zj::BridgeState_N2J(env, &native, nullptr, key);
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
    owned = zub_test::first_full_load(document.dump());
    native = owned.get();
    java = zub_test::java_new(env, kStateClass, "(J)V", jlong{0});
    ASSERT_NE(nullptr, java);
    write();
  }

  // The same as a bridge's: native is the state of a Java bridge's native
  // bridge (without a connection), mirror its session's, and java the Java
  // bridge's state, made by the bridge's sync.
  void load_bridge(const zubsim::Json& document) {
    bridge = std::make_unique<zub_test::JavaBridge>(env);
    ASSERT_NO_FATAL_FAILURE(bridge->load(document.dump()));
    std::shared_ptr<zj::BridgeSession> session = bridge->session();
    ASSERT_NE(nullptr, session);
    native = dynamic_cast<zubsdk::BridgeState*>(session->getBridge()->get_state());
    ASSERT_NE(nullptr, native);
    mirror = &session->getStateMirror();  // the session lives while the bridge is open
    key = bridge->key();
    zub_test::java_call_void(env, bridge->java(), "sync", "()V");
    java = zub_test::java_call_object(env, bridge->java(), "getState",
                                      "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;");
    ASSERT_NE(nullptr, java);
  }

  // A write as an event or an answer makes it.
  void write() { env->DeleteLocalRef(mirror->write(env, native, java, key)); }

  std::unique_ptr<zubsdk::BridgeState> owned;
  zubsdk::BridgeState* native = nullptr;
  zj::BridgeStateMirror own_mirror;
  zj::BridgeStateMirror* mirror = &own_mirror;
  std::unique_ptr<zub_test::JavaBridge> bridge;
  jlong key = 0;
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
// event or an answer, or the application's refresh of a part the bridge did
// not change.
enum MirrorStep {
  kLightsAndGroupsPoll,
  kSensorsPoll,
  kFullPoll,
  kLightStateAnswer,
  kGroupStateAnswer,
  kFetchedResource,
  kNoNews,
  kRefreshWithoutNews,
  kStepCount
};

// The parts no step of the sequence changes, neither on the bridge nor in
// the model, and whose poll raises no event when nothing changed. (Not
// scenes: the model drops a removed light from its scenes, while the
// sequence's bridge keeps it listed there. Not the configuration: a poll of
// it always raises an event.)
constexpr zubsdk::BridgeStateCacheType kUnchangedParts[] = {zubsdk::BRIDGE_STATE_CACHE_TYPE_SCHEDULES_AND_TIMERS,
                                                            zubsdk::BRIDGE_STATE_CACHE_TYPE_RESOURCE_LINKS};

// The objects of one cache type among a parse of document, borrowed from it.
zubsdk::BridgeState::ObjectList mirror_poll_objects(const zubsdk::ParseResult& parsed,
                                                    zubsdk::BridgeStateCacheType cache_type) {
  zubsdk::BridgeState::ObjectList all;
  for (zubsdk::IDomainObject* object : parsed.get_domain_objects()) all.push_back(object);
  return zubsdk::BridgeStateUtil::get_domain_objects(cache_type, all);
}

// The events a native state raises, in order. A device search's status
// (which the sequence updates for nothing else) marks where the events
// raised so far end: once its event is heard, so are all before it.
class RaisedEvents {
 public:
  explicit RaisedEvents(zubsdk::BridgeState& state) : state_(state) { state_.add_updated_callback(&recorder_); }
  ~RaisedEvents() { state_.remove_updated_callback(&recorder_); }
  RaisedEvents(const RaisedEvents&) = delete;
  RaisedEvents& operator=(const RaisedEvents&) = delete;

  // Every event raised so far but the marks, once all are heard (a failure
  // when that takes 10 s).
  std::vector<zubsdk::BridgeStateUpdatedEvent> so_far() {
    const zubsdk::clip::Boolean searching(true);
    const zubsdk::DeviceSearchStatus mark(&searching, nullptr, zubsdk::DeviceSearchStatus::DeviceInfoList());
    state_.update(&mark, zubsdk::BRIDGE_STATE_UPDATE_TYPE_UPDATE);
    const std::ptrdiff_t wanted = ++marks_;
    EXPECT_TRUE(recorder_.deliveries.wait_until([wanted](const auto& heard) {
      return std::count_if(heard.begin(), heard.end(), [](const auto& one) { return one.value.event == kMark; }) >=
             wanted;
    }));
    std::vector<zubsdk::BridgeStateUpdatedEvent> raised = recorder_.events();
    raised.erase(std::remove(raised.begin(), raised.end(), kMark), raised.end());
    return raised;
  }

 private:
  static constexpr zubsdk::BridgeStateUpdatedEvent kMark = zubsdk::BRIDGE_STATE_UPDATED_EVENT_DEVICE_SEARCH_STATUS;
  zubsdk::BridgeState& state_;
  zub_test::StateEventRecorder recorder_;
  std::ptrdiff_t marks_ = 0;  // raised so far
};

// On a bridge's own state, so that the application's refreshes are the
// binding's: the bridge has no connection, so each refresh is refused once
// it has undone the edits; its part was not changed, so the poll that
// follows (as a connected bridge's would) raises no event and nothing
// writes after it.
TEST_F(BridgeStateMirrorTest, EqualsAWholeConversionAfterEveryStepOfALongRandomSequence) {
  const zubsim::LargeBridgeSize size = mirror_test_size();
  zubsim::Json document = zubsim::LargeBridge::full_configuration_json(size);
  ASSERT_NO_FATAL_FAILURE(load_bridge(document));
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
  int refreshes = 0;
  StateEditsTable edits(env);
  ASSERT_TRUE(edits.ready());
  const int edit_rows = edits.rows();
  std::vector<bool> edited_with(static_cast<std::size_t>(edit_rows), false);
  int next_row = 0;
  RaisedEvents events(*native);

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
      case kRefreshWithoutNews: {
        const zubsdk::BridgeStateCacheType part = kUnchangedParts[pick(2)];
        EXPECT_EQ(zubsdk::RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED,
                  zub_test::java_call_int(env, java, "refresh", "(II)I", static_cast<jint>(part),
                                          static_cast<jint>(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL)));
        const std::size_t heard = events.so_far().size();
        const zubsdk::ParseResult parsed = zub_test::full_parse(document.dump());
        native->update(mirror_poll_objects(parsed, part), part, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
        ASSERT_EQ(heard, events.so_far().size()) << "the poll of an unchanged part raised an event";
        ++refreshes;
        break;
      }
      case kNoNews:
      case kStepCount:
        break;
    }
    if (kind != kRefreshWithoutNews) write();
    if (light_answer && !edit_step) {
      // The one light (or the luminaire holding it) is converted, nothing else.
      EXPECT_EQ(1u, mirror->lastConverted());
      ++answers_checked;
    }
    const std::string found = difference(java, *native);
    env->PopLocalFrame(nullptr);
    ASSERT_EQ("", found);
  }
  EXPECT_GT(answers_checked, 20);
  EXPECT_GT(removals, 3);
  EXPECT_GT(refreshes, 20);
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
    write();
    EXPECT_EQ(effect == kEditNone ? 0u : 1u, mirror->lastConverted());
    EXPECT_EQ("", difference(java, *native));
    EXPECT_EQ("", edits.after_refresh(before, java, effect == kEditNone ? nullptr : edited, effect));
    env->PopLocalFrame(nullptr);
  }
}

// Every refresh of a bridge's Java state that BridgeState's class comment
// names undoes an edit made before it, also when nothing else changed: the
// edited object alone is replaced, the state equals a whole conversion and
// the application's object keeps its edit. The listener calls the core
// makes on its threads are made here from a thread of the test's own, on a
// bridge whose local connection is never connected. Once the bridge is
// closed nothing refreshes its state: refresh answers -104, and the edited
// object stays.
TEST_F(BridgeStateMirrorTest, EveryRefreshOfABridgesStateUndoesAnEditAndAClosedBridgesStateKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(load_bridge(zubsim::LargeBridge::full_configuration_json(mirror_test_size())));
  zubsdk::BridgeConnection* connection = bridge->attach("127.0.0.1:1", "mirrorUser");
  ASSERT_NE(nullptr, connection);
  std::shared_ptr<zj::BridgeSession> session = bridge->session();
  ASSERT_NE(nullptr, session);
  zubsdk::IBridge* native_bridge = session->getBridge();
  const std::string support = "com/tarnell/lighting/zub/sdk/wrapper/testsupport/";
  jobject state_listener = zub_test::java_new(env, (support + "RecordingStateCallback").c_str(), "()V");
  jobject connection_listener = zub_test::java_new(env, (support + "RecordingConnectionCallback").c_str(), "()V");
  ASSERT_NE(nullptr, state_listener);
  ASSERT_NE(nullptr, connection_listener);
  zub_test::java_call_void(env, java, "setUpdatedCallback",
                           "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeStateUpdatedCallback;)V",
                           state_listener);
  session->setBridgeConnectionCallback(env, connection_listener);
  jstring search_event = env->NewStringUTF("DEVICE_SEARCH_STATUS");
  jstring restored_event = env->NewStringUTF("CONNECTION_RESTORED");
  auto on_sdk_thread = [](const std::function<void()>& call) { std::thread(call).join(); };

  struct Way {
    const char* what;
    std::function<void()> refresh;  // ends when the refresh has run
  };
  const Way ways[] = {
      {"refresh, refused: the connection is not connected",
       [&] {
         EXPECT_EQ(zubsdk::RETURN_CODE_CONNECTION_FAILED, zub_test::java_call_int(env, java, "refresh", "(II)I", 2, 1));
       }},
      {"refresh, refused: no remote connection",
       [&] {
         EXPECT_EQ(zubsdk::RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED,
                   zub_test::java_call_int(env, java, "refresh", "(II)I", 2, 2));
       }},
      {"sync of the state", [&] { zub_test::java_call_void(env, java, "sync", "()V"); }},
      {"sync of the bridge", [&] { zub_test::java_call_void(env, bridge->java(), "sync", "()V"); }},
      {"a state event (a device search's status, which the Java state does not hold)",
       [&] {
         const jint heard =
             zub_test::java_call_int(env, state_listener, "count", "(Ljava/lang/String;)I", search_event);
         const zubsdk::clip::Boolean active(true);
         const zubsdk::DeviceSearchStatus status(&active, nullptr, zubsdk::DeviceSearchStatus::DeviceInfoList());
         native->update(&status, zubsdk::BRIDGE_STATE_UPDATE_TYPE_UPDATE);
         EXPECT_TRUE(zub_test::java_call_bool(env, state_listener, "await", "(Ljava/lang/String;I)Z", search_event,
                                              heard + 1));
       }},
      {"a connection event",
       [&] {
         on_sdk_thread([&] { session->on_connection_event(connection, zubsdk::CONNECTION_EVENT_CONNECTION_RESTORED); });
         EXPECT_EQ(1, zub_test::java_call_int(env, connection_listener, "count", "(Ljava/lang/String;)I",
                                              restored_event));
       }},
      {"a connection error",
       [&] {
         on_sdk_thread([&] { session->on_connection_error(connection, {}); });
         EXPECT_EQ(1, zub_test::java_call_int(env, connection_listener, "errorCalls", "()I"));
       }},
      {"an answer of the native bridge",
       [&] {
         jobject callback = zub_test::java_new(env, (support + "RecordingBridgeCallback").c_str(), "(I)V", jint{1});
         zj::BridgeResponseCallbackSession* made = nullptr;
         {
           // Made as an operation's native makes it.
           std::shared_ptr<std::mutex> bridge_mutex = session->getBridgeMutex();
           std::lock_guard<std::mutex> lock(*bridge_mutex);
           made = new zj::BridgeResponseCallbackSession(env, callback, session->getBridgeReference(), bridge_mutex);
         }
         zubsdk::IBridgeResponseCallback* view = made->get_callback();
         zj::storeSession(made);
         on_sdk_thread([&] { (*view)(native_bridge, zubsdk::RETURN_CODE_SUCCESS, {}, {}); });
         EXPECT_EQ(1, zub_test::java_call_int(env, callback, "count", "()I"));
       }},
      {"a device search's call",
       [&] {
         jobject callback = zub_test::java_new(env, (support + "RecordingFoundDevicesCallback").c_str(), "()V");
         auto* made = new zj::FoundDevicesCallbackSession(env, callback);
         made->setKey(key);
         zubsdk::IFoundDevicesCallback* view = made;
         zj::storeSession(made);
         on_sdk_thread([&] { view->on_device_search_finished(native_bridge, {}); });
         EXPECT_EQ(1, zub_test::java_call_int(env, callback, "finishedEvents", "()I"));
       }},
  };

  StateEditsTable edits(env);
  ASSERT_TRUE(edits.ready());
  int row = 0;
  // An edit that changes a member, a different kind each time.
  auto next_changing_row = [&] {
    while (edits.effect(row % edits.rows()) != 0) ++row;
    return row++ % edits.rows();
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    ASSERT_EQ(0, env->PushLocalFrame(32));
    const int edit = next_changing_row();
    jobject before = edits.holdings(java);
    jobject edited = edits.apply(java, edit, edit);
    ASSERT_NE(nullptr, edited) << edits.name(edit);
    way.refresh();
    EXPECT_EQ("", edits.after_refresh(before, java, edited, 0)) << edits.name(edit);
    EXPECT_EQ("", difference(java, *native));
    env->PopLocalFrame(nullptr);
  }
  zj::cleanupSessions();

  const int edit = next_changing_row();
  jobject before = edits.holdings(java);
  ASSERT_NE(nullptr, edits.apply(java, edit, edit)) << edits.name(edit);
  session.reset();
  zub_test::java_call_void(env, bridge->java(), "close", "()V");
  zj::waitForSessionCleanup();
  native = nullptr;  // gone with the bridge
  mirror = nullptr;
  EXPECT_EQ(zubsdk::RETURN_CODE_ITEM_NOT_FOUND, zub_test::java_call_int(env, java, "refresh", "(II)I", 2, 1));
  zub_test::java_call_void(env, java, "sync", "()V");
  zub_test::java_call_void(env, bridge->java(), "sync", "()V");
  EXPECT_EQ("", edits.after_refresh(before, java, nullptr, 0)) << "the edited object is still held: "
                                                               << edits.name(edit);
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
    for (int poll = 0; poll < 3; ++poll) {
      // Each write follows a poll in which one light changed.
      const std::string light = zubsim::LargeBridge::light_id((round * 3 + poll) % size.lights);
      document["lights"][light]["state"]["bri"] = 1 + (round * 3 + poll) % 254;
      const zubsdk::ParseResult parsed = zub_test::full_parse(document.dump());
      native->update(mirror_poll_objects(parsed, zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS),
                     zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
      write();
    }
    const jlong made = zub_test::java_call_long(env, editor, "stop", "()J");
    ASSERT_GE(made, 0) << "an edit raised, or the editor did not end";
    edits += made;
    write();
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
    write();
    EXPECT_EQ(c.converted, mirror->lastConverted());
    EXPECT_EQ("", difference(java, *native));
  }
}

TEST_F(BridgeStateMirrorTest, WritesWholeWhenTheJavaStateWasWrittenByAnotherOrIsAnotherOne) {
  ASSERT_NO_FATAL_FAILURE(load(zubsim::LargeBridge::full_configuration_json(mirror_test_size())));
  jobject first = java;
  const std::size_t whole = mirror->lastConverted();
  EXPECT_GT(whole, 50u);
  // Nothing changed: nothing converted, the same lists.
  env->DeleteLocalRef(mirror->write(env, native, first, 0));
  EXPECT_EQ(0u, mirror->lastConverted());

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
    env->DeleteLocalRef(mirror->write(env, native, target, 0));
    EXPECT_EQ(whole, mirror->lastConverted());
    EXPECT_EQ("", difference(target, *native));
  }
}

}  // namespace
