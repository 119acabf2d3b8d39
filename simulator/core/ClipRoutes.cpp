/*
 * Answers the requests sent to a simulated bridge by reading and changing a BridgeModel in place.
 * clip_routes pairs methods and path patterns with handlers, match_pattern tests a path against a
 * pattern, and a handler reads the named path segments from context.params. A handler that changes
 * something first gets its body through change_body, which refuses anything but an object whose
 * texts fit, then finds its target and answers with one entry per member. model.strict decides
 * what happens when the target is not held: a strict model refuses, any other echoes a PUT or
 * DELETE as a success. The helpers outside the unnamed namespaces are shared with the routes that
 * create resources.
 */
#include "simulator/core/ClipRoutes.h"

#include <strings.h>

#include <algorithm>
#include <sstream>

#include "simulator/core/DeviceDescription.h"

namespace zubsim {

namespace {

// The entry of a change for an attribute the device lacks (6).
Json not_available_entry(const std::string& address, const std::string& name) {
  return error_entry(6, address, "parameter, " + name + ", not available");
}

// One success entry per member of body, addressed "<base>/<name>" and
// echoing the value; each member is also written into target when given.
SimAnswer change_members(const std::string& base, const Json& body, Json* target) {
  // Made an array from the start, so that an empty body is answered with [] and not with null.
  Json answer = Json::array();
  for (auto member = body.begin(); member != body.end(); ++member) {
    // The value replaces the old one whole and is not merged: a member that is itself an object
    // loses the keys the body leaves out.
    if (target != nullptr) (*target)[member.key()] = member.value();
    answer.push_back({{"success", {{base + "/" + member.key(), member.value()}}}});
  }
  return json_answer(answer);
}

// --- light states -------------------------------------------------------------------

enum class ValueKind { BOOL, INT, STRING, XY };

// min and max count only for INT, where they bound the number, and for XY, where they bound each
// of the two coordinates; the zeros of BOOL and STRING rows are not checked. For an "_inc" row
// they bound the amount, while the result is bounded by the row of the base attribute.
struct StateAttribute {
  const char* name;
  ValueKind kind;
  double min;
  double max;
  const char* colormode;  // the colour mode a change sets, or null
};

// What a light's state (and a group's action) accepts. The "_inc" members
// change a value by an amount; "scene" is a group's only.
constexpr StateAttribute STATE_ATTRIBUTES[] = {
    {"on", ValueKind::BOOL, 0, 0, nullptr},
    {"bri", ValueKind::INT, 1, 254, nullptr},
    {"hue", ValueKind::INT, 0, 65535, "hs"},
    {"sat", ValueKind::INT, 0, 254, "hs"},
    {"ct", ValueKind::INT, 153, 500, "ct"},
    {"xy", ValueKind::XY, 0, 1, "xy"},
    {"alert", ValueKind::STRING, 0, 0, nullptr},
    {"effect", ValueKind::STRING, 0, 0, nullptr},
    {"transitiontime", ValueKind::INT, 0, 65535, nullptr},
    {"bri_inc", ValueKind::INT, -254, 254, nullptr},
    {"sat_inc", ValueKind::INT, -254, 254, "hs"},
    {"hue_inc", ValueKind::INT, -65534, 65534, "hs"},
    {"ct_inc", ValueKind::INT, -65534, 65534, "ct"},
    {"xy_inc", ValueKind::XY, -0.5, 0.5, "xy"},
};

// Gives a pointer into the constant table, or null for a name without a row. "scene" has no row,
// so change_group_action must handle it before it looks here, and a light refuses it with error 6.
const StateAttribute* find_attribute(const std::string& name) {
  for (const StateAttribute& attribute : STATE_ATTRIBUTES) {
    if (name == attribute.name) return &attribute;
  }
  return nullptr;
}

// Must pass before apply_member is called, which reads numbers and array elements without checking
// their type.
bool valid_value(const StateAttribute& attribute, const Json& value) {
  switch (attribute.kind) {
    case ValueKind::BOOL:
      return value.is_boolean();
    case ValueKind::STRING:
      return value.is_string();
    case ValueKind::INT:
      // Only JSON integers pass: for "bri", 254 is taken, while 0, 255 and 100.0 are refused. The
      // comparison is done in double, so a huge integer cannot wrap into the range.
      return value.is_number_integer() && value.get<double>() >= attribute.min &&
             value.get<double>() <= attribute.max;
    case ValueKind::XY:
      // Both coordinates must lie in the row's range: [0.3, 0.3] passes for "xy", and [0.6, 0]
      // fails for "xy_inc", whose limit is 0.5.
      return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number() &&
             value[0].get<double>() >= attribute.min && value[0].get<double>() <= attribute.max &&
             value[1].get<double>() >= attribute.min && value[1].get<double>() <= attribute.max;
  }
  return false;
}

// The value a member leaves in state: its own, or for "<name>_inc" the
// current value moved by the amount and kept in range.
void apply_member(const StateAttribute& attribute, const Json& value, Json* state) {
  const std::string name = attribute.name;
  const size_t inc = name.rfind("_inc");
  if (inc == std::string::npos) {
    (*state)[name] = value;
  } else {
    const std::string base = name.substr(0, inc);
    // The base attribute's own row supplies the range for the result, as the "_inc" row only
    // limits the step.
    const StateAttribute* target = find_attribute(base);
    // Without a current value there is nothing to move, so the member then leaves the state's
    // values as they are.
    if (target != nullptr && target->kind == ValueKind::INT && state->contains(base)) {
      // The sum stops at the end of the range and does not wrap: "bri" 200 with "bri_inc" 100
      // gives 300, stored as 254, and "hue" 65000 with "hue_inc" 1000 is stored as 65535.
      const double moved = (*state)[base].get<double>() + value.get<double>();
      (*state)[base] = static_cast<int>(std::min(target->max, std::max(target->min, moved)));
    } else if (base == "xy" && state->contains("xy")) {
      // Each coordinate is moved and limited on its own: [0.9, 0.4] moved by [0.3, 0.1] becomes
      // [1.0, 0.5].
      for (int i = 0; i < 2; ++i) {
        (*state)["xy"][i] = std::min(1.0, std::max(0.0, (*state)["xy"][i].get<double>() + value[i].get<double>()));
      }
    }
  }
  // The mode is only switched where one exists already, so a light or group action without a
  // colour mode does not gain one.
  if (attribute.colormode != nullptr && state->contains("colormode")) (*state)["colormode"] = attribute.colormode;
}

// Whether a light whose state is state can take the member: it has the value
// the member sets (a dimmable light has no "hue").
bool light_supports(const Json& state, const std::string& name) {
  // An "_inc" member is judged by the value it moves: "ct_inc" needs "ct" in the state.
  const size_t inc = name.rfind("_inc");
  const std::string base = inc == std::string::npos ? name : name.substr(0, inc);
  static const char* const ALWAYS[] = {"on", "alert", "transitiontime"};
  // These are accepted even when the state holds no such value; everything else, "effect"
  // included, must be in the state.
  for (const char* always : ALWAYS) {
    if (base == always) return true;
  }
  return state.contains(base);
}

// PUT of a light's state: one answer entry per member, in the body's order.
SimAnswer change_light_state(const std::string& base, const Json& body, Json* light) {
  Json& state = (*light)["state"];
  // Both flags are worked out before any member is applied, so the outcome does not depend on
  // where "on" stands in the body. An off light takes {"bri":100,"on":true} whole, and a lit one
  // takes {"on":false,"bri":50} whole.
  const bool turned_on = body.contains("on") && body["on"].is_boolean() && body["on"].get<bool>();
  // A state without a boolean "on" counts as not off.
  const bool off = state.contains("on") && state["on"].is_boolean() && !state["on"].get<bool>() && !turned_on;
  Json answer = Json::array();
  for (auto member = body.begin(); member != body.end(); ++member) {
    const std::string& name = member.key();
    const StateAttribute* attribute = find_attribute(name);
    const std::string address = base + "/" + name;
    // The order of the tests picks the error: unknown or unsupported gives 6, then a bad value 7,
    // then an off light 201. An off light sent "bri" 300 therefore answers 7. A refused member
    // does not stop the others, so one answer can mix errors and successes.
    if (attribute == nullptr || !light_supports(state, name)) {
      answer.push_back(not_available_entry(address, name));
    } else if (!valid_value(*attribute, member.value())) {
      answer.push_back(invalid_value_entry(address, member.value(), name));
    } else if (off && name != "on" && name != "transitiontime" && name != "alert") {
      answer.push_back(error_entry(201, address, "parameter, " + name + ", is not modifiable. Device is set to off."));
    } else {
      apply_member(*attribute, member.value(), &state);
      answer.push_back({{"success", {{address, member.value()}}}});
    }
  }
  return json_answer(answer);
}

// The lights a group holds; group 0 holds every light.
std::vector<std::string> group_lights(const BridgeModel& model, const std::string& group) {
  std::vector<std::string> lights;
  // The model is const here, and indexing a const Json adds no missing key, so "lights" and
  // "groups" must already be in the resources.
  const Json& all = model.resources["lights"];
  if (group == "0") {
    for (auto light = all.begin(); light != all.end(); ++light) lights.push_back(light.key());
  } else if (model.resources["groups"].contains(group)) {
    // The ids are passed on as the group lists them, without a check that such lights exist; that
    // is left to the caller. A group without "lights" gives an empty list.
    for (const Json& light : model.resources["groups"][group].value("lights", Json::array())) {
      if (light.is_string()) lights.push_back(light.get<std::string>());
    }
  }
  return lights;
}

// PUT of a group's action: the members go to every light of the group that
// takes them; "scene" recalls the scene's stored light states.
SimAnswer change_group_action(RouteContext& context, const Json& body) {
  BridgeModel& model = context.model;
  const std::string& group = context.params["id"];
  // Group 0 is let through without a lookup, because it stands for all lights and needs no stored
  // entry.
  if (group != "0" && !model.resources["groups"].contains(group)) return not_available(context);
  Json& lights = model.resources["lights"];
  Json answer = Json::array();
  for (auto member = body.begin(); member != body.end(); ++member) {
    const std::string& name = member.key();
    const std::string address = context.rest + "/" + name;
    // Tested before the attribute table, which has no row for "scene" and would turn it into error
    // 6.
    if (name == "scene") {
      if (!member->is_string() || !model.resources["scenes"].contains(member->get<std::string>())) {
        answer.push_back(invalid_value_entry(address, *member, "scene"));
        continue;
      }
      // value() returns a copy, which the const reference keeps alive through the loop, so writing
      // to the lights below cannot disturb it.
      const Json& states = model.resources["scenes"][member->get<std::string>()].value("lightstates", Json::object());
      for (auto stored = states.begin(); stored != states.end(); ++stored) {
        // A light may have been deleted since the scene was stored. Without this test, the
        // indexing below would create a new light under the old id.
        if (!lights.contains(stored.key())) continue;
        // The stored values are laid over the light's state one by one; members the scene does not
        // store keep their current value.
        for (auto value = stored->begin(); value != stored->end(); ++value) {
          lights[stored.key()]["state"][value.key()] = value.value();
        }
      }
      answer.push_back({{"success", {{address, member.value()}}}});
      continue;
    }
    const StateAttribute* attribute = find_attribute(name);
    if (attribute == nullptr) {
      answer.push_back(not_available_entry(address, name));
    } else if (!valid_value(*attribute, member.value())) {
      answer.push_back(invalid_value_entry(address, member.value(), name));
    } else {
      // Each light is tested by itself: in a mixed group "hue" reaches the colour lights and
      // passes over the dimmable ones. The answer is a success even if no light takes the member.
      // Unlike change_light_state, there is no 201 here: a light that is off takes the change too.
      for (const std::string& light : group_lights(model, group)) {
        // contains must come first, since indexing an id that is not held would add it to the
        // model.
        if (lights.contains(light) && light_supports(lights[light]["state"], name)) {
          apply_member(*attribute, member.value(), &lights[light]["state"]);
        }
      }
      // The group remembers the change in its own "action". Group 0 is left out because indexing
      // it would create a stored group "0".
      if (group != "0") apply_member(*attribute, member.value(), &model.resources["groups"][group]["action"]);
      answer.push_back({{"success", {{address, member.value()}}}});
    }
  }
  return json_answer(answer);
}

// --- handlers ---------------------------------------------------------------------

// Any client reads the short configuration; a whitelisted user the full one.
SimAnswer get_config(RouteContext& context) {
  return json_answer(context.model.config_json(known_user(context.model, context.params["user"]), context.host));
}

// "/api/config", without a user name: the short configuration.
SimAnswer get_public_config(RouteContext& context) { return json_answer(context.model.config_json(false, context.host)); }

SimAnswer get_full_state(RouteContext& context) { return json_answer(context.model.full_state(context.host)); }

SimAnswer get_collection(RouteContext& context) {
  const std::string& collection = context.params["collection"];
  // Capabilities are kept beside the resources, not in them. When the model has none set, the name
  // is looked up like any other collection.
  if (collection == "capabilities" && !context.model.capabilities.is_null()) {
    return json_answer(context.model.capabilities);
  }
  auto found = context.model.resources.find(collection);
  if (found == context.model.resources.end()) return not_available(context);
  // With names_only_lists set, a light {"name":"Desk","state":{...}} under id 1 is listed as
  // {"1":{"name":"Desk"}}; the full light is still given by get_resource. An entry without a name
  // is listed with an empty one.
  if (context.model.config.names_only_lists && (collection == "lights" || collection == "groups")) {
    Json names = Json::object();
    for (auto entry = found->begin(); entry != found->end(); ++entry) {
      names[entry.key()] = {{"name", entry->value("name", "")}};
    }
    return json_answer(names);
  }
  return json_answer(*found);
}

SimAnswer get_timezones(RouteContext& context) {
  // Null means that the model has no timezones set, and is answered with error 3 whether the model
  // is strict or not.
  if (context.model.timezones.is_null()) return not_available(context);
  return json_answer(context.model.timezones);
}

SimAnswer get_resource(RouteContext& context) {
  // Group 0 is put together for each request from the lights now in the model, so this must come
  // before find_resource, which only sees stored groups.
  if (context.params["collection"] == "groups" && context.params["id"] == "0") {
    Json lights = Json::array();
    for (const std::string& light : group_lights(context.model, "0")) lights.push_back(light);
    return json_answer({{"name", "Group 0"}, {"lights", lights}, {"sensors", Json::array()},
                        {"type", "LightGroup"}, {"state", {{"all_on", false}, {"any_on", !lights.empty()}}},
                        {"recycle", false}, {"action", {{"on", false}, {"alert", "none"}}}});
  }
  Json* resource = find_resource(context.model, context.params["collection"], context.params["id"]);
  if (resource == nullptr) return not_available(context);
  return json_answer(*resource);
}

// The body of a change as a JSON object whose texts all fit; null (and
// *error filled) otherwise.
const Json* change_body(const RouteContext& context, SimAnswer* error) {
  // The shape is checked before the lengths, because refuse_long_texts walks the members by key
  // and needs an object. The pointer returned leads into context.body and lives no longer than the
  // context.
  const Json* body = object_body(context, error);
  if (body == nullptr) return nullptr;
  if (std::optional<SimAnswer> refused = refuse_long_texts(context.rest, *body)) {
    *error = *refused;
    return nullptr;
  }
  return body;
}

SimAnswer put_config(RouteContext& context) {
  SimAnswer error;
  const Json* body = change_body(context, &error);
  if (!body) return error;
  // The name is the only member that has an effect here, and only when it is a text. The null
  // target below means that the others are echoed without being stored.
  if (body->contains("name") && (*body)["name"].is_string()) {
    context.model.config.name = (*body)["name"].get<std::string>();
  }
  return change_members("/config", *body, nullptr);
}

// The parts of a resource that take a PUT of their own; every other member
// of a resource changes only through a PUT of the resource itself.
struct WritablePart {
  const char* collection;
  const char* part;
};
constexpr WritablePart WRITABLE_PARTS[] = {
    {"lights", "state"},
    {"groups", "action"},
    {"sensors", "state"},
    {"sensors", "config"},
};

// Collection and part must match in the same row: "config" can be written on a sensor but not on a
// light.
bool is_writable_part(const std::string& collection, const std::string& part) {
  for (const WritablePart& writable : WRITABLE_PARTS) {
    if (collection == writable.collection && part == writable.part) return true;
  }
  return false;
}

// PUT on "<resource>/<part>" ("state" of a light or sensor, "action" of a
// group, "config" of a sensor): the members change that part. Any other
// member of a resource is refused as a bridge refuses it, and nothing
// changes: error 8 for a member the resource has, 6 for one it lacks.
SimAnswer put_resource_part(RouteContext& context) {
  SimAnswer error;
  const Json* body = change_body(context, &error);
  if (!body) return error;
  const std::string& collection = context.params["collection"];
  const std::string& part_name = context.params["part"];
  // Must run before find_resource, which would not find group 0 and would refuse it.
  if (context.model.strict && collection == "groups" && part_name == "action") {
    return change_group_action(context, *body);
  }
  Json* resource = find_resource(context.model, collection, context.params["id"]);
  if (resource == nullptr && context.model.strict) return not_available(context);
  // A model that is not strict accepts changes to resources it does not hold, but has nowhere to
  // store them.
  if (resource == nullptr) return change_members(context.rest, *body, nullptr);
  const bool held = resource->is_object() && resource->contains(part_name);
  // For example, a PUT on "/lights/1/name" gives 8 if the light has a name and 6 if not. A
  // writable part that holds something other than an object is refused as well, since members
  // cannot be written into a text or a number.
  if (!is_writable_part(collection, part_name) || (held && !(*resource)[part_name].is_object())) {
    if (held) return clip_error(8, context.rest, "parameter, " + part_name + ", not modifiable");
    return clip_error(6, context.rest, "parameter, " + part_name + ", not available");
  }
  // Only a strict model checks a light's members against the attribute table; otherwise they are
  // stored as sent, like those of a sensor.
  if (context.model.strict && collection == "lights" && part_name == "state") {
    return change_light_state(context.rest, *body, resource);
  }
  // Indexing adds the part if the resource lacks it, so a sensor without "config" gets one from
  // its first change.
  return change_members(context.rest, *body, &(*resource)[part_name]);
}

SimAnswer put_resource(RouteContext& context) {
  SimAnswer error;
  const Json* body = change_body(context, &error);
  if (!body) return error;
  Json* resource = find_resource(context.model, context.params["collection"], context.params["id"]);
  if (resource == nullptr && context.model.strict) return not_available(context);
  // Members are stored as sent, and an object among them replaces the old one whole:
  // {"config":{"on":false}} leaves "on" as the only member of "config". With no resource found,
  // which only a model that is not strict lets through, they are just echoed.
  return change_members(context.rest, *body, resource);
}

// A stored light state of a scene.
SimAnswer put_scene_light_state(RouteContext& context) {
  SimAnswer error;
  const Json* body = change_body(context, &error);
  if (!body) return error;
  Json* scene = find_resource(context.model, "scenes", context.params["id"]);
  if (scene == nullptr && context.model.strict) return not_available(context);
  // Indexing creates the entry when the scene has no state for this light yet. The light's id is
  // not compared with the lights the scene lists.
  Json* state = scene != nullptr ? &(*scene)["lightstates"][context.params["light"]] : nullptr;
  return change_members(context.rest, *body, state);
}

// Any other PUT below a user (the scene light states, nested paths): the
// members are echoed; a strict model refuses what it does not hold.
SimAnswer put_other(RouteContext& context) {
  // Decided before the body is read, so a strict model answers error 3 here even when the body is
  // not valid JSON.
  if (context.model.strict) return not_available(context);
  SimAnswer error;
  const Json* body = change_body(context, &error);
  if (!body) return error;
  return change_members(context.rest, *body, nullptr);
}

SimAnswer delete_user(RouteContext& context) {
  std::vector<std::string>& users = context.model.config.users;
  auto found = std::find(users.begin(), users.end(), context.params["entry"]);
  if (found == users.end()) return not_available(context);
  // known_user searches this same list, so the name stops being recognised at once.
  users.erase(found);
  return json_answer(Json::array({{{"success", context.rest + " deleted"}}}));
}

SimAnswer delete_resource(RouteContext& context) {
  auto collection = context.model.resources.find(context.params["collection"]);
  // The end test must come first, as the iterator cannot be followed when the collection is
  // missing.
  const bool held = collection != context.model.resources.end() && collection->contains(context.params["id"]);
  if (held) {
    // Groups and scenes that list the resource are not updated; change_group_action therefore
    // skips ids that are no longer held.
    collection->erase(context.params["id"]);
  } else if (context.model.strict) {
    return not_available(context);
  }
  return json_answer(Json::array({{{"success", context.rest + " deleted"}}}));
}

// Firmware upload and backup: outside "/api", with the user in a header.
bool whitelisted_by_header(const RouteContext& context) {
  // HTTP header names are case-insensitive, hence strcasecmp. The first header of this name
  // decides, and a repeated one is not looked at.
  for (const auto& field : context.request.headers) {
    if (strcasecmp(field.first.c_str(), "zub-whitelist") == 0) return known_user(context.model, field.second);
  }
  return false;
}

// Plain text with status 403, not a JSON error entry, as these paths lie outside "/api".
SimAnswer unauthorized_text() { return SimAnswer{403, "unauthorized", "text/plain"}; }

SimAnswer upload_firmware(RouteContext& context) {
  if (!whitelisted_by_header(context)) return unauthorized_text();
  return SimAnswer{200, "Upload OK", "text/plain"};
}

SimAnswer get_backup(RouteContext& context) {
  if (!whitelisted_by_header(context)) return unauthorized_text();
  return SimAnswer{200, context.model.config.backup_data, "application/octet-stream"};
}

// Only the user is checked: the uploaded data is not read and the model stays as it was.
SimAnswer restore_backup(RouteContext& context) {
  if (!whitelisted_by_header(context)) return unauthorized_text();
  return SimAnswer{200, "restored", "text/plain"};
}

// The device description an address check reads when the public
// configuration holds no bridge id.
SimAnswer get_description(RouteContext& context) {
  if (context.model.config.legacy_config) return SimAnswer{404, "not found", "text/plain"};
  return SimAnswer{200, DeviceDescription::xml(context.model.config, context.host), DeviceDescription::CONTENT_TYPE};
}

// Stands in the table's last row, which matches every method and path. The answer carries error 4
// in its body and HTTP status 404 as well.
SimAnswer no_such_method(RouteContext& context) {
  const SimRequest& request = context.request;
  return clip_error(4, request.path, "method, " + request.method + ", not available for resource, " + request.path,
                    404);
}

}  // namespace

// Builds the bare entry, so that a handler can collect several in one array; clip_error wraps a
// single one.
Json error_entry(int type, const std::string& address, const std::string& description) {
  return {{"error", {{"type", type}, {"address", address}, {"description", description}}}};
}

Json invalid_value_entry(const std::string& address, const Json& value, const std::string& name) {
  // A long value is shown cut short: an answer never grows with what a
  // client sent.
  constexpr size_t SHOWN_VALUE = 64;
  // dump throws on text that is not valid UTF-8 unless told to replace the bad bytes, and this
  // value comes straight from a client.
  std::string shown = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (shown.size() > SHOWN_VALUE) {
    // Cuts at 32 bytes, moved back while the first byte dropped is a UTF-8 continuation byte, so
    // no character is split. If a three-byte character fills bytes 31 to 33, the cut moves from 32
    // to 31 and drops it whole. With the dots, at most 35 bytes are shown.
    size_t length = SHOWN_VALUE / 2;
    while (length > 0 && (static_cast<unsigned char>(shown[length]) & 0xC0) == 0x80) --length;
    shown.resize(length);
    shown += "...";
  }
  return error_entry(7, address, "invalid value, " + shown + ", for parameter, " + name);
}

// Serves both as a route's handler and as the refusal other handlers return. An empty rest, as for
// the user's own path, is named "/".
SimAnswer not_available(RouteContext& context) {
  const std::string address = context.rest.empty() ? "/" : context.rest;
  return clip_error(3, address, "resource, " + address + ", not available");
}

const Json* object_body(const RouteContext& context, SimAnswer* error) {
  // Valid JSON that is not an object, such as an array or a number, gets the same error 2 as text
  // that could not be parsed. *error is written only in this case.
  if (context.body.is_discarded() || !context.body.is_object()) {
    *error = clip_error(2, context.rest.empty() ? "/" : context.rest, "body contains invalid json");
    return nullptr;
  }
  return &context.body;
}

// The pointer leads into the model, so writing through it changes the stored resource; do not use
// it after that resource is deleted. Null covers both a missing collection and a missing id.
Json* find_resource(BridgeModel& model, const std::string& collection, const std::string& id) {
  auto found = model.resources.find(collection);
  if (found == model.resources.end() || !found->is_object()) return nullptr;
  auto resource = found->find(id);
  return resource == found->end() ? nullptr : &*resource;
}

bool known_user(const BridgeModel& model, const std::string& user) {
  return std::find(model.config.users.begin(), model.config.users.end(), user) != model.config.users.end();
}

namespace {

// The longest text a member of each name may hold.
struct TextLimit {
  // Lengths are counted in bytes of UTF-8, not characters, and the limit itself still fits: 32
  // plain letters pass as a "name", but 17 letters of two bytes each make 34 and are refused.
  const char* member;
  size_t length;
};
constexpr TextLimit TEXT_LIMITS[] = {
    {"name", 32},     {"description", 64}, {"devicetype", 40},       {"modelid", 32},
    {"swversion", 16}, {"uniqueid", 32},   {"manufacturername", 32},
};
constexpr size_t OTHER_TEXT_LIMIT = 256;
// How much of a text too long an error shows.
constexpr size_t SHOWN_TEXT = 32;

size_t text_limit(const std::string& member) {
  // The member's name alone decides, at whatever depth it stands: a "name" inside a nested object
  // has the same limit as one at the top.
  for (const TextLimit& limit : TEXT_LIMITS) {
    if (member == limit.member) return limit.length;
  }
  return OTHER_TEXT_LIMIT;
}

// The first text too long in value, a member named member at address.
std::optional<SimAnswer> first_long_text(const std::string& address, const std::string& member, const Json& value) {
  // Searches depth first and stops at the first text over its limit. Numbers, booleans and null
  // pass.
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const size_t limit = text_limit(member);
    if (text.size() <= limit) return std::nullopt;
    // The value is named cut short: a long text is not echoed back whole.
    const Json shown = text.substr(0, SHOWN_TEXT) + "...";
    // With the dots and quotes the shortened text is at most 37 bytes when all characters are
    // plain, below the 64 at which invalid_value_entry would cut it again.
    return json_answer(Json::array({invalid_value_entry(address, shown, member)}));
  }
  if (value.is_object()) {
    for (auto child = value.begin(); child != value.end(); ++child) {
      // The address grows with the depth: a long "name" within "config" of "/sensors/2" is
      // reported at "/sensors/2/config/name".
      if (auto refused = first_long_text(address + "/" + child.key(), child.key(), child.value())) return refused;
    }
  } else if (value.is_array()) {
    for (const Json& element : value) {
      // Elements have no name of their own, so they take the limit and the address of the array's
      // member.
      if (auto refused = first_long_text(address, member, element)) return refused;
    }
  }
  return std::nullopt;
}

}  // namespace

