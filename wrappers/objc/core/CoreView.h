// The wrapped core object of a wrapper viewed as one core class: a shared
// pointer that shares ownership with the wrapper's own (so it keeps the
// object alive however the wrapper changes), or empty when the wrapper holds
// nothing or an object of another kind. Objective-C++ only; any thread that
// may use the wrapper.
#pragma once

#include <memory>

#import "wrappers/objc/core/YQDDomainObject+Private.h"

namespace zubsdk_ios {

template <typename Core>
std::shared_ptr<Core> core_view(YQDDomainObject* wrapper) {
  if (wrapper == nil) {
    return nullptr;
  }
  return std::dynamic_pointer_cast<Core>([wrapper cppDomainObject]);
}

// object (may be null: empty) held under the disposable rule of
// cppSharedPtr:disposable:, viewed as its own core class.
template <typename Core>
std::shared_ptr<Core> shared_core(Core* object, BOOL disposable) {
  return std::dynamic_pointer_cast<Core>([YQDDomainObject cppSharedPtr:object disposable:disposable]);
}

// The same shared pointer viewed as the domain-object interface again.
template <typename Core>
std::shared_ptr<zubsdk::IDomainObject> as_domain_object(const std::shared_ptr<Core>& object) {
  return std::static_pointer_cast<zubsdk::IDomainObject>(object);
}

// A value the wrapped Core holds, read through getter (owned by the core
// object, valid until it is set again); null when the wrapper holds no Core.
// Mutable only for the conversions, which read it and never change it.
template <typename Core, typename Value>
Value* core_value(YQDDomainObject* wrapper, const Value* (Core::*getter)() const) {
  std::shared_ptr<Core> core = core_view<Core>(wrapper);
  return core == nullptr ? nullptr : const_cast<Value*>(((*core).*getter)());
}

// Hands value (may be null) to the wrapped Core's setter, which keeps a copy;
// nothing when the wrapper holds no Core.
template <typename Core, typename Value, typename Result>
void set_core_value(YQDDomainObject* wrapper, Result (Core::*setter)(const Value*), const Value* value) {
  std::shared_ptr<Core> core = core_view<Core>(wrapper);
  if (core != nullptr) {
    ((*core).*setter)(value);
  }
}

}  // namespace zubsdk_ios
