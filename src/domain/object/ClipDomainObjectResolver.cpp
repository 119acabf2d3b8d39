#include "src/domain/object/ClipDomainObjectResolver.h"

#include <atomic>
#include <string_view>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipActionType.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/types/ClipConditionAttributes.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/ZubParserProviderUtil.h"
#include "src/zubparser/light/LightStateParser.h"
#include "src/zubparser/sensor/AbstractSensorParser.h"
#include "src/zubparser/sensor/AbstractSensorStateParser.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

std::atomic<ClipDomainObjectResolver::TestHook*> test_hook{nullptr};  // borrowed; set and cleared by tests

// Bodies are read by the bridge's own rules, which speak both cloud and
// local CLIP: the parsers for either.
constexpr BridgeConnectionType PARSE_CONNECTION_TYPE = BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE;

void log_object_resolver_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// The light-state reader of the calling thread. A light-state reader reads
// alike whatever the bridge version (only its error reader is given the
// version, and that reader does not look at it), and each parse starts from
// empty values, so one reader per thread serves every action body instead of
// one made, with its two key tables, per body.
LightStateParser& light_state_reader() {
  thread_local LightStateParser reader(PARSE_CONNECTION_TYPE, nullptr);
  return reader;
}

// ------------------------------------------------------------- matchers
//
// Each matcher gives what the anchored expression in its comment gives
// (greedy groups, '.' not matching a line break), found with a scan from the
// end instead of backtracking: linear in the text.

constexpr std::string_view API_PREFIX = "/api/";

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Whether text[from, to) is a non-empty run a "(.+)" group may take.
bool is_group(std::string_view text, size_t from, size_t to) {
  return from < to && text.substr(from, to - from).find_first_of("\r\n") == std::string_view::npos;
}

// The latest start of separator in text such that a group runs from
// group_start to it and a non-empty group from its end to tail_end, both
// free of line breaks: the split a greedy first group makes. npos if none.
size_t greedy_split(std::string_view text, size_t group_start, std::string_view separator, size_t tail_end) {
  if (tail_end < group_start + 1 + separator.size() + 1) return std::string_view::npos;
  const size_t first_break = text.find_first_of("\r\n", group_start);
  size_t at = text.rfind(separator, tail_end - separator.size() - 1);
  while (at != std::string_view::npos && at > group_start) {
    if (first_break != std::string_view::npos && first_break < at) {
      at = text.rfind(separator, first_break);  // the first group may not span the break
      continue;
    }
    // A later split leaves the tail shorter; a break in it rules out every
    // earlier split too.
    return is_group(text, at + separator.size(), tail_end) ? at : std::string_view::npos;
  }
  return std::string_view::npos;
}

struct ActionAddress {
  std::string user;  // empty without the "/api/<user>" prefix
  std::string id;
};

// "^(/api/(.+))?<kind>(.+)<suffix>$", kind "/lights/", suffix "/state".
bool match_action_address(std::string_view text, std::string_view kind, std::string_view suffix,
                          ActionAddress* out) {
  if (!ends_with(text, suffix)) return false;
  const size_t id_end = text.size() - suffix.size();
  if (starts_with(text, API_PREFIX)) {
    const size_t at = greedy_split(text, API_PREFIX.size(), kind, id_end);
    if (at != std::string_view::npos) {
      out->user = std::string(text.substr(API_PREFIX.size(), at - API_PREFIX.size()));
      out->id = std::string(text.substr(at + kind.size(), id_end - at - kind.size()));
      return true;
    }
  }
  if (starts_with(text, kind) && is_group(text, kind.size(), id_end)) {
    out->user.clear();
    out->id = std::string(text.substr(kind.size(), id_end - kind.size()));
    return true;
  }
  return false;
}

struct ConditionAddress {
  std::string id;
  std::string attribute;
};

// "^<kind>(.+)/(state/.+)$".
bool match_state_condition(std::string_view text, std::string_view kind, ConditionAddress* out) {
  if (!starts_with(text, kind)) return false;
  const std::string_view separator = "/state/";
  // The second group is "state/" and at least one more character.
  const size_t at = greedy_split(text, kind.size(), separator, text.size());
  if (at == std::string_view::npos) return false;
  out->id = std::string(text.substr(kind.size(), at - kind.size()));
  out->attribute = std::string(text.substr(at + 1));
  return true;
}

