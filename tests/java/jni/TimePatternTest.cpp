// Time patterns across the Java boundary: every kind there and back to the
// same bridge text, constructor order, the two natives, and an unknown kind.
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/types/timepattern/TimePatterns.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/clip/TimePatternConverters.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Takes time patterns across the Java boundary in both directions and compares their text, type
// numbers and single fields. The main test runs a table of twelve kinds through TimePattern_N2J
// and back through TimePattern_J2N, with the row index doubling as the expected type number. A
// second test starts from Java, with a constructor and the text factory, and a third hands over a
// type number beyond the table. The fixture's helpers look up getters on each object's runtime
// class, so they work for any of the kinds.
const std::string kPackage = "com/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/";

class TimePatterns : public zub_test::JniFrameFixture {
 protected:
  TimePatterns() : JniFrameFixture(64) {}

  jint int_of(jobject object, const char* getter) {
    jclass cls = env->GetObjectClass(object);
    // GetMethodID also finds inherited methods, so a getter declared in a superclass works from
    // the object's own class.
    jint value = env->CallIntMethod(object, env->GetMethodID(cls, getter, "()I"));
    EXPECT_FALSE(env->ExceptionCheck()) << getter;
    env->DeleteLocalRef(cls);
    return value;
  }
  jobject object_of(jobject object, const char* getter, const char* value_class) {
    // value_class is the simple name and must be the getter's declared return type:
    // TimePatternDate becomes ()L, the package path, TimePatternDate and a semicolon.
    std::string signature = "()L" + kPackage + value_class + ";";
    jclass cls = env->GetObjectClass(object);
    jobject value = env->CallObjectMethod(object, env->GetMethodID(cls, getter, signature.c_str()));
    EXPECT_FALSE(env->ExceptionCheck()) << getter;
    // Only the class reference is dropped; the returned value stays a local reference for the
    // caller to read.
    env->DeleteLocalRef(cls);
    return value;
  }
  std::string java_to_string(jobject object) {
    jclass cls = env->GetObjectClass(object);
    auto text = static_cast<jstring>(env->CallObjectMethod(object, env->GetMethodID(cls, "toString", "()Ljava/lang/String;")));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(cls);
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, text));
    return native ? std::string(native.get()) : std::string("(null)");
  }
  std::string native_text(const zubsdk::ITimePattern& pattern) {
    // to_string hands over a new[] buffer; it is copied into the returned string before the
    // unique_ptr frees it.
    std::unique_ptr<char[]> text(pattern.to_string());
    return text.get();
  }

};

zubsdk::TimePatternTime at(uint32_t h, uint32_t m, uint32_t s) { return zubsdk::TimePatternTime{h, m, s}; }

TEST_F(TimePatterns, EveryKindThereAndBack) {
  // Six different numbers, so two swapped constructor arguments show up in the getter checks at
  // the end of this test.
  const zubsdk::TimePatternDate date{2017, 3, 1, 14, 5, 9};
  struct Row {
    std::unique_ptr<zubsdk::ITimePattern> pattern;
    const char* java_class;
  };
  // Rows must stay in the order of the type numbers, since the loop compares each index with
  // get_type. A new kind belongs at the index of its number, and the checks on rows 0 and 11 below
  // rely on the same order.
  std::vector<Row> rows;
  rows.push_back({std::make_unique<zubsdk::AbsoluteTimePattern>(date), "AbsoluteTimePattern"});
  rows.push_back({std::make_unique<zubsdk::TruncatedTimePattern>(at(7, 30, 0)), "TruncatedTimePattern"});
  rows.push_back({std::make_unique<zubsdk::RandomizedTimePattern>(date, at(0, 30, 0)), "RandomizedTimePattern"});
  rows.push_back({std::make_unique<zubsdk::RecurringTimePattern>(at(7, 30, 0), 124), "RecurringTimePattern"});
  rows.push_back({std::make_unique<zubsdk::RecurringRandomizedTimePattern>(at(7, 30, 0), 124, at(0, 15, 0)),
                  "RecurringRandomizedTimePattern"});
  rows.push_back({std::make_unique<zubsdk::TimeIntervalPattern>(at(22, 0, 0), at(6, 0, 0)), "TimeIntervalPattern"});
  rows.push_back({std::make_unique<zubsdk::RecurringTimeIntervalPattern>(at(8, 0, 0), at(10, 0, 0), 3),
                  "RecurringTimeIntervalPattern"});
  rows.push_back({std::make_unique<zubsdk::DayIntervalPattern>(zubsdk::TimePatternDay{12, 1}, zubsdk::TimePatternDay{3, 15}, 127),
                  "DayIntervalPattern"});
  rows.push_back({std::make_unique<zubsdk::TimerPattern>(at(0, 10, 0)), "TimerPattern"});
  rows.push_back({std::make_unique<zubsdk::RandomizedTimerPattern>(at(0, 10, 0), at(0, 1, 0)), "RandomizedTimerPattern"});
  rows.push_back({std::make_unique<zubsdk::RecurringTimerPattern>(at(0, 10, 0), 3), "RecurringTimerPattern"});
  rows.push_back({std::make_unique<zubsdk::RecurringRandomizedTimerPattern>(at(0, 10, 0), 3, at(0, 1, 0)),
                  "RecurringRandomizedTimerPattern"});
  for (std::size_t type = 0; type < rows.size(); ++type) {
    const Row& row = rows[type];
    SCOPED_TRACE(row.java_class);
    // Guards the table itself: a row out of place stops the test here instead of producing
    // misleading failures in the Java checks.
    ASSERT_EQ(static_cast<int>(type), static_cast<int>(row.pattern->get_type()));
    jobject java = zubsdk::jni::TimePattern_N2J(env, row.pattern.get());
    ASSERT_NE(nullptr, java);
    jclass expected = env->FindClass((kPackage + row.java_class).c_str());
    // IsInstanceOf accepts subclasses too, so the type number on the next line is what pins down
    // the exact kind.
    EXPECT_TRUE(env->IsInstanceOf(java, expected));
    EXPECT_EQ(static_cast<jint>(type), int_of(java, "getTypeAsInt"));
    // J2N returns a new native object that the test owns, separate from the row's pattern.
    std::unique_ptr<zubsdk::ITimePattern> back(zubsdk::jni::TimePattern_J2N(env, java));
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(native_text(*row.pattern), native_text(*back));
    // Equal text alone would not show that is_equal recognises the rebuilt object, so both are
    // checked.
    EXPECT_TRUE(row.pattern->is_equal(*back));
    // The Java object's own text is the native one.
    EXPECT_EQ(native_text(*row.pattern), java_to_string(java));
  }

  // Constructor order: a date's six numbers, and type 11's start, times, random.
  jobject absolute = zubsdk::jni::TimePattern_N2J(env, rows[0].pattern.get());
  jobject start_date = object_of(absolute, "getStartDate", "TimePatternDate");
  EXPECT_EQ(2017, int_of(start_date, "getYear"));
  EXPECT_EQ(3, int_of(start_date, "getMonth"));
  EXPECT_EQ(1, int_of(start_date, "getDay"));
  EXPECT_EQ(14, int_of(start_date, "getHour"));
  EXPECT_EQ(5, int_of(start_date, "getMinute"));
  EXPECT_EQ(9, int_of(start_date, "getSeconds"));
  jobject timer = zubsdk::jni::TimePattern_N2J(env, rows[11].pattern.get());
  // Row 11 was built from 10 minutes, 3 times and 1 minute. All three differ, so a start time
  // swapped with the random element would read 1 here instead of 10.
  EXPECT_EQ(10, int_of(object_of(timer, "getStartTime", "TimePatternTime"), "getMinute"));
  EXPECT_EQ(3, int_of(timer, "getRecurringTimes"));
  EXPECT_EQ(1, int_of(object_of(timer, "getRandomElement", "TimePatternTime"), "getMinute"));
}

