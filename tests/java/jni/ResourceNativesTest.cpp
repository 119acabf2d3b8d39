// The natives of the Java resources: refreshes by identifier and the list
// edits over a Java bridge loaded from the medium fixture, the refusals of
// each native answered at once on the caller's thread, and the operations
// through a Java bridge paired with the simulator core over loopback HTTP.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "simulator/core/BridgeSimulator.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"
#include "test_support/java/DeviceJava.h"
#include "test_support/java/JavaBridge.h"
#include "test_support/java/JniFrameFixture.h"

namespace zub_test {
namespace device_java {
namespace {

// Class names are appended straight after the trailing slash, sub-packages included, as in
// "rule/Rule". The same text also goes between "L" and ";" in signatures, so it has to stay in the
// slash form that JNI expects.
const std::string kResourcePkg = kPkg + "domain/resource/";
const char kUser[] = "javaResourceUser67";

// Shared helpers for both fixtures below. They write the Java fields directly and read results
// back through fields or getters, so a test can put an object in a state of its choosing before a
// native runs on it.
class ResourceNativesBase : public JniFrameFixture {
 protected:
  void SetUp() override {
    JniFrameFixture::SetUp();
    // The member j is built with a null environment, so no helper may be used before this
    // assignment. A derived SetUp has to call this one first.
    j.env = env;
  }

  // Builds an object that knows only its session key and, unless null is passed, its identifier.
  // The name of the identifier field is a parameter because Scene keeps it in "id" while the other
  // classes here use "identifier".
  jobject resource(const std::string& cls, jlong key, const char* identifier_field, const char* identifier) {
    jobject made = j.make(kResourcePkg + cls, "(J)V", key);
    if (identifier != nullptr) {
      j.set_field(made, identifier_field, "[B", j.bytes(identifier));
    }
    return made;
  }
  // Returns "(null)" for a null array, so a field never written can be told apart from one holding
  // an empty array.
  std::string bytes_field(jobject object, const char* name) {
    jclass cls = env->GetObjectClass(object);
    jfieldID field = env->GetFieldID(cls, name, "[B");
    // A failed field lookup leaves a Java exception pending, so it is checked before the field ID
    // is used.
    j.check(name);
    env->DeleteLocalRef(cls);
    auto value = static_cast<jbyteArray>(env->GetObjectField(object, field));
    if (value == nullptr) {
      return "(null)";
    }
    std::string text(static_cast<size_t>(env->GetArrayLength(value)), '\0');
    // The region call copies the bytes, so there is nothing to release afterwards. With an empty
    // array the length is 0 and nothing is written to the string.
    env->GetByteArrayRegion(value, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(&text[0]));
    return text;
  }
  // Reads the ids through the getter and keeps their order, which the tests compare. A null list
  // and an empty one both give an empty vector.
  std::vector<std::string> light_ids(jobject group) {
    std::vector<std::string> ids;
    jobject list = j.call_object(group, "getLightIds", "()Ljava/util/List;");
    // The null test comes first in the condition, so list_size is not called on a null list.
    for (jint i = 0; list != nullptr && i < j.list_size(list); ++i) {
      ids.push_back(j.text(j.list_element(list, i)));
    }
    return ids;
  }
  // Writes the byte[][] field directly instead of going through a Java setter. The element class
  // is therefore byte[], looked up as "[B".
  void set_light_ids(jobject group, const std::vector<const char*>& ids) {
    jclass bytes_class = env->FindClass("[B");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(ids.size()), bytes_class, nullptr);
    for (size_t i = 0; i < ids.size(); ++i) {
      env->SetObjectArrayElement(array, static_cast<jsize>(i), j.bytes(ids[i]));
    }
    j.set_field(group, "lightIds", "[[B", array);
  }
  // Calls the Java method removeLightLocation, not a method with the Native suffix. A null
  // identifier is handed on as a Java null, and the returned code is left for the test to judge.
  jint remove_location(jobject group, const char* identifier) {
    jclass cls = env->GetObjectClass(group);
    jstring text = identifier == nullptr ? nullptr : env->NewStringUTF(identifier);
    jint code = env->CallIntMethod(group, env->GetMethodID(cls, "removeLightLocation", "(Ljava/lang/String;)I"), text);
    j.check("removeLightLocation");
    return code;
  }
  // The result may be null, so callers have to test it before asking for the array length.
  jobject locations(jobject group) {
    return j.call_object(group, "getLightLocations", ("()[L" + kResourcePkg + "GroupLightLocation;").c_str());
  }
  // Gives the name of the Java thread running the test, to be compared with the thread name a
  // callback recorded.
  std::string current_thread() {
    jclass thread_class = env->FindClass("java/lang/Thread");
    jobject thread = env->CallStaticObjectMethod(
        thread_class, env->GetStaticMethodID(thread_class, "currentThread", "()Ljava/lang/Thread;"));
    j.check("currentThread");
    return j.string_call(thread, "getName");
  }

