/*
 * Translates time patterns and their date, time and day values in both directions. Going to Java,
 * the type number picks a branch, casts confirm the native class, the value objects are built
 * first and then passed to the constructor of the matching Java class. Coming back, the number is
 * asked from the Java object, and the fields of that kind are read by name and fed to the native
 * constructor. The small field helpers turn a missing nested object or an unknown field into
 * zeros, so such a gap does not stop the conversion. Both directions switch over the same type
 * constants, so a new kind needs a branch in each.
 */
#include "wrappers/java/jni/clip/TimePatternConverters.h"

#include <memory>
#include <string>

#include "src/domain/types/timepattern/TimePatterns.h"
#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/util/JniCalls.h"
#include "wrappers/java/jni/util/JniExceptions.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {

namespace {

const char kTimePatternTag[] = "TimePattern";
// This is a macro because adjacent string literals are joined at compile time, which would not
// work with a char array. It already holds the leading L of a JNI class signature, so each use
// adds just the class name and the semicolon.
#define ZUB_TP_PACKAGE "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/"
const char kDateSig[] = ZUB_TP_PACKAGE "TimePatternDate;";
const char kTimeSig[] = ZUB_TP_PACKAGE "TimePatternTime;";
const char kDaySig[] = ZUB_TP_PACKAGE "TimePatternDay;";

void log_unhandled_time_pattern(int type) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << kTimePatternTag << " - "
                       << zubsdk_lib::jni::string_format("Should never reach this point - unhandled TimePatternType %i",
                                                         type)
                       << zubsdk_lib::log::endl;
}

jint time_pattern_int_field(JNIEnv* env, jobject object, const char* name) {
  // A null object reads as 0, which is what makes a missing time come out as 0:0:0 without special
  // handling in the record converters.
  if (object == nullptr) {
    return 0;
  }
  jfieldID field = zubsdk::jni::cachedFieldIdOf(env, object, name, "I");
  // A failed lookup is cleared here so that the next field can still be read; this one counts as
  // 0.
  if (field == nullptr) {
    clearPendingException(env, kTimePatternTag, name);
    return 0;
  }
  // Reading a field runs no Java code, so no exception check follows it.
  return env->GetIntField(object, field);
}

void delete_time_pattern_local(JNIEnv* env, jobject reference) {
  // The guard lets callers pass whatever they hold, including a reference that was never created.
  if (reference != nullptr) {
    env->DeleteLocalRef(reference);
  }
}

// The value object in a field of the pattern, converted; 0s without one.
TimePatternTime time_field(JNIEnv* env, jobject pattern, const char* name) {
  // The signature must match the declared type of the Java field, since JNI finds a field by name
  // and type together.
  jobject value = getObjectField(env, pattern, name, kTimeSig, kTimePatternTag);
  TimePatternTime time = TimePatternTime_J2N(env, value);
  // The native record holds plain numbers, so the Java object is no longer needed once it is
  // converted. Deleting the reference at once keeps several nested values from piling up in the
  // local reference table.
  delete_time_pattern_local(env, value);
  return time;
}

// Works like time_field, but for fields declared as TimePatternDate.
TimePatternDate date_field(JNIEnv* env, jobject pattern, const char* name) {
  jobject value = getObjectField(env, pattern, name, kDateSig, kTimePatternTag);
  TimePatternDate date = TimePatternDate_J2N(env, value);
  delete_time_pattern_local(env, value);
  return date;
}

// Works like time_field, but for fields declared as TimePatternDay.
TimePatternDay day_field(JNIEnv* env, jobject pattern, const char* name) {
  jobject value = getObjectField(env, pattern, name, kDaySig, kTimePatternTag);
  TimePatternDay day = TimePatternDay_J2N(env, value);
  delete_time_pattern_local(env, value);
  return day;
}

