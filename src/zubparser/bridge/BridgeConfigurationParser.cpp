/*
 * Builds a BridgeConfiguration from a bridge's configuration node, or from the answer to a change
 * of it. Key tables connect JSON names with setters and storage members; the tables fill the
 * members, and the model objects are then put together from the members' pointers, where null
 * means that nothing was read. parse works through the node section by section and chooses between
 * two generations of software update data, while parse_response uses one table of answer paths.
 * Both write to the same members, so each starts with clear_clip_variables.
 */
#include "src/zubparser/bridge/BridgeConfigurationParser.h"

#include <cctype>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "src/domain/object/device/Device.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/types/clip/Constants.h"
#include "src/domain/types/timepattern/TimePatternFactory.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;

using SystemState = parser_util::SystemSoftwareUpdateState;
using SystemVersion = parser_util::SystemSoftwareUpdateVersion;
using DeviceUpdateState = parser_util::DeviceSoftwareUpdateState;

// Answer paths are matched after their first component ("/config").
constexpr int ANSWER_KEY_DEPTH = 1;
// Used by parse when the node gives no model identifier. parse_response passes null instead, so
// the answer to a change does not claim a model.
constexpr const char* DEFAULT_MODEL_ID = "VRX205";
// "12:34:56:0a:1b:2c": six hex pairs joined by colons.
constexpr std::size_t MAC_TEXT_LENGTH = 17;

template <typename T>
bool configuration_parser_is_set(const T* value) {
  // A value can be missing (null pointer) or present but unset (equal to clip::None). The pointer
  // has to be tested first, as the comparison dereferences it.
  return value != nullptr && !(*value == clip::None());
}
bool clip_flag_is_set(const clip::Boolean* value) { return value != nullptr && *value == true; }
bool is_set_text(const clip::String* value) { return value != nullptr && !(*value == clip::None()); }

std::string upper_cased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // std::toupper is undefined for negative values, which a plain char can hold for bytes above
    // 127; hence the cast to unsigned char.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

// The pattern a time text reads as, kept only when it is of kind Pattern
// (an absolute time, or a truncated time for the auto-install hour). Texts
// longer than any pattern are not handed to the reader.
template <typename Pattern>
std::unique_ptr<Pattern> read_pattern(const clip::String* text) {
  // The order matters: is_set_text rules out null before the text is dereferenced, and the length
  // limit is checked before the pattern reader sees the text.
  if (!is_set_text(text) || text->is_empty() || std::strlen(text->get()) > parser_util::MAX_PATTERN_INPUT_LENGTH) {
    return nullptr;
  }
  // Owned from the start, so a pattern of the wrong kind is deleted on the early return below.
  std::unique_ptr<ITimePattern> pattern(TimePatternFactory::from_string(text->get()));
  // A text that gave no pattern ends here as well, since dynamic_cast of null is null.
  if (dynamic_cast<Pattern*>(pattern.get()) == nullptr) {
    return nullptr;
  }
  return std::unique_ptr<Pattern>(static_cast<Pattern*>(pattern.release()));
}

// The bridge state a first-generation update state stands for: 0 no
// updates, 1 transferring, 2 any ready to install, 3 installing; absent or
// unset unknown.
SystemState state_of_v1(const clip::SystemSoftwareUpdateStateV1* v1) {
  // Indexed by the first-generation number, so the order of the entries is the mapping: 2 picks
  // the third entry, any ready to install.
  static const clip::SystemSoftwareUpdateStateType STATES[] = {
      clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES,
      clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING,
      clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_ANY_READY_TO_INSTALL,
      clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING,
  };
  // Guards the array access below: unset values and numbers outside 0..3, such as 4 or -1, give
  // unknown.
  if (v1 == nullptr || *v1 == clip::None() || v1->get() < 0 || v1->get() > 3) {
    return SystemState(clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN);
  }
  return SystemState(STATES[v1->get()]);
}

