// Every value of the sensor families' states and configurations, one row
// each: how it enters deltas, equality, emptiness, clones and merges; then the
// families' own edge cases.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

// One family value of class O, of CLIP type V.
template <typename O, typename V>
struct Attribute {
  // Shown in a failure trace together with the class name, because some names repeat: "daylight"
  // and "presence" each occur in two families.
  const char* name;
  // A null result means the value is absent. An absent value and a present but unset one are
  // different cases all through these checks.
  const V* (O::*get)() const;
  // A std::function rather than a member pointer, so that a value without a setter of its own can
  // be written another way, as the maximum sensitivity is.
  std::function<void(O&, const V*)> set;
  V a;  // two different set values
  V b;
  // The family's ModelSamples object (it must hold the value).
  std::function<const O*(const Sensor&)> of_sample;
  // Builds a new sensor on each call, so the caller has to keep the result alive while it reads
  // the state or configuration inside it.
  std::function<std::unique_ptr<Sensor>()> sample;
  // An object of another family, holding the value's counterpart if any.
  std::function<std::unique_ptr<IDomainObject>()> other_family;
};

// O with the value set to value (nothing set for null); every other value
// absent.
template <typename O, typename V>
std::unique_ptr<O> with(const Attribute<O, V>& row, const V* value) {
  // A null value must not reach row.set: the object then stays as default-constructed, which is
  // how the callers get the "absent" case. A pointer to an unset V does go through set and gives a
  // present value.
  auto object = std::make_unique<O>();
  if (value != nullptr) {
    row.set(*object, value);
  }
  return object;
}

// Reads the row's value from an object known only by its base. The cast is to a reference, so an
// object that is not an O throws std::bad_cast and fails the test instead of passing as "absent".
template <typename O, typename V>
const V* value_of(const Attribute<O, V>& row, const IDomainObject& object) {
  return (dynamic_cast<const O&>(object).*row.get)();
}

