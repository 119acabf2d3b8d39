#include "wrappers/java/jni/common/ConverterSeams.h"

namespace zubsdk {
namespace jni {

jobject Device_N2J(JNIEnv*, const IDevice*, jlong) { return nullptr; }

jobject Resource_N2J(JNIEnv*, const IBridgeResource*, jlong) { return nullptr; }

jobject Scene_N2J(JNIEnv*, const Scene*, jobject, jlong) { return nullptr; }

jobject LightState_N2J(JNIEnv*, const LightState*) { return nullptr; }

jobject SensorState_N2J(JNIEnv*, const SensorState*) { return nullptr; }

}  // namespace jni
}  // namespace zubsdk