// body must be an object, since key() throws for the elements of an array. An empty result means
// that all texts fit.
std::optional<SimAnswer> refuse_long_texts(const std::string& base, const Json& body) {
  for (auto member = body.begin(); member != body.end(); ++member) {
    if (auto refused = first_long_text(base + "/" + member.key(), member.key(), member.value())) return refused;
  }
  return std::nullopt;
}

const std::vector<Route>& clip_routes() {
  // Narrow rows stand before the wider ones that match the same path, for a search that takes the
  // first match. "/api/config" also fits "/api/:user", and "lights/new" also fits
  // ":collection/:id" with the id "new". A new row must go above every wider one, and the "*" rows
  // stay last.
  static const std::vector<Route> ROUTES = {
      // Pairing: the SDK's relative path "/" arrives as "/api/".
      {"POST", "/api", false, create_user},
      {"POST", "/updater", false, upload_firmware},
      {"GET", "/backup", false, get_backup},
      {"POST", "/backup", false, restore_backup},
      {"GET", "/description.xml", false, get_description},
      {"GET", "/api/config", false, get_public_config},
      {"GET", "/api/:user/config", false, get_config},
      {"GET", "/api/:user", true, get_full_state},
      {"GET", "/api/:user/info/timezones", true, get_timezones},
      {"GET", "/api/:user/lights/new", true, get_new_devices},
      {"GET", "/api/:user/sensors/new", true, get_new_devices},
      {"GET", "/api/:user/:collection", true, get_collection},
      {"GET", "/api/:user/:collection/:id", true, get_resource},
      {"PUT", "/api/:user/config", true, put_config},
      {"PUT", "/api/:user/scenes/:id/lightstates/:light", true, put_scene_light_state},
      {"PUT", "/api/:user/:collection/:id/:part", true, put_resource_part},
      {"PUT", "/api/:user/:collection/:id", true, put_resource},
      {"PUT", "/api/:user/*", true, put_other},
      {"POST", "/api/:user/:collection", true, create_resource},
      {"DELETE", "/api/:user/config/whitelist/:entry", true, delete_user},
      {"DELETE", "/api/:user/:collection/:id", true, delete_resource},
      {"*", "/api/:user/*", true, not_available},
      {"*", "*", false, no_such_method},
  };
  return ROUTES;
}

