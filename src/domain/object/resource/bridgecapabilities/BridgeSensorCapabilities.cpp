/*
 * Implements the sensor limits of a bridge, keeping one optional count per sensor sub type in a
 * fixed array beside the base's total and date. The sub type's number is the array index, so the
 * loops and the single lookup depend on that numbering. Callers receive borrowed pointers, while
 * construction and deltas make copies. Comparing and merging confirm the other object's class
 * before reading its array.
 */
#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

BridgeSensorCapabilities::BridgeSensorCapabilities() : BridgeSensorCapabilities(nullptr, PerSubType{}, nullptr) {}

BridgeSensorCapabilities::BridgeSensorCapabilities(const clip::Integer* available, PerSubType per_sub_type,
                                                   const clip::Date* last_updated)
    : BridgeResourceCapabilities(DOMAIN_TYPE_SENSOR_CAPABILITIES, available, last_updated) {
  // An absent count stays absent at its own index; entries are never moved together.
  for (std::size_t i = 0; i < SUB_TYPE_COUNT; ++i) {
    _per_sub_type[i] = value_copy::copy_of(per_sub_type[i]);
  }
}

BridgeSensorCapabilities::~BridgeSensorCapabilities() { end_fetch(); }

BridgeSensorCapabilities::PerSubType BridgeSensorCapabilities::get_available_sensors_per_sub_type() const {
  PerSubType held{};
  for (std::size_t i = 0; i < SUB_TYPE_COUNT; ++i) {
    held[i] = _per_sub_type[i].get();
  }
  return held;
}

const clip::Integer* BridgeSensorCapabilities::get_available_sensors_for_sub_type(SensorSubType sub_type) const {
  // The sign is tested before the cast, because a negative number would turn into a huge index.
  // With three entries, 2 reads the last one and 3 answers null.
  if (sub_type < 0 || static_cast<std::size_t>(sub_type) >= SUB_TYPE_COUNT) {
    return nullptr;
  }
  return _per_sub_type[static_cast<std::size_t>(sub_type)].get();
}

bool BridgeSensorCapabilities::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_SENSOR_CAPABILITIES || BridgeResourceCapabilities::is_of_type(type);
}

BridgeSensorCapabilities* BridgeSensorCapabilities::clone() const {
  // The array passed here only borrows this object's counts; the constructor copies them, so the
  // clone can outlive its source.
  auto* copy = new BridgeSensorCapabilities(get_available_resources(), get_available_sensors_per_sub_type(),
                                            get_last_updated());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeSensorCapabilities::get_deltas(const IDomainObject* other) const {
  if (!is_same_class(other)) {
    return nullptr;
  }
  const auto& sensor = dynamic_cast<const BridgeSensorCapabilities&>(*other);
  auto delta = std::make_unique<BridgeSensorCapabilities>();
  fill_delta(sensor, *delta);
  // One flag covers the whole array, and once it is set the remaining comparisons are skipped.
  bool differs = false;
  for (std::size_t i = 0; i < SUB_TYPE_COUNT; ++i) {
    differs = differs || !clip::is_equal(_per_sub_type[i].get(), sensor._per_sub_type[i].get());
  }
  // With 5, 6, 7 here and 5, 4, 7 there, the delta holds 5, 4, 7; with equal arrays all its
  // entries stay absent.
  if (differs) {
    for (std::size_t i = 0; i < SUB_TYPE_COUNT; ++i) {
      delta->_per_sub_type[i] = value_copy::copy_of(sensor._per_sub_type[i].get());
    }
  }
  return delta;
}

bool BridgeSensorCapabilities::is_empty() const {
  // A held count of zero still makes the object non-empty, since only presence is tested.
  for (const auto& count : _per_sub_type) {
    if (count != nullptr) {
      return false;
    }
  }
  return BridgeResourceCapabilities::is_empty();
}

ReturnCode BridgeSensorCapabilities::update_internal(const IDomainObject* other) {
  // A null object gets past this check and is left to the base to answer.
  if (other != nullptr && dynamic_cast<const BridgeSensorCapabilities*>(other) == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;  // before the base takes anything
  }
  const ReturnCode code = BridgeResourceCapabilities::update_internal(other);
  if (code != RETURN_CODE_SUCCESS) {
    return code;
  }
  // The base must have succeeded by now, as this dereferences other without another null check.
  const auto& sensor = dynamic_cast<const BridgeSensorCapabilities&>(*other);
  for (std::size_t i = 0; i < SUB_TYPE_COUNT; ++i) {
    value_copy::store(_per_sub_type[i], sensor._per_sub_type[i].get());
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
