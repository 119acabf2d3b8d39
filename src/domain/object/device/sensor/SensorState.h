// SensorState is the state of a sensor (DOMAIN_TYPE_SENSOR_STATE): the time the
// bridge last changed it. Each sensor family derives its own state class (its
// own kind, kept in the type field get_type answers) and adds the values it
// reports.
//
// Follows the value-object pattern (DomainObject.h). Departures:
// - get_deltas compares the identifier and the last-updated time only;
// - update_internal takes other's last-updated time when other holds one,
//   as every neighbouring merge takes what the other holds; without it, a
//   state confirmed by the bridge would keep its old time until a poll
//   replaced the whole sensor.
// equals also requires the same kind, so a plain state never equals a
// family's.
//
// Ownership: the time is owned; the getter returns the held pointer. Not
// locked.
#pragma once

#include <memory>

#include "src/domain/object/device/DeviceState.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"

namespace zubsdk {

class SensorState : public DeviceState {
 public:
  // No last-updated time.
  SensorState();
  // A copy of last_updated (none when null).
  explicit SensorState(const clip::Date* last_updated);
  // A copy of other's last-updated time (none when other is null); neither
  // identifier nor parent is taken.
  explicit SensorState(const SensorState* other);

  ~SensorState() override;

  SensorState& operator=(const SensorState&) = delete;

  const clip::Date* get_last_updated() const { return _last_updated.get(); }
  // Stores a copy (null clears); the held pointer itself changes nothing.
  void set_last_updated(const clip::Date* last_updated);

  // The kind in the type field (303 or a family's), then 303, then
  // DeviceState's answer.
  bool is_of_type(DomainType type) const override;

  // The last-updated time and the parent; DOMAIN_TYPE_SENSOR_STATE.
  SensorState* clone() const override;

  // A new SensorState; when other is a SensorState, its identifier and its
  // last-updated time where they differ.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier and no last-updated time.
  bool is_empty() const override;

  // other is a SensorState of the same kind and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // RETURN_CODE_NULL_PARAMETER for null; RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // when other is not a SensorState of the receiver's kind; otherwise other's
  // last-updated time when it holds one. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // For the families: their kind, no last-updated time.
  explicit SensorState(DomainType type);
  // For the families: their kind with a copy of last_updated.
  SensorState(DomainType type, const clip::Date* last_updated);
  // For the families' conversion: their kind, other's last-updated time.
  SensorState(DomainType type, const SensorState* other);

 private:
  clip::Held<clip::Date> _last_updated;
};

}  // namespace zubsdk
