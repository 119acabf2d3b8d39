#include "src/domain/object/ClipDomainObjectResolver.h"

#include <atomic>

namespace zubsdk {

namespace {

std::atomic<ClipDomainObjectResolver::TestHook*> test_hook{nullptr};  // borrowed; set and cleared by tests

}  // namespace

void ClipDomainObjectResolver::resolve_domain_objects(ClipCondition* condition, IBridgeState* bridge_state) {
  TestHook* const hook = test_hook.load(std::memory_order_acquire);
  if (hook != nullptr) {
    hook->resolve(condition, bridge_state);
  }
}

void ClipDomainObjectResolver::resolve_domain_objects(ClipAction* action, IBridgeState* bridge_state) {
  TestHook* const hook = test_hook.load(std::memory_order_acquire);
  if (hook != nullptr) {
    hook->resolve(action, bridge_state);
  }
}

void ClipDomainObjectResolver::set_test_hook(TestHook* hook) { test_hook.store(hook, std::memory_order_release); }

}  // namespace zubsdk
