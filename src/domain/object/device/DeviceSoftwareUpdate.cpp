/*
 * Keeps a device's update state and last install time, and copies, compares and merges them. Both
 * may be null, but a default-built object already carries the state UNKNOWN, and get_deltas starts
 * from such an object. It must therefore clear the state itself when nothing differs, or equals,
 * which relies on empty deltas, would never succeed.
 */
#include "src/domain/object/device/DeviceSoftwareUpdate.h"

#include <typeinfo>

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

namespace {

using value_copy::copy_of;

}  // namespace

// The value is given in the class; before C++17 this definition is also needed wherever the
// constant is bound to a reference.
constexpr DomainType DeviceSoftwareUpdate::DOMAIN_TYPE;

DeviceSoftwareUpdate::DeviceSoftwareUpdate()
    : DomainObject(DOMAIN_TYPE, nullptr),
      _update_state(std::make_unique<UpdateState>(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN)) {}

// A null state stays null here instead of becoming UNKNOWN, so passing two nulls gives an object
// that is_empty accepts.
DeviceSoftwareUpdate::DeviceSoftwareUpdate(const UpdateState* update_state, const clip::Date* last_install)
    : DomainObject(DOMAIN_TYPE, nullptr), _update_state(copy_of(update_state)), _last_install(copy_of(last_install)) {}

DeviceSoftwareUpdate::DeviceSoftwareUpdate(const DeviceSoftwareUpdate& other)
    : IDomainObject(other),
      DomainObject(other),
      _update_state(copy_of(other._update_state.get())),
      _last_install(copy_of(other._last_install.get())) {}

DeviceSoftwareUpdate::~DeviceSoftwareUpdate() { end_fetch(); }

void DeviceSoftwareUpdate::set_update_state(const UpdateState* update_state) {
  // Compares addresses, not values: an equal state held elsewhere still replaces the stored one
  // and invalidates pointers handed out earlier.
  if (update_state != _update_state.get()) {
    _update_state = copy_of(update_state);
  }
}

void DeviceSoftwareUpdate::set_last_install(const clip::Date* last_install) {
  if (last_install != _last_install.get()) {
    _last_install = copy_of(last_install);
  }
}

bool DeviceSoftwareUpdate::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE || DomainObject::is_of_type(type);
}

DeviceSoftwareUpdate* DeviceSoftwareUpdate::clone() const {
  // The two-argument constructor keeps a missing state missing; the default one would turn it into
  // UNKNOWN.
  auto* copy = new DeviceSoftwareUpdate(_update_state.get(), _last_install.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> DeviceSoftwareUpdate::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<DeviceSoftwareUpdate>();
  const auto* update = dynamic_cast<const DeviceSoftwareUpdate*>(other);
  // The delta returned here still holds UNKNOWN, so it is not empty, and merging it would
  // overwrite a known state.
  if (update == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), update->get_identifier())) {
    delta->set_identifier(update->get_identifier());
  }
  // Assigned in both cases to remove the initial UNKNOWN. Equal states give null; a state the
  // other lacks also gives null, so that difference appears only in the opposite delta.
  delta->_update_state = clip::is_equal(_update_state.get(), update->_update_state.get())
                             ? nullptr
                             : copy_of(update->_update_state.get());
  if (!clip::is_equal(_last_install.get(), update->_last_install.get())) {
    delta->_last_install = copy_of(update->_last_install.get());
  }
  return delta;
}

bool DeviceSoftwareUpdate::is_empty() const {
  return DomainObject::is_empty() && _update_state == nullptr && _last_install == nullptr;
}

bool DeviceSoftwareUpdate::has_same_values(const IDomainObject& other) const {
  // Exact types are required because a subclass could override get_deltas and compare more than
  // these values.
  if (typeid(*this) != typeid(DeviceSoftwareUpdate) || typeid(other) != typeid(DeviceSoftwareUpdate)) {
    return false;
  }
  const auto* update = dynamic_cast<const DeviceSoftwareUpdate*>(&other);
  return update != nullptr && clip::is_equal(get_identifier(), update->get_identifier()) &&
         clip::is_equal(_update_state.get(), update->_update_state.get()) &&
         clip::is_equal(_last_install.get(), update->_last_install.get());
}

bool DeviceSoftwareUpdate::equals(const IDomainObject& other) const {
  if (dynamic_cast<const DeviceSoftwareUpdate*>(&other) == nullptr) {
    return false;
  }
  // The second delta catches values present here but absent in other, which the first one leaves
  // null.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode DeviceSoftwareUpdate::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* update = dynamic_cast<const DeviceSoftwareUpdate*>(other);
  if (update == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Null means "keep the stored state", while UNKNOWN counts as present: merging a default-built
  // object replaces a known state with UNKNOWN.
  if (update->_update_state != nullptr) {
    set_update_state(update->_update_state.get());
  }
  if (update->_last_install != nullptr) {
    set_last_install(update->_last_install.get());
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