// "/rules/<id>/<attribute>": the rule is the first segment, the attribute
// the rest without a leading "state/" (both "/rules/4/state/lasttriggered"
// and "/rules/4/lasttriggered" name rule 4's last trigger).
bool match_rule_condition(std::string_view text, ConditionAddress* out) {
  const std::string_view kind = "/rules/";
  if (!starts_with(text, kind)) return false;
  const size_t slash = text.find('/', kind.size());
  if (slash == std::string_view::npos || !is_group(text, kind.size(), slash) ||
      !is_group(text, slash + 1, text.size())) {
    return false;
  }
  std::string_view attribute = text.substr(slash + 1);
  if (starts_with(attribute, "state/")) attribute.remove_prefix(6);
  out->id = std::string(text.substr(kind.size(), slash - kind.size()));
  out->attribute = std::string(attribute);
  return true;
}

// "^\{"scene":"(.+)"\}$": the scene a recall body names.
bool match_scene_body(std::string_view text, std::string* scene) {
  const std::string_view head = R"({"scene":")";
  const std::string_view tail = R"("})";
  if (!starts_with(text, head) || !ends_with(text, tail)) return false;
  if (!is_group(text, head.size(), text.size() - tail.size())) return false;
  *scene = std::string(text.substr(head.size(), text.size() - head.size() - tail.size()));
  return true;
}

// ------------------------------------------------------------- lookups

BridgeState* object_resolver_model_of(IBridgeState* bridge_state) { return dynamic_cast<BridgeState*>(bridge_state); }

// A copy of the stored T of type with identifier, or null.
template <typename T>
std::unique_ptr<T> find_copy(IBridgeState* bridge_state, DomainType type, const std::string& identifier) {
  const BridgeState* model = object_resolver_model_of(bridge_state);
  if (model == nullptr) return nullptr;
  const clip::String id(identifier.c_str());
  const auto* found = dynamic_cast<const T*>(model->find_domain_object_internal(type, &id));
  return std::unique_ptr<T>(found != nullptr ? found->clone() : nullptr);
}

// A new T holding only identifier.
template <typename T>
std::unique_ptr<T> placeholder(const std::string& identifier) {
  auto object = std::make_unique<T>();
  const clip::String id(identifier.c_str());
  object->set_identifier(&id);
  return object;
}

// The bridge's configuration, or null: a body is read only for a bridge
// that has one.
const BridgeConfiguration* configuration_of(IBridgeState* bridge_state) {
  const BridgeState* model = object_resolver_model_of(bridge_state);
  return model != nullptr ? model->get_bridge_config_internal() : nullptr;
}

bool is_filled(const clip::String* text) { return text != nullptr && text->get() != nullptr; }

void set_username(ClipAction* action, const std::string& user) {
  if (user.empty()) return;
  const clip::String username(user.c_str());
  action->set_username(&username);
}

}  // namespace

// ---------------------------------------------------------------- lookups

std::unique_ptr<LightPoint> ClipDomainObjectResolver::resolve_light(IBridgeState* bridge_state,
                                                                    const std::string& identifier) {
  std::unique_ptr<LightPoint> light = find_copy<LightPoint>(bridge_state, DOMAIN_TYPE_LIGHT, identifier);
  if (light != nullptr) return light;
  const clip::String id(identifier.c_str());
  return std::make_unique<LightPoint>(&id, nullptr, nullptr, nullptr, nullptr);
}

std::unique_ptr<Sensor> ClipDomainObjectResolver::resolve_sensor(IBridgeState* bridge_state,
                                                                 const std::string& identifier) {
  return find_copy<Sensor>(bridge_state, DOMAIN_TYPE_SENSOR, identifier);
}

std::unique_ptr<Group> ClipDomainObjectResolver::resolve_group(IBridgeState* bridge_state,
                                                               const std::string& identifier) {
  std::unique_ptr<Group> group = find_copy<Group>(bridge_state, DOMAIN_TYPE_GROUP, identifier);
  return group != nullptr ? std::move(group) : placeholder<Group>(identifier);
}

std::unique_ptr<Scene> ClipDomainObjectResolver::resolve_scene(IBridgeState* bridge_state,
                                                               const std::string& identifier) {
  std::unique_ptr<Scene> scene = find_copy<Scene>(bridge_state, DOMAIN_TYPE_SCENE, identifier);
  return scene != nullptr ? std::move(scene) : placeholder<Scene>(identifier);
}

