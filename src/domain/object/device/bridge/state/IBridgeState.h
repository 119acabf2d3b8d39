// IBridgeState is the model of one bridge: every object the library knows
// about that bridge (lights, sensors, groups, scenes, rules, schedules,
// resource links, whitelist entries, the configuration, time zones and
// capabilities). It is the state of the bridge as a device, so the bridge's
// get_state answers it, and it is the parent of every object it stores, so
// those objects reach their bridge through it.
//
// Only the two lookups the model classes use are declared so far.
//
// Ownership: lookups hand out copies the caller owns; the stored objects
// never leave the state. The state is owned by its bridge and lives as long
// as the bridge.
//
// Threads: the lookups may be called from any thread; an implementation
// guards its objects with its own lock.
#pragma once

#include <memory>

#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/types/DomainType.h"

namespace zubsdk {

class IBridgeResource;

class IBridgeState : public virtual IDeviceState {
 public:
  ~IBridgeState() override = default;

  // A copy (caller owns) of the stored resource of that kind and identifier,
  // or null when none is stored or what is found is not a resource.
  virtual std::unique_ptr<IBridgeResource> get_resource(DomainType type, const clip::String* identifier) const = 0;

  // A copy (caller owns) of the stored object of that kind and identifier, or
  // null. A member of a compound device is found (and copied alone) before a
  // later object with the same kind and identifier; a device is also found by
  // its configuration's unique id.
  virtual std::unique_ptr<IDomainObject> get_domain_object(DomainType type,
                                                           const clip::String* identifier) const = 0;

  // A bridge state is not copied: implementations may answer null.
  IBridgeState* clone() const override = 0;

 protected:
  IBridgeState() = default;
  IBridgeState(const IBridgeState&) = default;
  IBridgeState& operator=(const IBridgeState&) = default;
};

}  // namespace zubsdk
