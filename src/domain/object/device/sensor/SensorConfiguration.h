// SensorConfiguration is the configuration of a sensor
// (DOMAIN_TYPE_SENSOR_CONFIGURATION): the five device texts (name, model id,
// unique id, manufacturer name, software version) and nine values of its own,
// each an owned optional CLIP value: on, reachable, battery, alert, usertest,
// url, recycle, pending and LED indication. Each sensor family derives its own
// configuration class (its own kind, kept in the type field get_type answers).
//
// Follows the value-object pattern (DomainObject.h). Departures: the delta
// carries no identifier; equals also requires the same kind. No setter checks
// a range.
//
// Ownership: every value is owned; getters return the held pointer, valid
// until the value is set again or the configuration dies. Not locked.
#pragma once

#include <memory>

#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/Alert.h"

namespace zubsdk {

class SensorConfiguration : public DeviceConfiguration {
 public:
  using Pending = clip::Array<clip::String>;

  // Every value absent.
  SensorConfiguration();
  // Copies of other's five texts and nine values (none when other is null);
  // neither identifier nor parent is taken.
  explicit SensorConfiguration(const SensorConfiguration* other);
  // Copies of every value given (null: absent), in this order.
  SensorConfiguration(const clip::String* name, const clip::String* model_id, const clip::String* sw_version,
                      const clip::String* manufacturer_name, const clip::String* unique_id,
                      const clip::Boolean* recycle, const clip::Boolean* on, const clip::Boolean* reachable,
                      const clip::Integer* battery, const clip::Alert* alert, const clip::Boolean* usertest,
                      const clip::String* url, const Pending* pending, const clip::Boolean* led_indication);

  ~SensorConfiguration() override;

  SensorConfiguration& operator=(const SensorConfiguration&) = delete;

  // Each setter stores a copy (null clears); the held pointer itself changes
  // nothing.
  const clip::Boolean* is_on() const { return _on.get(); }
  void set_on(const clip::Boolean* on);
  const clip::Boolean* is_reachable() const { return _reachable.get(); }
  void set_reachable(const clip::Boolean* reachable);
  const clip::Integer* get_battery() const { return _battery.get(); }
  void set_battery(const clip::Integer* battery);
  const clip::Alert* get_alert() const { return _alert.get(); }
  void set_alert(const clip::Alert* alert);
  const clip::Boolean* get_usertest() const { return _usertest.get(); }
  void set_usertest(const clip::Boolean* usertest);
  const clip::String* get_url() const { return _url.get(); }
  void set_url(const clip::String* url);
  const clip::Boolean* get_recycle() const { return _recycle.get(); }
  void set_recycle(const clip::Boolean* recycle);
  const Pending* get_pending() const { return _pending.get(); }
  void set_pending(const Pending* pending);
  const clip::Boolean* get_led_indication() const { return _led_indication.get(); }
  void set_led_indication(const clip::Boolean* led_indication);

  // The kind in the type field, then 403, then DeviceConfiguration's answer.
  bool is_of_type(DomainType type) const override;

  // Every value and the parent; DOMAIN_TYPE_SENSOR_CONFIGURATION.
  SensorConfiguration* clone() const override;

  // A new SensorConfiguration; when other is one: other's texts and values
  // wherever they differ under clip::is_equal.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // The texts and all nine values absent, no identifier.
  bool is_empty() const override;

  // other is a SensorConfiguration of the same kind and both deltas empty.
  bool equals(const IDomainObject& other) const override;

  // DeviceConfiguration's merge (RETURN_CODE_NULL_PARAMETER null,
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE another kind, then the texts other
  // holds); RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is not a
  // SensorConfiguration; then each value other holds replaces the receiver's.
  // 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // For the families: their kind, every value absent.
  explicit SensorConfiguration(DomainType type);
  // For the families' conversion: their kind with copies of other's values.
  SensorConfiguration(DomainType type, const SensorConfiguration* other);
  // For the families' full constructors: their kind, then the fourteen
  // values in the public full constructor's order.
  SensorConfiguration(DomainType type, const clip::String* name, const clip::String* model_id,
                      const clip::String* sw_version, const clip::String* manufacturer_name,
                      const clip::String* unique_id, const clip::Boolean* recycle, const clip::Boolean* on,
                      const clip::Boolean* reachable, const clip::Integer* battery, const clip::Alert* alert,
                      const clip::Boolean* usertest, const clip::String* url, const Pending* pending,
                      const clip::Boolean* led_indication);

 private:
  // Calls visit with the same one of the nine values of every object given,
  // for each value in order, so that copies, deltas and merges run over one
  // list.
  template <typename Visit, typename... Objects>
  static void for_each_value(Visit visit, Objects&... objects);

  clip::Held<clip::Boolean> _on;
  clip::Held<clip::Boolean> _reachable;
  clip::Held<clip::Integer> _battery;
  clip::Held<clip::Alert> _alert;
  clip::Held<clip::Boolean> _usertest;
  clip::Held<clip::String> _url;
  clip::Held<clip::Boolean> _recycle;
  std::unique_ptr<Pending> _pending;
  clip::Held<clip::Boolean> _led_indication;
};

}  // namespace zubsdk
