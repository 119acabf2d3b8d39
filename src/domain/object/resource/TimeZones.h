// TimeZones is the list of time-zone names a bridge accepts for its
// configuration. Every bridge state holds one (DOMAIN_TYPE_TIMEZONES,
// identifier "0", no name); a parsed answer is merged into it, and applications
// get copies. It is never written to a bridge.
//
// Where it departs from the resource pattern (BridgeResource.h):
// - get_deltas answers null: no delta is made for time zones. A caller checks
//   for null before using a delta of any object.
// - equals compares the two lists position by position, nothing else.
// - A merge of an empty list keeps the held one, so an empty answer never
//   clears a known list.
//
// Ownership: the object owns its names; they enter and leave only as copies.
// Not locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/types/clip/String.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class TimeZones : public BridgeResource {
 public:
  // Identifier "0", no name, no time zones; DOMAIN_TYPE_TIMEZONES.
  TimeZones();
  ~TimeZones() override;

  // New copies of the names in list order; the caller owns list and names.
  zubsdk_lib::UniqueVectorPtr<clip::String> get_timezones() const;
  // Replaces the held names by copies of the given ones, in order. The list
  // and its names stay the caller's. A null entry is skipped.
  void set_timezones(const zubsdk_lib::UniqueVectorPtr<clip::String>& timezones);

  // 111, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;

  // Identifier "0", copies of the names and the same parent; the caller owns
  // it. A name set with set_name is not copied.
  TimeZones* clone() const override;

  // Always null.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // True when no time zone is held (the identifier "0" does not count).
  bool is_empty() const override;

  // other is a TimeZones holding equal names in the same order. Identifier
  // and name are not compared.
  bool equals(const IDomainObject& other) const override;

  // BridgeResource's checks and name merge (RETURN_CODE_NULL_PARAMETER null,
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE another kind);
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is not a TimeZones; then
  // other's names replace the held ones unless other holds none. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  // The held names in order, owned; never a null entry.
  zubsdk_lib::UniqueVectorPtr<clip::String> _timezones;
};

}  // namespace zubsdk
