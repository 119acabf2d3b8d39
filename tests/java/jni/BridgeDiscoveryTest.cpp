// The BridgeDiscovery natives through the Java class, searching with the
// cloud list only (a loopback list service and a simulator on loopback;
// the discovery guard keeps every search off the real network): a found
// bridge and an empty list reach the Java callback with their code, a null
// callback starts nothing, isSearching and stop act on the latest search of
// an object, and many searches leave no session and no thread behind.
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "simulator/core/BridgeSimulator.h"
#include "test_support/ThreadProbe.h"
#include "test_support/WaitUntil.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/FakeDiscoveryList.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

static const auto* const JAVA_DISCOVERY_GUARD = zub_test::DiscoveryTestGuard::install();

const char kJavaDiscoveryClass[] = "com/tarnell/lighting/zub/sdk/wrapper/discovery/BridgeDiscovery";
const char kJavaDiscoveryRecorderClass[] =
    "com/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingDiscoveryCallback";
const char kJavaDiscoveryCallbackSig[] = "(ILcom/tarnell/lighting/zub/sdk/wrapper/discovery/BridgeDiscoveryCallback;)V";
const jint kJavaDiscoveryNupnpOnly = 4;
const jlong kJavaDiscoveryWaitMs = 60000;

// The threads of this process that the VM did not start: the VM names its
// own (and grows its compiler and service threads as it warms up), while the
// library's threads keep the executable's name.
size_t java_discovery_thread_count() {
  std::string own_name;
  std::getline(std::ifstream("/proc/self/comm") >> std::ws, own_name);
  size_t count = 0;
  for (const auto& [id, name] : zub_test::process_threads()) count += name == own_name;
  return count;
}

class BridgeDiscoveryNatives : public testing::Test {
 protected:
  void SetUp() override {
    env = zub_test::host_env();
    ASSERT_NE(nullptr, env);
    ASSERT_EQ(0, env->PushLocalFrame(256));
    discovery_class = env->FindClass(kJavaDiscoveryClass);
    recorder_class = env->FindClass(kJavaDiscoveryRecorderClass);
    ASSERT_NE(nullptr, discovery_class);
    ASSERT_NE(nullptr, recorder_class);
    std::string error;
    ASSERT_TRUE(bridge.start("127.0.0.2", 0, &error)) << error;
    bridge.set_bridge_id(std::string("00AA11FFFE00D15C"));
    zubsdk::BridgeDiscoveryTuning::set(&zubsdk::BridgeDiscoveryKnobs::ip_check_port,
                                       static_cast<unsigned int>(bridge.get_port()));
    zubsdk::BridgeDiscoveryConfiguration::set_bridge_discovery_url(list.base_url().c_str());
  }
  void TearDown() override {
    list.release();
    zub_test::DiscoveryTestGuard::reset_tuning();
    zubsdk::BridgeDiscoveryConfiguration::set_bridge_discovery_url(
        zub_test::DiscoveryTestGuard::closed_discovery_url().c_str());
    if (env != nullptr) {
      env->PopLocalFrame(nullptr);
    }
  }