uint32_t count_field(JNIEnv* env, jobject pattern, const char* name) {
  // The bits are kept and only the sign is reinterpreted: 5 stays 5, while a Java -1 becomes
  // 4294967295 and turns back into -1 when cast to jint on the way out.
  return static_cast<uint32_t>(time_pattern_int_field(env, pattern, name));
}

}  // namespace

// All six arguments are ints, so neither the compiler nor the signature would notice two swapped
// ones; the order has to stay year, month, day, hour, minute, seconds.
jobject TimePatternDate_N2J(JNIEnv* env, const TimePatternDate& date) {
  return constructObject(env, g_cls_ref_time_pattern_date, "(IIIIII)V", kTimePatternTag, static_cast<jint>(date.year),
                         static_cast<jint>(date.month), static_cast<jint>(date.day), static_cast<jint>(date.hour),
                         static_cast<jint>(date.minute), static_cast<jint>(date.seconds));
}

jobject TimePatternTime_N2J(JNIEnv* env, const TimePatternTime& time) {
  return constructObject(env, g_cls_ref_time_pattern_time, "(III)V", kTimePatternTag, static_cast<jint>(time.hour),
                         static_cast<jint>(time.minute), static_cast<jint>(time.seconds));
}

// Month comes before day, and both are ints, so a swap would go unnoticed.
jobject TimePatternDay_N2J(JNIEnv* env, const TimePatternDay& day) {
  return constructObject(env, g_cls_ref_time_pattern_day, "(II)V", kTimePatternTag, static_cast<jint>(day.month),
                         static_cast<jint>(day.day));
}

// Each field is read on its own, so one that cannot be found leaves 0 in its place and the others
// keep their values. The names must equal those of the Java fields.
TimePatternDate TimePatternDate_J2N(JNIEnv* env, jobject date) {
  TimePatternDate native;
  native.year = static_cast<uint32_t>(time_pattern_int_field(env, date, "year"));
  native.month = static_cast<uint32_t>(time_pattern_int_field(env, date, "month"));
  native.day = static_cast<uint32_t>(time_pattern_int_field(env, date, "day"));
  native.hour = static_cast<uint32_t>(time_pattern_int_field(env, date, "hour"));
  native.minute = static_cast<uint32_t>(time_pattern_int_field(env, date, "minute"));
  native.seconds = static_cast<uint32_t>(time_pattern_int_field(env, date, "seconds"));
  return native;
}

TimePatternTime TimePatternTime_J2N(JNIEnv* env, jobject time) {
  TimePatternTime native;
  native.hour = static_cast<uint32_t>(time_pattern_int_field(env, time, "hour"));
  native.minute = static_cast<uint32_t>(time_pattern_int_field(env, time, "minute"));
  native.seconds = static_cast<uint32_t>(time_pattern_int_field(env, time, "seconds"));
  return native;
}

TimePatternDay TimePatternDay_J2N(JNIEnv* env, jobject day) {
  TimePatternDay native;
  native.month = static_cast<uint32_t>(time_pattern_int_field(env, day, "month"));
  native.day = static_cast<uint32_t>(time_pattern_int_field(env, day, "day"));
  return native;
}

