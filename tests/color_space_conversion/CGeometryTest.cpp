/*
 * Checks plane geometry helpers on small coordinates whose answers can be worked out by hand:
 * products, distances, closest points, barycentric coordinates, triangle clipping and
 * intersections. Much of the weight lies on degenerate input such as a line of one point, a flat
 * triangle, and parallel or collinear lines. Helpers that answer through reference parameters also
 * return whether they succeeded, and some tests preset those parameters to show that a failure
 * leaves them alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "color_space_conversion/MathEx/CGeometry.h"

namespace {

// Compares the coordinates separately, so the tolerance bounds each axis and not the distance. A
// failure is reported at these lines, not at the caller's.
void ExpectPoint(const GPoint& expected, const GPoint& actual, double tolerance = 1e-12) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
}

TEST(CGeometry, ProductsAndDistances) {
  // 1 * 4 - 2 * 3 = -2: the sign depends on the order of the arguments, and swapping them would
  // give 2.
  EXPECT_EQ(-2.0, CGeometry::CrossProduct(GPoint(1, 2), GPoint(3, 4)));
  EXPECT_EQ(11.0, CGeometry::DotProduct(GPoint(1, 2), GPoint(3, 4)));
  EXPECT_EQ(5.0, CGeometry::Distance(GPoint(1, 1), GPoint(4, 5)));
  EXPECT_EQ(25.0, CGeometry::Distance2(GPoint(1, 1), GPoint(4, 5)));
}

TEST(CGeometry, ClosestPointsOnLineAndSegment) {
  const GPoint a(0, 0), b(2, 0);
  // (3, 1) projects to (3, 0), which is past b. The line accepts that point, while the segment
  // stops at b = (2, 0).
  ExpectPoint(GPoint(3, 0), CGeometry::ClosestPointOnLine(a, b, GPoint(3, 1)));
  ExpectPoint(GPoint(2, 0), CGeometry::ClosestPointOnSegment(a, b, GPoint(3, 1)));
  ExpectPoint(a, CGeometry::ClosestPointOnLine(a, a, GPoint(3, 1)));  // degenerate line
  EXPECT_DOUBLE_EQ(1.0, CGeometry::DistanceFromLine(a, b, GPoint(3, 1)));
  // Measured to the end point b, not to the projection: the offset is (1, 1), hence the square
  // root of 2.
  EXPECT_DOUBLE_EQ(std::sqrt(2.0), CGeometry::DistanceFromSement(a, b, GPoint(3, 1)));
}

TEST(CGeometry, BarycentricCoordinatesRebuildThePoint) {
  // p lies outside the triangle, beyond the edge b-c, so the rebuild works only if u and v are not
  // clamped.
  const GPoint a(0.1, 0.2), b(0.7, 0.3), c(0.2, 0.8), p(0.5, 0.9);
  double u = 0, v = 0;
  ASSERT_TRUE(CGeometry::BarycentricCoordinates(a, b, c, p, u, v));
  ExpectPoint(p, CGeometry::BarycentricPoint(a, b, c, u, v));
}

TEST(CGeometry, DegenerateTriangleLeavesOutputsAndContainsNothing) {
  double u = 7, v = 8;
  EXPECT_FALSE(CGeometry::BarycentricCoordinates(GPoint(0, 0), GPoint(1, 1), GPoint(2, 2), GPoint(1, 0), u, v));
  EXPECT_EQ(7.0, u);
  EXPECT_EQ(8.0, v);
  // (1, 1) lies on the collapsed triangle itself, yet a triangle without area contains no point.
  EXPECT_FALSE(CGeometry::TriangleIsInside(GPoint(0, 0), GPoint(1, 1), GPoint(2, 2), GPoint(1, 1)));
}

TEST(CGeometry, TriangleClipTable) {
  const GPoint a(0, 0), b(1, 0), c(0, 1);
  const struct {
    GPoint p;
    GPoint expected;
  } cases[] = {
      {GPoint(0.2, 0.2), GPoint(0.2, 0.2)},    // inside
      {GPoint(0.5, 0.0), GPoint(0.5, 0.0)},    // on an edge: unchanged
      {GPoint(0.5, 0.5), GPoint(0.5, 0.5)},    // on the hypotenuse
      {GPoint(2.0, -1.0), b},                  // beyond a corner
      {GPoint(-1.0, -1.0), a},                 // beyond the corner of two edges
      {GPoint(0.5, -0.3), GPoint(0.5, 0.0)},   // below a-b
      {GPoint(1.0, 1.0), GPoint(0.5, 0.5)},    // beyond b-c
  };
  // (2, -1) lies on the extension of b-c, so projecting onto that line alone would leave it
  // unchanged; it has to be held to the edge to reach b. (1, 1) projects inside the same edge, at
  // (0.5, 0.5).
  for (const auto& c2 : cases) {
    ExpectPoint(c2.expected, CGeometry::TriangleClipToClosestPoint(a, b, c, c2.p));
  }
}

TEST(CGeometry, LineAndSegmentIntersections) {
  GPoint out(9, 9);
  ASSERT_TRUE(CGeometry::IntersectionTwoLines(GPoint(0, 0), GPoint(1, 1), GPoint(0, 2), GPoint(2, 0), out));
  ExpectPoint(GPoint(1, 1), out);
  // Reset to a value no case produces, so the check after the parallel lines shows that out was
  // not written.
  out = GPoint(9, 9);
  EXPECT_FALSE(CGeometry::IntersectionTwoLines(GPoint(0, 0), GPoint(1, 0), GPoint(0, 1), GPoint(1, 1), out));
  ExpectPoint(GPoint(9, 9), out);
  ASSERT_TRUE(CGeometry::IntersectionTwoLines(GPoint(0, 0), GPoint(1, 0), GPoint(3, 0), GPoint(4, 0), out));
  ExpectPoint(GPoint(0, 0), out);  // coinciding lines answer a1

  // The lines through these segments meet at (1.5, 1.5), past the end of both, so only the range
  // check rejects them.
  EXPECT_FALSE(CGeometry::IntersectionTwoSegments(GPoint(0, 0), GPoint(1, 1), GPoint(3, 0), GPoint(2, 1), out));
  ASSERT_TRUE(CGeometry::IntersectionTwoSegments(GPoint(0, 0), GPoint(4, 0), GPoint(2, 0), GPoint(6, 0), out));
  ExpectPoint(GPoint(3, 0), out);  // middle of the collinear overlap
  // Collinear, but with a gap between 1 and 2, so there is no overlap to take the middle of.
  EXPECT_FALSE(CGeometry::IntersectionTwoSegments(GPoint(0, 0), GPoint(1, 0), GPoint(2, 0), GPoint(3, 0), out));

  ASSERT_TRUE(CGeometry::IntersectionSegmentLine(GPoint(0, -1), GPoint(0, 1), GPoint(5, 0), GPoint(6, 0), out));
  ExpectPoint(GPoint(0, 0), out);
  EXPECT_FALSE(CGeometry::IntersectionSegmentLine(GPoint(0, 1), GPoint(0, 2), GPoint(5, 0), GPoint(6, 0), out));
  ASSERT_TRUE(CGeometry::IntersectionSegmentLine(GPoint(0, 0), GPoint(2, 0), GPoint(5, 0), GPoint(6, 0), out));
  ExpectPoint(GPoint(1, 0), out);  // collinear: the segment's midpoint

  // The half-line from (5, 0) towards (6, 0) points away from the segment.
  EXPECT_FALSE(
      CGeometry::IntersectionSegmentHalfLine(GPoint(0, -1), GPoint(0, 1), GPoint(5, 0), GPoint(6, 0), out));
  // The second point gives only a direction: from (5, 0) through (4, 0), the hit at (0, 0) lies
  // well past it.
  ASSERT_TRUE(
      CGeometry::IntersectionSegmentHalfLine(GPoint(0, -1), GPoint(0, 1), GPoint(5, 0), GPoint(4, 0), out));
  ExpectPoint(GPoint(0, 0), out);
  ASSERT_TRUE(CGeometry::IntersectionSegmentHalfLine(GPoint(1, 0), GPoint(2, 0), GPoint(5, 0), GPoint(6, 0), out));
  ExpectPoint(GPoint(1, 0), out);  // collinear: s1
}

}  // namespace
