/*
 * Presents a set of light sources, each itself a compound of lights, as one light. Lookups and
 * removals are routed by domain type: a request for lights goes down through the sources, one for
 * light sources stays with the luminaire's own members. The light type is derived from the
 * members, at construction and again after a merge. State is read from the first member, while
 * writes are checked for type and passed to CompoundDevice.
 */
#include "src/domain/object/device/light/MultiSourceLuminaire.h"

#include <algorithm>

#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

// Gives a blank, incomplete luminaire, used as the starting point by get_deltas and by the
// constructor from a CompoundLight.
MultiSourceLuminaire::MultiSourceLuminaire()
    : MultiSourceLuminaire(nullptr, nullptr, zubsdk_lib::Vector<IDevice*>(), false) {}

MultiSourceLuminaire::MultiSourceLuminaire(const LightInfo* info, const Group* group,
                                           const zubsdk_lib::Vector<IDevice*>& devices, bool complete)
    : CompoundLight(DOMAIN_TYPE_FACTORY_LUMINAIRE, info, group, devices, complete) {
  set_light_type(LIGHT_TYPE_COLOR_AND_TEMPERATURE);
  configure_from_group(group, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE);
  // Replaces the starting type set above. It can only be worked out once the base constructor has
  // taken the devices, because it reads members().
  set_light_type(determine_msl_light_type());
  const LightPoint* first = first_member();
  // Only the first member is asked. With no members, or none of its configuration, the
  // manufacturer and version stay as they were.
  const LightConfiguration* theirs = first == nullptr ? nullptr : first->get_configuration();
  if (theirs != nullptr) {
    LightConfiguration* const mine = configuration();
    mine->set_manufacturer_name(theirs->get_manufacturer_name());
    mine->set_sw_version(theirs->get_sw_version());
  }
}

// Takes over only the group, not the devices or the info. The group is cloned, so each object owns
// its own; without one the luminaire stays blank.
MultiSourceLuminaire::MultiSourceLuminaire(const CompoundLight* compound_light) : MultiSourceLuminaire() {
  if (compound_light != nullptr && compound_light->get_group() != nullptr) {
    set_group_copy(std::unique_ptr<Group>(compound_light->get_group()->clone()));
  }
}

MultiSourceLuminaire::~MultiSourceLuminaire() { end_fetch(); }

// The smallest member type wins, so the numeric order of the LIGHT_TYPE constants matters here.
// The starting value is also the upper limit and the answer when there are no members. Members
// that are not a LightPoint are skipped.
int32_t MultiSourceLuminaire::determine_msl_light_type() const {
  int32_t light_type = LIGHT_TYPE_COLOR_AND_TEMPERATURE;
  for (const IDevice* member : members()) {
    const auto* source = dynamic_cast<const LightPoint*>(member);
    if (source != nullptr) {
      light_type = std::min(light_type, source->get_light_type());
    }
  }
  return light_type;
}

// Does nothing: the identifier is dropped without any sign to the caller.
void MultiSourceLuminaire::set_identifier(const clip::String* /*identifier*/) {}

// The first source speaks for the whole luminaire, so sources in differing states do not show
// here. Null when there are no members or the first one is not a LightSource.
const LightState* MultiSourceLuminaire::get_state() const {
  const auto* source = dynamic_cast<const LightSource*>(first_member());
  return source == nullptr ? nullptr : source->get_state();
}

