/*
 * Answers bridge-state queries from one owned list of model objects and hands out clones, so a
 * caller can change or drop a result without touching what is stored. Lookups by kind and
 * identifier go through the bridge state's own search in BridgeStateUtil, as do the getters that
 * return lists. The getters for single held objects scan the list themselves and take the first
 * match. Nothing is cached, so an object added between two queries shows up in the second.
 */
#include "test_support/domain/StubBridgeState.h"

#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"

namespace zub_test {

using namespace zubsdk;

StubBridgeState::StubBridgeState() : DomainObject(DOMAIN_TYPE_BRIDGE_STATE, nullptr) {}

// Runs while _objects still exists: members and the DomainObject base are destroyed only after
// this body.
StubBridgeState::~StubBridgeState() { end_fetch(); }

// object must not be null, as it is dereferenced at once, and must not be added twice, as the list
// would then own it twice.
void StubBridgeState::add(IDomainObject* object) {
  object->set_parent(this);
  _objects.push_back(object);
}

// The result points into the stored objects, so it must not be deleted and is valid only while
// this state lives.
const IDomainObject* StubBridgeState::find(DomainType type, const clip::String* identifier) const {
  return BridgeStateUtil::get_domain_object(identifier, type, _objects);
}

namespace {

// A copy of the first listed object of type, as T.
template <typename T>
std::unique_ptr<T> first_of(const zubsdk_lib::Vector<IDomainObject*>& objects, DomainType type) {
  // The first match decides; later objects of the same kind are not tried. An object may match
  // through a base kind, since is_of_type is asked instead of comparing kinds.
  for (const IDomainObject* object : objects) {
    if (object->is_of_type(type)) {
      return std::unique_ptr<T>(dynamic_cast<T*>(object->clone()));
    }
  }
  return nullptr;
}

}  // namespace

zubsdk_lib::UniqueVectorPtr<IDevice> StubBridgeState::get_devices() const { return get_devices(DOMAIN_TYPE_DEVICE); }

zubsdk_lib::UniqueVectorPtr<IDevice> StubBridgeState::get_devices(DomainType type) const {
  return BridgeStateUtil::get_and_clone_domain_objects<IDevice>(_objects, type);
}

zubsdk_lib::UniqueVectorPtr<IDevice> StubBridgeState::get_devices(const zubsdk_lib::Vector<const char*>& features) const {
  return BridgeStateUtil::get_and_clone_domain_objects(_objects, features);
}

// Wraps the one name in a list so that both feature overloads select by the same rule.
zubsdk_lib::UniqueVectorPtr<IDevice> StubBridgeState::get_devices(const char* feature) const {
  zubsdk_lib::Vector<const char*> features;
  features.push_back(feature);
  return get_devices(features);
}

std::unique_ptr<IDevice> StubBridgeState::get_device(DomainType type, const clip::String* identifier) const {
  return BridgeStateUtil::get_and_clone_domain_object<IDevice>(identifier, type, _objects);
}

zubsdk_lib::UniqueVectorPtr<IBridgeResource> StubBridgeState::get_resources() const {
  return get_resources(DOMAIN_TYPE_RESOURCE);
}

zubsdk_lib::UniqueVectorPtr<IBridgeResource> StubBridgeState::get_resources(DomainType type) const {
  return BridgeStateUtil::get_and_clone_domain_objects<IBridgeResource>(_objects, type);
}

// Asks find directly, so no clone is made just to test for presence.
bool StubBridgeState::has_resource(DomainType type, const clip::String* identifier) const {
  return find(type, identifier) != nullptr;
}

zubsdk_lib::UniqueVectorPtr<IDomainObject> StubBridgeState::get_domain_objects(DomainType type) const {
  return BridgeStateUtil::get_and_clone_domain_objects<IDomainObject>(_objects, type);
}

std::unique_ptr<BridgeConfiguration> StubBridgeState::get_bridge_config() const {
  return first_of<BridgeConfiguration>(_objects, DOMAIN_TYPE_BRIDGE_CONFIGURATION);
}

std::unique_ptr<DeviceSearchStatus> StubBridgeState::get_device_search_status() const {
  return first_of<DeviceSearchStatus>(_objects, DOMAIN_TYPE_DEVICE_SEARCH_STATUS);
}

std::unique_ptr<TimeZones> StubBridgeState::get_time_zones() const {
  return first_of<TimeZones>(_objects, DOMAIN_TYPE_TIMEZONES);
}

std::unique_ptr<BridgeCapabilities> StubBridgeState::get_capabilities() const {
  return first_of<BridgeCapabilities>(_objects, DOMAIN_TYPE_CAPABILITIES);
}

std::unique_ptr<IBridgeResource> StubBridgeState::get_resource(DomainType type, const clip::String* identifier) const {
  std::unique_ptr<IDomainObject> copy = get_domain_object(type, identifier);
  // A null copy also casts to null, so "not found" and "found, but not a resource" share the null
  // return below. In the second case copy still owns the clone and deletes it.
  auto* resource = dynamic_cast<IBridgeResource*>(copy.get());
  if (resource == nullptr) {
    return nullptr;
  }
  // Ownership moves to the returned pointer only after the cast has succeeded; without the release
  // the clone would be deleted twice.
  copy.release();
  return std::unique_ptr<IBridgeResource>(resource);
}

std::unique_ptr<IDomainObject> StubBridgeState::get_domain_object(DomainType type,
                                                                  const clip::String* identifier) const {
  const IDomainObject* found = find(type, identifier);
  return std::unique_ptr<IDomainObject>(found == nullptr ? nullptr : found->clone());
}

bool StubBridgeState::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_STATE || DomainObject::is_of_type(type);
}

}  // namespace zub_test
