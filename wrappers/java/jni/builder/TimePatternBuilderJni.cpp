// The natives of TimePatternBuilder: every call finds the object's builder
// session or makes it, and the setters answer the same Java object.
#include <jni.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_timepattern_TimePatternBuilder.h"
#include "src/domain/types/timepattern/TimePatternBuilder.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/clip/TimePatternConverters.h"
#include "wrappers/java/jni/common/IJNI_Session.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace zubsdk {
namespace jni {

// The native builder behind one Java TimePatternBuilder, keyed by its
// "sessionKey"; owned from the first builder call until destroy.
class TimePatternBuilderSession : public IJNI_Session {
 public:
  // The builder is made together with the session, so a null from getBuilder can only mean that
  // destroy has run.
  explicit TimePatternBuilderSession(int64_t key) : _key(key), _builder(std::make_unique<TimePatternBuilder>()) {}

  bool isCleanable() override { return _cleanable; }
  // Frees the builder but not the session object, so a caller that still holds a shared_ptr to the
  // session gets null from the next getBuilder call and has to test for it.
  void destroy() override { _builder.reset(); }
  void setCleanable(bool cleanable) override { _cleanable = cleanable; }
  int64_t getKey() override { return _key; }
  void setKey(int64_t key) override { _key = key; }

  // Null after destroy.
  TimePatternBuilder* getBuilder() { return _builder.get(); }

 private:
  // The key and the flag are atomic, so they can be read and set from different threads without a
  // data race. The builder pointer has no such cover, so destroy must not run while another thread
  // is using the builder.
  std::atomic<int64_t> _key;
  std::atomic<bool> _cleanable{false};
  std::unique_ptr<TimePatternBuilder> _builder;
};

namespace {

// Looks the session up by the Java object and, on a miss, registers a new one under the key read
// from that object. The new session is handed over as a raw pointer and then looked up again, so
// the shared_ptr returned comes from the registry; wrapping the raw pointer here as well would
// give it a second, independent owner. The result is null if the second lookup finds nothing,
// which is why the callers test it.
std::shared_ptr<TimePatternBuilderSession> time_pattern_builder_session_or_create(jobject thiz) {
  std::shared_ptr<TimePatternBuilderSession> session = getSession<TimePatternBuilderSession>(thiz);
  if (!session) {
    storeSession(new TimePatternBuilderSession(getKeyFromInstance(thiz)));
    session = getSession<TimePatternBuilderSession>(thiz);
  }
  return session;
}

// Runs operation on the object's builder and answers the object.
template <typename Operation>
jobject time_pattern_builder_apply(JNIEnv* env, jobject thiz, Operation operation) {
  // Holding the shared_ptr for the whole call keeps the session object from being deleted while
  // operation works on its builder.
  std::shared_ptr<TimePatternBuilderSession> session = time_pattern_builder_session_or_create(thiz);
  if (session && session->getBuilder() != nullptr) {
    operation(*session->getBuilder());
  }
  // The object is answered even when the operation was skipped, so a chain of setter calls in Java
  // does not break on a null. The answer is a fresh local reference to the same object, not a copy
  // of it.
  return env->NewLocalRef(thiz);
}

// A jint is signed and the builder is given unsigned numbers, so the value is converted without a
// range check: 30 stays 30, but -1 becomes 4294967295.
uint32_t time_pattern_builder_unsigned(jint value) { return static_cast<uint32_t>(value); }

}  // namespace
}  // namespace jni
}  // namespace zubsdk

// Pastes the method name onto the exported prefix, so build gives a symbol ending in
// TimePatternBuilder_build. The JVM finds natives by such names, so a renamed Java package, class
// or method needs the same change here.
#define ZUB_TP_BUILDER_NATIVE(name) \
  Java_com_tarnell_lighting_zub_sdk_wrapper_domain_resource_timepattern_TimePatternBuilder_##name