  jobject new_object(jclass cls) {
    jobject made = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    return made;
  }
  void search(jobject discovery, jobject callback) {
    env->CallVoidMethod(discovery, env->GetMethodID(discovery_class, "search", kJavaDiscoveryCallbackSig),
                        kJavaDiscoveryNupnpOnly, callback);
    ASSERT_FALSE(env->ExceptionCheck());
  }
  bool is_searching(jobject discovery) {
    jboolean searching = env->CallBooleanMethod(discovery, env->GetMethodID(discovery_class, "isSearching", "()Z"));
    EXPECT_FALSE(env->ExceptionCheck());
    return searching == JNI_TRUE;
  }
  void stop(jobject discovery) {
    env->CallVoidMethod(discovery, env->GetMethodID(discovery_class, "stop", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
  }
  bool await_reports(jobject recorder, jint count) {
    jboolean arrived = env->CallBooleanMethod(recorder, env->GetMethodID(recorder_class, "awaitReports", "(IJ)Z"),
                                              count, kJavaDiscoveryWaitMs);
    EXPECT_FALSE(env->ExceptionCheck());
    return arrived == JNI_TRUE;
  }
  jint recorder_int(jobject recorder, const char* getter) {
    jint value = env->CallIntMethod(recorder, env->GetMethodID(recorder_class, getter, "()I"));
    EXPECT_FALSE(env->ExceptionCheck()) << getter;
    return value;
  }
  std::string recorder_text(jobject recorder, const char* getter, jint index) {
    jobject text = env->CallObjectMethod(recorder, env->GetMethodID(recorder_class, getter, "(I)Ljava/lang/String;"),
                                         index);
    EXPECT_FALSE(env->ExceptionCheck()) << getter;
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(text)));
    env->DeleteLocalRef(text);
    return native ? std::string(native.get()) : std::string("(null)");
  }
  // Whether the recorder's last code is the Java code of value.
  bool reported_code(jobject recorder, jint value) {
    jobject code = env->CallObjectMethod(
        recorder, env->GetMethodID(recorder_class, "getCode", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;"));
    EXPECT_FALSE(env->ExceptionCheck());
    jclass tools = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/utilities/NativeTools");
    jobject expected = env->CallStaticObjectMethod(
        tools,
        env->GetStaticMethodID(tools, "resolveReturnCode", "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;"),
        value);
    EXPECT_FALSE(env->ExceptionCheck());
    return code != nullptr && env->IsSameObject(code, expected);
  }
  // Collects the sessions of finished searches.
  void collect_sessions() {
    zubsdk::jni::cleanupSessions();
    zubsdk::jni::waitForSessionCleanup();
  }

  JNIEnv* env = nullptr;
  jclass discovery_class = nullptr;
  jclass recorder_class = nullptr;
  zub_test::FakeDiscoveryList list;
  zubsim::BridgeSimulator bridge;
};

TEST_F(BridgeDiscoveryNatives, AListedBridgeReachesTheJavaCallback) {
  list.set_answer(R"([{"id":"x","internalipaddress":"127.0.0.2"}])");
  jobject discovery = new_object(discovery_class);
  jobject recorder = new_object(recorder_class);
  search(discovery, recorder);
  ASSERT_TRUE(await_reports(recorder, 1));
  EXPECT_TRUE(reported_code(recorder, 0));
  ASSERT_EQ(1, recorder_int(recorder, "getResultCount"));
  EXPECT_EQ("127.0.0.2", recorder_text(recorder, "getResultIp", 0));
  EXPECT_EQ("00AA11FFFE00D15C", recorder_text(recorder, "getResultId", 0));
}

TEST_F(BridgeDiscoveryNatives, AnEmptyListIsAnEmptyJavaListWithTheCode) {
  list.set_answer("[]");
  jobject discovery = new_object(discovery_class);
  jobject recorder = new_object(recorder_class);
  search(discovery, recorder);
  ASSERT_TRUE(await_reports(recorder, 1));
  EXPECT_TRUE(reported_code(recorder, 0));
  EXPECT_EQ(0, recorder_int(recorder, "getResultCount"));
  jboolean was_null = env->CallBooleanMethod(recorder, env->GetMethodID(recorder_class, "listWasNull", "()Z"));
  ASSERT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(JNI_FALSE, was_null) << "an empty list, not null";
}

TEST_F(BridgeDiscoveryNatives, ANullCallbackStartsNothing) {
  collect_sessions();
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  jobject discovery = new_object(discovery_class);
  search(discovery, nullptr);
  EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());
  EXPECT_FALSE(is_searching(discovery));
  EXPECT_TRUE(list.requests().empty());
  stop(discovery);  // nothing to stop
}

TEST_F(BridgeDiscoveryNatives, IsSearchingAndStopActOnTheLatestSearch) {
  list.set_answer("[]");
  list.hold();
  jobject discovery = new_object(discovery_class);
  jobject first = new_object(recorder_class);
  jobject second = new_object(recorder_class);
  search(discovery, first);
  search(discovery, second);
  ASSERT_TRUE(zub_test::wait_until([&] { return list.requests().size() == 2; }, std::chrono::seconds(30)));
  EXPECT_TRUE(is_searching(discovery));

  stop(discovery);
  ASSERT_TRUE(await_reports(second, 1));
  EXPECT_EQ(0, recorder_int(first, "getReports")) << "the first search is still held";

  list.release();
  ASSERT_TRUE(await_reports(first, 1));
  EXPECT_TRUE(reported_code(first, 0));
  EXPECT_EQ(1, recorder_int(second, "getReports"));
  EXPECT_FALSE(is_searching(discovery));
}

TEST_F(BridgeDiscoveryNatives, ManySearchesLeaveNoSessionAndNoThread) {
  list.set_answer("[]");
  // A first search starts what the process keeps (the VM's and the HTTP
  // client's own threads), so only what a search leaves is counted.
  {
    jobject discovery = new_object(discovery_class);
    jobject recorder = new_object(recorder_class);
    search(discovery, recorder);
    ASSERT_TRUE(await_reports(recorder, 1));
    collect_sessions();
  }
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  const size_t threads_before = java_discovery_thread_count();
  jobject discovery = new_object(discovery_class);
  for (int round = 0; round < 100; ++round) {
    ASSERT_EQ(0, env->PushLocalFrame(8));
    jobject recorder = new_object(recorder_class);
    search(discovery, recorder);
    ASSERT_TRUE(await_reports(recorder, 1)) << round;
    env->PopLocalFrame(nullptr);
  }
  // A report marks its session cleanable just after the Java callback
  // returned, so the last ones may still be on their way; sessions of
  // earlier searches may leave meanwhile too, hence "no more than before".
  const jlong key = env->CallLongMethod(discovery, env->GetMethodID(discovery_class, "getSessionKey", "()J"));
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_TRUE(zub_test::wait_until([&] {
    collect_sessions();
    return zubsdk::jni::registeredSessionCount() <= sessions_before &&
           zubsdk::jni::pendingSessionDestroyCount() == 0 && !zubsdk::jni::findSessionByKey(key);
  })) << zubsdk::jni::registeredSessionCount() << " sessions, " << sessions_before << " before";
  EXPECT_TRUE(zub_test::wait_until([&] { return java_discovery_thread_count() <= threads_before; }))
      << java_discovery_thread_count() << " threads, " << threads_before << " before";
}

}  // namespace
