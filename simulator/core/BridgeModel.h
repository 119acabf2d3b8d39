// BridgeModel is what a simulated bridge holds: its configuration, the users
// of its whitelist, the link button and its resources, one JSON object per
// collection ("lights", "groups", ...) keyed by identifier, as the bridge's
// full answer shows them. Builders make the models the simulator offers.
//
// Not thread-safe: the simulator guards its model with its own mutex.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "simulator/core/Json.h"

namespace zubsim {

// The values the bridge reports about itself in "config".
struct BridgeConfig {
  std::string name = "Test bridge";
  std::optional<std::string> bridge_id = std::string("00AA11FFFEBB22CC");
  std::string model_id = "ZB001";
  // Reported as "apiversion" and "swversion"; nullopt: reported as null, as
  // some bridges answer.
  std::optional<std::string> api_version = std::string("1.40.0");
  std::optional<std::string> sw_version = std::string("1940094000");
  std::string mac = "00:aa:11:bb:22:cc";
  // Reported as "ipaddress"; empty: the address the bridge listens on.
  std::string ip_address;
  // Reported as "UTC" (and, the bridge keeping UTC as its time zone, as
  // "localtime") in the full configuration; empty: not reported. The
  // bridge's clock stands still at this time: what it stamps (a new scene, a
  // new user, a device search) carries it.
  std::string utc = "2026-01-01T12:00:00";
  std::vector<std::string> users;
  // The whitelist entry's name of a user that paired (the "devicetype" it
  // sent); a user added otherwise is listed as "app#device <n>".
  std::map<std::string, std::string> user_names;
  bool link_button = false;
  // Answers as a bridge of older firmware does: the public configuration
  // holds only "name" and "swversion", and there is no device description.
  bool legacy_config = false;
  // Answers "/lights" and "/groups" as the first generation of bridges
  // does: each entry with its name only; the full state stays whole.
  bool names_only_lists = false;
  // What GET "/backup" answers: binary, NUL bytes included.
  std::string backup_data = std::string("ZBK\0\x01\0backup-of-test-bridge", 27);
};

// A search for new devices of one kind ("lights" or "sensors").
struct DeviceScan {
  // The last scan's time, or "none"; reported while no search runs.
  std::string last_scan = "none";
  // When the running search ends; none while no search runs.
  std::optional<std::chrono::steady_clock::time_point> until;
};

struct BridgeModel {
  // The collections of the full answer, in its order.
  static const std::vector<std::string>& collections();

  // No resources; changes to resources it does not hold are answered as if
  // they were there (what most tests of one request need).
  static BridgeModel empty();
  // Four lights, group 0 and two rooms, three scenes, four sensors, a rule,
  // a schedule, a resource link, capabilities and time zones.
  static BridgeModel small();
  // The large bridge of LargeBridge at factor 1.
  static BridgeModel large();
  // "small" or "large"; nullopt for another name.
  static std::optional<BridgeModel> named(const std::string& name);

  // The configuration: the short form any client may read (only name and
  // software version with config.legacy_config), or the full one (network
  // values, link button, whitelist) for a user. address is the
  // listening "host:port", reported when config.ip_address is empty.
  Json config_json(bool full, const std::string& address) const;
  // GET "/api/<user>": every collection and the full configuration.
  Json full_state(const std::string& address) const;
  // The bridge's time now ("%Y-%m-%dT%H:%M:%S", UTC): config.utc.
  std::string now() const;

  BridgeConfig config;
  Json resources = Json::object();  // collection name -> {id -> resource}
  Json capabilities;                // null when the model has none
  Json timezones;                   // null when the model has none
  // Changes to a resource the model does not hold answer error type 3; new
  // sensors and scenes are made as a bridge makes them.
  bool strict = false;
  // Searches for new lights and sensors, and how long one runs (it finds
  // nothing).
  DeviceScan light_scan;
  DeviceScan sensor_scan;
  std::chrono::milliseconds search_time{1000};
  int next_user = 0;
  int next_resource = 0;
};

}  // namespace zubsim
