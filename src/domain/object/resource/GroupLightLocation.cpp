/*
 * Copies, compares and merges the position of one light, whose identifier and coordinates may each
 * be absent. An absent value is passed on neither by a delta nor by a merge, so merging adds or
 * replaces values but clears none. equals is built from get_deltas and is_empty, so a new field
 * has to enter both to count in comparisons, and also clone and update_internal to survive copying
 * and merging.
 */
#include "src/domain/object/resource/GroupLightLocation.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;

constexpr DomainType GroupLightLocation::DOMAIN_TYPE;

GroupLightLocation::GroupLightLocation() : DomainObject(DOMAIN_TYPE, nullptr) {}

GroupLightLocation::GroupLightLocation(const clip::String* light_identifier, const clip::Double* x,
                                       const clip::Double* y, const clip::Double* z)
    : DomainObject(DOMAIN_TYPE, nullptr),
      _light_identifier(copy_of(light_identifier)),
      _x(copy_of(x)),
      _y(copy_of(y)),
      _z(copy_of(z)) {}

GroupLightLocation::~GroupLightLocation() { end_fetch(); }

void GroupLightLocation::set_light_identifier(const clip::String* light_identifier) {
  store(_light_identifier, light_identifier);
}
void GroupLightLocation::set_x(const clip::Double* x) { store(_x, x); }
void GroupLightLocation::set_y(const clip::Double* y) { store(_y, y); }
void GroupLightLocation::set_z(const clip::Double* z) { store(_z, z); }

bool GroupLightLocation::is_of_type(DomainType type) const {
  return type == get_type() || DomainObject::is_of_type(type);
}

GroupLightLocation* GroupLightLocation::clone() const {
  auto* copy = new GroupLightLocation(_light_identifier.get(), _x.get(), _y.get(), _z.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> GroupLightLocation::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<GroupLightLocation>();
  const auto* location = dynamic_cast<const GroupLightLocation*>(other);
  if (location == nullptr) {
    return delta;
  }
  if (!clip::is_equal(_light_identifier.get(), location->_light_identifier.get())) {
    delta->_light_identifier = copy_of(location->_light_identifier.get());
  }
  // One row per coordinate: the receiver's field, the other's and the delta's.
  using Coordinate = clip::Held<clip::Double> GroupLightLocation::*;
  // Pointers to members let one loop handle the same coordinate in the receiver, the other object
  // and the delta. A coordinate without a row here would be missing from deltas and ignored by
  // equals.
  static constexpr Coordinate COORDINATES[] = {&GroupLightLocation::_x, &GroupLightLocation::_y,
                                               &GroupLightLocation::_z};
  for (const Coordinate coordinate : COORDINATES) {
    const clip::Double* theirs = (location->*coordinate).get();
    if (!clip::is_equal((this->*coordinate).get(), theirs)) {
      (delta.get()->*coordinate) = copy_of(theirs);
    }
  }
  return delta;
}

bool GroupLightLocation::is_empty() const {
  return DomainObject::is_empty() && _light_identifier == nullptr && _x == nullptr && _y == nullptr && _z == nullptr;
}

bool GroupLightLocation::equals(const IDomainObject& other) const {
  // Both directions are needed because a value held by one side alone shows in one delta only:
  // with x 0.5 here and no x in other, the first delta is empty and the second holds 0.5. The cast
  // guards against another type, for which get_deltas also answers an empty delta.
  return dynamic_cast<const GroupLightLocation*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode GroupLightLocation::update_internal(const IDomainObject* other) {
  const auto* location = dynamic_cast<const GroupLightLocation*>(other);
  if (location == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Each value is merged on its own: x 0.2 and y 0.4 merged with y 0.6 alone give x 0.2 and y 0.6.
  if (location->_light_identifier != nullptr) store(_light_identifier, location->_light_identifier.get());
  if (location->_x != nullptr) store(_x, location->_x.get());
  if (location->_y != nullptr) store(_y, location->_y.get());
  if (location->_z != nullptr) store(_z, location->_z.get());
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