// Puts one value through every rule a family value must keep. It returns void because the ASSERT
// macros leave the function with a plain return; that ends this row only, and the calling test
// goes on with its next row.
template <typename O, typename V>
void expect_attribute(const Attribute<O, V>& row) {
  SCOPED_TRACE(row.name);
  SCOPED_TRACE(typeid(O).name());
  // A default-constructed V stands for "present but unset". Its address is not null, so it is
  // held, compared and merged like a value.
  const V unset{};
  // Guards the row itself: with a equal to b, the "different values" case and the merge from a to
  // b could not show anything.
  ASSERT_FALSE(clip::is_equal(&row.a, &row.b));

  // Deltas: a delta holds the other's value where it differs, and cannot
  // remove a value.
  const struct {
    const char* label;
    // Null here and in theirs means absent, while &unset means present without a value.
    const V* mine;
    const V* theirs;
    const V* in_delta;  // null: the delta is empty
    // Kept apart from in_delta because an empty delta does not prove equality: with a present on
    // one side and absent on the other, the delta is empty and the objects still differ.
    bool equal;
  } deltas[] = {
      {"both unset", &unset, &unset, nullptr, true},
      {"unset against set", &unset, &row.a, &row.a, false},
      {"set against unset", &row.a, &unset, &unset, false},
      {"absent against present", nullptr, &row.a, &row.a, false},
      {"present against absent", &row.a, nullptr, nullptr, false},
      {"different values", &row.a, &row.b, &row.b, false},
      {"equal values", &row.a, &row.a, nullptr, true},
  };
  // Each case builds both objects afresh. For "different values", mine holds a and theirs holds b,
  // so the delta must hold b and equals must be false both ways.
  for (const auto& d : deltas) {
    SCOPED_TRACE(d.label);
    const auto mine = with(row, d.mine);
    const auto theirs = with(row, d.theirs);
    const auto delta = mine->get_deltas(theirs.get());
    ASSERT_NE(nullptr, delta);
    // typeid of the dereferenced pointer gives the dynamic type, so a delta of the base class or
    // of a derived class fails here.
    EXPECT_EQ(typeid(O), typeid(*delta));
    if (d.in_delta == nullptr) {
      EXPECT_TRUE(delta->is_empty());
    } else {
      // Presence is asserted first so that a missing value is reported as such, before the two
      // values are compared.
      ASSERT_NE(nullptr, value_of(row, *delta));
      EXPECT_TRUE(clip::is_equal(d.in_delta, value_of(row, *delta)));
    }
    // Asked in both directions, because a comparison that looks only at the values its own object
    // holds could answer differently when the sides are swapped.
    EXPECT_EQ(d.equal, mine->equals(*theirs));
    EXPECT_EQ(d.equal, theirs->equals(*mine));
  }

  // Emptiness: an unset value counts as held.
  EXPECT_TRUE((with<O, V>(row, nullptr)->is_empty()));
  // Together with the line above, this separates absent from unset: no value gives an empty
  // object, and an unset one already makes it non-empty.
  EXPECT_FALSE(with(row, &unset)->is_empty());
  EXPECT_FALSE(with(row, &row.a)->is_empty());

  // Clones copy it.
  const auto held = with(row, &row.a);
  const std::unique_ptr<O> copy(held->clone());
  ASSERT_NE(nullptr, value_of(row, *copy));
  // The addresses must differ while the values match. A clone sharing the pointer would tie its
  // value to the lifetime of the original.
  EXPECT_NE(value_of(row, *held), value_of(row, *copy));
  EXPECT_TRUE(clip::is_equal(&row.a, value_of(row, *copy)));

  // Merges: a present value replaces, an absent one keeps; another family's
  // object is refused and changes nothing.
  {
    // One receiver goes through the whole block, so the order matters: it holds a, then b, still b
    // after the empty merge, then unset, and it must stay unset through the refusal.
    const auto receiver = with(row, &row.a);
    // The source is a temporary that is gone when this statement ends. The next line therefore
    // also shows that the merge took a copy and kept no pointer into the source.
    EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(with(row, &row.b).get()));
    EXPECT_TRUE(clip::is_equal(&row.b, value_of(row, *receiver)));
    // The template arguments are written out because V cannot be deduced from a bare nullptr. The
    // source has no values, so b must survive.
    EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(with<O, V>(row, nullptr).get()));
    EXPECT_TRUE(clip::is_equal(&row.b, value_of(row, *receiver)));
    // An unset value is still a present one and overwrites b. This is the difference from the
    // empty source just before.
    EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(with(row, &unset).get()));
    EXPECT_TRUE(clip::is_equal(&unset, value_of(row, *receiver)));
    const auto other = row.other_family();
    // Built to match what the receiver holds by now, the unset value. If the merge before this
    // changes, this object has to change with it.
    const auto before = with(row, &unset);
    // Merging straight into a state or configuration answers a wrong class with this code. A
    // sensor that is handed the wrong class answers RETURN_CODE_WRONG_PARAMETER instead, as the
    // edge cases below expect.
    EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver->update_internal(other.get()));
    EXPECT_TRUE(receiver->equals(*before));
    EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver->update_internal(nullptr));
  }

  // The setter given its own held pointer keeps it.
  {
    // A setter that freed the old value before copying the new one would read freed memory here.
    // Checking the address as well as the value shows that the held object was left in place.
    const auto object = with(row, &row.a);
    const V* pointer = value_of(row, *object);
    row.set(*object, pointer);
    EXPECT_EQ(pointer, value_of(row, *object));
    EXPECT_TRUE(clip::is_equal(&row.a, pointer));
  }

  // The family's sample holds it, through the copy its sensor made.
  const auto sample = row.sample();
  // Null means that the sample has no such state or configuration, or has one of another class.
  // The assertion has to come before the next line, which dereferences the result.
  ASSERT_NE(nullptr, row.of_sample(*sample));
  EXPECT_NE(nullptr, (row.of_sample(*sample)->*row.get)());
}

