// Test-only sensor families built on FamilySensor, so the family pattern is
// tested without the real families:
// - TestFamily<N> (N = 1 or 2): its own kinds (sensor 290 + N, state
//   390 + N, configuration 490 + N), default type text "CLIPTestFamily<N>",
//   a state adding a flag and a configuration adding a sensitivity. Two of
//   them give "another family's" state and configuration.
// - CatalogueKindSensor<Kind>: a plain-state sensor answering a catalogued
//   sensor kind (234 presence, 236 temperature, 239 light level), for the
//   members of compound sensors.
#pragma once

#include <memory>

#include "src/domain/object/device/sensor/FamilySensor.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zub_test {

// A sensor state with one optional flag beside what SensorState holds. A null flag means "not
// given", and the delta, emptiness and update methods all rely on that reading.
template <int N>
class TestFamilyState : public zubsdk::SensorState {
 public:
  // Gives 391 for N = 1 and 392 for N = 2. The two instantiations are also unrelated C++ classes,
  // so the dynamic_casts below reject the other family's state.
  static constexpr zubsdk::DomainType TYPE = static_cast<zubsdk::DomainType>(390 + N);

  // The cast selects the constructor taking a time; a bare nullptr would fit the one taking
  // another state equally well and not compile.
  TestFamilyState() : SensorState(TYPE, static_cast<const zubsdk::clip::Date*>(nullptr)) {}
  // The conversion from a plain state: its time, no flag.
  explicit TestFamilyState(const zubsdk::SensorState* other) : SensorState(TYPE, other) {}
  // Stores a copy of flag, so clone can pass its own _flag without the two states sharing it.
  TestFamilyState(const zubsdk::clip::Boolean* flag, const zubsdk::clip::Date* last_updated)
      : SensorState(TYPE, last_updated), _flag(zubsdk::value_copy::copy_of(flag)) {}
  // Runs before _flag and the base parts are destroyed.
  ~TestFamilyState() override { end_fetch(); }

  const zubsdk::clip::Boolean* get_flag() const { return _flag.get(); }
  void set_flag(const zubsdk::clip::Boolean* flag) { zubsdk::value_copy::store(_flag, flag); }

  bool is_of_type(zubsdk::DomainType type) const override { return type == TYPE || SensorState::is_of_type(type); }
  // The constructor used here takes no parent, so the link is copied separately. The caller owns
  // the result.
  TestFamilyState* clone() const override {
    auto* copy = new TestFamilyState(_flag.get(), get_last_updated());
    copy->set_parent(get_parent());
    return copy;
  }
  // The delta holds other's values where they differ from this state's: with flag true here and
  // false in other, it carries false. A flag that other lacks leaves the delta's flag null, just
  // as an unchanged one does.
  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject* other) const override {
    const auto* state = dynamic_cast<const TestFamilyState*>(other);
    // Null or a state of another class gives an empty delta, not null, so an empty delta alone
    // does not prove equality.
    if (state == nullptr) {
      return std::make_unique<TestFamilyState>();
    }
    const std::unique_ptr<zubsdk::IDomainObject> base = SensorState::get_deltas(other);
    // Carries the base part of the delta over into this family's class, so that the flag can be
    // added to it.
    auto delta = std::make_unique<TestFamilyState>(dynamic_cast<const SensorState*>(base.get()));
    if (!zubsdk::clip::is_equal(_flag.get(), state->_flag.get())) {
      delta->set_flag(state->_flag.get());
    }
    return delta;
  }
  bool is_empty() const override { return SensorState::is_empty() && _flag == nullptr; }
  // The cast comes first because get_deltas is also empty for a foreign class. Both directions are
  // needed: with flag true here and null in other, the delta from here is empty, but the one from
  // other carries true.
  bool equals(const zubsdk::IDomainObject& other) const override {
    return dynamic_cast<const TestFamilyState*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
           other.get_deltas(this)->is_empty();
  }
  // The base part is updated first, and its error is returned before the flag is touched.
  zubsdk::ReturnCode update_internal(const zubsdk::IDomainObject* other) override {
    const zubsdk::ReturnCode code = SensorState::update_internal(other);
    if (code != zubsdk::RETURN_CODE_SUCCESS) return code;
    const auto* state = dynamic_cast<const TestFamilyState*>(other);
    if (state == nullptr) return zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    // A null flag in the update keeps the current value: true updated with null stays true. An
    // update therefore cannot clear the flag.
    if (state->_flag != nullptr) set_flag(state->_flag.get());
    return zubsdk::RETURN_CODE_SUCCESS;
  }

 private:
  zubsdk::clip::Held<zubsdk::clip::Boolean> _flag;
};

// Follows the same pattern as TestFamilyState, with an optional integer in place of the flag; null
// again means "not given".
template <int N>
class TestFamilyConfiguration : public zubsdk::SensorConfiguration {
 public:
  static constexpr zubsdk::DomainType TYPE = static_cast<zubsdk::DomainType>(490 + N);

  TestFamilyConfiguration() : SensorConfiguration(TYPE) {}
  // The conversion from a plain configuration: its values, no sensitivity.
  explicit TestFamilyConfiguration(const zubsdk::SensorConfiguration* other) : SensorConfiguration(TYPE, other) {}
  ~TestFamilyConfiguration() override { end_fetch(); }

