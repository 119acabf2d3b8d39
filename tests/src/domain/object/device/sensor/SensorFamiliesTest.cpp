// One conformance suite over the ten sensor families, driven by a table of
// what each family is (kinds, type text, sub-type rules, configuration
// constructor and delta rule).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightState.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::RecordingBridge;
using zub_test::ResponseRecorder;

// How a constructor sets the sub type.
enum class SubTypeRule {
  FROM_TEXT,       // derived from the type text
  ALWAYS_UNKNOWN,  // -1 whatever the text
};

// Which common values the full configuration constructor takes besides the
// twelve every family takes.
enum class FullForm {
  PENDING_AND_LED,  // the fourteen
  LED_ONLY,         // thirteen: no pending list
  NEITHER,          // twelve: no pending list, no LED indication
};

using Pending = SensorConfiguration::Pending;

// The common values handed to every full constructor.
struct CommonValues {
  // Variant 5 supplies every common value. The object has to outlive the constructor call, because
  // the rows pass on the pointers its getters return, and the test compares the result with it
  // afterwards.
  std::unique_ptr<SensorConfiguration> v = ModelSamples::sensor_configuration(5);
};

// ---------------------------------------------------------------- the table

struct Daylight {
  using S = DaylightSensor;
  // Kind numbers that get_type() and is_of_type() must answer. In every row the state is the
  // sensor plus 100 (238 and 338). The configuration has no single rule: most rows add 190 (238
  // and 428), while SwitchRow and Presence add 200 (204 and 404, 234 and 434), so look the number
  // up rather than derive it for a new row.
  static constexpr int SENSOR = 238, STATE = 338, CONFIGURATION = 428;
  static constexpr const char* TYPE_TEXT = "Daylight";
  // Sub type of a default-constructed sensor only. It is listed apart from the two rules because
  // it need not agree with them: here a fresh sensor is CLIP although every construction that
  // takes values ends as unknown.
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::ALWAYS_UNKNOWN;  // and clones
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::ALWAYS_UNKNOWN;  // and deltas
  static constexpr FullForm FULL = FullForm::PENDING_AND_LED;
  // True when get_deltas() against a configuration of another class must come back empty. False
  // when it must still compare the common sensor values, so that a differing battery shows up in
  // the delta.
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = true;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::daylight_sensor(variant); }
  // The family's own values are locals that are gone once this returns, so the result is usable
  // only if the constructor keeps copies instead of these pointers. The same holds for the other
  // rows that declare locals here.
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) {
    // One string fills both text parameters and one integer both offsets, so this call does not
    // tell the members of each pair apart. The test that uses it looks at the common values only.
    const clip::String longitude("4.9E");
    const clip::Integer offset(30);
    return std::make_unique<S::Configuration>(&longitude, &longitude, &offset, &offset, c.get_name(), c.get_model_id(),
                                              c.get_sw_version(), c.get_manufacturer_name(), c.get_unique_id(),
                                              c.get_recycle(), c.is_on(), c.is_reachable(), c.get_battery(),
                                              c.get_alert(), c.get_usertest(), c.get_url(), c.get_pending(),
                                              c.get_led_indication(), &clip::Boolean::CLIP_TRUE);
  }
};

// The thirteen-value full constructor of the families without values of
// their own.
template <typename S>
std::unique_ptr<typename S::Configuration> thirteen(const SensorConfiguration& c) {
  // The argument order is that of the constructor, and several neighbours have the same type, so a
  // swapped pair could still compile. The pending list is left out on purpose: rows that use this
  // helper are LED_ONLY and expect a null pending list in the result.
  return std::make_unique<typename S::Configuration>(c.get_name(), c.get_model_id(), c.get_sw_version(),
                                                     c.get_manufacturer_name(), c.get_unique_id(), c.get_recycle(),
                                                     c.is_on(), c.is_reachable(), c.get_battery(), c.get_alert(),
                                                     c.get_usertest(), c.get_url(), c.get_led_indication());
}

struct Humidity {
  using S = HumiditySensor;
  static constexpr int SENSOR = 237, STATE = 337, CONFIGURATION = 427;
  static constexpr const char* TYPE_TEXT = "CLIPHumidity";
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::FROM_TEXT;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  static constexpr FullForm FULL = FullForm::LED_ONLY;
  // Goes with a configuration that has no values of its own: the common values are all there is to
  // compare, so another family's configuration still gives a meaningful delta.
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = false;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::humidity_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) { return thirteen<S>(c); }
};

struct LightLevel {
  using S = LightLevelSensor;
  static constexpr int SENSOR = 239, STATE = 339, CONFIGURATION = 429;
  static constexpr const char* TYPE_TEXT = "CLIPLightLevel";
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::FROM_TEXT;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  static constexpr FullForm FULL = FullForm::PENDING_AND_LED;
  // This family has thresholds of its own, so a configuration of another class yields an empty
  // delta rather than a partial one.
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = true;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::light_level_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) {
    const clip::Integer threshold(16000);
    return std::make_unique<S::Configuration>(
        &threshold, &threshold, c.get_name(), c.get_model_id(), c.get_sw_version(), c.get_manufacturer_name(),
        c.get_unique_id(), c.get_recycle(), c.is_on(), c.is_reachable(), c.get_battery(), c.get_alert(),
        c.get_usertest(), c.get_url(), c.get_pending(), c.get_led_indication());
  }
};

