/*
 * Holds an ordered list of names and passes it through one helper, copy_of, whenever it is read,
 * set, cloned or merged. Because that helper drops null entries, the held list never contains one,
 * and equals depends on this when it dereferences names. The constructor gives each object the
 * same identifier, so clone does not need to copy it.
 */
#include "src/domain/object/resource/TimeZones.h"

namespace zubsdk {

namespace {

// Copies of the non-null names of source, in order.
zubsdk_lib::UniqueVectorPtr<clip::String> copy_of(const zubsdk_lib::UniqueVectorPtr<clip::String>& source) {
  zubsdk_lib::UniqueVectorPtr<clip::String> copy;
  for (const clip::String* name : source) {
    if (name != nullptr) {
      copy.push_back(name->clone());
    }
  }
  return copy;
}

}  // namespace

TimeZones::TimeZones() : BridgeResource(DOMAIN_TYPE_TIMEZONES, nullptr, nullptr) {
  const clip::String identifier("0");
  set_identifier(&identifier);
}

TimeZones::~TimeZones() { end_fetch(); }

zubsdk_lib::UniqueVectorPtr<clip::String> TimeZones::get_timezones() const { return copy_of(_timezones); }

void TimeZones::set_timezones(const zubsdk_lib::UniqueVectorPtr<clip::String>& timezones) {
  // Copied before the held names go, in case the caller handed some of them.
  _timezones = copy_of(timezones);
}

bool TimeZones::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_TIMEZONES || BridgeResource::is_of_type(type);
}

TimeZones* TimeZones::clone() const {
  auto* copy = new TimeZones();
  copy->_timezones = copy_of(_timezones);
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> TimeZones::get_deltas(const IDomainObject* /*other*/) const { return nullptr; }

bool TimeZones::is_empty() const { return _timezones.empty(); }

bool TimeZones::equals(const IDomainObject& other) const {
  const auto* time_zones = dynamic_cast<const TimeZones*>(&other);
  // Equal sizes are checked first because the loop indexes both lists with the same i. Order
  // counts: the names A, B do not equal B, A.
  if (time_zones == nullptr || time_zones->_timezones.size() != _timezones.size()) {
    return false;
  }
  for (size_t i = 0; i < _timezones.size(); ++i) {
    if (*_timezones[i] != *time_zones->_timezones[i]) {
      return false;
    }
  }
  return true;
}

ReturnCode TimeZones::update_internal(const IDomainObject* other) {
  const ReturnCode base = BridgeResource::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* time_zones = dynamic_cast<const TimeZones*>(other);
  if (time_zones == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Merging the object into itself would only rebuild the same list, so it is skipped and still
  // reported as success.
  if (time_zones != this && !time_zones->_timezones.empty()) {
    _timezones = copy_of(time_zones->_timezones);
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
