/*
 * Implements the scoped reference holders on top of four counted helpers that create and delete
 * global and weak global references. A count rises only when the VM really made a reference and
 * falls when one is deleted, so both return to their earlier values once the holders are gone.
 * Destructors fetch the calling thread's environment themselves, because a holder may end on
 * another thread than the one that filled it.
 */
#include "wrappers/java/jni/core/JniHolders.h"

#include <atomic>

#include "wrappers/java/jni/core/ZubSdkJni.h"

namespace zubsdk {
namespace jni {

namespace {

std::atomic<int64_t> g_live_global_refs{0};
std::atomic<int64_t> g_live_weak_global_refs{0};
// Nesting depth of ZubJavaDelivery scopes on this thread.
thread_local int t_java_delivery_depth = 0;

}  // namespace

int64_t liveGlobalRefCount() { return g_live_global_refs.load(); }
int64_t liveWeakGlobalRefCount() { return g_live_weak_global_refs.load(); }

jobject newCountedGlobalRef(JNIEnv* env, jobject object) {
  if (env == nullptr || object == nullptr) {
    return nullptr;
  }
  jobject global = env->NewGlobalRef(object);
  if (global != nullptr) {
    ++g_live_global_refs;
  }
  return global;
}

void deleteCountedGlobalRef(JNIEnv* env, jobject global) {
  if (env == nullptr || global == nullptr) {
    return;
  }
  env->DeleteGlobalRef(global);
  --g_live_global_refs;
}

jweak newCountedWeakGlobalRef(JNIEnv* env, jobject object) {
  if (env == nullptr || object == nullptr) {
    return nullptr;
  }
  jweak weak = env->NewWeakGlobalRef(object);
  if (weak != nullptr) {
    ++g_live_weak_global_refs;
  }
  return weak;
}

void deleteCountedWeakGlobalRef(JNIEnv* env, jweak weak) {
  if (env == nullptr || weak == nullptr) {
    return;
  }
  env->DeleteWeakGlobalRef(weak);
  --g_live_weak_global_refs;
}

ZubJNIEnv::~ZubJNIEnv() {
  if (!attached) {
    return;
  }
  JavaVM* vm = getJavaVM();
  if (vm != nullptr) {
    vm->DetachCurrentThread();
  }
}

void ZubJNIWeakRef::reset() {
  if (_ref == nullptr) {
    return;
  }
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  deleteCountedWeakGlobalRef(env, _ref);
  _ref = nullptr;
}

ZubJNILocalFrame::ZubJNILocalFrame(JNIEnv* env, jint capacity) : _env(env) {
  if (_env == nullptr) {
    return;
  }
  if (_env->PushLocalFrame(capacity) != 0) {
    if (_env->ExceptionCheck()) {
      _env->ExceptionDescribe();
      _env->ExceptionClear();
    }
    // Clearing the pointer also stops the destructor from popping a frame that was never pushed,
    // which would release the caller's references instead.
    _env = nullptr;
  }
}

ZubJNILocalFrame::~ZubJNILocalFrame() {
  if (_env != nullptr) {
    // The null argument means no local reference is carried over into the outer frame.
    _env->PopLocalFrame(nullptr);
  }
}

// Members initialise in declaration order, so _env is set before _frame uses it.
ZubJNIDeliveryScope::ZubJNIDeliveryScope() : _env(getJNIEnv(&_scope.attached)), _frame(_env) {}

// A depth and not a flag, because scopes nest: two scopes give 2, and when the inner one ends the
// depth is 1 and active() still answers true.
ZubJavaDelivery::ZubJavaDelivery() { ++t_java_delivery_depth; }

ZubJavaDelivery::~ZubJavaDelivery() { --t_java_delivery_depth; }

bool ZubJavaDelivery::active() { return t_java_delivery_depth > 0; }

template <typename T>
ZubJNIGlobalRef<T>::ZubJNIGlobalRef(JNIEnv* env, T reference) {
  if (env == nullptr || reference == nullptr) {
    return;
  }
  // copyOf passes in a global reference it has just made, which takes the global case and so is
  // counted once, not twice.
  switch (env->GetObjectRefType(reference)) {
    case JNILocalRefType:
      _ref = static_cast<T>(newCountedGlobalRef(env, reference));
      break;
    case JNIGlobalRefType:
      // Taken over: whoever made it counted it.
      _ref = reference;
      break;
    default:
      break;
  }
}

template <typename T>
void ZubJNIGlobalRef<T>::reset() {
  if (_ref == nullptr) {
    return;
  }
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  deleteCountedGlobalRef(env, _ref);
  _ref = nullptr;
}

template <typename T>
ZubJNILocalRef<T>::~ZubJNILocalRef() {
  if (_ref == nullptr) {
    return;
  }
  ZubJNIEnv scope;
  JNIEnv* env = getJNIEnv(&scope.attached);
  if (env != nullptr) {
    env->DeleteLocalRef(_ref);
  }
}

// The template members are defined in this file and the header declares these types extern, so
// using a holder with a further type needs a line in both places or the link fails.
template class ZubJNIGlobalRef<jobject>;
template class ZubJNIGlobalRef<jclass>;
template class ZubJNILocalRef<jstring>;
template class ZubJNILocalRef<jbyteArray>;
template class ZubJNILocalRef<jobject>;
template class ZubJNILocalRef<jclass>;
template class ZubJNILocalRef<jobjectArray>;

}  // namespace jni
}  // namespace zubsdk
