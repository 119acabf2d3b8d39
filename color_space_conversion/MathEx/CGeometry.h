#pragma once

#include "color_space_conversion/MathEx/GPoint.h"

// Plane geometry on GPoint for the gamut code: products, distances, closest
// points, barycentric coordinates, the move of a point into a triangle, and the
// crossings of lines, segments and half-lines. All functions are pure and
// thread-safe. Functions with an output argument leave it untouched when they
// return false.
class CGeometry {
 public:
  CGeometry() = delete;

  // z-component of the cross product: a.x * b.y - a.y * b.x.
  static double CrossProduct(const GPoint& a, const GPoint& b);
  static double DotProduct(const GPoint& a, const GPoint& b);
  static double Distance(const GPoint& a, const GPoint& b);
  // Square of Distance, for comparisons that need no square root.
  static double Distance2(const GPoint& a, const GPoint& b);

  // Closest point to p on the line through a and b; a itself when a == b.
  static GPoint ClosestPointOnLine(const GPoint& a, const GPoint& b, const GPoint& p);
  // As ClosestPointOnLine, limited to the segment a-b.
  static GPoint ClosestPointOnSegment(const GPoint& a, const GPoint& b, const GPoint& p);
  static double DistanceFromLine(const GPoint& a, const GPoint& b, const GPoint& p);
  static double DistanceFromSement(const GPoint& a, const GPoint& b, const GPoint& p);

  // Coordinates (u, v) with p = a + u (b - a) + v (c - a). Returns false for a
  // degenerate triangle (collinear corners).
  static bool BarycentricCoordinates(const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& p,
                                     double& u, double& v);
  static GPoint BarycentricPoint(const GPoint& a, const GPoint& b, const GPoint& c, double u, double v);

  // Whether p lies in triangle abc, edges included. A degenerate triangle
  // contains nothing.
  static bool TriangleIsInside(const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& p);
  // p when it is inside triangle abc; otherwise the nearest point of its edges.
  // On equal distances a-b wins over a-c, and either over b-c.
  static GPoint TriangleClipToClosestPoint(const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& p);

  // Crossing of the lines a1-a2 and b1-b2. False when parallel and distinct;
  // coinciding lines answer a1.
  static bool IntersectionTwoLines(const GPoint& a1, const GPoint& a2, const GPoint& b1, const GPoint& b2,
                                   GPoint& out);
  // Crossing of two segments. Collinear overlapping segments answer the middle
  // of their overlap.
  static bool IntersectionTwoSegments(const GPoint& a1, const GPoint& a2, const GPoint& b1, const GPoint& b2,
                                      GPoint& out);
  // Crossing of segment s1-s2 with the line through l1 and l2; a collinear
  // segment answers its midpoint.
  static bool IntersectionSegmentLine(const GPoint& s1, const GPoint& s2, const GPoint& l1, const GPoint& l2,
                                      GPoint& out);
  // Crossing of segment s1-s2 with the half-line from h0 through h1; a
  // collinear segment answers s1.
  static bool IntersectionSegmentHalfLine(const GPoint& s1, const GPoint& s2, const GPoint& h0, const GPoint& h1,
                                          GPoint& out);
};
