// A GamutColor is one corner of a light model's colour gamut: a point in the
// CIE 1931 xy chromaticity plane named after the primary it stands for
// ("red", "green" or "blue"). A plain copyable value; safe to read from any
// thread.
#pragma once

#include <string>
#include <utility>

namespace zubsdk {

class GamutColor {
 public:
  GamutColor() = default;
  GamutColor(std::string identifier, double x, double y) : _identifier(std::move(identifier)), _x(x), _y(y) {}

  // The primary's name; the text lives as long as the value.
  const char* get_identifier() const { return _identifier.c_str(); }
  double getX() const { return _x; }
  double getY() const { return _y; }

 private:
  std::string _identifier;
  double _x = 0.0;
  double _y = 0.0;
};

}  // namespace zubsdk