// Works in three steps: pick the branch by type, build up to two value objects in first and
// second, then build the pattern in made. A failed cast leaves made null and still reaches the
// shared cleanup at the end, so a pattern whose type number and class disagree converts to null.
jobject TimePattern_N2J(JNIEnv* env, const ITimePattern* pattern) {
  if (env == nullptr || pattern == nullptr) {
    return nullptr;
  }
  // The number decides the Java class, not the casts, because an object of a derived class would
  // also pass a cast to its base.
  const int type = static_cast<int>(pattern->get_type());
  jobject first = nullptr;
  jobject second = nullptr;
  jobject made = nullptr;
  switch (type) {
    case PATTERN_TYPE_ABSOLUTE_TIME:
    case PATTERN_TYPE_RANDOMIZED_TIME: {
      // Both kinds are read through AbsoluteTimePattern for the start date, so a randomized
      // pattern has to be one as well to get past this cast.
      auto* absolute = dynamic_cast<const AbsoluteTimePattern*>(pattern);
      if (absolute == nullptr) {
        break;
      }
      first = TimePatternDate_N2J(env, absolute->get_start_date());
      if (type == PATTERN_TYPE_ABSOLUTE_TIME) {
        made = constructObject(env, g_cls_ref_absolute_time_pattern, "(" ZUB_TP_PACKAGE "TimePatternDate;)V",
                               kTimePatternTag, first);
      } else if (auto* randomized = dynamic_cast<const RandomizedTimePattern*>(pattern)) {
        // The random element is fetched only after the second cast has confirmed the class that
        // has it.
        second = TimePatternTime_N2J(env, randomized->get_random_element());
        made = constructObject(env, g_cls_ref_randomized_time_pattern,
                               "(" ZUB_TP_PACKAGE "TimePatternDate;" ZUB_TP_PACKAGE "TimePatternTime;)V",
                               kTimePatternTag, first, second);
      }
      break;
    }
    case PATTERN_TYPE_DAY_INTERVAL: {
      auto* days = dynamic_cast<const DayIntervalPattern*>(pattern);
      if (days == nullptr) {
        break;
      }
      first = TimePatternDay_N2J(env, days->get_start_day());
      second = TimePatternDay_N2J(env, days->get_end_day());
      made = constructObject(env, g_cls_ref_day_interval_pattern,
                             "(" ZUB_TP_PACKAGE "TimePatternDay;" ZUB_TP_PACKAGE "TimePatternDay;I)V", kTimePatternTag,
                             first, second, static_cast<jint>(days->get_recurring_days()));
      break;
    }
    case PATTERN_TYPE_TIME_INTERVAL:
    case PATTERN_TYPE_RECURRING_TIME_INTERVAL: {
      auto* interval = dynamic_cast<const TimeIntervalPattern*>(pattern);
      if (interval == nullptr) {
        break;
      }
      // Start and end are common to both interval kinds, so they are built before the branch on
      // the type.
      first = TimePatternTime_N2J(env, interval->get_start_time());
      second = TimePatternTime_N2J(env, interval->get_end_time());
      if (type == PATTERN_TYPE_TIME_INTERVAL) {
        made = constructObject(env, g_cls_ref_time_interval_pattern,
                               "(" ZUB_TP_PACKAGE "TimePatternTime;" ZUB_TP_PACKAGE "TimePatternTime;)V",
                               kTimePatternTag, first, second);
      } else if (auto* recurring = dynamic_cast<const RecurringTimeIntervalPattern*>(pattern)) {
        // The recurring kind differs from the plain one by the extra int at the end, which selects
        // another constructor signature.
        made = constructObject(env, g_cls_ref_recurring_time_interval_pattern,
                               "(" ZUB_TP_PACKAGE "TimePatternTime;" ZUB_TP_PACKAGE "TimePatternTime;I)V",
                               kTimePatternTag, first, second, static_cast<jint>(recurring->get_recurring_days()));
      }
      break;
    }
    case PATTERN_TYPE_TIMER:
    case PATTERN_TYPE_RANDOMIZED_TIMER:
    case PATTERN_TYPE_RECURRING_TIMER:
    case PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER: {
      // The four timer kinds share the start time, read through TimerPattern. The branches below
      // then narrow the class step by step: the two recurring kinds first pass the cast to
      // RecurringTimerPattern, and the one that is also randomized needs a further cast.
      auto* timer = dynamic_cast<const TimerPattern*>(pattern);
      if (timer == nullptr) {
        break;
      }
      first = TimePatternTime_N2J(env, timer->get_start_time());
      if (type == PATTERN_TYPE_TIMER) {
        made = constructObject(env, g_cls_ref_timer_pattern, "(" ZUB_TP_PACKAGE "TimePatternTime;)V", kTimePatternTag,
                               first);
      } else if (type == PATTERN_TYPE_RANDOMIZED_TIMER) {
        if (auto* randomized = dynamic_cast<const RandomizedTimerPattern*>(pattern)) {
          second = TimePatternTime_N2J(env, randomized->get_random_element());
          made = constructObject(env, g_cls_ref_randomized_timer_pattern,
                                 "(" ZUB_TP_PACKAGE "TimePatternTime;" ZUB_TP_PACKAGE "TimePatternTime;)V",
                                 kTimePatternTag, first, second);
        }
      } else if (auto* recurring = dynamic_cast<const RecurringTimerPattern*>(pattern)) {
        // Both recurring timers need the count, so it is read once before they part.
        jint times = static_cast<jint>(recurring->get_recurring_times());
        if (type == PATTERN_TYPE_RECURRING_TIMER) {
          made = constructObject(env, g_cls_ref_recurring_timer_pattern, "(" ZUB_TP_PACKAGE "TimePatternTime;I)V",
                                 kTimePatternTag, first, times);
        } else if (auto* random = dynamic_cast<const RecurringRandomizedTimerPattern*>(pattern)) {
          second = TimePatternTime_N2J(env, random->get_random_element());
          // Here the count stands between the two times: a start of 0:10:0, 3 repeats and a random
          // element of 0:1:0 are passed in just that order.
          made = constructObject(env, g_cls_ref_recurring_randomized_timer_pattern,
                                 "(" ZUB_TP_PACKAGE "TimePatternTime;I" ZUB_TP_PACKAGE "TimePatternTime;)V",
                                 kTimePatternTag, first, times, second);
        }
      }
      break;
    }
    case PATTERN_TYPE_TRUNCATED_TIME:
    case PATTERN_TYPE_RECURRING_TIME:
    case PATTERN_TYPE_RECURRING_RANDOMIZED_TIME: {
      // Same scheme as for the timers, with TruncatedTimePattern as the common class and recurring
      // days in place of recurring times.
      auto* truncated = dynamic_cast<const TruncatedTimePattern*>(pattern);
      if (truncated == nullptr) {
        break;
      }
      first = TimePatternTime_N2J(env, truncated->get_start_time());
      if (type == PATTERN_TYPE_TRUNCATED_TIME) {
        made = constructObject(env, g_cls_ref_truncated_time_pattern, "(" ZUB_TP_PACKAGE "TimePatternTime;)V",
                               kTimePatternTag, first);
      } else if (auto* recurring = dynamic_cast<const RecurringTimePattern*>(pattern)) {
        jint days = static_cast<jint>(recurring->get_recurring_days());
        if (type == PATTERN_TYPE_RECURRING_TIME) {
          made = constructObject(env, g_cls_ref_recurring_time_pattern, "(" ZUB_TP_PACKAGE "TimePatternTime;I)V",
                                 kTimePatternTag, first, days);
        } else if (auto* random = dynamic_cast<const RecurringRandomizedTimePattern*>(pattern)) {
          second = TimePatternTime_N2J(env, random->get_random_element());
          // The order is start time, days, random element, as for the recurring randomized timer.
          made = constructObject(env, g_cls_ref_recurring_randomized_time_pattern,
                                 "(" ZUB_TP_PACKAGE "TimePatternTime;I" ZUB_TP_PACKAGE "TimePatternTime;)V",
                                 kTimePatternTag, first, days, second);
        }
      }
      break;
    }
    default:
      // No value object has been created at this point, so returning past the cleanup leaks no
      // local reference.
      log_unhandled_time_pattern(type);
      return nullptr;
  }
  // The new pattern does not depend on these local references: an object that Java still refers to
  // stays alive after they are deleted. Either may be null here, for example second for a kind
  // with one value object.
  delete_time_pattern_local(env, first);
  delete_time_pattern_local(env, second);
  return made;
}

