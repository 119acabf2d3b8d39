// Native enumerations that reach Java as the constant of the same name:
// each converter unit registers its enumeration type once, during static
// initialisation, with the Java class name and a map from the native number
// to the constant's name; the load looks the class up. from_base_enum then
// answers the constant of a number. Only read after the load, so no lock.
#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "wrappers/java/jni/core/JniCore.h"

namespace zubsdk {
namespace jni {
namespace core {

// Registers T (for EnumInfo<T>): the class initialiser is appended to the
// load's list and names becomes the mapping. names must live for the
// process (a function-local static). Answers true, for a static flag.
template <typename T>
bool RegisterEnumByName(const char* java_name, const std::map<int, std::string>& names) {
  EnumInfo<T>::Name = ClassInfoRegister::RegisterEnum<T>(java_name);
  EnumInfo<T>::Mapping = &names;
  return true;
}

// The Java constant of T named for value (a new local reference of the
// calling thread), or null when the number has no name, T is not registered
// or its class was not found at load. A raised exception is logged and
// cleared.
jobject LookUpEnumConstant(jclass cls, const char* class_name, const std::string& constant_name);

template <typename T>
jobject from_base_enum(int value) {
  const std::map<int, std::string>* names = EnumInfo<T>::Mapping;
  if (names == nullptr) {
    return nullptr;
  }
  auto found = names->find(value);
  if (found == names->end() || found->second.empty()) {
    return nullptr;
  }
  return LookUpEnumConstant(EnumInfo<T>::Class, EnumInfo<T>::Name, found->second);
}

}  // namespace core
}  // namespace jni
}  // namespace zubsdk
