// BridgeSensorCapabilities: how many more sensors a bridge accepts, in all
// and per sensor sub type: CLIP (index 0), ZLL (1) and ZGP (2)
// (DOMAIN_TYPE_SENSOR_CAPABILITIES). As BridgeResourceCapabilities.h, whose
// departures it shares; its delta takes all three per-sub-type counts of the
// other as soon as one differs, and its merge takes nothing from an object of
// another class.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "src/domain/object/device/sensor/SensorSubType.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeResourceCapabilities.h"
#include "src/domain/types/clip/Held.h"

namespace zubsdk {

class BridgeSensorCapabilities : public BridgeResourceCapabilities {
 public:
  static constexpr std::size_t SUB_TYPE_COUNT = 3;
  // The held counts by sub type (owned by the object; null: absent).
  using PerSubType = std::array<const clip::Integer*, SUB_TYPE_COUNT>;

  // Every value absent.
  BridgeSensorCapabilities();
  // Copies of every value (null: absent).
  BridgeSensorCapabilities(const clip::Integer* available, PerSubType per_sub_type, const clip::Date* last_updated);

  ~BridgeSensorCapabilities() override;

  // The three held counts, valid while the object lives.
  PerSubType get_available_sensors_per_sub_type() const;
  // The held count of sub_type; null when absent and for any sub type but
  // CLIP, ZLL and ZGP.
  const clip::Integer* get_available_sensors_for_sub_type(SensorSubType sub_type) const;

  // 115, else the base's answer.
  bool is_of_type(DomainType type) const override;
  BridgeSensorCapabilities* clone() const override;
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  bool is_empty() const override;
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  std::array<clip::Held<clip::Integer>, SUB_TYPE_COUNT> _per_sub_type;
};

}  // namespace zubsdk
