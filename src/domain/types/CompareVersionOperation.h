// CompareVersionOperation is the order a bridge's CLIP API version is asked to
// stand in to a version text (BridgeVersion::compare): the bridge's version is
// older, older or equal, newer, newer or equal, or equal. Numbers outside the
// list are stored as given (the type is a fixed 32-bit integer); the
// comparison answers true for them.
#pragma once

#include <cstdint>

namespace zubsdk {

enum CompareVersionOperation : int32_t {
  COMPARE_VERSION_LESS = 0,
  COMPARE_VERSION_LESS_OR_EQUAL = 1,
  COMPARE_VERSION_GREATER = 2,
  COMPARE_VERSION_GREATER_OR_EQUAL = 3,
  COMPARE_VERSION_EQUAL = 4,
};

}  // namespace zubsdk
