// The crash reporter natives in a host VM: the dump folder and the latest
// dump path, replacing the reporter, and dump notifications delivered to a
// Java callback, to none (the RuntimeException on the notifying thread) and
// to one that throws. The Linux build installs no crash handler, so the
// notification is called directly.
#include <gtest/gtest.h>
#include <jni.h>

#include <fstream>
#include <memory>
#include <string>

#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/service/CrashReporter.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Drives the Java CrashReporter class through JNI and checks the native reporter behind it. A test
// installs a reporter by calling init on a temporary folder, then either reads the latest dump
// path back through Java or calls dump_notification on the installed reporter. The installed
// reporter and the Java static field callbackInstance both outlive a single test, so each test
// ends with deinit and TearDown empties the field.
const char kCrashReporterClass[] = "com/tarnell/lighting/zub/sdk/wrapper/CrashReporter";
const char kRecordingCrashClass[] = "com/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingCrashCallback";

class CrashReporterNatives : public testing::Test {
 protected:
  void SetUp() override {
    env = zub_test::host_env();
    ASSERT_NE(nullptr, env);
    // The frame owns the class references and the objects a test makes, so the helpers release no
    // local reference themselves.
    ASSERT_EQ(0, env->PushLocalFrame(64));
    reporter = env->FindClass(kCrashReporterClass);
    recording = env->FindClass(kRecordingCrashClass);
    ASSERT_NE(nullptr, reporter);
    ASSERT_NE(nullptr, recording);
    callback_field = env->GetStaticFieldID(reporter, "callbackInstance",
                                           "Lcom/tarnell/lighting/zub/sdk/wrapper/CrashReporterCallback;");
    ASSERT_NE(nullptr, callback_field);
  }
  void TearDown() override {
    // The static field holds its callback independently of the local frame. Left set, it would
    // give the next test a callback, and the test that needs none would take the wrong branch.
    env->SetStaticObjectField(reporter, callback_field, nullptr);
    env->PopLocalFrame(nullptr);
  }

  // A failed assertion here returns from the helper only; the calling test goes on.
  void init(const std::string& folder) {
    env->CallStaticVoidMethod(reporter,
                              env->GetStaticMethodID(reporter, "initNative", "(Ljava/lang/Object;Ljava/lang/String;)V"),
                              nullptr, env->NewStringUTF(folder.c_str()));
    ASSERT_FALSE(env->ExceptionCheck());
  }
  // A Java null becomes "(null)", which keeps it apart from an empty path; the first test relies
  // on both results. The check is an EXPECT because ASSERT macros cannot be used in a function
  // that returns a value.
  std::string latest() {
    jobject text = env->CallStaticObjectMethod(
        reporter, env->GetStaticMethodID(reporter, "getLatestDumpFilePath", "()Ljava/lang/String;"));
    EXPECT_FALSE(env->ExceptionCheck());
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(text)));
    return native ? native.get() : "(null)";
  }
  void deinit() {
    env->CallStaticVoidMethod(reporter, env->GetStaticMethodID(reporter, "deinit", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
  }
  // A folder whose bookkeeping names the dump "<folder>/previous.dmp".
  static std::string folder_with_dump() {
    const std::string folder = zub_test::make_temp_dir("crash-reporter");
    std::ofstream(folder + "/previous.dmp") << "dump";
    // The bookkeeping file holds the full dump path with no line end. Both streams are
    // temporaries, so they are closed, and their content written, before the folder is returned
    // and handed to init.
    std::ofstream(folder + "/bp_last_crash.cfg") << folder + "/previous.dmp";
    return folder;
  }
  jobject install_recording(bool throwing) {
    jobject callback = env->NewObject(recording, env->GetMethodID(recording, "<init>", "()V"));
    env->SetBooleanField(callback, env->GetFieldID(recording, "throwing", "Z"), throwing ? JNI_TRUE : JNI_FALSE);
    // The flag is set before the callback is published in the field, so a notification cannot find
    // it half prepared.
    env->SetStaticObjectField(reporter, callback_field, callback);
    return callback;
  }
  std::string last_path_of(jobject callback) {
    jobject text = env->GetObjectField(callback, env->GetFieldID(recording, "lastPath", "Ljava/lang/String;"));
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(text)));
    return native ? native.get() : "(null)";
  }
  jint calls_of(jobject callback) { return env->GetIntField(callback, env->GetFieldID(recording, "calls", "I")); }

  JNIEnv* env = nullptr;
  jclass reporter = nullptr;
  jclass recording = nullptr;
  jfieldID callback_field = nullptr;
};

