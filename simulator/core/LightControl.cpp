/*
 * Builds a light's control capabilities as JSON from constant tables. The type text picks a row of
 * levels and flags; for a colour type the model id then leads to a gamut letter, and the letter to
 * its corner points. It keeps no state between calls.
 */
#include "simulator/core/LightControl.h"

namespace zubsim {

namespace {

// The gamut of each colour model the simulator's bridges hold.
struct ModelGamut {
  const char* model_id;
  const char* gamut;
};
constexpr ModelGamut MODEL_GAMUTS[] = {
    {"ZQA101", "B"}, {"ZQA102", "C"}, {"ZQA104", "A"}, {"ZQA105", "C"}, {"ZQB201", "A"},
};

struct GamutCorners {
  const char* gamut;
  double corners[3][2];  // red, green, blue
};
constexpr GamutCorners GAMUTS[] = {
    {"A", {{0.703, 0.296}, {0.214, 0.709}, {0.139, 0.081}}},
    {"B", {{0.674, 0.322}, {0.408, 0.517}, {0.168, 0.041}}},
    {"C", {{0.703, 0.296}, {0.214, 0.709}, {0.139, 0.081}}},
};

// What each light type reports.
struct TypeControl {
  const char* type_text;
  int min_dim_level;
  int max_lumen;
  bool colour;
  bool white;
};
constexpr TypeControl TYPE_CONTROLS[] = {
    {"Extended color light", 1000, 800, true, true},
    {"Color light", 1000, 600, true, false},
    {"Color temperature light", 2000, 800, false, true},
    {"Dimmable light", 5000, 800, false, false},
};

// The range of colour temperature a white light's state accepts.
constexpr int CT_MIN = 153;
constexpr int CT_MAX = 500;

}  // namespace

Json light_control(const std::string& type_text, const std::string& model_id) {
  Json control = Json::object();
  for (const TypeControl& type : TYPE_CONTROLS) {
    // The match is exact and case-sensitive; a type without a row leaves the object empty.
    if (type_text != type.type_text) continue;
    control["mindimlevel"] = type.min_dim_level;
    control["maxlumen"] = type.max_lumen;
    if (type.colour) {
      // Fallback for colour lights whose model has no row: "ZQB201" becomes "A", an unlisted id
      // stays "C".
      std::string gamut = "C";
      for (const ModelGamut& model : MODEL_GAMUTS) {
        if (model_id == model.model_id) gamut = model.gamut;
      }
      for (const GamutCorners& corners : GAMUTS) {
        // A letter used in MODEL_GAMUTS needs a row in GAMUTS, or both gamut members are silently
        // left out.
        if (gamut != corners.gamut) continue;
        control["colorgamuttype"] = gamut;
        Json points = Json::array();
        for (const auto& corner : corners.corners) points.push_back(Json::array({corner[0], corner[1]}));
        control["colorgamut"] = std::move(points);
      }
    }
    // Independent of colour: "Extended color light" gets gamut and range, "Dimmable light"
    // neither.
    if (type.white) control["ct"] = {{"min", CT_MIN}, {"max", CT_MAX}};
  }
  return control;
}

}  // namespace zubsim
