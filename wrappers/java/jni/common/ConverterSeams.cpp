#include "wrappers/java/jni/common/ConverterSeams.h"

#include "support/logging/Log.h"

namespace zubsdk {
namespace jni {

jobject Resource_N2J(JNIEnv*, const IBridgeResource*, jlong) { return nullptr; }

jobject Scene_N2J(JNIEnv*, const Scene*, jobject, jlong) { return nullptr; }

jobject BridgeConfiguration_N2J(JNIEnv*, const BridgeConfiguration*) { return nullptr; }

jobject DomainObject_N2J(JNIEnv*, const IDomainObject*, jobject, jlong) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                       << "DomainObject - Domain Type not supported, cannot translate" << zubsdk_lib::log::endl;
  return nullptr;
}

}  // namespace jni
}  // namespace zubsdk
