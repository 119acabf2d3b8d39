// clip::is_equal compares two optional CLIP attributes the way the model's
// equals and delta computations need it: by pointer presence first, then by
// the none flag, then by value.
#pragma once

#include "src/domain/types/clip/None.h"

namespace zubsdk {
namespace clip {

// Both null: true; exactly one null: false; both unset: true; exactly one
// unset: false; otherwise V's own equality. Works for every value class,
// enumeration and clip::Array (where the none flags do matter here, unlike in
// Array's own operator==).
template <typename V>
bool is_equal(const V* a, const V* b) {
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  const bool a_unset = (*a == None());
  const bool b_unset = (*b == None());
  if (a_unset || b_unset) {
    return a_unset == b_unset;
  }
  return *a == *b;
}

}  // namespace clip
}  // namespace zubsdk
