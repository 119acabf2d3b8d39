/*
 * Holds the nine sensor values that sit on top of the five texts of DeviceConfiguration, and
 * copies, compares and merges them. for_each_value names the nine members once; the copy
 * constructor, get_deltas, is_empty and update_internal walk that list with a lambda, each after
 * or beside the base class's handling of the texts. A new value therefore needs a place in that
 * list, and also in the long constructor and in clone, which spell the values out.
 */
#include "src/domain/object/device/sensor/SensorConfiguration.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

// Calls visit once per member with that member of each object, in the order the objects were
// given. With three objects, as in get_deltas, the first call is visit(delta._on, this._on,
// other._on). There is no early stop, and a member left out here would silently drop out of
// copies, deltas, emptiness and merges.
template <typename Visit, typename... Objects>
void SensorConfiguration::for_each_value(Visit visit, Objects&... objects) {
  visit(objects._on...);
  visit(objects._reachable...);
  visit(objects._battery...);
  visit(objects._alert...);
  visit(objects._usertest...);
  visit(objects._url...);
  visit(objects._recycle...);
  visit(objects._pending...);
  visit(objects._led_indication...);
}

SensorConfiguration::SensorConfiguration() : SensorConfiguration(DOMAIN_TYPE_SENSOR_CONFIGURATION) {}

SensorConfiguration::SensorConfiguration(DomainType type) : DeviceConfiguration(type) {}

SensorConfiguration::SensorConfiguration(const SensorConfiguration* other)
    : SensorConfiguration(DOMAIN_TYPE_SENSOR_CONFIGURATION, other) {}

// The kind comes from the caller, not from other, so a family's configuration can be turned into a
// common one and the other way round. With a null other the nine values stay absent.
SensorConfiguration::SensorConfiguration(DomainType type, const SensorConfiguration* other)
    : DeviceConfiguration(type, other) {
  if (other != nullptr) {
    for_each_value([](auto& mine, const auto& theirs) { mine = value_copy::copy_of(theirs.get()); }, *this, *other);
  }
}

SensorConfiguration::SensorConfiguration(const clip::String* name, const clip::String* model_id,
                                         const clip::String* sw_version, const clip::String* manufacturer_name,
                                         const clip::String* unique_id, const clip::Boolean* recycle,
                                         const clip::Boolean* on, const clip::Boolean* reachable,
                                         const clip::Integer* battery, const clip::Alert* alert,
                                         const clip::Boolean* usertest, const clip::String* url,
                                         const Pending* pending, const clip::Boolean* led_indication)
    : SensorConfiguration(DOMAIN_TYPE_SENSOR_CONFIGURATION, name, model_id, sw_version, manufacturer_name, unique_id,
                          recycle, on, reachable, battery, alert, usertest, url, pending, led_indication) {}

// The base takes its texts in another order: unique_id is third there and fifth here, sw_version
// last there and third here. They share one pointer type, so a mix-up would compile without a
// word.
SensorConfiguration::SensorConfiguration(DomainType type, const clip::String* name, const clip::String* model_id,
                                         const clip::String* sw_version, const clip::String* manufacturer_name,
                                         const clip::String* unique_id, const clip::Boolean* recycle,
                                         const clip::Boolean* on, const clip::Boolean* reachable,
                                         const clip::Integer* battery, const clip::Alert* alert,
                                         const clip::Boolean* usertest, const clip::String* url,
                                         const Pending* pending, const clip::Boolean* led_indication)
    : DeviceConfiguration(type, name, model_id, unique_id, manufacturer_name, sw_version),
      _on(value_copy::copy_of(on)),
      _reachable(value_copy::copy_of(reachable)),
      _battery(value_copy::copy_of(battery)),
      _alert(value_copy::copy_of(alert)),
      _usertest(value_copy::copy_of(usertest)),
      _url(value_copy::copy_of(url)),
      _recycle(value_copy::copy_of(recycle)),
      _pending(value_copy::copy_of(pending)),
      _led_indication(value_copy::copy_of(led_indication)) {}

// Called in the body, while the values still exist; they are destroyed only after it.
SensorConfiguration::~SensorConfiguration() { end_fetch(); }

