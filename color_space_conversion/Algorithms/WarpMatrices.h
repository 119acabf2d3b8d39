#pragma once

#include "color_space_conversion/ColorModels/CColorMatrix.h"
#include "color_space_conversion/ColorModels/CIE_xy.h"

// The RGB space shared by the warp variants: its white point and its matrices.
// Both matrices are fixed constants (the second is the first's inverse to six
// decimals) so that every build converts identically.
namespace warp_space {

inline CIE_xy White() { return CIE_xy(0.31272661, 0.32902313); }

inline void SetMatrices(CColorMatrix& matrix) {
  matrix.SetMatrixRGBToXYZ(0.62590518, 0.15781012, 0.16675471,  //
                           0.26738858, 0.68353493, 0.04907649,  //
                           0.00008308, 0.0739433, 1.01480362);
  matrix.SetMatrixXYZToRGB(1.75866575, -0.37673822, -0.27076845,  //
                           -0.69157123, 1.61882407, 0.03535321,   //
                           0.0502471, -0.11792419, 0.9828585);
}

}  // namespace warp_space