  DeviceJava j{nullptr};
};

// Fixture for work on a filled bridge without a simulator: the configuration comes from a JSON
// file, and the tests reach the bridge through its session key.
class ResourceNatives : public ResourceNativesBase {
 protected:
  void SetUp() override {
    ResourceNativesBase::SetUp();
    bridge = std::make_unique<JavaBridge>(env, "02AB34FFFE56CD78");
    bridge->load(read_fixture("clip/full-config-medium.json"));
  }
  void TearDown() override {
    // The Java bridge was built on env, so it is dropped while the base fixture is still set up.
    bridge.reset();
    ResourceNativesBase::TearDown();
  }
  std::unique_ptr<JavaBridge> bridge;
};

// Each object starts with a session key and an identifier only. Any other value found after
// syncNative must therefore have come from the loaded bridge.
TEST_F(ResourceNatives, SyncByIdentifierRefreshesAndAnUnknownOneLeavesTheObject) {
  jobject group = resource("Group", bridge->key(), "identifier", "4");
  j.call_void(group, kResourcePkg + "Group", "syncNative", "()V");
  EXPECT_NE("(null)", bytes_field(group, "name"));
  // The order matters: the expected ids are "4" and then "2", not sorted.
  EXPECT_EQ((std::vector<std::string>{"4", "2"}), light_ids(group));
  EXPECT_NE(nullptr, j.call_object(group, "getGroupState", ("()L" + kResourcePkg + "GroupState;").c_str()));

  jobject scene = resource("Scene", bridge->key(), "id", "zsAAAAAAwXyZ0123");
  j.call_void(scene, kResourcePkg + "Scene", "syncNative", "()V");
  EXPECT_NE("(null)", bytes_field(scene, "name"));

  jobject entry = resource("WhitelistEntry", bridge->key(), "identifier", "Ab3dE5fG7hJ9kL1mN3pQ5rS7tU9vW1xY3zA5bC7d");
  j.call_void(entry, kResourcePkg + "WhitelistEntry", "syncNative", "()V");
  EXPECT_EQ("lightapp", bytes_field(entry, "appName"));
  EXPECT_EQ("kitchen tablet", bytes_field(entry, "deviceName"));

  jobject unknown = resource("Group", bridge->key(), "identifier", "99");
  // A name is planted first, so that a sync which cleared or overwrote the object would show up
  // below.
  j.set_field(unknown, "name", "[B", j.bytes("Mine"));
  // The capture starts only now, so the successful syncs above cannot add to the count of one
  // expected message.
  LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  j.call_void(unknown, kResourcePkg + "Group", "syncNative", "()V");
  EXPECT_EQ(1u, capture.count_containing("Group - Could not find native Group, abort"));
  EXPECT_EQ("Mine", bytes_field(unknown, "name"));
  EXPECT_EQ("99", bytes_field(unknown, "identifier"));
}

// The steps build on each other. The group starts with lights 4 and 2, loses 2, and then gets and
// loses a location for the remaining light 4.
TEST_F(ResourceNatives, LightIdsAndLocationsRunThroughTheNativeRules) {
  jobject group = resource("Group", bridge->key(), "identifier", "4");
  set_light_ids(group, {"4", "2"});
  // With a null argument no light is taken out: "4" and "2" go in and the same two come back.
  j.call_void(group, kResourcePkg + "Group", "syncLightIdsNative", "(Ljava/lang/String;)V", nullptr);
  EXPECT_EQ((std::vector<std::string>{"4", "2"}), light_ids(group));
  jstring two = env->NewStringUTF("2");
  // With "2" as the argument that light is dropped from the list, which leaves only "4".
  j.call_void(group, kResourcePkg + "Group", "syncLightIdsNative", "(Ljava/lang/String;)V", two);
  EXPECT_EQ((std::vector<std::string>{"4"}), light_ids(group));

  // A location added and removed again through the group's rules.
  jobject location = j.make(kResourcePkg + "GroupLightLocation",
                            "(Ljava/lang/String;Ljava/lang/Double;Ljava/lang/Double;Ljava/lang/Double;)V",
                            env->NewStringUTF("4"), j.make("java/lang/Double", "(D)V", 0.5),
                            j.make("java/lang/Double", "(D)V", -0.25), j.make("java/lang/Double", "(D)V", 0.0));
  // The location names light 4, which is still in the group after the step above.
  j.call_void(group, kResourcePkg + "Group", "addLightLocationNative", ("(L" + kResourcePkg + "GroupLightLocation;)V").c_str(),
              location);
  auto added = static_cast<jobjectArray>(locations(group));
  ASSERT_NE(nullptr, added);
  ASSERT_EQ(1, env->GetArrayLength(added));
  // A null identifier is refused and leaves the locations alone.
  EXPECT_EQ(-101, remove_location(group, nullptr));
  // The array is fetched anew after the refusal, because the one held in added was read before it.
  ASSERT_NE(nullptr, locations(group));
  EXPECT_EQ(1, env->GetArrayLength(static_cast<jobjectArray>(locations(group))));
  EXPECT_EQ(0, remove_location(group, "4"));
  auto left = static_cast<jobjectArray>(locations(group));
  // Once the last location is gone, both a null and an empty array count as having none.
  EXPECT_TRUE(left == nullptr || env->GetArrayLength(left) == 0);
}

// Runs every refusal from one table. The rows differ in how far the call gets: no session for the
// key, a session without a bridge, or a bridge but no identifier on the group.
TEST_F(ResourceNatives, RefusalsAnswerAtOnceOnTheCallersThread) {
  JavaBridge without(env, "");
  // The rows using this key expect the refusals for a missing session, so it must never match the
  // key of a live one.
  const jlong no_session = 0x7fffffff00067LL;
  const std::string caller = current_thread();
  struct Row {
    const char* what;
    jobject receiver;
    const char* native;
    const char* signature;
    bool with_type;  // (I, callback) or (object, I, callback)
    int code;
    const char* line;
  };
  // The rows keep only character pointers into the signature strings, so these strings must
  // outlive the table and must not be changed after it is filled.
  const std::string cb = kCallbackSig;
  const std::string fetch_sig = "(I" + cb + ")V";
  const std::string apply_sig = "(L" + kLightPkg + "LightState;I" + cb + ")V";
  // The code depends on the native as well as on the cause. A missing session gives -202 for the
  // group and rule fetches, -104 for the group apply and the time zones, and -1 for a scene
  // recall.
  std::vector<Row> rows = {
      {"group fetch, no session", resource("Group", no_session, "identifier", "4"), "fetchNative", fetch_sig.c_str(),
       true, -202, "Group - Connect first before getting a bridge"},
      {"group fetch, no bridge", resource("Group", without.key(), "identifier", "4"), "fetchNative",
       fetch_sig.c_str(), true, -202, "Group - Bridge was null, cannot register callback"},
      {"group fetch, no identifier", resource("Group", bridge->key(), "identifier", nullptr), "fetchNative",
       fetch_sig.c_str(), true, -101, "Group fetch (native)"},
      {"rule fetch, no session", resource("rule/Rule", no_session, "identifier", "1"), "fetchNative",
       fetch_sig.c_str(), true, -202, "Rule - Connect first before getting a bridge"},
      {"group apply, no session", resource("Group", no_session, "identifier", "4"), "applyLightStateNative",
       apply_sig.c_str(), false, -104, "Group - Connect first before getting a bridge"},
      {"group apply, no bridge", resource("Group", without.key(), "identifier", "4"), "applyLightStateNative",
       apply_sig.c_str(), false, -104, "Group - Bridge was null, cannot register callback"},
      {"scene recall, no session", resource("Scene", no_session, "id", "s"), "recallNative", fetch_sig.c_str(), true,
       -1, "Scene - Connect first before getting a bridge"},
      {"scene recall, no bridge", resource("Scene", without.key(), "id", "s"), "recallNative", fetch_sig.c_str(),
       true, -1, "Scene - Bridge was null, cannot register callback"},
      {"time zones, no session", resource("TimeZones", no_session, "identifier", nullptr), "fetchNative",
       fetch_sig.c_str(), true, -104, "TimeZones - BridgeSession not found"},
      {"time zones, no bridge", resource("TimeZones", without.key(), "identifier", nullptr), "fetchNative",
       fetch_sig.c_str(), true, -104, "TimeZones - Bridge was null, cannot get timezones"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    jobject callback = j.recording_callback(1);
    jclass cls = env->GetObjectClass(row.receiver);
    jmethodID method = env->GetMethodID(cls, row.native, row.signature);
    j.check(row.native);
    ASSERT_NE(nullptr, method);
    // A fresh capture for each row keeps the count at exactly one, although several rows expect
    // the same log line.
    LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
    if (row.with_type) {
      env->CallVoidMethod(row.receiver, method, static_cast<jint>(1), callback);
    } else {
      // The apply native takes the light state before the type and the callback, so it needs its
      // own call. JNI does not check variadic arguments against the signature.
      env->CallVoidMethod(row.receiver, method, j.light_state(), static_cast<jint>(1), callback);
    }
    j.check(row.native);
    // Answered before the native returned.
    ASSERT_EQ(1, j.call_int(callback, "count"));
    EXPECT_EQ(row.code, j.recorded_code(callback, 0));
    // The same thread name shows that the refusal was not handed to a worker thread.
    EXPECT_EQ(caller, j.recorded_thread(callback, 0));
    EXPECT_EQ(1u, capture.count_containing(row.line));
  }
}

// ---- through the simulator

class ResourceNativesConnected : public ResourceNativesBase {
 protected:
  // The order is fixed: the simulator must be running and know the user before the bridge connects
  // as that user. A failed assertion here makes GoogleTest skip the test body.
  void SetUp() override {
    ResourceNativesBase::SetUp();
    ASSERT_TRUE(simulator.start());
    simulator.add_user(kUser);
    bridge = std::make_unique<JavaBridge>(env);
    ASSERT_TRUE(bridge->connect(simulator, kUser));
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when bridge may still be null, and resetting it is
    // then harmless. The simulator is a member and outlives this call, so the bridge goes away
    // first.
    bridge.reset();
    ResourceNativesBase::TearDown();
  }
  // Adds the user part of the address: "/groups/1/action" becomes
  // "/api/javaResourceUser67/groups/1/action".
  std::string path(const std::string& rest) const { return std::string("/api/") + kUser + rest; }
  // The count is the total for that method and path since the simulator started, not the number of
  // new requests. A second request to the same path therefore needs a count of 2.
  std::vector<zubsim::SimRequest> requests(const std::string& method, const std::string& on_path, size_t count = 1) {
    return wait_for_sim_requests(simulator, method, on_path, count);
  }

  // The small model: its groups, scenes and rule are the ones used below.
  zubsim::BridgeSimulator simulator{zubsim::BridgeModel::small()};
  std::unique_ptr<JavaBridge> bridge;
};

// Sends a light state to a group, a scene to the same group, and a recall from a scene object.
// Each callback is awaited before the next operation starts, which keeps the request order
// predictable.
TEST_F(ResourceNativesConnected, GroupAppliesAndASceneRecallReachTheBridge) {
  const std::string cb = kCallbackSig;
  jobject group = resource("Group", bridge->key(), "identifier", "1");
  jobject state = j.light_state();
  j.set_field(state, "on", "Ljava/lang/Boolean;", j.boxed_boolean(false));
  jobject state_callback = j.probing_callback(1, nullptr);
  j.call_void(group, kResourcePkg + "Group", "applyLightStateNative", ("(L" + kLightPkg + "LightState;I" + cb + ")V").c_str(),
              state, static_cast<jint>(1), state_callback);
  // These operations answer later, so the recorded code is read only after await has succeeded.
  ASSERT_TRUE(j.call_boolean(state_callback, "await"));
  EXPECT_EQ(0, j.recorded_code(state_callback, 0));
  EXPECT_TRUE(j.call_boolean(state_callback, "wasBridgeRefreshed"));
  std::vector<zubsim::SimRequest> sent = requests("PUT", path("/groups/1/action"));
  ASSERT_EQ(1u, sent.size());
  // Only "on" was set to false on the light state, and the request body must carry that value.
  EXPECT_NE(std::string::npos, sent[0].body.find(R"("on":false)")) << sent[0].body;

  jobject scene = resource("Scene", bridge->key(), "id", "sim0000000scene2");
  jobject scene_callback = j.probing_callback(1, nullptr);
  j.call_void(group, kResourcePkg + "Group", "applySceneNative", ("(L" + kResourcePkg + "Scene;I" + cb + ")V").c_str(),
              scene, static_cast<jint>(1), scene_callback);
  ASSERT_TRUE(j.call_boolean(scene_callback, "await"));
  EXPECT_TRUE(j.call_boolean(scene_callback, "wasBridgeRefreshed"));
  // The light state already went to this path, so two requests are expected and the scene is in
  // the second, sent[1].
  sent = requests("PUT", path("/groups/1/action"), 2);
  ASSERT_EQ(2u, sent.size());
  EXPECT_NE(std::string::npos, sent[1].body.find("sim0000000scene2")) << sent[1].body;

  jobject recalled = resource("Scene", bridge->key(), "id", "sim0000000scene1");
  jobject recall_callback = j.probing_callback(1, nullptr);
  j.call_void(recalled, kResourcePkg + "Scene", "recallNative", ("(I" + cb + ")V").c_str(), static_cast<jint>(1),
              recall_callback);
  ASSERT_TRUE(j.call_boolean(recall_callback, "await"));
  EXPECT_EQ(0, j.recorded_code(recall_callback, 0));
  EXPECT_TRUE(j.call_boolean(recall_callback, "wasBridgeRefreshed"));
  // The recall is matched by method and scene id in the body, without relying on a particular
  // path.
  EXPECT_TRUE(simulator.wait_for(1, [](const zubsim::SimRequest& r) {
    return r.method == "PUT" && r.body.find("sim0000000scene1") != std::string::npos;
  }));
}

// Passes the rule to the callback as the watched object, so that its state is examined from within
// the callback and not just after the wait.
TEST_F(ResourceNativesConnected, ARuleFetchRefreshesTheRuleBeforeItsCallback) {
  jobject rule = resource("rule/Rule", bridge->key(), "identifier", "1");
  // The rule must start without conditions, or finding state in it later would prove nothing.
  ASSERT_EQ(nullptr, j.call_object(rule, "getConditions", "()Ljava/util/List;"));
  jobject callback = j.probing_callback(1, rule);
  j.call_void(rule, kResourcePkg + "rule/Rule", "fetchNative", ("(I" + std::string(kCallbackSig) + ")V").c_str(),
              static_cast<jint>(1), callback);
  ASSERT_TRUE(j.call_boolean(callback, "await"));
  EXPECT_EQ(0, j.recorded_code(callback, 0));
  EXPECT_TRUE(j.call_boolean(callback, "didWatchedHaveState"));
  EXPECT_EQ(1u, requests("GET", path("/rules/1")).size());
}

// Both objects are built from a session key alone, since no identifier is needed to fetch them.
TEST_F(ResourceNativesConnected, TheSingletonFetchesAskTheBridge) {
  const std::string fetch_sig = "(I" + std::string(kCallbackSig) + ")V";
  struct Row {
    const char* cls;
    const char* path;
  };
  const Row rows[] = {{"TimeZones", "/info/timezones"}, {"bridgecapabilities/BridgeCapabilities", "/capabilities"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.cls);
    jobject receiver = j.make(kResourcePkg + row.cls, "(J)V", bridge->key());
    jobject callback = j.recording_callback(1);
    j.call_void(receiver, kResourcePkg + row.cls, "fetchNative", fetch_sig.c_str(), static_cast<jint>(1), callback);
    ASSERT_TRUE(j.call_boolean(callback, "await"));
    EXPECT_EQ(0, j.recorded_code(callback, 0));
    // The two rows use different paths, so one request per path is expected even though the
    // simulator is shared by the loop.
    EXPECT_EQ(1u, requests("GET", path(row.path)).size());
  }
}

}  // namespace
}  // namespace device_java
}  // namespace zub_test
