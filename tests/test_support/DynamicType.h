// The dynamic type of an object reached through a call (a smart pointer's
// operator*, a getter): written as typeid(*pointer), the call runs inside
// typeid, which reads as if its operand were not evaluated (clang warns).
#pragma once

#include <typeinfo>

namespace zub_test {

// typeid of the object, its most derived type when it is polymorphic.
template <class T>
const std::type_info& dynamic_type(const T& object) {
  return typeid(object);
}

}  // namespace zub_test
