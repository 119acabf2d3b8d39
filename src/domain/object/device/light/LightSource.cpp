/*
 * Presents the lights of a light-source group as one light. The constructor fills the
 * configuration from the group, then lets the first member supply its texts and the light type.
 * Reading the state goes to the first member, while setting or merging one goes to each member in
 * turn. A merge from another light source takes the members first and the group last.
 */
#include "src/domain/object/device/light/LightSource.h"

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void log_member_debug(const char* text, const IDevice* member) {
  const clip::String* identifier = member->get_identifier();
  // Either the String or the text inside it may be null; both become "" so that the log stream is
  // not handed a null pointer. The member itself must not be null.
  const char* id = identifier == nullptr || identifier->get() == nullptr ? "" : identifier->get();
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << text << id << log::endl;
}

}  // namespace

LightSource::LightSource() : LightSource(nullptr, nullptr, zubsdk_lib::Vector<IDevice*>(), false) {}

LightSource::LightSource(const LightInfo* info, const Group* group, const zubsdk_lib::Vector<IDevice*>& devices,
                         bool complete)
    : CompoundLight(DOMAIN_TYPE_LIGHT_SOURCE, info, group, devices, complete) {
  // The group comes first because both sources supply a model id: the first member's, set below,
  // replaces the group's. With no member, or a first member without configuration, the group's
  // stays.
  configure_from_group(group, DOMAIN_TYPE_LIGHT_SOURCE);
  const LightPoint* first = first_member();
  if (first == nullptr) {
    return;
  }
  const LightConfiguration* theirs = first->get_configuration();
  if (theirs != nullptr) {
    LightConfiguration* const mine = configuration();
    mine->set_manufacturer_name(theirs->get_manufacturer_name());
    mine->set_model_id(theirs->get_model_id());
    mine->set_sw_version(theirs->get_sw_version());
  }
  // Taken even when the first member has no configuration.
  set_light_type(first->get_light_type());
}

LightSource::~LightSource() { end_fetch(); }

void LightSource::set_identifier(const clip::String* /*identifier*/) {}

const LightState* LightSource::get_state() const {
  // The state is looked up on each call, so removing the first member changes which light's state
  // is returned.
  const LightPoint* first = first_member();
  return first == nullptr ? nullptr : first->get_state();
}

ReturnCode LightSource::set_state(const IDeviceState* state) {
  // Checked before the loop, so a state of the wrong kind reaches no member at all.
  if (state != nullptr && !state->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  for (IDevice* member : members()) {
    member->set_state(state);
    log_member_debug("LightSource: set light state of light with id: ", member);
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode LightSource::set_configuration(const IDeviceConfiguration* /*configuration*/) {
  return RETURN_CODE_NOT_SUPPORTED;
}

ReturnCode LightSource::update_state_internal(const IDeviceState* state) {
  if (state == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (!state->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  for (IDevice* member : members()) {
    member->update_state_internal(state);
    log_member_debug("LightSource: updated light state of light with id: ", member);
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode LightSource::delete_device(DomainType type, const clip::String* identifier) {
  if (type != DOMAIN_TYPE_LIGHT) {
    return RETURN_CODE_ITEM_NOT_FOUND;
  }
  return remove_device(DOMAIN_TYPE_LIGHT, identifier);
}

bool LightSource::is_complete() const {
  for (const IDevice* member : members()) {
    if (member == nullptr) {
      return false;
    }
  }
  return CompoundDevice::is_complete();
}

bool LightSource::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_LIGHT_SOURCE || CompoundLight::is_of_type(type);
}

LightSource* LightSource::clone() const {
  // Configuration and light type are not copied but derived anew from the group and the members.
  // is_complete also checks for null members, so a source with one hands false to its copy.
  auto* copy = new LightSource(get_info(), get_group(), get_devices_internal(), is_complete());
  copy->set_parent(get_parent());
  // The update mode is no constructor argument, and get_deltas compares it, so a copy without it
  // could differ from its source.
  copy->set_update_mode(get_update_mode());
  return copy;
}

std::unique_ptr<IDomainObject> LightSource::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<LightSource>();
  const auto* source = dynamic_cast<const LightSource*>(other);
  if (source == nullptr) {
    return delta;
  }
  if (source->get_update_mode() != get_update_mode()) {
    delta->set_update_mode(source->get_update_mode());
  }
  put_group_delta(*source, *delta);
  const Members& mine = members();
  const Members& theirs = source->members();
  bool same_members = mine.size() == theirs.size();
  // Members are compared by position: lights 1, 2 against 2, 1 already differ at index 0. The size
  // test beforehand keeps theirs[i] in range.
  for (std::size_t i = 0; same_members && i < mine.size(); ++i) {
    same_members = mine[i]->equals(*theirs[i]);
  }
  if (!same_members) {
    // With no members here and two in source, this loop adds nothing; the delta built from the
    // other side adds its two. equals therefore needs both directions.
    for (const IDevice* member : mine) {
      delta->add_device(member->clone());
    }
  }
  return delta;
}

bool LightSource::equals(const IDomainObject& other) const {
  return dynamic_cast<const LightSource*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode LightSource::update_internal(const IDomainObject* other) {
  const auto* source = dynamic_cast<const LightSource*>(other);
  if (source == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Checked before anything changes, so a refused merge leaves the light
  // source as it was.
  if (source->get_group() == nullptr) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  const std::unique_ptr<Group> group(source->get_group()->clone());  // other may be this light source
  const ReturnCode members_taken = CompoundDevice::update_internal(other);
  if (members_taken != RETURN_CODE_SUCCESS) {
    return members_taken;
  }
  // Comes after the member merge, so a refusal there returns before the name and identifier
  // change. A group with identifier 7 gives "LS_7".
  take_group(*group, DOMAIN_TYPE_LIGHT_SOURCE);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
