// One connected Java bridge under ThreadSanitizer: its connection events,
// state events and operation answers arrive on SDK threads while four native
// threads attached to the VM call its natives (sync, state and connection
// queries, heartbeat polls and state refreshes, raw requests) and a fifth
// closes it mid-way.
// Native threads are synchronised natively; the VM's own locking is
// invisible to the sanitizer.
#include <gtest/gtest.h>
#include <jni.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "test_support/java/JavaBridgeFixture.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace {

// A Java call from any attached thread; exceptions are described and
// cleared (a call after the close may meet a refused native, never a crash).
struct TsanJavaCalls {
  JNIEnv* env;
  jmethodID find(jobject object, const char* name, const char* signature) {
    jclass cls = env->GetObjectClass(object);
    jmethodID id = env->GetMethodID(cls, name, signature);
    env->DeleteLocalRef(cls);
    clear();
    return id;
  }
  void clear() {
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      ADD_FAILURE() << "Java exception";
    }
  }
  void call_void(jobject object, const char* name, const char* signature) {
    jmethodID id = find(object, name, signature);
    if (id != nullptr) env->CallVoidMethod(object, id);
    clear();
  }
  jint call_int(jobject object, const char* name, const char* signature, jint argument) {
    jmethodID id = find(object, name, signature);
    jint value = id != nullptr ? env->CallIntMethod(object, id, argument) : 0;
    clear();
    return value;
  }
  jobject call_object(jobject object, const char* name, const char* signature) {
    jmethodID id = find(object, name, signature);
    jobject value = id != nullptr ? env->CallObjectMethod(object, id) : nullptr;
    clear();
    return value;
  }
};

class BridgeNativesTsan : public zub_test::JavaBridgeFixture {};

TEST_F(BridgeNativesTsan, FourCallersAndACloserShareOneConnectedBridge) {
  start_simulator("00AA11FFFEBB22E1", true);
  ASSERT_TRUE(connect_bridge("00AA11FFFEBB22E1", kUser));
  jobject shared_bridge = env->NewGlobalRef(bridge);
  jobject shared_connection = env->NewGlobalRef(connection);
  jobject manager = call_object(connection, "getHeartbeatManager",
                                "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/HeartbeatManager;");
  ASSERT_NE(nullptr, manager);
  jobject shared_manager = env->NewGlobalRef(manager);
  jclass request_class = find(std::string(kSupport) + "RecordingRequestCallback");
  jclass shared_request_class = static_cast<jclass>(env->NewGlobalRef(request_class));

  constexpr int kCallers = 4;
  constexpr int kRounds = 8;
  std::mutex progress_mutex;
  std::condition_variable progress_changed;
  int rounds_done = 0;  // guarded by progress_mutex
  std::vector<std::thread> threads;
  for (int caller = 0; caller < kCallers; ++caller) {
    threads.emplace_back([&, caller] {
      TsanJavaCalls java{zub_test::host_env()};
      for (int round = 0; round < kRounds; ++round) {
        java.env->PushLocalFrame(32);
        java.call_void(shared_bridge, "sync", "()V");
        java.call_int(shared_connection, "getState", "()I", 0);
        java.call_object(shared_bridge, "getBridgeConnections", "()Ljava/util/List;");
        if (caller % 2 == 0) {
          simulator.update_model([&](zubsim::BridgeModel& model) {
            model.resources["lights"]["1"]["state"]["bri"] = 10 + caller * kRounds + round;
          });
          if (caller == 0) {
            java.call_int(shared_manager, "performOneHeartbeat", "(I)I", 2);
          } else {
            // The state's refresh writes the Java state on this thread (its
            // undo of edits) while SDK threads write it for the events.
            jobject state = java.call_object(shared_bridge, "getState",
                                             "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;");
            jmethodID refresh = state != nullptr ? java.find(state, "refresh", "(II)I") : nullptr;
            if (refresh != nullptr) java.env->CallIntMethod(state, refresh, jint{2}, jint{1});
            java.clear();
          }
        } else {
          jmethodID make = java.env->GetMethodID(shared_request_class, "<init>", "()V");
          jobject answer = java.env->NewObject(shared_request_class, make);
          jmethodID get = java.find(shared_connection, "doGet",
                                    "(Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/"
                                    "RequestCallback;)Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPRequest;");
          jobject request = java.env->CallObjectMethod(shared_connection, get, java.env->NewStringUTF("/lights/1"), answer);
          java.clear();
          if (request != nullptr) {
            jmethodID await = java.find(answer, "await", "()Z");
            java.env->CallBooleanMethod(answer, await);
            java.clear();
          }
        }
        java.env->PopLocalFrame(nullptr);
        {
          std::lock_guard<std::mutex> lock(progress_mutex);
          ++rounds_done;
        }
        progress_changed.notify_all();
      }
    });
  }
  // The closer: once every caller is under way, the bridge goes while they
  // keep calling its natives.
  threads.emplace_back([&] {
    {
      std::unique_lock<std::mutex> lock(progress_mutex);
      progress_changed.wait_for(lock, std::chrono::seconds(60), [&] { return rounds_done >= kCallers * 2; });
    }
    TsanJavaCalls java{zub_test::host_env()};
    java.call_void(shared_bridge, "close", "()V");
  });
  for (std::thread& thread : threads) {
    thread.join();
  }
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(nullptr, zubsdk::jni::findSessionByKey(key_of(bridge)));
  env->DeleteGlobalRef(shared_bridge);
  env->DeleteGlobalRef(shared_connection);
  env->DeleteGlobalRef(shared_manager);
  env->DeleteGlobalRef(shared_request_class);
  bridge = nullptr;
}

}  // namespace