bool configuration_parser_is_hex_digit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The id a MAC text gives: its six pairs upper-cased, "FFFE" after the third.
// Only a text of exactly six hex pairs joined by colons gives one.
std::unique_ptr<clip::String> bridge_id_from_mac(std::string_view mac) {
  if (mac.size() != MAC_TEXT_LENGTH) {
    return nullptr;
  }
  for (std::size_t i = 0; i < MAC_TEXT_LENGTH; ++i) {
    // Colons belong at positions 2, 5, 8, 11 and 14; each other position must hold a hex digit.
    const bool colon_position = i % 3 == 2;
    if (colon_position ? mac[i] != ':' : !configuration_parser_is_hex_digit(mac[i])) {
      return nullptr;
    }
  }
  const std::string upper = upper_cased(mac);
  std::string id;
  id.reserve(16);
  // Pair n starts at offset 3n, as each pair is followed by a colon. "12:34:56:0a:1b:2c" gives
  // "123456", then "FFFE", then "0A1B2C" from offset 9 on: "123456FFFE0A1B2C", the 16 characters
  // reserved above.
  for (std::size_t pair = 0; pair < 6; ++pair) {
    if (pair == 3) {
      id += "FFFE";
    }
    id.append(upper, pair * 3, 2);
  }
  return std::make_unique<clip::String>(id.c_str());
}

// The identifiers an array of texts names (set ones only). The views point
// into array, which must outlive the set.
std::unordered_set<std::string_view> identifier_set(const clip::Array<clip::String>* array) {
  std::unordered_set<std::string_view> identifiers;
  // A missing or unset array names no device, the same as an empty one.
  if (array == nullptr || *array == clip::None()) {
    return identifiers;
  }
  identifiers.reserve(array->elements().size());
  for (const clip::String* element : array->elements()) {
    if (is_set_text(element)) {
      identifiers.emplace(element->get());
    }
  }
  return identifiers;
}

}  // namespace

// Maps a bridge software version to the API version that make_version uses in place of the
// reported one. The std::less<> comparator lets find take a string_view without building a
// std::string. The map is built on the first call and shared by all parsers.
const std::map<std::string, std::string, std::less<>>& BridgeConfigurationParser::API_VERSION_MAP() {
  static const std::map<std::string, std::string, std::less<>> map{
      {"01003542", "1.0"}, {"01005825", "1.0"}, {"01005237", "1.1"}, {"01006390", "1.1"},
      {"01008227", "1.1"}, {"01007343", "1.3"}, {"01007374", "1.3"}, {"01008554", "1.2"},
  };
  return map;
}