TEST_F(TimePatterns, JavaBuiltPatternAndTheFactory) {
  jclass time_class = env->FindClass((kPackage + "TimePatternTime").c_str());
  jobject start = env->NewObject(time_class, env->GetMethodID(time_class, "<init>", "(III)V"), 7, 30, 0);
  ASSERT_FALSE(env->ExceptionCheck());
  jclass recurring = env->FindClass((kPackage + "RecurringTimePattern").c_str());
  // The constructor takes the start time object first and the day number second, the same order as
  // the native RecurringTimePattern.
  std::string signature = "(L" + kPackage + "TimePatternTime;I)V";
  jobject pattern = env->NewObject(recurring, env->GetMethodID(recurring, "<init>", signature.c_str()), start, 124);
  ASSERT_FALSE(env->ExceptionCheck());
  // Both inputs can be found in the text: 124 after the W, and 7, 30, 0 as two-digit fields after
  // the T.
  EXPECT_EQ("W124/T07:30:00", java_to_string(pattern));

  jclass factory = env->FindClass((kPackage + "TimePatternFactory").c_str());
  std::string from_signature = "(Ljava/lang/String;)L" + kPackage + "TimePattern;";
  jmethodID from_string = env->GetStaticMethodID(factory, "fromString", from_signature.c_str());
  jstring good = zubsdk::stringutil::toJava(env, "R03/PT00:10:00A00:01:00");
  jobject parsed = env->CallStaticObjectMethod(factory, from_string, good);
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_NE(nullptr, parsed);
  // 11 is the index of RecurringRandomizedTimerPattern in the table above; the text holds its
  // three parts, 03 times, 10 minutes and a random 1 minute.
  EXPECT_EQ(11, int_of(parsed, "getTypeAsInt"));
  EXPECT_EQ("R03/PT00:10:00A00:01:00", java_to_string(parsed));
  jstring garbage = zubsdk::stringutil::toJava(env, "not a pattern");
  // Text that cannot be parsed gives null, not a Java exception, so Java callers have to test the
  // result.
  EXPECT_EQ(nullptr, env->CallStaticObjectMethod(factory, from_string, garbage));
  EXPECT_FALSE(env->ExceptionCheck());
}

// A pattern of a kind no Java class stands for.
class StrayPattern : public zubsdk::ITimePattern {
 public:
  // Allocated with new[] because holders of a pattern's text, such as native_text, release it with
  // delete[].
  char* to_string() const override { return new char[1]{'\0'}; }
  // One past 11, the highest type number in the table, so no known kind matches.
  zubsdk::TimePatternType get_type() const override { return static_cast<zubsdk::TimePatternType>(12); }
  ITimePattern* clone() const override { return new StrayPattern(); }
  bool is_equal(const ITimePattern&) const override { return false; }
};

TEST_F(TimePatterns, UnknownKindIsNullWithALine) {
  StrayPattern stray;
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  // The pattern lives on the stack and stays the test's; the conversion only reads it.
  EXPECT_EQ(nullptr, zubsdk::jni::TimePattern_N2J(env, &stray));
  // The 12 at the end of the line is the value get_type returned, which lets a log reader identify
  // the kind.
  EXPECT_EQ(1u, capture.count_containing("TimePattern - Should never reach this point - unhandled TimePatternType 12"));
}

}  // namespace
