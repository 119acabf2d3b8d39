/*
 * Names whatever exception a callable throws by catching it and asking the C++ ABI for the type in
 * flight.
 */
#include "objc/support/ThrownType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace zub_test {

std::string thrown_type(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) {
      return "unknown";
    }
    int status = 0;
    // The demangler allocates its result with malloc, so the deleter has to be std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type->name());
  }
  return "";
}

}  // namespace zub_test
