// Bridge configuration JSON: the CLIP version by firmware, the bridge id
// (given, or derived only from a well-formed MAC text), both software-update
// generations (the first one reaching the known lights and sensors), the
// update answer, and the writer's option matrix and round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/sensor/environment/DaylightSensor.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/bridge/BridgeConfigurationParser.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/bridge/BridgeConfigurationSerializer.h"
#include "test_support/ClipJson.h"
#include "test_support/GrowthRatio.h"
#include "test_support/domain/ModelSamples.h"

namespace zubsdk {
namespace {

using zub_test::json;
using zubsdk_lib::JSONNode;

// Folds the three states of an optional text into one string, so a test can tell them apart with a
// single comparison: a null pointer gives "(absent)", a value equal to clip::None() gives
// "(unset)", and anything else gives its own text, even an empty one. The null test has to come
// first because the next one dereferences the pointer.
std::string text_of(const clip::String* value) {
  if (value == nullptr) return "(absent)";
  if (*value == clip::None()) return "(unset)";
  return value->get();
}

// A configuration as the bridge sends it, second generation, every member
// the reader knows except "internetservices" (which the snapshot drops).
const char* const FULL_CONFIG = R"({
  "name": "Hallway bridge", "zigbeechannel": 15, "bridgeid": "02ab34fffe56cd78", "mac": "02:ab:34:56:cd:78",
  "dhcp": true, "ipaddress": "192.0.2.10", "netmask": "255.255.255.0", "gateway": "192.0.2.1",
  "UTC": "2026-03-01T10:00:00", "localtime": "2026-03-01T11:00:00", "timezone": "Etc/GMT-1",
  "modelid": "VRX206", "datastoreversion": "75", "swversion": "1940094000", "apiversion": "1.40.0",
  "swupdate2": {"checkforupdate": false, "lastchange": "2026-02-01T08:00:00",
                "bridge": {"state": "noupdates", "lastinstall": "2026-02-01T07:55:00"},
                "state": "noupdates", "autoinstall": {"updatetime": "T14:00:00", "on": true}},
  "linkbutton": false, "portalservices": true, "portalconnection": "connected",
  "portalstate": {"signedon": true, "incoming": false, "outgoing": true, "communication": "disconnected"},
  "factorynew": false, "replacesbridgeid": "none", "backup": {"status": "idle", "errorcode": 0},
  "starterkitid": "",
  "whitelist": {
    "user-b-0000000000000000000000000000000000": {"last use date": "2026-03-01T09:00:00",
        "create date": "2026-01-01T00:00:00", "name": "lightapp#tablet"},
    "user-a-0000000000000000000000000000000000": {"last use date": "2026-03-01T09:30:00",
        "create date": "2026-01-02T00:00:00", "name": "scenes#phone"}
  }
})";

// Carries the result along with the pointer because the pointer is only good while the result that
// owns the object lives. Keep the whole Read in a local variable rather than taking configuration
// from a temporary.
struct Read {
  ParseResult result;
  const BridgeConfiguration* configuration = nullptr;  // the last object, owned by result
};

// Parses the text under the name "config" and picks out the configuration. Whitelist entries
// precede it in the result, so the last object is the one to take. The pointer stays null when the
// result has no objects, as for an error answer, or when the last object is of another kind. The
// known objects stay with the caller; a first-generation update part may change them.
Read read_configuration(const std::string& text,
                        const zubsdk_lib::Vector<IDomainObject*>& known = zubsdk_lib::Vector<IDomainObject*>()) {
  // The parser ends with this function while the result goes back to the caller, so what the tests
  // look at must not depend on the parser still being there.
  BridgeConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  Read read{parser.parse(json(text, "config"), known)};
  const auto& objects = read.result.get_domain_objects();
  // An error answer leaves the list empty, and then there is no last element to ask for.
  if (!objects.empty()) {
    read.configuration = dynamic_cast<const BridgeConfiguration*>(objects.back());
  }
  return read;
}

// Serializes one object to text for exact comparison. The namespace in front of text_of matters:
// it picks the helper for JSON nodes, not the one above for clip::String values.
std::string written(const IDomainObject& object, SerializeOption option) {
  return zub_test::text_of(BridgeConfigurationSerializer().serialize(&object, option));
}

