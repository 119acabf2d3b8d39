// ClipDomainObjectResolver completes the commands and conditions of rules and
// schedules from the bridge's model: an action learns the device or resource
// its address names and its body as a model object; a condition learns the
// device or resource it observes and its attribute description. Rules and
// schedules call it whenever they are attached to a bridge state or merged
// with newer data.
//
// Addresses and bodies come from the bridge: they are matched by hand, in
// one pass over the text, never by a regular-expression engine, so any
// length (a megabyte included) is read in linear time. What cannot be
// resolved stays unset, or is a placeholder holding only the identifier
// (lights, groups, scenes, rules), or the "unknown" attribute.
//
// Until a test hook is installed resolve_domain_objects resolves; with one
// installed it hands its arguments to the hook instead. Only tests install
// the hook; each call reads it with one atomic load.
//
// Ownership: arguments are borrowed for the call; every lookup returns a new
// object the caller owns. Threads: no state of its own and no lock: the
// caller guards the action or condition and the bridge state (a rule in a
// bridge state is resolved under that state's lock).
#pragma once

#include <memory>
#include <string>

#include "src/domain/types/ClipConditionAttribute.h"

namespace zubsdk {

class ClipAction;
class ClipCondition;
class Group;
class IBridgeState;
class LightPoint;
class LightState;
class Rule;
class Scene;
class Sensor;
class SensorState;

class ClipDomainObjectResolver {
 public:
  // Receives the calls in place of the resolution, for tests.
  class TestHook {
   public:
    virtual ~TestHook() = default;
    virtual void resolve(ClipCondition* condition, IBridgeState* bridge_state) = 0;
    virtual void resolve(ClipAction* action, IBridgeState* bridge_state) = 0;
  };

  ClipDomainObjectResolver() = delete;

  // Fills the condition's device or resource and attribute from its address.
  // Without address or operator nothing changes.
  static void resolve_domain_objects(ClipCondition* condition, IBridgeState* bridge_state);
  // Fills the action's kind, user name, device or resource and body object
  // from its address, method and body. Only "PUT" actions are resolved.
  static void resolve_domain_objects(ClipAction* action, IBridgeState* bridge_state);

  // Copies of the stored objects with identifier, looked up in the state's
  // index. Not found: a light, group, scene or rule holding only the
  // identifier; a sensor null. A null state finds nothing.
  static std::unique_ptr<LightPoint> resolve_light(IBridgeState* bridge_state, const std::string& identifier);
  static std::unique_ptr<Sensor> resolve_sensor(IBridgeState* bridge_state, const std::string& identifier);
  static std::unique_ptr<Group> resolve_group(IBridgeState* bridge_state, const std::string& identifier);
  static std::unique_ptr<Scene> resolve_scene(IBridgeState* bridge_state, const std::string& identifier);
  static std::unique_ptr<Rule> resolve_rule(IBridgeState* bridge_state, const std::string& identifier);
  // The body read as a state for the state's bridge version; null for an
  // invalid body (logged), a state without configuration, or a body the
  // parser does not read.
  static std::unique_ptr<LightState> resolve_light_state(IBridgeState* bridge_state, const std::string& body);
  static std::unique_ptr<SensorState> resolve_sensor_state(IBridgeState* bridge_state, const Sensor* sensor,
                                                           const std::string& body);
  // The known attribute whose path is text; the bridge's local time when
  // text holds its path; else value type 0 with the path "unknown".
  static std::unique_ptr<ClipConditionAttribute> resolve_condition_attribue(const std::string& text);

  // Installs hook (borrowed; null removes it). Tests only: set it before the
  // calls it serves and clear it before it is destroyed, with no call
  // running in between.
  static void set_test_hook(TestHook* hook);
};

}  // namespace zubsdk