// Picks the sensor's state as an O. dynamic_cast passes null through, so a sensor without a state
// and one with a state of another class both give null.
template <typename O>
std::function<const O*(const Sensor&)> state_of() {
  return [](const Sensor& sensor) { return dynamic_cast<const O*>(sensor.get_state()); };
}
// The counterpart of state_of for configurations, with the same null result for a missing or
// differently typed one.
template <typename O>
std::function<const O*(const Sensor&)> configuration_of() {
  return [](const Sensor& sensor) { return dynamic_cast<const O*>(sensor.get_configuration()); };
}
// Lets makers with different sensor classes share one function type. release() hands the object
// from the unique_ptr of S to the one of Sensor, so there is one owner throughout, and each call
// makes sample 0 again.
template <typename S>
std::function<std::unique_ptr<Sensor>()> sample_of(std::unique_ptr<S> (*make)(int)) {
  return [make] { return std::unique_ptr<Sensor>(make(0).release()); };
}
// The object is default-constructed, so when a merge refuses it, the reason is its class and not a
// value it carries.
template <typename O>
std::function<std::unique_ptr<IDomainObject>()> made() {
  return [] { return std::make_unique<O>(); };
}
// A setter as the row's set function.
template <typename O, typename V>
std::function<void(O&, const V*)> setter(void (O::*set)(const V*)) {
  // Captures the member pointer by value, so the returned function does not depend on the argument
  // of setter, which is gone by the time a row uses it.
  return [set](O& object, const V* value) { (object.*set)(value); };
}

// Used in two ways: the rows copy YES and NO into a and b, while the edge cases below pass their
// addresses to constructors and setters.
const clip::Boolean YES(true);
const clip::Boolean NO(false);

// The class and the value type are named on each call because neither can be deduced from a braced
// row.
TEST(SensorFamilyAttributesTest, StateValues) {
  expect_attribute<DaylightSensorState, clip::Boolean>(
      {"daylight", &DaylightSensorState::is_daylight, setter(&DaylightSensorState::set_daylight), YES, NO,
       state_of<DaylightSensorState>(), sample_of(&ModelSamples::daylight_sensor), made<LightLevelSensorState>()});
  // The second value is negative on purpose: -1 must come back from deltas and merges exactly as
  // given, not clamped or taken for "no value".
  expect_attribute<HumiditySensorState, clip::Integer>(
      {"humidity", &HumiditySensorState::get_humidity, setter(&HumiditySensorState::set_humidity), clip::Integer(2500),
       clip::Integer(-1), state_of<HumiditySensorState>(), sample_of(&ModelSamples::humidity_sensor),
       made<TemperatureSensorState>()});
  // Zero is a real level. It must differ from 12000 and has to be carried by the delta like any
  // other number.
  expect_attribute<LightLevelSensorState, clip::Integer>(
      {"light level", &LightLevelSensorState::get_light_level, setter(&LightLevelSensorState::set_light_level),
       clip::Integer(12000), clip::Integer(0), state_of<LightLevelSensorState>(),
       sample_of(&ModelSamples::light_level_sensor), made<DaylightSensorState>()});
  // The other family, the daylight state, has an is_daylight of the same type. A merge from it
  // must still be refused, since the class decides and not the matching value.
  expect_attribute<LightLevelSensorState, clip::Boolean>(
      {"daylight", &LightLevelSensorState::is_daylight, setter(&LightLevelSensorState::set_daylight), YES, NO,
       state_of<LightLevelSensorState>(), sample_of(&ModelSamples::light_level_sensor), made<DaylightSensorState>()});
  expect_attribute<LightLevelSensorState, clip::Boolean>(
      {"dark", &LightLevelSensorState::is_dark, setter(&LightLevelSensorState::set_dark), YES, NO,
       state_of<LightLevelSensorState>(), sample_of(&ModelSamples::light_level_sensor), made<DaylightSensorState>()});
  // 2150 against -450 shows that the sign survives comparison, delta and merge.
  expect_attribute<TemperatureSensorState, clip::Integer>(
      {"temperature", &TemperatureSensorState::get_temperature, setter(&TemperatureSensorState::set_temperature),
       clip::Integer(2150), clip::Integer(-450), state_of<TemperatureSensorState>(),
       sample_of(&ModelSamples::temperature_sensor), made<HumiditySensorState>()});
  expect_attribute<SwitchState, clip::ButtonEvent>(
      {"button event", &SwitchState::get_button_event, setter(&SwitchState::set_button_event),
       clip::ButtonEvent(clip::BUTTON_EVENT_TYPE_CODE_TOGGLE),
       clip::ButtonEvent(static_cast<clip::ButtonEventType>(12345)),  // any code is kept
       state_of<SwitchState>(), sample_of(&ModelSamples::switch_sensor), made<GenericFlagSensorState>()});
  expect_attribute<GenericFlagSensorState, clip::Boolean>(
      {"flag", &GenericFlagSensorState::get_flag, setter(&GenericFlagSensorState::set_flag), YES, NO,
       state_of<GenericFlagSensorState>(), sample_of(&ModelSamples::generic_flag_sensor),
       made<GenericStatusSensorState>()});
  // -2147483648 is the lowest 32-bit signed value and must be kept unchanged. The LL suffix makes
  // the literal wide enough before the minus sign is applied.
  expect_attribute<GenericStatusSensorState, clip::Integer>(
      {"status", &GenericStatusSensorState::get_status, setter(&GenericStatusSensorState::set_status), clip::Integer(1),
       clip::Integer(-2147483648LL), state_of<GenericStatusSensorState>(),
       sample_of(&ModelSamples::generic_status_sensor), made<GenericFlagSensorState>()});
  // This row and the next use each other's class as the other family. Both have a Boolean behind
  // get_presence, so only the class can tell them apart.
  expect_attribute<PresenceSensorState, clip::Boolean>(
      {"presence", &PresenceSensorState::get_presence, setter(&PresenceSensorState::set_presence), YES, NO,
       state_of<PresenceSensorState>(), sample_of(&ModelSamples::presence_sensor), made<GeofenceSensorState>()});
  expect_attribute<GeofenceSensorState, clip::Boolean>(
      {"presence", &GeofenceSensorState::get_presence, setter(&GeofenceSensorState::set_presence), YES, NO,
       state_of<GeofenceSensorState>(), sample_of(&ModelSamples::geofence_sensor), made<PresenceSensorState>()});
  expect_attribute<OpenCloseSensorState, clip::Boolean>(
      {"open", &OpenCloseSensorState::is_open, setter(&OpenCloseSensorState::set_open), YES, NO,
       state_of<OpenCloseSensorState>(), sample_of(&ModelSamples::open_close_sensor), made<GenericFlagSensorState>()});
}

