#pragma once

#include <vector>

#include "color_space_conversion/ColorModels/CIE_xy.h"

// A mapping between gamma-encoded RGB (0..1) and a chromaticity with a
// brightness (0..1), for the colours a light can show. Implementations hold
// only constants: their operations are const and safe from any thread.
class IColorSpaceMapping {
 public:
  // Chromaticity (x, y) and brightness of an RGB colour; channels outside
  // 0..1 are clamped first.
  virtual void RgbToXyb(double r, double g, double b, double& x, double& y, double& brightness) const = 0;
  // RGB colour of a chromaticity at a brightness; the largest channel equals
  // the brightness.
  virtual void XybToRgb(double x, double y, double brightness, double& r, double& g, double& b) const = 0;

  virtual ~IColorSpaceMapping() = default;

  // Replaces points with the corners of the mapped gamut and sets white.
  virtual void GetGamut(std::vector<CIE_xy>& points, CIE_xy& white) const = 0;
  // A short name of the mapping, a static string.
  virtual const char* GetName() const = 0;
};