TEST_F(CrashReporterNatives, InitReadsLatestDumpAndRefusedFolderKeepsReporter) {
  const std::string folder = folder_with_dump();
  init(folder);
  EXPECT_EQ(folder + "/previous.dmp", latest());
  zubsdk::jni::CrashReporter* installed = zubsdk::jni::current_crash_reporter();
  ASSERT_NE(nullptr, installed);

  // A folder that does not exist is refused: the earlier reporter stays.
  init(folder + "/missing");
  // The same pointer shows that no new reporter took its place; the path below shows that the kept
  // one still answers from the first folder.
  EXPECT_EQ(installed, zubsdk::jni::current_crash_reporter());
  EXPECT_EQ(folder + "/previous.dmp", latest());

  // A second folder replaces the reporter (the first one is deleted: ASan
  // reports it otherwise at exit).
  const std::string second = zub_test::make_temp_dir("crash-reporter-2");
  init(second);
  // The new folder has no bookkeeping file, which gives an empty path. Java null is expected only
  // after deinit.
  EXPECT_EQ("", latest());
  EXPECT_NE(nullptr, zubsdk::jni::current_crash_reporter());

  deinit();
  EXPECT_EQ("(null)", latest());
}

TEST_F(CrashReporterNatives, NotificationReachesTheJavaCallback) {
  init(folder_with_dump());
  jobject callback = install_recording(false);
  // The capture starts after the setup, so the counts below cover the notification alone.
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  zubsdk::jni::current_crash_reporter()->dump_notification("/tmp/crash-1.dmp");
  // These checks do not wait: the callback must have finished by the time dump_notification
  // returns.
  EXPECT_EQ("/tmp/crash-1.dmp", last_path_of(callback));
  EXPECT_EQ(1, calls_of(callback));
  EXPECT_EQ(1u, capture.count_containing("Crash occurred - Calling dump notification callback"));
  EXPECT_EQ(1u, capture.count_containing("Done with dump_notification"));
  deinit();
}

TEST_F(CrashReporterNatives, WithoutCallbackTheNotifyingThreadGetsTheException) {
  init(folder_with_dump());
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  zubsdk::jni::current_crash_reporter()->dump_notification("/tmp/crash-2.dmp");
  EXPECT_FALSE(env->ExceptionCheck());  // not on the calling thread
  EXPECT_EQ(1u, capture.count_containing("Crash occurred - No callback found, throwing exception"));
  // This line is expected without a callback too, so the notification runs to its end on that
  // path.
  EXPECT_EQ(1u, capture.count_containing("Finished Java callback"));
  deinit();
}

TEST_F(CrashReporterNatives, ThrowingCallbackIsDescribedAndCleared) {
  init(folder_with_dump());
  jobject callback = install_recording(true);
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  zubsdk::jni::current_crash_reporter()->dump_notification("/tmp/crash-3.dmp");
  // The second notification is the real check: an exception left over from the first must not keep
  // it from reaching the callback, hence two calls and the path of crash-4.
  zubsdk::jni::current_crash_reporter()->dump_notification("/tmp/crash-4.dmp");
  EXPECT_EQ(2, calls_of(callback));
  EXPECT_EQ("/tmp/crash-4.dmp", last_path_of(callback));
  EXPECT_EQ(2u, capture.count_containing("Finished Java callback"));
  deinit();
}

}  // namespace