TEST(SensorFamilyAttributesTest, ConfigurationValues) {
  using DC = DaylightSensorConfiguration;
  // The rows below copy this function, not a sensor: every row that calls it gets a daylight
  // sensor of its own.
  const auto daylight = sample_of(&ModelSamples::daylight_sensor);
  expect_attribute<DC, clip::String>({"longitude", &DC::get_longitude, setter(&DC::set_longitude), clip::String("4.9E"),
                                      clip::String("4.8E"), configuration_of<DC>(), daylight,
                                      made<LightLevelSensorConfiguration>()});
  expect_attribute<DC, clip::String>({"latitude", &DC::get_latitude, setter(&DC::set_latitude), clip::String("52.3N"),
                                      clip::String(""), configuration_of<DC>(), daylight,
                                      made<LightLevelSensorConfiguration>()});
  // The two offsets differ only in sign, so a comparison by magnitude would fail the check that a
  // and b differ.
  expect_attribute<DC, clip::Integer>({"sunrise offset", &DC::get_sunrise_offset, setter(&DC::set_sunrise_offset),
                                       clip::Integer(30), clip::Integer(-30), configuration_of<DC>(), daylight,
                                       made<LightLevelSensorConfiguration>()});
  expect_attribute<DC, clip::Integer>({"sunset offset", &DC::get_sunset_offset, setter(&DC::set_sunset_offset),
                                       clip::Integer(30), clip::Integer(-30), configuration_of<DC>(), daylight,
                                       made<LightLevelSensorConfiguration>()});
  expect_attribute<DC, clip::Boolean>({"configured", &DC::is_configured, setter(&DC::set_configured), YES, NO,
                                       configuration_of<DC>(), daylight, made<LightLevelSensorConfiguration>()});

  using LC = LightLevelSensorConfiguration;
  const auto light_level = sample_of(&ModelSamples::light_level_sensor);
  // Zero is the second value here as well: a threshold of 0 is held and compared, not read as
  // absent.
  expect_attribute<LC, clip::Integer>({"dark threshold", &LC::get_threshold_dark, setter(&LC::set_threshold_dark),
                                       clip::Integer(16000), clip::Integer(0), configuration_of<LC>(), light_level,
                                       made<DaylightSensorConfiguration>()});
  expect_attribute<LC, clip::Integer>({"threshold offset", &LC::get_threshold_offset, setter(&LC::set_threshold_offset),
                                       clip::Integer(7000), clip::Integer(1), configuration_of<LC>(), light_level,
                                       made<DaylightSensorConfiguration>()});

  using PC = PresenceSensorConfiguration;
  const auto presence = sample_of(&ModelSamples::presence_sensor);
  // The object under test has no maximum sensitivity, and 99 has to be kept as given.
  expect_attribute<PC, clip::Integer>({"sensitivity", &PC::get_sensitivity, setter(&PC::set_sensitivity),
                                       clip::Integer(2), clip::Integer(99), configuration_of<PC>(), presence,
                                       made<GeofenceSensorConfiguration>()});
  // No setter: the value comes in through the full constructor and merges.
  const auto set_maximum = [](PC& configuration, const clip::Integer* maximum) {
    // The check on a value's own pointer needs this return. Going on to the merge could replace
    // the held Integer, and the address compared afterwards would no longer match.
    if (maximum == configuration.get_maximum_sensitivity()) {
      return;  // as a setter given its own pointer
    }
    // The maximum is the second of sixteen parameters, right after the sensitivity. With all
    // others null, the merge below can change nothing but the maximum.
    const PC source(nullptr, maximum, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr);
    // Inside a lambda the assertion leaves only the lambda. A failed merge is recorded, and the
    // row carries on with the value not set.
    ASSERT_EQ(RETURN_CODE_SUCCESS, configuration.update_internal(&source));
  };
  expect_attribute<PC, clip::Integer>({"maximum sensitivity", &PC::get_maximum_sensitivity, set_maximum,
                                       clip::Integer(2), clip::Integer(4), configuration_of<PC>(), presence,
                                       made<GeofenceSensorConfiguration>()});

  using GC = GeofenceSensorConfiguration;
  const auto geofence = sample_of(&ModelSamples::geofence_sensor);
  expect_attribute<GC, clip::Integer>({"radius", &GC::get_radius, setter(&GC::set_radius), clip::Integer(100),
                                       clip::Integer(5000), configuration_of<GC>(), geofence,
                                       made<PresenceSensorConfiguration>()});
  // The texts differ in their last character alone, so comparing lengths or beginnings would not
  // be enough.
  expect_attribute<GC, clip::String>({"device", &GC::get_device, setter(&GC::set_device), clip::String("phone-1"),
                                      clip::String("phone-2"), configuration_of<GC>(), geofence,
                                      made<PresenceSensorConfiguration>()});
}

