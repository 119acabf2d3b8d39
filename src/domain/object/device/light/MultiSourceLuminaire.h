// MultiSourceLuminaire is the compound light of one luminaire group: its
// members are the light sources of one multi-source fixture. Its stored kind
// is 253 (get_type); is_of_type also answers 251, the kind callers use to
// name and look up luminaires, and the compound light's kinds. Its identifier
// is "MSL_" + the backing group's identifier and follows the group only; its
// name is the group's; its configuration comes from the group and the first
// light source (manufacturer, software version); its light type is the
// smallest of its light sources' (LIGHT_TYPE_COLOR_AND_TEMPERATURE without
// any). Its state is the first light of its first light source's.
//
// Lights are reached through the light sources: get_devices(202) and
// get_device_reference(202, id) look inside them, delete_light removes a
// light and with it a light source left empty.
//
// Where it departs from the value pattern: get_deltas compares the complete
// flag, the group and the members (position by position when the counts
// match, else the members of this luminaire or, without any, of other's);
// update_internal refuses null and another class with
// RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE and an other without group with
// RETURN_CODE_WRONG_PARAMETER, each leaving the luminaire unchanged.
//
// Ownership and threads as CompoundLight.
#pragma once

#include <memory>

#include "src/domain/object/device/light/CompoundLight.h"

namespace zubsdk {

class MultiSourceLuminaire : public CompoundLight {
 public:
  // No members or group, an empty configuration, light type
  // LIGHT_TYPE_COLOR_AND_TEMPERATURE.
  MultiSourceLuminaire();
  // Copies of info, group and devices (see above for what follows from them).
  MultiSourceLuminaire(const LightInfo* info, const Group* group, const zubsdk_lib::Vector<IDevice*>& devices,
                       bool complete);
  // A default luminaire holding a copy of compound_light's group, if it has
  // one; null gives the default luminaire.
  explicit MultiSourceLuminaire(const CompoundLight* compound_light);

  ~MultiSourceLuminaire() override;

  // The smallest light type of the members, starting from
  // LIGHT_TYPE_COLOR_AND_TEMPERATURE (the answer without members).
  int32_t determine_msl_light_type() const;

  // Ignored: the identifier follows the group.
  void set_identifier(const clip::String* identifier) override;

  // The state of the first light of the first light source, or null.
  const LightState* get_state() const override;
  // RETURN_CODE_WRONG_PARAMETER for anything but a light state; otherwise every
  // light source gets a copy (null clears); 0.
  ReturnCode set_state(const IDeviceState* state) override;
  // Not supported (-4): the configuration follows group and members.
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_WRONG_PARAMETER for
  // anything but a light state; otherwise every light source merges it; 0.
  ReturnCode update_state_internal(const IDeviceState* state) override;

  // 252 removes that light source (by identifier or unique id); 202 is
  // delete_light; RETURN_CODE_ITEM_NOT_FOUND for other kinds and for what is
  // not there.
  ReturnCode delete_device(DomainType type, const clip::String* identifier);
  // The first light source holding a light of that identifier deletes it; a
  // light source left without lights is removed (logged at debug level). 0,
  // or RETURN_CODE_ITEM_NOT_FOUND when no light source holds it.
  ReturnCode delete_light(const clip::String* identifier);
  // Removes that light source (by identifier or unique id); 0 or
  // RETURN_CODE_ITEM_NOT_FOUND.
  ReturnCode delete_light_source(const clip::String* identifier);

  // Copies of the light sources.
  std::unique_ptr<clip::Array<IDevice>> get_devices() const override;
  // 202: copies of every light of every light source, in order; 252: copies
  // of the light sources; any other kind: null.
  std::unique_ptr<clip::Array<IDevice>> get_devices(DomainType type) const override;
  // 202: for each light source in order, the light source itself when its
  // identifier or unique id matches, else its light that matches; 252: the
  // matching light source; any other kind: null. Not copies.
  const IDevice* get_device_reference(DomainType type, const clip::String* identifier) const override;

  // The complete flag, and every member a complete light source.
  bool is_complete() const override;

  // 251 and 253, else CompoundLight's answer.
  bool is_of_type(DomainType type) const override;

  MultiSourceLuminaire* clone() const override;
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // other is a luminaire and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null or another class,
  // RETURN_CODE_WRONG_PARAMETER for an other without group (the luminaire
  // unchanged either way); otherwise members (copies) and known count, the
  // light type, the group (a copy), the configuration's name and model id from
  // the group, the identifier "MSL_" + its identifier, and other's is_complete;
  // 0.
  ReturnCode update_internal(const IDomainObject* other) override;
};

}  // namespace zubsdk
