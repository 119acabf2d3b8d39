// BridgeConfigurationParser reads the bridge's description of itself: the
// answer to GET /config (also the few members an unauthenticated fetch
// gives), the "config" member of a full-state answer and the "config" object
// of the stored snapshot. It also reads the answer to an update of /config.
//
// parse(node, known_objects) gives the whitelist entries of "whitelist" in
// member order, then one BridgeConfiguration last; an answer holding error
// entries gives only its errors. On the way:
// - the CLIP version comes from API_VERSION_MAP when it holds "swversion",
//   else from "apiversion" (absent: none);
// - "bridgeid" is upper-cased; without a set one, the id is derived from a
//   set "mac" only when that is a 17-character text of six hex pairs joined
//   by colons (12:34:56:0a:1b:2c gives 123456FFFE0A1B2C, as discovery
//   derives it from the same address); anything else
//   leaves the id absent, so a short or odd text from an unauthenticated
//   host cannot be read past its end;
// - a missing "modelid" reads as "VRX205";
// - "UTC" and "localtime" texts (at most parser_util::MAX_PATTERN_INPUT_LENGTH
//   bytes) are kept when they read as absolute times (a randomized time is
//   one); longer texts and other patterns leave the time absent;
// - the software update is read from "swupdate2" when present (a missing
//   "version" counts as "v2"; auto install is supported exactly for "v2"),
//   else from the first-generation "swupdate", whose "devicetypes" lists
//   give the lights and sensors of known_objects (borrowed, changed in place,
//   never taken over) a new DeviceSoftwareUpdate of the derived state. The
//   lists are matched through a set: one pass over known_objects.
//
// parse_response reads success entries by their path after the first
// component ("/config/swupdate2/install" is "swupdate2/install"): one
// ClipResponse per entry (unmatched ones as text) and one ClipError per
// error entry, then a BridgeConfiguration of what the answer gave.
//
// Whitelist user names are credentials: no line written here carries one.
// get_type answers CLASS_TYPE_BRIDGE_CONFIGURATION_PARSER. One thread at a
// time (see IZubParser.h).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class BridgeConfigurationParser : public ZubParser {
 public:
  // Early firmware versions and the CLIP version they speak, consulted before
  // a configuration's own "apiversion". Constant after load; any thread.
  static const std::map<std::string, std::string, std::less<>>& API_VERSION_MAP();

  // Makes its error, whitelist and device-software-update parsers with both
  // values (version borrowed, only read here; may be null).
  BridgeConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~BridgeConfigurationParser() override;

  BridgeConfigurationParser(const BridgeConfigurationParser&) = delete;
  BridgeConfigurationParser& operator=(const BridgeConfigurationParser&) = delete;

  using ZubParser::parse;
  // parse(node, {}).
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse(const zubsdk_lib::JSONNode& node,
                    const zubsdk_lib::Vector<IDomainObject*>& known_objects) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

 private:
  void clear_clip_variables();
  std::unique_ptr<SystemSoftwareUpdate> second_generation_update(const zubsdk_lib::JSONNode& swupdate2);
  std::unique_ptr<SystemSoftwareUpdate> first_generation_update(
      const zubsdk_lib::JSONNode* swupdate, const zubsdk_lib::Vector<IDomainObject*>& known_objects);
  std::unique_ptr<BridgeVersion> make_version() const;
  std::unique_ptr<clip::String> make_bridge_id() const;

  std::unique_ptr<IZubParser> _whitelist_parser;
  std::unique_ptr<IZubParser> _device_update_parser;

  parser_util::KeyTable _configuration_table;
  parser_util::KeyTable _swupdate_table;
  parser_util::KeyTable _device_types_table;
  parser_util::KeyTable _swupdate2_table;
  parser_util::KeyTable _auto_install_table;
  parser_util::KeyTable _portal_state_table;
  parser_util::KeyTable _backup_table;
  parser_util::KeyTable _internet_services_table;
  parser_util::ResponseKeyTable _answer_table;

  // configuration members
  parser_util::Storage<clip::String> _utc;
  parser_util::Storage<clip::String> _api_version;
  parser_util::Storage<clip::String> _bridge_id;
  parser_util::Storage<clip::String> _datastore_version;
  parser_util::Storage<clip::Boolean> _dhcp;
  parser_util::Storage<clip::Boolean> _factory_new;
  parser_util::Storage<clip::String> _gateway;
  parser_util::Storage<clip::String> _ip_address;
  parser_util::Storage<clip::Boolean> _link_button;
  parser_util::Storage<clip::String> _local_time;
  parser_util::Storage<clip::String> _mac;
  parser_util::Storage<clip::String> _model_id;
  parser_util::Storage<clip::String> _name;
  parser_util::Storage<clip::String> _netmask;
  parser_util::Storage<clip::PortalConnectionState> _portal_connection;
  parser_util::Storage<clip::Boolean> _portal_services;
  parser_util::Storage<clip::String> _replaces_bridge_id;
  parser_util::Storage<clip::String> _starter_kit_id;
  parser_util::Storage<clip::String> _sw_version;
  parser_util::Storage<clip::String> _time_zone;
  parser_util::Storage<clip::Integer> _zigbee_channel;
  // "swupdate" (first generation) and its "devicetypes"
  parser_util::Storage<clip::Boolean> _v1_check_for_update;
  parser_util::Storage<clip::SystemSoftwareUpdateStateV1> _v1_update_state;
  parser_util::Storage<clip::Boolean> _v1_notify;
  parser_util::Storage<clip::Boolean> _device_types_bridge;
  parser_util::Storage<clip::Array<clip::String>> _device_types_lights;
  parser_util::Storage<clip::Array<clip::String>> _device_types_sensors;
  // "swupdate2" and its "autoinstall"
  parser_util::Storage<clip::Boolean> _v2_check_for_update;
  parser_util::Storage<clip::Date> _v2_last_change;
  parser_util::Storage<parser_util::SystemSoftwareUpdateState> _v2_state;
  parser_util::Storage<parser_util::SystemSoftwareUpdateVersion> _v2_version;
  parser_util::Storage<clip::Boolean> _v2_install;
  parser_util::Storage<clip::Boolean> _auto_install_on;
  parser_util::Storage<clip::String> _auto_install_time;
  // "portalstate"
  parser_util::Storage<clip::PortalConnectionState> _communication;
  parser_util::Storage<clip::Boolean> _incoming;
  parser_util::Storage<clip::Boolean> _outgoing;
  parser_util::Storage<clip::Boolean> _signed_on;
  // "backup"
  parser_util::Storage<clip::BridgeBackupErrorCode> _backup_error_code;
  parser_util::Storage<clip::BridgeBackupStatus> _backup_status;
  // "internetservices"
  parser_util::Storage<clip::ConnectionState> _internet;
  parser_util::Storage<clip::ConnectionState> _remote_access;
  parser_util::Storage<clip::ConnectionState> _sw_update_service;
  parser_util::Storage<clip::ConnectionState> _time_service;
  // answer-only values
  parser_util::Storage<clip::Boolean> _reboot;
  parser_util::Storage<clip::Boolean> _touchlink;
  parser_util::Storage<clip::Boolean> _homekit_factory_reset;
};

}  // namespace zubsdk
