/*
 * Builds plane geometry from two products: the dot product gives projections and squared lengths,
 * the cross product gives signed areas and reveals parallel directions. The closest-point
 * functions share one projection parameter, clamped for segments, and the point-to-line and
 * point-to-segment distances measure to the point found that way. The triangle clip tests
 * barycentric coordinates first and turns to the edges only for points outside. The intersections
 * solve for parameters along each direction and handle a zero cross product separately; that
 * comparison is exact, so nearly parallel input still takes the division.
 */
#include "color_space_conversion/MathEx/CGeometry.h"

#include <algorithm>
#include <cmath>

double CGeometry::CrossProduct(const GPoint& a, const GPoint& b) { return a.x * b.y - a.y * b.x; }

double CGeometry::DotProduct(const GPoint& a, const GPoint& b) { return a.x * b.x + a.y * b.y; }

double CGeometry::Distance(const GPoint& a, const GPoint& b) { return std::sqrt(Distance2(a, b)); }

double CGeometry::Distance2(const GPoint& a, const GPoint& b) {
  const GPoint d = b - a;
  return DotProduct(d, d);
}

namespace {

// Parameter t of the point a + t (b - a) closest to p; 0 when a == b.
double closest_parameter(const GPoint& a, const GPoint& b, const GPoint& p) {
  const GPoint d = b - a;
  const double length2 = CGeometry::DotProduct(d, d);
  // Coinciding ends leave no direction to project on, and the division would give NaN.
  if (length2 == 0.0) {
    return 0.0;
  }
  // For a (0, 0), b (4, 0) and p (1, 3) this is 4 / 16 = 0.25, the point (1, 0).
  return CGeometry::DotProduct(p - a, d) / length2;
}

bool in_unit_range(double t) { return t >= 0.0 && t <= 1.0; }

}  // namespace

GPoint CGeometry::ClosestPointOnLine(const GPoint& a, const GPoint& b, const GPoint& p) {
  return a + (b - a) * closest_parameter(a, b, p);
}

GPoint CGeometry::ClosestPointOnSegment(const GPoint& a, const GPoint& b, const GPoint& p) {
  // A projection beyond an end moves to that end: parameter 1.5 becomes 1, which is b.
  return a + (b - a) * std::clamp(closest_parameter(a, b, p), 0.0, 1.0);
}

double CGeometry::DistanceFromLine(const GPoint& a, const GPoint& b, const GPoint& p) {
  return Distance(p, ClosestPointOnLine(a, b, p));
}

double CGeometry::DistanceFromSement(const GPoint& a, const GPoint& b, const GPoint& p) {
  return Distance(p, ClosestPointOnSegment(a, b, p));
}

bool CGeometry::BarycentricCoordinates(const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& p,
                                       double& u, double& v) {
  const GPoint ab = b - a;
  const GPoint ac = c - a;
  // Twice the signed area of the triangle. u and v are ratios to it, so their signs do not depend
  // on whether the corners run clockwise.
  const double d = CrossProduct(ab, ac);
  if (d == 0.0) {
    return false;
  }
  const GPoint ap = p - a;
  u = CrossProduct(ap, ac) / d;
  v = CrossProduct(ab, ap) / d;
  return true;
}

GPoint CGeometry::BarycentricPoint(const GPoint& a, const GPoint& b, const GPoint& c, double u, double v) {
  return a + (b - a) * u + (c - a) * v;
}

bool CGeometry::TriangleIsInside(const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& p) {
  double u = 0.0;
  double v = 0.0;
  // The coordinates are tested only after the call succeeded. u + v <= 1 keeps the weight of
  // corner a, 1 - u - v, from going negative.
  return BarycentricCoordinates(a, b, c, p, u, v) && u >= 0.0 && v >= 0.0 && u + v <= 1.0;
}

