#pragma once

namespace zubsdk {

// The representation a colour is held in. The numbers are fixed: the
// converter indexes its conversion table with them. The fixed underlying
// type lets a caller's number outside the list (a binding's int) be held and
// refused instead of being undefined.
enum ColorSpaceType : int {
  COLOR_SPACE_TYPE_NONE = 0,  // no representation
  COLOR_SPACE_TYPE_HSL = 1,
  COLOR_SPACE_TYPE_HSV = 2,
  COLOR_SPACE_TYPE_RGB = 3,
  COLOR_SPACE_TYPE_XY = 4,
  COLOR_SPACE_TYPE_CT = 5,  // colour temperature in kelvin
};

}  // namespace zubsdk