extern "C" {

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(startAfter)(JNIEnv* env, jobject thiz, jint h, jint m, jint s) {
  using zubsdk::jni::time_pattern_builder_unsigned;
  // The lambda captures h, m and s by reference, which holds because the helper runs it before
  // returning and does not store it.
  return zubsdk::jni::time_pattern_builder_apply(env, thiz, [&](zubsdk::TimePatternBuilder& builder) {
    builder.start_after(time_pattern_builder_unsigned(h), time_pattern_builder_unsigned(m),
                        time_pattern_builder_unsigned(s));
  });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(startAt)(JNIEnv* env, jobject thiz, jint h, jint m, jint s) {
  using zubsdk::jni::time_pattern_builder_unsigned;
  return zubsdk::jni::time_pattern_builder_apply(env, thiz, [&](zubsdk::TimePatternBuilder& builder) {
    builder.start_at(time_pattern_builder_unsigned(h), time_pattern_builder_unsigned(m),
                     time_pattern_builder_unsigned(s));
  });
}

// The day comes before the month here, and the date before the time. All six are plain integers,
// so the compiler would not notice a swapped pair.
JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(startAtDate)(JNIEnv* env, jobject thiz, jint day, jint month,
                                                            jint year, jint h, jint m, jint s) {
  using zubsdk::jni::time_pattern_builder_unsigned;
  return zubsdk::jni::time_pattern_builder_apply(env, thiz, [&](zubsdk::TimePatternBuilder& builder) {
    builder.start_at_date(time_pattern_builder_unsigned(day), time_pattern_builder_unsigned(month),
                          time_pattern_builder_unsigned(year), time_pattern_builder_unsigned(h),
                          time_pattern_builder_unsigned(m), time_pattern_builder_unsigned(s));
  });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(endAt)(JNIEnv* env, jobject thiz, jint h, jint m, jint s) {
  using zubsdk::jni::time_pattern_builder_unsigned;
  return zubsdk::jni::time_pattern_builder_apply(env, thiz, [&](zubsdk::TimePatternBuilder& builder) {
    builder.end_at(time_pattern_builder_unsigned(h), time_pattern_builder_unsigned(m),
                   time_pattern_builder_unsigned(s));
  });
}

// The month comes before the day, the reverse of startAtDate: 12, 24, 1, 6 means start month 12,
// start day 24, end month 1 and end day 6. Nothing is compared here, so an interval whose end
// month is below its start month is passed on as it is.
JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(setDayInterval)(JNIEnv* env, jobject thiz, jint start_month,
                                                               jint start_day, jint end_month, jint end_day) {
  using zubsdk::jni::time_pattern_builder_unsigned;
  return zubsdk::jni::time_pattern_builder_apply(env, thiz, [&](zubsdk::TimePatternBuilder& builder) {
    builder.set_day_interval(time_pattern_builder_unsigned(start_month), time_pattern_builder_unsigned(start_day),
                             time_pattern_builder_unsigned(end_month), time_pattern_builder_unsigned(end_day));
  });
}

// The repeat natives without an argument need no capture and differ only in the builder method
// they call. What a second such call does to the first is settled in the builder, not here.
JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnMonday)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_monday(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnTuesday)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_tuesday(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnWednesday)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_wednesday(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnThursday)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_thursday(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnFriday)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_friday(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnSaturday)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_saturday(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnSunday)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_sunday(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnWeekend)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_weekend(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnWeekdays)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_weekdays(); });
}

JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsOnAllDays)(JNIEnv* env, jobject thiz) {
  return zubsdk::jni::time_pattern_builder_apply(
      env, thiz, [](zubsdk::TimePatternBuilder& builder) { builder.repeats_on_all_days(); });
}

// A count of 0 is passed on like any other, and -1 arrives as 4294967295.
JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(repeatsTimes)(JNIEnv* env, jobject thiz, jint count) {
  return zubsdk::jni::time_pattern_builder_apply(env, thiz, [&](zubsdk::TimePatternBuilder& builder) {
    builder.repeats_times(zubsdk::jni::time_pattern_builder_unsigned(count));
  });
}

// The three parts go over separately, with no carrying between them: 0, 90, 0 reaches the builder
// as 90 minutes, not as 1 hour and 30 minutes.
JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(withRandomOffset)(JNIEnv* env, jobject thiz, jint h, jint m, jint s) {
  using zubsdk::jni::time_pattern_builder_unsigned;
  return zubsdk::jni::time_pattern_builder_apply(env, thiz, [&](zubsdk::TimePatternBuilder& builder) {
    builder.with_random_offset(time_pattern_builder_unsigned(h), time_pattern_builder_unsigned(m),
                               time_pattern_builder_unsigned(s));
  });
}

// A call with no setter before it still works, on a fresh builder, because the session is made on
// demand here too. The session stays registered afterwards, so destroyNative is still needed.
JNIEXPORT jobject JNICALL ZUB_TP_BUILDER_NATIVE(build)(JNIEnv* env, jobject thiz) {
  std::shared_ptr<zubsdk::jni::TimePatternBuilderSession> session =
      zubsdk::jni::time_pattern_builder_session_or_create(thiz);
  if (!session || session->getBuilder() == nullptr) {
    return nullptr;
  }
  // The unique_ptr takes over the pattern that build returns and frees it when this function ends,
  // after the Java object has been made from it.
  std::unique_ptr<zubsdk::ITimePattern> pattern(session->getBuilder()->build());
  return pattern ? zubsdk::jni::TimePattern_N2J(env, pattern.get()) : nullptr;
}

JNIEXPORT void JNICALL ZUB_TP_BUILDER_NATIVE(destroyNative)(JNIEnv*, jobject thiz) {
  // A plain lookup, without the creating helper: an object whose builder was never used has no
  // session, and making one just to drop it would be pointless. That case ends in the log entry
  // below.
  std::shared_ptr<zubsdk::jni::TimePatternBuilderSession> session =
      zubsdk::jni::getSession<zubsdk::jni::TimePatternBuilderSession>(thiz);
  if (!session) {
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << "TimePatternBuilderSession - TimePatternBuilderSession not found, cannot destroy..."
                         << zubsdk_lib::log::endl;
    return;
  }
  session->setCleanable(true);
  // Lets go of this function's own share before the cleanup, since a shared_ptr still held here
  // would keep the session object alive past it.
  session.reset();
  zubsdk::jni::cleanupSessions();
}

}  // extern "C"

#undef ZUB_TP_BUILDER_NATIVE
