// The converters' core: its own copy of the VM pointer, a factory of
// environments for any thread, and the list of class initialisers that
// converter units register during static initialisation and the load runs.
//
// The initialiser list is allocated once and never destroyed: the VM may run
// static destructors on exit while SDK threads still deliver. Registration
// happens during static initialisation (one thread); InitClasses runs on the
// loading thread; EnumInfo<T>::Class is written there and only read after.
#pragma once

#include <jni.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zubsdk {
namespace jni {
namespace core {

// Answers null on success, else the name of the class it could not find.
using ClassInitializer = const char* (*)(JNIEnv* env);

// The registered class initialisers, in registration order.
std::vector<ClassInitializer>& GetClassInitialzers();

// Per enumeration type T that travels by constant name: the Java class name,
// its global class reference (set at load) and the map from the native
// number to the constant's name. Mapping points at a function-local static
// of the registering unit, so no order of static initialisation across units
// can leave it half-built; all three are constant-initialised to null.
template <typename T>
struct EnumInfo {
  static const char* Name;
  static jclass Class;
  static const std::map<int, std::string>* Mapping;
};
template <typename T>
const char* EnumInfo<T>::Name = nullptr;
template <typename T>
jclass EnumInfo<T>::Class = nullptr;
template <typename T>
const std::map<int, std::string>* EnumInfo<T>::Mapping = nullptr;

// Looks up EnumInfo<T>::Name and keeps a global reference in
// EnumInfo<T>::Class. A missing class is logged, its exception cleared, and
// its name answered; null on success.
const char* LookUpEnumClass(JNIEnv* env, const char* name, jclass* slot);
template <typename T>
const char* InitEnum(JNIEnv* env) {
  return LookUpEnumClass(env, EnumInfo<T>::Name, &EnumInfo<T>::Class);
}

class ClassInfoRegister {
 public:
  // Appends InitEnum<T> to the initialiser list and returns java_name, for
  // EnumInfo<T>::Name = ClassInfoRegister::RegisterEnum<T>("...").
  template <typename T>
  static const char* RegisterEnum(const char* java_name) {
    GetClassInitialzers().push_back(&InitEnum<T>);
    return java_name;
  }

  // Runs every initialiser in order; answers the first class name that
  // could not be found, or "" (each failure is logged).
  static std::string InitClasses(JNIEnv* env);

  // Deletes the global class reference of every registered enumeration.
  static void ReleaseClasses(JNIEnv* env);

  // The global class references the initialisers made (alive until
  // ReleaseClasses).
  static std::vector<jclass> LoadedClasses();
};

// Environments for any thread, from the VM given to Init.
class JNIEnvFactory {
 public:
  struct Detacher {
    bool attached = false;
    void operator()(JNIEnv* env) const;
  };
  using Handle = std::unique_ptr<JNIEnv, Detacher>;

  // The calling thread's environment; a thread the VM does not know is
  // attached until it ends (the handle detaches nothing). Empty when there is
  // no VM, when the VM answers anything but "detached", or when attaching
  // fails.
  static Handle Create();

  static JavaVM* JVM;
};

// Stores vm for the factory and runs every class initialiser; returns the JNI
// version 1.6. *first_missing (when given) receives the first class an
// initialiser could not find, or "".
jint Init(JavaVM* vm, void* reserved, std::string* first_missing = nullptr);
// Clears the factory's VM. Nothing in the library calls it.
void Release(JavaVM* vm, void* reserved);

}  // namespace core
}  // namespace jni
}  // namespace zubsdk