// Each table row holds the address of a storage member of this very object, so a table copied into
// another parser would still write here. Several members have two rows: _name, for example, is
// filled by the configuration table in parse and by the answer table in parse_response. Others,
// such as _reboot, _touchlink and _v2_install, are written only from change answers.
BridgeConfigurationParser::BridgeConfigurationParser(BridgeConnectionType connection_type,
                                                     const BridgeVersion* version)
    : _whitelist_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_WHITELIST, connection_type, version)),
      _device_update_parser(
          ZubParserProvider::get_parser(ZUB_PARSER_TYPE_DEVICE_SOFTWARE_UPDATE, connection_type, version)),
      _configuration_table{
          {A::UTC, {parser_util::set_string, &_utc}},
          {A::API_VERSION, {parser_util::set_string, &_api_version}},
          {A::BRIDGE_ID, {parser_util::set_string, &_bridge_id}},
          {A::DATASTORE_VERSION, {parser_util::set_string, &_datastore_version}},
          {A::DHCP, {parser_util::set_boolean, &_dhcp}},
          {A::FACTORY_NEW, {parser_util::set_boolean, &_factory_new}},
          {A::GATEWAY, {parser_util::set_string, &_gateway}},
          {A::IP_ADDRESS, {parser_util::set_string, &_ip_address}},
          {A::LINK_BUTTON, {parser_util::set_boolean, &_link_button}},
          {A::LOCAL_TIME, {parser_util::set_string, &_local_time}},
          {A::MAC, {parser_util::set_string, &_mac}},
          {A::MODEL_ID, {parser_util::set_string, &_model_id}},
          {A::NAME, {parser_util::set_string, &_name}},
          {A::NETMASK, {parser_util::set_string, &_netmask}},
          {A::PORTAL_CONNECTION, {parser_util::set_portal_connection_state, &_portal_connection}},
          {A::PORTAL_SERVICES, {parser_util::set_boolean, &_portal_services}},
          {A::REPLACES_BRIDGE_ID, {parser_util::set_string, &_replaces_bridge_id}},
          {A::STARTER_KIT_ID, {parser_util::set_string, &_starter_kit_id}},
          {A::SW_VERSION, {parser_util::set_string, &_sw_version}},
          {A::TIME_ZONE, {parser_util::set_string, &_time_zone}},
          {A::ZIGBEE_CHANNEL, {parser_util::set_integer, &_zigbee_channel}},
      },
      _swupdate_table{
          {A::CHECK_FOR_UPDATE, {parser_util::set_boolean, &_v1_check_for_update}},
          {A::SW_UPDATE_STATE, {parser_util::set_bridge_software_update_state, &_v1_update_state}},
      },
      _device_types_table{
          {A::DEVICE_TYPES_BRIDGE, {parser_util::set_boolean, &_device_types_bridge}},
          {A::DEVICE_TYPES_LIGHTS, {parser_util::set_string_array, &_device_types_lights}},
          {A::DEVICE_TYPES_SENSORS, {parser_util::set_string_array, &_device_types_sensors}},
      },
      _swupdate2_table{
          {A::CHECK_FOR_UPDATE, {parser_util::set_boolean, &_v2_check_for_update}},
          {A::LAST_CHANGE, {parser_util::set_date, &_v2_last_change}},
          {A::STATE, {parser_util::set_system_software_update_state, &_v2_state}},
          {A::VERSION, {parser_util::set_system_software_update_version, &_v2_version}},
      },
      _auto_install_table{
          {A::ON, {parser_util::set_boolean, &_auto_install_on}},
          {A::SW_UPDATE_TIME, {parser_util::set_string, &_auto_install_time}},
      },
      _portal_state_table{
          {A::PORTAL_STATE_COMMUNICATION, {parser_util::set_portal_connection_state, &_communication}},
          {A::PORTAL_STATE_INCOMING, {parser_util::set_boolean, &_incoming}},
          {A::PORTAL_STATE_OUTGOING, {parser_util::set_boolean, &_outgoing}},
          {A::PORTAL_STATE_SIGNED_ON, {parser_util::set_boolean, &_signed_on}},
      },
      _backup_table{
          {A::BACKUP_ERROR_CODE, {parser_util::set_bridge_backup_error_code, &_backup_error_code}},
          {A::BACKUP_STATUS, {parser_util::set_bridge_backup_status, &_backup_status}},
      },
      _internet_services_table{
          {A::INTERNET, {parser_util::set_connection_state, &_internet}},
          {A::REMOTE_ACCESS, {parser_util::set_connection_state, &_remote_access}},
          {A::SW_UPDATE, {parser_util::set_connection_state, &_sw_update_service}},
          {A::TIME, {parser_util::set_connection_state, &_time_service}},
      },
      _answer_table{
          {"name", {parser_util::set_string_get_response, &_name}},
          {"zigbeechannel", {parser_util::set_integer_get_response, &_zigbee_channel}},
          {"dhcp", {parser_util::set_boolean_get_response, &_dhcp}},
          {"ipaddress", {parser_util::set_string_get_response, &_ip_address}},
          {"netmask", {parser_util::set_string_get_response, &_netmask}},
          {"gateway", {parser_util::set_string_get_response, &_gateway}},
          {"UTC", {parser_util::set_string_get_response, &_utc}},
          {"localtime", {parser_util::set_string_get_response, &_local_time}},
          {"timezone", {parser_util::set_string_get_response, &_time_zone}},
          {"linkbutton", {parser_util::set_boolean_get_response, &_link_button}},
          {"portalservices", {parser_util::set_boolean_get_response, &_portal_services}},
          {"portalconnection", {parser_util::set_portal_connection_state_get_response, &_portal_connection}},
          {"reboot", {parser_util::set_boolean_get_response, &_reboot}},
          {"swupdate/updatestate",
           {parser_util::set_bridge_software_update_state_get_response, &_v1_update_state}},
          {"swupdate/notify", {parser_util::set_boolean_get_response, &_v1_notify}},
          {"swupdate/checkforupdate", {parser_util::set_boolean_get_response, &_v1_check_for_update}},
          {"swupdate2/checkforupdate", {parser_util::set_boolean_get_response, &_v2_check_for_update}},
          {"swupdate2/install", {parser_util::set_boolean_get_response, &_v2_install}},
          {"swupdate2/autoinstall/on", {parser_util::set_boolean_get_response, &_auto_install_on}},
          {"swupdate2/autoinstall/updatetime", {parser_util::set_string_get_response, &_auto_install_time}},
          {"backup/status", {parser_util::set_bridge_backup_status_get_response, &_backup_status}},
          {"homekit/factoryreset", {parser_util::set_boolean_get_response, &_homekit_factory_reset}},
          {"touchlink", {parser_util::set_boolean_get_response, &_touchlink}},
      } {
  // Needed for the early return in parse: without an error parser, error entries would leave the
  // error count at 0 and parse would go on to build a configuration.
  create_error_parser(connection_type, version);
}

