// The wrapped core object of a wrapper viewed as one core class: a shared
// pointer that shares ownership with the wrapper's own (so it keeps the
// object alive however the wrapper changes), or empty when the wrapper holds
// nothing or an object of another kind. Objective-C++ only; any thread that
// may use the wrapper.
#pragma once

#include <memory>

#import "wrappers/objc/core/YQDDomainObject.h"

namespace zubsdk_ios {

template <typename Core>
std::shared_ptr<Core> core_view(YQDDomainObject* wrapper) {
  if (wrapper == nil) {
    return nullptr;
  }
  return std::dynamic_pointer_cast<Core>([wrapper cppDomainObject]);
}

// The same shared pointer viewed as the domain-object interface again.
template <typename Core>
std::shared_ptr<zubsdk::IDomainObject> as_domain_object(const std::shared_ptr<Core>& object) {
  return std::static_pointer_cast<zubsdk::IDomainObject>(object);
}

}  // namespace zubsdk_ios
