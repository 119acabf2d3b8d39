/*
 * Native methods that turn a Java time pattern into text and text into a Java pattern, each by way
 * of a temporary native pattern that is freed before returning.
 */
#include <jni.h>

#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_timepattern_TimePatternFactory.h"
#include "com_tarnell_lighting_zub_sdk_wrapper_domain_resource_timepattern_TimePatternImpl.h"
#include "src/domain/types/timepattern/TimePatternFactory.h"
#include "wrappers/java/jni/clip/TimePatternConverters.h"
#include "wrappers/java/jni/util/StringUtil.h"

extern "C" {

JNIEXPORT jstring JNICALL
Java_com_tarnell_lighting_zub_sdk_wrapper_domain_resource_timepattern_TimePatternImpl_toString(JNIEnv* env,
                                                                                             jobject thiz) {
  // The native pattern is built anew from the Java fields on each call, so the text reflects their
  // current values.
  std::unique_ptr<zubsdk::ITimePattern> pattern(zubsdk::jni::TimePattern_J2N(env, thiz));
  if (!pattern) {
    return nullptr;
  }
  // The char array form makes the unique_ptr release the text with delete[].
  std::unique_ptr<char[]> text(pattern->to_string());
  return text ? zubsdk::stringutil::toJava(env, text.get()) : nullptr;
}

JNIEXPORT jobject JNICALL
Java_com_tarnell_lighting_zub_sdk_wrapper_domain_resource_timepattern_TimePatternFactory_fromStringNative(
    JNIEnv* env, jclass, jbyteArray text) {
  std::unique_ptr<char[]> native_text(zubsdk::stringutil::ByteArrayToString(env, text));
  if (!native_text) {
    return nullptr;
  }
  std::unique_ptr<zubsdk::ITimePattern> pattern(zubsdk::TimePatternFactory::from_string(native_text.get()));
  // The Java object is built from the native one's values, and a text that gives no pattern
  // returns null.
  return pattern ? zubsdk::jni::TimePattern_N2J(env, pattern.get()) : nullptr;
}

}  // extern "C"
