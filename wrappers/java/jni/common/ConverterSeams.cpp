/*
 * Each converter here ignores its arguments and answers null, so a caller gets no Java object and
 * has no new local reference to delete.
 */
#include "wrappers/java/jni/common/ConverterSeams.h"

namespace zubsdk {
namespace jni {

IBridgeResource* Resource_J2N(JNIEnv*, jobject) { return nullptr; }

jobject Resource_N2J(JNIEnv*, const IBridgeResource*, jlong) { return nullptr; }

jobject Resource_N2J(JNIEnv*, const IBridgeResource*, jobject, jlong) { return nullptr; }

jobject Scene_N2J(JNIEnv*, const Scene*, jobject, jlong) { return nullptr; }

jobject BridgeConfiguration_N2J(JNIEnv*, const BridgeConfiguration*) { return nullptr; }

}  // namespace jni
}  // namespace zubsdk
