// The routes that make something new: pairing, searches for new devices,
// and new sensors, scenes and other resources. Their rows are in the table
// of ClipRoutes.cpp.
#include <cstdio>
#include <random>
#include <string>

#include "simulator/core/ClipRoutes.h"

namespace zubsim {

namespace {

SimAnswer missing_parameters(const std::string& address) {
  return clip_error(5, address, "invalid/missing parameters in body");
}

SimAnswer invalid_value(const std::string& address, const Json& value, const std::string& name) {
  return json_answer(Json::array({invalid_value_entry(address, value, name)}));
}

SimAnswer created(const std::string& id) { return json_answer(Json::array({{{"success", {{"id", id}}}}})); }

// 32 hexadecimal digits, new each time.
std::string client_key() {
  std::random_device random;
  std::string key;
  while (key.size() < 32) {
    char digits[9];
    std::snprintf(digits, sizeof(digits), "%08X", static_cast<unsigned>(random()));
    key += digits;
  }
  return key;
}

// --- device searches --------------------------------------------------------------

DeviceScan& scan_of(BridgeModel& model, const std::string& collection) {
  return collection == "lights" ? model.light_scan : model.sensor_scan;
}

// A search command: the body is empty, or names the devices to look for in
// "deviceid".
bool is_search(const std::string& text, const Json& body) {
  return text.empty() || (body.is_object() && (body.empty() || (body.size() == 1 && body.contains("deviceid"))));
}

SimAnswer start_search(RouteContext& context, const Json& body) {
  const std::string& collection = context.params["collection"];
  if (body.is_object() && body.contains("deviceid")) {
    const Json& ids = body["deviceid"];
    bool texts = ids.is_array();
    for (const Json& id : ids) texts = texts && id.is_string();
    if (!texts) return invalid_value(context.rest + "/deviceid", ids, "deviceid");
  }
  scan_of(context.model, collection).until = context.request.time + context.model.search_time;
  return json_answer(Json::array({{{"success", {{"/" + collection, "Searching for new devices"}}}}}));
}

// --- sensors ------------------------------------------------------------------------

// The sensors a client may make through the API, with the state each starts
// with.
struct ClipSensorType {
  const char* type;
  const char* state;
};
constexpr ClipSensorType CLIP_SENSOR_TYPES[] = {
    {"CLIPGenericFlag", R"({"flag":false})"},
    {"CLIPGenericStatus", R"({"status":0})"},
    {"CLIPSwitch", R"({"buttonevent":null})"},
    {"CLIPOpenClose", R"({"open":false})"},
    {"CLIPPresence", R"({"presence":false})"},
    {"CLIPTemperature", R"({"temperature":0})"},
    {"CLIPHumidity", R"({"humidity":0})"},
    {"CLIPLightLevel", R"({"lightlevel":0,"dark":false,"daylight":false})"},
    {"Geofence", R"({"presence":false})"},
};

// The members a new sensor must have, each a text.
constexpr const char* SENSOR_MEMBERS[] = {"name", "type", "modelid", "swversion", "uniqueid", "manufacturername"};

SimAnswer create_sensor(RouteContext& context, const Json& body) {
  for (const char* member : SENSOR_MEMBERS) {
    if (!body.contains(member) || !body[member].is_string()) return missing_parameters(context.rest);
  }
  const std::string& type = body["type"].get_ref<const std::string&>();
  const ClipSensorType* kind = nullptr;
  for (const ClipSensorType& known : CLIP_SENSOR_TYPES) {
    if (type == known.type) kind = &known;
  }
  if (kind == nullptr) return invalid_value(context.rest + "/type", body["type"], "type");
  Json state = Json::parse(kind->state);
  Json config = {{"on", true}, {"reachable", true}};
  for (const char* part : {"state", "config"}) {
    if (!body.contains(part)) continue;
    if (!body[part].is_object()) return invalid_value(context.rest + "/" + part, body[part], part);
    Json& into = std::string(part) == "state" ? state : config;
    for (auto member = body[part].begin(); member != body[part].end(); ++member) into[member.key()] = member.value();
  }
  state["lastupdated"] = "none";
  Json sensor = {{"state", state}, {"config", config}};
  for (const char* member : SENSOR_MEMBERS) sensor[member] = body[member];
  sensor["recycle"] = body.contains("recycle") && body["recycle"].is_boolean() && body["recycle"].get<bool>();
  const std::string id = std::to_string(++context.model.next_resource);
  context.model.resources["sensors"][id] = std::move(sensor);
  return created(id);
}

// --- scenes -------------------------------------------------------------------------

// What a scene stores of a light's state: on, brightness and the colour of
// its colour mode.
Json stored_state(const Json& state) {
  Json stored = Json::object();
  if (!state.is_object()) return stored;
  const auto keep = [&](const char* member) {
    if (state.contains(member)) stored[member] = state[member];
  };
  keep("on");
  keep("bri");
  const std::string mode = state.value("colormode", std::string());
  if (mode == "xy") {
    keep("xy");
  } else if (mode == "ct") {
    keep("ct");
  } else if (mode == "hs") {
    keep("hue");
    keep("sat");
  }
  return stored;
}

// A new scene as a bridge stores it: the lights (a group scene's are its
// group's), the creating user as owner, the lights' states now, its version
// and the time.
SimAnswer create_scene(RouteContext& context, const Json& body) {
  BridgeModel& model = context.model;
  if (!body.contains("name") || !body["name"].is_string()) return missing_parameters(context.rest);
  const std::string type = body.value("type", std::string("LightScene"));
  Json lights = Json::array();
  Json scene = {{"name", body["name"]}, {"type", type}};
  if (type == "GroupScene") {
    if (!body.contains("group")) return missing_parameters(context.rest);
    const Json& group = body["group"];
    if (!group.is_string() || !model.resources["groups"].contains(group.get<std::string>())) {
      return invalid_value(context.rest + "/group", group, "group");
    }
    scene["group"] = group;
    for (const Json& light : model.resources["groups"][group.get<std::string>()].value("lights", Json::array())) {
      lights.push_back(light);
    }
  } else if (type == "LightScene") {
    if (!body.contains("lights")) return missing_parameters(context.rest);
    const Json& listed = body["lights"];
    bool known = listed.is_array() && !listed.empty();
    for (const Json& light : listed) known = known && light.is_string() && model.resources["lights"].contains(light.get<std::string>());
    if (!known) return invalid_value(context.rest + "/lights", listed, "lights");
    lights = listed;
  } else {
    return invalid_value(context.rest + "/type", body["type"], "type");
  }
  Json states = Json::object();
  for (const Json& light : lights) {
    const std::string id = light.get<std::string>();
    if (model.resources["lights"].contains(id)) states[id] = stored_state(model.resources["lights"][id].value("state", Json()));
  }
  scene["lights"] = lights;
  scene["owner"] = context.params["user"];
  scene["recycle"] = body.contains("recycle") && body["recycle"].is_boolean() && body["recycle"].get<bool>();
  scene["locked"] = false;
  scene["appdata"] = body.contains("appdata") && body["appdata"].is_object() ? body["appdata"] : Json::object();
  scene["picture"] = body.contains("picture") && body["picture"].is_string() ? body["picture"] : Json("");
  scene["lastupdated"] = model.now();
  scene["version"] = 2;
  scene["lightstates"] = std::move(states);
  // The id a bridge gives a scene: 16 letters and digits.
  char id[17];
  // Kept to 8 digits, so the id never outgrows its 16 letters.
  std::snprintf(id, sizeof(id), "simscene%08u", static_cast<unsigned>(++model.next_resource) % 100000000u);
  model.resources["scenes"][id] = std::move(scene);
  return created(id);
}

}  // namespace

SimAnswer create_user(RouteContext& context) {
  SimAnswer error;
  const Json* body = object_body(context, &error);
  if (!body) return error;
  if (!body->contains("devicetype")) return missing_parameters("/");
  const Json& device_type = (*body)["devicetype"];
  if (!device_type.is_string() || device_type.get_ref<const std::string&>().empty()) {
    return invalid_value("/devicetype", device_type, "devicetype");
  }
  if (std::optional<SimAnswer> refused = refuse_long_texts("", *body)) return *refused;
  const bool with_key = body->contains("generateclientkey");
  if (with_key && !(*body)["generateclientkey"].is_boolean()) {
    return invalid_value("/generateclientkey", (*body)["generateclientkey"], "generateclientkey");
  }
  if (!context.model.config.link_button) return clip_error(101, "", "link button not pressed");
  const std::string user = "sim-user-" + std::to_string(++context.model.next_user) + "-0f3c9a";
  context.model.config.users.push_back(user);
  context.model.config.user_names[user] = device_type.get<std::string>();
  Json success = {{"username", user}};
  if (with_key && (*body)["generateclientkey"].get<bool>()) success["clientkey"] = client_key();
  return json_answer(Json::array({{{"success", success}}}));
}

SimAnswer create_resource(RouteContext& context) {
  BridgeModel& model = context.model;
  const std::string& collection = context.params["collection"];
  auto found = model.resources.find(collection);
  if (found == model.resources.end() && model.strict) return not_available(context);
  const Json& body = context.body;
  const bool object = !body.is_discarded() && body.is_object();
  // An empty model answers every create (its tests send any body).
  if (!object && model.strict && !context.request.body.empty()) {
    return clip_error(2, context.rest, "body contains invalid json");
  }
  // A POST to the device collections is a search command, or for sensors a
  // new sensor of the API's own types.
  const bool device = collection == "lights" || collection == "sensors";
  if (model.strict && device && (collection == "lights" || is_search(context.request.body, body))) {
    return start_search(context, body);
  }
  if (!object && model.strict) return clip_error(2, context.rest, "body contains invalid json");
  if (object) {
    if (std::optional<SimAnswer> refused = refuse_long_texts(context.rest, body)) return *refused;
  }
  if (model.strict && collection == "sensors") return create_sensor(context, body);
  if (model.strict && collection == "scenes") return create_scene(context, body);
  const std::string id = std::to_string(++model.next_resource);
  if (found != model.resources.end() && object && !device) (*found)[id] = body;
  return created(id);
}

SimAnswer get_new_devices(RouteContext& context) {
  // The collection is the path's own: ".../lights/new" or ".../sensors/new".
  const std::string collection = context.rest.substr(1, context.rest.find('/', 1) - 1);
  DeviceScan& scan = scan_of(context.model, collection);
  if (scan.until && std::chrono::steady_clock::now() >= *scan.until) {
    scan.last_scan = context.model.now();
    scan.until.reset();
  }
  // The simulated searches find nothing: the answer holds only "lastscan".
  return json_answer({{"lastscan", scan.until ? std::string("active") : scan.last_scan}});
}

}  // namespace zubsim
