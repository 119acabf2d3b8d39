// The Java soak driven from native code: the rounds of SoakRounds (pair,
// 250 ms polls, light, group and scene operations, six ways to end) with
// each round's two operating threads native threads attached to the VM, so
// ThreadSanitizer sees the binding's locking against SDK threads. Runs
// ZUB_SOAK_SECONDS, else 10 s. Afterwards every operation was answered
// once and none after its session was destroyed, and the VM's JNI global
// references, the binding's weak references and the session registry are
// back where they were after the first round.
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "test_support/java/JavaCalls.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/JniHolders.h"

namespace {

constexpr const char* kSoakRoundsClass = "com/tarnell/lighting/zub/sdk/wrapper/testsupport/SoakRounds";
constexpr const char* kSoakRoundSignature = "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/testsupport/SoakRounds$Round;";
constexpr int kSoakHostDefaultSeconds = 10;
constexpr int kSoakHostCleanupPasses = 300;

int soak_host_seconds() {
  const char* value = std::getenv("ZUB_SOAK_SECONDS");
  const int seconds = value != nullptr ? std::atoi(value) : 0;
  return seconds > 0 ? seconds : kSoakHostDefaultSeconds;
}

// Answer sessions that delivered are collected when the registry stores
// the next session (SoakRounds.flushDeliveredSessions makes one).
void soak_host_flush(JNIEnv* env) {
  zub_test::java_call_static_void(env, kSoakRoundsClass, "flushDeliveredSessions", "()V");
  zubsdk::jni::waitForSessionCleanup();
}

TEST(JavaSoakHost, RoundsWithNativeOperatingThreadsLeaveNothingBehind) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  zub_test::java_call_static_object(env, "java/lang/System", "setProperty",
                                    "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                    env->NewStringUTF("zubsdk.simulator"), env->NewStringUTF(ZUB_SIMULATOR_PATH));
  ASSERT_NE(nullptr, zub_test::java_call_static_object(
                         env, "com/tarnell/lighting/zub/sdk/wrapper/Persistence", "setStorageLocation",
                         "(Ljava/lang/String;Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;",
                         env->NewStringUTF(":memory:"), env->NewStringUTF("java-host-soak-device-01")));
  jobject soak = zub_test::java_new(env, kSoakRoundsClass, "()V");
  ASSERT_NE(nullptr, soak);

  JavaVM* vm = zub_test::host_jvm();
  long globals_at_start = -1;
  int64_t weaks_at_start = -1;
  size_t sessions_at_start = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(soak_host_seconds());
  int rounds = 0;
  for (int number = 0; std::chrono::steady_clock::now() < end || number < 6; ++number) {
    SCOPED_TRACE("round " + std::to_string(number));
    jobject local_round = zub_test::java_call_object(env, soak, "begin", kSoakRoundSignature, static_cast<jint>(number));
    ASSERT_NE(nullptr, local_round) << "did not pair";
    jobject round = env->NewGlobalRef(local_round);
    env->DeleteLocalRef(local_round);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 2; ++thread) {
      threads.emplace_back([round, thread] {
        JNIEnv* attached = zub_test::host_env();
        if (attached == nullptr) {
          ADD_FAILURE() << "no VM for an operating thread";
          return;
        }
        zub_test::java_call_void(attached, round, "operate", "(I)V", static_cast<jint>(thread));
        zub_test::host_jvm()->DetachCurrentThread();
      });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_TRUE(zub_test::java_call_bool(env, round, "end", "()Z"));
    zubsdk::jni::waitForSessionCleanup();
    zub_test::java_call_void(env, round, "sessionDestroyed", "()V");
    env->DeleteGlobalRef(round);
    if (number == 0) {
      // The start: after a first round, which loaded every class the binding keeps.
      soak_host_flush(env);
      globals_at_start = zub_test::count_jni_global_refs(vm);
      weaks_at_start = zubsdk::jni::liveWeakGlobalRefCount();
      sessions_at_start = zubsdk::jni::registeredSessionCount();
    }
    ++rounds;
  }

  EXPECT_TRUE(zub_test::java_call_bool(env, soak, "awaitDroppedBridgesCollected", "(J)Z", static_cast<jlong>(120000)))
      << "a dropped bridge stays reachable";
  for (int pass = 0; pass < kSoakHostCleanupPasses && zubsdk::jni::registeredSessionCount() != sessions_at_start;
       ++pass) {
    soak_host_flush(env);
    zub_test::java_call_void(env, soak, "pause", "(J)V", static_cast<jlong>(100));
  }
  // The last session taken out of the registry may still be on its way to
  // its destroy.
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(sessions_at_start, zubsdk::jni::registeredSessionCount()) << "sessions left after the soak";
  zub_test::java_call_void(env, soak, "allSessionsDestroyed", "()V");

  EXPECT_EQ("", zub_test::java_text(env, zub_test::java_call_object(env, soak, "failures", "()Ljava/lang/String;")));
  EXPECT_EQ(0, zub_test::java_call_int(env, soak, "repeatedAnswers", "()I")) << "operations answered twice";
  EXPECT_EQ(0, zub_test::java_call_int(env, soak, "lateAnswers", "()I"))
      << "answers or events after their session was destroyed";
  EXPECT_EQ(weaks_at_start, zubsdk::jni::liveWeakGlobalRefCount()) << "weak references left";
  EXPECT_EQ(globals_at_start, zub_test::count_jni_global_refs(vm)) << "JNI global references left";
  std::printf("java host soak: %d rounds in %d s\n", rounds, soak_host_seconds());
  zub_test::java_call_void(env, soak, "close", "()V");
}

}  // namespace
