// The TimePatternBuilder natives: chains built through Java give the
// pattern whose text the native builder gives for the same chain (an
// unconfigured builder included), and a second destroy is refused.
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/types/timepattern/TimePatternBuilder.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Runs the same builder chain twice, once through JNI calls on a Java builder and once on the
// native builder, and compares the text of the two patterns. Each table row holds both versions of
// a chain as lambdas, and one loop builds, compares and closes them. A separate test destroys one
// Java builder's native side twice and checks the log line and the session count. Both tests look
// their methods up through the class reference that SetUp stores.
const char kTimePatternBuilderClass[] = "com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternBuilder";
const char kBuilderSelf[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternBuilder;";

class TimePatternBuilderNatives : public zub_test::JniFrameFixture {
 protected:
  TimePatternBuilderNatives() : JniFrameFixture(128) {}
  void SetUp() override {
    JniFrameFixture::SetUp();
    // An ASSERT in the base SetUp returns only from that function, so this check is what stops the
    // class lookup from running on an unusable env.
    if (HasFatalFailure()) return;
    cls = env->FindClass(kTimePatternBuilderClass);
    ASSERT_NE(nullptr, cls);
  }

  // Calls a chainable setter with int arguments; it must answer the builder.
  template <typename... Ints>
  void call(jobject builder, const char* name, Ints... values) {
    std::string signature = "(" + std::string(sizeof...(values), 'I') + ")" + kBuilderSelf;
    jobject self = env->CallObjectMethod(builder, env->GetMethodID(cls, name, signature.c_str()),
                                         static_cast<jint>(values)...);
    ASSERT_FALSE(env->ExceptionCheck()) << name;
    // Two references to one object may differ as pointers, so the VM has to decide identity.
    EXPECT_TRUE(env->IsSameObject(builder, self)) << name;
    // Drops only the extra reference the call returned; the caller's builder reference stays valid
    // for the next setter.
    env->DeleteLocalRef(self);
  }
  std::string built_text(jobject builder) {
    jobject pattern = env->CallObjectMethod(
        builder, env->GetMethodID(cls, "build",
                                  "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;"));
    EXPECT_FALSE(env->ExceptionCheck());
    // A missing pattern becomes a readable mismatch in the caller's comparison instead of a JNI
    // call on null.
    if (pattern == nullptr) {
      return "(null)";
    }
    jclass pattern_class = env->GetObjectClass(pattern);
    auto text = static_cast<jstring>(
        env->CallObjectMethod(pattern, env->GetMethodID(pattern_class, "toString", "()Ljava/lang/String;")));
    EXPECT_FALSE(env->ExceptionCheck());
    // The converted text is a new[] array the caller owns, so the unique_ptr must be the array
    // form.
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, text));
    return native ? native.get() : "(null)";
  }
  void destroy(jobject builder) {
    // Calls destroyNative directly instead of close, so that a test can repeat it on the same
    // object.
    env->CallVoidMethod(builder, env->GetMethodID(cls, "destroyNative", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
  }

  jclass cls = nullptr;
};

TEST_F(TimePatternBuilderNatives, JavaChainsBuildTheNativeBuildersText) {
  using Builder = zubsdk::TimePatternBuilder;
  struct Row {
    const char* label;
    std::function<void(jobject)> java;
    std::function<void(Builder&)> native;
  };
  const std::vector<Row> rows = {
      {"unconfigured", [](jobject) {}, [](Builder&) {}},
      {"weekdays at 7:30",
       [&](jobject b) {
         call(b, "startAt", 7, 30, 0);
         call(b, "repeatsOnWeekdays");
       },
       [](Builder& b) { b.start_at(7, 30, 0).repeats_on_weekdays(); }},
      {"timer three times",
       [&](jobject b) {
         call(b, "startAfter", 0, 10, 0);
         call(b, "repeatsTimes", 3);
       },
       [](Builder& b) { b.start_after(0, 10, 0).repeats_times(3); }},
      {"date with offset",
       [&](jobject b) {
         call(b, "startAtDate", 14, 3, 2027, 6, 5, 4);
         call(b, "withRandomOffset", 0, 15, 0);
       },
       [](Builder& b) { b.start_at_date(14, 3, 2027, 6, 5, 4).with_random_offset(0, 15, 0); }},
      {"interval on two days",
       [&](jobject b) {
         call(b, "startAt", 22, 0, 0);
         // The end is earlier on the clock than the start, so this interval runs over midnight.
         call(b, "endAt", 6, 0, 0);
         call(b, "repeatsOnMonday");
         call(b, "repeatsOnSunday");
       },
       [](Builder& b) { b.start_at(22, 0, 0).end_at(6, 0, 0).repeats_on_monday().repeats_on_sunday(); }},
      {"day interval",
       [&](jobject b) {
         call(b, "setDayInterval", 12, 1, 3, 15);
         call(b, "repeatsOnWeekend");
       },
       [](Builder& b) { b.set_day_interval(12, 1, 3, 15).repeats_on_weekend(); }},
      {"every day",
       [&](jobject b) {
         call(b, "startAt", 8, 0, 0);
         // The single days come on top of all days. With Monday and Sunday in the interval row,
         // every single-day setter is called somewhere in the table.
         call(b, "repeatsOnAllDays");
         call(b, "repeatsOnTuesday");
         call(b, "repeatsOnWednesday");
         call(b, "repeatsOnThursday");
         call(b, "repeatsOnFriday");
         call(b, "repeatsOnSaturday");
       },
       [](Builder& b) {
         b.start_at(8, 0, 0).repeats_on_all_days().repeats_on_tuesday().repeats_on_wednesday();
         b.repeats_on_thursday().repeats_on_friday().repeats_on_saturday();
       }},
  };
  for (const Row& row : rows) {
    jobject builder = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
    row.java(builder);
    // A fresh native builder per row keeps settings of one chain out of the next.
    Builder native;
    row.native(native);
    std::unique_ptr<zubsdk::ITimePattern> pattern(native.build());
    ASSERT_NE(nullptr, pattern) << row.label;
    std::unique_ptr<char[]> expected(pattern->to_string());
    EXPECT_EQ(std::string(expected.get()), built_text(builder)) << row.label;
    env->CallVoidMethod(builder, env->GetMethodID(cls, "close", "()V"));
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(builder);
  }
}

TEST_F(TimePatternBuilderNatives, SecondDestroyIsRefused) {
  jobject builder = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
  ASSERT_FALSE(env->ExceptionCheck());
  call(builder, "startAt", 9, 0, 0);
  // Counted after the builder exists and has been used, so its session is included and one less is
  // expected at the end.
  const std::size_t with_session = zubsdk::jni::registeredSessionCount();
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  destroy(builder);
  destroy(builder);
  // Exactly one line for two calls: the first destroy must succeed silently and only the second
  // may find no session.
  EXPECT_EQ(1u, capture.count_containing("TimePatternBuilderSession - TimePatternBuilderSession not found, cannot destroy..."));
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(with_session - 1, zubsdk::jni::registeredSessionCount());
}

}  // namespace
