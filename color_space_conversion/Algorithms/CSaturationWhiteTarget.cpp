/*
 * Picks the white that a chromaticity is pulled towards, with its radius and factor, from a lazily
 * built table of rows in falling temperature. CalcWhiteTarget makes sure the table exists, then
 * walks the rows and stops at the first whose boundary line takes in the point. The first row, and
 * the last one when nothing matched, are handled by AroundSingleWhite; a match further down is
 * blended with the row before it. Whites come from ColorTemperature::BBL and are stored, so
 * switching the white curve after the table is built does not change them.
 */
#include "color_space_conversion/Algorithms/CSaturationWhiteTarget.h"

#include <cstddef>

#include "color_space_conversion/Algorithms/ColorTemperature.h"
#include "color_space_conversion/Algorithms/SpectralLocus.h"
#include "color_space_conversion/MathEx/CGeometry.h"

std::once_flag CSaturationWhiteTarget::s_tableOnce;
std::vector<CSaturationWhiteTarget::tMappingTable> CSaturationWhiteTarget::s_table;
std::atomic<bool> CSaturationWhiteTarget::s_bTableCreated{false};

namespace {

GPoint white_target_as_point(const CIE_xy& xy) { return GPoint(xy.x, xy.y); }

CIE_xy locus(double wavelength) { return CIE::SpectralLocus::Getxy(wavelength); }

}  // namespace

void CSaturationWhiteTarget::AddToTable(const CIE_xy& white, const CIE_xy& point1, double radius1,
                                        double factor1, const CIE_xy& point2, double radius2, double factor2) {
  // The braces follow the member order of tMappingTable and tSideInfo: white first, then point,
  // radius and factor for side 1 and for side 2.
  s_table.push_back({white, {point1, radius1, factor1}, {point2, radius2, factor2}});
}

void CSaturationWhiteTarget::CreateTable() {
  // Concurrent callers wait here until the filling has finished, which is why CalcWhiteTarget can
  // read s_table without a lock.
  std::call_once(s_tableOnce, [] {
    using CT = ColorTemperature;
    // Row order matters: CalcWhiteTarget treats the row before as the neighbouring white and
    // accepts the first match. A side's point merely gives the direction of a boundary line from
    // the white, so it need not lie on the locus, as with the points at y = 0.
    AddToTable(CT::BBL(6500), locus(492), 0.045, 1.5, CIE_xy(0.25, 0.0), 0.06, 0.45);
    AddToTable(CT::BBL(6000), locus(510), 0.045, 0.6, CIE_xy(0.575, 0.0), 0.05, 1.1);
    AddToTable(CT::BBL(5200), locus(550), 0.045, 0.5, locus(700), 0.06, 0.45);
    AddToTable(CT::BBL(4500), locus(570), 0.045, 1.0, locus(620), 0.07, 0.6);
    AddToTable(CT::BBL(3500), locus(573), 0.04, 1.1, locus(615), 0.06, 0.85);
    AddToTable(CT::BBL(3000), locus(577), 0.035, 1.4, locus(610), 0.06, 1.0);
    AddToTable(CT::BBL(2700), locus(580), 0.03, 1.4, locus(605), 0.06, 1.0);
    // Stored after the last row, so a thread that sees IsTableCreated() return true also sees the
    // complete table.
    s_bTableCreated.store(true, std::memory_order_release);
  });
}

double CSaturationWhiteTarget::CalcInterpolationCoef(const GPoint& a, const GPoint& b, const GPoint& c,
                                                     const GPoint& d, const GPoint& p) {
  const double d1 = CGeometry::DistanceFromLine(a, b, p);
  const double d2 = CGeometry::DistanceFromLine(c, d, p);
  // A point on both lines would give 0 / 0; equal weights are used instead. Otherwise the nearer
  // line weighs more: distances 0.01 and 0.03 give 0.03 / 0.04 = 0.75 for a-b.
  if (d1 + d2 < 0.000001) {
    return 0.5;
  }
  return d2 / (d1 + d2);
}

CSaturationWhiteTarget::tWhiteTarget CSaturationWhiteTarget::Interpolate(const CIE_xy& white1,
                                                                         const tSideInfo& side1,
                                                                         const CIE_xy& white2,
                                                                         const tSideInfo& side2, double t) {
  return {CIE_xy(Interpolate(white1.x, white2.x, t), Interpolate(white1.y, white2.y, t)),
          Interpolate(side1.radius, side2.radius, t), Interpolate(side1.factor, side2.factor, t)};
}

double CSaturationWhiteTarget::Interpolate(double a, double b, double t) { return t * a + (1.0 - t) * b; }

CSaturationWhiteTarget::tWhiteTarget CSaturationWhiteTarget::CalcWhiteTarget(double x, double y) {
  CreateTable();
  const GPoint p(x, y);
  const std::size_t rows = s_table.size();
  for (std::size_t k = 0; k < rows; ++k) {
    const tMappingTable& row = s_table[k];
    const GPoint white = white_target_as_point(row.white);
    // The first row has no predecessor, so a default GPoint serves as its reference for telling
    // the sides apart.
    const GPoint previous = k == 0 ? GPoint() : white_target_as_point(s_table[k - 1].white);
    // The side of the line back to the previous white that p lies on; the row
    // is chosen when p also lies within this row's boundary on that side.
    const bool firstSide = CGeometry::CrossProduct(previous - white, p - white) <= 0.0;
    // A pointer to member lets the same side be read from this row and from the previous one, so a
    // blend does not mix side 1 with side 2.
    const tSideInfo tMappingTable::*side = firstSide ? &tMappingTable::side1 : &tMappingTable::side2;
    const double e = CGeometry::CrossProduct(white_target_as_point((row.*side).point) - white, p - white);
    // Side 1 accepts e >= 0 and side 2 accepts e < 0; any other combination means p lies beyond
    // this row's boundary and belongs to a later row.
    if ((e >= 0.0) != firstSide) {
      continue;
    }
    if (k == 0) {
      return AroundSingleWhite(row, p);
    }
    // Between two consecutive whites: blend them by the distances from their
    // boundary lines on p's side.
    const tMappingTable& before = s_table[k - 1];
    const double t = CalcInterpolationCoef(white_target_as_point(before.white), white_target_as_point((before.*side).point), white,
                                           white_target_as_point((row.*side).point), p);
    // The weight t belongs to the previous row. With t = 0.75 on side 1 between the 6500 K and
    // 6000 K rows, the factor is 0.75 * 1.5 + 0.25 * 0.6 = 1.275.
    return Interpolate(before.white, before.*side, row.white, row.*side, t);
  }
  // No boundary took p in, so it lies past the warmest row. CreateTable has filled the table by
  // now, so rows - 1 is a valid index.
  return AroundSingleWhite(s_table[rows - 1], p);
}

CSaturationWhiteTarget::tWhiteTarget CSaturationWhiteTarget::AroundSingleWhite(const tMappingTable& row,
                                                                               const GPoint& p) {
  const GPoint white = white_target_as_point(row.white);
  // Both lines start at the same white, so a point exactly on it gets t = 0.5: for the 6500 K row
  // that is radius 0.0525 and factor 0.975.
  const double t =
      CalcInterpolationCoef(white, white_target_as_point(row.side1.point), white, white_target_as_point(row.side2.point), p);
  return {row.white, Interpolate(row.side1.radius, row.side2.radius, t),
          Interpolate(row.side1.factor, row.side2.factor, t)};
}