std::unique_ptr<Rule> ClipDomainObjectResolver::resolve_rule(IBridgeState* bridge_state,
                                                             const std::string& identifier) {
  std::unique_ptr<Rule> rule = find_copy<Rule>(bridge_state, DOMAIN_TYPE_RULE, identifier);
  return rule != nullptr ? std::move(rule) : placeholder<Rule>(identifier);
}

std::unique_ptr<LightState> ClipDomainObjectResolver::resolve_light_state(IBridgeState* bridge_state,
                                                                          const std::string& body) {
  // Read once: the tree refuses exactly the bodies the validator refuses.
  const std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(body);
  if (node == nullptr) {
    log_object_resolver_error("ClipDomainObjectResolver: could not resolve light state, because the json body is invalid");
    return nullptr;
  }
  if (configuration_of(bridge_state) == nullptr) return nullptr;
  ParseResult result = light_state_reader().parse(*node);
  if (!result.success || result.get_domain_objects().empty()) return nullptr;
  return result.take_first_domain_object<LightState>();
}

std::unique_ptr<SensorState> ClipDomainObjectResolver::resolve_sensor_state(IBridgeState* bridge_state,
                                                                            const Sensor* sensor,
                                                                            const std::string& body) {
  const std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(body);
  if (node == nullptr) {
    log_object_resolver_error("ClipDomainObjectResolver: could not resolve sensor state, because the json body is invalid");
    return nullptr;
  }
  const BridgeConfiguration* configuration = configuration_of(bridge_state);
  if (configuration == nullptr || sensor == nullptr) return nullptr;
  const std::unique_ptr<IZubParser> parser = ZubParserProvider::get_parser(
      ZubParserProviderUtil::get_parser_type(sensor, false), PARSE_CONNECTION_TYPE, configuration->get_version());
  const auto* sensor_parser = dynamic_cast<const AbstractSensorParser*>(parser.get());
  AbstractSensorStateParser* state_parser = sensor_parser != nullptr ? sensor_parser->get_state_parser() : nullptr;
  if (state_parser == nullptr) {
    log_object_resolver_error("ClipDomainObjectResolver: could not resolve sensor state, no parser available");
    return nullptr;
  }
  ParseResult result = state_parser->parse(*node);
  if (!result.success) return nullptr;
  return result.take_first_domain_object<SensorState>();
}

std::unique_ptr<ClipConditionAttribute> ClipDomainObjectResolver::resolve_condition_attribue(
    const std::string& text) {
  namespace A = ClipConditionAttributes;
  // In the order a path is tried; sensor configuration attributes are never
  // conditions read back from a bridge.
  static constexpr const ClipConditionAttribute* KNOWN[] = {
      &A::Sensor::State::LAST_UPDATED, &A::Sensor::State::TEMPERATURE, &A::Sensor::State::HUMIDITY,
      &A::Sensor::State::DAYLIGHT,     &A::Sensor::State::DARK,        &A::Sensor::State::PRESENCE,
      &A::Sensor::State::BUTTON_EVENT, &A::Sensor::State::OPEN,        &A::Sensor::State::FLAG,
      &A::Sensor::State::STATUS,       &A::Sensor::State::LIGHT_LEVEL, &A::Light::State::ON,
      &A::Light::State::BRIGHTNESS,    &A::Light::State::HUE,          &A::Light::State::SATURATION,
      &A::Light::State::CT,            &A::Light::State::REACHABLE,    &A::Group::State::ALL_ON,
      &A::Group::State::ANY_ON,        &A::Rule::LAST_TRIGGERED,       &A::Rule::TIMES_TRIGGERED,
  };
  for (const ClipConditionAttribute* known : KNOWN) {
    if (text == known->path) return std::make_unique<ClipConditionAttribute>(*known);
  }
  if (text.find(A::Bridge::Configuration::LOCAL_TIME.path) != std::string::npos) {
    return std::make_unique<ClipConditionAttribute>(A::Bridge::Configuration::LOCAL_TIME);
  }
  return std::make_unique<ClipConditionAttribute>(ClipConditionAttribute{0, "unknown"});
}

