// The round-trip property of the stored bridge-state snapshot, shared by the
// snapshot tests and the libFuzzer target (header only: the fuzz target links
// nothing but the library).
//
// A snapshot text read back into a state must write the same text, except
// for what the reader is required to make of members the writer leaves out:
// - a configuration without "modelid" reads as the model id "VRX205";
// - a "swupdate2" without "version" reads as "v2";
// - whitelist entries without app or device name are not written, so a
//   "whitelist" that held only such entries is written empty and reads back
//   as no whitelist at all;
// - a sensor written without "swupdate" (its software update was absent or
//   empty) reads back with the default software update of its sub type;
// - a light written without "swupdate" (its software update held neither an
//   update state nor a last install, as "swupdate":{} reads) reads back with
//   the default software update, whose state is UNKNOWN ("unknown"): the
//   writer leaves an empty software update out, and the reader gives a light
//   without "swupdate" a new one, made by its default constructor;
// - a "lights" member that holds nothing reads back as no "lights" at all:
//   it is written whenever the state holds a light, and a multi-source
//   luminaire is written only through its member lights, so a luminaire
//   without any (left by a document that named its group twice, the second
//   time as another kind of group) writes an empty object and does not come
//   back.
// Nothing else may differ, and the restored state's own snapshot must read
// back to itself unchanged (the second round is an exact fixed point).
//
// Not locked; the states given are only read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/domain/object/device/CompoundDevice.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/types/clip/String.h"
#include "src/zubserializer/DeviceSoftwareUpdateSerializer.h"
#include "support/json/JSONNode.h"

namespace zub_test {

// The sensors of state named identifier, listed ones and members of listed
// compound sensors alike, in list order (owned by state).
inline std::vector<const zubsdk::Sensor*> snapshot_sensors_named(const zubsdk::BridgeState& state,
                                                                 const zubsdk::clip::String& identifier) {
  std::vector<const zubsdk::Sensor*> found;
  std::vector<const zubsdk::IDomainObject*> pending(state.get_domain_objects_internal().begin(),
                                                    state.get_domain_objects_internal().end());
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (const auto* compound = dynamic_cast<const zubsdk::CompoundDevice*>(pending[i])) {
      for (const zubsdk::IDevice* member : compound->get_devices_internal()) {
        pending.push_back(member);
      }
    }
    const auto* sensor = dynamic_cast<const zubsdk::Sensor*>(pending[i]);
    if (sensor != nullptr && sensor->get_identifier() != nullptr && *sensor->get_identifier() == identifier) {
      found.push_back(sensor);
    }
  }
  return found;
}

// "" when second (the snapshot of restored, the state read from first) is
// what reading first back must give; otherwise what differs, as a JSON patch
// from the expected document to second.
inline std::string snapshot_round_trip_fault(const std::string& first, const zubsdk::BridgeState& restored,
                                             const std::string& second) {
  using nlohmann::json;
  json expected = json::parse(first, nullptr, false);
  const json actual = json::parse(second, nullptr, false);
  if (expected.is_discarded() || actual.is_discarded()) {
    return "a snapshot is not JSON";
  }
  if (expected.is_object() && expected.contains("config") && expected["config"].is_object()) {
    json& config = expected["config"];
    if (!config.contains("modelid")) {
      config["modelid"] = "VRX205";
    }
    if (config.contains("swupdate2") && config["swupdate2"].is_object() && !config["swupdate2"].contains("version")) {
      config["swupdate2"]["version"] = "v2";
    }
    if (config.contains("whitelist") && config["whitelist"].is_object() && config["whitelist"].empty()) {
      config.erase("whitelist");
    }
  }
  if (expected.is_object() && expected.contains("sensors") && expected["sensors"].is_object() &&
      actual.contains("sensors") && actual["sensors"].is_object()) {
    for (auto& [id, sensor] : expected["sensors"].items()) {
      if (!sensor.is_object() || sensor.contains("swupdate") || !actual["sensors"].contains(id) ||
          !actual["sensors"][id].contains("swupdate")) {
        continue;
      }
      // Only the exact default of that sensor's sub type may appear. Sensors
      // of different kinds (or a compound sensor's member and a sensor) may
      // share an identifier, where the JSON object keeps one entry: any of
      // them that holds its default may be the one written.
      const zubsdk::clip::String identifier(id.c_str());
      for (const zubsdk::Sensor* read_back : snapshot_sensors_named(restored, identifier)) {
        const std::unique_ptr<zubsdk::DeviceSoftwareUpdate> default_update =
            zubsdk::Sensor::create_default_sw_update(read_back->get_sensor_sub_type());
        if (read_back->get_device_software_update() == nullptr ||
            !read_back->get_device_software_update()->equals(*default_update)) {
          continue;
        }
        const std::unique_ptr<zubsdk_lib::JSONNode> written =
            zubsdk::DeviceSoftwareUpdateSerializer().serialize(default_update.get(), zubsdk::SERIALIZE_OPTION_ALL);
        const json default_json = written != nullptr ? json::parse(written->write(), nullptr, false) : json();
        if (actual["sensors"][id]["swupdate"] == default_json) {
          sensor["swupdate"] = default_json;
          break;
        }
      }
    }
  }
  if (expected.is_object() && expected.contains("lights") && expected["lights"].is_object() &&
      expected["lights"].empty() && actual.is_object() && !actual.contains("lights")) {
    expected.erase("lights");
  }
  if (expected.is_object() && expected.contains("lights") && expected["lights"].is_object() &&
      actual.contains("lights") && actual["lights"].is_object()) {
    const zubsdk::DeviceSoftwareUpdate default_object;
    const std::unique_ptr<zubsdk_lib::JSONNode> written =
        zubsdk::DeviceSoftwareUpdateSerializer().serialize(&default_object, zubsdk::SERIALIZE_OPTION_ALL);
    const json default_update = written != nullptr ? json::parse(written->write(), nullptr, false) : json();
    for (auto& [id, light] : expected["lights"].items()) {
      // Only the exact default may appear.
      if (light.is_object() && !light.contains("swupdate") && actual["lights"].contains(id) &&
          actual["lights"][id].is_object() && actual["lights"][id].contains("swupdate") &&
          actual["lights"][id]["swupdate"] == default_update) {
        light["swupdate"] = default_update;
      }
    }
  }
  if (expected == actual) {
    return std::string();
  }
  return json::diff(expected, actual).dump();
}

}  // namespace zub_test