// ---------------------------------------------------------------- edge cases

TEST(SensorFamilyAttributesTest, ButtonEvents) {
  const SwitchState toggle(nullptr, &clip::ButtonEvent::BUTTON_EVENT_CODE_TOGGLE);  // 34
  const SwitchState scene(nullptr, &clip::ButtonEvent::BUTTON_EVENT_CODE_SCENE_1);  // 16
  // Fixes the starting point: the later expectations of 34 and 16 mean something only if the two
  // constants have different codes.
  ASSERT_EQ(34, toggle.get_button_event()->get());
  EXPECT_FALSE(toggle.equals(scene));
  const auto delta = toggle.get_deltas(&scene);
  // The delta is asked of toggle against scene and must hold the scene's 16. A result of 34 would
  // mean that the direction is reversed.
  EXPECT_EQ(16, dynamic_cast<const SwitchState&>(*delta).get_button_event()->get());

  SwitchState merged(nullptr, &clip::ButtonEvent::BUTTON_EVENT_CODE_TOGGLE);
  EXPECT_EQ(RETURN_CODE_SUCCESS, merged.update_internal(&scene));
  EXPECT_EQ(16, merged.get_button_event()->get());
  SwitchState kept(nullptr, &clip::ButtonEvent::BUTTON_EVENT_CODE_TOGGLE);
  // The source is a switch state without a button event, so the merge succeeds and leaves 34 in
  // place.
  EXPECT_EQ(RETURN_CODE_SUCCESS, kept.update_internal(std::make_unique<SwitchState>().get()));
  EXPECT_EQ(34, kept.get_button_event()->get());

  const clip::ButtonEvent unset;
  const SwitchState only_unset(nullptr, &unset);
  EXPECT_FALSE(only_unset.is_empty());
}

