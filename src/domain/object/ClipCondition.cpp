/*
 * Holds a condition's address, operator and value together with the attribute, device and resource
 * it refers to, and works out how two conditions differ. Setters store copies and the take
 * functions adopt objects, both with this condition as parent. A bridge given to set_device is the
 * exception: it is borrowed, and _device_is_bridge keeps release_device from deleting it. clone
 * and get_deltas fill a new condition through the same setters, so ownership follows the same
 * rules there. equals needs get_deltas in both directions, since one delta can miss a value that
 * only its own side has.
 */
#include "src/domain/object/ClipCondition.h"

#include <cstring>
#include <typeinfo>

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;

namespace {

// Whether two optional children agree: the same object, or both absent, or
// both present and equal.
template <typename C>
bool same_child(const C* mine, const C* theirs) {
  // Covers two absent children and a bridge borrowed by both conditions, without calling equals.
  if (mine == theirs) {
    return true;
  }
  if (mine == nullptr || theirs == nullptr) {
    return false;
  }
  return mine->equals(*theirs);
}

// A null path matches only another null path, not an empty one.
bool same_path(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  return std::strcmp(a, b) == 0;
}

}  // namespace

ClipCondition::ClipCondition() : DomainObject(DOMAIN_TYPE_CLIP_CONDITION, nullptr) {}

ClipCondition::ClipCondition(const clip::String* address, const clip::ClipConditionOperator* condition_operator,
                             const clip::String* value, const ClipConditionAttribute* attribute,
                             const IDevice* device, const IBridgeResource* resource)
    : DomainObject(DOMAIN_TYPE_CLIP_CONDITION, nullptr),
      _address(copy_of(address)),
      _operator(copy_of(condition_operator)),
      _value(copy_of(value)) {
  // The children go through their setters, which give them this parent and settle whether the
  // device is owned or borrowed.
  set_device(device);
  set_resource(resource);
  set_condition_attribute(attribute);
}

// _device is a raw pointer because it may be borrowed, so it has to be released by hand.
ClipCondition::~ClipCondition() {
  end_fetch();
  release_device();
}

void ClipCondition::set_address(const clip::String* address) { store(_address, address); }
void ClipCondition::set_operator(const clip::ClipConditionOperator* condition_operator) {
  store(_operator, condition_operator);
}
void ClipCondition::set_value(const clip::String* value) { store(_value, value); }

// Passing the held pointer back changes nothing. Otherwise the new copy is complete before the old
// attribute is destroyed.
void ClipCondition::set_condition_attribute(const ClipConditionAttribute* attribute) {
  if (attribute == _attribute.get()) {
    return;
  }
  _attribute = attribute == nullptr ? nullptr : std::make_unique<ClipConditionAttribute>(*attribute);
}

// Deletes the device unless it is a borrowed bridge. The flag is reset with the pointer; left set,
// it would keep the next owned device from being deleted.
void ClipCondition::release_device() {
  if (!_device_is_bridge) {
    delete _device;
  }
  _device = nullptr;
  _device_is_bridge = false;
}

void ClipCondition::set_device(const IDevice* device) {
  if (device == _device) {
    return;
  }
  if (device == nullptr) {
    release_device();
    return;
  }
  // A bridge is held as given, with its parent unchanged, so it must outlive this condition and
  // every clone that shares it. The release comes first because it clears both fields.
  if (device->is_of_type(DOMAIN_TYPE_BRIDGE)) {
    release_device();
    _device = device;
    _device_is_bridge = true;
    return;
  }
  std::unique_ptr<IDevice> copy(device->clone());  // device may hang under the held one
  if (copy != nullptr) {
    copy->set_parent(this);
  }
  // Also resets the bridge flag, so the copy stored next is owned.
  release_device();
  _device = copy.release();
}

void ClipCondition::set_resource(const IBridgeResource* resource) {
  if (resource == _resource.get()) {
    return;
  }
  // Copied before the old resource goes, as the argument may belong to it.
  std::unique_ptr<IBridgeResource> copy = copy_of(resource);
  if (copy != nullptr) {
    copy->set_parent(this);
  }
  _resource = std::move(copy);
}

void ClipCondition::take_device(std::unique_ptr<IDevice> device) {
  if (device != nullptr) {
    device->set_parent(this);
  }
  // Clears the bridge flag too: whatever is taken here is owned and deleted later, even a bridge.
  release_device();
  _device = device.release();
}

