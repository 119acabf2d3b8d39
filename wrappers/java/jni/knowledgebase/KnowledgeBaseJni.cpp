// The natives of KnowledgeBaseImpl: the built-in device catalogue's parts
// and its two version texts, converted on each call (the Java side keeps the
// converted parts).
#include <jni.h>

#include <memory>

#include "com_tarnell_lighting_zub_sdk_wrapper_knowledgebase_KnowledgeBaseImpl.h"
#include "src/knowledgebase/ImagesKnowledgeBase.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/knowledgebase/ManufacturersKnowledgeBase.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/knowledgebase/KnowledgeBaseConverters.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Takes over owned_text and frees it with delete[] on return, so it must be a buffer made with
// new[] that nobody else frees. The Java string is made before text goes out of scope, while the
// buffer is still alive.
jstring knowledge_base_text_to_java(JNIEnv* env, char* owned_text) {
  std::unique_ptr<char[]> text(owned_text);
  return zubsdk::stringutil::toJava(env, text.get());
}

}  // namespace

extern "C" {

JNIEXPORT jobject JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knowledgebase_KnowledgeBaseImpl_getKnowledgeBaseNative(
    JNIEnv* env, jclass, jint kind) {
  zubsdk::KnowledgeBase& catalogue = zubsdk::KnowledgeBase::instance();
  // Java passes a plain number, so its constants must equal the native ones. Each case requests
  // the part under the constant it has just matched; static_cast checks nothing at run time, so
  // constant, class and converter have to be changed together. A part that comes back null is
  // converted to null.
  switch (kind) {
    case zubsdk::KNOWLEDGE_BASE_TYPE_LIGHTS:
      return zubsdk::jni::LightsKnowledgeBase_N2J(
          env, static_cast<const zubsdk::LightsKnowledgeBase*>(
                   catalogue.get_knowledge_base(zubsdk::KNOWLEDGE_BASE_TYPE_LIGHTS)));
    case zubsdk::KNOWLEDGE_BASE_TYPE_IMAGES:
      return zubsdk::jni::ImagesKnowledgeBase_N2J(
          env, static_cast<const zubsdk::ImagesKnowledgeBase*>(
                   catalogue.get_knowledge_base(zubsdk::KNOWLEDGE_BASE_TYPE_IMAGES)));
    case zubsdk::KNOWLEDGE_BASE_TYPE_MANUFACTURERS:
      return zubsdk::jni::ManufacturersKnowledgeBase_N2J(
          env, static_cast<const zubsdk::ManufacturersKnowledgeBase*>(
                   catalogue.get_knowledge_base(zubsdk::KNOWLEDGE_BASE_TYPE_MANUFACTURERS)));
    // An unknown number raises no Java exception; the caller gets null and has to check for it.
    default:
      zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                           << "KnowledgeBase - Knowledgebase type not supported in JNI translations yet"
                           << zubsdk_lib::log::endl;
      return nullptr;
  }
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knowledgebase_KnowledgeBaseImpl_getSchemaVersion(
    JNIEnv* env, jclass) {
  // The returned buffer passes straight to the helper, which frees it, so it must not be used
  // again here.
  return knowledge_base_text_to_java(env, zubsdk::KnowledgeBase::instance().get_schema_version());
}

JNIEXPORT jstring JNICALL Java_com_tarnell_lighting_zub_sdk_wrapper_knowledgebase_KnowledgeBaseImpl_getVersion(
    JNIEnv* env, jclass) {
  // Ownership of the version text moves to the helper in the same way.
  return knowledge_base_text_to_java(env, zubsdk::KnowledgeBase::instance().get_version());
}

}  // extern "C"