TEST(SensorFamilyAttributesTest, PresenceAndGeofenceConfigurations) {
  // Differing only in maximum sensitivity: the delta carries it and nothing
  // else of the family.
  const clip::Integer one(1), two(2), three(3);
  // Makes a configuration with just these two values. The remaining fourteen arguments are null,
  // so two results can differ only in what is passed here.
  const auto presence = [](const clip::Integer* sensitivity, const clip::Integer* maximum) {
    return std::make_unique<PresenceSensorConfiguration>(sensitivity, maximum, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         nullptr, nullptr, nullptr);
  };
  const auto a = presence(&one, &two);
  const auto b = presence(&one, &three);
  EXPECT_FALSE(a->equals(*b));
  // a is (1, 2) and b is (1, 3). The sensitivity is equal and stays out of the delta, and the
  // maximum differs, so the delta holds b's 3.
  const auto delta = a->get_deltas(b.get());
  const auto& typed = dynamic_cast<const PresenceSensorConfiguration&>(*delta);
  EXPECT_EQ(nullptr, typed.get_sensitivity());
  ASSERT_NE(nullptr, typed.get_maximum_sensitivity());
  EXPECT_EQ(3, typed.get_maximum_sensitivity()->get());

  // A geofence merge from one with a device but no radius replaces the
  // device and keeps the radius.
  GeofenceSensorConfiguration held;
  const clip::Integer radius(200);
  const clip::String device("old"), new_device("new");
  held.set_radius(&radius);
  held.set_device(&device);
  GeofenceSensorConfiguration incoming;
  incoming.set_device(&new_device);
  EXPECT_EQ(RETURN_CODE_SUCCESS, held.update_internal(&incoming));
  EXPECT_STREQ("new", held.get_device()->get());
  EXPECT_EQ(200, held.get_radius()->get());

  // A presence sensor given a geofence configuration refuses it; a plain one
  // is converted, the family values absent.
  auto sensor = ModelSamples::presence_sensor(1);
  // Here held serves as the foreign configuration. The sensor checks the class before storing,
  // which is why the code differs from that of a direct merge.
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, sensor->set_configuration(&held));
  // The refusal must leave the sample's own configuration stored. Had held replaced it, the
  // reference cast would throw.
  EXPECT_NE(nullptr, dynamic_cast<const PresenceSensorConfiguration&>(*sensor->get_configuration()).get_sensitivity());
  const auto plain = ModelSamples::sensor_configuration(4);
  // Setting replaces, it does not merge: the sensitivity seen above is gone afterwards, because
  // the plain configuration has none to convert.
  EXPECT_EQ(RETURN_CODE_SUCCESS, sensor->set_configuration(plain.get()));
  const auto* stored = dynamic_cast<const PresenceSensorConfiguration*>(sensor->get_configuration());
  ASSERT_NE(nullptr, stored);
  // The cast above would also accept a class derived from the family's; this demands exactly the
  // family's class.
  EXPECT_EQ(typeid(PresenceSensorConfiguration), typeid(*stored));
  EXPECT_TRUE(clip::is_equal(plain->get_name(), stored->get_name()));
  EXPECT_EQ(nullptr, stored->get_sensitivity());
  EXPECT_EQ(nullptr, stored->get_maximum_sensitivity());
}

