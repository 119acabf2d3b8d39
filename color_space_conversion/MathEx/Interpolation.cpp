/*
 * Blends scalars linearly, around a circle or cubically, and supplies ease curves. The circular
 * form relies on floor, which gives a fraction from 0 upwards for negative input too.
 */
#include "color_space_conversion/MathEx/Interpolation.h"

#include <cmath>

namespace {

double fraction(double value) { return value - std::floor(value); }

}  // namespace

double Interpolation(double a, double b, double t) { return (1.0 - t) * a + t * b; }

double InterpolationRadial(double a, double b, double t) {
  const double fa = fraction(a);
  const double fb = fraction(b);
  double diff = fb - fa;
  if (diff > 0.5) {
    diff -= 1.0;
  } else if (diff < -0.5) {
    // From 0.9 to 0.1 the difference -0.8 becomes 0.2, so t 0.25 gives about 0.95.
    diff += 1.0;
  }
  return fraction(fa + t * diff);
}

double Smooth(double x) { return x * x * (3.0 - 2.0 * x); }

double Smoother(double x) { return x * x * x * (x * (6.0 * x - 15.0) + 10.0); }

double SmoothExperiment(double x) { return (Smooth(x) + x) / 2.0; }

double InterpolationCubic(double p0, double p1, double p2, double p3, double t) {
  const double a = p3 - p2 - p0 + p1;
  // At t = 1 the terms cancel down to p2.
  return ((a * t + (p0 - p1 - a)) * t + (p2 - p0)) * t + p1;
}

double InterpolationeCatmullRom(double /*p0*/, double p1, double p2, double /*p3*/, double t) {
  return (1.0 - t) * p1 + t * p2;
}
