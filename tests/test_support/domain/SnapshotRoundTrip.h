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
//   empty) reads back with the default software update of its sub type.
// Nothing else may differ, and the restored state's own snapshot must read
// back to itself unchanged (the second round is an exact fixed point).
//
// Not locked; the states given are only read.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/types/clip/String.h"
#include "src/zubserializer/DeviceSoftwareUpdateSerializer.h"
#include "support/json/JSONNode.h"

namespace zub_test {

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
      // Only the exact default of that sensor's sub type may appear.
      const zubsdk::clip::String identifier(id.c_str());
      const std::unique_ptr<zubsdk::IDevice> device = restored.get_device(zubsdk::DOMAIN_TYPE_SENSOR, &identifier);
      const auto* read_back = dynamic_cast<const zubsdk::Sensor*>(device.get());
      if (read_back == nullptr || read_back->get_device_software_update() == nullptr) {
        continue;
      }
      const std::unique_ptr<zubsdk::DeviceSoftwareUpdate> default_update =
          zubsdk::Sensor::create_default_sw_update(read_back->get_sensor_sub_type());
      if (!read_back->get_device_software_update()->equals(*default_update)) {
        continue;
      }
      const std::unique_ptr<zubsdk_lib::JSONNode> written =
          zubsdk::DeviceSoftwareUpdateSerializer().serialize(default_update.get(), zubsdk::SERIALIZE_OPTION_ALL);
      if (written != nullptr) {
        sensor["swupdate"] = json::parse(written->write(), nullptr, false);
      }
    }
  }
  if (expected == actual) {
    return std::string();
  }
  return json::diff(expected, actual).dump();
}

}  // namespace zub_test
