/*
 * Implements what a compound light's two bases would otherwise answer differently, mostly by
 * naming the base to use in a qualified call. An owned copy of the backing group supplies the name
 * and, with a prefix, the identifier; the light part's configuration is kept in step with it.
 * Changes meant for the bridge go out through update_domain_object as a new object parented to the
 * compound light, while the internal updates only alter what is held locally.
 */
#include "src/domain/object/device/light/CompoundLight.h"

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/light/CompoundLightUtil.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void log_compound_light_core_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

}  // namespace

// The group is cloned, so the caller keeps its own and later changes to that one do not show here.
CompoundLight::CompoundLight(DomainType type, const LightInfo* info, const Group* group,
                             const zubsdk_lib::Vector<IDevice*>& devices, bool complete)
    : CompoundDevice(devices, complete), LightPoint(type, nullptr, info) {
  if (group != nullptr) {
    set_group_copy(std::unique_ptr<Group>(group->clone()));
  }
}

// The body runs before the group and both bases are destroyed, so end_fetch still sees a whole
// object.
CompoundLight::~CompoundLight() { end_fetch(); }

// The previous copy is deleted by the assignment, so pointers obtained earlier from get_group are
// no longer valid. Every group stored by this class passes through here, which keeps its parent
// correct.
void CompoundLight::set_group_copy(std::unique_ptr<Group> group) {
  _group = std::move(group);
  if (_group != nullptr) {
    _group->set_parent(this);
  }
}

// Also null when the first member is not a light point, because the cast then fails.
const LightPoint* CompoundLight::first_member() const {
  return members().empty() ? nullptr : dynamic_cast<const LightPoint*>(members()[0]);
}

LightConfiguration* CompoundLight::configuration() {
  // The light part owns its configuration; the compound light changes it in
  // place for what it derives from its group and members.
  return const_cast<LightConfiguration*>(LightPoint::get_configuration());
}

// Replaces the whole configuration. Without a group the identifier is left as it was; with group
// "5" and the light source type it becomes "LS_5".
void CompoundLight::configure_from_group(const Group* group, DomainType identifier_type) {
  if (group == nullptr) {
    const LightConfiguration empty;
    LightPoint::set_configuration(&empty);
    return;
  }
  const LightConfiguration from_group(group->get_name(), group->get_model_id(), group->get_unique_id(), nullptr,
                                      nullptr, group->get_unique_id());
  LightPoint::set_configuration(&from_group);
  const std::unique_ptr<clip::String> identifier =
      CompoundLightUtil::construct_compound_light_identifier(group->get_identifier(), identifier_type);
  if (identifier != nullptr) {
    DomainObject::set_identifier(identifier.get());
  }
}

// Unlike configure_from_group, this edits the held configuration in place, so its other fields,
// such as the unique ids, stay. The name and model id are read from the new copy, which therefore
// has to be set first.
void CompoundLight::take_group(const Group& group, DomainType identifier_type) {
  set_group_copy(std::unique_ptr<Group>(group.clone()));
  LightConfiguration* const held = configuration();
  if (held != nullptr) {
    held->set_name(_group->get_name());
    held->set_model_id(_group->get_model_id());
  }
  const std::unique_ptr<clip::String> identifier =
      CompoundLightUtil::construct_compound_light_identifier(_group->get_identifier(), identifier_type);
  DomainObject::set_identifier(identifier.get());
}

// The group placed in delta belongs to delta and has it as parent, whether it is a computed
// difference or a full clone. With no group on either side, delta is left untouched.
void CompoundLight::put_group_delta(const CompoundLight& other, CompoundLight& delta) const {
  if (_group != nullptr) {
    std::unique_ptr<IDomainObject> group_delta = _group->get_deltas(other._group.get());
    delta.set_group_copy(std::unique_ptr<Group>(dynamic_cast<Group*>(group_delta.release())));
  } else if (other._group != nullptr) {
    delta.set_group_copy(std::unique_ptr<Group>(other._group->clone()));
  }
}

const clip::String* CompoundLight::get_name() const { return _group == nullptr ? nullptr : _group->get_name(); }

bool CompoundLight::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_COMPOUND_LIGHT || CompoundDevice::is_of_type(type) || LightPoint::is_of_type(type);
}

bool CompoundLight::is_empty() const {
  return LightPoint::is_empty() && CompoundDevice::is_empty() && (_group == nullptr || _group->is_empty());
}

bool CompoundLight::equals(const IDomainObject& other) const {
  const auto* compound = dynamic_cast<const CompoundLight*>(&other);
  if (compound == nullptr || compound->_update_mode != _update_mode) {
    return false;
  }
  // If at least one group is missing, the pointers can match only when both are null; two existing
  // groups are compared by content instead, since each compound light owns a separate copy.
  if (_group == nullptr || compound->_group == nullptr) {
    if (_group != compound->_group) {
      return false;
    }
  } else if (!_group->equals(*compound->_group)) {
    return false;
  }
  return LightPoint::get_deltas(&other)->is_empty() && compound->LightPoint::get_deltas(this)->is_empty();
}

