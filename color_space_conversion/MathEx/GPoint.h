#pragma once

// A point (or vector) of the plane: the chromaticity plane for the colour code,
// which hands a CIE_xy to the geometry as a GPoint with the same x and y.
// A plain value; safe to use from any thread.
struct GPoint {
  double x = 0.0;
  double y = 0.0;

  constexpr GPoint() = default;
  constexpr GPoint(double px, double py) : x(px), y(py) {}

  constexpr GPoint operator+(const GPoint& o) const { return GPoint(x + o.x, y + o.y); }
  constexpr GPoint operator-(const GPoint& o) const { return GPoint(x - o.x, y - o.y); }
  constexpr GPoint operator*(double f) const { return GPoint(x * f, y * f); }
  constexpr bool operator==(const GPoint& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const GPoint& o) const { return !(*this == o); }
};