// Compares one segment per round: "/api/:user" against "/api/ab" matches "api", then stores user =
// "ab", then finds both at their end. A failed match can leave entries behind:
// "/api/:user/lights/new" against "/api/ab/lights/7" stores the user before "new" fails against
// "7". Start each pattern with a fresh map.
bool match_pattern(const std::string& pattern, const std::string& path, std::map<std::string, std::string>* params) {
  size_t p = 0;  // position in pattern
  size_t s = 0;  // position in path
  while (true) {
    if (pattern.compare(p, std::string::npos, "*") == 0 || pattern.compare(p, std::string::npos, "/*") == 0) {
      return true;
    }
    // A match needs both to end together; if one has segments left over, the path does not fit.
    if (p >= pattern.size() || s >= path.size()) return p >= pattern.size() && s >= path.size();
    if (pattern[p] != '/' || path[s] != '/') return false;
    const size_t pattern_end = std::min(pattern.find('/', p + 1), pattern.size());
    const size_t path_end = std::min(path.find('/', s + 1), path.size());
    const std::string want = pattern.substr(p + 1, pattern_end - p - 1);
    const std::string have = path.substr(s + 1, path_end - s - 1);
    if (!want.empty() && want[0] == ':') {
      // A named segment must hold something, so "/api//lights" does not match with an empty user.
      if (have.empty()) return false;
      (*params)[want.substr(1)] = have;
    } else if (want != have) {
      return false;
    }
    p = pattern_end;
    s = path_end;
  }
}

SimAnswer clip_error(int type, const std::string& address, const std::string& description, int status) {
  // Even a single error is sent in an array, the same shape as the answers with one entry per
  // member.
  return json_answer(Json::array({error_entry(type, address, description)}), status);
}

SimAnswer json_answer(const Json& body, int status) {
  SimAnswer answer;
  answer.status = status;
  // Answers can echo what a client sent, so bytes that are not valid UTF-8 are replaced here;
  // otherwise dump would throw.
  answer.body = body.dump(-1, ' ', false, Json::error_handler_t::replace);
  return answer;
}

}  // namespace zubsim
