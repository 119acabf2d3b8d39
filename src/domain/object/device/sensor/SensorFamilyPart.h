// SensorFamilyPart is the shared body of a sensor family's state and
// configuration classes: Base (SensorState or SensorConfiguration) with the
// family's kind and the family's own values, each an owned optional CLIP
// value. A family class derives from it naming itself, and writes only what
// is its own: the names of its values (getters and setters over value<I>()
// and set_value<I>()), its constructors, a covariant clone calling
// clone_part(), and a destructor calling end_fetch() first.
//
//   class HumiditySensorState
//       : public SensorFamilyPart<HumiditySensorState, SensorState, DOMAIN_TYPE_HUMIDITY_SENSOR_STATE,
//                                 FamilyDelta::OWN_CLASS_ONLY, clip::Integer> { ... };
//
// Derived needs a public default constructor and a public conversion
// constructor from a const Base* (the base's values copied, the family's
// absent; null gives an empty object).
//
// What every family class gets:
// - is_of_type: the family's kind, then Base's answer;
// - clone_part: a Derived holding copies of every value, the base's
//   included (a configuration's pending list and LED indication too), with
//   the same parent;
// - get_deltas: Base's delta converted into a Derived, plus other's family
//   values wherever they differ under clip::is_equal. Against null or an
//   object that is not a Derived: with FamilyDelta::OWN_CLASS_ONLY an empty
//   Derived; with FamilyDelta::ANY_BASE Base's delta converted all the same
//   (against any sensor configuration it reports the common values that
//   differ);
// - is_empty: Base empty and every family value absent;
// - equals: other is a Derived and both deltas are empty;
// - update_internal: RETURN_CODE_NULL_PARAMETER for null,
//   RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for anything but a Derived (the
//   receiver unchanged); then Base's merge and every family value other
//   holds replaces the receiver's; 0.
//
// Ownership: every value is owned; value<I>() returns the held pointer,
// valid until that value is set again or the object dies. Not locked.
#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/DomainType.h"
#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

// What a family's get_deltas answers for an object that is not of the family.
enum class FamilyDelta {
  OWN_CLASS_ONLY,  // an empty object of the family
  ANY_BASE,        // the base's delta against it, converted into the family
};

template <typename Derived, typename Base, DomainType KIND, FamilyDelta DELTA, typename... Values>
class SensorFamilyPart : public Base {
 public:
  static constexpr DomainType TYPE = KIND;

  bool is_of_type(DomainType type) const override { return type == KIND || Base::is_of_type(type); }

  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override {
    const auto* family = dynamic_cast<const Derived*>(other);
    if (family == nullptr && DELTA == FamilyDelta::OWN_CLASS_ONLY) {
      return std::make_unique<Derived>();
    }
    const std::unique_ptr<IDomainObject> base = Base::get_deltas(other);
    auto delta = std::make_unique<Derived>(dynamic_cast<const Base*>(base.get()));
    if (family != nullptr) {
      visit_values(
          [](auto& into, const auto& mine, const auto& theirs) { value_copy::take_differing(into, mine, theirs); },
          part_of(*delta)._values, _values, part_of(*family)._values);
    }
    return delta;
  }

  bool is_empty() const override {
    bool all_absent = true;
    visit_values([&all_absent](const auto& mine) { all_absent = all_absent && mine == nullptr; }, _values);
    return all_absent && Base::is_empty();
  }

  bool equals(const IDomainObject& other) const override {
    return dynamic_cast<const Derived*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
           other.get_deltas(this)->is_empty();
  }

  ReturnCode update_internal(const IDomainObject* other) override {
    // The class check comes before the base's merge so that a refusal
    // leaves every value as it is.
    const auto* family = dynamic_cast<const Derived*>(other);
    if (other != nullptr && family == nullptr) {
      return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    }
    const ReturnCode base = Base::update_internal(other);
    if (base != RETURN_CODE_SUCCESS) {
      return base;
    }
    visit_values(
        [](auto& mine, const auto& theirs) { value_copy::take_held(mine, theirs); },
        _values, part_of(*family)._values);
    return RETURN_CODE_SUCCESS;
  }

 protected:
  template <std::size_t I>
  using Value = std::tuple_element_t<I, std::tuple<Values...>>;

  // Base's constructor of the same arguments, with the family's kind first.
  template <typename... BaseArguments>
  explicit SensorFamilyPart(BaseArguments&&... arguments) : Base(KIND, std::forward<BaseArguments>(arguments)...) {}

  SensorFamilyPart& operator=(const SensorFamilyPart&) = delete;

  template <std::size_t I>
  const Value<I>* value() const {
    return std::get<I>(_values).get();
  }
  // Stores a copy (null clears); the held pointer itself changes nothing.
  template <std::size_t I>
  void set_value(const Value<I>* value) {
    value_copy::store(std::get<I>(_values), value);
  }

  // The copy every family's clone answers; the caller owns it.
  Derived* clone_part() const {
    auto* copy = new Derived(static_cast<const Base*>(this));
    visit_values([](auto& into, const auto& mine) { value_copy::store(into, mine.get()); }, part_of(*copy)._values,
                 _values);
    copy->set_parent(this->get_parent());
    return copy;
  }

 private:
  using Storage = std::tuple<clip::Held<Values>...>;

  static const SensorFamilyPart& part_of(const Derived& object) { return object; }
  static SensorFamilyPart& part_of(Derived& object) { return object; }

  // Calls visit with the I-th value of every storage given, for each I in
  // order, so that copies, deltas and merges run over one list.
  template <typename Visit, typename... Storages>
  static void visit_values(Visit visit, Storages&... storages) {
    visit_at(visit, std::index_sequence_for<Values...>{}, storages...);
  }
  template <typename Visit, std::size_t... I, typename... Storages>
  static void visit_at(Visit& visit, std::index_sequence<I...> /*indices*/, Storages&... storages) {
    (visit_one<I>(visit, storages...), ...);
    (void)visit;
  }
  template <std::size_t I, typename Visit, typename... Storages>
  static void visit_one(Visit& visit, Storages&... storages) {
    visit(std::get<I>(storages)...);
  }

  Storage _values;
};

}  // namespace zubsdk
