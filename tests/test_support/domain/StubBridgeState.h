// StubBridgeState is a test bridge state: an IBridgeState of kind 301 over an
// owning list of model objects, so model code that looks objects up through
// its bridge can be tested without the real state. Both lookups copy what
// the bridge state's lookup finds: in list order, the member of a compound
// device with that kind and identifier (or unique id), else an object of that
// kind (is_of_type) with an equal identifier (both absent, or equal), else a
// device of that kind whose configuration's unique id equals the identifier.
//
// The other getters copy what BridgeStateUtil selects from the list; the
// held-object getters copy the first object of that kind. Callbacks are
// ignored and refresh answers -4 (NOT_SUPPORTED): the stub raises no events.
//
// Like the real state, clone and get_deltas answer null, is_empty false and
// equals only for the same object. Its parent is the bridge it was given to
// (RecordingBridge::set_bridge_state).
//
// Not locked: the test fills it before the calls under test.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "support/std/UniqueVectorPtr.h"

namespace zub_test {

class StubBridgeState : public zubsdk::IBridgeState, public zubsdk::DomainObject {
 public:
  StubBridgeState();
  ~StubBridgeState() override;

  // Stores object (the state owns it from now on) with the state as parent.
  void add(zubsdk::IDomainObject* object);
  // The stored objects, in the order added (owned by the state).
  const zubsdk_lib::UniqueVectorPtr<zubsdk::IDomainObject>& objects() const { return _objects; }

  // The stored object the lookup finds (not a copy), or null.
  const zubsdk::IDomainObject* find(zubsdk::DomainType type, const zubsdk::clip::String* identifier) const;

  std::unique_ptr<zubsdk::IBridgeResource> get_resource(zubsdk::DomainType type,
                                                        const zubsdk::clip::String* identifier) const override;
  std::unique_ptr<zubsdk::IDomainObject> get_domain_object(zubsdk::DomainType type,
                                                           const zubsdk::clip::String* identifier) const override;

  zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> get_devices() const override;
  zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> get_devices(zubsdk::DomainType type) const override;
  zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> get_devices(
      const zubsdk_lib::Vector<const char*>& features) const override;
  zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> get_devices(const char* feature) const override;
  std::unique_ptr<zubsdk::IDevice> get_device(zubsdk::DomainType type,
                                              const zubsdk::clip::String* identifier) const override;
  zubsdk_lib::UniqueVectorPtr<zubsdk::IBridgeResource> get_resources() const override;
  zubsdk_lib::UniqueVectorPtr<zubsdk::IBridgeResource> get_resources(zubsdk::DomainType type) const override;
  bool has_resource(zubsdk::DomainType type, const zubsdk::clip::String* identifier) const override;
  zubsdk_lib::UniqueVectorPtr<zubsdk::IDomainObject> get_domain_objects(zubsdk::DomainType type) const override;
  std::unique_ptr<zubsdk::BridgeConfiguration> get_bridge_config() const override;
  std::unique_ptr<zubsdk::DeviceSearchStatus> get_device_search_status() const override;
  std::unique_ptr<zubsdk::TimeZones> get_time_zones() const override;
  std::unique_ptr<zubsdk::BridgeCapabilities> get_capabilities() const override;
  void add_updated_callback(zubsdk::IBridgeStateUpdatedCallback*) override {}
  void remove_updated_callback(zubsdk::IBridgeStateUpdatedCallback*) override {}
  zubsdk::ReturnCode refresh(zubsdk::BridgeStateCacheType, zubsdk::BridgeConnectionType) override {
    return zubsdk::RETURN_CODE_NOT_SUPPORTED;
  }

  // 301, else DomainObject's answer (as the real state).
  bool is_of_type(zubsdk::DomainType type) const override;
  StubBridgeState* clone() const override { return nullptr; }
  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject*) const override { return nullptr; }
  bool is_empty() const override { return false; }
  bool equals(const zubsdk::IDomainObject& other) const override { return &other == this; }

 private:
  zubsdk_lib::UniqueVectorPtr<zubsdk::IDomainObject> _objects;
};

}  // namespace zub_test
