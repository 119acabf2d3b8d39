// LightSource is the compound light of one light-source group
// (DOMAIN_TYPE_LIGHT_SOURCE): its members are the lights of that light source.
// Its identifier is "LS_" + the backing group's identifier and follows the
// group only (set_identifier changes nothing); its name is the group's; its
// configuration comes from the group (name, model id, unique id, luminaire
// unique id) and the first member (manufacturer, model id, software version),
// its light type from the first member. Its state is the first member's;
// setting or merging a state goes to every member.
//
// Where it departs from the value pattern: get_deltas compares update mode,
// group and members only, and a differing member list enters the delta as
// this light source's own members (only its emptiness matters); null and
// another class are refused by update_internal with
// RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, an other without group with
// RETURN_CODE_WRONG_PARAMETER, each leaving the light source unchanged.
//
// Ownership and threads as CompoundLight.
#pragma once

#include "src/domain/object/device/light/CompoundLight.h"

namespace zubsdk {

class LightSource : public CompoundLight {
 public:
  // No members or group, an empty configuration.
  LightSource();
  // Copies of info, group and devices (see above for what follows from them).
  LightSource(const LightInfo* info, const Group* group, const zubsdk_lib::Vector<IDevice*>& devices, bool complete);

  ~LightSource() override;

  // Ignored: the identifier follows the group.
  void set_identifier(const clip::String* identifier) override;

  // The first member's state (owned by that member), or null.
  const LightState* get_state() const override;
  // RETURN_CODE_WRONG_PARAMETER for anything but a light state (null clears);
  // otherwise every member gets it (each logged at debug level); 0.
  ReturnCode set_state(const IDeviceState* state) override;
  // Not supported (RETURN_CODE_NOT_SUPPORTED): the configuration follows group
  // and members.
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_WRONG_PARAMETER for
  // anything but a light state; otherwise every member merges it (each logged
  // at debug level); 0.
  ReturnCode update_state_internal(const IDeviceState* state) override;

  // DOMAIN_TYPE_LIGHT removes that member light (by identifier or unique id;
  // RETURN_CODE_ITEM_NOT_FOUND when absent); other kinds
  // RETURN_CODE_ITEM_NOT_FOUND.
  ReturnCode delete_device(DomainType type, const clip::String* identifier);

  // The complete flag, and no member missing.
  bool is_complete() const override;

  // 252, else CompoundLight's answer.
  bool is_of_type(DomainType type) const override;

  LightSource* clone() const override;
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // other is a light source and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null or another class,
  // RETURN_CODE_WRONG_PARAMETER for an other without group (the light source
  // unchanged either way); otherwise members (copies), complete flag and known
  // count, group (a copy), the configuration's name and model id from the
  // group, and the identifier "LS_" + its identifier; 0.
  ReturnCode update_internal(const IDomainObject* other) override;
};

}  // namespace zubsdk
