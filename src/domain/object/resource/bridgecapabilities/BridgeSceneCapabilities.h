// BridgeSceneCapabilities: how many more scenes and scene light states a
// bridge accepts (DOMAIN_TYPE_SCENE_CAPABILITIES). As
// BridgeResourceCapabilities.h, whose departures it shares; its merge takes
// nothing from an object of another class.
#pragma once

#include <memory>

#include "src/domain/object/resource/bridgecapabilities/BridgeResourceCapabilities.h"
#include "src/domain/types/clip/Held.h"

namespace zubsdk {

class BridgeSceneCapabilities : public BridgeResourceCapabilities {
 public:
  // Every value absent.
  BridgeSceneCapabilities();
  // Copies of every value (null: absent), in this order.
  BridgeSceneCapabilities(const clip::Integer* available, const clip::Integer* available_light_states,
                          const clip::Date* last_updated);

  ~BridgeSceneCapabilities() override;

  // How many more scene light states the bridge accepts (the name is kept
  // as the bindings know it).
  const clip::Integer* get_availabe_light_states() const { return _available_light_states.get(); }

  // 114, else the base's answer.
  bool is_of_type(DomainType type) const override;
  BridgeSceneCapabilities* clone() const override;
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  bool is_empty() const override;
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Integer> _available_light_states;
};

}  // namespace zubsdk
