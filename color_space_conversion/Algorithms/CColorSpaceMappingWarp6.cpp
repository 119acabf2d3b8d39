/*
 * Supplies the white point, matrix and six-row table that the base class's conversions read.
 */
#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp6.h"

#include "color_space_conversion/Algorithms/WarpMatrices.h"

CColorSpaceMappingWarp6::CColorSpaceMappingWarp6() {
  m_white = warp_space::White();
  warp_space::SetMatrices(m_matrix);
  // Each row is source, then target. The first and fifth rows pair equal points, so the warp
  // leaves those two in place.
  m_warpTable = {
      {{0.700606, 0.299301}, {0.700606, 0.299301}},
      {{0.43331143, 0.52575984}, {0.485612, 0.513389}},
      {{0.17241574, 0.74679737}, {0.17190082, 0.74209344}},
      {{0.15124718, 0.34139686}, {0.15232525, 0.30859485}},
      {{0.135503, 0.039879}, {0.135503, 0.039879}},
      {{0.37318999, 0.14899404}, {0.33613017, 0.13198098}},
  };
}

const char* CColorSpaceMappingWarp6::GetName() const { return "Warp6"; }
