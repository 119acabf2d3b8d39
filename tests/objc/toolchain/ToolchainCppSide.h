// The C++ side of the toolchain test: calls that must be compiled by the
// project's compiler, with C++ exceptions on.
#pragma once

#include <functional>
#include <string>

namespace zub_test {

// Runs body, which passes through an Objective-C++ frame into the library's
// out-of-line throw, and answers the demangled type it caught ("" if none).
std::string catch_in_cpp(const std::function<void()>& body);

// Throws as the library does when a Vector cannot grow.
void throw_from_library();

}  // namespace zub_test
