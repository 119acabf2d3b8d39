#include "wrappers/java/jni/util/JniExceptions.h"

#include "support/logging/Log.h"

namespace zubsdk {
namespace jni {

bool clearPendingException(JNIEnv* env, const char* tag, const char* what) {
  if (env == nullptr || !env->ExceptionCheck()) {
    return false;
  }
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << tag
                       << " - Java exception: " << what << zubsdk_lib::log::endl;
  // Prints the exception and its trace, and clears it.
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

}  // namespace jni
}  // namespace zubsdk
