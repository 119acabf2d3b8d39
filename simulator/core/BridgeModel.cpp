/*
 * Builds the models a simulated bridge can start from and renders a model as the JSON a bridge
 * answers. Each builder starts from empty(), which gives every collection an object, and then
 * fills in resources and users. Rendering only reads the model: full_state() walks collections()
 * and puts in the full form of config_json(), and whatever needs a time stamp takes it from now(),
 * so an unchanged model renders the same each time.
 */
#include "simulator/core/BridgeModel.h"

#include "simulator/core/LargeBridge.h"
#include "simulator/core/SmallBridge.h"

namespace zubsim {

namespace {

// Values a bridge reports that the simulator has no use for: neutral ones,
// the same every time, so that polls of an unchanged bridge read the same.
constexpr int ZIGBEE_CHANNEL = 20;
constexpr const char* NETMASK = "255.255.255.0";
constexpr const char* GATEWAY = "192.0.2.1";
constexpr const char* TIME_ZONE = "Etc/UTC";
constexpr const char* DATASTORE_VERSION = "90";
constexpr const char* UPDATE_TIME = "T14:00:00";

}  // namespace

const std::vector<std::string>& BridgeModel::collections() {
  // Built once, on the first call, and kept until the program ends, so callers may hold on to the
  // reference. full_state() relies on "schedules" being in this list to place "config".
  static const std::vector<std::string> NAMES = {"lights", "groups",  "schedules", "scenes",
                                                 "rules",  "sensors", "resourcelinks"};
  return NAMES;
}

BridgeModel BridgeModel::empty() {
  BridgeModel model;
  // Every collection is present even when it holds nothing, so code that looks one up finds an
  // object and not null.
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
  // Only the collections are taken from the document; the configuration is rendered from
  // model.config, which is why the whitelist's users are copied separately below.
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

// Renders one of three forms: the full one, the public one, or the public one cut to name and
// software version. legacy_config affects only the short form; with full set it changes nothing
// here.
Json BridgeModel::config_json(bool full, const std::string& address) const {
  Json json = Json::object();
  const Json sw_version = config.sw_version.has_value() ? Json(*config.sw_version) : Json(nullptr);
  json["name"] = config.name;
  if (config.legacy_config && !full) {
    json["swversion"] = sw_version;
    return json;
  }
  if (!full) {
    // The public configuration: what identifies the bridge and its firmware.
    json["datastoreversion"] = DATASTORE_VERSION;
    json["swversion"] = sw_version;
    json["apiversion"] = config.api_version.has_value() ? Json(*config.api_version) : Json(nullptr);
    json["mac"] = config.mac;
    // A missing identifier drops the key altogether, whereas a missing API or software version is
    // still reported, as null.
    if (config.bridge_id.has_value()) json["bridgeid"] = *config.bridge_id;
    json["factorynew"] = false;
    json["replacesbridgeid"] = nullptr;
    json["modelid"] = config.model_id;
    json["starterkitid"] = "";
    return json;
  }
  json["zigbeechannel"] = ZIGBEE_CHANNEL;
  if (config.bridge_id.has_value()) json["bridgeid"] = *config.bridge_id;
  json["mac"] = config.mac;
  json["dhcp"] = true;
  json["ipaddress"] = config.ip_address.empty() ? address : config.ip_address;
  json["netmask"] = NETMASK;
  json["gateway"] = GATEWAY;
  json["proxyaddress"] = "none";
  json["proxyport"] = 0;
  // An empty utc drops both keys, yet the stamps below stay filled, since now() then falls back to
  // the default configuration's time.
  if (!config.utc.empty()) {
    json["UTC"] = config.utc;
    json["localtime"] = config.utc;
  }
  json["timezone"] = TIME_ZONE;
  json["modelid"] = config.model_id;
  json["datastoreversion"] = DATASTORE_VERSION;
  json["swversion"] = sw_version;
  json["apiversion"] = config.api_version.has_value() ? Json(*config.api_version) : Json(nullptr);
  json["swupdate2"] = {{"checkforupdate", false},
                       {"lastchange", now()},
                       {"bridge", {{"state", "noupdates"}, {"lastinstall", now()}}},
                       {"state", "noupdates"},
                       {"autoinstall", {{"updatetime", UPDATE_TIME}, {"on", false}}}};
  json["linkbutton"] = config.link_button;
  // The simulator reaches no portal.
  json["portalservices"] = false;
  json["portalconnection"] = "disconnected";
  json["portalstate"] = {
      {"signedon", false}, {"incoming", false}, {"outgoing", false}, {"communication", "disconnected"}};
  json["internetservices"] = {{"internet", "disconnected"},
                              {"remoteaccess", "disconnected"},
                              {"time", "disconnected"},
                              {"swupdate", "disconnected"}};
  json["factorynew"] = false;
  json["replacesbridgeid"] = nullptr;
  json["backup"] = {{"status", "idle"}, {"errorcode", 0}};
  json["starterkitid"] = "";
  Json whitelist = Json::object();
  for (size_t i = 0; i < config.users.size(); ++i) {
    const auto named = config.user_names.find(config.users[i]);
    // A user without a recorded name is numbered by its position in users: the third one is listed
    // as "app#device 2". Removing an earlier user therefore renumbers those after it.
    const std::string name = named != config.user_names.end() ? named->second : "app#device " + std::to_string(i);
    whitelist[config.users[i]] = {{"last use date", now()}, {"create date", now()}, {"name", name}};
  }
  json["whitelist"] = std::move(whitelist);
  return json;
}

std::string BridgeModel::now() const { return config.utc.empty() ? BridgeConfig().utc : config.utc; }

Json BridgeModel::full_state(const std::string& address) const {
  Json json = Json::object();
  for (const std::string& name : collections()) {
    // Puts the configuration in right before the schedules, so the keys are added as lights,
    // groups, config, schedules and so on.
    if (name == "schedules") json["config"] = config_json(true, address);
    auto found = resources.find(name);
    // A collection the model lacks is shown as an empty object, so the answer has the same keys
    // for every model.
    json[name] = found != resources.end() ? *found : Json::object();
  }
  return json;
}

}  // namespace zubsim
