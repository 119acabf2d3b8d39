/*
 * Generates the complete configuration of an invented bridge as JSON, from nothing but the counts
 * in a LargeBridgeSize. Values are computed from an item's index, without clock or random numbers,
 * so the same size gives the same document again. Each section function loops over its count,
 * builds the items as Node trees and hands out the finished Json. Sections refer to one another
 * through the shared id functions, and low indexes are reserved: fixture lights and fixture groups
 * come first, then one entertainment group, and compound sensor devices precede the plain sensors.
 */
#include "simulator/core/LargeBridge.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "simulator/core/LightControl.h"

namespace zubsim {

namespace {

// A member under construction: the generators name a value and add it to its
// parent in one step, the way the answer text reads.
class Node {
 public:
  // A null value has no kind of its own here; it is what the default constructor leaves.
  enum Kind { OBJECT, ARRAY };

  Node() = default;  // null
  explicit Node(Kind kind) : _value(kind == OBJECT ? Json::object() : Json::array()) {}
  // The value may be whatever Json can be built from: text, a number, a flag, or a finished Json
  // such as the whitelist. Elements of arrays pass an empty name.
  template <typename T>
  Node(std::string name, T value) : _name(std::move(name)), _value(std::move(value)) {}

  void set_name(std::string name) { _name = std::move(name); }
  // Objects take the child as a member under its name, arrays as an element.
  void push_back(Node child) {
    // The child's name is dropped in an array, so the order of the calls is all that places an
    // element.
    if (_value.is_array()) {
      _value.push_back(std::move(child._value));
    } else {
      // A new name is appended after the members already there, so the order of the push_back
      // calls is the order in the answer. A name used twice keeps its place and takes the later
      // value.
      _value[child._name] = std::move(child._value);
    }
  }
  // Moves the value out instead of copying a whole section, so it must be the last use of the
  // node.
  Json take() { return std::move(_value); }

