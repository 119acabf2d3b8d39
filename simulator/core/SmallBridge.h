// SmallBridge fills the simulator's default "small" model: four lights (a
// colour, a colour-temperature, a dimmable and an on/off one), group 0 and
// two rooms, three scenes with their light states, four sensors (daylight,
// switch, presence, temperature), a rule, a schedule, a resource link,
// capabilities and time zones. Everything is invented and fixed.
#pragma once

namespace zubsim {

struct BridgeModel;

class SmallBridge {
 public:
  SmallBridge() = delete;

  static void fill(BridgeModel* model);
};

}  // namespace zubsim
