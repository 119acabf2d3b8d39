// Four native threads attached to the VM refresh, update and fetch four
// lights of one Java bridge paired with the simulator core, while the answers
// refresh that same Java bridge on SDK threads: built for ThreadSanitizer. Native threads are synchronised natively (joins and the
// callbacks' latches); the VM's own locking is invisible to the sanitizer.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "simulator/core/BridgeSimulator.h"
#include "test_support/java/DeviceJava.h"
#include "test_support/java/JavaBridge.h"
#include "test_support/java/JvmHost.h"

namespace zub_test {
namespace device_java {
namespace {

const char kTsanUser[] = "javaDeviceTsanUser";

TEST(DeviceNativesConcurrency, ThreadsSyncAndUpdateLightsWhileAnswersRefreshTheBridge) {
  JNIEnv* env = host_env();
  ASSERT_NE(nullptr, env);
  zubsim::BridgeSimulator simulator(zubsim::BridgeModel::small());
  ASSERT_TRUE(simulator.start());
  simulator.add_user(kTsanUser);
  auto bridge = std::make_unique<JavaBridge>(env);
  ASSERT_TRUE(bridge->connect(simulator, kTsanUser));

  constexpr int kLights = 4;
  constexpr int kRounds = 6;
  // Each thread's light and callback, shared with it as global references.
  std::vector<jobject> lights;
  std::vector<jobject> callbacks;
  DeviceJava main_java{env};
  for (int i = 0; i < kLights; ++i) {
    const std::string id = std::to_string(i + 1);
    jobject light = main_java.light_point(bridge->key(), id.c_str());
    jobject callback = main_java.recording_callback(kRounds);
    lights.push_back(env->NewGlobalRef(light));
    callbacks.push_back(env->NewGlobalRef(callback));
    env->DeleteLocalRef(light);
    env->DeleteLocalRef(callback);
  }
  std::vector<std::thread> threads;
  for (int i = 0; i < kLights; ++i) {
    threads.emplace_back([&, i] {
      DeviceJava java{host_env()};
      for (int round = 0; round < kRounds; ++round) {
        java.env->PushLocalFrame(32);
        light_point_sync(java, lights[i]);
        jobject state = java.light_state();
        java.set_field(state, "brightness", "Ljava/lang/Integer;", java.boxed_integer(10 + 20 * i + round));
        // Without delta every round is sent, so every round is answered.
        light_point_update_state(java, lights[i], state, callbacks[i], false);
        java.env->PopLocalFrame(nullptr);
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  for (int i = 0; i < kLights; ++i) {
    SCOPED_TRACE(i);
    // Every update is answered (a newer update of the same light may cancel
    // an older one that was still waiting).
    EXPECT_TRUE(main_java.call_boolean(callbacks[i], "await"));
    EXPECT_EQ(kRounds, main_java.call_int(callbacks[i], "count"));
    EXPECT_NE(nullptr, main_java.call_object(lights[i], "getLightState", ("()L" + kLightPkg + "LightState;").c_str()));
  }
  for (int i = 0; i < kLights; ++i) {
    env->DeleteGlobalRef(lights[i]);
    env->DeleteGlobalRef(callbacks[i]);
  }
  bridge.reset();
}

TEST(DeviceNativesConcurrency, ThreadsFetchLightsWhileOthersSyncThem) {
  // Each fetch's session refreshes its light from the answer on an SDK
  // thread while another thread syncs that light from the bridge state.
  JNIEnv* env = host_env();
  ASSERT_NE(nullptr, env);
  zubsim::BridgeSimulator simulator(zubsim::BridgeModel::small());
  ASSERT_TRUE(simulator.start());
  simulator.add_user(kTsanUser);
  auto bridge = std::make_unique<JavaBridge>(env);
  ASSERT_TRUE(bridge->connect(simulator, kTsanUser));

  constexpr int kLights = 4;
  constexpr int kRounds = 5;
  std::vector<jobject> lights;
  std::vector<jobject> callbacks;
  DeviceJava main_java{env};
  for (int i = 0; i < kLights; ++i) {
    const std::string id = std::to_string(i + 1);
    jobject light = main_java.light_point(bridge->key(), id.c_str());
    jobject callback = main_java.recording_callback(kRounds);
    lights.push_back(env->NewGlobalRef(light));
    callbacks.push_back(env->NewGlobalRef(callback));
    env->DeleteLocalRef(light);
    env->DeleteLocalRef(callback);
  }
  std::vector<std::thread> threads;
  for (int i = 0; i < kLights; ++i) {
    threads.emplace_back([&, i] {
      DeviceJava java{host_env()};
      for (int round = 0; round < kRounds; ++round) {
        light_point_fetch(java, lights[i], callbacks[i]);
        light_point_sync(java, lights[(i + 1) % kLights]);
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  for (int i = 0; i < kLights; ++i) {
    SCOPED_TRACE(i);
    // The queue may fold repeated fetches of one light; each still answers.
    wait_for_sim_requests(simulator, "GET", "/api/" + std::string(kTsanUser) + "/lights/" + std::to_string(i + 1));
    EXPECT_TRUE(main_java.call_boolean(callbacks[i], "await"));
    EXPECT_EQ(kRounds, main_java.call_int(callbacks[i], "count"));
    EXPECT_NE(nullptr, main_java.call_object(lights[i], "getLightState", ("()L" + kLightPkg + "LightState;").c_str()));
  }
  for (int i = 0; i < kLights; ++i) {
    env->DeleteGlobalRef(lights[i]);
    env->DeleteGlobalRef(callbacks[i]);
  }
  bridge.reset();
}

}  // namespace
}  // namespace device_java
}  // namespace zub_test
