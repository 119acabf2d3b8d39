#pragma once

#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp.h"

// The warp the colour converter uses: seven rows bending the RGB space's red,
// yellow-orange, yellow, green, cyan, blue and purple onto the colours the
// lights produce. Immutable once constructed; safe from any thread.
class CColorSpaceMappingWarp7 : public CColorSpaceMappingWarp {
 public:
  CColorSpaceMappingWarp7();
  const char* GetName() const override;
};
