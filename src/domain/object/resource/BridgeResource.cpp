/*
 * Keeps the name that resources share and builds their type query, validity check, comparison and
 * update on top of DomainObject. The name lives here as an owned copy, while identifier, type and
 * parent come from the base, so equality and updates combine both. A derived update_internal can
 * call this one first and go on only after success.
 */
#include "src/domain/object/resource/BridgeResource.h"

#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

using value_copy::copy_of;

}  // namespace

BridgeResource::BridgeResource(const clip::String* identifier, const clip::String* name)
    : BridgeResource(DOMAIN_TYPE_RESOURCE, identifier, name) {}

BridgeResource::BridgeResource(DomainType type, const clip::String* identifier, const clip::String* name)
    : DomainObject(type, identifier), _name(copy_of(name)) {}

BridgeResource::BridgeResource(const BridgeResource& other)
    : IDomainObject(other), IBridgeResource(other), DomainObject(other), _name(copy_of(other._name.get())) {}

BridgeResource::~BridgeResource() { end_fetch(); }

void BridgeResource::set_name(const clip::String* name) {
  // Skipping the held pointer keeps it valid for whoever got it from get_name; another pointer,
  // even with equal text, ends the old value.
  if (name != _name.get()) {
    _name = copy_of(name);
  }
}

void BridgeResource::set_bridge(IBridge* bridge) {
  IBridgeState* const state = bridge == nullptr ? nullptr : bridge->get_state();
  set_parent(state);
}

bool BridgeResource::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_RESOURCE || DomainObject::is_of_type(type);
}

bool BridgeResource::is_valid_for_operation(OperationType operation) const {
  if (operation != OPERATION_TYPE_UPDATE && operation != OPERATION_TYPE_DELETE) {
    return true;
  }
  const clip::String* identifier = get_identifier();
  // The null test must come first, since the second test dereferences the pointer. An identifier
  // that is present but unset fails too.
  if (identifier == nullptr || *identifier == clip::None()) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "BridgeResource: identifier is null"
             << log::endl;
    return false;
  }
  return true;
}

bool BridgeResource::is_empty() const { return DomainObject::is_empty() && _name == nullptr; }

bool BridgeResource::equals(const IDomainObject& other) const {
  const auto* resource = dynamic_cast<const BridgeResource*>(&other);
  return resource != nullptr && resource->get_type() == get_type() &&
         clip::is_equal(_name.get(), resource->_name.get()) &&
         clip::is_equal(get_identifier(), resource->get_identifier());
}

ReturnCode BridgeResource::update_internal(const IDomainObject* other) {
  // The base decides first, so an object it refuses leaves the name untouched.
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* resource = dynamic_cast<const BridgeResource*>(other);
  if (resource == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  if (resource->_name != nullptr) {
    set_name(resource->_name.get());
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