void ClipCondition::take_resource(std::unique_ptr<IBridgeResource> resource) {
  if (resource != nullptr) {
    resource->set_parent(this);
  }
  _resource = std::move(resource);
}

bool ClipCondition::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_CLIP_CONDITION || DomainObject::is_of_type(type);
}

// The identifier is not carried over. A borrowed bridge is shared with the copy, other devices are
// cloned.
ClipCondition* ClipCondition::clone() const {
  auto* copy = new ClipCondition(_address.get(), _operator.get(), _value.get(), _attribute.get(), _device,
                                 _resource.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<ClipCondition> ClipCondition::unresolved_copy() const {
  // The two nulls skip copying the device and resource; the attribute is still copied.
  auto copy = std::make_unique<ClipCondition>(_address.get(), _operator.get(), _value.get(), _attribute.get(),
                                              nullptr, nullptr);
  copy->set_parent(get_parent());
  return copy;
}

// The delta holds other's values where they differ. It is also empty when other is null or no
// ClipCondition, so an empty delta alone does not prove equality.
std::unique_ptr<IDomainObject> ClipCondition::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<ClipCondition>();
  const auto* condition = dynamic_cast<const ClipCondition*>(other);
  if (condition == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), condition->get_identifier())) {
    delta->set_identifier(condition->get_identifier());
  }
  if (!clip::is_equal(_address.get(), condition->_address.get())) {
    delta->set_address(condition->_address.get());
  }
  if (!clip::is_equal(_value.get(), condition->_value.get())) {
    delta->set_value(condition->_value.get());
  }
  if (!clip::is_equal(_operator.get(), condition->_operator.get())) {
    delta->set_operator(condition->_operator.get());
  }
  // If only this condition has a device, other's null is stored and the delta stays empty; the
  // reverse call reports that device.
  if (!same_child(_device, condition->_device)) {
    delta->set_device(condition->_device);
  }
  if (!same_child(_resource.get(), condition->_resource.get())) {
    delta->set_resource(condition->_resource.get());
  }
  const ClipConditionAttribute* theirs = condition->_attribute.get();
  // An attribute missing in other is not reported. With both present, a different value type or
  // path copies the whole attribute.
  if (theirs != nullptr &&
      (_attribute == nullptr || _attribute->value_type != theirs->value_type ||
       !same_path(_attribute->path, theirs->path))) {
    delta->set_condition_attribute(theirs);
  }
  return delta;
}

// Must cover each field get_deltas can set; a field left out here would let equals overlook a
// difference in it.
bool ClipCondition::is_empty() const {
  return DomainObject::is_empty() && _address == nullptr && _operator == nullptr && _value == nullptr &&
         _attribute == nullptr && _device == nullptr && _resource == nullptr;
}

bool ClipCondition::equals(const IDomainObject& other) const {
  const auto* condition = dynamic_cast<const ClipCondition*>(&other);
  if (condition == nullptr) {
    return false;
  }
  // The same values field by field leave both deltas empty; only a
  // difference needs the deltas to tell whether it counts.
  const ClipConditionAttribute* mine = _attribute.get();
  const ClipConditionAttribute* theirs = condition->_attribute.get();
  const bool same_attribute = mine == nullptr || theirs == nullptr
                                  ? mine == theirs
                                  : mine->value_type == theirs->value_type && same_path(mine->path, theirs->path);
  // The shortcut is limited to exact ClipCondition objects, since a derived class may override
  // get_deltas or is_empty and compare more.
  if (typeid(*this) == typeid(ClipCondition) && typeid(other) == typeid(ClipCondition) && same_attribute &&
      clip::is_equal(get_identifier(), condition->get_identifier()) &&
      clip::is_equal(_address.get(), condition->_address.get()) &&
      clip::is_equal(_value.get(), condition->_value.get()) &&
      clip::is_equal(_operator.get(), condition->_operator.get()) && same_child(_device, condition->_device) &&
      same_child(_resource.get(), condition->_resource.get())) {
    return true;
  }
  // Both directions are needed: with an attribute here and none in other, the first delta is empty
  // and only the second shows the difference.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

// Reads nothing, so a delta from get_deltas cannot be applied through this call; changes go
// through the setters.
ReturnCode ClipCondition::update_internal(const IDomainObject* /*other*/) { return RETURN_CODE_NOT_SUPPORTED; }

}  // namespace zubsdk