 private:
  std::string _name;
  Json _value;
};


// Catalogue models the lights cycle through, with a software version the
// catalogue knows for each and the light's CLIP type text.
enum class LightKind { EXTENDED_COLOR, COLOR, COLOR_TEMPERATURE, DIMMABLE };

// One row describes a light completely. The kind selects the members light_state writes, while
// type_text is the text sent as "type" and, with model_id, the key given to light_control; the two
// must describe the same sort of light.
struct LightModel {
  const char* model_id;
  const char* sw_version;
  const char* manufacturer;
  LightKind kind;
  const char* type_text;
  bool renderer;
  bool proxy;
};

// A light outside the fixtures takes the row of its own index modulo the row count, not counted
// from the first plain light: with 8 fixture lights, light 8 takes row 0 and light 9 row 1.
// Reordering rows therefore changes the model and the state members of existing lights.
constexpr LightModel LIGHT_MODELS[] = {
    {"ZQA101", "5.127.1.26420", "Quillmoor", LightKind::EXTENDED_COLOR, "Extended color light", true, false},
    {"ZQC301", "1.29.0_r21169", "Quillmoor", LightKind::COLOR_TEMPERATURE, "Color temperature light", false, false},
    {"ZQA102", "1.50.2_r30933", "Quillmoor", LightKind::EXTENDED_COLOR, "Extended color light", true, false},
    {"ZQD401", "5.127.1.26420", "Quillmoor", LightKind::DIMMABLE, "Dimmable light", false, false},
    {"ZQB201", "5.105.0.21169", "Quillmoor", LightKind::COLOR, "Color light", false, false},
    {"ZQC303", "2.0.4", "Tessaly", LightKind::COLOR_TEMPERATURE, "Color temperature light", false, false},
    {"ZQA104", "66023861", "Quillmoor", LightKind::EXTENDED_COLOR, "Extended color light", true, true},
    {"ZQD403", "1.04.12", "Tessaly", LightKind::DIMMABLE, "Dimmable light", false, false},
};
// Taken from the table, so a new row joins the cycle without another edit.
constexpr int LIGHT_MODEL_COUNT = static_cast<int>(sizeof(LIGHT_MODELS) / sizeof(LIGHT_MODELS[0]));

// The lights of multi-source fixtures: a panel model with streaming.
constexpr LightModel LUMINAIRE_MODEL = {"ZQA105",           "1.50.2_r30933", "Quillmoor", LightKind::EXTENDED_COLOR,
                                        "Extended color light", true,         true};

constexpr const char* ROOM_CLASSES[] = {"Living room", "Kitchen", "Bedroom", "Office", "Hallway",
                                        "Bathroom",    "Dining",  "Garden",  "Kids bedroom"};
constexpr const char* ROOM_NAMES[] = {"Living room", "Kitchen", "Bedroom", "Study", "Hall",
                                      "Bathroom",    "Dining",  "Garden",  "Play room"};
// Counts the classes but also indexes ROOM_NAMES, so the two lists must keep the same length and
// pair up by position.
constexpr int ROOM_KINDS = static_cast<int>(sizeof(ROOM_CLASSES) / sizeof(ROOM_CLASSES[0]));

constexpr const char* LIGHT_NAMES[] = {"Desk", "Ceiling", "Reading", "Corner", "Shelf", "Window", "Table", "Wall"};
constexpr int LIGHT_NAME_COUNT = static_cast<int>(sizeof(LIGHT_NAMES) / sizeof(LIGHT_NAMES[0]));

// Groups each fixture takes: one Luminaire group and two LightSource groups.
constexpr int GROUPS_PER_FIXTURE = 3;
// fixture_group spells out four lights and splits them two and two, so another number here needs a
// change there as well.
constexpr int LIGHTS_PER_FIXTURE = 4;

Node object_named(const std::string& name) {
  Node node(Node::OBJECT);
  node.set_name(name);
  return node;
}

Node array_named(const std::string& name) {
  Node node(Node::ARRAY);
  node.set_name(name);
  return node;
}

// Writes two numbers as an array, x before y; the position is the only thing that tells them
// apart.
Node pair(const char* name, double x, double y) {
  Node node = array_named(name);
  node.push_back(Node("", x));
  node.push_back(Node("", y));
  return node;
}

// A locally administered (bit 1 of the first byte) 64-bit device address,
// unique per (space, index), with the end-point suffix of a light.
std::string device_address(int space, int index) {
  char text[40];
  // The index fills three bytes, which keeps addresses of one space distinct below 2^24; the last
  // byte is computed from the index and adds variety only. Space 0x11, index 1 gives
  // "02:5a:7e:11:00:00:01:25-0b". Lights use space 0x11 and fixtures 0x4c; sensor_address puts
  // 0x5e in the same byte, which keeps sensors apart from both.
  std::snprintf(text, sizeof(text), "02:5a:7e:%02x:%02x:%02x:%02x:%02x-0b", space & 0xFF, (index >> 16) & 0xFF,
                (index >> 8) & 0xFF, index & 0xFF, (index * 37) & 0xFF);
  return text;
}

// "2026-MM-DDTHH:MM:SS", varied by n.
std::string date_text(int n) {
  char text[40];
  // Days stop at 28 so that the date exists in every month. n = 3 gives "2026-04-04T03:21:39". The
  // fields vary independently, so a larger n is not a later date: 11 falls in December, 12 in
  // January. n must not be negative.
  std::snprintf(text, sizeof(text), "2026-%02d-%02dT%02d:%02d:%02d", 1 + n % 12, 1 + n % 28, n % 24, (n * 7) % 60,
                (n * 13) % 60);
  return text;
}

bool is_luminaire_light(const LargeBridgeSize& size, int light) {
  // Fixtures occupy the lights from index 0 without gaps, so a single comparison decides; with 2
  // fixtures, lights 0 to 7 belong to them.
  return light < LargeBridge::luminaire_count(size) * LIGHTS_PER_FIXTURE;
}

// Refers to a row of the constant tables, so the result stays valid for the whole run and nothing
// is copied.
const LightModel& model_of(const LargeBridgeSize& size, int light) {
  return is_luminaire_light(size, light) ? LUMINAIRE_MODEL : LIGHT_MODELS[light % LIGHT_MODEL_COUNT];
}

// A light state as the bridge reports it for that kind of light; variant
// changes the values.
Node light_state(LightKind kind, int variant, bool full) {
  // The kind decides which members appear and variant only their values, so a light gets no colour
  // member its type lacks. The factors spread neighbouring variants apart while the remainders
  // keep the ranges: bri 1 to 254, hue 0 to 65535, sat 0 to 254, ct 153 to 499. Variant 5 gives
  // bri 186.
  Node state = object_named("state");
  state.push_back(Node("on", variant % 3 != 0));
  state.push_back(Node("bri", 1 + (variant * 37) % 254));
  const bool colour = kind == LightKind::EXTENDED_COLOR || kind == LightKind::COLOR;
  const bool white = kind == LightKind::EXTENDED_COLOR || kind == LightKind::COLOR_TEMPERATURE;
  if (colour) {
    state.push_back(Node("hue", (variant * 2731) % 65536));
    state.push_back(Node("sat", (variant * 53) % 255));
    state.push_back(pair("xy", 0.15 + (variant % 50) / 100.0, 0.1 + (variant % 40) / 100.0));
  }
  if (white) {
    state.push_back(Node("ct", 153 + (variant * 11) % 347));
  }
  // Only the live state of a light carries these members; scene light states and group actions are
  // built without them.
  if (full) {
    state.push_back(Node("alert", "none"));
    if (colour) {
      state.push_back(Node("effect", "none"));
    }
    if (colour || white) {
      // Extended color lights have both colour and white values, and colour wins: even variants
      // report "xy", odd ones "hs". "ct" is left to the lights with white only.
      state.push_back(Node("colormode", colour ? (variant % 2 == 0 ? "xy" : "hs") : "ct"));
    }
    state.push_back(Node("mode", "homeautomation"));
    // Variants 0, 17, 34 and so on are unreachable, so the first light of the bridge is both off
    // and unreachable.
    state.push_back(Node("reachable", variant % 17 != 0));
  }
  return state;
}

Node group_state(int variant) {
  Node state = object_named("state");
  // A multiple of 4 is also even, so all_on never appears without any_on. Both follow from the
  // variant alone and are not worked out from the states of the group's lights.
  state.push_back(Node("all_on", variant % 4 == 0));
  state.push_back(Node("any_on", variant % 2 == 0));
  return state;
}

Node group_action(int variant) {
  // An action has the form of a light state, so it is generated as one with the colour and white
  // members and then renamed from "state" to "action".
  Node action = light_state(LightKind::EXTENDED_COLOR, variant, false);
  action.set_name("action");
  return action;
}

// Takes zero-based light indexes and writes them as id texts: index 0 becomes "1".
Node id_list(const char* name, const std::vector<int>& lights) {
  Node list = array_named(name);
  for (int light : lights) {
    list.push_back(Node("", LargeBridge::light_id(light)));
  }
  return list;
}

// The lights of plain group n: a run of consecutive lights outside the
// fixtures (wrapping around), count of them.
std::vector<int> plain_lights(const LargeBridgeSize& size, int n, int count) {
  const int first_plain = LargeBridge::luminaire_count(size) * LIGHTS_PER_FIXTURE;
  // luminaire_count gives fixtures at most half of the lights, so this reaches zero only on a
  // bridge without lights. The early return then keeps the remainder below from dividing by zero.
  const int plain = size.lights - first_plain;
  std::vector<int> lights;
  if (plain <= 0) {
    return lights;
  }
  // A run no longer than the plain lights cannot wrap onto itself, so no light is listed twice in
  // a group.
  count = std::min(count, plain);
  for (int k = 0; k < count; ++k) {
    // Each group starts five lights after the one before. With 10 plain lights from index 8 on, n
    // = 1 and a count of 4 gives 13 to 16, and n = 2 wraps to 8 to 11. Runs of four stay clear of
    // the next start, runs of eight overlap it.
    lights.push_back(first_plain + (n * 5 + k) % plain);
  }
  return lights;
}

// Role 0 is the whole luminaire with its four lights, roles 1 and 2 are its light sources with two
// each. The variant is the group's index in the section and changes only the state and action
// values.
Node fixture_group(int fixture, int role, int variant) {
  const int first = LargeBridge::luminaire_first_light(fixture);
  std::vector<int> lights;
  std::string name = "Fixture " + std::to_string(fixture + 1);
  Node group = object_named("");
  if (role == 0) {
    lights = {first, first + 1, first + 2, first + 3};
  } else {
    // Fixture 1 starts at light 4, so its role 2 takes lights 6 and 7 and is named "Fixture 2
    // lower".
    const int source_first = first + (role - 1) * 2;
    lights = {source_first, source_first + 1};
    name += role == 1 ? " upper" : " lower";
  }
  group.push_back(Node("name", name));
  group.push_back(id_list("lights", lights));
  group.push_back(array_named("sensors"));
  group.push_back(Node("type", role == 0 ? "Luminaire" : "LightSource"));
  group.push_back(group_state(variant));
  group.push_back(Node("recycle", false));
  if (role == 0) {
    group.push_back(Node("modelid", LUMINAIRE_MODEL.model_id));
  }
  // The three groups of a fixture share one address, and the light sources add "-01" or "-02". The
  // bare address is also what lights() writes as luminaireuniqueid, which ties the lights to their
  // Luminaire group, so both places must use the same space and fixture number.
  group.push_back(Node("uniqueid", role == 0 ? device_address(0x4c, fixture)
                                                 : device_address(0x4c, fixture) + "-0" + std::to_string(role)));
  group.push_back(Node("class", "Other"));
  group.push_back(group_action(variant));
  return group;
}

Node entertainment_group(const LargeBridgeSize& size, int variant) {
  // The variant doubles as the run number, so these lights lie outside the fixtures; there may be
  // fewer than four, or none on a bridge without lights.
  const std::vector<int> lights = plain_lights(size, variant, 4);
  Node group = object_named("");
  group.push_back(Node("name", "TV area"));
  group.push_back(id_list("lights", lights));
  group.push_back(array_named("sensors"));
  group.push_back(Node("type", "Entertainment"));
  group.push_back(group_state(variant));
  group.push_back(Node("recycle", false));
  group.push_back(Node("class", "TV"));
  Node stream = object_named("stream");
  stream.push_back(Node("proxymode", "auto"));
  // The first light stands as the proxy; without lights the bridge takes its place, and lights[0]
  // is not read.
  stream.push_back(Node("proxynode", lights.empty() ? std::string("/bridge") : "/lights/" + LargeBridge::light_id(lights[0])));
  stream.push_back(Node("active", false));
  Node owner;  // no application streams now: "owner" is null
  owner.set_name("owner");
  stream.push_back(std::move(owner));
  group.push_back(std::move(stream));
  Node locations = object_named("locations");
  int k = 0;
  for (int light : lights) {
    // Positions are keyed by light id and cover exactly the lights listed in the group. Four
    // lights get x values of -0.5, -0.25, 0 and 0.25, with z alternating between 0 and 0.5.
    Node position = array_named(LargeBridge::light_id(light));
    position.push_back(Node("", -0.5 + k * 0.25));
    position.push_back(Node("", 0.75));
    position.push_back(Node("", k % 2 == 0 ? 0.0 : 0.5));
    locations.push_back(std::move(position));
    ++k;
  }
  group.push_back(std::move(locations));
  group.push_back(group_action(variant));
  return group;
}

// n counts the plain groups only, while variant is the index in the whole section. Three of every
// four are rooms; n = 3, 7, 11 and so on are light groups.
Node plain_group(const LargeBridgeSize& size, int n, int variant) {
  const bool room = n % 4 != 3;
  const int kind = n % ROOM_KINDS;
  Node group = object_named("");
  // The number after a room name grows once the names have been used up: n = 10 is "Kitchen 2". A
  // light group is numbered by n, which differs from its id because other groups come first.
  group.push_back(Node("name", room ? std::string(ROOM_NAMES[kind]) + " " + std::to_string(n / ROOM_KINDS + 1)
                                        : "Group " + std::to_string(n + 1)));
  // Rooms hold up to four lights and light groups up to eight, fewer when the bridge has fewer
  // plain lights.
  group.push_back(id_list("lights", plain_lights(size, n, room ? 4 : 8)));
  group.push_back(array_named("sensors"));
  group.push_back(Node("type", room ? "Room" : "LightGroup"));
  group.push_back(group_state(variant));
  // Marks every second light group: n = 7, 15, 23.
  group.push_back(Node("recycle", !room && n % 8 == 7));
  if (room) {
    group.push_back(Node("class", ROOM_CLASSES[kind]));
  }
  group.push_back(group_action(variant));
  return group;
}

// The lights scene n stores: two to six lights.
std::vector<int> scene_lights(const LargeBridgeSize& size, int n) {
  std::vector<int> lights;
  if (size.lights <= 0) {
    return lights;
  }
  // Unlike plain groups, scenes draw on all lights, including those of the fixtures.
  const int count = std::min(2 + n % 5, size.lights);
  for (int k = 0; k < count; ++k) {
    // Steps of three can come back to the same light on a small bridge: with 6 lights, scene 4
    // draws 4, 1, 4, 1, 4, 1 and is left with lights 1 and 4. A scene can therefore hold fewer
    // lights than count.
    lights.push_back((n * 7 + k * 3) % size.lights);
  }
  // unique removes only neighbouring duplicates, so the sort has to come first. It also puts the
  // light states in ascending light order.
  std::sort(lights.begin(), lights.end());
  lights.erase(std::unique(lights.begin(), lights.end()), lights.end());
  return lights;
}

// An application's owner key: invented, 40 characters.
std::string owner_key(int n) {
  static const char DIGITS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string key = "zubtestowner";
  // Twelve characters of prefix leave 28 to fill. The key depends on n alone, so an owner named in
  // a rule, scene or link reads the same as the whitelist entry of that number.
  for (int i = 0; key.size() < 40; ++i) {
    key += DIGITS[(n * 31 + i * 7) % 36];
  }
  return key;
}


// --- sensors ---------------------------------------------------------------------

// The members of one catalogued compound sensor device: presence, light
// level and temperature, all with the device's address.
constexpr int SENSORS_PER_COMPOUND_DEVICE = 3;
// Shared by the three sensors of a device; they are told apart by type and by the cluster in the
// unique id.
constexpr const char* COMPOUND_SENSOR_MODEL = "KVT904";

// What each plain sensor carries: its CLIP type text, model, software version
// (none for the bridge's own CLIP sensors) and whether a radio address is in
// its unique id.
enum class SensorFamily { DAYLIGHT, TEMPERATURE, HUMIDITY, LIGHT_LEVEL, SWITCH, GENERIC_FLAG, GENERIC_STATUS,
                          PRESENCE, GEOFENCE, OPEN_CLOSE };

struct SensorKind {
  SensorFamily family;
  const char* type_text;
  const char* model_id;
  const char* sw_version;
  // True adds battery, alert and software update members and an address in the unique id; false
  // adds "recycle" instead.
  bool radio;
};

// A plain sensor takes the row of its index in the whole section modulo the row count, so the
// compound sensors ahead of it shift where the cycle begins. Each row's family must have its
// values in sensor_state, and in sensor_config where it has settings of its own.
constexpr SensorKind SENSOR_KINDS[] = {
    {SensorFamily::DAYLIGHT, "Daylight", "ZDL001", "1.0", false},
    {SensorFamily::TEMPERATURE, "CLIPTemperature", "VTEMP01", "1.0", false},
    {SensorFamily::HUMIDITY, "CLIPHumidity", "VHUM01", "1.0", false},
    {SensorFamily::LIGHT_LEVEL, "CLIPLightLevel", "VLL01", "1.0", false},
    {SensorFamily::SWITCH, "ZLLSwitch", "ZDS100", "5.45.1.17846", true},
    {SensorFamily::GENERIC_FLAG, "CLIPGenericFlag", "VFLAG01", "1.0", false},
    {SensorFamily::GENERIC_STATUS, "CLIPGenericStatus", "VSTATUS01", "1.0", false},
    {SensorFamily::PRESENCE, "CLIPPresence", "VPRES01", "1.0", false},
    {SensorFamily::GEOFENCE, "Geofence", "GEOFENCE01", "1.0", false},
    {SensorFamily::OPEN_CLOSE, "CLIPOpenClose", "VOPEN01", "1.0", false},
};
constexpr int SENSOR_KIND_COUNT = static_cast<int>(sizeof(SENSOR_KINDS) / sizeof(SENSOR_KINDS[0]));

// A sensor's 64-bit address (locally administered) with a cluster suffix.
std::string sensor_address(int device, const char* cluster) {
  char text[48];
  // Sensors of one device share the address and differ in the cluster alone. Device 2 with cluster
  // "0406" gives "02:5a:7e:5e:00:00:02:6a-02-0406".
  std::snprintf(text, sizeof(text), "02:5a:7e:5e:%02x:%02x:%02x:%02x-02-%s", (device >> 16) & 0xFF,
                (device >> 8) & 0xFF, device & 0xFF, (device * 53) & 0xFF, cluster);
  return text;
}

// The "state" of a sensor of family, values varied by n.
Node sensor_state(SensorFamily family, int n) {
  // The member names follow the family, not the CLIP type, so a ZLL sensor and a CLIP sensor of
  // one family report alike. Values stay within fixed ranges: temperature 1800 to 2599, humidity
  // 3000 to 6999, lightlevel 0 to 29999.
  Node state = object_named("state");
  switch (family) {
    case SensorFamily::DAYLIGHT:
      state.push_back(Node("daylight", n % 2 == 0));
      break;
    case SensorFamily::TEMPERATURE:
      state.push_back(Node("temperature", 1800 + (n * 17) % 800));
      break;
    case SensorFamily::HUMIDITY:
      state.push_back(Node("humidity", 3000 + (n * 131) % 4000));
      break;
    case SensorFamily::LIGHT_LEVEL:
      state.push_back(Node("lightlevel", (n * 977) % 30000));
      // dark and daylight use opposite tests, so exactly one of them is true; neither is derived
      // from the lightlevel above.
      state.push_back(Node("dark", n % 3 == 0));
      state.push_back(Node("daylight", n % 3 != 0));
      break;
    case SensorFamily::SWITCH:
      // The thousands and the last digit move together: 1000, 2001, 3002, 4003. Plain switches sit
      // at indexes ending in 4, so they show only 1000 (4, 24) and 3002 (14, 34).
      state.push_back(Node("buttonevent", 1000 * (1 + n % 4) + n % 4));
      break;
    case SensorFamily::GENERIC_FLAG:
      state.push_back(Node("flag", n % 2 == 1));
      break;
    case SensorFamily::GENERIC_STATUS:
      state.push_back(Node("status", n % 5));
      break;
    case SensorFamily::PRESENCE:
    case SensorFamily::GEOFENCE:
      state.push_back(Node("presence", n % 4 == 0));
      break;
    case SensorFamily::OPEN_CLOSE:
      state.push_back(Node("open", n % 2 == 0));
      break;
  }
  // Sensors 5, 16, 27 and so on have "none" in place of a date, so readers of the document meet
  // both forms.
  state.push_back(Node("lastupdated", n % 11 == 5 ? std::string("none") : date_text(n)));
  return state;
}

// The "config" of a sensor of family: the common values, then the family's.
Node sensor_config(SensorFamily family, bool radio, int n) {
  Node config = object_named("config");
  config.push_back(Node("on", true));
  config.push_back(Node("reachable", n % 13 != 7));
  if (radio) {
    // Runs from 100 down to 41 and then starts again, so it stays a valid percentage.
    config.push_back(Node("battery", 100 - n % 60));
    config.push_back(Node("alert", "none"));
    config.push_back(Node("ledindication", false));
    config.push_back(Node("usertest", false));
    config.push_back(array_named("pending"));
  }
  switch (family) {
    case SensorFamily::DAYLIGHT:
      config.push_back(Node("configured", true));
      config.push_back(Node("sunriseoffset", 30));
      config.push_back(Node("sunsetoffset", -30));
      break;
    case SensorFamily::LIGHT_LEVEL:
      config.push_back(Node("tholddark", 16000 + n % 100));
      config.push_back(Node("tholdoffset", 7000));
      break;
    case SensorFamily::PRESENCE:
      // Takes 0, 1 or 2 and so never exceeds the maximum written next.
      config.push_back(Node("sensitivity", n % 3));
      config.push_back(Node("sensitivitymax", 2));
      break;
    case SensorFamily::GEOFENCE:
      config.push_back(Node("radius", 100 + n));
      config.push_back(Node("device", "phone-" + std::to_string(n)));
      break;
    // The remaining families have no settings beyond the common ones.
    default:
      break;
  }
  return config;
}

// The members every sensor object has, in a bridge's order.
void add_sensor_members(Node* sensor, SensorFamily family, bool radio, const std::string& type_text,
                        const std::string& name, const char* model_id, const char* sw_version,
                        const std::string& unique_id, int n) {
  // The calls below fix the member order of the answer, so a new member goes in where it should
  // appear. The same n feeds state and config, which makes a sensor's values repeatable.
  sensor->push_back(sensor_state(family, n));
  if (radio) {
    Node swupdate = object_named("swupdate");
    swupdate.push_back(Node("state", n % 7 == 3 ? "readytoinstall" : "noupdates"));
    swupdate.push_back(Node("lastinstall", date_text(n + 1)));
    sensor->push_back(std::move(swupdate));
  }
  sensor->push_back(sensor_config(family, radio, n));
  sensor->push_back(Node("name", name));
  sensor->push_back(Node("type", type_text));
  sensor->push_back(Node("modelid", model_id));
  sensor->push_back(Node("manufacturername", "Quillmoor"));
  sensor->push_back(Node("swversion", sw_version));
  sensor->push_back(Node("uniqueid", unique_id));
  if (!radio) {
    sensor->push_back(Node("recycle", n % 2 == 0));
  }
}

Node plain_sensor(const std::string& id, const SensorKind& kind, int n) {
  Node sensor = object_named(id);
  // Radio sensors number their devices from 0x1000 up, away from the compound devices, which count
  // from 0. The others build the id from type and sensor id: sensor "4" of the light level row
  // becomes "CLIPLightLevel-4".
  const std::string unique_id = kind.radio ? sensor_address(0x1000 + n, "fc00") : std::string(kind.type_text) + "-" + id;
  add_sensor_members(&sensor, kind.family, kind.radio, kind.type_text,
                     std::string(kind.type_text) + " " + id, kind.model_id, kind.sw_version, unique_id, n);
  return sensor;
}

// device selects the address and the number in the name, member (0 to 2) the row below, and n, the
// sensor's index, the values. Device 0 thus becomes "Motion 1", "Light level 1" and "Temperature
// 1" under one address.
Node compound_member_sensor(const std::string& id, int device, int member, int n) {
  static constexpr struct {
    SensorFamily family;
    const char* type_text;
    const char* cluster;
    const char* name;
  } MEMBERS[SENSORS_PER_COMPOUND_DEVICE] = {
      {SensorFamily::PRESENCE, "ZLLPresence", "0406", "Motion"},
      {SensorFamily::LIGHT_LEVEL, "ZLLLightLevel", "0400", "Light level"},
      {SensorFamily::TEMPERATURE, "ZLLTemperature", "0402", "Temperature"},
  };
  Node sensor = object_named(id);
  add_sensor_members(&sensor, MEMBERS[member].family, true, MEMBERS[member].type_text,
                     std::string(MEMBERS[member].name) + " " + std::to_string(device + 1), COMPOUND_SENSOR_MODEL,
                     "6.1.1.27575", sensor_address(device, MEMBERS[member].cluster), n);
  return sensor;
}
}  // namespace

LargeBridgeSize LargeBridgeSize::scaled(int factor) {
  // Zero and negative factors count as 1, so the result is never smaller than the default size.
  factor = std::max(factor, 1);
  // Starts from the default counts; scene_light_states is no count and keeps its default.
  LargeBridgeSize size;
  size.lights *= factor;
  size.groups *= factor;
  size.scenes *= factor;
  size.sensors *= factor;
  size.rules *= factor;
  size.schedules *= factor;
  size.resource_links *= factor;
  size.whitelist *= factor;
  return size;
}

// Indexes count from 0 and ids from 1. References between sections must go through these functions
// as well, or they would stop matching once an id format changes.
std::string LargeBridge::light_id(int index) { return std::to_string(index + 1); }
std::string LargeBridge::group_id(int index) { return std::to_string(index + 1); }
std::string LargeBridge::sensor_id(int index) { return std::to_string(index + 1); }
std::string LargeBridge::rule_id(int index) { return std::to_string(index + 1); }
std::string LargeBridge::schedule_id(int index) { return std::to_string(index + 1); }
std::string LargeBridge::resource_link_id(int index) { return std::to_string(index + 1); }
std::string LargeBridge::whitelist_user(int index) { return owner_key(index); }

std::string LargeBridge::scene_id(int index) {
  static const char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string id = "zs";
  // Six base-62 digits, lowest first, hold any int index, so these characters alone keep scene ids
  // distinct. Index 63 starts with "zsBBAAAA".
  unsigned value = static_cast<unsigned>(index);
  for (int i = 0; i < 6; ++i) {
    id += DIGITS[value % 62];
    value /= 62;
  }
  // Fills the id up to 16 characters; this part only varies the look.
  for (int i = 0; id.size() < 16; ++i) {
    id += DIGITS[(index * 13 + i * 17) % 62];
  }
  return id;
}

int LargeBridge::luminaire_count(const LargeBridgeSize& size) {
  // Fixtures take at most 3 of every 16 groups and half of the lights, which leaves room for the
  // entertainment group and for plain lights. 64 groups and 50 lights give min(4, 6) = 4 fixtures,
  // using 12 groups and 16 lights. Negative counts give 0.
  return std::max(0, std::min(size.groups / 16, size.lights / (2 * LIGHTS_PER_FIXTURE)));
}

int LargeBridge::luminaire_first_light(int fixture) { return fixture * LIGHTS_PER_FIXTURE; }

Json LargeBridge::lights(const LargeBridgeSize& size) {
  Node section = object_named("lights");
  for (int i = 0; i < size.lights; ++i) {
    const LightModel& model = model_of(size, i);
    Node light = object_named(light_id(i));
    // The light's index serves as the variant, and the full form is asked for because this is the
    // live state.
    light.push_back(light_state(model.kind, i, true));
    Node swupdate = object_named("swupdate");
    swupdate.push_back(Node("state", i % 9 == 4 ? "readytoinstall" : "noupdates"));
    swupdate.push_back(Node("lastinstall", date_text(i)));
    light.push_back(std::move(swupdate));
    light.push_back(Node("type", model.type_text));
    light.push_back(Node("name", std::string(LIGHT_NAMES[i % LIGHT_NAME_COUNT]) + " " + std::to_string(i + 1)));
    light.push_back(Node("modelid", model.model_id));
    light.push_back(Node("manufacturername", model.manufacturer));
    if (is_luminaire_light(size, i)) {
      // Four consecutive lights share this value, which equals the uniqueid of their Luminaire
      // group. It is separate from the light's own uniqueid below.
      light.push_back(Node("luminaireuniqueid", device_address(0x4c, i / LIGHTS_PER_FIXTURE)));
    }
    Node capabilities = object_named("capabilities");
    // The control limits are looked up by type text and model, the same two values the light
    // reports, so they fit what a reader sees.
    capabilities.push_back(Node("control", light_control(model.type_text, model.model_id)));
    Node streaming = object_named("streaming");
    streaming.push_back(Node("renderer", model.renderer));
    streaming.push_back(Node("proxy", model.proxy));
    capabilities.push_back(std::move(streaming));
    light.push_back(std::move(capabilities));
    light.push_back(Node("uniqueid", device_address(0x11, i)));
    light.push_back(Node("swversion", model.sw_version));
    section.push_back(std::move(light));
  }
  return section.take();
}

Json LargeBridge::groups(const LargeBridgeSize& size) {
  Node section = object_named("groups");
  // With 2 fixtures, indexes 0 to 5 are fixture groups, 6 is the entertainment group and the plain
  // groups start at 7 with n = 0. Since fixtures need 16 groups each, a bridge with at least one
  // group has its entertainment group.
  const int fixture_groups = luminaire_count(size) * GROUPS_PER_FIXTURE;
  for (int i = 0; i < size.groups; ++i) {
    Node group;
    if (i < fixture_groups) {
      group = fixture_group(i / GROUPS_PER_FIXTURE, i % GROUPS_PER_FIXTURE, i);
    } else if (i == fixture_groups) {
      group = entertainment_group(size, i);
    } else {
      group = plain_group(size, i - fixture_groups - 1, i);
    }
    // The generators leave the name empty; the id has to be set before push_back, which files the
    // group under it.
    group.set_name(group_id(i));
    section.push_back(std::move(group));
  }
  return section.take();
}

Json LargeBridge::scenes(const LargeBridgeSize& size) {
  Node section = object_named("scenes");
  for (int i = 0; i < size.scenes; ++i) {
    const std::vector<int> lights = scene_lights(size, i);
    Node scene = object_named(scene_id(i));
    scene.push_back(Node("name", "Scene " + std::to_string(i + 1)));
    scene.push_back(id_list("lights", lights));
    // Scenes share seven owners, the keys of whitelist users 0 to 6, whatever the size of the
    // whitelist.
    scene.push_back(Node("owner", owner_key(i % 7)));
    scene.push_back(Node("recycle", i % 5 == 0));
    scene.push_back(Node("locked", i % 11 == 0));
    Node appdata = object_named("appdata");
    appdata.push_back(Node("version", 1));
    appdata.push_back(Node("data", "z" + std::to_string(i) + "_r" + std::to_string(i % 9) + "_d" +
                                           std::to_string(i % 13)));
    scene.push_back(std::move(appdata));
    scene.push_back(Node("picture", ""));
    scene.push_back(Node("lastupdated", date_text(i + 3)));
    scene.push_back(Node("version", 2));
    // The light states make up much of a scene's text, so the size can leave them out; a scene
    // without lights has none either way.
    if (size.scene_light_states && !lights.empty()) {
      Node states = object_named("lightstates");
      for (int light : lights) {
        // The kind comes from the light's own model, so a stored state holds only members that
        // light has. Adding the light to the scene number gives one light different values in
        // different scenes.
        Node state = light_state(model_of(size, light).kind, i + light, false);
        state.set_name(light_id(light));
        states.push_back(std::move(state));
      }
      scene.push_back(std::move(states));
    }
    section.push_back(std::move(scene));
  }
  return section.take();
}

// A second-generation configuration as a bridge of the newer firmware sends
// it, then its whitelist.
Json LargeBridge::config(const LargeBridgeSize& size) {
  Node section = object_named("config");
  section.push_back(Node("name", "Large bridge"));
  section.push_back(Node("zigbeechannel", 20));
  // Must agree with the MAC address on the next line: its first three bytes, "FFFE", then its last
  // three.
  section.push_back(Node("bridgeid", "02AB34FFFE0B1D2F"));
  section.push_back(Node("mac", "02:ab:34:0b:1d:2f"));
  section.push_back(Node("dhcp", true));
  section.push_back(Node("ipaddress", "192.0.2.20"));
  section.push_back(Node("netmask", "255.255.255.0"));
  section.push_back(Node("gateway", "192.0.2.1"));
  section.push_back(Node("UTC", "2026-12-13T22:15:00"));
  section.push_back(Node("localtime", "2026-12-13T23:15:00"));
  // Zones of the Etc family count with the sign reversed, so GMT-1 is one hour ahead of UTC, as
  // the two times above show.
  section.push_back(Node("timezone", "Etc/GMT-1"));
  section.push_back(Node("modelid", "VRX206"));
  section.push_back(Node("datastoreversion", "75"));
  section.push_back(Node("swversion", "1940094000"));
  section.push_back(Node("apiversion", "1.40.0"));
  Node swupdate2 = object_named("swupdate2");
  swupdate2.push_back(Node("checkforupdate", false));
  swupdate2.push_back(Node("lastchange", date_text(3)));
  Node bridge = object_named("bridge");
  bridge.push_back(Node("state", "noupdates"));
  bridge.push_back(Node("lastinstall", date_text(2)));
  swupdate2.push_back(std::move(bridge));
  swupdate2.push_back(Node("state", "noupdates"));
  Node auto_install = object_named("autoinstall");
  auto_install.push_back(Node("updatetime", "T14:00:00"));
  auto_install.push_back(Node("on", true));
  swupdate2.push_back(std::move(auto_install));
  section.push_back(std::move(swupdate2));
  section.push_back(Node("linkbutton", false));
  section.push_back(Node("portalservices", true));
  section.push_back(Node("portalconnection", "connected"));
  Node portal_state = object_named("portalstate");
  portal_state.push_back(Node("signedon", true));
  portal_state.push_back(Node("incoming", false));
  portal_state.push_back(Node("outgoing", true));
  portal_state.push_back(Node("communication", "disconnected"));
  section.push_back(std::move(portal_state));
  section.push_back(Node("factorynew", false));
  Node backup = object_named("backup");
  backup.push_back(Node("status", "idle"));
  backup.push_back(Node("errorcode", 0));
  section.push_back(std::move(backup));
  section.push_back(Node("starterkitid", ""));
  // The one part of the configuration that depends on the size; it arrives as a finished Json and
  // is stored as the member's value.
  section.push_back(Node("whitelist", whitelist(size)));
  return section.take();
}


Json LargeBridge::whitelist(const LargeBridgeSize& size) {
  static const char* const APPS[] = {"lightapp#kitchen tablet", "scenes#phone", "automation#hub", "cli"};
  Node section = object_named("whitelist");
  for (int i = 0; i < size.whitelist; ++i) {
    // The user name is the key of the entry; the rules, schedules and links name the same keys as
    // owners or in their addresses.
    Node entry = object_named(whitelist_user(i));
    entry.push_back(Node("last use date", date_text(i * 5 + 2)));
    entry.push_back(Node("create date", date_text(i)));
    entry.push_back(Node("name", APPS[i % 4]));
    section.push_back(std::move(entry));
  }
  return section.take();
}

Json LargeBridge::rules(const LargeBridgeSize& size) {
  Node section = object_named("rules");
  // Taking at least 1 avoids a remainder by zero. The other sections are guarded the same way
  // below: on a bridge without sensors a rule still names "/sensors/1", which the document then
  // does not contain.
  const int users = std::max(size.whitelist, 1);
  for (int i = 0; i < size.rules; ++i) {
    Node rule = object_named(rule_id(i));
    rule.push_back(Node("name", "Rule " + std::to_string(i + 1)));
    rule.push_back(Node("owner", whitelist_user(i % users)));
    rule.push_back(Node("created", date_text(i + 1)));
    rule.push_back(Node("lasttriggered", i % 6 == 0 ? std::string("none") : date_text(i + 40)));
    rule.push_back(Node("timestriggered", i * 3));
    rule.push_back(Node("status", i % 9 == 4 ? "disabled" : "enabled"));
    rule.push_back(Node("recycle", i % 4 == 0));
    const std::string sensor = "/sensors/" + sensor_id(i % std::max(size.sensors, 1));
    Node conditions = array_named("conditions");
    // Conditions and actions are array elements, so these nodes need no name.
    Node button(Node::OBJECT);
    button.push_back(Node("address", sensor + "/state/buttonevent"));
    button.push_back(Node("operator", "eq"));
    // Cycles through 1002, 2002, 3002 and 4002, written as text and not as a number.
    button.push_back(Node("value", std::to_string(1002 + (i % 4) * 1000)));
    conditions.push_back(std::move(button));
    Node updated(Node::OBJECT);
    updated.push_back(Node("address", sensor + "/state/lastupdated"));
    // This operator tests for a change, so the condition has no value member.
    updated.push_back(Node("operator", "dx"));
    conditions.push_back(std::move(updated));
    // Every third rule has a third condition, so both lengths of list occur.
    if (i % 3 == 0) {
      Node evening(Node::OBJECT);
      evening.push_back(Node("address", "/config/localtime"));
      evening.push_back(Node("operator", "in"));
      evening.push_back(Node("value", "T18:00:00/T23:30:00"));
      conditions.push_back(std::move(evening));
    }
    rule.push_back(std::move(conditions));
    Node actions = array_named("actions");
    Node recall(Node::OBJECT);
    recall.push_back(Node("address", "/groups/" + group_id(i % std::max(size.groups, 1)) + "/action"));
    recall.push_back(Node("method", "PUT"));
    Node scene_body = object_named("body");
    // Group and scene are picked separately by the rule's index; the scene's lights need not
    // belong to the group.
    scene_body.push_back(Node("scene", scene_id(i % std::max(size.scenes, 1))));
    recall.push_back(std::move(scene_body));
    actions.push_back(std::move(recall));
    Node light(Node::OBJECT);
    light.push_back(Node("address", "/lights/" + light_id(i % std::max(size.lights, 1)) + "/state"));
    light.push_back(Node("method", "PUT"));
    Node light_body = object_named("body");
    light_body.push_back(Node("on", i % 2 == 0));
    light_body.push_back(Node("transitiontime", 4));
    light.push_back(std::move(light_body));
    actions.push_back(std::move(light));
    rule.push_back(std::move(actions));
    section.push_back(std::move(rule));
  }
  return section.take();
}

Json LargeBridge::schedules(const LargeBridgeSize& size) {
  static const char* const RECURRING[] = {"W124/T06:30:00", "W3/T22:00:00A00:30:00", "R/PT01:00:00", "W127/T07:15:00"};
  Node section = object_named("schedules");
  const int users = std::max(size.whitelist, 1);
  for (int i = 0; i < size.schedules; ++i) {
    // Four kinds take turns: remainders 0 and 1 are recurring times, 2 is an absolute date and 3 a
    // timer.
    const bool timer = i % 4 == 3;
    const bool absolute = i % 4 == 2;
    Node schedule = object_named(schedule_id(i));
    schedule.push_back(Node("name", (timer ? "Timer " : "Schedule ") + std::to_string(i + 1)));
    schedule.push_back(Node("description", i % 5 == 0 ? std::string() : "Made by app " + std::to_string(i % 3)));
    Node command = object_named("command");
    // A command carries the full path with "/api/" and the user, whereas the addresses in rules
    // start at the resource.
    command.push_back(Node("address", "/api/" + whitelist_user(i % users) + "/groups/" +
                                              group_id(i % std::max(size.groups, 1)) + "/action"));
    command.push_back(Node("method", "PUT"));
    Node body = object_named("body");
    // Even schedules recall a scene and odd ones switch the group off, so both body shapes occur.
    if (i % 2 == 0) {
      body.push_back(Node("scene", scene_id(i % std::max(size.scenes, 1))));
    } else {
      body.push_back(Node("on", false));
    }
    command.push_back(std::move(body));
    schedule.push_back(std::move(command));
    // Timer minutes run from 10 to 59, so they always have two digits: schedule 3 waits
    // "PT00:13:00".
    const std::string local = timer ? "PT00:" + std::to_string(10 + i % 50) + ":00"
                              : absolute ? date_text(i + 100)
                                         : std::string(RECURRING[i % 4]);
    schedule.push_back(Node("localtime", local));
    schedule.push_back(Node("time", local));
    schedule.push_back(Node("created", date_text(i + 7)));
    if (timer) {
      schedule.push_back(Node("starttime", date_text(i + 8)));
    }
    schedule.push_back(Node("status", i % 7 == 0 ? "disabled" : "enabled"));
    // Timers and absolute dates run out after one use, recurring times do not.
    schedule.push_back(Node("autodelete", timer || absolute));
    schedule.push_back(Node("recycle", i % 5 == 0));
    section.push_back(std::move(schedule));
  }
  return section.take();
}

Json LargeBridge::sensors(const LargeBridgeSize& size) {
  Node section = object_named("sensors");
  const int compound_devices = compound_sensor_device_count(size);
  for (int i = 0; i < size.sensors; ++i) {
    // With 25 sensors there are 2 devices: indexes 0 to 5 are their members, and index 6 is the
    // first plain sensor, taking row 6 of the table.
    if (i < compound_devices * SENSORS_PER_COMPOUND_DEVICE) {
      section.push_back(compound_member_sensor(sensor_id(i), i / SENSORS_PER_COMPOUND_DEVICE,
                                               i % SENSORS_PER_COMPOUND_DEVICE, i));
    } else {
      section.push_back(plain_sensor(sensor_id(i), SENSOR_KINDS[i % SENSOR_KIND_COUNT], i));
    }
  }
  return section.take();
}

int LargeBridge::compound_sensor_device_count(const LargeBridgeSize& size) {
  // One device for every ten sensors makes three in ten compound members; fewer than ten sensors
  // give none.
  return std::max(size.sensors / 10, 0);
}

Json LargeBridge::resource_links(const LargeBridgeSize& size) {
  Node section = object_named("resourcelinks");
  const int users = std::max(size.whitelist, 1);
  for (int i = 0; i < size.resource_links; ++i) {
    Node link = object_named(resource_link_id(i));
    link.push_back(Node("name", "Switch setup " + std::to_string(i + 1)));
    link.push_back(Node("description", "Rules and scenes of a switch"));
    link.push_back(Node("type", "Link"));
    link.push_back(Node("classid", 10010 + i % 3));
    link.push_back(Node("owner", whitelist_user(i % users)));
    link.push_back(Node("recycle", i % 2 == 0));
    Node paths = array_named("links");
    paths.push_back(Node("", "/sensors/" + sensor_id(i % std::max(size.sensors, 1))));
    for (int k = 0; k < 3; ++k) {
      // Each link takes the next three rules and wraps around: link 2 names ids 7, 8 and 9. With
      // fewer than three rules, a path repeats.
      paths.push_back(Node("", "/rules/" + rule_id((i * 3 + k) % std::max(size.rules, 1))));
    }
    paths.push_back(Node("", "/scenes/" + scene_id(i % std::max(size.scenes, 1))));
    paths.push_back(Node("", "/groups/" + group_id(i % std::max(size.groups, 1))));
    paths.push_back(Node("", "/schedules/" + schedule_id(i % std::max(size.schedules, 1))));
    paths.push_back(Node("", "/lights/" + light_id(i % std::max(size.lights, 1))));
    // Each link names the one before it, so the links form a chain that ends at the first, without
    // a cycle.
    if (i > 0) {
      paths.push_back(Node("", "/resourcelinks/" + resource_link_id(i - 1)));
    }
    link.push_back(std::move(paths));
    section.push_back(std::move(link));
  }
  return section.take();
}

Json LargeBridge::full_configuration_json(const LargeBridgeSize& size) {
  // The members keep the order of these assignments, so moving a line changes the text of the
  // document.
  Json document = Json::object();
  document["lights"] = lights(size);
  document["groups"] = groups(size);
  document["config"] = config(size);
  document["schedules"] = schedules(size);
  document["scenes"] = scenes(size);
  document["rules"] = rules(size);
  document["sensors"] = sensors(size);
  document["resourcelinks"] = resource_links(size);
  return document;
}

// dump() without an indent writes everything on one line, without blanks between the members.
std::string LargeBridge::full_configuration(const LargeBridgeSize& size) { return full_configuration_json(size).dump(); }

std::string LargeBridge::lights_and_groups(const LargeBridgeSize& size) {
  // Both sections come from the same generators as in the full document, so their content is
  // identical for the same size.
  Json document = Json::object();
  document["lights"] = lights(size);
  document["groups"] = groups(size);
  return document.dump();
}

// The scenes stand at the top level here, keyed by id, without a surrounding "scenes" member.
std::string LargeBridge::scenes_answer(const LargeBridgeSize& size) { return scenes(size).dump(); }

}  // namespace zubsim
