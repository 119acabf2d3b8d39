// Deliveries from many SDK threads to one Java callback and one Java bridge
// while Java syncs that bridge and cleanups run: built for ThreadSanitizer.
// Native threads are synchronised natively (joins); the VM's own locking is
// invisible to the sanitizer.
#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/CallbackSessions.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Eight native threads make 150 deliveries apiece to one Java callback while the main thread keeps
// syncing the Java bridge and cleaning up sessions. A delivery creates a callback session on the
// shared weak bridge reference and bridge mutex, stores it in the registry, then invokes its
// callback. An atomic countdown keeps the main loop running until the threads are done; joins and
// an awaited cleanup come before the count is read, which must be 8 * 150 = 1200.
TEST(CallbackSessionsConcurrency, ThreadsDeliverWhileJavaSyncsAndCleanupsRun) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  jclass callback_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingBridgeCallback");
  ASSERT_NE(nullptr, callback_class);
  jobject local_callback = env->NewObject(callback_class, env->GetMethodID(callback_class, "<init>", "(I)V"), 0);
  ASSERT_FALSE(env->ExceptionCheck());
  // Shared with the native threads, so a global reference.
  jobject callback = env->NewGlobalRef(local_callback);
  jclass bridge_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeImpl");
  jstring id = zubsdk::stringutil::toJava(env, "0246190000aabbce");
  jobject java_bridge = env->NewObject(bridge_class, env->GetMethodID(bridge_class, "<init>", "(Ljava/lang/String;)V"), id);
  ASSERT_FALSE(env->ExceptionCheck());
  jlong key = env->GetLongField(java_bridge, env->GetFieldID(bridge_class, "sessionKey", "J"));
  std::shared_ptr<zubsdk::jni::BridgeSession> bridge_session =
      zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(key);
  ASSERT_NE(nullptr, bridge_session);
  jobject weak_bridge = bridge_session->getBridgeReference();
  zubsdk::IBridge* native_bridge = bridge_session->getBridge();
  jmethodID sync = env->GetMethodID(bridge_class, "sync", "()V");

  constexpr int kThreads = 8;
  constexpr int kPerThread = 150;
  // Starts at the full thread count instead of being raised by the threads, so the main loop
  // cannot see zero before they have begun.
  std::atomic<int> running{kThreads};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      // A JNIEnv belongs to one thread, so the env of the test body must not be used in here.
      JNIEnv* thread_env = zub_test::host_env();
      for (int i = 0; i < kPerThread; ++i) {
        // A native thread has no returning Java method to free its local references, so a frame
        // per delivery keeps them from piling up over 150 rounds.
        thread_env->PushLocalFrame(16);
        auto* session = new zubsdk::jni::BridgeResponseCallbackSession(thread_env, callback, weak_bridge,
                                                                       bridge_session->getBridgeMutex());
        zubsdk::jni::storeSession(session);
        (*session->get_callback())(native_bridge, zubsdk::RETURN_CODE_SUCCESS, {}, {});
        thread_env->PopLocalFrame(nullptr);
      }
      --running;
    });
  }
  while (running.load() > 0) {
    env->CallVoidMethod(java_bridge, sync);
    ASSERT_FALSE(env->ExceptionCheck());
    zubsdk::jni::cleanupSessions();
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
  jint count = env->CallIntMethod(callback, env->GetMethodID(callback_class, "count", "()I"));
  ASSERT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(kThreads * kPerThread, count);
  // Gives up the test's own share of the bridge session before close, so that it does not keep the
  // session alive through the last cleanup.
  bridge_session.reset();
  env->CallVoidMethod(java_bridge, env->GetMethodID(bridge_class, "close", "()V"));
  ASSERT_FALSE(env->ExceptionCheck());
  zubsdk::jni::waitForSessionCleanup();
  env->DeleteGlobalRef(callback);
}

}  // namespace
