// RGBx and RGBl convert into one another through the sRGB transfer functions;
// they are implemented together so that the transfer is written once.
#include <algorithm>
#include <cmath>

#include "color_space_conversion/ColorModels/RGBl.h"
#include "color_space_conversion/ColorModels/RGBx.h"

namespace {

double max3(double a, double b, double c) { return std::max(a, std::max(b, c)); }
double min3(double a, double b, double c) { return std::min(a, std::min(b, c)); }

// Scales linear channels so that the largest equals target; all become target
// when none is above 0.
RGBl scaled_to(const RGBl& linear, double target) {
  const double largest = linear.Max();
  if (largest > 0.0) {
    const double f = target / largest;
    return RGBl(linear.r * f, linear.g * f, linear.b * f);
  }
  return RGBl(target, target, target);
}

}  // namespace

// ---- RGBl

RGBl::RGBl(const RGBx& rgb) { Set(rgb); }

void RGBl::Set(const RGBx& rgb) { *this = rgb.GetLinearRGB(); }

void RGBl::Clip() {
  r = std::clamp(r, 0.0, 1.0);
  g = std::clamp(g, 0.0, 1.0);
  b = std::clamp(b, 0.0, 1.0);
}

void RGBl::Clip0() {
  r = std::max(r, 0.0);
  g = std::max(g, 0.0);
  b = std::max(b, 0.0);
}

void RGBl::Normalize(double value) { *this = scaled_to(*this, value); }

double RGBl::Max() const { return max3(r, g, b); }

double RGBl::Min() const { return min3(r, g, b); }

// ---- RGBx

double RGBx::Gamma(double encoded) {
  if (encoded <= 0.04045) {
    return encoded / 12.92;
  }
  return std::pow((encoded + 0.055) / 1.055, 2.4);
}

double RGBx::DeGamma(double linear) {
  if (linear <= 0.0031308) {
    return 12.92 * linear;
  }
  return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

RGBl RGBx::GetLinearRGB() const { return RGBl(Gamma(r), Gamma(g), Gamma(b)); }

void RGBx::SetLinearRGB(const RGBl& linear) { Set(DeGamma(linear.r), DeGamma(linear.g), DeGamma(linear.b)); }

void RGBx::SetLinearRGB(const RGBl& linear, double brightness) {
  RGBl positive = linear;
  positive.Clip0();
  SetLinearRGB(scaled_to(positive, Gamma(brightness)));
}

void RGBx::SetMax(double value) { SetLinearRGB(scaled_to(GetLinearRGB(), Gamma(value))); }

void RGBx::Clip() {
  r = std::clamp(r, 0.0, 1.0);
  g = std::clamp(g, 0.0, 1.0);
  b = std::clamp(b, 0.0, 1.0);
}

double RGBx::Max() const { return max3(r, g, b); }

double RGBx::Min() const { return min3(r, g, b); }