GPoint CGeometry::TriangleClipToClosestPoint(const GPoint& a, const GPoint& b, const GPoint& c, const GPoint& p) {
  if (TriangleIsInside(a, b, c, p)) {
    return p;
  }
  // The nearest point to an outside p lies on an edge, so three segment projections suffice.
  // Degenerate triangles also arrive here, since they contain nothing.
  GPoint best = ClosestPointOnSegment(a, b, p);
  double best_distance = Distance2(p, best);
  for (const GPoint& candidate : {ClosestPointOnSegment(a, c, p), ClosestPointOnSegment(b, c, p)}) {
    const double distance = Distance2(p, candidate);
    if (distance < best_distance) {  // strictly nearer: ties keep the earlier edge
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

bool CGeometry::IntersectionTwoLines(const GPoint& a1, const GPoint& a2, const GPoint& b1, const GPoint& b2,
                                     GPoint& out) {
  const GPoint da = a2 - a1;
  const GPoint db = b2 - b1;
  const double d = CrossProduct(da, db);
  if (d != 0.0) {
    // Crossing a1 + t da = b1 + s db with db removes s and leaves t. Lines (0, 0)-(2, 2) and (0,
    // 2)-(2, 0) give -4 / -8 = 0.5, the point (1, 1).
    out = a1 + da * (CrossProduct(b1 - a1, db) / d);
    return true;
  }
  if (CrossProduct(b1 - a1, da) != 0.0) {
    return false;  // parallel and distinct
  }
  out = a1;
  return true;
}

bool CGeometry::IntersectionTwoSegments(const GPoint& a1, const GPoint& a2, const GPoint& b1, const GPoint& b2,
                                        GPoint& out) {
  const GPoint da = a2 - a1;
  const GPoint db = b2 - b1;
  const GPoint ab = b1 - a1;
  const double d = CrossProduct(da, db);
  if (d != 0.0) {
    const double t = CrossProduct(ab, db) / d;
    // Crossing the same equation with da instead removes t. Both parameters must lie in 0..1, ends
    // included, for the segments to meet.
    const double s = CrossProduct(ab, da) / d;
    if (!in_unit_range(t) || !in_unit_range(s)) {
      return false;
    }
    out = a1 + da * t;
    return true;
  }
  if (CrossProduct(ab, da) != 0.0) {
    return false;  // parallel and distinct
  }
  // Collinear: express b's ends as parameters along a1-a2 and overlap them
  // with a's own range 0..1.
  const double length2 = DotProduct(da, da);
  // A zero-length first segment has no direction to measure b along; it answers false, which keeps
  // the divisions below defined.
  if (length2 == 0.0) {
    return false;
  }
  const double t0 = DotProduct(b1 - a1, da) / length2;
  const double t1 = DotProduct(b2 - a1, da) / length2;
  // Sorting t0 and t1 makes the order of b's ends irrelevant: 1.5 and 0.5 overlap a in 0.5..1, so
  // the answer lies at 0.75.
  const double low = std::max(0.0, std::min(t0, t1));
  const double high = std::min(1.0, std::max(t0, t1));
  // Segments that touch at one end have low equal to high and still count as crossing.
  if (low > high) {
    return false;
  }
  out = a1 + da * ((low + high) / 2.0);
  return true;
}

bool CGeometry::IntersectionSegmentLine(const GPoint& s1, const GPoint& s2, const GPoint& l1, const GPoint& l2,
                                        GPoint& out) {
  const GPoint ds = s2 - s1;
  const GPoint dl = l2 - l1;
  const GPoint sl = l1 - s1;
  const double d = CrossProduct(ds, dl);
  if (d != 0.0) {
    const double t = CrossProduct(sl, dl) / d;
    // Only the segment's parameter is limited; the line runs on past l1 and l2.
    if (!in_unit_range(t)) {
      return false;
    }
    out = s1 + ds * t;
    return true;
  }
  if (CrossProduct(sl, dl) != 0.0) {
    return false;  // parallel and distinct
  }
  out = s1 + ds * 0.5;
  return true;
}

bool CGeometry::IntersectionSegmentHalfLine(const GPoint& s1, const GPoint& s2, const GPoint& h0, const GPoint& h1,
                                            GPoint& out) {
  const GPoint ds = s2 - s1;
  const GPoint dh = h1 - h0;
  const GPoint sh = h0 - s1;
  const double d = CrossProduct(ds, dh);
  if (d != 0.0) {
    const double t = CrossProduct(sh, dh) / d;  // along the segment
    const double s = CrossProduct(sh, ds) / d;  // along the half-line
    // s has no upper limit because h1 only sets the direction of the half-line.
    if (!in_unit_range(t) || s < 0.0) {
      return false;
    }
    out = s1 + ds * t;
    return true;
  }
  if (CrossProduct(sh, dh) != 0.0) {
    return false;  // parallel and distinct
  }
  out = s1;
  return true;
}