  const zubsdk::clip::Integer* get_sensitivity() const { return _sensitivity.get(); }
  void set_sensitivity(const zubsdk::clip::Integer* sensitivity) {
    zubsdk::value_copy::store(_sensitivity, sensitivity);
  }

  bool is_of_type(zubsdk::DomainType type) const override {
    return type == TYPE || SensorConfiguration::is_of_type(type);
  }
  TestFamilyConfiguration* clone() const override {
    // The conversion constructor takes this as a plain SensorConfiguration and copies only the
    // base values, so sensitivity and parent must be set afterwards.
    auto* copy = new TestFamilyConfiguration(this);
    copy->set_sensitivity(_sensitivity.get());
    copy->set_parent(get_parent());
    return copy;
  }
  // With sensitivity 2 here and 3 in other the delta carries 3; with equal values it stays null.
  // Another class or null gives an empty delta.
  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject* other) const override {
    const auto* configuration = dynamic_cast<const TestFamilyConfiguration*>(other);
    if (configuration == nullptr) {
      return std::make_unique<TestFamilyConfiguration>();
    }
    const std::unique_ptr<zubsdk::IDomainObject> base = SensorConfiguration::get_deltas(other);
    auto delta = std::make_unique<TestFamilyConfiguration>(dynamic_cast<const SensorConfiguration*>(base.get()));
    if (!zubsdk::clip::is_equal(_sensitivity.get(), configuration->_sensitivity.get())) {
      delta->set_sensitivity(configuration->_sensitivity.get());
    }
    return delta;
  }
  bool is_empty() const override { return SensorConfiguration::is_empty() && _sensitivity == nullptr; }
  // Compares both ways, since a sensitivity set here but null in other shows only in the delta
  // taken from other.
  bool equals(const zubsdk::IDomainObject& other) const override {
    return dynamic_cast<const TestFamilyConfiguration*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
           other.get_deltas(this)->is_empty();
  }
  zubsdk::ReturnCode update_internal(const zubsdk::IDomainObject* other) override {
    const zubsdk::ReturnCode code = SensorConfiguration::update_internal(other);
    if (code != zubsdk::RETURN_CODE_SUCCESS) return code;
    const auto* configuration = dynamic_cast<const TestFamilyConfiguration*>(other);
    if (configuration == nullptr) return zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    // Only a given sensitivity overwrites the current one, so a delta can be applied without
    // losing values it leaves out.
    if (configuration->_sensitivity != nullptr) set_sensitivity(configuration->_sensitivity.get());
    return zubsdk::RETURN_CODE_SUCCESS;
  }

 private:
  zubsdk::clip::Held<zubsdk::clip::Integer> _sensitivity;
};

// The traits FamilySensor is instantiated with: for N = 1 they tie sensor kind 291 to state 391
// and configuration 491.
template <int N>
struct TestFamily : zubsdk::SensorFamilyTraits {
  using State = TestFamilyState<N>;
  using Configuration = TestFamilyConfiguration<N>;
  static constexpr zubsdk::DomainType SENSOR_TYPE = static_cast<zubsdk::DomainType>(290 + N);
  static constexpr zubsdk::DomainType STATE_TYPE = State::TYPE;
  static constexpr zubsdk::DomainType CONFIGURATION_TYPE = Configuration::TYPE;
  // The text is built on the first call and lives until the program ends, so the returned
  // reference stays valid. Any N other than 1 gets the second text, so a third family would need
  // its own.
  static const zubsdk::clip::String& default_type() {
    static const zubsdk::clip::String text(N == 1 ? "CLIPTestFamily1" : "CLIPTestFamily2");
    return text;
  }
};

using TestFamilySensor = zubsdk::FamilySensor<TestFamily<1>>;
using OtherFamilySensor = zubsdk::FamilySensor<TestFamily<2>>;

// Only the sensor kind varies here; state and configuration are the plain classes with their plain
// kinds, so these sensors add no values of their own.
template <zubsdk::DomainType Kind>
struct CatalogueKind : zubsdk::SensorFamilyTraits {
  using State = zubsdk::SensorState;
  using Configuration = zubsdk::SensorConfiguration;
  static constexpr zubsdk::DomainType SENSOR_TYPE = Kind;
  static constexpr zubsdk::DomainType STATE_TYPE = zubsdk::DOMAIN_TYPE_SENSOR_STATE;
  static constexpr zubsdk::DomainType CONFIGURATION_TYPE = zubsdk::DOMAIN_TYPE_SENSOR_CONFIGURATION;
  // The text is the same for each Kind, so it does not tell these sensors apart; SENSOR_TYPE does.
  static const zubsdk::clip::String& default_type() {
    static const zubsdk::clip::String text("ZLLTestKind");
    return text;
  }
};

template <zubsdk::DomainType Kind>
using CatalogueKindSensor = zubsdk::FamilySensor<CatalogueKind<Kind>>;
using TestPresenceSensor = CatalogueKindSensor<zubsdk::DOMAIN_TYPE_PRESENCE_SENSOR>;
using TestTemperatureSensor = CatalogueKindSensor<zubsdk::DOMAIN_TYPE_TEMPERATURE_SENSOR>;
using TestLightLevelSensor = CatalogueKindSensor<zubsdk::DOMAIN_TYPE_LIGHT_LEVEL_SENSOR>;

}  // namespace zub_test
