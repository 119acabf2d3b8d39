/*
 * Turns a null from Vector's malloc or realloc into std::bad_alloc.
 */
#include "support/std/Vector.h"

namespace zubsdk_lib {

void throw_vector_bad_alloc() {
  throw std::bad_alloc();
}

}  // namespace zubsdk_lib
