// Time patterns between native and Java form: each of the twelve kinds is
// its own Java class, built from the value classes TimePatternDate,
// TimePatternTime and TimePatternDay (int fields in constructor order).
// _N2J results are new local references, _J2N patterns new native objects;
// both belong to the caller. A kind outside 0 to 11 is logged and converts
// to null. No exception is left pending.
#pragma once

#include <jni.h>

#include "src/domain/types/timepattern/ITimePattern.h"
#include "src/domain/types/timepattern/TimePatternRecords.h"

namespace zubsdk {
namespace jni {

jobject TimePattern_N2J(JNIEnv* env, const ITimePattern* pattern);
ITimePattern* TimePattern_J2N(JNIEnv* env, jobject pattern);

jobject TimePatternDate_N2J(JNIEnv* env, const TimePatternDate& date);
jobject TimePatternTime_N2J(JNIEnv* env, const TimePatternTime& time);
jobject TimePatternDay_N2J(JNIEnv* env, const TimePatternDay& day);
// Fields of a null object read as 0.
TimePatternDate TimePatternDate_J2N(JNIEnv* env, jobject date);
TimePatternTime TimePatternTime_J2N(JNIEnv* env, jobject time);
TimePatternDay TimePatternDay_J2N(JNIEnv* env, jobject day);

}  // namespace jni
}  // namespace zubsdk