BridgeConfigurationParser::~BridgeConfigurationParser() = default;

// Empties each slot the tables can write. A new storage member must be added here too, or a key
// missing from the next node would show the value of the previous one.
void BridgeConfigurationParser::clear_clip_variables() {
  // A braced list of pointers needs a single type, so the loops group slots of the same type and
  // the others are reset one by one.
  for (auto* slot : {&_utc, &_api_version, &_bridge_id, &_datastore_version, &_gateway, &_ip_address, &_local_time,
                     &_mac, &_model_id, &_name, &_netmask, &_replaces_bridge_id, &_starter_kit_id, &_sw_version,
                     &_time_zone, &_auto_install_time}) {
    slot->reset();
  }
  for (auto* slot : {&_dhcp, &_factory_new, &_link_button, &_portal_services, &_v1_check_for_update, &_v1_notify,
                     &_device_types_bridge, &_v2_check_for_update, &_v2_install, &_auto_install_on, &_incoming,
                     &_outgoing, &_signed_on, &_reboot, &_touchlink, &_homekit_factory_reset}) {
    slot->reset();
  }
  for (auto* slot : {&_internet, &_remote_access, &_sw_update_service, &_time_service}) {
    slot->reset();
  }
  _portal_connection.reset();
  _communication.reset();
  _zigbee_channel.reset();
  _v1_update_state.reset();
  _device_types_lights.reset();
  _device_types_sensors.reset();
  _v2_last_change.reset();
  _v2_state.reset();
  _v2_version.reset();
  _backup_error_code.reset();
  _backup_status.reset();
}

ParseResult BridgeConfigurationParser::parse(const zubsdk_lib::JSONNode& node) {
  // Without known objects, lights and sensors named by a first-generation update get no state; the
  // rest is read the same way.
  return parse(node, zubsdk_lib::Vector<IDomainObject*>());
}

// Reads the "swupdate2" section into its slots and builds the update from them. It relies on parse
// having cleared the slots, since keys missing from the section are not touched here.
std::unique_ptr<SystemSoftwareUpdate> BridgeConfigurationParser::second_generation_update(
    const zubsdk_lib::JSONNode& swupdate2) {
  parser_util::parse(_swupdate2_table, swupdate2);
  std::unique_ptr<DeviceSoftwareUpdate> bridge_update;
  if (const zubsdk_lib::JSONNode* bridge = swupdate2.find(A::BRIDGE)) {
    ParseResult bridge_result = _device_update_parser->parse(*bridge);
    // Null when the nested node held error entries instead of an update; the errors then go away
    // with bridge_result.
    bridge_update = bridge_result.take_first_domain_object<DeviceSoftwareUpdate>();
  }
  if (const zubsdk_lib::JSONNode* auto_install = swupdate2.find(A::SW_UPDATE_AUTO_INSTALL)) {
    parser_util::parse(_auto_install_table, *auto_install);
  }
  // The node is asked rather than the slot, so that only a missing key means V2. A key that is
  // present keeps what its setter read, even if that is not V2.
  if (swupdate2.find(A::VERSION) == nullptr) {
    _v2_version = std::make_unique<SystemVersion>(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2);
  }
  // Only a truncated time is accepted for the install hour; a text that reads as an absolute time
  // gives null.
  const std::unique_ptr<TruncatedTimePattern> update_time =
      read_pattern<TruncatedTimePattern>(_auto_install_time.get());
  // Auto-install counts as supported only for V2, which includes the V2 assumed above: a section
  // with nothing but "checkforupdate" is marked as supported.
  const bool supported =
      configuration_parser_is_set(_v2_version.get()) && _v2_version->get() == clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2;
  const clip::Boolean is_supported(supported);
  const SystemSoftwareUpdateAutoInstall auto_install(_auto_install_on.get(), update_time.get(), &is_supported);
  // The null in fourth place is the install flag, which only parse_response fills.
  return std::make_unique<SystemSoftwareUpdate>(bridge_update.get(), _v2_state.get(), &auto_install, nullptr,
                                                _v2_check_for_update.get(), _v2_last_change.get(),
                                                _v2_version.get());
}

