// ClipDomainObjectResolver completes the commands and conditions of rules and
// schedules from the bridge's model: an action learns the device or resource
// its address names and its body as a model object; a condition learns the
// device or resource it observes and its attribute description. Rules and
// schedules call it whenever they are attached to a bridge state or merged
// with newer data.
//
// The resolution itself is not built yet: until it is, resolve_domain_objects
// hands its arguments to a test hook when one is installed, and otherwise
// does nothing. Only tests install the hook; each call reads it with one
// atomic load.
//
// Ownership: the arguments are borrowed for the call. Threads: the
// operations keep no state of their own and may be called from any thread;
// the caller guards the action or condition (a rule in a bridge state is
// resolved under that state's lock).
#pragma once

namespace zubsdk {

class ClipAction;
class ClipCondition;
class IBridgeState;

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
  static void resolve_domain_objects(ClipCondition* condition, IBridgeState* bridge_state);
  // Fills the action's kind, user name, device or resource and body object
  // from its address, method and body.
  static void resolve_domain_objects(ClipAction* action, IBridgeState* bridge_state);

  // Installs hook (borrowed; null removes it). Tests only: set it before the
  // calls it serves and clear it before it is destroyed, with no call
  // running in between.
  static void set_test_hook(TestHook* hook);
};

}  // namespace zubsdk