void SensorConfiguration::set_on(const clip::Boolean* on) { value_copy::store(_on, on); }
void SensorConfiguration::set_reachable(const clip::Boolean* reachable) { value_copy::store(_reachable, reachable); }
void SensorConfiguration::set_battery(const clip::Integer* battery) { value_copy::store(_battery, battery); }
void SensorConfiguration::set_alert(const clip::Alert* alert) { value_copy::store(_alert, alert); }
void SensorConfiguration::set_usertest(const clip::Boolean* usertest) { value_copy::store(_usertest, usertest); }
void SensorConfiguration::set_url(const clip::String* url) { value_copy::store(_url, url); }
void SensorConfiguration::set_recycle(const clip::Boolean* recycle) { value_copy::store(_recycle, recycle); }
void SensorConfiguration::set_pending(const Pending* pending) { value_copy::store(_pending, pending); }
void SensorConfiguration::set_led_indication(const clip::Boolean* led_indication) {
  value_copy::store(_led_indication, led_indication);
}

// An object of a family's kind answers yes to its own kind and to the common one.
// Sensor::set_configuration depends on the second answer to accept family configurations.
bool SensorConfiguration::is_of_type(DomainType type) const {
  return type == get_type() || type == DOMAIN_TYPE_SENSOR_CONFIGURATION || DeviceConfiguration::is_of_type(type);
}

// Makes an object of the common kind, so a class with a kind of its own has to override this, as
// PlainSensorConfiguration does. The constructor takes no parent, so it is set afterwards.
// recycle, on and reachable are neighbours of the same type; keep their order.
SensorConfiguration* SensorConfiguration::clone() const {
  auto* copy = new SensorConfiguration(get_name(), get_model_id(), get_sw_version(), get_manufacturer_name(),
                                       get_unique_id(), _recycle.get(), _on.get(), _reachable.get(), _battery.get(),
                                       _alert.get(), _usertest.get(), _url.get(), _pending.get(),
                                       _led_indication.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> SensorConfiguration::get_deltas(const IDomainObject* other) const {
  const auto* configuration = dynamic_cast<const SensorConfiguration*>(other);
  if (configuration == nullptr) {
    return std::make_unique<SensorConfiguration>();
  }
  // The qualified call runs the base version; an unqualified one would come back to this method.
  // The result must be a DeviceConfiguration, since text_delta is used without a null check.
  const std::unique_ptr<IDomainObject> texts = DeviceConfiguration::get_deltas(other);
  const auto* text_delta = dynamic_cast<const DeviceConfiguration*>(texts.get());
  // The five texts come from the base delta, and the nine nulls leave the remaining values absent
  // until the loop below fills in those that differ.
  auto delta = std::make_unique<SensorConfiguration>(
      text_delta->get_name(), text_delta->get_model_id(), text_delta->get_sw_version(),
      text_delta->get_manufacturer_name(), text_delta->get_unique_id(), nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr);
  for_each_value(
      [](auto& into, const auto& mine, const auto& theirs) {
        // Takes other's value, so on true here and on false there gives on false. A value that
        // other lacks stays absent in the delta, which means a delta can't show that something was
        // removed.
        if (!clip::is_equal(mine.get(), theirs.get())) {
          into = value_copy::copy_of(theirs.get());
        }
      },
      *delta, *this, *configuration);
  return delta;
}

// Absent means that no object is held. A held value counts as present whatever it contains, and
// the pending list counts as well.
bool SensorConfiguration::is_empty() const {
  bool all_absent = true;
  for_each_value([&](const auto& mine) { all_absent = all_absent && mine == nullptr; }, *this);
  return DeviceConfiguration::is_empty() && all_absent;
}

// Kinds must match exactly: a family's configuration and a common one with the same values are not
// equal, though their deltas could be empty.
bool SensorConfiguration::equals(const IDomainObject& other) const {
  if (dynamic_cast<const SensorConfiguration*>(&other) == nullptr || other.get_type() != get_type()) {
    return false;
  }
  // Both directions are needed: with battery 80 here and none in other, the first delta is empty
  // and only the reverse one holds 80.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode SensorConfiguration::update_internal(const IDomainObject* other) {
  // The class check comes first so that a refusal leaves every text as it is.
  if (other != nullptr && other->is_of_type(get_type()) &&
      dynamic_cast<const SensorConfiguration*>(other) == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Null and foreign kinds get past the check above and are left to the base merge, whose refusal
  // is returned before the nine values are touched.
  const ReturnCode base = DeviceConfiguration::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  // A reference cast throws std::bad_cast instead of giving null, so this line relies on the check
  // above and on the base merge having refused null and other kinds.
  const auto& configuration = dynamic_cast<const SensorConfiguration&>(*other);
  for_each_value(
      [](auto& mine, const auto& theirs) { value_copy::take_held(mine, theirs); },
      *this, configuration);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
