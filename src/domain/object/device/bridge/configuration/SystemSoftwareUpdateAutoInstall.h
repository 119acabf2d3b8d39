// SystemSoftwareUpdateAutoInstall holds a bridge's automatic-install
// settings: whether automatic install is on, the time of day it runs, and
// whether the bridge offers it at all. It is a part of SystemSoftwareUpdate.
//
// A value object under the model's contract (IDomainObject.h): its clone and
// its merges carry no identifier. Two particulars:
// - Only a time-of-day pattern (TruncatedTimePattern or a class derived from
//   it) is kept as the update time; any other pattern is dropped silently.
// - "Is supported" is reported by the bridge and takes part in no delta, no
//   equality and no emptiness test.
// Threads: no lock of its own.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/timepattern/TimePatterns.h"

namespace zubsdk {

// The auto-install settings' kind; DomainType has no name for it.
inline constexpr DomainType DOMAIN_TYPE_SYSTEM_SOFTWARE_UPDATE_AUTO_INSTALL = static_cast<DomainType>(462);

class SystemSoftwareUpdateAutoInstall : public DomainObject {
 public:
  // Kind 462, no identifier, the three values absent.
  SystemSoftwareUpdateAutoInstall();
  // Copies of the arguments (null: absent); update_time is kept only when it
  // is a time-of-day pattern (see above). Any pattern may be passed, so a
  // pattern read from a bridge text needs no cast.
  SystemSoftwareUpdateAutoInstall(const clip::Boolean* on, const ITimePattern* update_time,
                                  const clip::Boolean* is_supported);
  ~SystemSoftwareUpdateAutoInstall() override;

  SystemSoftwareUpdateAutoInstall(const SystemSoftwareUpdateAutoInstall&) = delete;
  SystemSoftwareUpdateAutoInstall& operator=(const SystemSoftwareUpdateAutoInstall&) = delete;

  // The held values (owned), or null. Setters keep a copy (null clears); the
  // held pointer itself changes nothing.
  const clip::Boolean* get_on() const { return _on.get(); }
  void set_on(const clip::Boolean* on);
  const TruncatedTimePattern* get_update_time() const { return _update_time.get(); }
  // A copy of update_time when it is a time-of-day pattern; otherwise the
  // update time becomes absent.
  void set_update_time(const ITimePattern* update_time);

  // False when the value is absent or unset, else the value.
  bool is_supported() const;
  // Replaces the value by a set one.
  void set_is_supported(bool is_supported);

  // 462, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // The values and the parent; no identifier.
  SystemSoftwareUpdateAutoInstall* clone() const override;
  // A new object with other's identifier and on where they differ, and
  // other's update time when the receiver has none or it differs by the
  // patterns' is_equal; empty for null or another kind.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, on and update time absent.
  bool is_empty() const override;
  // Another SystemSoftwareUpdateAutoInstall with empty deltas both ways.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for another kind; otherwise the values other holds (is supported included,
  // set or unset) replace the receiver's; the identifier stays. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Boolean> _on;
  std::unique_ptr<TruncatedTimePattern> _update_time;
  clip::Held<clip::Boolean> _is_supported;
};

}  // namespace zubsdk