// Asks the Java object for its type number, then reads the fields that belong to that kind and
// allocates the native pattern from them. Nothing is allocated before the type is known, so the
// early returns have nothing to release.
ITimePattern* TimePattern_J2N(JNIEnv* env, jobject pattern) {
  if (env == nullptr || pattern == nullptr) {
    return nullptr;
  }
  // The method is looked up on the common pattern class, and the call is still dispatched to the
  // actual class of the object, so one ID serves for all kinds.
  jmethodID get_type = zubsdk::jni::cachedMethodId(env, g_cls_ref_time_pattern, "getTypeAsInt", "()I");
  if (get_type == nullptr) {
    clearPendingException(env, kTimePatternTag, "getTypeAsInt");
    return nullptr;
  }
  jint type = env->CallIntMethod(pattern, get_type);
  if (clearPendingException(env, kTimePatternTag, "getTypeAsInt")) {
    return nullptr;
  }
  switch (type) {
    case PATTERN_TYPE_ABSOLUTE_TIME:
      return new AbsoluteTimePattern(date_field(env, pattern, "startDate"));
    case PATTERN_TYPE_TRUNCATED_TIME:
      return new TruncatedTimePattern(time_field(env, pattern, "startTime"));
    case PATTERN_TYPE_RANDOMIZED_TIME:
      // C++ leaves the order of the two argument reads open; that is harmless because each reads
      // its own field and cleans up after itself.
      return new RandomizedTimePattern(date_field(env, pattern, "startDate"), time_field(env, pattern, "randomElement"));
    case PATTERN_TYPE_RECURRING_TIME:
      return new RecurringTimePattern(time_field(env, pattern, "startTime"), count_field(env, pattern, "recurringDays"));
    case PATTERN_TYPE_RECURRING_RANDOMIZED_TIME: {
      TimePatternTime start = time_field(env, pattern, "startTime");
      uint32_t days = count_field(env, pattern, "recurringDays");
      // The native constructor takes start, count and random element in the same order as the Java
      // one.
      return new RecurringRandomizedTimePattern(start, days, time_field(env, pattern, "randomElement"));
    }
    case PATTERN_TYPE_TIME_INTERVAL: {
      TimePatternTime start = time_field(env, pattern, "startTime");
      return new TimeIntervalPattern(start, time_field(env, pattern, "endTime"));
    }
    case PATTERN_TYPE_RECURRING_TIME_INTERVAL: {
      TimePatternTime start = time_field(env, pattern, "startTime");
      TimePatternTime end = time_field(env, pattern, "endTime");
      // Here the count comes last, after both times, unlike in the recurring randomized kinds.
      return new RecurringTimeIntervalPattern(start, end, count_field(env, pattern, "recurringDays"));
    }
    case PATTERN_TYPE_DAY_INTERVAL: {
      TimePatternDay start = day_field(env, pattern, "startDay");
      TimePatternDay end = day_field(env, pattern, "endDay");
      return new DayIntervalPattern(start, end, count_field(env, pattern, "recurringDays"));
    }
    case PATTERN_TYPE_TIMER:
      return new TimerPattern(time_field(env, pattern, "startTime"));
    case PATTERN_TYPE_RANDOMIZED_TIMER: {
      TimePatternTime start = time_field(env, pattern, "startTime");
      return new RandomizedTimerPattern(start, time_field(env, pattern, "randomElement"));
    }
    case PATTERN_TYPE_RECURRING_TIMER:
      // Timers count with recurringTimes, while the time and interval kinds use recurringDays; a
      // wrong name would read as 0 and not fail visibly.
      return new RecurringTimerPattern(time_field(env, pattern, "startTime"), count_field(env, pattern, "recurringTimes"));
    case PATTERN_TYPE_RECURRING_RANDOMIZED_TIMER: {
      TimePatternTime start = time_field(env, pattern, "startTime");
      uint32_t times = count_field(env, pattern, "recurringTimes");
      return new RecurringRandomizedTimerPattern(start, times, time_field(env, pattern, "randomElement"));
    }
    default:
      log_unhandled_time_pattern(static_cast<int>(type));
      return nullptr;
  }
}

}  // namespace jni
}  // namespace zubsdk