// Expresses first-generation data in the newer model and spreads its single state over the devices
// it names. swupdate may be null: the state is then unknown, no device is named, and an update
// marked V1 is still returned.
std::unique_ptr<SystemSoftwareUpdate> BridgeConfigurationParser::first_generation_update(
    const zubsdk_lib::JSONNode* swupdate, const zubsdk_lib::Vector<IDomainObject*>& known_objects) {
  if (swupdate != nullptr) {
    parser_util::parse(_swupdate_table, *swupdate);
    if (const zubsdk_lib::JSONNode* device_types = swupdate->find(A::DEVICE_TYPES)) {
      parser_util::parse(_device_types_table, *device_types);
    }
  }
  const SystemState state = state_of_v1(_v1_update_state.get());
  // First-generation data has one state for the whole system, so the same mapped device state
  // serves the bridge and each named light or sensor.
  const DeviceUpdateState device_state(BridgeStateUtil::map_system_update_state_to_device_update_state(&state));
  // The bridge takes part only when the device types flag it as true; a missing or false flag
  // leaves its own state unknown.
  const DeviceUpdateState bridge_state =
      clip_flag_is_set(_device_types_bridge.get()) ? device_state : DeviceUpdateState(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN);
  const DeviceSoftwareUpdate bridge_update(&bridge_state, nullptr);
  const clip::Boolean not_supported(false);
  const SystemSoftwareUpdateAutoInstall auto_install(nullptr, nullptr, &not_supported);
  const SystemVersion version(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1);

  // One pass over the known objects, each looked up in the named sets.
  const std::unordered_set<std::string_view> lights = identifier_set(_device_types_lights.get());
  const std::unordered_set<std::string_view> sensors = identifier_set(_device_types_sensors.get());
  if (!lights.empty() || !sensors.empty()) {
    const DeviceSoftwareUpdate device_update(&device_state, nullptr);
    for (IDomainObject* object : known_objects) {
      // Null entries and objects without a set identifier cannot be matched and are skipped.
      const clip::String* identifier = object != nullptr ? object->get_identifier() : nullptr;
      if (!is_set_text(identifier)) {
        continue;
      }
      // Lights and sensors are looked up in separate sets because they may share identifiers. If
      // only light "1" is named, a known sensor "1" finds the empty sensor set and stays as it is.
      const std::unordered_set<std::string_view>* names = nullptr;
      if (object->is_of_type(DOMAIN_TYPE_LIGHT)) {
        names = &lights;
      } else if (object->is_of_type(DOMAIN_TYPE_SENSOR)) {
        names = &sensors;
      }
      if (names == nullptr || names->count(identifier->get()) == 0) {
        continue;
      }
      if (auto* device = dynamic_cast<Device*>(object)) {
        // Changes the caller's object in place; the returned update does not list the devices.
        device->set_device_software_update(&device_update);
      }
    }
  }
  return std::make_unique<SystemSoftwareUpdate>(&bridge_update, &state, &auto_install, nullptr,
                                                _v1_check_for_update.get(), nullptr, &version);
}

// The API version from the map wins over the reported one: software version "01005825" gives "1.0"
// whatever "apiversion" says. A software version not in the map leaves the reported API version,
// which may be null.
std::unique_ptr<BridgeVersion> BridgeConfigurationParser::make_version() const {
  std::unique_ptr<clip::String> clip_version;
  if (is_set_text(_sw_version.get())) {
    const auto entry = API_VERSION_MAP().find(std::string_view(_sw_version->get()));
    if (entry != API_VERSION_MAP().end()) {
      clip_version = std::make_unique<clip::String>(entry->second.c_str());
    }
  }
  // Points either at the local clip_version or at the member, so the version has to be built
  // before this function returns.
  const clip::String* chosen = clip_version != nullptr ? clip_version.get() : _api_version.get();
  return std::make_unique<BridgeVersion>(nullptr, chosen, _sw_version.get(), _datastore_version.get());
}

