#include "test_support/domain/StubBridgeState.h"

#include "src/domain/object/device/ICompoundDevice.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceConfiguration.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zub_test {

using namespace zubsdk;

StubBridgeState::StubBridgeState() : DomainObject(DOMAIN_TYPE_BRIDGE_STATE, nullptr) {}

StubBridgeState::~StubBridgeState() { end_fetch(); }

void StubBridgeState::add(IDomainObject* object) {
  object->set_parent(this);
  _objects.push_back(object);
}

const IDomainObject* StubBridgeState::find(DomainType type, const clip::String* identifier) const {
  for (const IDomainObject* object : _objects) {
    if (identifier != nullptr && object->is_of_type(DOMAIN_TYPE_COMPOUND_DEVICE)) {
      const auto* compound = dynamic_cast<const ICompoundDevice*>(object);
      const IDevice* member = compound == nullptr ? nullptr : compound->get_device_reference(type, identifier);
      if (member != nullptr) {
        return member;
      }
    }
    if (!object->is_of_type(type)) {
      continue;
    }
    if (clip::is_equal(object->get_identifier(), identifier)) {
      return object;
    }
    const auto* device = dynamic_cast<const IDevice*>(object);
    if (device != nullptr && object->is_of_type(DOMAIN_TYPE_DEVICE) && device->get_configuration() != nullptr &&
        identifier != nullptr && device->get_configuration()->get_unique_id() != nullptr &&
        clip::is_equal(device->get_configuration()->get_unique_id(), identifier)) {
      return object;
    }
  }
  return nullptr;
}

std::unique_ptr<IBridgeResource> StubBridgeState::get_resource(DomainType type, const clip::String* identifier) const {
  std::unique_ptr<IDomainObject> copy = get_domain_object(type, identifier);
  auto* resource = dynamic_cast<IBridgeResource*>(copy.get());
  if (resource == nullptr) {
    return nullptr;
  }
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
