// C++ exceptions seen from Objective-C++ tests, where try and catch do not
// compile (C++ exceptions are off in .mm files; the library's own throws
// still unwind through them).
#pragma once

#include <functional>
#include <string>

namespace zub_test {

// Runs body and answers the demangled type of the exception it threw
// ("std::bad_alloc"), or "" when it threw none.
std::string thrown_type(const std::function<void()>& body);

}  // namespace zub_test