// A reported identifier is upper-cased and wins over the MAC. Without one the identifier is
// derived from the MAC, and a MAC in another form gives null.
std::unique_ptr<clip::String> BridgeConfigurationParser::make_bridge_id() const {
  if (is_set_text(_bridge_id.get())) {
    return std::make_unique<clip::String>(upper_cased(_bridge_id->get()).c_str());
  }
  if (is_set_text(_mac.get())) {
    return bridge_id_from_mac(_mac->get());
  }
  return nullptr;
}

ParseResult BridgeConfigurationParser::parse(const zubsdk_lib::JSONNode& node,
                                             const zubsdk_lib::Vector<IDomainObject*>& known_objects) {
  ParseResult result;
  // Comes before the first return, so values of an earlier node are gone even when this one holds
  // only errors.
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  parser_util::parse(_configuration_table, node);

  std::unique_ptr<SystemSoftwareUpdate> software_update;
  // The presence of "swupdate2" alone decides. When it is there, "swupdate" is not read and the
  // known objects stay unchanged. Either branch returns an update, so software_update is not null
  // afterwards.
  if (const zubsdk_lib::JSONNode* swupdate2 = node.find(A::SW_UPDATE2)) {
    software_update = second_generation_update(*swupdate2);
  } else {
    software_update = first_generation_update(node.find(A::SW_UPDATE), known_objects);
  }
  if (const zubsdk_lib::JSONNode* portal_state = node.find(A::PORTAL_STATE)) {
    parser_util::parse(_portal_state_table, *portal_state);
  }
  if (const zubsdk_lib::JSONNode* internet_services = node.find(A::INTERNET_SERVICES)) {
    parser_util::parse(_internet_services_table, *internet_services);
  }
  // Stays null without a "backup" key, which keeps a missing section apart from one whose values
  // are both absent.
  std::unique_ptr<BridgeBackup> backup;
  if (const zubsdk_lib::JSONNode* backup_node = node.find(A::BACKUP)) {
    parser_util::parse(_backup_table, *backup_node);
    backup = std::make_unique<BridgeBackup>(_backup_status.get(), _backup_error_code.get());
  }
  // Each member adds at most one object, the first its parser read. These entries come before the
  // configuration in the result, so the configuration is the last object, not the first.
  if (const zubsdk_lib::JSONNode* whitelist = node.find(A::WHITELIST); whitelist != nullptr && whitelist->is_object()) {
    for (const zubsdk_lib::JSONNode& member : *whitelist) {
      ParseResult entry = _whitelist_parser->parse(member);
      if (std::unique_ptr<IDomainObject> first = entry.take_first_domain_object<IDomainObject>()) {
        result.add_domain_object(std::move(first));
      }
    }
  }

  const std::unique_ptr<BridgeVersion> version = make_version();
  const std::unique_ptr<clip::String> bridge_id = make_bridge_id();
  const clip::String default_model_id(DEFAULT_MODEL_ID);
  // Only an empty slot gets the default; a stored value is passed on even if it is unset.
  const clip::String* model_id = _model_id != nullptr ? _model_id.get() : &default_model_id;

  // The patterns and the parts below are locals passed on by address, so they must live until the
  // configuration has been constructed.
  const std::unique_ptr<AbsoluteTimePattern> utc = read_pattern<AbsoluteTimePattern>(_utc.get());
  const std::unique_ptr<AbsoluteTimePattern> local_time = read_pattern<AbsoluteTimePattern>(_local_time.get());
  const BridgeTimeConfiguration time(utc.get(), local_time.get(), _time_zone.get());
  const BridgePortalState portal_state(_signed_on.get(), _incoming.get(), _outgoing.get(), _communication.get());
  const BridgeNetworkConfiguration network(_zigbee_channel.get(), _mac.get(), _dhcp.get(), _ip_address.get(),
                                           _netmask.get(), _gateway.get());
  const BridgePortalConfiguration portal(_portal_services.get(), _portal_connection.get(), &portal_state);
  const BridgeHomekitAttributes homekit;
  const BridgeInternetServicesConfiguration internet_services(_internet.get(), _remote_access.get(),
                                                              _time_service.get(), _sw_update_service.get());
  // The two nulls after homekit are the reboot and touchlink values, which have rows only in the
  // answer table.
  result.add_domain_object(std::make_unique<BridgeConfiguration>(
      _name.get(), model_id, bridge_id.get(), &network, &time, version.get(), software_update.get(),
      _link_button.get(), &portal, _factory_new.get(), _replaces_bridge_id.get(), backup.get(), &homekit, nullptr,
      nullptr, _starter_kit_id.get(), &internet_services));
  return result;
}