// ------------------------------------------------------------- resolution

void ClipDomainObjectResolver::resolve_domain_objects(ClipAction* action, IBridgeState* bridge_state) {
  if (TestHook* const hook = test_hook.load(std::memory_order_acquire)) {
    hook->resolve(action, bridge_state);
    return;
  }
  if (action == nullptr) return;
  if (!is_filled(action->get_address()) || !is_filled(action->get_method()) || !is_filled(action->get_body())) {
    log_object_resolver_error("ClipDomainObjectResolver: could not resolve domain objects, not all properties are set in the clip "
              "action");
    return;
  }
  if (std::string_view(action->get_method()->get()) != "PUT") return;
  const std::string_view address = action->get_address()->get();
  const std::string body = action->get_body()->get();
  ActionAddress match;
  // The lookups are new objects already: the action takes them over.
  if (match_action_address(address, "/lights/", "/state", &match)) {
    action->set_action_type(CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE);
    set_username(action, match.user);
    action->take_device(resolve_light(bridge_state, match.id));
    action->take_body_object(resolve_light_state(bridge_state, body));
  } else if (match_action_address(address, "/sensors/", "/state", &match)) {
    action->set_action_type(CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE);
    set_username(action, match.user);
    std::unique_ptr<Sensor> sensor = resolve_sensor(bridge_state, match.id);
    if (sensor != nullptr) {
      std::unique_ptr<SensorState> state = resolve_sensor_state(bridge_state, sensor.get(), body);
      action->take_device(std::move(sensor));
      action->take_body_object(std::move(state));
    }
  } else if (match_action_address(address, "/groups/", "/action", &match)) {
    set_username(action, match.user);
    action->take_resource(resolve_group(bridge_state, match.id));
    std::string scene_id;
    if (match_scene_body(body, &scene_id)) {
      action->set_action_type(CLIP_ACTION_TYPE_RECALL_SCENE);
      action->take_body_object(resolve_scene(bridge_state, scene_id));
    } else {
      action->set_action_type(CLIP_ACTION_TYPE_SET_GROUP_LIGHT_STATE);
      action->take_body_object(resolve_light_state(bridge_state, body));
    }
  }
}

void ClipDomainObjectResolver::resolve_domain_objects(ClipCondition* condition, IBridgeState* bridge_state) {
  if (TestHook* const hook = test_hook.load(std::memory_order_acquire)) {
    hook->resolve(condition, bridge_state);
    return;
  }
  if (condition == nullptr || !is_filled(condition->get_address()) || condition->get_operator() == nullptr ||
      *condition->get_operator() == clip::None()) {
    return;
  }
  const std::string_view address = condition->get_address()->get();
  ConditionAddress match;
  std::string attribute;
  // The lookups are new objects already: the condition takes them over.
  if (match_state_condition(address, "/lights/", &match)) {
    condition->take_device(resolve_light(bridge_state, match.id));
    attribute = match.attribute;
  } else if (match_state_condition(address, "/sensors/", &match)) {
    std::unique_ptr<Sensor> sensor = resolve_sensor(bridge_state, match.id);
    if (sensor != nullptr) condition->take_device(std::move(sensor));
    attribute = match.attribute;
  } else if (match_state_condition(address, "/groups/", &match)) {
    condition->take_resource(resolve_group(bridge_state, match.id));
    attribute = match.attribute;
  } else if (match_rule_condition(address, &match)) {
    condition->take_resource(resolve_rule(bridge_state, match.id));
    attribute = match.attribute;
  } else if (address == "/config/localtime") {
    // The condition refers to the bridge itself; it is never copied.
    const IDomainObject* parent = bridge_state != nullptr ? bridge_state->get_parent() : nullptr;
    const auto* bridge = dynamic_cast<const IDevice*>(parent);
    condition->set_device(bridge != nullptr && bridge->is_of_type(DOMAIN_TYPE_BRIDGE) ? bridge : nullptr);
    attribute = std::string(address);
  } else {
    return;
  }
  const std::unique_ptr<ClipConditionAttribute> resolved = resolve_condition_attribue(attribute);
  condition->set_condition_attribute(resolved.get());
}

void ClipDomainObjectResolver::set_test_hook(TestHook* hook) { test_hook.store(hook, std::memory_order_release); }

}  // namespace zubsdk
