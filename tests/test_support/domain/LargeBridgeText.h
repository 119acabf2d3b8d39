// LargeBridgeText: the simulator's large bridge (simulator/core/LargeBridge.h)
// for tests and benchmarks of the readers, the bridge state and its store,
// with its sections as the library's JSON nodes. Sizes, identifiers and texts
// are the simulator's: see LargeBridge for what the document holds.
//
// Stateless functions; any thread.
#pragma once

#include <string>

#include "simulator/core/LargeBridge.h"
#include "support/json/JSONNode.h"

namespace zub_test {

using LargeBridgeSize = zubsim::LargeBridgeSize;

class LargeBridgeText {
 public:
  LargeBridgeText() = delete;

  // --- identifiers shared by the sections (index counts from 0) ---------------
  static std::string light_id(int index) { return zubsim::LargeBridge::light_id(index); }
  static std::string group_id(int index) { return zubsim::LargeBridge::group_id(index); }
  static std::string scene_id(int index) { return zubsim::LargeBridge::scene_id(index); }
  static std::string sensor_id(int index) { return zubsim::LargeBridge::sensor_id(index); }
  static std::string rule_id(int index) { return zubsim::LargeBridge::rule_id(index); }
  static std::string schedule_id(int index) { return zubsim::LargeBridge::schedule_id(index); }
  static std::string resource_link_id(int index) { return zubsim::LargeBridge::resource_link_id(index); }
  static std::string whitelist_user(int index) { return zubsim::LargeBridge::whitelist_user(index); }

  static int luminaire_count(const LargeBridgeSize& size) { return zubsim::LargeBridge::luminaire_count(size); }
  static int luminaire_first_light(int fixture) { return zubsim::LargeBridge::luminaire_first_light(fixture); }
  static int compound_sensor_device_count(const LargeBridgeSize& size) {
    return zubsim::LargeBridge::compound_sensor_device_count(size);
  }

  // --- sections: each an object node named by its member of the document -----
  static zubsdk_lib::JSONNode lights(const LargeBridgeSize& size);
  static zubsdk_lib::JSONNode groups(const LargeBridgeSize& size);
  static zubsdk_lib::JSONNode scenes(const LargeBridgeSize& size);
  static zubsdk_lib::JSONNode config(const LargeBridgeSize& size);
  static zubsdk_lib::JSONNode sensors(const LargeBridgeSize& size);
  static zubsdk_lib::JSONNode rules(const LargeBridgeSize& size);
  static zubsdk_lib::JSONNode schedules(const LargeBridgeSize& size);
  static zubsdk_lib::JSONNode resource_links(const LargeBridgeSize& size);
  // The "whitelist" member of "config".
  static zubsdk_lib::JSONNode whitelist(const LargeBridgeSize& size);

  // --- whole texts (compact JSON) --------------------------------------------
  static std::string full_configuration(const LargeBridgeSize& size) {
    return zubsim::LargeBridge::full_configuration(size);
  }
  static std::string lights_and_groups(const LargeBridgeSize& size) {
    return zubsim::LargeBridge::lights_and_groups(size);
  }
  static std::string scenes_answer(const LargeBridgeSize& size) { return zubsim::LargeBridge::scenes_answer(size); }
};

}  // namespace zub_test
