#include "simulator/core/BridgeModel.h"

#include "simulator/core/LargeBridge.h"
#include "simulator/core/SmallBridge.h"

namespace zubsim {

const std::vector<std::string>& BridgeModel::collections() {
  static const std::vector<std::string> NAMES = {"lights", "groups",  "schedules", "scenes",
                                                 "rules",  "sensors", "resourcelinks"};
  return NAMES;
}

BridgeModel BridgeModel::empty() {
  BridgeModel model;
  for (const std::string& name : collections()) model.resources[name] = Json::object();
  return model;
}

BridgeModel BridgeModel::small() {
  BridgeModel model = empty();
  model.strict = true;
  model.config.name = "Simulated bridge";
  SmallBridge::fill(&model);
  return model;
}

BridgeModel BridgeModel::large() {
  BridgeModel model = empty();
  model.strict = true;
  const LargeBridgeSize size;
  model.config.name = "Large simulated bridge";
  Json document = LargeBridge::full_configuration_json(size);
  for (const std::string& name : collections()) model.resources[name] = document[name];
  // The whitelist's users may call; the large document names them.
  for (int i = 0; i < size.whitelist; ++i) model.config.users.push_back(LargeBridge::whitelist_user(i));
  model.next_resource = 1000;
  return model;
}

std::optional<BridgeModel> BridgeModel::named(const std::string& name) {
  if (name == "small") return small();
  if (name == "large") return large();
  return std::nullopt;
}

Json BridgeModel::config_json(bool full, const std::string& address) const {
  Json json = Json::object();
  json["name"] = config.name;
  if (config.legacy_config && !full) {
    json["swversion"] = config.sw_version.has_value() ? Json(*config.sw_version) : Json(nullptr);
    return json;
  }
  json["datastoreversion"] = "90";
  json["swversion"] = config.sw_version.has_value() ? Json(*config.sw_version) : Json(nullptr);
  json["apiversion"] = config.api_version.has_value() ? Json(*config.api_version) : Json(nullptr);
  json["mac"] = config.mac;
  if (config.bridge_id.has_value()) json["bridgeid"] = *config.bridge_id;
  json["factorynew"] = false;
  json["replacesbridgeid"] = nullptr;
  json["modelid"] = config.model_id;
  if (full) {
    json["ipaddress"] = config.ip_address.empty() ? address : config.ip_address;
    json["netmask"] = "255.255.255.0";
    json["linkbutton"] = config.link_button;
    if (!config.utc.empty()) json["UTC"] = config.utc;
    Json whitelist = Json::object();
    for (size_t i = 0; i < config.users.size(); ++i) {
      whitelist[config.users[i]] = {{"last use date", "2026-01-01T00:00:00"},
                                    {"create date", "2026-01-01T00:00:00"},
                                    {"name", "app#device " + std::to_string(i)}};
    }
    json["whitelist"] = std::move(whitelist);
  }
  return json;
}

Json BridgeModel::full_state(const std::string& address) const {
  Json json = Json::object();
  for (const std::string& name : collections()) {
    if (name == "schedules") json["config"] = config_json(true, address);
    auto found = resources.find(name);
    json[name] = found != resources.end() ? *found : Json::object();
  }
  return json;
}

}  // namespace zubsim
