/*
 * Keeps five optional texts describing a device and copies, compares and merges them. A null text
 * means "none" in a stored object but "no change" in a delta or a merge, and most of the rules
 * here follow from that. get_deltas collects what differs into a fresh object, equals decides by
 * asking whether such deltas are empty, and update_internal applies the texts that are present. A
 * text added to the class has to be handled in each of these as well as in the copying
 * constructors.
 */
#include "src/domain/object/device/DeviceConfiguration.h"

#include <typeinfo>

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

namespace {

using value_copy::copy_of;

}  // namespace

DeviceConfiguration::DeviceConfiguration() : DeviceConfiguration(DOMAIN_TYPE_DEVICE_CONFIGURATION) {}

DeviceConfiguration::DeviceConfiguration(DomainType type) : DomainObject(type, nullptr) {}

DeviceConfiguration::DeviceConfiguration(const clip::String* name, const clip::String* model_id,
                                         const clip::String* unique_id, const clip::String* manufacturer_name,
                                         const clip::String* sw_version)
    : DeviceConfiguration(DOMAIN_TYPE_DEVICE_CONFIGURATION, name, model_id, unique_id, manufacturer_name,
                          sw_version) {}

// The parameters run model id then unique id, while the initializers follow the members'
// declaration order, unique id first. All five parameters have the same pointer type, so swapped
// arguments compile silently.
DeviceConfiguration::DeviceConfiguration(DomainType type, const clip::String* name, const clip::String* model_id,
                                         const clip::String* unique_id, const clip::String* manufacturer_name,
                                         const clip::String* sw_version)
    : DomainObject(type, nullptr),
      _name(copy_of(name)),
      _unique_id(copy_of(unique_id)),
      _model_id(copy_of(model_id)),
      _manufacturer_name(copy_of(manufacturer_name)),
      _sw_version(copy_of(sw_version)) {}

DeviceConfiguration::DeviceConfiguration(const DeviceConfiguration* other)
    : DeviceConfiguration(DOMAIN_TYPE_DEVICE_CONFIGURATION, other) {}

DeviceConfiguration::DeviceConfiguration(DomainType type, const DeviceConfiguration* other)
    : DomainObject(type, nullptr) {
  // A null source is accepted and leaves the new object with its kind and no texts.
  if (other == nullptr) {
    return;
  }
  _name = copy_of(other->get_name());
  _model_id = copy_of(other->get_model_id());
  // Inside this constructor the call reaches DeviceConfiguration's own
  // set_unique_id, even when building a subclass that refuses it later.
  set_unique_id(other->get_unique_id());
  _manufacturer_name = copy_of(other->get_manufacturer_name());
  _sw_version = copy_of(other->get_sw_version());
}

// Carries the identifier and parent over through DomainObject, unlike clone and the constructors
// taking a pointer. The virtual bases are named because the most derived class constructs them,
// and a copy constructor that omits them would default-construct them.
DeviceConfiguration::DeviceConfiguration(const DeviceConfiguration& other)
    : IDomainObject(other),
      IDeviceConfiguration(other),
      DomainObject(other),
      _name(copy_of(other._name.get())),
      _unique_id(copy_of(other._unique_id.get())),
      _model_id(copy_of(other._model_id.get())),
      _manufacturer_name(copy_of(other._manufacturer_name.get())),
      _sw_version(copy_of(other._sw_version.get())) {}

// The destructor body runs before the members are destroyed, so the five texts still exist during
// end_fetch.
DeviceConfiguration::~DeviceConfiguration() { end_fetch(); }

void DeviceConfiguration::set_name(const clip::String* name) { value_copy::store(_name, name); }
void DeviceConfiguration::set_model_id(const clip::String* model_id) { value_copy::store(_model_id, model_id); }
void DeviceConfiguration::set_manufacturer_name(const clip::String* manufacturer_name) {
  value_copy::store(_manufacturer_name, manufacturer_name);
}
void DeviceConfiguration::set_sw_version(const clip::String* sw_version) { value_copy::store(_sw_version, sw_version); }
void DeviceConfiguration::set_unique_id(const clip::String* unique_id) { value_copy::store(_unique_id, unique_id); }