ReturnCode CompoundLight::set_state(const IDeviceState* state) { return LightPoint::set_state(state); }

ReturnCode CompoundLight::set_configuration(const IDeviceConfiguration* configuration) {
  return LightPoint::set_configuration(configuration);
}

ReturnCode CompoundLight::update_state_internal(const IDeviceState* state) {
  return LightPoint::update_state_internal(state);
}

const DeviceSoftwareUpdate* CompoundLight::get_device_software_update() const {
  return CompoundDevice::get_device_software_update();
}

void CompoundLight::set_device_software_update(const DeviceSoftwareUpdate* software_update) {
  CompoundDevice::set_device_software_update(software_update);
}

void CompoundLight::update_state(const IDeviceState* state, BridgeConnectionType connection_type,
                                 IBridgeResponseCallback* callback, bool use_delta) {
  if (state == nullptr) {
    log_compound_light_core_error("CompoundLight: state is null");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NULL_PARAMETER);
    return;
  }
  const auto* current = dynamic_cast<const LightState*>(get_state());
  // A wish of another kind goes on as it is, so the device update refuses it.
  const bool delta = use_delta && current != nullptr && dynamic_cast<const LightState*>(state) != nullptr;
  // Either branch yields a new object owned here, so setting its parent below does not touch the
  // caller's state. With no current state to compare against, the full state is sent even when
  // use_delta is true.
  const std::unique_ptr<IDomainObject> object =
      delta ? current->get_deltas(state) : std::unique_ptr<IDomainObject>(state->clone());
  // The parent must be set before the object is handed on, since it ties the request to the
  // compound light.
  object->set_parent(this);
  update_domain_object(object.get(), DOMAIN_TYPE_LIGHT_STATE, connection_type, connection_type, callback);
}

void CompoundLight::update_configuration(const IDeviceConfiguration* configuration,
                                         BridgeConnectionType connection_type, IBridgeResponseCallback* callback,
                                         bool use_delta) {
  if (configuration == nullptr) {
    log_compound_light_core_error("CompoundLight: configuration is null");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NULL_PARAMETER);
    return;
  }
  const LightConfiguration* current = LightPoint::get_configuration();
  const bool delta =
      use_delta && current != nullptr && dynamic_cast<const LightConfiguration*>(configuration) != nullptr;
  // The same pattern as for a state: a difference where one can be formed, otherwise a clone. The
  // local configuration is not changed here.
  const std::unique_ptr<IDomainObject> object =
      delta ? current->get_deltas(configuration) : std::unique_ptr<IDomainObject>(configuration->clone());
  object->set_parent(this);
  update_domain_object(object.get(), DOMAIN_TYPE_LIGHT_CONFIGURATION, connection_type, connection_type, callback);
}

// Takes over only the name; any other field in the given configuration is ignored. The group copy
// and the light part's configuration are changed together because get_name reads the group while
// get_configuration reads the light part.
ReturnCode CompoundLight::update_configuration_internal(const IDeviceConfiguration* configuration) {
  if (configuration == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (!configuration->is_of_type(DOMAIN_TYPE_LIGHT_CONFIGURATION)) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  const auto* device_configuration = dynamic_cast<const DeviceConfiguration*>(configuration);
  const clip::String* name = device_configuration == nullptr ? nullptr : device_configuration->get_name();
  // A configuration without a name changes nothing but still counts as success.
  if (name != nullptr) {
    if (_group != nullptr) {
      _group->set_name(name);
    }
    LightConfiguration* const held = this->configuration();
    if (held != nullptr) {
      held->set_name(name);
    }
  }
  return RETURN_CODE_SUCCESS;
}

// Merges into an existing copy only: a compound light without a group does not adopt the given
// one, though its configuration still takes the name. The identifier is not rebuilt here;
// take_group does that.
ReturnCode CompoundLight::update_internal_group(const Group* group) {
  if (group == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (_group != nullptr) {
    _group->update_internal(group);
  }
  LightConfiguration* const held = configuration();
  // A group without a name, as a partial update may be, leaves the configured name in place.
  if (held != nullptr && group->get_name() != nullptr) {
    held->set_name(group->get_name());
  }
  return RETURN_CODE_SUCCESS;
}

void CompoundLight::fetch(BridgeConnectionType /*connection_type*/, IBridgeResponseCallback* callback) {
  BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NOT_SUPPORTED);
}

// The response names the bridge passed in, whereas the other overload names the compound light's
// own.
void CompoundLight::fetch(IBridge* bridge, BridgeConnectionType /*connection_type*/,
                          IBridgeResponseCallback* callback) {
  BridgeResponseDispatcher::dispatch(callback, bridge, RETURN_CODE_NOT_SUPPORTED);
}

ReturnCode CompoundLight::replace_internal(const IDomainObject* other) { return update_internal(other); }

}  // namespace zubsdk
