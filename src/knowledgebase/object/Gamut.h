// A Gamut is the triangle of colours a light model can show, named by the
// catalogue's gamut identifier. Its colour points come in catalogue order,
// red, green, blue for every colour light; a model without a colour gamut
// has an empty Gamut (no identifier, no points). A plain copyable value.
#pragma once

#include <string>
#include <utility>

#include "src/knowledgebase/object/GamutColor.h"
#include "support/std/Vector.h"

namespace zubsdk {

class Gamut {
 public:
  Gamut() = default;
  Gamut(std::string identifier, zubsdk_lib::Vector<GamutColor> color_points)
      : _identifier(std::move(identifier)), _color_points(std::move(color_points)) {}

  const char* get_identifier() const { return _identifier.c_str(); }
  // The corners in catalogue order; owned by the gamut. The catalogue does
  // not limit their number: callers that need a triangle check for three.
  const zubsdk_lib::Vector<GamutColor>& get_color_points() const { return _color_points; }

 private:
  std::string _identifier;
  zubsdk_lib::Vector<GamutColor> _color_points;
};

}  // namespace zubsdk
