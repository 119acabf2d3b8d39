#include "wrappers/java/jni/core/EnumByName.h"

#include "support/logging/Log.h"
#include "wrappers/java/jni/core/MemberIds.h"

namespace zubsdk {
namespace jni {
namespace core {

jobject LookUpEnumConstant(jclass cls, const char* class_name, const std::string& constant_name) {
  if (cls == nullptr || class_name == nullptr) {
    return nullptr;
  }
  // A thread of the VM gets its own environment back; any other thread is
  // attached until it ends. The answer is a local reference of the calling
  // thread.
  JNIEnvFactory::Handle env = JNIEnvFactory::Create();
  if (!env) {
    return nullptr;
  }
  std::string signature = std::string("L") + class_name + ";";
  jfieldID field = cachedStaticFieldId(env.get(), cls, constant_name.c_str(), signature.c_str());
  jobject constant = field != nullptr ? env->GetStaticObjectField(cls, field) : nullptr;
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << "JNI_ZubSDK - No constant " << constant_name << " in " << class_name
                         << zubsdk_lib::log::endl;
    return nullptr;
  }
  return constant;
}

}  // namespace core
}  // namespace jni
}  // namespace zubsdk
