// ClipCondition is one condition of a rule (DOMAIN_TYPE_CLIP_CONDITION): the
// CLIP address of an attribute of a sensor, light, group, rule or of the bridge
// configuration, an operator and, for most operators, a value to compare
// with; together with what the address was resolved to: the observed device
// or resource and the attribute description.
//
// Where it departs from the value pattern (BridgeResource.h):
// - a condition has no identifier of its own: clone does not carry one;
// - the device is compared by identity first (two conditions holding the
//   same device object agree on it), then with equals; the attribute by its
//   value kind and path text;
// - update_internal answers RETURN_CODE_NOT_SUPPORTED for every argument.
//
// Ownership: address, operator, value, attribute and resource are owned (the
// resource a copy whose parent is the condition). The device is an owned
// copy whose parent is the condition, except for a bridge (is_of_type(201)),
// which is held by reference: never copied or deleted by the condition, also
// not by its clones, which refer to the same bridge. That link is valid while
// the bridge lives; the application keeps the bridge longer than conditions
// referring to it. Getters return the held pointers, valid until the field
// changes.
//
// Not locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/ClipConditionAttribute.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/ClipConditionOperator.h"

namespace zubsdk {

class ClipCondition : public DomainObject {
 public:
  // Nothing held.
  ClipCondition();
  // Copies of address, operator and value, device and resource through their
  // setters, a copy of attribute. Null: absent.
  ClipCondition(const clip::String* address, const clip::ClipConditionOperator* condition_operator,
                const clip::String* value, const ClipConditionAttribute* attribute, const IDevice* device,
                const IBridgeResource* resource);

  ~ClipCondition() override;

  ClipCondition& operator=(const ClipCondition&) = delete;

  const clip::String* get_address() const { return _address.get(); }
  void set_address(const clip::String* address);
  const clip::ClipConditionOperator* get_operator() const { return _operator.get(); }
  void set_operator(const clip::ClipConditionOperator* condition_operator);
  const clip::String* get_value() const { return _value.get(); }
  void set_value(const clip::String* value);
  const ClipConditionAttribute* get_condition_attribute() const { return _attribute.get(); }
  // Stores a copy (null clears); the pointer already held changes nothing.
  void set_condition_attribute(const ClipConditionAttribute* attribute);

  // The owned copy, or the bridge referred to, or null.
  const IDevice* get_device() const { return _device; }
  // A bridge is referred to; any other device is copied with the condition
  // as parent; null clears. What was held is released first (an owned copy
  // deleted, a bridge left alone). The pointer already held changes nothing.
  void set_device(const IDevice* device);
  const IBridgeResource* get_resource() const { return _resource.get(); }
  // Stores a copy with the condition as parent (null clears); the pointer
  // already held changes nothing.
  void set_resource(const IBridgeResource* resource);
  // The same, but the condition takes device or resource itself over
  // instead of storing a copy: it owns the device whatever its kind (a
  // bridge too, which set_device only refers to).
  void take_device(std::unique_ptr<IDevice> device);
  void take_resource(std::unique_ptr<IBridgeResource> resource);

  // 144, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // Every field copied again (a bridge device referred to), the same parent;
  // no identifier.
  ClipCondition* clone() const override;
  // A copy of the address, operator, value and attribute, the same parent,
  // without the device or resource the condition was resolved to: for
  // writers of the condition's text, which read neither.
  std::unique_ptr<ClipCondition> unresolved_copy() const;
  // A new ClipCondition with other's differing identifier, address, value,
  // operator, device, resource and attribute; a device or resource other
  // lacks never enters it.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier and no field.
  bool is_empty() const override;
  // other is a ClipCondition and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NOT_SUPPORTED always; nothing changes.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  void release_device();

  clip::Held<clip::String> _address;
  clip::Held<clip::ClipConditionOperator> _operator;
  clip::Held<clip::String> _value;
  std::unique_ptr<ClipConditionAttribute> _attribute;
  const IDevice* _device = nullptr;  // owned unless _device_is_bridge; parent: this condition when owned
  bool _device_is_bridge = false;    // _device is a bridge held by reference
  std::unique_ptr<IBridgeResource> _resource;  // parent: this condition
};

}  // namespace zubsdk
