// Every CLIP string constant against its expected text, with the counts of
// each group and the spellings that are easy to get wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "src/domain/types/clip/Constants.h"

namespace {

using zubsdk::clip::Constants;

// One expectation: a constant from the library beside the text it must hold. The three tables of
// these rows go through check_group, which compares the two texts and rejects a repeated name,
// while the tests at the end compare chosen constants directly, without the tables.
struct ConstantRow {
  // Labels failure messages and is the key of the duplicate check, so it must be unique within its
  // table. The same name may stand in two tables: XY, TEMPERATURE and STREAMING are both
  // attributes and values.
  const char* name;
  const char* text;      // the constant
  // A literal typed independently of the library header. Taking it from the constant would make
  // the check compare a text with itself.
  const char* expected;
};

// Many keys are the constant's name in lower case with the underscores removed, as in
// TRANSITION_TIME and transitiontime, but that isn't a rule to derive them by: ALL_ON keeps its
// underscore, CREATE_DATE has a space, and THRESHOLD_DARK is shortened to tholddark. Texts may
// repeat between rows, such as lastupdated for LAST_UPDATED and BACKUP_LAST_UPDATED, so uniqueness
// is checked on names only. Adding or removing a row means changing the count that the test passes
// to check_group.
const ConstantRow ATTRIBUTES[] = {
    {"IDENTIFIER", Constants::Attribute::IDENTIFIER, "id"},
    {"DESCRIPTION", Constants::Attribute::DESCRIPTION, "description"},
    {"TYPE", Constants::Attribute::TYPE, "type"},
    {"NAME", Constants::Attribute::NAME, "name"},
    {"RECYCLE", Constants::Attribute::RECYCLE, "recycle"},
    {"MODEL_ID", Constants::Attribute::MODEL_ID, "modelid"},
    {"UNIQUE_ID", Constants::Attribute::UNIQUE_ID, "uniqueid"},
    {"OWNER", Constants::Attribute::OWNER, "owner"},
    {"ADDRESS", Constants::Attribute::ADDRESS, "address"},
    {"STATE", Constants::Attribute::STATE, "state"},
    {"LOCATIONS", Constants::Attribute::LOCATIONS, "locations"},
    {"STREAM", Constants::Attribute::STREAM, "stream"},
    {"MANUFACTURER_NAME", Constants::Attribute::MANUFACTURER_NAME, "manufacturername"},
    {"SW_VERSION", Constants::Attribute::SW_VERSION, "swversion"},
    {"LIGHTS", Constants::Attribute::LIGHTS, "lights"},
    {"SENSORS", Constants::Attribute::SENSORS, "sensors"},
    {"STATUS", Constants::Attribute::STATUS, "status"},
    {"TRANSITION_TIME", Constants::Attribute::TRANSITION_TIME, "transitiontime"},
    {"LAST_UPDATED", Constants::Attribute::LAST_UPDATED, "lastupdated"},
    {"CREATED", Constants::Attribute::CREATED, "created"},
    {"CONFIG", Constants::Attribute::CONFIG, "config"},
    {"URL", Constants::Attribute::URL, "url"},
    {"LOCAL_TIME", Constants::Attribute::LOCAL_TIME, "localtime"},
    {"ALERT", Constants::Attribute::ALERT, "alert"},
    {"ON", Constants::Attribute::ON, "on"},
    {"REACHABLE", Constants::Attribute::REACHABLE, "reachable"},
    {"LED_INDICATION", Constants::Attribute::LED_INDICATION, "ledindication"},
    {"PENDING", Constants::Attribute::PENDING, "pending"},
    {"LAST_SCAN", Constants::Attribute::LAST_SCAN, "lastscan"},
    {"WHITELIST", Constants::Attribute::WHITELIST, "whitelist"},
    {"SCENES", Constants::Attribute::SCENES, "scenes"},
    {"GROUPS", Constants::Attribute::GROUPS, "groups"},
    {"SCHEDULES", Constants::Attribute::SCHEDULES, "schedules"},
    {"RULES", Constants::Attribute::RULES, "rules"},
    {"RESOURCE_LINKS", Constants::Attribute::RESOURCE_LINKS, "resourcelinks"},
    {"LAST_USE_DATE", Constants::Attribute::LAST_USE_DATE, "last use date"},
    {"CREATE_DATE", Constants::Attribute::CREATE_DATE, "create date"},
    {"USERNAME", Constants::Attribute::USERNAME, "username"},
    {"DEVICE_TYPE", Constants::Attribute::DEVICE_TYPE, "devicetype"},
    {"GROUP_CLASS", Constants::Attribute::GROUP_CLASS, "class"},
    {"ALL_ON", Constants::Attribute::ALL_ON, "all_on"},
    {"ANY_ON", Constants::Attribute::ANY_ON, "any_on"},
    {"PROXY_MODE", Constants::Attribute::PROXY_MODE, "proxymode"},
    {"PROXY_NODE", Constants::Attribute::PROXY_NODE, "proxynode"},
    {"LUMINAIRE_UNIQUE_ID", Constants::Attribute::LUMINAIRE_UNIQUE_ID, "luminaireuniqueid"},
    {"BRI", Constants::Attribute::BRI, "bri"},
    {"EFFECT", Constants::Attribute::EFFECT, "effect"},
    {"HUE", Constants::Attribute::HUE, "hue"},
    {"SAT", Constants::Attribute::SAT, "sat"},
    {"XY", Constants::Attribute::XY, "xy"},
    {"CT", Constants::Attribute::CT, "ct"},
    {"COLOR_MODE", Constants::Attribute::COLOR_MODE, "colormode"},
    {"BRI_INC", Constants::Attribute::BRI_INC, "bri_inc"},
    {"HUE_INC", Constants::Attribute::HUE_INC, "hue_inc"},
    {"SAT_INC", Constants::Attribute::SAT_INC, "sat_inc"},
    {"XY_INC", Constants::Attribute::XY_INC, "xy_inc"},
    {"CT_INC", Constants::Attribute::CT_INC, "ct_inc"},
    {"MODE", Constants::Attribute::MODE, "mode"},
    {"ACTIONS", Constants::Attribute::ACTIONS, "actions"},
    {"CONDITIONS", Constants::Attribute::CONDITIONS, "conditions"},
    {"LAST_TRIGGERED", Constants::Attribute::LAST_TRIGGERED, "lasttriggered"},
    {"TIMES_TRIGGERED", Constants::Attribute::TIMES_TRIGGERED, "timestriggered"},
    {"ACTIVE", Constants::Attribute::ACTIVE, "active"},
    {"VERSION", Constants::Attribute::VERSION, "version"},
    {"LOCKED", Constants::Attribute::LOCKED, "locked"},
    {"APP_DATA", Constants::Attribute::APP_DATA, "appdata"},
    {"PICTURE", Constants::Attribute::PICTURE, "picture"},
    {"LIGHT_STATES", Constants::Attribute::LIGHT_STATES, "lightstates"},
    {"STORE_LIGHT_STATE", Constants::Attribute::STORE_LIGHT_STATE, "storelightstate"},
    {"DATA", Constants::Attribute::DATA, "data"},
    {"TIME", Constants::Attribute::TIME, "time"},
    {"COMMAND", Constants::Attribute::COMMAND, "command"},
    {"START_TIME", Constants::Attribute::START_TIME, "starttime"},
    {"AUTO_DELETE", Constants::Attribute::AUTO_DELETE, "autodelete"},
    {"SENSOR_TYPE", Constants::Attribute::SENSOR_TYPE, "type"},
    {"PRESENCE", Constants::Attribute::PRESENCE, "presence"},
    {"DAYLIGHT", Constants::Attribute::DAYLIGHT, "daylight"},
    {"BATTERY", Constants::Attribute::BATTERY, "battery"},
    {"USERTEST", Constants::Attribute::USERTEST, "usertest"},
    {"LONGITUDE", Constants::Attribute::LONGITUDE, "long"},
    {"LATITUDE", Constants::Attribute::LATITUDE, "lat"},
    {"SUNRISE_OFFSET", Constants::Attribute::SUNRISE_OFFSET, "sunriseoffset"},
    {"SUNSET_OFFSET", Constants::Attribute::SUNSET_OFFSET, "sunsetoffset"},
    {"CONFIGURED", Constants::Attribute::CONFIGURED, "configured"},
    {"HUMIDITY", Constants::Attribute::HUMIDITY, "humidity"},
    {"TEMPERATURE", Constants::Attribute::TEMPERATURE, "temperature"},
    {"FLAG", Constants::Attribute::FLAG, "flag"},
    {"RADIUS", Constants::Attribute::RADIUS, "radius"},
    {"DEVICE", Constants::Attribute::DEVICE, "device"},
    {"SENSITIVITY", Constants::Attribute::SENSITIVITY, "sensitivity"},
    {"MAXIMUM_SENSITIVITY", Constants::Attribute::MAXIMUM_SENSITIVITY, "sensitivitymax"},
    {"OPEN", Constants::Attribute::OPEN, "open"},
    {"DARK", Constants::Attribute::DARK, "dark"},
    {"LIGHT_LEVEL", Constants::Attribute::LIGHT_LEVEL, "lightlevel"},
    {"THRESHOLD_DARK", Constants::Attribute::THRESHOLD_DARK, "tholddark"},
    {"THRESHOLD_OFFSET", Constants::Attribute::THRESHOLD_OFFSET, "tholdoffset"},
    {"BUTTON_EVENT", Constants::Attribute::BUTTON_EVENT, "buttonevent"},
    {"METHOD", Constants::Attribute::METHOD, "method"},
    {"BODY", Constants::Attribute::BODY, "body"},
    {"OPERATOR", Constants::Attribute::OPERATOR, "operator"},
    {"VALUE", Constants::Attribute::VALUE, "value"},
    {"SW_UPDATE", Constants::Attribute::SW_UPDATE, "swupdate"},
    {"SW_UPDATE2", Constants::Attribute::SW_UPDATE2, "swupdate2"},
    {"BRIDGE_ID", Constants::Attribute::BRIDGE_ID, "bridgeid"},
    {"ZIGBEE_CHANNEL", Constants::Attribute::ZIGBEE_CHANNEL, "zigbeechannel"},
    {"MAC", Constants::Attribute::MAC, "mac"},
    {"DHCP", Constants::Attribute::DHCP, "dhcp"},
    {"IP_ADDRESS", Constants::Attribute::IP_ADDRESS, "ipaddress"},
    {"NETMASK", Constants::Attribute::NETMASK, "netmask"},
    {"GATEWAY", Constants::Attribute::GATEWAY, "gateway"},
    {"UTC", Constants::Attribute::UTC, "UTC"},
    {"TIME_ZONE", Constants::Attribute::TIME_ZONE, "timezone"},
    {"API_VERSION", Constants::Attribute::API_VERSION, "apiversion"},
    {"DATASTORE_VERSION", Constants::Attribute::DATASTORE_VERSION, "datastoreversion"},
    {"SW_UPDATE_STATE", Constants::Attribute::SW_UPDATE_STATE, "updatestate"},
    {"TOUCH_LINK", Constants::Attribute::TOUCH_LINK, "touchlink"},
    {"LAST_INSTALL", Constants::Attribute::LAST_INSTALL, "lastinstall"},
    {"BRIDGE", Constants::Attribute::BRIDGE, "bridge"},
    {"CHECK_FOR_UPDATE", Constants::Attribute::CHECK_FOR_UPDATE, "checkforupdate"},
    {"SW_UPDATE_TIME", Constants::Attribute::SW_UPDATE_TIME, "updatetime"},
    {"DEVICE_TYPES", Constants::Attribute::DEVICE_TYPES, "devicetypes"},
    {"DEVICE_TYPES_BRIDGE", Constants::Attribute::DEVICE_TYPES_BRIDGE, "bridge"},
    {"DEVICE_TYPES_LIGHTS", Constants::Attribute::DEVICE_TYPES_LIGHTS, "lights"},
    {"DEVICE_TYPES_SENSORS", Constants::Attribute::DEVICE_TYPES_SENSORS, "sensors"},
    {"TEXT", Constants::Attribute::TEXT, "text"},
    {"NOTIFY", Constants::Attribute::NOTIFY, "notify"},
    {"SW_UPDATE_AUTO_INSTALL", Constants::Attribute::SW_UPDATE_AUTO_INSTALL, "autoinstall"},
    {"INSTALL", Constants::Attribute::INSTALL, "install"},
    {"LAST_CHANGE", Constants::Attribute::LAST_CHANGE, "lastchange"},
    {"LINK_BUTTON", Constants::Attribute::LINK_BUTTON, "linkbutton"},
    {"PORTAL_SERVICES", Constants::Attribute::PORTAL_SERVICES, "portalservices"},
    {"PORTAL_CONNECTION", Constants::Attribute::PORTAL_CONNECTION, "portalconnection"},
    {"PORTAL_STATE", Constants::Attribute::PORTAL_STATE, "portalstate"},
    {"PORTAL_STATE_SIGNED_ON", Constants::Attribute::PORTAL_STATE_SIGNED_ON, "signedon"},
    {"PORTAL_STATE_INCOMING", Constants::Attribute::PORTAL_STATE_INCOMING, "incoming"},
    {"PORTAL_STATE_OUTGOING", Constants::Attribute::PORTAL_STATE_OUTGOING, "outgoing"},
    {"PORTAL_STATE_COMMUNICATION", Constants::Attribute::PORTAL_STATE_COMMUNICATION, "communication"},
    {"REBOOT", Constants::Attribute::REBOOT, "reboot"},
    {"FACTORY_NEW", Constants::Attribute::FACTORY_NEW, "factorynew"},
    {"REPLACES_BRIDGE_ID", Constants::Attribute::REPLACES_BRIDGE_ID, "replacesbridgeid"},
    {"STARTER_KIT_ID", Constants::Attribute::STARTER_KIT_ID, "starterkitid"},
    {"BACKUP", Constants::Attribute::BACKUP, "backup"},
    {"BACKUP_STATUS", Constants::Attribute::BACKUP_STATUS, "status"},
    {"BACKUP_ERROR_CODE", Constants::Attribute::BACKUP_ERROR_CODE, "errorcode"},
    {"BACKUP_LAST_UPDATED", Constants::Attribute::BACKUP_LAST_UPDATED, "lastupdated"},
    {"HOMEKIT", Constants::Attribute::HOMEKIT, "homekit"},
    {"HOMEKIT_RESET_PAIRING", Constants::Attribute::HOMEKIT_RESET_PAIRING, "factoryreset"},
    {"INTERNET_SERVICES", Constants::Attribute::INTERNET_SERVICES, "internetservices"},
    {"INTERNET", Constants::Attribute::INTERNET, "internet"},
    {"REMOTE_ACCESS", Constants::Attribute::REMOTE_ACCESS, "remoteaccess"},
    {"CLASS_ID", Constants::Attribute::CLASS_ID, "classid"},
    {"LINKS", Constants::Attribute::LINKS, "links"},
    {"SCENE", Constants::Attribute::SCENE, "scene"},
    {"AVAILABLE", Constants::Attribute::AVAILABLE, "available"},
    {"ZGP", Constants::Attribute::ZGP, "zgp"},
    {"ZLL", Constants::Attribute::ZLL, "zll"},
    {"CLIP", Constants::Attribute::CLIP, "clip"},
    {"WHITELISTS", Constants::Attribute::WHITELISTS, "whitelists"},
    {"CAPABILITIES", Constants::Attribute::CAPABILITIES, "capabilities"},
    {"STREAMING", Constants::Attribute::STREAMING, "streaming"},
    {"RENDERER", Constants::Attribute::RENDERER, "renderer"},
    {"PROXY", Constants::Attribute::PROXY, "proxy"},
};

// Texts that stand as values rather than keys. Case is part of the text: TEMPERATURE is
// Temperature here and temperature among the attributes, and LightLevel is capitalised while
// looperror is not. Many of these texts also stand in the clip_text column of
// EnumerationMembers.h, so a changed spelling, such as that of not stable, has to be changed in
// both places.
const ConstantRow VALUES[] = {
    {"ERROR", Constants::Value::ERROR, "error"},
    {"SUCCESS", Constants::Value::SUCCESS, "success"},
    {"NONE", Constants::Value::NONE, "none"},
    {"ENABLED", Constants::Value::ENABLED, "enabled"},
    {"DISABLED", Constants::Value::DISABLED, "disabled"},
    {"SELECT", Constants::Value::SELECT, "select"},
    {"LSELECT", Constants::Value::LSELECT, "lselect"},
    {"HUE_SATURATION", Constants::Value::HUE_SATURATION, "hs"},
    {"XY", Constants::Value::XY, "xy"},
    {"COLOR_TEMPERATURE", Constants::Value::COLOR_TEMPERATURE, "ct"},
    {"COLOR_LOOP", Constants::Value::COLOR_LOOP, "colorloop"},
    {"LIGHT_SOURCE", Constants::Value::LIGHT_SOURCE, "LightSource"},
    {"LIGHT_GROUP", Constants::Value::LIGHT_GROUP, "LightGroup"},
    {"LUMINAIRE", Constants::Value::LUMINAIRE, "Luminaire"},
    {"ROOM", Constants::Value::ROOM, "Room"},
    {"ENTERTAINMENT", Constants::Value::ENTERTAINMENT, "Entertainment"},
    {"TEMPERATURE", Constants::Value::TEMPERATURE, "Temperature"},
    {"HUMIDITY", Constants::Value::HUMIDITY, "Humidity"},
    {"DAYLIGHT", Constants::Value::DAYLIGHT, "Daylight"},
    {"LIGHT_LEVEL", Constants::Value::LIGHT_LEVEL, "LightLevel"},
    {"GENERIC_FLAG", Constants::Value::GENERIC_FLAG, "GenericFlag"},
    {"GENERIC_STATUS", Constants::Value::GENERIC_STATUS, "GenericStatus"},
    {"PRESENCE", Constants::Value::PRESENCE, "Presence"},
    {"GEOFENCE", Constants::Value::GEOFENCE, "Geofence"},
    {"OPEN_CLOSE", Constants::Value::OPEN_CLOSE, "OpenClose"},
    {"SWITCH", Constants::Value::SWITCH, "Switch"},
    {"LIVING_ROOM", Constants::Value::LIVING_ROOM, "Living room"},
    {"KITCHEN", Constants::Value::KITCHEN, "Kitchen"},
    {"DINING", Constants::Value::DINING, "Dining"},
    {"BEDROOM", Constants::Value::BEDROOM, "Bedroom"},
    {"KIDS_BEDROOM", Constants::Value::KIDS_BEDROOM, "Kids bedroom"},
    {"BATHROOM", Constants::Value::BATHROOM, "Bathroom"},
    {"NURSERY", Constants::Value::NURSERY, "Nursery"},
    {"RECREATION", Constants::Value::RECREATION, "Recreation"},
    {"OFFICE", Constants::Value::OFFICE, "Office"},
    {"GYM", Constants::Value::GYM, "Gym"},
    {"HALLWAY", Constants::Value::HALLWAY, "Hallway"},
    {"TOILET", Constants::Value::TOILET, "Toilet"},
    {"FRONT_DOOR", Constants::Value::FRONT_DOOR, "Front door"},
    {"GARAGE", Constants::Value::GARAGE, "Garage"},
    {"TERRACE", Constants::Value::TERRACE, "Terrace"},
    {"GARDEN", Constants::Value::GARDEN, "Garden"},
    {"DRIVEWAY", Constants::Value::DRIVEWAY, "Driveway"},
    {"CARPORT", Constants::Value::CARPORT, "Carport"},
    {"TV", Constants::Value::TV, "TV"},
    {"FREE", Constants::Value::FREE, "Free"},
    {"OTHER", Constants::Value::OTHER, "Other"},
    {"AUTO", Constants::Value::AUTO, "auto"},
    {"MANUAL", Constants::Value::MANUAL, "manual"},
    {"HOME_AUTOMATION", Constants::Value::HOME_AUTOMATION, "homeautomation"},
    {"STREAMING", Constants::Value::STREAMING, "streaming"},
    {"CONNECTED", Constants::Value::CONNECTED, "connected"},
    {"DISCONNECTED", Constants::Value::DISCONNECTED, "disconnected"},
    {"CONNECTING", Constants::Value::CONNECTING, "connecting"},
    {"LOOP_ERROR", Constants::Value::LOOP_ERROR, "looperror"},
    {"RESOURCE_DELETED", Constants::Value::RESOURCE_DELETED, "resourcedeleted"},
    {"EQ", Constants::Value::EQ, "eq"},
    {"GT", Constants::Value::GT, "gt"},
    {"LT", Constants::Value::LT, "lt"},
    {"DX", Constants::Value::DX, "dx"},
    {"DDX", Constants::Value::DDX, "ddx"},
    {"STABLE", Constants::Value::STABLE, "stable"},
    {"NOT_STABLE", Constants::Value::NOT_STABLE, "not stable"},
    {"IN", Constants::Value::IN, "in"},
    {"NOT_IN", Constants::Value::NOT_IN, "not in"},
    {"IDLE", Constants::Value::IDLE, "idle"},
    {"START_MIGRATION", Constants::Value::START_MIGRATION, "startmigration"},
    {"FILEREADY_DISABLED", Constants::Value::FILEREADY_DISABLED, "fileready_disabled"},
    {"PREPARE_RESTORE", Constants::Value::PREPARE_RESTORE, "prepare_restore"},
    {"RESTORING", Constants::Value::RESTORING, "restoring"},
    {"LINK", Constants::Value::LINK, "Link"},
    {"BRIDGE_V1_MODEL_ID", Constants::Value::BRIDGE_V1_MODEL_ID, "VRX205"},
    {"BRIDGE_V2_MODEL_ID", Constants::Value::BRIDGE_V2_MODEL_ID, "VRX207"},
    {"UNKNOWN", Constants::Value::UNKNOWN, "unknown"},
    {"NOT_UPDATABLE", Constants::Value::NOT_UPDATABLE, "notupdatable"},
    {"NO_UPDATES", Constants::Value::NO_UPDATES, "noupdates"},
    {"TRANSFERRING", Constants::Value::TRANSFERRING, "transferring"},
    {"READY_TO_INSTALL", Constants::Value::READY_TO_INSTALL, "readytoinstall"},
    {"ANY_READY_TO_INSTALL", Constants::Value::ANY_READY_TO_INSTALL, "anyreadytoinstall"},
    {"ALL_READY_TO_INSTALL", Constants::Value::ALL_READY_TO_INSTALL, "allreadytoinstall"},
    {"INSTALLING", Constants::Value::INSTALLING, "installing"},
    {"BATTERY_LOW", Constants::Value::BATTERY_LOW, "batterylow"},
    {"IMAGE_REJECTED", Constants::Value::IMAGE_REJECTED, "imagerejected"},
    {"V1", Constants::Value::V1, "v1"},
    {"V2", Constants::Value::V2, "v2"},
};

// Each path is the key of the matching attribute between two slashes: LIGHTS is lights as an
// attribute and /lights/ here. Both slashes belong to the constant, so joining it to another part
// with one more slash would give a doubled one.
const ConstantRow PATHS[] = {
    {"LIGHTS", Constants::Path::LIGHTS, "/lights/"},
    {"SCENES", Constants::Path::SCENES, "/scenes/"},
    {"GROUPS", Constants::Path::GROUPS, "/groups/"},
    {"SCHEDULES", Constants::Path::SCHEDULES, "/schedules/"},
    {"SENSORS", Constants::Path::SENSORS, "/sensors/"},
    {"RULES", Constants::Path::RULES, "/rules/"},
    {"RESOURCE_LINKS", Constants::Path::RESOURCE_LINKS, "/resourcelinks/"},
};

// Usable in constant expressions, hence while other static tables are built.
static_assert(Constants::Attribute::STATE[0] == 's', "constants are constexpr");
// Index 7 is the closing slash: the opening slash is 0 and the six letters of lights take 1 to 6.
// Reading the last character at compile time shows that more than the first character is constant
// data. A shorter path would stop the build here.
static_assert(Constants::Path::LIGHTS[7] == '/', "constants are constexpr");

// Shared check for the three tables. Taking the array by reference keeps its length, which N
// receives from the argument; a plain pointer parameter would lose it. The result is void because
// a gtest ASSERT returns from the enclosing function without a value. Such a return ends this
// helper and not the test that called it.
template <std::size_t N>
void check_group(const ConstantRow (&rows)[N], std::size_t expected_count) {
  // Needed beside the row checks, because the loop sees only rows that exist: a deleted row would
  // leave the other checks passing. The failure isn't fatal, so the rows are still compared.
  EXPECT_EQ(N, expected_count);
  // Holds strings, so names are compared by content; a set of char pointers would compare
  // addresses and could miss a duplicate.
  std::set<std::string> names;
  for (const ConstantRow& row : rows) {
    ASSERT_NE(row.text, nullptr) << row.name;
    // Compares characters, including their case; EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(row.text, row.expected) << row.name;
    // insert returns a pair whose second is false when the name is already there. This catches a
    // row that was copied and only half edited, such as a second TYPE row.
    EXPECT_TRUE(names.insert(row.name).second) << "duplicate name " << row.name;
  }
}

// The count is the number of rows in the table, not of distinct texts: TYPE and SENSOR_TYPE both
// read type and count as two of the 162.
TEST(ClipConstantsTest, AttributesAreTheKeysOfTheCLIPBodies) { check_group(ATTRIBUTES, 162); }

// The 85 rows include texts that are easily mixed up, such as readytoinstall, anyreadytoinstall
// and allreadytoinstall, which differ only in their prefix.
TEST(ClipConstantsTest, ValuesAreTheCLIPValueTexts) { check_group(VALUES, 85); }

// Runs the common table check first and then tests the shape of each path on the constant itself.
// The second part doesn't use the expected column, so it would still fail if a constant and its
// expected text both lost a slash.
TEST(ClipConstantsTest, PathsBeginAndEndWithASlash) {
  check_group(PATHS, 7);
  for (const ConstantRow& row : PATHS) {
    // strlen leaves out the terminator, so for /rules/ the length is 7 and the last character has
    // index 6.
    const std::size_t length = std::strlen(row.text);
    // Fatal, because length - 1 on an empty text would wrap round to the largest std::size_t and
    // index far outside it. Requiring 2 rather than 1 also rejects a lone slash, which would
    // otherwise pass as both the first and the last character.
    ASSERT_GE(length, 2u);
    EXPECT_EQ(row.text[0], '/') << row.name;
    EXPECT_EQ(row.text[length - 1], '/') << row.name;
  }
}

// States chosen spellings a second time, outside the tables. The repetition matters when a
// constant and its table row are changed together: the row check would pass, and this test would
// still fail. An intended change of such a text therefore has to be made here as well.
TEST(ClipConstantsTest, SpellingsThatDifferFromTheirNames) {
  EXPECT_STREQ(Constants::Attribute::GROUP_CLASS, "class");
  // The key is cut to long, and the next one to lat, where the names have the full words.
  EXPECT_STREQ(Constants::Attribute::LONGITUDE, "long");
  EXPECT_STREQ(Constants::Attribute::LATITUDE, "lat");
  // The key holds neither homekit nor pairing, so a search for the words of the name won't find
  // it.
  EXPECT_STREQ(Constants::Attribute::HOMEKIT_RESET_PAIRING, "factoryreset");
  // The SW part is dropped, as it is in SW_UPDATE_TIME and SW_UPDATE_AUTO_INSTALL, whose keys are
  // updatetime and autoinstall, while SW_UPDATE itself keeps it as swupdate.
  EXPECT_STREQ(Constants::Attribute::SW_UPDATE_STATE, "updatestate");
  // The word order is turned round: sensitivity comes first and maximum is cut to max.
  EXPECT_STREQ(Constants::Attribute::MAXIMUM_SENSITIVITY, "sensitivitymax");
  // In capitals, unlike the other attribute keys. Lowering the case of keys before a lookup would
  // miss it.
  EXPECT_STREQ(Constants::Attribute::UTC, "UTC");
  EXPECT_STREQ(Constants::Attribute::VALUE, "value");
  // The words are separated by real spaces, not underscores; create date has one too.
  EXPECT_STREQ(Constants::Attribute::LAST_USE_DATE, "last use date");
  // The space is part of the operator's text, here and in not in. Both match the clip_text of
  // ClipConditionOperator 7 and 9.
  EXPECT_STREQ(Constants::Value::NOT_STABLE, "not stable");
  EXPECT_STREQ(Constants::Value::NOT_IN, "not in");
  // Can't be worked out from the constant's name. The V2 constant differs from it only in the last
  // digit, 7 in place of 5, so the two are easy to swap.
  EXPECT_STREQ(Constants::Value::BRIDGE_V1_MODEL_ID, "VRX205");
}

// Pins pairs of constants that must hold one text, so changing one side alone fails. EXPECT_STREQ
// compares characters, so the test passes whether or not the two share storage. The shared texts
// are also why check_group doesn't demand unique texts, and why a key's text alone doesn't tell
// which constant was meant.
TEST(ClipConstantsTest, TextsSharedByTwoNames) {
  EXPECT_STREQ(Constants::Attribute::TYPE, Constants::Attribute::SENSOR_TYPE);
  // The backup constants have no backup prefix in their texts: this one is plain status, and the
  // next is plain lastupdated.
  EXPECT_STREQ(Constants::Attribute::STATUS, Constants::Attribute::BACKUP_STATUS);
  EXPECT_STREQ(Constants::Attribute::LAST_UPDATED, Constants::Attribute::BACKUP_LAST_UPDATED);
  // The DEVICE_TYPES_ constants hold the bare words lights, sensors and bridge, without a
  // devicetypes part.
  EXPECT_STREQ(Constants::Attribute::LIGHTS, Constants::Attribute::DEVICE_TYPES_LIGHTS);
  EXPECT_STREQ(Constants::Attribute::SENSORS, Constants::Attribute::DEVICE_TYPES_SENSORS);
  EXPECT_STREQ(Constants::Attribute::BRIDGE, Constants::Attribute::DEVICE_TYPES_BRIDGE);
}

}  // namespace
