/*
 * Extends the available count and its time with two further counts, for conditions and actions.
 * Each operation lets the base handle its two values and then treats the added ones the same way.
 * The class check comes first where a foreign object could otherwise be partly merged or wrongly
 * cast.
 */
#include "src/domain/object/resource/bridgecapabilities/BridgeRuleCapabilities.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

BridgeRuleCapabilities::BridgeRuleCapabilities() : BridgeRuleCapabilities(nullptr, nullptr, nullptr, nullptr) {}

// Three neighbouring parameters share one type, so swapped counts would compile without complaint.
// The order is available, conditions, actions, then the time.
BridgeRuleCapabilities::BridgeRuleCapabilities(const clip::Integer* available,
                                               const clip::Integer* available_conditions,
                                               const clip::Integer* available_actions,
                                               const clip::Date* last_updated)
    : BridgeResourceCapabilities(DOMAIN_TYPE_RULE_CAPABILITIES, available, last_updated),
      _available_conditions(value_copy::copy_of(available_conditions)),
      _available_actions(value_copy::copy_of(available_actions)) {}

BridgeRuleCapabilities::~BridgeRuleCapabilities() { end_fetch(); }

bool BridgeRuleCapabilities::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_RULE_CAPABILITIES || BridgeResourceCapabilities::is_of_type(type);
}

BridgeRuleCapabilities* BridgeRuleCapabilities::clone() const {
  // The base's values are private there, so they are read through its getters.
  auto* copy = new BridgeRuleCapabilities(get_available_resources(), _available_conditions.get(),
                                          _available_actions.get(), get_last_updated());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeRuleCapabilities::get_deltas(const IDomainObject* other) const {
  if (!is_same_class(other)) {
    return nullptr;
  }
  // The exact class is already established, so this reference cast cannot throw.
  const auto& rule = dynamic_cast<const BridgeRuleCapabilities&>(*other);
  auto delta = std::make_unique<BridgeRuleCapabilities>();
  fill_delta(rule, *delta);
  if (!clip::is_equal(_available_conditions.get(), rule._available_conditions.get())) {
    delta->_available_conditions = value_copy::copy_of(rule._available_conditions.get());
  }
  if (!clip::is_equal(_available_actions.get(), rule._available_actions.get())) {
    delta->_available_actions = value_copy::copy_of(rule._available_actions.get());
  }
  return delta;
}

bool BridgeRuleCapabilities::is_empty() const {
  // The base's equals depends on this answer. If an added count were left out, two objects
  // differing only in that count would pass as equal.
  return BridgeResourceCapabilities::is_empty() && _available_conditions == nullptr && _available_actions == nullptr;
}

ReturnCode BridgeRuleCapabilities::update_internal(const IDomainObject* other) {
  // Null is let through on purpose, so that the base answers it with RETURN_CODE_NULL_PARAMETER.
  if (other != nullptr && dynamic_cast<const BridgeRuleCapabilities*>(other) == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;  // before the base takes anything
  }
  const ReturnCode code = BridgeResourceCapabilities::update_internal(other);
  if (code != RETURN_CODE_SUCCESS) {
    return code;
  }
  // Success from the base means other is not null, and the check at the top has settled its class,
  // so the cast holds.
  const auto& rule = dynamic_cast<const BridgeRuleCapabilities&>(*other);
  // Absent counts clear the held ones, as in the base: with 5 conditions here and none in other,
  // none remain.
  value_copy::store(_available_conditions, rule._available_conditions.get());
  value_copy::store(_available_actions, rule._available_actions.get());
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
