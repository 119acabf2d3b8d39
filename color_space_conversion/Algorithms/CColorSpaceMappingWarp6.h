#pragma once

#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp.h"

// An earlier six-row warp (without the yellow-orange row), kept for
// comparison. Immutable once constructed; safe from any thread.
class CColorSpaceMappingWarp6 : public CColorSpaceMappingWarp {
 public:
  CColorSpaceMappingWarp6();
  const char* GetName() const override;
};
