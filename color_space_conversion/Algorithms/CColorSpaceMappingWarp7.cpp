/*
 * Supplies the white point, matrix and seven-row table that the base class's conversions read.
 */
#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp7.h"

#include "color_space_conversion/Algorithms/WarpMatrices.h"

CColorSpaceMappingWarp7::CColorSpaceMappingWarp7() {
  m_white = warp_space::White();
  warp_space::SetMatrices(m_matrix);
  // Neighbouring rows form sectors, so a new row belongs at its angular position round white, as
  // the second row sits between the first and third.
  m_warpTable = {
      {{0.700606, 0.299301}, {0.700606, 0.299301}},
      {{0.52812635, 0.44543019}, {0.5426274, 0.44402145}},
      {{0.43331143, 0.52575984}, {0.47696773, 0.50417071}},
      {{0.17241574, 0.74679737}, {0.17201246, 0.74456573}},
      {{0.15124718, 0.34139686}, {0.15232525, 0.30859485}},
      {{0.135503, 0.039879}, {0.135503, 0.039879}},
      {{0.37318999, 0.14899404}, {0.33613017, 0.13198098}},
  };
}

const char* CColorSpaceMappingWarp7::GetName() const { return "Warp7"; }
