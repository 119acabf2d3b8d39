#pragma once

#include <vector>

#include "color_space_conversion/Algorithms/IColorSpaceMapping.h"
#include "color_space_conversion/ColorModels/CColorMatrix.h"
#include "color_space_conversion/ColorModels/CIE_xy.h"

// RGB <-> xy with brightness through a fixed RGB/XYZ matrix, followed by a
// piecewise-linear warp of the chromaticity plane around the white point: each
// table row pairs a chromaticity of the RGB space (source) with the one the
// lights actually produce for it (target), and every angular sector between two
// consecutive rows, seen from white, is mapped affinely onto the sector between
// their targets. Sources and targets must each run round white in the same
// order, so the warp is invertible.
//
// The variants (CColorSpaceMappingWarp7, ...) fill the white point, table and
// matrix in their constructors; an instance is then immutable and may be used
// from several threads at once.
class CColorSpaceMappingWarp : public IColorSpaceMapping {
 public:
  struct tCsWarp {
    CIE_xy source;
    CIE_xy target;
  };

  void RgbToXyb(double r, double g, double b, double& x, double& y, double& brightness) const override;
  void XybToRgb(double x, double y, double brightness, double& r, double& g, double& b) const override;
  void GetGamut(std::vector<CIE_xy>& points, CIE_xy& white) const override;

 protected:
  // White (0, 0), no warp rows and a zero matrix, for the variants to fill.
  CColorSpaceMappingWarp() = default;

  CIE_xy m_white;
  std::vector<tCsWarp> m_warpTable;
  CColorMatrix m_matrix;

 private:
  // Moves p from the sector of the from-points to the matching sector of the
  // to-points; p stays when no sector holds it.
  CIE_xy Warp(const CIE_xy& p, CIE_xy tCsWarp::*from, CIE_xy tCsWarp::*to) const;
};
