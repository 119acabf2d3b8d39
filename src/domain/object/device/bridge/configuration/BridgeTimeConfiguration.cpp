/*
 * Keeps two time patterns and a time zone text as optional values, with copying, comparison and
 * merging around them. The patterns are objects compared through their own is_equal, while the
 * text goes through the helpers for plain CLIP values, so get_deltas uses two different helpers.
 * equals is built on get_deltas and is_empty, and a change to either of those changes what counts
 * as equal.
 */
#include "src/domain/object/device/bridge/configuration/BridgeTimeConfiguration.h"

#include "src/domain/object/device/bridge/configuration/PartValues.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using part_values::copy_of;
using part_values::take_pattern_difference;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

BridgeTimeConfiguration::BridgeTimeConfiguration() : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_TIME, nullptr) {}

BridgeTimeConfiguration::BridgeTimeConfiguration(const AbsoluteTimePattern* utc, const AbsoluteTimePattern* local_time,
                                                 const clip::String* time_zone)
    : DomainObject(DOMAIN_TYPE_BRIDGE_CONFIGURATION_TIME, nullptr),
      _utc(copy_of(utc)),
      _local_time(copy_of(local_time)),
      _time_zone(copy_of(time_zone)) {}

// The fetch is ended before the patterns and the time zone are destroyed.
BridgeTimeConfiguration::~BridgeTimeConfiguration() { end_fetch(); }

void BridgeTimeConfiguration::set_utc(const AbsoluteTimePattern* utc) { store(_utc, utc); }
void BridgeTimeConfiguration::set_local_time(const AbsoluteTimePattern* local_time) {
  store(_local_time, local_time);
}
void BridgeTimeConfiguration::set_time_zone(const clip::String* time_zone) { store(_time_zone, time_zone); }

bool BridgeTimeConfiguration::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_CONFIGURATION_TIME || DomainObject::is_of_type(type);
}

BridgeTimeConfiguration* BridgeTimeConfiguration::clone() const {
  auto* copy = new BridgeTimeConfiguration(_utc.get(), _local_time.get(), _time_zone.get());
  // The parent is not a constructor argument, so without this call the copy would have none.
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeTimeConfiguration::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<BridgeTimeConfiguration>();
  const auto* time = dynamic_cast<const BridgeTimeConfiguration*>(other);
  if (time == nullptr) {
    return delta;
  }
  // An identifier difference makes the delta non-empty, yet merging that delta leaves the
  // receiver's identifier alone, because update_internal takes over only the three values.
  if (!clip::is_equal(get_identifier(), time->get_identifier())) {
    delta->set_identifier(time->get_identifier());
  }
  // A pattern goes into the delta only if theirs is present. With utc held here and absent in
  // other, the delta has no utc, so a delta cannot express a removed time.
  take_pattern_difference(delta->_utc, _utc.get(), time->_utc.get());
  take_pattern_difference(delta->_local_time, _local_time.get(), time->_local_time.get());
  take_differing(delta->_time_zone, _time_zone, time->_time_zone);
  return delta;
}

bool BridgeTimeConfiguration::is_empty() const {
  return DomainObject::is_empty() && _utc == nullptr && _local_time == nullptr && _time_zone == nullptr;
}

bool BridgeTimeConfiguration::equals(const IDomainObject& other) const {
  // Needed because get_deltas answers another kind with an empty object, which would look like no
  // difference.
  if (dynamic_cast<const BridgeTimeConfiguration*>(&other) == nullptr) {
    return false;
  }
  // The reverse delta catches a pattern that only this object holds: the first delta leaves it
  // out, the second copies it.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode BridgeTimeConfiguration::update_internal(const IDomainObject* other) {
  const ReturnCode base = DomainObject::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* time = dynamic_cast<const BridgeTimeConfiguration*>(other);
  if (time == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Each value is taken on its own, so other may be a partial object such as a delta, and what it
  // lacks stays as it is here.
  take_held(_utc, time->_utc);
  take_held(_local_time, time->_local_time);
  take_held(_time_zone, time->_time_zone);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
