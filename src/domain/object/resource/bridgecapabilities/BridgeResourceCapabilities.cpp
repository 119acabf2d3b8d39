/*
 * Stores an available count and the time it was reported, and gives derived capabilities classes
 * the pieces to extend. Comparison demands the exact same class, while merging here accepts a
 * derived object as well. fill_delta and replace_values handle the two private values, so a
 * derived class calls the base for them and then handles its own.
 */
#include "src/domain/object/resource/bridgecapabilities/BridgeResourceCapabilities.h"

#include <typeinfo>

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

BridgeResourceCapabilities::BridgeResourceCapabilities()
    : BridgeResourceCapabilities(DOMAIN_TYPE_RESOURCE_CAPABILITIES, nullptr, nullptr) {}

BridgeResourceCapabilities::BridgeResourceCapabilities(const clip::Integer* available, const clip::Date* last_updated)
    : BridgeResourceCapabilities(DOMAIN_TYPE_RESOURCE_CAPABILITIES, available, last_updated) {}

// The other constructors delegate here. A derived class passes its own type; identifier and name
// are null for all of them.
BridgeResourceCapabilities::BridgeResourceCapabilities(DomainType type, const clip::Integer* available,
                                                       const clip::Date* last_updated)
    : BridgeResource(type, nullptr, nullptr),
      _available(value_copy::copy_of(available)),
      _last_updated(value_copy::copy_of(last_updated)) {}

BridgeResourceCapabilities::~BridgeResourceCapabilities() { end_fetch(); }

bool BridgeResourceCapabilities::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_RESOURCE_CAPABILITIES || BridgeResource::is_of_type(type);
}

BridgeResourceCapabilities* BridgeResourceCapabilities::clone() const {
  auto* copy = new BridgeResourceCapabilities(_available.get(), _last_updated.get());
  copy->set_parent(get_parent());
  return copy;
}

bool BridgeResourceCapabilities::is_same_class(const IDomainObject* other) const {
  // The null check must come first, since typeid on a dereferenced null pointer throws. Unlike
  // dynamic_cast, typeid matches the exact class, so a base object and a derived one do not match
  // in either direction.
  return other != nullptr && typeid(*other) == typeid(*this);
}

// Writes only where the values differ, so delta should start out empty. With 10 available here and
// 8 in other, delta gets 8; with none in other, it stays without a count.
void BridgeResourceCapabilities::fill_delta(const BridgeResourceCapabilities& other,
                                            BridgeResourceCapabilities& delta) const {
  if (!clip::is_equal(_available.get(), other._available.get())) {
    delta._available = value_copy::copy_of(other._available.get());
  }
  if (!clip::is_equal(_last_updated.get(), other._last_updated.get())) {
    delta._last_updated = value_copy::copy_of(other._last_updated.get());
  }
}

std::unique_ptr<IDomainObject> BridgeResourceCapabilities::get_deltas(const IDomainObject* other) const {
  if (!is_same_class(other)) {
    return nullptr;
  }
  auto delta = std::make_unique<BridgeResourceCapabilities>();
  fill_delta(dynamic_cast<const BridgeResourceCapabilities&>(*other), *delta);
  return delta;
}

bool BridgeResourceCapabilities::is_empty() const { return _available == nullptr && _last_updated == nullptr; }

bool BridgeResourceCapabilities::equals(const IDomainObject& other) const {
  // Must precede the deltas: get_deltas answers null for another class, and the result is
  // dereferenced below.
  if (!is_same_class(&other)) {
    return false;
  }
  // Both calls are virtual, so a derived class that overrides get_deltas and is_empty has its
  // extra values compared here too.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

void BridgeResourceCapabilities::replace_values(const BridgeResourceCapabilities& other) {
  // An absent value in other clears the one held, so no old count survives next to a newer time.
  value_copy::store(_available, other._available.get());
  value_copy::store(_last_updated, other._last_updated.get());
}

ReturnCode BridgeResourceCapabilities::update_internal(const IDomainObject* other) {
  if (other == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  // The cast also admits derived objects, from which a plain receiver takes just the count and the
  // time. A derived receiver has to check for its own class before calling this.
  const auto* capabilities = dynamic_cast<const BridgeResourceCapabilities*>(other);
  if (capabilities == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  replace_values(*capabilities);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