struct Temperature {
  using S = TemperatureSensor;
  static constexpr int SENSOR = 236, STATE = 336, CONFIGURATION = 426;
  static constexpr const char* TYPE_TEXT = "CLIPTemperature";
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::FROM_TEXT;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  static constexpr FullForm FULL = FullForm::LED_ONLY;
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = false;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::temperature_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) { return thirteen<S>(c); }
};

struct SwitchRow {
  using S = Switch;
  // The sensor number lies well apart from the 231 to 239 of the other rows, yet the same parent
  // kinds are expected of it.
  static constexpr int SENSOR = 204, STATE = 304, CONFIGURATION = 404;
  static constexpr const char* TYPE_TEXT = "CLIPSwitch";
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::FROM_TEXT;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  // The only row without an LED parameter. A configuration built by full_configuration() must
  // therefore report null for both the pending list and the LED indication, although setters can
  // still give it both.
  static constexpr FullForm FULL = FullForm::NEITHER;
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = false;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::switch_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) {
    return std::make_unique<S::Configuration>(
        c.get_name(), c.get_model_id(), c.get_sw_version(), c.get_manufacturer_name(), c.get_unique_id(),
        c.get_recycle(), c.is_on(), c.is_reachable(), c.get_battery(), c.get_alert(), c.get_usertest(), c.get_url());
  }
};

struct GenericFlag {
  using S = GenericFlagSensor;
  static constexpr int SENSOR = 232, STATE = 332, CONFIGURATION = 422;
  static constexpr const char* TYPE_TEXT = "CLIPGenericFlag";
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::FROM_TEXT;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  static constexpr FullForm FULL = FullForm::LED_ONLY;
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = false;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::generic_flag_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) { return thirteen<S>(c); }
};

struct GenericStatus {
  using S = GenericStatusSensor;
  static constexpr int SENSOR = 233, STATE = 333, CONFIGURATION = 423;
  static constexpr const char* TYPE_TEXT = "CLIPGenericStatus";
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::FROM_TEXT;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  static constexpr FullForm FULL = FullForm::LED_ONLY;
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = false;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::generic_status_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) { return thirteen<S>(c); }
};

struct Presence {
  using S = PresenceSensor;
  static constexpr int SENSOR = 234, STATE = 334, CONFIGURATION = 434;  // 434, not 424
  static constexpr const char* TYPE_TEXT = "CLIPPresence";
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::FROM_TEXT;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  static constexpr FullForm FULL = FullForm::PENDING_AND_LED;
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = true;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::presence_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) {
    // Used for both leading integer parameters, which come before the common values.
    const clip::Integer sensitivity(1);
    return std::make_unique<S::Configuration>(
        &sensitivity, &sensitivity, c.get_name(), c.get_model_id(), c.get_sw_version(), c.get_manufacturer_name(),
        c.get_unique_id(), c.get_recycle(), c.is_on(), c.is_reachable(), c.get_battery(), c.get_alert(),
        c.get_usertest(), c.get_url(), c.get_pending(), c.get_led_indication());
  }
};

struct Geofence {
  using S = GeofenceSensor;
  static constexpr int SENSOR = 235, STATE = 335, CONFIGURATION = 425;
  static constexpr const char* TYPE_TEXT = "Geofence";
  // Unlike Daylight, whose text also lacks the CLIP prefix, a fresh sensor of this family starts
  // as unknown.
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_UNKNOWN;
  // The only row whose two rules differ. Built from values with the text "CLIPx" the sub type is
  // unknown, and a clone of that sensor stays unknown, but converting a plain Sensor with the same
  // text gives CLIP. Merging the two rules into one constant would lose this difference.
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::ALWAYS_UNKNOWN;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  static constexpr FullForm FULL = FullForm::PENDING_AND_LED;
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = true;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::geofence_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) {
    const clip::Integer radius(250);
    const clip::String device("phone");
    return std::make_unique<S::Configuration>(&radius, &device, c.get_name(), c.get_model_id(), c.get_sw_version(),
                                              c.get_manufacturer_name(), c.get_unique_id(), c.get_recycle(), c.is_on(),
                                              c.is_reachable(), c.get_battery(), c.get_alert(), c.get_usertest(),
                                              c.get_url(), c.get_pending(), c.get_led_indication());
  }
};

struct OpenClose {
  using S = OpenCloseSensor;
  static constexpr int SENSOR = 231, STATE = 331, CONFIGURATION = 421;
  static constexpr const char* TYPE_TEXT = "CLIPOpenClose";
  static constexpr SensorSubType NEW_SUB_TYPE = SENSOR_SUB_TYPE_CLIP;
  static constexpr SubTypeRule FROM_VALUES = SubTypeRule::FROM_TEXT;
  static constexpr SubTypeRule FROM_SENSOR = SubTypeRule::FROM_TEXT;
  static constexpr FullForm FULL = FullForm::LED_ONLY;
  static constexpr bool CONFIGURATION_DELTA_CHECKS_CLASS = false;
  static std::unique_ptr<S> sample(int variant) { return ModelSamples::open_close_sensor(variant); }
  static std::unique_ptr<S::Configuration> full_configuration(const SensorConfiguration& c) { return thirteen<S>(c); }
};