// The other parser tests construct the parser class directly, so this is where the provider's
// mapping from type constant to parser and serializer is checked.
TEST(BridgeConfigurationParserTest, ProviderMakesTheParserAndTheSerializer) {
  auto parser = ZubParserProvider::get_parser(ZUB_PARSER_TYPE_BRIDGE_CONFIGURATION, BRIDGE_CONNECTION_TYPE_LOCAL,
                                              nullptr);
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->get_type(), CLASS_TYPE_BRIDGE_CONFIGURATION_PARSER);
  EXPECT_NE(ZubSerializerProvider::get_serializer(ZUB_SERIALIZER_TYPE_BRIDGE_CONFIGURATION, nullptr), nullptr);
}

// Firmware found in the map decides the version even when the API version disagrees: "01008554"
// with "1.9.0" gives "1.2". Firmware that is not in the map, or is null, lets the API version
// through unchanged, so "1940094000" with "1.40.0" gives "1.40.0". With neither source the version
// is absent, while an API version of "none" makes it present but unset.
TEST(BridgeConfigurationParserTest, ClipVersionComesFromTheMapBeforeApiVersion) {
  const struct {
    const char* members;
    const char* clip_version;
  } rows[] = {
      {R"("swversion": "01008554", "apiversion": "1.9.0")", "1.2"},
      {R"("swversion": "01003542")", "1.0"},
      {R"("swversion": "01007374", "apiversion": "1.3.0")", "1.3"},
      {R"("swversion": "1940094000", "apiversion": "1.40.0")", "1.40.0"},
      {R"("swversion": "1940094000")", "(absent)"},
      {R"("swversion": null, "apiversion": "1.16.0")", "1.16.0"},
      {R"("apiversion": "none")", "(unset)"},
  };
  for (const auto& row : rows) {
    // The rows hold bare members, so the braces that make them an object are added here.
    const Read read = read_configuration(std::string("{") + row.members + "}");
    ASSERT_NE(read.configuration, nullptr) << row.members;
    ASSERT_NE(read.configuration->get_version(), nullptr) << row.members;
    EXPECT_EQ(text_of(read.configuration->get_version()->get_clip_version()), row.clip_version) << row.members;
  }
}

// The derived id is the MAC without its colons, in upper case, with FFFE put between the third and
// fourth byte: "12:34:56:0a:1b:2c" becomes 123456, FFFE, 0A1B2C. A given bridge id wins even if
// the MAC would yield another one, and a null bridge id falls back to the MAC. A MAC that fails
// the form check yields no id at all, never a partial one.
TEST(BridgeConfigurationParserTest, BridgeIdIsUpperCasedOrDerivedOnlyFromAWellFormedMac) {
  // 1 << 20 is 1,048,576 characters. Every one is a valid hex digit, so the text can be refused
  // only for its length or its missing separators.
  const std::string megabyte_mac = "\"" + std::string(1 << 20, 'a') + "\"";
  // The members are std::string here, unlike in the other tables, because one row is put together
  // at run time.
  const struct {
    std::string members;
    const char* bridge_id;
  } rows[] = {
      {R"("mac": "12:34:56:0a:1b:2c")", "123456FFFE0A1B2C"},
      {R"("mac": "12:34:56:0A:1B:2C")", "123456FFFE0A1B2C"},
      {R"("bridgeid": "02ab34fffe0a1b2c", "mac": "12:34:56:0a:1b:2c")", "02AB34FFFE0A1B2C"},
      {R"("bridgeid": null, "mac": "12:34:56:0a:1b:2c")", "123456FFFE0A1B2C"},
      {R"("bridgeid": "none")", "(absent)"},
      {R"("mac": "12:34")", "(absent)"},
      {R"("mac": "12:34:56:0a:1b:2")", "(absent)"},     // 16 characters
      {R"("mac": "12:34:56:0a:1b:2cd")", "(absent)"},   // 18 characters
      {R"("mac": "12:34:56:0g:1b:2c")", "(absent)"},    // not hex
      {R"("mac": "12-34-56-0a-1b-2c")", "(absent)"},    // other separator
      {R"("mac": null)", "(absent)"},
      {R"("mac": "none")", "(absent)"},
      {"\"mac\": " + megabyte_mac, "(absent)"},
      {R"("name": "no id at all")", "(absent)"},
  };
  for (const auto& row : rows) {
    const Read read = read_configuration("{" + row.members + "}");
    // Only the first 80 characters go into a failure message, otherwise the megabyte row would
    // flood the log.
    ASSERT_NE(read.configuration, nullptr) << row.members.substr(0, 80);
    EXPECT_EQ(text_of(read.configuration->get_unique_id()), row.bridge_id) << row.members.substr(0, 80);
  }
}

