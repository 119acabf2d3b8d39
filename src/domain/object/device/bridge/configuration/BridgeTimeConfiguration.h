// BridgeTimeConfiguration is the clock part of a bridge configuration: the
// bridge's time in UTC and in local time, and the name of its time zone.
//
// A value object under the model's contract (IDomainObject.h): its clone and
// its merges carry no identifier. Deltas compare the two times with the
// patterns' is_equal, so equal but distinct pattern objects make no
// difference. Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/timepattern/TimePatterns.h"

namespace zubsdk {

class BridgeTimeConfiguration : public DomainObject {
 public:
  // DOMAIN_TYPE_BRIDGE_CONFIGURATION_TIME, no identifier, the three values
  // absent.
  BridgeTimeConfiguration();
  // Copies of the arguments (patterns through their own clone; null: absent).
  BridgeTimeConfiguration(const AbsoluteTimePattern* utc, const AbsoluteTimePattern* local_time,
                          const clip::String* time_zone);
  ~BridgeTimeConfiguration() override;

  BridgeTimeConfiguration(const BridgeTimeConfiguration&) = delete;
  BridgeTimeConfiguration& operator=(const BridgeTimeConfiguration&) = delete;

  // The held values (owned), or null. Setters keep a copy (null clears); the
  // held pointer itself changes nothing.
  const AbsoluteTimePattern* get_utc() const { return _utc.get(); }
  void set_utc(const AbsoluteTimePattern* utc);
  const AbsoluteTimePattern* get_local_time() const { return _local_time.get(); }
  void set_local_time(const AbsoluteTimePattern* local_time);
  const clip::String* get_time_zone() const { return _time_zone.get(); }
  void set_time_zone(const clip::String* time_zone);

  // 444, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The values and the parent; no identifier.
  BridgeTimeConfiguration* clone() const override;
  // A BridgeTimeConfiguration with other's identifier and values where they
  // differ; empty for null or another kind.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier and no value.
  bool is_empty() const override;
  // Another BridgeTimeConfiguration with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind; otherwise the values other holds (time zone set or unset)
  // replace the receiver's; the identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  std::unique_ptr<AbsoluteTimePattern> _utc;
  std::unique_ptr<AbsoluteTimePattern> _local_time;
  clip::Held<clip::String> _time_zone;
};

}  // namespace zubsdk