ReturnCode MultiSourceLuminaire::set_state(const IDeviceState* state) {
  // Null passes this check and goes on to the base, whereas update_state_internal refuses it.
  if (state != nullptr && !state->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  CompoundDevice::set_state(state);
  return RETURN_CODE_SUCCESS;
}

// Refuses whatever it is given, null included. The configuration is filled from the group and the
// first member instead.
ReturnCode MultiSourceLuminaire::set_configuration(const IDeviceConfiguration* /*configuration*/) {
  return RETURN_CODE_NOT_SUPPORTED;
}

ReturnCode MultiSourceLuminaire::update_state_internal(const IDeviceState* state) {
  if (state == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (!state->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  return CompoundDevice::update_state_internal(state);
}

// Sources are direct members and can be removed here, but a light sits one level down and has to
// be found through its source first. Other types report not found.
ReturnCode MultiSourceLuminaire::delete_device(DomainType type, const clip::String* identifier) {
  switch (type) {
    case DOMAIN_TYPE_LIGHT_SOURCE:
      return remove_device(DOMAIN_TYPE_LIGHT_SOURCE, identifier);
    case DOMAIN_TYPE_LIGHT:
      return delete_light(identifier);
    default:
      return RETURN_CODE_ITEM_NOT_FOUND;
  }
}

// Removes the light from the first source that holds it, then the source too if that was its last
// light. The loop must return right after the removal, because remove_device changes the list
// being walked.
ReturnCode MultiSourceLuminaire::delete_light(const clip::String* identifier) {
  for (IDevice* member : members()) {
    auto* source = dynamic_cast<LightSource*>(member);
    if (source == nullptr) {
      continue;
    }
    bool holds = false;
    // Matches on the identifier only, while get_device_reference also accepts a member's unique
    // id.
    for (const IDevice* light : source->get_devices_internal()) {
      holds = holds || clip::is_equal(light->get_identifier(), identifier);
    }
    if (!holds) {
      continue;
    }
    const ReturnCode deleted = source->delete_device(DOMAIN_TYPE_LIGHT, identifier);
    // On failure the source stays in place and its code goes to the caller; later sources are not
    // tried.
    if (deleted != RETURN_CODE_SUCCESS) {
      return deleted;
    }
    if (source->get_devices_internal().empty()) {
      // Read and logged before the removal, since the text belongs to the source being removed. An
      // absent or unset identifier is logged as empty text.
      const clip::String* source_identifier = source->get_identifier();
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "MultiSourceLuminaire: deleted light source with id: "
               << (source_identifier == nullptr || source_identifier->get() == nullptr ? ""
                                                                                       : source_identifier->get())
               << log::endl;
      remove_device(member);
    }
    return RETURN_CODE_SUCCESS;
  }
  return RETURN_CODE_ITEM_NOT_FOUND;
}

ReturnCode MultiSourceLuminaire::delete_light_source(const clip::String* identifier) {
  return remove_device(DOMAIN_TYPE_LIGHT_SOURCE, identifier);
}

std::unique_ptr<clip::Array<IDevice>> MultiSourceLuminaire::get_devices() const {
  return CompoundDevice::get_devices();
}

std::unique_ptr<clip::Array<IDevice>> MultiSourceLuminaire::get_devices(DomainType type) const {
  switch (type) {
    case DOMAIN_TYPE_LIGHT: {
      auto lights = std::make_unique<clip::Array<IDevice>>(zubsdk_lib::Vector<IDevice*>());
      for (const IDevice* member : members()) {
        // A member that is not a compound has no lights to list and is skipped.
        const auto* source = dynamic_cast<const CompoundDevice*>(member);
        if (source != nullptr) {
          for (const IDevice* light : source->get_devices_internal()) {
            lights->add(light);  // adds a copy
          }
        }
      }
      return lights;
    }
    case DOMAIN_TYPE_LIGHT_SOURCE:
      return CompoundDevice::get_devices(DOMAIN_TYPE_LIGHT_SOURCE);
    default:
      // Null, not an empty array, for other types; a luminaire without lights gives an empty array
      // for DOMAIN_TYPE_LIGHT.
      return nullptr;
  }
}

const IDevice* MultiSourceLuminaire::get_device_reference(DomainType type, const clip::String* identifier) const {
  switch (type) {
    case DOMAIN_TYPE_LIGHT:
      for (const IDevice* member : members()) {
        // Each member is compared before its lights, so a request for a light can return the
        // source itself when the identifier or unique id is its own.
        if (clip::is_equal(member->get_identifier(), identifier) ||
            clip::is_equal(member->get_unique_id(), identifier)) {
          return member;
        }
        const auto* source = dynamic_cast<const ICompoundDevice*>(member);
        // The result is a reference into the source, not a copy as from get_devices.
        const IDevice* light = source == nullptr ? nullptr : source->get_device_reference(DOMAIN_TYPE_LIGHT, identifier);
        if (light != nullptr) {
          return light;
        }
      }
      return nullptr;
    case DOMAIN_TYPE_LIGHT_SOURCE:
      return CompoundDevice::get_device_reference(DOMAIN_TYPE_LIGHT_SOURCE, identifier);
    default:
      return nullptr;
  }
}

// Each member must be a LightSource that is complete itself; one failure decides the answer. With
// no members the base alone decides.
bool MultiSourceLuminaire::is_complete() const {
  for (const IDevice* member : members()) {
    const auto* source = dynamic_cast<const LightSource*>(member);
    if (source == nullptr || !source->is_complete()) {
      return false;
    }
  }
  return CompoundDevice::is_complete();
}

bool MultiSourceLuminaire::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE || type == DOMAIN_TYPE_FACTORY_LUMINAIRE ||
         CompoundLight::is_of_type(type);
}

MultiSourceLuminaire* MultiSourceLuminaire::clone() const {
  // The constructor derives the light type and the first member's texts afresh. It receives the
  // computed is_complete(), so one incomplete source makes the copy's own flag false as well.
  auto* copy = new MultiSourceLuminaire(get_info(), get_group(), get_devices_internal(), is_complete());
  copy->set_parent(get_parent());
  copy->set_update_mode(get_update_mode());
  return copy;
}

std::unique_ptr<IDomainObject> MultiSourceLuminaire::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<MultiSourceLuminaire>();
  const auto* luminaire = dynamic_cast<const MultiSourceLuminaire*>(other);
  if (luminaire == nullptr) {
    return delta;
  }
  if (is_complete() != luminaire->is_complete()) {
    delta->set_complete(luminaire->is_complete());
  }
  put_group_delta(*luminaire, *delta);
  const Members& mine = members();
  const Members& theirs = luminaire->members();
  // Members are paired by position, so unequal counts cannot be compared one by one and whole
  // clones go in instead. With 2 here and 3 in other, the 2 from here are added; with 0 here,
  // other's 3 are, so the delta is not left without members.
  if (mine.size() != theirs.size()) {
    for (const IDevice* member : mine.empty() ? theirs : mine) {
      delta->add_device(member->clone());
    }
    return delta;
  }
  for (std::size_t i = 0; i < mine.size(); ++i) {
    std::unique_ptr<IDomainObject> member_delta = mine[i]->get_deltas(theirs[i]);
    auto* device = dynamic_cast<IDevice*>(member_delta.get());
    // Ownership passes to delta only after the cast has succeeded; otherwise member_delta still
    // frees the object.
    if (device != nullptr) {
      member_delta.release();
      delta->add_device(device);
    }
  }
  return delta;
}

bool MultiSourceLuminaire::equals(const IDomainObject& other) const {
  // The type test comes first because get_deltas gives a blank luminaire for a foreign type.
  return dynamic_cast<const MultiSourceLuminaire*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode MultiSourceLuminaire::update_internal(const IDomainObject* other) {
  const auto* luminaire = dynamic_cast<const MultiSourceLuminaire*>(other);
  if (luminaire == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Checked before anything changes, so a refused merge leaves the luminaire
  // as it was.
  if (luminaire->get_group() == nullptr) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  const std::unique_ptr<Group> group(luminaire->get_group()->clone());  // other may be this luminaire
  // Read before the members are merged: other may be this luminaire, and is_complete() depends on
  // the members.
  const bool complete = luminaire->is_complete();
  const ReturnCode members_taken = CompoundDevice::update_internal(other);
  // A refusal by the base returns before the light type, group and complete flag are touched.
  if (members_taken != RETURN_CODE_SUCCESS) {
    return members_taken;
  }
  // The merge may have changed the members' types, so the value from construction can be out of
  // date.
  set_light_type(determine_msl_light_type());
  take_group(*group, DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE);
  set_complete(complete);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