// Another family for each row: its state and configuration are "another
// family's".
template <typename Row>
struct OtherOf;
// The primary template has no definition, so a family added to the type list without a
// specialization here fails to compile. Each partner has the same CONFIGURATION_DELTA_CHECKS_CLASS
// value as its row; six rows are paired mutually, and the remaining four form a ring from
// SwitchRow through GenericFlag, GenericStatus and OpenClose back to SwitchRow.
template <>
struct OtherOf<Daylight> {
  using Row = LightLevel;
};
template <>
struct OtherOf<Humidity> {
  using Row = Temperature;
};
template <>
struct OtherOf<LightLevel> {
  using Row = Daylight;
};
template <>
struct OtherOf<Temperature> {
  using Row = Humidity;
};
template <>
struct OtherOf<SwitchRow> {
  using Row = GenericFlag;
};
template <>
struct OtherOf<GenericFlag> {
  using Row = GenericStatus;
};
template <>
struct OtherOf<GenericStatus> {
  using Row = OpenClose;
};
template <>
struct OtherOf<Presence> {
  using Row = Geofence;
};
template <>
struct OtherOf<Geofence> {
  using Row = Presence;
};
template <>
struct OtherOf<OpenClose> {
  using Row = SwitchRow;
};

using Families = ::testing::Types<Daylight, Humidity, LightLevel, Temperature, SwitchRow, GenericFlag, GenericStatus,
                                  Presence, Geofence, OpenClose>;

// Name generator for the typed suite: GoogleTest calls GetName once per type and appends the
// result to the suite name, giving for example SensorFamiliesTest/CLIPSwitch instead of a bare
// index. The type texts must stay distinct for the names to tell the families apart.
class FamilyNames {
 public:
  template <typename Row>
  static std::string GetName(int /*index*/) {
    return std::string(Row::TYPE_TEXT);
  }
};

// ---------------------------------------------------------------- helpers

template <typename Row>
class SensorFamiliesTest : public ::testing::Test {
 protected:
  using S = typename Row::S;
  using State = typename S::State;
  using Configuration = typename S::Configuration;
  using Other = typename OtherOf<Row>::Row;
  using OtherState = typename Other::S::State;
  using OtherConfiguration = typename Other::S::Configuration;

  // Turns a row's rule and the sub type its text stands for into the value to expect. With
  // SENSOR_SUB_TYPE_CLIP as from_text, a Daylight row gives unknown and a Humidity row gives CLIP.
  static SensorSubType expected(SubTypeRule rule, SensorSubType from_text) {
    return rule == SubTypeRule::ALWAYS_UNKNOWN ? SENSOR_SUB_TYPE_UNKNOWN : from_text;
  }

  // Copies of the sample's state and configuration, without parent.
  static std::unique_ptr<State> sample_state(int variant = 0) {
    // The temporary sensor lives until the end of this statement, so the state is cloned before
    // its owner goes away. Casting to a reference makes a sample with a state of the wrong class
    // throw std::bad_cast instead of passing on a null pointer.
    std::unique_ptr<State> state(dynamic_cast<const State&>(*Row::sample(variant)->get_state()).clone());
    // The sensor the state came from no longer exists here, so no link to it may remain.
    state->set_parent(nullptr);
    return state;
  }
  static std::unique_ptr<Configuration> sample_configuration(int variant = 0) {
    std::unique_ptr<Configuration> configuration(
        dynamic_cast<const Configuration&>(*Row::sample(variant)->get_configuration()).clone());
    configuration->set_parent(nullptr);
    return configuration;
  }
  // Takes the partner row's sample, so the result is a SensorState as well but of a sibling class.
  // That is what lets the tests tell a check for the exact family from a check for any sensor
  // state.
  static std::unique_ptr<OtherState> other_state() {
    std::unique_ptr<OtherState> state(dynamic_cast<const OtherState&>(*Other::sample(0)->get_state()).clone());
    state->set_parent(nullptr);
    return state;
  }
  static std::unique_ptr<OtherConfiguration> other_configuration() {
    std::unique_ptr<OtherConfiguration> configuration(
        dynamic_cast<const OtherConfiguration&>(*Other::sample(0)->get_configuration()).clone());
    configuration->set_parent(nullptr);
    return configuration;
  }
};

// Instantiates every TYPED_TEST below once per row, with the row struct as TypeParam.
TYPED_TEST_SUITE(SensorFamiliesTest, Families, FamilyNames);

// A sample sensor under a recording bridge.
template <typename Row>
struct Linked {
  // Declared before the sensor so that it is destroyed after it: members go in reverse order, and
  // the sensor holds a pointer to this bridge as its parent.
  RecordingBridge bridge;
  // Variant 1 is what the tests call the held state and configuration. They read their expected
  // "unchanged" values from a separate sample(1), so the two numbers must be kept the same.
  std::unique_ptr<typename Row::S> sensor = Row::sample(1);
  Linked() { sensor->set_parent(&bridge); }
};

// ---------------------------------------------------------------- kinds and types

