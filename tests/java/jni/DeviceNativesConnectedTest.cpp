// The natives of the Java devices through a Java bridge paired with the
// simulator core on loopback over real HTTP: updates reach the bridge as
// their requests show, answers arrive on SDK threads after the Java bridge
// was refreshed, a light source's update mode decides how its state is sent,
// and fetches refresh their receiver, with a callback or without one.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "simulator/core/BridgeSimulator.h"
#include "test_support/LogCapture.h"
#include "test_support/WaitUntil.h"
#include "test_support/java/DeviceJava.h"
#include "test_support/java/JavaBridge.h"
#include "test_support/java/JniFrameFixture.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace zub_test {
namespace device_java {
namespace {

const char kUser[] = "javaDeviceUser41";

// The small model with a luminaire of one light source over lights 3 and 4.
zubsim::BridgeModel model_with_luminaire() {
  zubsim::BridgeModel model = zubsim::BridgeModel::small();
  model.resources["groups"]["11"] = zubsim::Json::parse(
      R"({"name": "Pendant", "lights": ["3", "4"], "type": "Luminaire", "modelid": "ZQA105",
          "uniqueid": "02:5a:7e:4c:00:00:11:00", "class": "Other", "recycle": false,
          "state": {"all_on": false, "any_on": true}, "action": {"on": true}})");
  model.resources["groups"]["12"] = zubsim::Json::parse(
      R"({"name": "Pendant ring", "lights": ["3", "4"], "type": "LightSource",
          "uniqueid": "02:5a:7e:4c:00:00:11:00-01", "class": "Other",
          "state": {"all_on": false, "any_on": true}, "action": {"on": true}})");
  return model;
}

class DeviceNativesConnected : public JniFrameFixture {
 protected:
  void SetUp() override {
    JniFrameFixture::SetUp();
    if (HasFatalFailure()) return;
    j.env = env;
    ASSERT_TRUE(simulator.start());
    simulator.add_user(kUser);
    bridge = std::make_unique<JavaBridge>(env);
    ASSERT_TRUE(bridge->connect(simulator, kUser));
  }
  void TearDown() override {
    bridge.reset();
    JniFrameFixture::TearDown();
  }

  std::string path(const std::string& rest) const { return std::string("/api/") + kUser + rest; }
  // The requests of method on path, once count of them arrived.
  std::vector<zubsim::SimRequest> requests(const std::string& method, const std::string& on_path, size_t count = 1) {
    return wait_for_sim_requests(simulator, method, on_path, count);
  }
  jobject state_with(const char* field, jobject value) {
    jobject state = j.light_state();
    j.set_field(state, field, field[0] == 'o' ? "Ljava/lang/Boolean;" : "Ljava/lang/Integer;", value);
    return state;
  }

  DeviceJava j{nullptr};
  zubsim::BridgeSimulator simulator{model_with_luminaire()};
  std::unique_ptr<JavaBridge> bridge;  // goes before the simulator
};

TEST_F(DeviceNativesConnected, ALightStateUpdateIsSentAsItsDeltaAndAnsweredAfterTheBridgeRefresh) {
  jobject light = j.light_point(bridge->key(), "1");
  // Light 1 is on in the small model: only the brightness differs.
  jobject state = state_with("brightness", j.boxed_integer(42));
  j.set_field(state, "on", "Ljava/lang/Boolean;", j.boxed_boolean(true));
  jobject callback = j.probing_callback(1, light);
  light_point_update_state(j, light, state, callback);
  ASSERT_TRUE(j.call_boolean(callback, "await"));
  EXPECT_EQ(0, j.recorded_code(callback, 0));
  EXPECT_NE("main", j.recorded_thread(callback, 0));
  EXPECT_TRUE(j.call_boolean(callback, "wasBridgeRefreshed"));
  const auto sent = requests("PUT", path("/lights/1/state"));
  ASSERT_EQ(1u, sent.size());
  EXPECT_EQ(R"({"bri":42})", sent[0].body);
  EXPECT_EQ(1, j.call_int(callback, "count"));
}

