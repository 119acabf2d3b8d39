/*
 * Gives converter code an environment on whichever thread it runs and loads the Java classes of
 * the registered enumerations. Init stores the VM and then runs the registered initialisers, which
 * look up a class, keep a counted global reference in the enumeration's slot and note that slot in
 * a list. ReleaseClasses and LoadedClasses work from that list, so they see only classes whose
 * lookup succeeded.
 */
#include "wrappers/java/jni/core/JniCore.h"

#include "support/jni/JniSupport.h"
#include "support/logging/Log.h"
#include "wrappers/java/jni/core/JniHolders.h"

namespace zubsdk {
namespace jni {
namespace core {

// Null until Init stores the VM; Create answers an empty handle until then.
JavaVM* JNIEnvFactory::JVM = nullptr;

namespace {

// The class slots the enumeration initialisers filled, for the unload.
std::vector<jclass*>& core_enum_class_slots() {
  static auto* slots = new std::vector<jclass*>();
  return *slots;
}

}  // namespace

std::vector<ClassInitializer>& GetClassInitialzers() {
  static auto* initializers = new std::vector<ClassInitializer>();
  return *initializers;
}

const char* LookUpEnumClass(JNIEnv* env, const char* name, jclass* slot) {
  jclass found = name != nullptr ? env->FindClass(name) : nullptr;
  if (found == nullptr) {
    // A failed FindClass leaves an exception pending, and the next initialiser could not legally
    // call FindClass with it.
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    }
    zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER
                         << "JNI_ZubSDK - Class not found: " << (name != nullptr ? name : "(nullptr)")
                         << zubsdk_lib::log::endl;
    return name != nullptr ? name : "(nullptr)";
  }
  *slot = static_cast<jclass>(newCountedGlobalRef(env, found));
  // All initialisers run in one pass, so local references left here would pile up.
  env->DeleteLocalRef(found);
  core_enum_class_slots().push_back(slot);
  return nullptr;
}

std::string ClassInfoRegister::InitClasses(JNIEnv* env) {
  std::string first_missing;
  for (ClassInitializer initializer : GetClassInitialzers()) {
    // A failure does not stop the loop: if the second and third of three initialisers fail, the
    // third is still tried and the second's name is answered.
    const char* missing = initializer(env);
    if (missing != nullptr && first_missing.empty()) {
      first_missing = missing;
    }
  }
  return first_missing;
}

void ClassInfoRegister::ReleaseClasses(JNIEnv* env) {
  for (jclass* slot : core_enum_class_slots()) {
    deleteCountedGlobalRef(env, *slot);
    *slot = nullptr;
  }
  core_enum_class_slots().clear();
}

std::vector<jclass> ClassInfoRegister::LoadedClasses() {
  std::vector<jclass> classes;
  for (jclass* slot : core_enum_class_slots()) {
    // A slot is listed even when newCountedGlobalRef answered null, so empty ones are left out.
    if (*slot != nullptr) {
      classes.push_back(*slot);
    }
  }
  return classes;
}

void JNIEnvFactory::Detacher::operator()(JNIEnv*) const {
  if (attached && JVM != nullptr) {
    JVM->DetachCurrentThread();
  }
}

JNIEnvFactory::Handle JNIEnvFactory::Create() {
  if (JVM == nullptr) {
    return Handle(nullptr, Detacher{});
  }
  JNIEnv* env = nullptr;
  jint status = JVM->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (status == JNI_OK) {
    return Handle(env, Detacher{false});
  }
  if (status != JNI_EDETACHED) {
    return Handle(nullptr, Detacher{});
  }
  // Attached until the thread ends, as every thread the library attaches.
  env = zubsdk_lib::jni::attachCurrentThreadUntilExit(JVM);
  return Handle(env, Detacher{false});
}

jint Init(JavaVM* vm, void*, std::string* first_missing) {
  // Must come before Create, which reads this pointer.
  JNIEnvFactory::JVM = vm;
  JNIEnvFactory::Handle env = JNIEnvFactory::Create();
  if (env) {
    std::string missing = ClassInfoRegister::InitClasses(env.get());
    if (first_missing != nullptr) {
      *first_missing = missing;
    }
  }
  return JNI_VERSION_1_6;
}

void Release(JavaVM*, void*) { JNIEnvFactory::JVM = nullptr; }

}  // namespace core
}  // namespace jni
}  // namespace zubsdk
