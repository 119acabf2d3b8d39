// IBridgeState is the model of one bridge: every object the library knows
// about that bridge (lights, sensors, groups, scenes, rules, schedules,
// timers, resource links, whitelist entries, the configuration, time zones,
// capabilities and the device-search status). It is the state of the bridge
// as a device, so the bridge's get_state answers it, and it is the parent of
// every object it stores, so those objects reach their bridge through it.
// BridgeState (BridgeState.h) is the implementation.
//
// Ownership: every getter hands out new copies the caller owns (lists as
// owning UniqueVectorPtr); the stored objects never leave the state. The
// callbacks are borrowed. The state is owned by its bridge and lives as long
// as the bridge.
//
// Lookups (get_device, get_resource, has_resource, get_domain_object) find,
// in list order, the first object that is a member of a compound device with
// that kind and identifier (or unique id), or an object of that kind with
// that identifier (both absent, or equal), or a device of that kind whose
// configuration's unique id equals the identifier. A member found is copied
// alone.
//
// Threads: every operation may be called from any thread; the state guards
// its objects with its own lock. Events reach callbacks on the state's own
// dispatcher thread.
#pragma once

#include <memory>

#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/DomainType.h"
#include "src/domain/types/ReturnCode.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

namespace zubsdk {

class BridgeCapabilities;
class BridgeConfiguration;
class DeviceSearchStatus;
class IBridgeResource;
class IBridgeStateUpdatedCallback;
class IDevice;
class TimeZones;

class IBridgeState : public virtual IDeviceState {
 public:
  ~IBridgeState() override = default;

  // Copies of every device (DOMAIN_TYPE_DEVICE), in list order.
  virtual zubsdk_lib::UniqueVectorPtr<IDevice> get_devices() const = 0;
  // Copies of every device that is of type.
  virtual zubsdk_lib::UniqueVectorPtr<IDevice> get_devices(DomainType type) const = 0;
  // Copies of the devices whose catalogue info supports every feature named;
  // an empty list gives an empty result.
  virtual zubsdk_lib::UniqueVectorPtr<IDevice> get_devices(const zubsdk_lib::Vector<const char*>& features) const = 0;
  // The same with one feature.
  virtual zubsdk_lib::UniqueVectorPtr<IDevice> get_devices(const char* feature) const = 0;
  // A copy of the device the lookup finds, or null (none, or not a device).
  virtual std::unique_ptr<IDevice> get_device(DomainType type, const clip::String* identifier) const = 0;

  // Copies of every bridge resource (DOMAIN_TYPE_RESOURCE), in list order.
  virtual zubsdk_lib::UniqueVectorPtr<IBridgeResource> get_resources() const = 0;
  // Copies of every resource that is of type.
  virtual zubsdk_lib::UniqueVectorPtr<IBridgeResource> get_resources(DomainType type) const = 0;
  // A copy of the resource the lookup finds, or null (none, or not a
  // resource).
  virtual std::unique_ptr<IBridgeResource> get_resource(DomainType type, const clip::String* identifier) const = 0;
  // Whether the lookup finds an object (of any interface).
  virtual bool has_resource(DomainType type, const clip::String* identifier) const = 0;

  // A copy of the object the lookup finds, or null.
  virtual std::unique_ptr<IDomainObject> get_domain_object(DomainType type,
                                                           const clip::String* identifier) const = 0;
  // Copies of every object that is of type, in list order.
  virtual zubsdk_lib::UniqueVectorPtr<IDomainObject> get_domain_objects(DomainType type) const = 0;

  // Copies of the held objects, or null when none is held (the search status
  // exists from the first search on).
  virtual std::unique_ptr<BridgeConfiguration> get_bridge_config() const = 0;
  virtual std::unique_ptr<DeviceSearchStatus> get_device_search_status() const = 0;
  virtual std::unique_ptr<TimeZones> get_time_zones() const = 0;
  virtual std::unique_ptr<BridgeCapabilities> get_capabilities() const = 0;

  // Registers callback (borrowed; null ignored) once: a second registration
  // of the same pointer changes nothing. Every event raised after this
  // returns is delivered to it on the state's dispatcher thread, after the
  // events queued before it for every callback; no time is promised.
  virtual void add_updated_callback(IBridgeStateUpdatedCallback* callback) = 0;
  // Unregisters callback and drops its deliveries not yet started. See
  // BridgeState.h for when the callback may be freed.
  virtual void remove_updated_callback(IBridgeStateUpdatedCallback* callback) = 0;

  // Asks the bridge's connection of connection_type to poll the part of the
  // model cache_type names; the objects arrive later through an update.
  // RETURN_CODE_NO_PARENT_SET without a bridge,
  // RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED without such a connection,
  // RETURN_CODE_CONNECTION_FAILED when it is not connected,
  // RETURN_CODE_WRONG_PARAMETER for a cache type the bridge is not polled for
  // (its heartbeat manager refuses it), else 0.
  virtual ReturnCode refresh(BridgeStateCacheType cache_type, BridgeConnectionType connection_type) = 0;

  // A bridge state is not copied: implementations answer null.
  IBridgeState* clone() const override = 0;

 protected:
  IBridgeState() = default;
  IBridgeState(const IBridgeState&) = default;
  IBridgeState& operator=(const IBridgeState&) = default;
};

}  // namespace zubsdk
