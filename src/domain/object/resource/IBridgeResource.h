// IBridgeResource is the interface of every named resource a bridge keeps
// besides its devices: groups, scenes, rules, schedules and timers, resource
// links, capabilities, time zones and whitelist entries. A resource has a
// name and may be linked to a bridge; BridgeResource (BridgeResource.h) is
// the shared base implementation.
//
// Ownership: as IDomainObject. The parent of a resource is the bridge state
// that stores it (or the one set_bridge found): a plain, non-owning link,
// valid while that state lives. Copies keep the link, also copies handed to
// applications by a bridge state's getters.
//
// Threads: not locked; see IDomainObject.h.
#pragma once

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

class IBridgeResource : public virtual IDomainObject {
 public:
  ~IBridgeResource() override = default;

  // The resource's name (owned by the resource), or null.
  virtual const clip::String* get_name() const = 0;
  // Stores a copy of name (null clears); the stored pointer itself changes
  // nothing.
  virtual void set_name(const clip::String* name) = 0;

  // Makes bridge's state the parent of the resource. A null bridge, or one
  // without a state, leaves the resource without a parent. bridge is
  // borrowed for the call.
  virtual void set_bridge(IBridge* bridge) = 0;

  // A deep copy with the same parent; the caller owns it.
  IBridgeResource* clone() const override = 0;

  // Merges other into the resource: 0, or RETURN_CODE_NULL_PARAMETER for null
  // and RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for an object of another kind,
  // either leaving the resource unchanged. A class may refuse merges altogether
  // (see its header).
  virtual ReturnCode update_internal(const IDomainObject* other) = 0;

 protected:
  IBridgeResource() = default;
  IBridgeResource(const IBridgeResource&) = default;
  IBridgeResource& operator=(const IBridgeResource&) = default;
};

}  // namespace zubsdk