// Builds a partial configuration from the values a change answer confirms. There is no early
// return for errors: the configuration is added after whatever the answer itself produced, with
// null for each value not answered.
ParseResult BridgeConfigurationParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  // With a depth of 1 the path "/config/swupdate2/autoinstall/on" is looked up as
  // "swupdate2/autoinstall/on" and fills _auto_install_on.
  ParseResult result =
      parser_util::parse_response(&_answer_table, get_error_parser(), node, ANSWER_KEY_DEPTH, nullptr, true);

  std::unique_ptr<SystemState> state;
  std::unique_ptr<clip::Boolean> install;
  // A confirmed install of true also implies the installing state; false is kept as the flag alone
  // and leaves the state null.
  if (_v2_install != nullptr) {
    install = std::make_unique<clip::Boolean>(*_v2_install);
    if (clip_flag_is_set(_v2_install.get())) {
      state = std::make_unique<SystemState>(clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING);
    }
  }
  // Either generation's check flag; the first generation's wins when both
  // were given.
  const clip::Boolean* check_for_update = configuration_parser_is_set(_v1_check_for_update.get()) ? _v1_check_for_update.get()
                                          : configuration_parser_is_set(_v2_check_for_update.get()) ? _v2_check_for_update.get()
                                                                               : nullptr;
  // Runs after the install step, so a first-generation state replaces the one set there. State 3
  // gives installing and sets the install flag to true; state 1 gives transferring and leaves the
  // flag as it was.
  if (_v1_update_state != nullptr && !(*_v1_update_state == clip::None())) {
    state = std::make_unique<SystemState>(state_of_v1(_v1_update_state.get()));
    if (state->get() == clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING) {
      install = std::make_unique<clip::Boolean>(true);
    }
  }

  const std::unique_ptr<TruncatedTimePattern> update_time =
      read_pattern<TruncatedTimePattern>(_auto_install_time.get());
  // The third argument, whether auto-install is supported, stays null because a change answer does
  // not tell it.
  const SystemSoftwareUpdateAutoInstall auto_install(_auto_install_on.get(), update_time.get(), nullptr);
  const DeviceSoftwareUpdate empty_bridge_update;
  const SystemSoftwareUpdate software_update(&empty_bridge_update, state.get(), &auto_install, install.get(),
                                             check_for_update, nullptr, nullptr);

  const std::unique_ptr<AbsoluteTimePattern> utc = read_pattern<AbsoluteTimePattern>(_utc.get());
  const std::unique_ptr<AbsoluteTimePattern> local_time = read_pattern<AbsoluteTimePattern>(_local_time.get());
  const BridgeTimeConfiguration time(utc.get(), local_time.get(), _time_zone.get());
  // The MAC is null here, as the answer table has no row for it.
  const BridgeNetworkConfiguration network(_zigbee_channel.get(), nullptr, _dhcp.get(), _ip_address.get(),
                                           _netmask.get(), _gateway.get());
  const BridgePortalState empty_portal_state;
  const BridgePortalConfiguration portal(_portal_services.get(), _portal_connection.get(), &empty_portal_state);
  std::unique_ptr<BridgeBackup> backup;
  // Made only when a status was answered; the error code has no answer path and stays null.
  if (_backup_status != nullptr) {
    backup = std::make_unique<BridgeBackup>(_backup_status.get(), nullptr);
  }
  const BridgeHomekitAttributes homekit(_homekit_factory_reset.get());
  const BridgeInternetServicesConfiguration internet_services;
  // The model identifier, bridge identifier, version, factory-new flag, replaced bridge identifier
  // and starter kit identifier are null because no answer row fills them.
  result.add_domain_object(std::make_unique<BridgeConfiguration>(
      _name.get(), nullptr, nullptr, &network, &time, nullptr, &software_update, _link_button.get(), &portal,
      nullptr, nullptr, backup.get(), &homekit, _reboot.get(), _touchlink.get(), nullptr, &internet_services));
  return result;
}

int32_t BridgeConfigurationParser::get_type() const { return CLASS_TYPE_BRIDGE_CONFIGURATION_PARSER; }

}  // namespace zubsdk
