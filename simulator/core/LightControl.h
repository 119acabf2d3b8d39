// What a light can show, as a bridge reports it under "capabilities" →
// "control" for the light's type: the least brightness it dims to
// ("mindimlevel", hundredths of a percent) and its light output
// ("maxlumen"), and for a colour light the gamut ("colorgamuttype" and
// "colorgamut", the red, green and blue corners in xy), for a white one the
// colour-temperature range ("ct", in mired, the range its state accepts). An
// on/off light has none of them. The gamuts are the device catalogue's for
// the light's model; the other values are invented.
//
// Stateless; any thread.
#pragma once

#include <string>

#include "simulator/core/Json.h"

namespace zubsim {

// The "control" object of a light of that CLIP type text and model id.
Json light_control(const std::string& type_text, const std::string& model_id);

}  // namespace zubsim
