#include "support/jni/JniSupport.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "support/logging/Log.h"

namespace zubsdk_lib {
namespace jni {

JavaVM* g_vm = nullptr;
jclass g_cls_ref_tools = nullptr;

namespace {

void log_jni_utilities_line(log::LogType type, const std::string& text) {
  log::log << type << log::LOG_COMPONENT_TYPE_WRAPPER << "JNI_UTILITIES - " << text << log::endl;
}

// Detaches its thread from the VM it was attached to when the thread ends
// (thread-local destructors run while the thread can still call the VM). A
// thread someone else has detached meanwhile, or a VM that is gone, is left
// alone: the VM then no longer counts the thread as attached.
class ThreadAttachment {
 public:
  ThreadAttachment() = default;
  ThreadAttachment(const ThreadAttachment&) = delete;
  ThreadAttachment& operator=(const ThreadAttachment&) = delete;
  ~ThreadAttachment() {
    if (_vm == nullptr) {
      return;
    }
    JNIEnv* env = nullptr;
    if (_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
      _vm->DetachCurrentThread();
    }
  }
  void attached_to(JavaVM* vm) { _vm = vm; }

 private:
  JavaVM* _vm = nullptr;  // the VM attachCurrentThreadUntilExit attached this thread to
};

thread_local ThreadAttachment t_thread_attachment;

}  // namespace

JNIEnv* attachCurrentThreadUntilExit(JavaVM* vm) {
  if (vm == nullptr) {
    return nullptr;
  }
  JNIEnv* env = nullptr;
  if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    return nullptr;
  }
  t_thread_attachment.attached_to(vm);
  return env;
}

void init(JavaVM* vm) {
  g_vm = vm;
  JNIEnv* env = getJNIEnv();
  if (env == nullptr) {
    return;
  }
  jclass tools = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/utilities/NativeTools");
  if (tools == nullptr) {
    return;
  }
  g_cls_ref_tools = static_cast<jclass>(env->NewGlobalRef(tools));
  env->DeleteLocalRef(tools);
}

JNIEnv* getJNIEnv(bool* /*attached*/) {
  if (g_vm == nullptr) {
    return nullptr;
  }
  JNIEnv* env = nullptr;
  jint status = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  switch (status) {
    case JNI_OK:
      return env;
    case JNI_EDETACHED:
      env = attachCurrentThreadUntilExit(g_vm);
      if (env == nullptr) {
        log_jni_utilities_line(log::LOG_TYPE_ERROR, "Could not attach thread to vm!");
      }
      return env;
    case JNI_EVERSION:
      log_jni_utilities_line(log::LOG_TYPE_ERROR, "JNI version does not support thread attaching - stop");
      return nullptr;
    default:
      log_jni_utilities_line(log::LOG_TYPE_ERROR,
                             string_format("Unknown environment status: %i, - no JNIEnv", static_cast<int>(status)));
      return nullptr;
  }
}

JavaVM* getJavaVM() { return g_vm; }

std::string string_format(const char* format, ...) {
  if (format == nullptr) {
    return std::string();
  }
  std::vector<char> buffer(std::strlen(format) * 2 + 1);
  while (true) {
    va_list args;
    va_start(args, format);
    int needed = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (needed >= 0 && static_cast<size_t>(needed) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(needed));
    }
    if (needed < 0) {
      // An encoding error: it would recur at any size, so a larger buffer
      // would only grow without end.
      return std::string();
    }
    buffer.assign(static_cast<size_t>(needed) + 1, '\0');
  }
}

}  // namespace jni
}  // namespace zubsdk_lib