// Follows one complete document through the reader. Besides plain values it pins the conversions:
// upper-casing, "none" to unset, time texts to time objects, and state words to enum values.
TEST(BridgeConfigurationParserTest, ReadsEveryPartOfAFullConfiguration) {
  const Read read = read_configuration(FULL_CONFIG);
  ASSERT_NE(read.configuration, nullptr);
  // Two whitelist entries plus the configuration make three. The check is an ASSERT because the
  // next lines index into the list.
  ASSERT_EQ(read.result.get_domain_object_count(), 3u);
  // Whitelist entries first, in member order, then the configuration.
  const auto* first = dynamic_cast<const WhitelistEntry*>(read.result.get_domain_objects()[0]);
  const auto* second = dynamic_cast<const WhitelistEntry*>(read.result.get_domain_objects()[1]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // "user-b" stands before "user-a" in the text, so this fails if the entries are ever sorted by
  // name instead of kept in document order.
  EXPECT_EQ(text_of(first->get_user_name()), "user-b-0000000000000000000000000000000000");
  // The entry's "name" is "scenes#phone"; the device name is the part after the "#".
  EXPECT_EQ(text_of(second->get_device_name()), "phone");

  const BridgeConfiguration& c = *read.configuration;
  EXPECT_EQ(text_of(c.get_name()), "Hallway bridge");
  EXPECT_EQ(text_of(c.get_model_id()), "VRX206");
  EXPECT_EQ(text_of(c.get_unique_id()), "02AB34FFFE56CD78");
  // "none" is read as present but unset, whereas the empty starter kit id on the next line stays
  // an empty text. The two must not be merged.
  EXPECT_EQ(text_of(c.get_replaces_bridge_id()), "(unset)");
  EXPECT_EQ(text_of(c.get_starter_kit_id()), "");
  EXPECT_EQ(c.get_network_configuration()->get_zigbee_channel()->get(), 15);
  EXPECT_EQ(text_of(c.get_network_configuration()->get_gateway()), "192.0.2.1");
  EXPECT_EQ(text_of(c.get_version()->get_datastore_version()), "75");
  ASSERT_NE(c.get_time_configuration()->get_utc(), nullptr);
  ASSERT_NE(c.get_time_configuration()->get_local_time(), nullptr);
  // to_string hands over a character array the caller has to free. The unique_ptr frees it with
  // delete[] at the end of the statement, after std::string has taken its copy.
  EXPECT_EQ(std::string(std::unique_ptr<char[]>(c.get_time_configuration()->get_local_time()->to_string()).get()),
            "2026-03-01T11:00:00");
  EXPECT_EQ(c.get_portal_configuration()->get_portal_state()->get_communication()->get(),
            clip::PortalConnectionState::DISCONNECTED.get());
  ASSERT_NE(c.get_backup(), nullptr);
  EXPECT_EQ(c.get_backup()->get_status()->get(), clip::BridgeBackupStatus::IDLE.get());
  const SystemSoftwareUpdate* update = c.get_system_software_update();
  ASSERT_NE(update, nullptr);
  // The text has a "swupdate2" member without a "version", so V2 is the reader's default here.
  EXPECT_EQ(update->get_version()->get(), clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2);
  EXPECT_TRUE(update->get_auto_install()->is_supported());
  EXPECT_NE(update->get_auto_install()->get_update_time(), nullptr);
  EXPECT_EQ(update->get_bridge_software_update()->get_update_state()->get(),
            clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES);
  // The document has no install, reboot or touchlink member. They must stay null rather than
  // become false, so that "not given" remains distinguishable.
  EXPECT_EQ(update->get_install(), nullptr);
  EXPECT_EQ(c.get_reboot(), nullptr);
  EXPECT_EQ(c.get_touchlink(), nullptr);
}

// Covers what a sparse configuration gets: a missing "modelid" is filled with "VRX205", while a
// missing "backup" or a time that cannot be accepted leaves a null pointer.
TEST(BridgeConfigurationParserTest, DefaultsAndTimeTexts) {
  // One character more than the pattern code accepts, which is the smallest length over the limit.
  const std::string long_time = std::string(parser_util::MAX_PATTERN_INPUT_LENGTH + 1, '1');
  const Read read = read_configuration(R"({"UTC": ")" + long_time + R"(", "localtime": "W124/T10:00:00"})");
  ASSERT_NE(read.configuration, nullptr);
  EXPECT_EQ(text_of(read.configuration->get_model_id()), "VRX205");
  EXPECT_EQ(read.configuration->get_time_configuration()->get_utc(), nullptr);
  EXPECT_EQ(read.configuration->get_time_configuration()->get_local_time(), nullptr);  // not an absolute time
  EXPECT_EQ(read.configuration->get_backup(), nullptr);  // no "backup": no backup part

  // A randomized time is an absolute one and is kept.
  const Read randomized = read_configuration(R"({"UTC": "2026-03-01T10:00:00A00:30:00"})");
  EXPECT_NE(randomized.configuration->get_time_configuration()->get_utc(), nullptr);
}

// A missing version counts as V2, but an explicit null leaves the version unset and takes
// auto-install support away. Support follows the version alone: the first row has no "autoinstall"
// member and is still supported, just without an update time.
TEST(BridgeConfigurationParserTest, SecondGenerationVersionDecidesAutoInstallSupport) {
  const struct {
    const char* swupdate2;
    int version;  // -1 unset
    bool supported;
    bool update_time;
  } rows[] = {
      {R"({"state": "noupdates"})", clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2, true, false},
      {R"({"version": "v2", "autoinstall": {"on": true, "updatetime": "T03:00:00"}})",
       clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2, true, true},
      {R"({"version": "v1"})", clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1, false, false},
      {R"({"version": null})", -1, false, false},
      // Only a truncated time is an update time.
      {R"({"autoinstall": {"updatetime": "2026-03-01T03:00:00"}})", clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2,
       true, false},
  };
  for (const auto& row : rows) {
    const Read read = read_configuration(std::string(R"({"swupdate2": )") + row.swupdate2 + "}");
    const SystemSoftwareUpdate* update = read.configuration->get_system_software_update();
    ASSERT_NE(update, nullptr) << row.swupdate2;
    ASSERT_NE(update->get_version(), nullptr) << row.swupdate2;
    // The unset case is tested before get() is used, so that an unset version is compared as -1
    // and not through whatever number it may hold.
    EXPECT_EQ(*update->get_version() == clip::None() ? -1 : update->get_version()->get(), row.version)
        << row.swupdate2;
    EXPECT_EQ(update->get_auto_install()->is_supported(), row.supported) << row.swupdate2;
    EXPECT_EQ(update->get_auto_install()->get_update_time() != nullptr, row.update_time) << row.swupdate2;
  }
}

// Makes a sample light that differs from the others by its identifier, which is what the
// first-generation device lists are matched against. Inside the body the local variable hides the
// function's name.
std::unique_ptr<LightPoint> light(const char* id) {
  auto light = zub_test::ModelSamples::light_point();
  const clip::String identifier(id);
  light->set_identifier(&identifier);
  return light;
}

// Gives -1 when the object is not a device, has no update part, or has no state in it. That lets a
// test compare the value before and after a parse without first checking which parts the sample
// carries.
int device_state_of(const IDomainObject& object) {
  const auto* device = dynamic_cast<const Device*>(&object);
  const DeviceSoftwareUpdate* update = device != nullptr ? device->get_device_software_update() : nullptr;
  return update != nullptr && update->get_update_state() != nullptr ? update->get_update_state()->get() : -1;
}

// The first-generation "swupdate" member has one state for the system and lists the devices it
// applies to. The parser writes that state into the known objects through the pointers it is
// given, so the effect is checked on the caller's own lights. Identifier "9" matches no known
// light and creates nothing.
TEST(BridgeConfigurationParserTest, FirstGenerationReachesTheNamedLightsOnly) {
  auto light1 = light("1");
  auto light2 = light("2");
  auto light3 = light("3");
  auto sensor1 = zub_test::ModelSamples::daylight_sensor();
  const clip::String one("1");
  sensor1->set_identifier(&one);
  // Taken before the parse, since the samples may already carry a state; untouched then means
  // equal to this value, not equal to -1.
  const int light2_before = device_state_of(*light2);
  const int sensor_before = device_state_of(*sensor1);
  // Holds plain pointers only. The unique_ptrs above keep ownership and must outlive the parse
  // call.
  zubsdk_lib::Vector<IDomainObject*> known;
  known.push_back(light1.get());
  known.push_back(light2.get());
  known.push_back(light3.get());
  known.push_back(sensor1.get());

  const Read read = read_configuration(
      R"({"swupdate": {"updatestate": 2, "checkforupdate": true,
          "devicetypes": {"bridge": true, "lights": ["1", "3", "9"], "sensors": []}}})",
      known);
  const SystemSoftwareUpdate* update = read.configuration->get_system_software_update();
  // The number 2 is translated twice: to "any ready to install" for the system, and to "ready to
  // install" for the bridge because "bridge" is true, and for the listed lights.
  EXPECT_EQ(update->get_update_state()->get(), clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_ANY_READY_TO_INSTALL);
  EXPECT_EQ(update->get_bridge_software_update()->get_update_state()->get(),
            clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
  EXPECT_EQ(update->get_version()->get(), clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1);
  EXPECT_FALSE(update->get_auto_install()->is_supported());
  EXPECT_TRUE(*update->get_check_for_update() == true);
  EXPECT_EQ(device_state_of(*light1), clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
  EXPECT_EQ(device_state_of(*light3), clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
  EXPECT_EQ(device_state_of(*light2), light2_before);
  // A sensor whose identifier is listed under "lights" is left as it was.
  EXPECT_EQ(device_state_of(*sensor1), sensor_before);
  EXPECT_EQ(read.result.get_domain_object_count(), 1u);  // the known objects are not taken over

  // The bridge gets a state of its own only when "devicetypes" names it. With update state 1 and
  // "bridge" false the system is transferring while the bridge is unknown. The unlisted number 7
  // maps to unknown for both, and a null "swupdate" still yields an update part with unknown
  // states.
  const struct {
    const char* swupdate;
    int state;
    int bridge_state;
  } rows[] = {
      {R"({"updatestate": 7, "devicetypes": {"bridge": true}})", clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN,
       clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
      {R"({"updatestate": 3, "devicetypes": {"bridge": true}})", clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING,
       clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING},
      {R"({"updatestate": 1, "devicetypes": {"bridge": false}})",
       clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
      {R"({"updatestate": 0})", clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_NO_UPDATES,
       clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
      {"null", clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
  };
  for (const auto& row : rows) {
    const Read other = read_configuration(std::string(R"({"swupdate": )") + row.swupdate + "}");
    const SystemSoftwareUpdate* other_update = other.configuration->get_system_software_update();
    EXPECT_EQ(other_update->get_update_state()->get(), row.state) << row.swupdate;
    EXPECT_EQ(other_update->get_bridge_software_update()->get_update_state()->get(), row.bridge_state)
        << row.swupdate;
  }
}

// An error answer is an array where a configuration is an object. It must not leave an empty or
// default-filled configuration that a caller could take for a real one.
TEST(BridgeConfigurationParserTest, ErrorAnswerGivesOnlyItsErrors) {
  const Read read = read_configuration(R"([{"error": {"type": 1, "address": "/config", "description": "x"}}])");
  EXPECT_EQ(read.result.get_domain_object_count(), 0u);
  EXPECT_EQ(read.result.get_error_count(), 1u);
}

// An update answer lists one success or error per changed path. Each success becomes a response
// object, and the values they confirm are gathered in one configuration placed after them.
TEST(BridgeConfigurationParserTest, UpdateAnswer) {
  BridgeConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  {
    ParseResult result = parser.parse_response(json(R"([{"success": {"/config/swupdate2/install": true}}])"));
    ASSERT_EQ(result.get_domain_object_count(), 2u);
    EXPECT_NE(dynamic_cast<const ClipResponse*>(result.get_domain_objects()[0]), nullptr);
    const auto* c = dynamic_cast<const BridgeConfiguration*>(result.get_domain_objects()[1]);
    ASSERT_NE(c, nullptr);
    const SystemSoftwareUpdate* update = c->get_system_software_update();
    // Confirming "install" is taken as the update having started, so the state becomes installing
    // although the answer names no state.
    EXPECT_EQ(update->get_update_state()->get(), clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING);
    EXPECT_TRUE(*update->get_install() == true);
    // Only confirmed values are filled in. Identifier and version stay null, without defaults, so
    // the object can be told from a full configuration.
    EXPECT_EQ(c->get_unique_id(), nullptr);
    EXPECT_EQ(c->get_version(), nullptr);
  }
  {
    ParseResult result = parser.parse_response(json(R"([
        {"success": {"/config/name": "Upstairs"}},
        {"success": {"/config/swupdate/updatestate": 3}},
        {"success": {"/config/swupdate/checkforupdate": true}},
        {"success": {"/config/backup/status": "startmigration"}},
        {"success": {"/config/homekit/factoryreset": true}},
        {"success": {"/config/swupdate2/autoinstall/updatetime": "T02:00:00"}},
        {"success": {"/config/proxyport": 8080}},
        {"error": {"type": 7, "address": "/config/zigbeechannel", "description": "invalid value"}}])"));
    EXPECT_EQ(result.get_error_count(), 1u);
    // The error is counted separately and makes no response object. The unmatched path is
    // "/config/proxyport", which still gets its response.
    ASSERT_EQ(result.get_domain_object_count(), 8u);  // seven responses (one unmatched) and the configuration
    const auto* c = dynamic_cast<const BridgeConfiguration*>(result.get_domain_objects().back());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(text_of(c->get_name()), "Upstairs");
    const SystemSoftwareUpdate* update = c->get_system_software_update();
    EXPECT_EQ(update->get_update_state()->get(), clip::SYSTEM_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING);
    // The reverse of the first block: update state 3 from the first generation sets the install
    // flag, although no path here names "install".
    EXPECT_TRUE(*update->get_install() == true);
    EXPECT_TRUE(*update->get_check_for_update() == true);
    EXPECT_NE(update->get_auto_install()->get_update_time(), nullptr);
    ASSERT_NE(c->get_backup(), nullptr);
    // Only the status was confirmed, so the backup part exists with a null error code, not with a
    // "no error" value.
    EXPECT_EQ(c->get_backup()->get_error_code(), nullptr);
    EXPECT_TRUE(*c->get_homekit_attributes()->get_reset_pairing() == true);
  }
}

// Writes two configurations that differ in update generation, reboot and homekit, to show what
// each option lets through. The comparisons are on exact text, so the order of members is fixed
// here too.
TEST(BridgeConfigurationSerializerTest, OptionMatrix) {
  const Read full = read_configuration(FULL_CONFIG);
  // Changes go into a clone, because the untouched original serves below as the second-generation
  // case.
  auto v1 = std::unique_ptr<BridgeConfiguration>(full.configuration->clone());
  const SystemSoftwareUpdate::Version version_v1(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V1);
  const clip::Boolean yes(true);
  auto update = std::unique_ptr<SystemSoftwareUpdate>(v1->get_system_software_update()->clone());
  update->set_version(&version_v1);
  update->set_install(&yes);
  v1->set_system_software_update(update.get());
  v1->set_reboot(&yes);
  const BridgeHomekitAttributes homekit(&yes);
  v1->set_homekit_attributes(&homekit);

  // These members appear under all three options. The order is the writer's, not that of the
  // input: "starterkitid" comes before "UTC" here.
  const std::string common =
      R"("name":"Hallway bridge","zigbeechannel":15,"dhcp":true,"ipaddress":"192.0.2.10",)"
      R"("netmask":"255.255.255.0","gateway":"192.0.2.1","starterkitid":"","UTC":"2026-03-01T10:00:00",)"
      R"("timezone":"Etc/GMT-1","linkbutton":false,"portalservices":true,)";
  // For a V1 version the update goes out as "swupdate". The state read was "noupdates", so the 3
  // does not come from there but goes with the install flag set above. Reboot and homekit reset
  // are one-time commands and appear under this option only.
  EXPECT_EQ(written(*v1, SERIALIZE_OPTION_UPDATE),
            "{" + common +
                R"("reboot":true,"swupdate":{"updatestate":3,"checkforupdate":false},)"
                R"("homekit":{"factoryreset":true},"backup":{"status":"idle"}})");
  EXPECT_EQ(written(*v1, SERIALIZE_OPTION_DEFAULT),
            "{" + common + R"("swupdate":{"updatestate":3,"checkforupdate":false},"backup":{"status":"idle"}})");
  // With version V2 the same option writes "swupdate2", limited to auto-install and the check
  // flag. Reported values such as the state, the bridge part and "lastchange" are left out, as is
  // the backup error code.
  EXPECT_EQ(written(*full.configuration, SERIALIZE_OPTION_UPDATE),
            "{" + common +
                R"("swupdate2":{"autoinstall":{"on":true,"updatetime":"T14:00:00"},"checkforupdate":false},)"
                R"("backup":{"status":"idle"}})");
  // The full snapshot uses the "swupdate2" form even for V1 and records the generation in
  // "version", so it can be restored on reading. The reported values are added, but reboot,
  // homekit reset and install are not, which keeps a stored snapshot from carrying commands.
  EXPECT_EQ(written(*v1, SERIALIZE_OPTION_ALL),
            "{" + common +
                R"("swupdate2":{"autoinstall":{"on":true,"updatetime":"T14:00:00"},"checkforupdate":false,)"
                R"("bridge":{"state":"noupdates","lastinstall":"2026-02-01T07:55:00"},"state":"noupdates",)"
                R"("lastchange":"2026-02-01T08:00:00","version":"v1"},)"
                R"("backup":{"status":"idle","errorcode":0},"mac":"02:ab:34:56:cd:78","bridgeid":"02AB34FFFE56CD78",)"
                R"("modelid":"VRX206","localtime":"2026-03-01T11:00:00","swversion":"1940094000",)"
                R"("apiversion":"1.40.0","datastoreversion":"75","portalconnection":"connected","factorynew":false,)"
                R"("replacesbridgeid":"none","portalstate":{"signedon":true,"incoming":false,"outgoing":true,)"
                R"("communication":"disconnected"}})");

  // No backup status: no "backup", and so no error code either.
  auto no_backup = std::unique_ptr<BridgeConfiguration>(full.configuration->clone());
  // An error code without a status, a combination the writer has to suppress as a whole.
  const clip::BridgeBackupErrorCode code(clip::BridgeBackupErrorCode::NONE);
  const BridgeBackup backup(nullptr, &code);
  no_backup->set_backup(&backup);
  EXPECT_EQ(written(*no_backup, SERIALIZE_OPTION_ALL).find("backup"), std::string::npos);

  // Other kinds and missing parts.
  EXPECT_EQ(BridgeConfigurationSerializer().serialize(light("1").get(), SERIALIZE_OPTION_ALL), nullptr);
  EXPECT_EQ(BridgeConfigurationSerializer().serialize(nullptr, SERIALIZE_OPTION_ALL), nullptr);
  // With these parts set to null the writer has to skip each one and still produce an object,
  // "{}", rather than a null node or members with null values.
  auto bare = std::make_unique<BridgeConfiguration>();
  bare->set_network_configuration(nullptr);
  bare->set_time_configuration(nullptr);
  bare->set_portal_configuration(nullptr);
  bare->set_system_software_update(nullptr);
  bare->set_backup(nullptr);
  EXPECT_EQ(written(*bare, SERIALIZE_OPTION_ALL), "{}");
}

// Reads, writes everything, reads again, then compares both the objects and the second snapshot.
// The text comparison also catches differences equals() might not look at. The first-generation
// input matters because its snapshot is in "swupdate2" form, so its second read takes the other
// update path and must reach the same state.
TEST(BridgeConfigurationSerializerTest, AllReadsBackEqual) {
  for (const char* text : {FULL_CONFIG, R"({"name": "first generation", "mac": "12:34:56:0a:1b:2c",
                                          "swversion": "01008554", "swupdate": {"updatestate": 2,
                                          "devicetypes": {"bridge": true}}})"}) {
    const Read first = read_configuration(text);
    ASSERT_NE(first.configuration, nullptr);
    const std::string snapshot = written(*first.configuration, SERIALIZE_OPTION_ALL);
    const Read second = read_configuration(snapshot);
    ASSERT_NE(second.configuration, nullptr) << snapshot;
    EXPECT_TRUE(first.configuration->equals(*second.configuration)) << snapshot;
    EXPECT_EQ(written(*second.configuration, SERIALIZE_OPTION_ALL), snapshot);
  }
  // The internet-services part is not written: it reads back empty.
  const Read services = read_configuration(R"({"internetservices": {"internet": "connected", "remoteaccess":
      "disconnected", "time": "connected", "swupdate": "connected"}})");
  const BridgeInternetServicesConfiguration* read_services =
      services.configuration->get_internet_services_configuration();
  ASSERT_NE(read_services->get_remote_access(), nullptr);
  EXPECT_EQ(read_services->get_remote_access()->get(), clip::ConnectionState::DISCONNECTED.get());
  const Read back = read_configuration(written(*services.configuration, SERIALIZE_OPTION_ALL));
  // The part itself is still there after reading back; it is empty, not null.
  EXPECT_TRUE(back.configuration->get_internet_services_configuration()->is_empty());
}

// Hostile sizes: a whitelist of 50,000 entries, and first-generation device
// lists naming 20,000 lights among 20,000 known lights. Both must grow
// linearly (a list scanned per object grows quadratically).
TEST(BridgeConfigurationParserTest, HostileSizesGrowLinearly) {
  // Builds a whitelist with a distinct user name per entry, so every entry must show up in the
  // result.
  const auto whitelist_text = [](int count) {
    std::string text = R"({"whitelist": {)";
    for (int i = 0; i < count; ++i) {
      // The inner parentheses make the first addition one of a literal and a std::string. Without
      // them two character pointers would be added, which does not compile.
      text += (i == 0 ? "" : ",") + ("\"user-" + std::to_string(i)) +
              R"(": {"last use date": "2026-03-01T09:00:00", "create date": "2026-01-01T00:00:00", "name": "app#dev"})";
    }
    return text + "}}";
  };
  EXPECT_TRUE(zub_test::grows_linearly(50000, [&](int count) {
    const JSONNode node = json(whitelist_text(count), "config");
    BridgeConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    // Declared outside the timed block so the objects can be counted afterwards and freeing them
    // is not part of the measured time. Building the text and the node is left out of the timing
    // as well.
    ParseResult result;
    const auto elapsed = zub_test::time_of([&] { result = parser.parse(node); });
    EXPECT_EQ(result.get_domain_object_count(), static_cast<std::size_t>(count) + 1);
    return elapsed;
  }));

  EXPECT_TRUE(zub_test::grows_linearly(20000, [&](int count) {
    std::string text = R"({"swupdate": {"updatestate": 1, "devicetypes": {"lights": [)";
    std::vector<std::unique_ptr<LightPoint>> lights;
    zubsdk_lib::Vector<IDomainObject*> known;
    known.reserve(count);
    for (int i = 0; i < count; ++i) {
      // For a count of 3 the text lists 3, 2, 1 while the lights are numbered 1, 2, 3. With
      // opposite orders, a front-to-back search per light cannot pass by finding its match at
      // once.
      const std::string id = std::to_string(count - i);  // listed in the other order
      text += (i == 0 ? "\"" : ",\"") + id + "\"";
      lights.push_back(light(std::to_string(i + 1).c_str()));
      // The vector of unique_ptrs may move its elements as it grows, but the lights themselves
      // stay where they are, so these pointers remain valid.
      known.push_back(lights.back().get());
    }
    const JSONNode node = json(text + "]}}}", "config");
    BridgeConfigurationParser parser(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    const auto elapsed = zub_test::time_of([&] { parser.parse(node, known); });
    // The last light carries the highest identifier, which is the first in the list. Checking it
    // shows that the matching really ran and the time was not that of a parse that gave up early.
    EXPECT_EQ(device_state_of(*lights.back()), clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_TRANSFERRING);
    return elapsed;
  }));
}

}  // namespace
}  // namespace zubsdk