bool DeviceConfiguration::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_DEVICE_CONFIGURATION || DomainObject::is_of_type(type);
}

// Builds through the public constructor, not the copy constructor, so the kind is reset to the
// plain one and the identifier is dropped; only the parent has to be added by hand.
DeviceConfiguration* DeviceConfiguration::clone() const {
  auto* copy = new DeviceConfiguration(_name.get(), _model_id.get(), _unique_id.get(), _manufacturer_name.get(),
                                       _sw_version.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> DeviceConfiguration::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<DeviceConfiguration>();
  const auto* configuration = dynamic_cast<const DeviceConfiguration*>(other);
  // A null or foreign object yields the same empty delta as an identical configuration, so an
  // empty result alone does not prove equality.
  if (configuration == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), configuration->get_identifier())) {
    delta->set_identifier(configuration->get_identifier());
  }
  // One row per text: the receiver's field, the other's and the delta's.
  using Field = clip::Held<clip::String> DeviceConfiguration::*;
  // Pointers to members let one loop read the same field in three objects. A text missing from
  // this table would be ignored by get_deltas and so by equals.
  static constexpr Field FIELDS[] = {&DeviceConfiguration::_name, &DeviceConfiguration::_model_id,
                                     &DeviceConfiguration::_unique_id, &DeviceConfiguration::_manufacturer_name,
                                     &DeviceConfiguration::_sw_version};
  for (const Field field : FIELDS) {
    // If the receiver's name is "Hall" and the other has none, they differ, yet the delta's name
    // becomes null, just as if they matched. A removed text therefore shows only in the delta
    // taken from the other side.
    const clip::String* theirs = (configuration->*field).get();
    if (!clip::is_equal((this->*field).get(), theirs)) {
      (delta.get()->*field) = copy_of(theirs);
    }
  }
  return delta;
}

bool DeviceConfiguration::is_empty() const {
  return DomainObject::is_empty() && _name == nullptr && _unique_id == nullptr && _model_id == nullptr &&
         _manufacturer_name == nullptr && _sw_version == nullptr;
}

// Compares directly, so a text present on one side only counts as a difference at once, where a
// single delta could hide it. The kind is not compared.
bool DeviceConfiguration::has_same_texts(const DeviceConfiguration& other) const {
  return clip::is_equal(get_identifier(), other.get_identifier()) && clip::is_equal(_name.get(), other._name.get()) &&
         clip::is_equal(_model_id.get(), other._model_id.get()) &&
         clip::is_equal(_unique_id.get(), other._unique_id.get()) &&
         clip::is_equal(_manufacturer_name.get(), other._manufacturer_name.get()) &&
         clip::is_equal(_sw_version.get(), other._sw_version.get());
}

bool DeviceConfiguration::equals(const IDomainObject& other) const {
  // Needed before the deltas are taken, because get_deltas answers an unrelated object with an
  // empty delta.
  if (dynamic_cast<const DeviceConfiguration*>(&other) == nullptr) {
    return false;
  }
  // Both directions are needed: with "Hall" here and no name in other, the first delta is empty
  // and only the second holds "Hall". The kinds are compared separately because a delta does not
  // record a difference in kind.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty() && get_type() == other.get_type();
}

ReturnCode DeviceConfiguration::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  // The base checks come first, so a refused object leaves the texts untouched.
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* configuration = dynamic_cast<const DeviceConfiguration*>(other);
  if (configuration == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Absent texts are skipped, so a merge can add or replace but never clear. With name "Hall" and
  // version "1" stored, merging an object that holds only version "2" leaves "Hall" and "2".
  if (configuration->_model_id != nullptr) set_model_id(configuration->_model_id.get());
  // The qualified name bypasses virtual dispatch; a plain call would reach a subclass's override,
  // which may refuse the id, and the merged value would be lost.
  if (configuration->_unique_id != nullptr) DeviceConfiguration::set_unique_id(configuration->_unique_id.get());
  if (configuration->_manufacturer_name != nullptr) set_manufacturer_name(configuration->_manufacturer_name.get());
  if (configuration->_sw_version != nullptr) set_sw_version(configuration->_sw_version.get());
  if (configuration->_name != nullptr) set_name(configuration->_name.get());
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
