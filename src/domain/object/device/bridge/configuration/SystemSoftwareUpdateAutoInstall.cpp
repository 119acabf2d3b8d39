/*
 * Keeps two flags and one time pattern, with time_of_day_copy as the filter on the way in: the
 * constructor, the setter and the merge all send the pattern through it. Of the three values,
 * get_deltas, is_empty and equals look at on and the update time only, while clone and
 * update_internal also carry the supported flag. Merging can therefore change an object in a way
 * that a comparison does not show.
 */
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdateAutoInstall.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::copy_of;
using part_values::take_pattern_difference;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

namespace {

// A copy of pattern when the copy is a time-of-day pattern, else null.
std::unique_ptr<TruncatedTimePattern> time_of_day_copy(const ITimePattern* pattern) {
  if (pattern == nullptr) {
    return nullptr;
  }
  std::unique_ptr<ITimePattern> copy(pattern->clone());
  auto* time_of_day = dynamic_cast<TruncatedTimePattern*>(copy.get());
  if (time_of_day == nullptr) {
    return nullptr;
  }
  // Ownership moves only after the cast has succeeded; on the failing path above, copy still owns
  // the clone and deletes it.
  copy.release();
  return std::unique_ptr<TruncatedTimePattern>(time_of_day);
}

}  // namespace

SystemSoftwareUpdateAutoInstall::SystemSoftwareUpdateAutoInstall()
    : DomainObject(DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE_AUTO_INSTALL, nullptr) {}

SystemSoftwareUpdateAutoInstall::SystemSoftwareUpdateAutoInstall(const clip::Boolean* on,
                                                                 const ITimePattern* update_time,
                                                                 const clip::Boolean* is_supported)
    : DomainObject(DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE_AUTO_INSTALL, nullptr),
      _on(copy_of(on)),
      _update_time(time_of_day_copy(update_time)),
      _is_supported(copy_of(is_supported)) {}

SystemSoftwareUpdateAutoInstall::~SystemSoftwareUpdateAutoInstall() { end_fetch(); }

void SystemSoftwareUpdateAutoInstall::set_on(const clip::Boolean* on) { store(_on, on); }

void SystemSoftwareUpdateAutoInstall::set_update_time(const ITimePattern* update_time) {
  // Passing back the pointer from get_update_time keeps the held pattern in place, so that pointer
  // stays valid.
  if (update_time != _update_time.get()) {
    _update_time = time_of_day_copy(update_time);
  }
}

bool SystemSoftwareUpdateAutoInstall::is_supported() const {
  return _is_supported != nullptr && *_is_supported == true;
}

// Takes a plain bool, so this setter cannot make the value absent again.
void SystemSoftwareUpdateAutoInstall::set_is_supported(bool is_supported) {
  _is_supported = std::make_unique<clip::Boolean>(is_supported);
}

bool SystemSoftwareUpdateAutoInstall::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE_AUTO_INSTALL || DomainObject::is_of_type(type);
}

SystemSoftwareUpdateAutoInstall* SystemSoftwareUpdateAutoInstall::clone() const {
  auto* copy = new SystemSoftwareUpdateAutoInstall(_on.get(), _update_time.get(), _is_supported.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> SystemSoftwareUpdateAutoInstall::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<SystemSoftwareUpdateAutoInstall>();
  const auto* auto_install = dynamic_cast<const SystemSoftwareUpdateAutoInstall*>(other);
  if (auto_install == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), auto_install->get_identifier())) {
    delta->set_identifier(auto_install->get_identifier());
  }
  // The supported flag is not compared: two objects that differ only there, say true against
  // false, give empty deltas both ways and are equal.
  take_differing(delta->_on, _on, auto_install->_on);
  take_pattern_difference(delta->_update_time, _update_time.get(), auto_install->_update_time.get());
  return delta;
}

bool SystemSoftwareUpdateAutoInstall::is_empty() const {
  return DomainObject::is_empty() && _on == nullptr && _update_time == nullptr;
}

bool SystemSoftwareUpdateAutoInstall::equals(const IDomainObject& other) const {
  if (dynamic_cast<const SystemSoftwareUpdateAutoInstall*>(&other) == nullptr) {
    return false;
  }
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode SystemSoftwareUpdateAutoInstall::update_internal(const IDomainObject* other) {
  // The base's refusal is returned first and the cast is tested next, so no value of this class
  // changes on an error.
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* auto_install = dynamic_cast<const SystemSoftwareUpdateAutoInstall*>(other);
  if (auto_install == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  take_held(_on, auto_install->_on);
  // An absent time in other means no news and keeps the one held here. The copy is complete before
  // the old pattern is deleted.
  if (auto_install->_update_time != nullptr) {
    _update_time = time_of_day_copy(auto_install->_update_time.get());
  }
  // A delta made by get_deltas has no supported flag, so merging one leaves this value alone.
  take_held(_is_supported, auto_install->_is_supported);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