TEST_F(DeviceNativesConnected, ALightSourceUpdateSetsItsUpdateModeFirst) {
  jobject source = j.light_source(bridge->key(), "LS_12", "MSL_11");
  // Lights 3 and 4 are on. Mode 1: each member light on its own.
  jobject per_light = j.recording_callback(1);
  compound_update_state(j, source, "LightSource", state_with("on", j.boxed_boolean(false)), per_light, 1);
  ASSERT_TRUE(j.call_boolean(per_light, "await"));
  EXPECT_EQ(0, j.recorded_code(per_light, 0));
  EXPECT_EQ(1u, requests("PUT", path("/lights/3/state")).size());
  EXPECT_EQ(1u, requests("PUT", path("/lights/4/state")).size());
  const std::vector<zubsim::SimRequest> so_far = simulator.get_requests();
  EXPECT_TRUE(so_far.end() == std::find_if(so_far.begin(), so_far.end(), [&](const zubsim::SimRequest& r) {
                return r.path == path("/groups/12/action");
              }));
  // Mode 0: one action of the backing group.
  jobject as_group = j.recording_callback(1);
  compound_update_state(j, source, "LightSource", state_with("on", j.boxed_boolean(true)), as_group, 0);
  ASSERT_TRUE(j.call_boolean(as_group, "await"));
  EXPECT_EQ(0, j.recorded_code(as_group, 0));
  const auto group_action = requests("PUT", path("/groups/12/action"));
  ASSERT_EQ(1u, group_action.size());
  EXPECT_EQ(R"({"on":true})", group_action[0].body);
  EXPECT_EQ(1u, requests("PUT", path("/lights/3/state")).size()) << "the lights were asked once only";
}

TEST_F(DeviceNativesConnected, ASensorConfigurationUpdateArrives) {
  jobject sensor = j.sensor("presence/PresenceSensor", bridge->key(), "3");
  jobject configuration = j.make(kSensorPkg + "presence/PresenceSensorConfiguration", "()V");
  j.set_declared_field(configuration, kSensorPkg + "SensorConfiguration", "on", "Ljava/lang/Boolean;",
                       j.boxed_boolean(false));
  jobject callback = j.recording_callback(1);
  sensor_update_config(j, sensor, configuration, callback, false);
  ASSERT_TRUE(j.call_boolean(callback, "await"));
  EXPECT_EQ(0, j.recorded_code(callback, 0));
  // The configuration goes out as the sensor's "config" member.
  const auto sent = requests("PUT", path("/sensors/3"));
  ASSERT_EQ(1u, sent.size());
  EXPECT_NE(std::string::npos, sent[0].body.find(R"("on":false)")) << sent[0].body;
}

TEST_F(DeviceNativesConnected, AFetchRefreshesItsReceiverBeforeTheCallback) {
  jobject light = j.light_point(bridge->key(), "2");
  ASSERT_EQ(nullptr, j.call_object(light, "getLightState", ("()L" + kLightPkg + "LightState;").c_str()));
  jobject callback = j.probing_callback(1, light);
  light_point_fetch(j, light, callback);
  ASSERT_TRUE(j.call_boolean(callback, "await"));
  EXPECT_EQ(0, j.recorded_code(callback, 0));
  EXPECT_TRUE(j.call_boolean(callback, "didWatchedHaveState"));
  EXPECT_EQ(1u, requests("GET", path("/lights/2")).size());
}

TEST_F(DeviceNativesConnected, AFetchWithoutCallbackStillRefreshesItsReceiver) {
  // The sensor notes its first refresh; a fetch that was cancelled, or whose
  // answer had nowhere to go, never refreshes it.
  jobject sensor = j.make(kPkg + "testsupport/WatchedPresenceSensor", "(J)V", bridge->key());
  ASSERT_EQ("(null)", j.string_call(sensor, "getSensorType"));
  j.set_declared_field(sensor, kPkg + "domain/device/Device", "identifier", "[B", j.bytes("3"));
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  sensor_fetch(j, sensor, nullptr);
  ASSERT_TRUE(j.call_boolean(sensor, "awaitRefresh"));
  EXPECT_EQ(1u, requests("GET", path("/sensors/3")).size());
  // Written before the sub-type, so there by now.
  EXPECT_NE("(null)", j.string_call(sensor, "getSensorType"));
  // The delivery ends after the refresh; its session leaves the registry then.
  ASSERT_TRUE(wait_until([&] { return zubsdk::jni::registeredSessionCount() <= sessions_before; }));
  zubsdk::jni::waitForSessionCleanup();
  // No callback is no fault: the delivery notes it at debug level only.
  EXPECT_EQ(1u, capture.count_containing("JNI Callback reference was null"));
  for (const auto& line : capture.lines()) {
    EXPECT_TRUE(line.level == "DEBUG" || line.level == "INFO") << line.level << " " << line.message;
  }
}

}  // namespace
}  // namespace device_java
}  // namespace zub_test