TYPED_TEST(SensorFamiliesTest, KindsAndTheirChains) {
  using Row = TypeParam;
  using Other = typename TestFixture::Other;
  const auto sensor = Row::sample(0);
  const auto state = TestFixture::sample_state();
  const auto configuration = TestFixture::sample_configuration();
  // Sensor, state and configuration go through the same checks by way of their common interface.
  // The rows hold raw pointers, so the three owners above must stay in scope.
  const struct {
    const char* what;
    const IDomainObject* object;
    int own;
    // The object's own kind first, then its broader kinds. Everything after the first entry is the
    // same for all ten families, and 1 ends each of the three chains.
    std::vector<int> chain;  // answered true
    int other_family;        // answered false
  } rows[] = {
      {"sensor", sensor.get(), Row::SENSOR, {Row::SENSOR, 203, 22, 1}, Other::SENSOR},
      {"state", state.get(), Row::STATE, {Row::STATE, 303, 300, 1}, Other::STATE},
      {"configuration",
       configuration.get(),
       Row::CONFIGURATION,
       {Row::CONFIGURATION, 403, 400, 1},
       Other::CONFIGURATION},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.own, row.object->get_type());
    for (int kind : row.chain) {
      EXPECT_TRUE(row.object->is_of_type(static_cast<DomainType>(kind))) << kind;
    }
    // Sharing the parent kinds must not make siblings answer for each other: a Daylight sensor
    // says yes to 203 but no to 239, the light level kind.
    EXPECT_FALSE(row.object->is_of_type(static_cast<DomainType>(row.other_family)));
  }
  // Default construction must already set the kind while leaving every value unset, which is why
  // is_empty() is true for an object that has a type.
  const typename TestFixture::State fresh_state;
  const typename TestFixture::Configuration fresh_configuration;
  EXPECT_EQ(Row::STATE, fresh_state.get_type());
  EXPECT_EQ(Row::CONFIGURATION, fresh_configuration.get_type());
  EXPECT_TRUE(fresh_state.is_empty());
  EXPECT_TRUE(fresh_configuration.is_empty());
}

TYPED_TEST(SensorFamiliesTest, TypeTextAndSubTypeOfEveryConstruction) {
  using Row = TypeParam;
  using S = typename Row::S;

  // A default-constructed sensor has a type text, a sub type and software-update data from the
  // start, but no state and no configuration.
  const S fresh;
  EXPECT_EQ(Row::SENSOR, fresh.get_type());
  ASSERT_NE(nullptr, fresh.get_sensor_type());
  EXPECT_STREQ(Row::TYPE_TEXT, fresh.get_sensor_type()->get());
  EXPECT_STREQ(Row::TYPE_TEXT, S::DEFAULT_SENSOR_TYPE.get());
  EXPECT_EQ(Row::NEW_SUB_TYPE, fresh.get_sensor_sub_type());
  EXPECT_EQ(nullptr, fresh.get_state());
  EXPECT_EQ(nullptr, fresh.get_configuration());
  ASSERT_NE(nullptr, fresh.get_device_software_update());

  const clip::String id("7");
  // Neither text is any row's TYPE_TEXT, so a result that matches must come from the text passed
  // in and not from the family's default.
  const struct {
    const char* text;
    SensorSubType from_text;
    clip::DeviceSoftwareUpdateStateType update_state;  // of the four-value constructor's default data
  } texts[] = {
      {"ZLLx", SENSOR_SUB_TYPE_ZLL, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
      {"CLIPx", SENSOR_SUB_TYPE_CLIP, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE},
  };
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text);
    const clip::String type(t.text);
    // The null state and configuration keep the check on the type text alone.
    const S four(&id, &type, nullptr, nullptr);
    EXPECT_EQ(Row::SENSOR, four.get_type());
    // The given text replaces the default: a Humidity sensor built with "ZLLx" reports "ZLLx", not
    // "CLIPHumidity".
    EXPECT_STREQ(t.text, four.get_sensor_type()->get());
    // For "ZLLx" this means ZLL in a FROM_TEXT row and unknown for Daylight and Geofence.
    EXPECT_EQ(TestFixture::expected(Row::FROM_VALUES, t.from_text), four.get_sensor_sub_type());
    ASSERT_NE(nullptr, four.get_device_software_update());
    // No family rule applies here. The default update data follows the text in every row, so a
    // Daylight sensor made with "CLIPx" is NOT_UPDATABLE even though its sub type is unknown.
    EXPECT_EQ(t.update_state, four.get_device_software_update()->get_update_state()->get());

    const auto update = ModelSamples::software_update();
    // Supplying the software-update data explicitly must not change how the sub type is found.
    const S five(&id, &type, nullptr, nullptr, update.get());
    EXPECT_EQ(TestFixture::expected(Row::FROM_VALUES, t.from_text), five.get_sensor_sub_type());

    // A clone follows the rule for values, not the one for sensors. For Geofence that matters: a
    // clone of the "CLIPx" sensor stays unknown, while the conversion further down gives CLIP.
    const std::unique_ptr<S> copy(four.clone());
    EXPECT_EQ(TestFixture::expected(Row::FROM_VALUES, t.from_text), copy->get_sensor_sub_type());
  }

  const clip::String clip_text("CLIPx");
  const Sensor plain(&id, &clip_text, nullptr, nullptr);
  // Fixes the starting point: the source really is CLIP, so an unknown sub type after the
  // conversion comes from the family's rule and not from the source.
  ASSERT_EQ(SENSOR_SUB_TYPE_CLIP, plain.get_sensor_sub_type());
  const S converted(&plain);
  EXPECT_EQ(Row::SENSOR, converted.get_type());
  EXPECT_TRUE(converted.is_of_type(static_cast<DomainType>(Row::SENSOR)));
  EXPECT_EQ(TestFixture::expected(Row::FROM_SENSOR, SENSOR_SUB_TYPE_CLIP), converted.get_sensor_sub_type());

  // A delta is made by the constructor from a sensor: its sub type follows
  // the delta's text (-1 without one) under the family's rule.
  const clip::String zll_text("ZLLx");
  const S zll(&id, &zll_text, nullptr, nullptr);
  const S clip(&id, &clip_text, nullptr, nullptr);
  // The delta holds the argument's values where they differ from the object it is called on, so
  // the text in it is "CLIPx" and not "ZLLx".
  const auto delta = zll.get_deltas(&clip);
  ASSERT_NE(nullptr, delta);
  // Compares the exact dynamic type. A delta that was merely a plain Sensor would fail here, where
  // a cast to the base class would let it through.
  EXPECT_EQ(typeid(S), typeid(*delta));
  EXPECT_EQ(Row::SENSOR, delta->get_type());
  const auto& typed_delta = dynamic_cast<const S&>(*delta);
  EXPECT_STREQ("CLIPx", typed_delta.get_sensor_type()->get());
  EXPECT_EQ(TestFixture::expected(Row::FROM_SENSOR, SENSOR_SUB_TYPE_CLIP), typed_delta.get_sensor_sub_type());
  // Compared with itself the sensor has no differing text, so the delta carries none and the sub
  // type is unknown under either rule.
  const auto no_text_delta = clip.get_deltas(&clip);
  EXPECT_EQ(SENSOR_SUB_TYPE_UNKNOWN, dynamic_cast<const S&>(*no_text_delta).get_sensor_sub_type());
}

