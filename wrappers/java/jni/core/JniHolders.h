// Scoped holders of the binding: an environment scope, a local frame,
// owners of one global, weak global or local reference, and the mark of a
// call into Java code of the application. Each holder is a value for one
// scope of one thread, never shared, unless its comment says otherwise.
//
// A thread the binding attaches stays attached until it ends (getJNIEnv), so
// a local reference nobody deletes would live as long as the thread: every
// delivery on a library thread runs inside a ZubJNILocalFrame, which releases
// whatever its work left behind.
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
// the flag is set; getJNIEnv never sets it (a thread it attaches stays
// attached until it ends), so a scope of it detaches nothing.
class ZubJNIEnv {
 public:
  ZubJNIEnv() = default;
  ~ZubJNIEnv();
  ZubJNIEnv(const ZubJNIEnv&) = delete;
  ZubJNIEnv& operator=(const ZubJNIEnv&) = delete;

  bool attached = false;
};

// A local frame of env for one delivery or another unit of work on a thread
// that stays attached: every local reference made while it lasts is
// released when it ends (PopLocalFrame). Declare it before the scope's
// ZubJNILocalRef holders, so they are deleted first. When the frame cannot be
// pushed (the VM is out of memory) its exception is cleared and the holder
// is false: the caller then does nothing that would make references.
class ZubJNILocalFrame {
 public:
  // The references one delivery holds at once, its converters' own frames
  // aside; -Xcheck:jni warns when a frame holds far more than it was made for.
  static constexpr jint kDeliveryCapacity = 64;

  explicit ZubJNILocalFrame(JNIEnv* env, jint capacity = kDeliveryCapacity);
  ~ZubJNILocalFrame();
  ZubJNILocalFrame(const ZubJNILocalFrame&) = delete;
  ZubJNILocalFrame& operator=(const ZubJNILocalFrame&) = delete;

  explicit operator bool() const { return _env != nullptr; }

 private:
  JNIEnv* _env;  // null when no frame was pushed
};

// The opening of one delivery on a native thread: the thread's environment
// (attached, until the thread ends, when it was not) and a delivery's local
// frame in it. False when the frame could not be pushed: the caller then
// delivers nothing. Declare it before the delivery's reference holders.
class ZubJNIDeliveryScope {
 public:
  ZubJNIDeliveryScope();
  ZubJNIDeliveryScope(const ZubJNIDeliveryScope&) = delete;
  ZubJNIDeliveryScope& operator=(const ZubJNIDeliveryScope&) = delete;

  // Valid while the delivery lasts, on this thread; null when false.
  JNIEnv* env() const { return _env; }
  explicit operator bool() const { return static_cast<bool>(_frame); }

 private:
  ZubJNIEnv _scope;  // declared first: ends after the frame is popped
  JNIEnv* _env;
  ZubJNILocalFrame _frame;
};

// Owns one global reference. From a local reference it makes a new global
// one (the local stays the caller's); a global reference is taken over as
// it is; anything else (null, weak, invalid) leaves it empty. The destructor
// deletes the reference, with an environment of the calling thread
// (attaching the thread, until it ends, when needed).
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

  // A holder of a new global reference to whatever reference is given
  // (global, weak or local; the given one stays the caller's); empty for
  // null or a collected object.
  static ZubJNIGlobalRef copyOf(JNIEnv* env, T reference) {
    return ZubJNIGlobalRef(env, static_cast<T>(newCountedGlobalRef(env, reference)));
  }

  T get() const { return _ref; }
  explicit operator bool() const { return _ref != nullptr; }

  // Deletes the held reference, when there is one.
  void reset();

 private:
  T _ref = nullptr;
};

// Owns one weak global reference (counted): made from any reference (null
// stays empty), deleted by the destructor with an environment of the
// calling thread (attaching the thread, until it ends, when needed). A
// session may keep one for its whole life and read it from several threads;
// its owner then says what guards it.
class ZubJNIWeakRef {
 public:
  ZubJNIWeakRef() = default;
  ZubJNIWeakRef(JNIEnv* env, jobject reference) : _ref(newCountedWeakGlobalRef(env, reference)) {}
  ~ZubJNIWeakRef() { reset(); }
  ZubJNIWeakRef(const ZubJNIWeakRef&) = delete;
  ZubJNIWeakRef& operator=(const ZubJNIWeakRef&) = delete;
  ZubJNIWeakRef(ZubJNIWeakRef&& other) noexcept : _ref(other._ref) { other._ref = nullptr; }
  ZubJNIWeakRef& operator=(ZubJNIWeakRef&& other) noexcept {
    if (this != &other) {
      reset();
      _ref = other._ref;
      other._ref = nullptr;
    }
    return *this;
  }

  jweak get() const { return _ref; }
  explicit operator bool() const { return _ref != nullptr; }

  // A new local reference to the object, or null when the holder is empty or
  // the object was collected.
  jobject lock(JNIEnv* env) const { return env != nullptr && _ref != nullptr ? env->NewLocalRef(_ref) : nullptr; }

  // Deletes the held reference, when there is one.
  void reset();

 private:
  jweak _ref = nullptr;
};

// Marks the calling thread as running application code called by the
// library (a listener, an answer, an observer) for the scope. A bridge
// closed from such a thread cannot wait for its teardown: the teardown may
// wait for this very call.
class ZubJavaDelivery {
 public:
  ZubJavaDelivery();
  ~ZubJavaDelivery();
  ZubJavaDelivery(const ZubJavaDelivery&) = delete;
  ZubJavaDelivery& operator=(const ZubJavaDelivery&) = delete;

  // Whether the calling thread is inside such a scope.
  static bool active();
};

// Deletes its local reference when the scope ends (with an environment of
// the calling thread). The reference must belong to this thread.
template <typename T>
class ZubJNILocalRef {
 public:
  explicit ZubJNILocalRef(T reference = nullptr) : _ref(reference) {}
  ~ZubJNILocalRef();
  ZubJNILocalRef(const ZubJNILocalRef&) = delete;
  ZubJNILocalRef& operator=(const ZubJNILocalRef&) = delete;

  T get() const { return _ref; }
  explicit operator bool() const { return _ref != nullptr; }
  // Hands the reference to the caller, who deletes it from now on.
  T release() {
    T held = _ref;
    _ref = nullptr;
    return held;
  }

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
