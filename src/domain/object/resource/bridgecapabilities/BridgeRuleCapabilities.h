// BridgeRuleCapabilities: how many more rules, conditions and actions a bridge
// accepts (DOMAIN_TYPE_RULE_CAPABILITIES). As BridgeResourceCapabilities.h,
// whose departures it shares; its merge takes nothing from an object of another
// class.
#pragma once

#include <memory>

#include "src/domain/object/resource/bridgecapabilities/BridgeResourceCapabilities.h"
#include "src/domain/types/clip/Held.h"

namespace zubsdk {

class BridgeRuleCapabilities : public BridgeResourceCapabilities {
 public:
  // Every value absent.
  BridgeRuleCapabilities();
  // Copies of every value (null: absent), in this order.
  BridgeRuleCapabilities(const clip::Integer* available, const clip::Integer* available_conditions,
                         const clip::Integer* available_actions, const clip::Date* last_updated);

  ~BridgeRuleCapabilities() override;

  const clip::Integer* get_available_conditions() const { return _available_conditions.get(); }
  const clip::Integer* get_available_actions() const { return _available_actions.get(); }

  // 116, else the base's answer.
  bool is_of_type(DomainType type) const override;
  BridgeRuleCapabilities* clone() const override;
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  bool is_empty() const override;
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Integer> _available_conditions;
  clip::Held<clip::Integer> _available_actions;
};

}  // namespace zubsdk