// ---------------------------------------------------------------- typing

TYPED_TEST(SensorFamiliesTest, StatesAreTypedByEveryStateOperation) {
  using Row = TypeParam;
  using State = typename TestFixture::State;
  // Reads the time stamp that serves as a fingerprint of which state ended up in place. There is
  // no null check, so every state passed in must have a last-updated value.
  const auto held_time = [](const IDomainObject* state) {
    return static_cast<int64_t>(dynamic_cast<const SensorState&>(*state).get_last_updated()->get().get_time_ms());
  };
  const clip::Date given_date{zubsdk_lib::Date(uint64_t{1750000000000})};
  const SensorState plain(&given_date);
  // Variant 3 gives a state other than the one the linked sensor holds. Its time stamp is then
  // overwritten, as is the other family's, so all three non-null inputs carry the same
  // recognizable time.
  auto own = TestFixture::sample_state(3);
  own->set_last_updated(&given_date);
  auto other = TestFixture::other_state();
  other->set_last_updated(&given_date);
  const int64_t held = held_time(Row::sample(1)->get_state());
  const int64_t given = held_time(&plain);
  // If the two times were equal, a replaced state and an untouched one would look the same and the
  // checks below would prove nothing.
  ASSERT_NE(held, given);

  // One row per kind of input, run through all four operations. Null is the irregular one:
  // set_state and adopt_state clear the state, update_state_internal succeeds and leaves it alone,
  // and update_state reports an error. Its time_after therefore counts for update_state_internal
  // only.
  const struct {
    const char* label;
    const IDeviceState* given;
    ReturnCode code;  // of set_state, adopt_state and update_state_internal
    bool cleared;     // set_state leaves no state
    int64_t time_after;
    bool kept;  // adopt_state stores the very object it is handed
  } cases[] = {
      {"null", nullptr, RETURN_CODE_SUCCESS, true, held, false},
      {"a plain sensor state", &plain, RETURN_CODE_SUCCESS, false, given, false},
      {"the family's own state", own.get(), RETURN_CODE_SUCCESS, false, given, true},
      {"another family's state", other.get(), RETURN_CODE_WRONG_PARAMETER, false, held, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    for (const bool adopt : {false, true}) {
      SCOPED_TRACE(adopt ? "adopt_state" : "set_state");
      // A new sensor for each operation, so that no case sees the state left behind by the one
      // before.
      Linked<Row> linked;
      // adopt_state takes ownership, so it gets a clone and the shared input survives for the next
      // operation. The clone keeps its real class, which is what the family check needs to see.
      std::unique_ptr<SensorState> handed(c.given != nullptr ? dynamic_cast<const SensorState&>(*c.given).clone()
                                                             : nullptr);
      // Taken before the move, since the unique_ptr is empty afterwards. It is only compared,
      // never dereferenced, because the sensor need not have kept the object.
      const SensorState* handed_object = handed.get();
      // Only the chosen branch is evaluated, so the move takes place in the adopt pass alone.
      EXPECT_EQ(c.code, adopt ? linked.sensor->adopt_state(std::move(handed)) : linked.sensor->set_state(c.given));
      if (c.cleared) {
        EXPECT_EQ(nullptr, linked.sensor->get_state());
      } else {
        ASSERT_NE(nullptr, linked.sensor->get_state());
        // Holds for the plain sensor state too: it is accepted, but what the sensor stores is an
        // object of the family's own class.
        EXPECT_EQ(typeid(State), typeid(*linked.sensor->get_state()));
        // Accepted inputs leave the given time; the other family's state is refused and leaves the
        // time of sample(1).
        EXPECT_EQ(c.time_after, held_time(linked.sensor->get_state()));
        // The stored state must point back to this sensor, also when it was built from a plain one
        // or handed over without a parent.
        EXPECT_EQ(linked.sensor.get(), linked.sensor->get_state()->get_parent());
        // True for one combination only, adopting the family's own state. set_state must not store
        // the caller's object, and a plain state has to be replaced by a typed one even when
        // adopted.
        EXPECT_EQ(adopt && c.kept, linked.sensor->get_state() == handed_object);
      }
    }
    {
      Linked<Row> linked;
      // The state is never cleared on this path, so the null row expects success with the held
      // state still in place.
      EXPECT_EQ(c.code, linked.sensor->update_state_internal(c.given));
      ASSERT_NE(nullptr, linked.sensor->get_state());
      EXPECT_EQ(typeid(State), typeid(*linked.sensor->get_state()));
      EXPECT_EQ(c.time_after, held_time(linked.sensor->get_state()));
    }
    {
      Linked<Row> linked;
      ResponseRecorder recorder;
      linked.sensor->update_state(c.given, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, false);
      // Each call ends in exactly one of two places. An accepted state goes to the bridge as one
      // operation and the recorder hears nothing; a refused one gives the recorder one response
      // and sends nothing.
      if (c.given != nullptr && c.code == RETURN_CODE_SUCCESS) {
        EXPECT_EQ(0u, recorder.count());
        ASSERT_EQ(1u, linked.bridge.operations.count());
        const IDomainObject* sent = linked.bridge.operations.events()[0].value.object.get();
        // The typing also applies to what is sent: a plain sensor state goes out as the family's
        // class with its time intact.
        EXPECT_EQ(typeid(State), typeid(*sent));
        EXPECT_EQ(given, held_time(sent));
      } else {
        EXPECT_EQ(0u, linked.bridge.operations.count());
        ASSERT_EQ(1u, recorder.count());
        // The null row lists SUCCESS because the other operations accept it, so its code for
        // update_state is spelled out here.
        EXPECT_EQ(c.given == nullptr ? RETURN_CODE_NULL_PARAMETER : c.code, recorder.events()[0].value.code);
      }
    }
  }
}

TYPED_TEST(SensorFamiliesTest, ConfigurationsAreTypedByEveryConfigurationOperation) {
  using Row = TypeParam;
  using Configuration = typename TestFixture::Configuration;
  // The battery plays the part the time stamp plays for states. A missing battery reads as -1, so
  // a configuration without one can still be compared.
  const auto battery_of = [](const IDomainObject* configuration) -> int64_t {
    const clip::Integer* battery = dynamic_cast<const SensorConfiguration&>(*configuration).get_battery();
    return battery == nullptr ? -1 : battery->get();
  };
  const clip::Integer given_battery(7);
  // Only the battery is set, so this covers a sparse configuration; the pending list and LED
  // indication have a test of their own.
  SensorConfiguration plain;
  plain.set_battery(&given_battery);
  auto own = TestFixture::sample_configuration(3);
  own->set_battery(&given_battery);
  auto other = TestFixture::other_configuration();
  other->set_battery(&given_battery);
  const int64_t held = battery_of(Row::sample(1)->get_configuration());
  // Guards the fingerprint: a held battery of 7 would hide whether the given configuration was
  // taken.
  ASSERT_NE(7, held);

  // Same layout as the table for states. battery_after is 7 where the input is accepted and the
  // held value where it is refused; in the null row it is read only after
  // update_configuration_internal.
  const struct {
    const char* label;
    const IDeviceConfiguration* given;
    ReturnCode code;
    bool cleared;
    int64_t battery_after;
    bool kept;  // adopt_configuration stores the very object it is handed
  } cases[] = {
      {"null", nullptr, RETURN_CODE_SUCCESS, true, held, false},
      {"a plain sensor configuration", &plain, RETURN_CODE_SUCCESS, false, 7, false},
      {"the family's own configuration", own.get(), RETURN_CODE_SUCCESS, false, 7, true},
      {"another family's configuration", other.get(), RETURN_CODE_WRONG_PARAMETER, false, held, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    for (const bool adopt : {false, true}) {
      SCOPED_TRACE(adopt ? "adopt_configuration" : "set_configuration");
      Linked<Row> linked;
      std::unique_ptr<SensorConfiguration> handed(
          c.given != nullptr ? dynamic_cast<const SensorConfiguration&>(*c.given).clone() : nullptr);
      // Remembered for an identity check after ownership has moved, and not to be dereferenced.
      const SensorConfiguration* handed_object = handed.get();
      EXPECT_EQ(c.code, adopt ? linked.sensor->adopt_configuration(std::move(handed))
                              : linked.sensor->set_configuration(c.given));
      if (c.cleared) {
        EXPECT_EQ(nullptr, linked.sensor->get_configuration());
      } else {
        ASSERT_NE(nullptr, linked.sensor->get_configuration());
        // A plain SensorConfiguration must have become the family's class by now, whichever of the
        // two operations took it.
        EXPECT_EQ(typeid(Configuration), typeid(*linked.sensor->get_configuration()));
        EXPECT_EQ(c.battery_after, battery_of(linked.sensor->get_configuration()));
        EXPECT_EQ(linked.sensor.get(), linked.sensor->get_configuration()->get_parent());
        // Only the family's own configuration, and only when adopted, may end up stored as the
        // same object.
        EXPECT_EQ(adopt && c.kept, linked.sensor->get_configuration() == handed_object);
      }
    }
    {
      Linked<Row> linked;
      // Null is a successful no-op here, in contrast to set_configuration, which removes the
      // configuration.
      EXPECT_EQ(c.code, linked.sensor->update_configuration_internal(c.given));
      ASSERT_NE(nullptr, linked.sensor->get_configuration());
      EXPECT_EQ(typeid(Configuration), typeid(*linked.sensor->get_configuration()));
      EXPECT_EQ(c.battery_after, battery_of(linked.sensor->get_configuration()));
    }
    {
      Linked<Row> linked;
      ResponseRecorder recorder;
      linked.sensor->update_configuration(c.given, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, false);
      // As with states, either the bridge gets one operation or the recorder gets one response,
      // never both.
      if (c.given != nullptr && c.code == RETURN_CODE_SUCCESS) {
        EXPECT_EQ(0u, recorder.count());
        ASSERT_EQ(1u, linked.bridge.operations.count());
        const IDomainObject* sent = linked.bridge.operations.events()[0].value.object.get();
        EXPECT_EQ(typeid(Configuration), typeid(*sent));
        EXPECT_EQ(7, battery_of(sent));
      } else {
        EXPECT_EQ(0u, linked.bridge.operations.count());
        ASSERT_EQ(1u, recorder.count());
        // Null has its own code on this path, since the table's SUCCESS describes the operations
        // that accept it.
        EXPECT_EQ(c.given == nullptr ? RETURN_CODE_NULL_PARAMETER : c.code, recorder.events()[0].value.code);
      }
    }
  }
}

// ---------------------------------------------------------------- configurations

TYPED_TEST(SensorFamiliesTest, PendingListAndLedIndicationSurviveClonesAndWrites) {
  using Row = TypeParam;
  using Configuration = typename TestFixture::Configuration;
  const auto configuration = TestFixture::sample_configuration();
  // Required of every row, including those whose full constructor has no parameter for one or both
  // values. A Switch configuration carries both, so a clone or conversion that relied on its
  // twelve-value constructor alone would lose them.
  ASSERT_NE(nullptr, configuration->get_pending());
  ASSERT_NE(nullptr, configuration->get_led_indication());

  const std::unique_ptr<Configuration> copy(configuration->clone());
  EXPECT_TRUE(copy->equals(*configuration));
  ASSERT_NE(nullptr, copy->get_pending());
  EXPECT_TRUE(clip::is_equal(configuration->get_pending(), copy->get_pending()));
  EXPECT_TRUE(clip::is_equal(configuration->get_led_indication(), copy->get_led_indication()));

  // Copies the common values into the base class, dropping what belongs to the family. It must
  // bring the pending list and LED indication along, because both loop passes compare against the
  // original.
  const SensorConfiguration plain(configuration.get());
  const struct {
    const char* label;
    const IDeviceConfiguration* given;
  } givens[] = {{"the family's", configuration.get()}, {"a plain one", &plain}};
  for (const auto& g : givens) {
    SCOPED_TRACE(g.label);
    // First path: the values as the sensor stores them.
    Linked<Row> set;
    ASSERT_EQ(RETURN_CODE_SUCCESS, set.sensor->set_configuration(g.given));
    EXPECT_TRUE(clip::is_equal(configuration->get_pending(), set.sensor->get_configuration()->get_pending()));
    EXPECT_TRUE(
        clip::is_equal(configuration->get_led_indication(), set.sensor->get_configuration()->get_led_indication()));

    // Second path: the values as they leave for the bridge. This conversion is checked apart from
    // the stored one, so a loss in either shows up.
    Linked<Row> sent;
    ResponseRecorder recorder;
    sent.sensor->update_configuration(g.given, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, false);
    // Has to stop the test on failure, because the next line reads the first recorded operation.
    ASSERT_EQ(1u, sent.bridge.operations.count());
    const auto& object = dynamic_cast<const SensorConfiguration&>(*sent.bridge.operations.events()[0].value.object);
    EXPECT_TRUE(clip::is_equal(configuration->get_pending(), object.get_pending()));
    EXPECT_TRUE(clip::is_equal(configuration->get_led_indication(), object.get_led_indication()));
  }
}

TYPED_TEST(SensorFamiliesTest, FullConstructorTakesTheFamilysCommonValues) {
  using Row = TypeParam;
  // Kept in a variable because it is both the source of the arguments and the reference for the
  // comparisons.
  const CommonValues common;
  const auto configuration = Row::full_configuration(*common.v);
  EXPECT_EQ(Row::CONFIGURATION, configuration->get_type());
  EXPECT_TRUE(clip::is_equal(common.v->get_name(), configuration->get_name()));
  EXPECT_TRUE(clip::is_equal(common.v->get_unique_id(), configuration->get_unique_id()));
  EXPECT_TRUE(clip::is_equal(common.v->get_url(), configuration->get_url()));
  EXPECT_TRUE(clip::is_equal(common.v->get_battery(), configuration->get_battery()));
  // Both sides are booleans, so this checks presence and absence alike. A LED_ONLY row must have a
  // null pending list and a non-null LED indication.
  EXPECT_EQ(Row::FULL == FullForm::PENDING_AND_LED, configuration->get_pending() != nullptr);
  EXPECT_EQ(Row::FULL != FullForm::NEITHER, configuration->get_led_indication() != nullptr);
  // The clone must also reproduce values that are absent, such as the pending list of a LED_ONLY
  // row.
  const std::unique_ptr<typename TestFixture::Configuration> copy(configuration->clone());
  EXPECT_TRUE(copy->equals(*configuration));
}

TYPED_TEST(SensorFamiliesTest, ConfigurationDeltaAgainstAnotherFamily) {
  using Row = TypeParam;
  using Configuration = typename TestFixture::Configuration;
  const auto configuration = TestFixture::sample_configuration();
  auto other = TestFixture::other_configuration();
  const clip::Integer battery(3);
  // Plants one difference with a known value, so a family that compares across classes has exactly
  // this to report among the common values.
  other->set_battery(&battery);

  const auto delta = configuration->get_deltas(other.get());
  ASSERT_NE(nullptr, delta);
  EXPECT_EQ(typeid(Configuration), typeid(*delta));
  const auto& typed = dynamic_cast<const Configuration&>(*delta);
  // An ordinary if, so both branches must compile for every row although only one of them runs for
  // each.
  if (Row::CONFIGURATION_DELTA_CHECKS_CLASS) {
    EXPECT_TRUE(typed.is_empty());
  } else {
    ASSERT_NE(nullptr, typed.get_battery());
    EXPECT_EQ(3, typed.get_battery()->get());
    EXPECT_EQ(nullptr, typed.get_name());  // the samples share every other common value
  }
  // These two do not depend on the row: even a family that produces a delta against another class
  // is not equal to it and refuses to be updated from it.
  EXPECT_FALSE(configuration->equals(*other));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, configuration->update_internal(other.get()));
  // The refused update must not have written anything, so the object is compared with a fresh copy
  // of the same sample.
  EXPECT_TRUE(configuration->equals(*TestFixture::sample_configuration()));

  // A plain configuration is no family's either.
  const SensorConfiguration plain(other.get());
  const auto plain_delta = configuration->get_deltas(&plain);
  EXPECT_EQ(Row::CONFIGURATION_DELTA_CHECKS_CLASS, plain_delta->is_empty());
}

// ---------------------------------------------------------------- contract

TYPED_TEST(SensorFamiliesTest, SensorKeepsTheContract) {
  using Row = TypeParam;
  using S = typename Row::S;
  zub_test::DomainObjectContract<S> contract;
  // Variant 2 is used here and for the other family, so the two differ in class and not in the
  // variant asked for.
  contract.make_full = [] { return Row::sample(2); };
  // Has to change something the full sample contains, otherwise the mutated object would still
  // equal the original. Removing the software-update data does so without touching the state or
  // configuration.
  contract.mutate = [](S& sensor) { sensor.set_device_software_update(nullptr); };
  contract.make_other = [] { return TestFixture::Other::sample(2); };
  // Lists the three objects a full sensor owns. A new owned object would have to be added here to
  // come under the contract.
  contract.children = [](const S& sensor) {
    return std::vector<const IDomainObject*>{sensor.get_state(), sensor.get_configuration(),
                                             sensor.get_device_software_update()};
  };
  // Devices: the fresh delta carries default software-update data, and a
  // null replace is refused as another kind.
  contract.fresh_delta_empty = false;
  contract.null_replace_code = RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  zub_test::expect_domain_object_contract(contract);
}

TYPED_TEST(SensorFamiliesTest, StateKeepsTheContract) {
  using State = typename TestFixture::State;
  zub_test::DomainObjectContract<State> contract;
  contract.make_full = [] { return TestFixture::sample_state(2); };
  contract.mutate = [](State& state) {
    // A time stamp far from the other ones used in this suite, so the mutated state differs from
    // the sample.
    const clip::Date other_time{zubsdk_lib::Date(uint64_t{1})};
    state.set_last_updated(&other_time);
  };
  contract.make_other = [] { return TestFixture::other_state(); };
  contract.self_setters.push_back(
      zub_test::self_setter<State>("last updated", &SensorState::get_last_updated, &SensorState::set_last_updated));
  zub_test::expect_domain_object_contract(contract);
}

TYPED_TEST(SensorFamiliesTest, ConfigurationKeepsTheContract) {
  using Configuration = typename TestFixture::Configuration;
  zub_test::DomainObjectContract<Configuration> contract;
  contract.make_full = [] { return TestFixture::sample_configuration(2); };
  contract.mutate = [](Configuration& configuration) {
    // The local ends with the lambda, so the setter must not keep this pointer; the value only has
    // to differ from the battery in variant 2.
    const clip::Integer battery(1);
    configuration.set_battery(&battery);
  };
  // Not another family's: the families without values of their own take a
  // delta against any sensor configuration (tested above).
  contract.make_other = [] { return ModelSamples::light_configuration(); };
  contract.self_setters.push_back(zub_test::self_setter<Configuration>("pending", &SensorConfiguration::get_pending,
                                                                       &SensorConfiguration::set_pending));
  zub_test::expect_domain_object_contract(contract);
}

}  // namespace
