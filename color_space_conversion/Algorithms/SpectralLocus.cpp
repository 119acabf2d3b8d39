#include "color_space_conversion/Algorithms/SpectralLocus.h"

#include <algorithm>
#include <cmath>

#include "color_space_conversion/MathEx/CGeometry.h"

namespace CIE {

namespace {

// Beyond 699 nm the locus runs back on itself (x and y barely change), so
// the searches stop there.
constexpr int kLastSearchedWavelength = 699;

GPoint point_at(int wavelength) {
  const SpectralLocus::tLocusEntry& row = SpectralLocus::Cie2DegLocusTable[wavelength - SpectralLocus::kFirstWavelength];
  return GPoint(row.x, row.y);
}

// Whether the locus edge a-b, crossed by the horizontal through p, lies to
// its right.
bool edge_lies_right(const GPoint& a, const GPoint& b, const GPoint& p) {
  const bool aRight = a.x > p.x;
  const bool bRight = b.x > p.x;
  if (aRight && bRight) {
    return true;
  }
  if (!aRight && !bRight) {
    return false;
  }
  return (b.y > a.y) != (CGeometry::CrossProduct(b - p, a - p) >= 0.0);
}

}  // namespace

CIE_xy SpectralLocus::Getxy(double wavelength) {
  // Not a number would pass the clamp unchanged and index nowhere: it reads
  // the first row, like any wavelength below the table.
  const double clamped =
      std::isnan(wavelength) ? double(kFirstWavelength)
                             : std::clamp(wavelength, double(kFirstWavelength), double(kLastWavelength));
  const double below = std::floor(clamped);
  const int index = static_cast<int>(below) - kFirstWavelength;
  const tLocusEntry& low = Cie2DegLocusTable[index];
  if (clamped == below) {
    return CIE_xy(low.x, low.y);
  }
  const tLocusEntry& high = Cie2DegLocusTable[index + 1];
  const double t = clamped - below;
  return CIE_xy(low.x + (high.x - low.x) * t, low.y + (high.y - low.y) * t);
}

double SpectralLocus::GetWaveLength(double x, double y) {
  const GPoint white(1.0 / 3.0, 1.0 / 3.0);
  const GPoint p(x, y);
  if (p == white) {
    return 520.0;
  }
  double answer = 0.0;
  for (int nm = kFirstWavelength; nm < kLastSearchedWavelength; ++nm) {
    const GPoint a = point_at(nm);
    const GPoint b = point_at(nm + 1);
    GPoint crossing;
    if (!CGeometry::IntersectionSegmentLine(a, b, white, p, crossing)) {
      continue;
    }
    const bool onHalfLine = CGeometry::IntersectionSegmentHalfLine(a, b, white, p, crossing);
    const double d1 = CGeometry::Distance(crossing, a);
    const double d2 = CGeometry::Distance(crossing, b);
    const double wavelength = d1 + d2 == 0.0 ? nm : nm + d1 / (d1 + d2);
    if (onHalfLine) {
      return wavelength;
    }
    answer = -wavelength;  // complementary so far; a dominant one may follow
  }
  return answer;
}

bool SpectralLocus::IsInsideGamut(double x, double y) {
  if (x < 0.003636 || x > 0.73469 || y < 0.004774 || x + y > 1.0) {
    return false;
  }
  const GPoint p(x, y);
  const GPoint violet = point_at(360);
  const GPoint green = point_at(520);
  const GPoint red = point_at(700);
  if (CGeometry::TriangleIsInside(violet, green, red, p)) {
    return true;
  }
  if (CGeometry::TriangleIsInside(violet, red, GPoint(1.0, 0.0), p) || 5.0 * x + y < 0.5) {
    return false;
  }
  // Crossings of the horizontal through p with the closed path 700 nm, 360 nm,
  // 361 nm, ..., 699 nm (and back to 700 nm). The horseshoe is convex, so two
  // crossings settle it.
  int counted = 0;
  int right = 0;
  GPoint a = red;
  for (int nm = kFirstWavelength; nm <= kLastSearchedWavelength + 1 && counted < 2; ++nm) {
    const GPoint b = nm <= kLastSearchedWavelength ? point_at(nm) : red;
    if ((b.y > y) != (a.y >= y)) {
      ++counted;
      if (edge_lies_right(a, b, p)) {
        ++right;
      }
    }
    a = b;
  }
  return right == 1;
}

}  // namespace CIE
