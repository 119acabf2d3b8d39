/*
 * Gives an Objective-C++ test a C++ catcher and a library throw to put its frame between.
 */
#include "objc/toolchain/ToolchainCppSide.h"

#include "objc/support/ThrownType.h"
#include "support/std/Vector.h"

namespace zub_test {

std::string catch_in_cpp(const std::function<void()>& body) {
  return thrown_type(body);
}

void throw_from_library() {
  zubsdk_lib::throw_vector_bad_alloc();
}

}  // namespace zub_test
