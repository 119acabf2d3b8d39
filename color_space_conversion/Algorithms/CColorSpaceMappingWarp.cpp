/*
 * Converts RGB to warped chromaticity plus brightness, and back. The forward path linearises,
 * applies the matrix and then warps source to target; the reverse path unwarps first and then
 * applies the matrix. Both share one sector search, whose direction is set by the member pointers
 * passed in.
 */
#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp.h"

#include <cstddef>

#include "color_space_conversion/ColorModels/CIE_XYZ.h"
#include "color_space_conversion/ColorModels/RGBx.h"
#include "color_space_conversion/MathEx/CGeometry.h"

namespace {

GPoint as_point(const CIE_xy& xy) { return GPoint(xy.x, xy.y); }

}  // namespace

CIE_xy CColorSpaceMappingWarp::Warp(const CIE_xy& p, CIE_xy tCsWarp::*from, CIE_xy tCsWarp::*to) const {
  const GPoint white = as_point(m_white);
  const std::size_t rows = m_warpTable.size();
  for (std::size_t k = 0; k < rows; ++k) {
    const tCsWarp& first = m_warpTable[k];
    // The last row pairs with row 0 to close the ring: with 7 rows, k = 6 takes row 0.
    const tCsWarp& second = m_warpTable[k + 1 == rows ? 0 : k + 1];
    double u = 0.0;
    double v = 0.0;
    // Non-negative weights place p within the sector's angle. The sum u + v has no upper limit, so
    // points beyond the line joining the two rows are warped as well.
    if (CGeometry::BarycentricCoordinates(white, as_point(first.*from), as_point(second.*from), as_point(p), u,
                                          v) &&
        u >= 0.0 && v >= 0.0) {
      const GPoint moved =
          CGeometry::BarycentricPoint(white, as_point(first.*to), as_point(second.*to), u, v);
      return CIE_xy(moved.x, moved.y);
    }
  }
  return p;
}

void CColorSpaceMappingWarp::RgbToXyb(double r, double g, double b, double& x, double& y,
                                      double& brightness) const {
  RGBx rgb(r, g, b);
  rgb.Clip();
  // Brightness is taken after clipping but before linearisation.
  brightness = rgb.Max();
  CIE_xy chromaticity;
  // Black has no chromaticity: it answers (0, 0), which must not be warped
  // into a point outside the chromaticity triangle.
  if (chromaticity.Set(m_matrix * rgb.GetLinearRGB())) {
    chromaticity = Warp(chromaticity, &tCsWarp::source, &tCsWarp::target);
  }
  x = chromaticity.x;
  y = chromaticity.y;
}

void CColorSpaceMappingWarp::XybToRgb(double x, double y, double brightness, double& r, double& g,
                                      double& b) const {
  const CIE_xy unwarped = Warp(CIE_xy(x, y), &tCsWarp::target, &tCsWarp::source);
  RGBx rgb;
  // Y is fixed at 1.0 because the matrix input only carries chromaticity; brightness is passed
  // separately.
  rgb.SetLinearRGB(m_matrix * CIE_XYZ(unwarped, 1.0), brightness);
  r = rgb.r;
  g = rgb.g;
  b = rgb.b;
}

void CColorSpaceMappingWarp::GetGamut(std::vector<CIE_xy>& points, CIE_xy& white) const {
  points.clear();
  // The targets are reported, in table order, since they bound the warped colours.
  for (const tCsWarp& row : m_warpTable) {
    points.push_back(row.target);
  }
  white = m_white;
}
