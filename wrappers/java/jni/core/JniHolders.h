// Scoped holders of the binding: an environment scope that detaches the
// thread it attached, and owners of one global or one local reference.
// Each holder is a value for one scope of one thread, never shared.
//
// The binding counts the global and weak global references it makes and
// deletes through these helpers, process-wide, so tests can show that
// repeated work leaves no reference behind (the VM's tools cannot see weak
// references). The counters are atomic; any thread may touch them.
#pragma once

#include <jni.h>

#include <cstdint>

namespace zubsdk {
namespace jni {

// Live global and weak global references the binding made and has not yet
// deleted.
int64_t liveGlobalRefCount();
int64_t liveWeakGlobalRefCount();

// NewGlobalRef / DeleteGlobalRef and their weak forms, counted. Null in
// gives null out; deleting null does nothing.
jobject newCountedGlobalRef(JNIEnv* env, jobject object);
void deleteCountedGlobalRef(JNIEnv* env, jobject global);
jweak newCountedWeakGlobalRef(JNIEnv* env, jobject object);
void deleteCountedWeakGlobalRef(JNIEnv* env, jweak weak);

// Whether this scope attached the calling thread: pass &attached to
// getJNIEnv. The destructor detaches the thread from the VM of getJavaVM when
// the flag is set (so an SDK thread is attached for one scope only).
class ZubJNIEnv {
 public:
  ZubJNIEnv() = default;
  ~ZubJNIEnv();
  ZubJNIEnv(const ZubJNIEnv&) = delete;
  ZubJNIEnv& operator=(const ZubJNIEnv&) = delete;

  bool attached = false;
};

// Owns one global reference. From a local reference it makes a new global
// one (the local stays the caller's); a global reference is taken over as
// it is; anything else (null, weak, invalid) leaves it empty. The destructor
// deletes the reference, with an environment of the calling thread
// (attaching for the call when needed).
template <typename T>
class ZubJNIGlobalRef {
 public:
  ZubJNIGlobalRef() = default;
  ZubJNIGlobalRef(JNIEnv* env, T reference);
  ~ZubJNIGlobalRef() { reset(); }
  ZubJNIGlobalRef(const ZubJNIGlobalRef&) = delete;
  ZubJNIGlobalRef& operator=(const ZubJNIGlobalRef&) = delete;
  ZubJNIGlobalRef(ZubJNIGlobalRef&& other) noexcept : _ref(other._ref) { other._ref = nullptr; }
  ZubJNIGlobalRef& operator=(ZubJNIGlobalRef&& other) noexcept {
    if (this != &other) {
      reset();
      _ref = other._ref;
      other._ref = nullptr;
    }
    return *this;
  }

  T get() const { return _ref; }
  explicit operator bool() const { return _ref != nullptr; }

  // Deletes the held reference, when there is one.
  void reset();

 private:
  T _ref = nullptr;
};

// Deletes its local reference when the scope ends (with an environment of
// the calling thread). The reference must belong to this thread.
template <typename T>
class ZubJNILocalRef {
 public:
  explicit ZubJNILocalRef(T reference) : _ref(reference) {}
  ~ZubJNILocalRef();
  ZubJNILocalRef(const ZubJNILocalRef&) = delete;
  ZubJNILocalRef& operator=(const ZubJNILocalRef&) = delete;

  T get() const { return _ref; }
  explicit operator bool() const { return _ref != nullptr; }

 private:
  T _ref;
};

extern template class ZubJNIGlobalRef<jobject>;
extern template class ZubJNIGlobalRef<jclass>;
extern template class ZubJNILocalRef<jstring>;
extern template class ZubJNILocalRef<jbyteArray>;
extern template class ZubJNILocalRef<jobject>;
extern template class ZubJNILocalRef<jclass>;
extern template class ZubJNILocalRef<jobjectArray>;

}  // namespace jni
}  // namespace zubsdk