TEST(SensorFamilyAttributesTest, LightLevelAndDaylightEdges) {
  // A light-level state merge from one without light level but with a dark
  // flag takes only the dark flag.
  const clip::Integer level(100);
  // The arguments after the first are level, daylight and dark. The merge takes dark from NO to
  // YES and keeps 100 and the daylight flag, for which incoming has null.
  LightLevelSensorState held(nullptr, &level, &YES, &NO);
  const LightLevelSensorState incoming(nullptr, nullptr, nullptr, &YES);
  EXPECT_EQ(RETURN_CODE_SUCCESS, held.update_internal(&incoming));
  EXPECT_EQ(100, held.get_light_level()->get());
  EXPECT_TRUE(held.is_daylight()->get());
  EXPECT_TRUE(held.is_dark()->get());

  // The light-level sensor types its internal updates like every family.
  auto sensor = ModelSamples::light_level_sensor(1);
  // Holds no values at all, so there is nothing to merge, and still it must be refused for its
  // class.
  const TemperatureSensorState temperature;
  // A clone is needed for comparison: the pointer from get_state() would show any change made by
  // the update and so always match itself.
  const std::unique_ptr<SensorState> before(sensor->get_state()->clone());
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, sensor->update_state_internal(&temperature));
  EXPECT_TRUE(sensor->get_state()->equals(*before));
  const TemperatureSensorConfiguration temperature_configuration;
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, sensor->update_configuration_internal(&temperature_configuration));
  const clip::Date when{zubsdk_lib::Date(uint64_t{1760000000000})};
  // A state of the base class is accepted where another family's is not. Its time has to arrive in
  // the sensor's light-level state.
  const SensorState plain(&when);
  EXPECT_EQ(RETURN_CODE_SUCCESS, sensor->update_state_internal(&plain));
  EXPECT_TRUE(clip::is_equal(plain.get_last_updated(), sensor->get_state()->get_last_updated()));

  DaylightSensorConfiguration configured;
  // False is a value and not the lack of one, so a configuration holding just NO is not empty.
  configured.set_configured(&NO);
  EXPECT_FALSE(configured.is_empty());
}

// Made while the test program is loaded, by a static initialiser of its own.
const std::unique_ptr<Switch> SWITCH_MADE_AT_LOAD = std::make_unique<Switch>();

// The order of dynamic initialisation across translation units is not fixed. A Switch made that
// early therefore needs the default text to be usable without waiting for another unit's
// initialisers; otherwise its sensor type could be missing or wrong.
TEST(SensorFamilyAttributesTest, ASwitchMadeByAStaticInitialiserHasTheDefaultText) {
  ASSERT_NE(nullptr, SWITCH_MADE_AT_LOAD->get_sensor_type());
  EXPECT_STREQ("CLIPSwitch", SWITCH_MADE_AT_LOAD->get_sensor_type()->get());
  EXPECT_EQ(SENSOR_SUB_TYPE_CLIP, SWITCH_MADE_AT_LOAD->get_sensor_sub_type());
  EXPECT_STREQ("CLIPSwitch", Switch::DEFAULT_SENSOR_TYPE.get());
}

// The constant is a clip::String itself, not something that converts to one:
// callers take its address as a text pointer.
static_assert(std::is_same_v<decltype(Switch::DEFAULT_SENSOR_TYPE), const clip::String>);
// Checks the address separately: a wrapper converting to clip::String would give a pointer to the
// wrapper, which cannot be passed where a text pointer is wanted.
static_assert(std::is_same_v<decltype(&Switch::DEFAULT_SENSOR_TYPE), const clip::String*>);
static_assert(std::is_same_v<decltype(&PresenceSensor::DEFAULT_SENSOR_TYPE), const clip::String*>);

TEST(SensorFamilyAttributesTest, TheDefaultTypeTextsAddress) {
  const clip::String* text = &Switch::DEFAULT_SENSOR_TYPE;
  EXPECT_STREQ("CLIPSwitch", text->get());
  // The constant's address goes in as the type text, just as a caller's own string would, and the
  // sensor must report the same text.
  const Switch made(nullptr, text, nullptr, nullptr);
  ASSERT_NE(nullptr, made.get_sensor_type());
  EXPECT_STREQ("CLIPSwitch", made.get_sensor_type()->get());
}

// The casts choose the constructor that converts from the base class. A bare nullptr would not say
// which pointer type is meant.
TEST(SensorFamilyAttributesTest, ConversionsFromNullGiveEmptyObjects) {
  EXPECT_TRUE(DaylightSensorState(static_cast<const SensorState*>(nullptr)).is_empty());
  EXPECT_TRUE(SwitchConfiguration(static_cast<const SensorConfiguration*>(nullptr)).is_empty());
  EXPECT_TRUE(PresenceSensorConfiguration(static_cast<const SensorConfiguration*>(nullptr)).is_empty());
  // The type comes from the class and not from the converted object, so the sensor is empty and
  // still reports the geofence type.
  const GeofenceSensor sensor(static_cast<const Sensor*>(nullptr));
  EXPECT_TRUE(sensor.is_empty());
  EXPECT_EQ(DOMAIN_TYPE_GEOFENCE_SENSOR, sensor.get_type());
}

}  // namespace
