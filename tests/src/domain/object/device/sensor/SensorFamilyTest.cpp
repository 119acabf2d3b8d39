// The family pattern, on the test-only families of TestSensorFamily.h.
#include "src/domain/object/device/sensor/FamilySensor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightState.h"
#include "test_support/DynamicType.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/TestSensorFamily.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::OtherFamilySensor;
using zub_test::RecordingBridge;
using zub_test::TestFamilySensor;
using FamilyState = zub_test::TestFamilyState<1>;
using OtherState = zub_test::TestFamilyState<2>;
using FamilyConfiguration = zub_test::TestFamilyConfiguration<1>;
using OtherConfiguration = zub_test::TestFamilyConfiguration<2>;

// Must equal the time in the sample family state, since the refusal cases expect to find it
// unchanged. It differs from GIVEN_TIME so that a stored time tells which state it came from.
constexpr uint64_t HELD_TIME = 1700000000000;
constexpr uint64_t GIVEN_TIME = 1750000000000;
const clip::Date GIVEN_DATE{zubsdk_lib::Date(GIVEN_TIME)};

// The milliseconds of a state's last-updated time, 0 without one.
uint64_t time_of(const IDomainObject* state) {
  // A null state, an object that is no sensor state and a state without a time all give 0, which
  // matches neither of the two times above.
  const auto* sensor_state = dynamic_cast<const SensorState*>(state);
  return sensor_state == nullptr || sensor_state->get_last_updated() == nullptr
             ? 0
             : static_cast<uint64_t>(sensor_state->get_last_updated()->get().get_time_ms());
}

// A family sensor under a recording bridge holding a family state of
// HELD_TIME and a family configuration with battery 50.
struct LinkedFamilySensor {
  // Declared before the sensor so that it is destroyed after it: members go in reverse order, and
  // the sensor holds a pointer to this bridge as its parent.
  RecordingBridge bridge;
  std::unique_ptr<TestFamilySensor> sensor = ModelSamples::test_family_sensor(0);
  // The parent link is what brings the sensor's update calls to the bridge, where the tests read
  // them as recorded operations.
  LinkedFamilySensor() { sensor->set_parent(&bridge); }
};

// Runs five kinds of input through three entry points. Null is where they differ: set_state clears
// the state, update_state reports an error, and update_state_internal succeeds and changes
// nothing.
TEST(SensorFamilyTest, StatesAreTypedBySetStateUpdateStateAndUpdateStateInternal) {
  const SensorState plain(&GIVEN_DATE);
  // The family state takes its flag first and the time second, unlike a plain sensor state, whose
  // first argument is the time.
  const FamilyState own(&clip::Boolean::CLIP_TRUE, &GIVEN_DATE);
  const OtherState other(&clip::Boolean::CLIP_TRUE, &GIVEN_DATE);
  const auto light = ModelSamples::light_state();
  const struct {
    const char* label;
    const IDeviceState* given;
    // For a refusal the stored state must also be the old one, hence HELD_TIME in stored_time of
    // those rows.
    ReturnCode set_code;
    DomainType stored_type;  // 0: no state stored
    uint64_t stored_time;
    ReturnCode update_code;  // the callback's code; 0: recorded, no callback
    DomainType sent_type;
    ReturnCode internal_code;
    // HELD_TIME where nothing was merged, which covers null as well as the refused classes;
    // otherwise GIVEN_TIME.
    uint64_t merged_time;
  } cases[] = {
      {"null", nullptr, RETURN_CODE_SUCCESS, DomainType(0), 0, RETURN_CODE_NULL_PARAMETER, DomainType(0),
       RETURN_CODE_SUCCESS, HELD_TIME},
      {"a plain sensor state", &plain, RETURN_CODE_SUCCESS, FamilyState::TYPE, GIVEN_TIME, RETURN_CODE_SUCCESS,
       FamilyState::TYPE, RETURN_CODE_SUCCESS, GIVEN_TIME},
      {"the family's own state", &own, RETURN_CODE_SUCCESS, FamilyState::TYPE, GIVEN_TIME, RETURN_CODE_SUCCESS,
       FamilyState::TYPE, RETURN_CODE_SUCCESS, GIVEN_TIME},
      {"another family's state", &other, RETURN_CODE_WRONG_PARAMETER, FamilyState::TYPE, HELD_TIME,
       RETURN_CODE_WRONG_PARAMETER, DomainType(0), RETURN_CODE_WRONG_PARAMETER, HELD_TIME},
      {"a light state", light.get(), RETURN_CODE_WRONG_PARAMETER, FamilyState::TYPE, HELD_TIME,
       RETURN_CODE_WRONG_PARAMETER, DomainType(0), RETURN_CODE_WRONG_PARAMETER, HELD_TIME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    {
      SCOPED_TRACE("set_state");
      // Each block starts from a new sensor, so what set_state stored or cleared cannot affect the
      // later blocks.
      LinkedFamilySensor linked;
      EXPECT_EQ(c.set_code, linked.sensor->set_state(c.given));
      const SensorState* stored = linked.sensor->get_state();
      if (c.stored_type == 0) {
        EXPECT_EQ(nullptr, stored);
      } else {
        ASSERT_NE(nullptr, stored);
        // The exact class matters: a plain sensor state must have been converted to the family's
        // class, not stored as it came.
        EXPECT_EQ(typeid(FamilyState), zub_test::dynamic_type(*stored));
        EXPECT_EQ(c.stored_type, stored->get_type());
        EXPECT_EQ(c.stored_time, time_of(stored));
        // The stored state has to point back to the sensor it now belongs to.
        EXPECT_EQ(linked.sensor.get(), stored->get_parent());
      }
    }
    {
      SCOPED_TRACE("update_state");
      LinkedFamilySensor linked;
      zub_test::ResponseRecorder recorder;
      linked.sensor->update_state(c.given, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, false);
      // A refusal must stop before the bridge: no operation is recorded, and the callback gets
      // exactly one response with the code.
      if (c.sent_type == 0) {
        EXPECT_EQ(0u, linked.bridge.operations.count());
        ASSERT_EQ(1u, recorder.count());
        EXPECT_EQ(c.update_code, recorder.events()[0].value.code);
      } else {
        // An accepted update gets no callback here, because the recording bridge only notes the
        // operation and does not answer it.
        EXPECT_EQ(0u, recorder.count());
        ASSERT_EQ(1u, linked.bridge.operations.count());
        const IDomainObject* sent = linked.bridge.operations.events()[0].value.object.get();
        EXPECT_EQ(typeid(FamilyState), zub_test::dynamic_type(*sent));
        EXPECT_EQ(c.sent_type, sent->get_type());
        EXPECT_EQ(GIVEN_TIME, time_of(sent));
        // The object sent has the sensor as its parent even when the caller's state had none.
        EXPECT_EQ(linked.sensor.get(), sent->get_parent());
      }
    }
    {
      SCOPED_TRACE("update_state_internal");
      LinkedFamilySensor linked;
      EXPECT_EQ(c.internal_code, linked.sensor->update_state_internal(c.given));
      // Holds for null too: unlike set_state, the internal update never clears the state.
      ASSERT_NE(nullptr, linked.sensor->get_state());
      EXPECT_EQ(typeid(FamilyState), zub_test::dynamic_type(*linked.sensor->get_state()));
      EXPECT_EQ(c.merged_time, time_of(linked.sensor->get_state()));
    }
  }
}

TEST(SensorFamilyTest, ConfigurationsAreTypedTheSameWay) {
  // Has to differ from the sample's battery of 50, or a refused configuration could not be told
  // from an accepted one.
  const clip::Integer given_battery(7);
  SensorConfiguration plain;
  plain.set_battery(&given_battery);
  FamilyConfiguration own;
  own.set_battery(&given_battery);
  OtherConfiguration other;
  other.set_battery(&given_battery);
  const auto light = ModelSamples::light_configuration();
  // Gives -1 for null, for an object of another kind and for a configuration without a battery, so
  // it can be called on whatever the sensor returns.
  const auto held_battery = [](const IDomainObject* object) -> int64_t {
    const auto* configuration = dynamic_cast<const SensorConfiguration*>(object);
    return configuration == nullptr || configuration->get_battery() == nullptr ? -1
                                                                                : configuration->get_battery()->get();
  };
  // Taken from a temporary sensor. The number is copied out before the sensor is destroyed at the
  // end of the statement, so nothing dangles.
  const int64_t held = held_battery(ModelSamples::test_family_sensor(0)->get_configuration());
  const struct {
    const char* label;
    const IDeviceConfiguration* given;
    ReturnCode code;  // of set_configuration and update_configuration_internal; the callback's on refusal
    bool stored;      // set_configuration leaves a configuration
    // For null this applies to the merge alone, since set_configuration then leaves nothing to
    // read. A refused configuration leaves 50 in both.
    int64_t battery_after;
  } cases[] = {
      {"null", nullptr, RETURN_CODE_SUCCESS, false, held},
      {"a plain sensor configuration", &plain, RETURN_CODE_SUCCESS, true, 7},
      {"the family's own configuration", &own, RETURN_CODE_SUCCESS, true, 7},
      {"another family's configuration", &other, RETURN_CODE_WRONG_PARAMETER, true, held},
      {"a light configuration", light.get(), RETURN_CODE_WRONG_PARAMETER, true, held},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Setting, sending and merging each get a sensor of their own, so every step begins with
    // battery 50.
    LinkedFamilySensor set;
    EXPECT_EQ(c.code, set.sensor->set_configuration(c.given));
    if (c.stored) {
      ASSERT_NE(nullptr, set.sensor->get_configuration());
      EXPECT_EQ(typeid(FamilyConfiguration), zub_test::dynamic_type(*set.sensor->get_configuration()));
      EXPECT_EQ(FamilyConfiguration::TYPE, set.sensor->get_configuration()->get_type());
      EXPECT_EQ(c.battery_after, held_battery(set.sensor->get_configuration()));
    } else {
      EXPECT_EQ(nullptr, set.sensor->get_configuration());
    }

    LinkedFamilySensor sent;
    zub_test::ResponseRecorder recorder;
    sent.sensor->update_configuration(c.given, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, false);
    // The code alone is not enough: null has RETURN_CODE_SUCCESS in the table for setting and
    // merging, yet it must not be sent.
    if (c.given != nullptr && c.code == RETURN_CODE_SUCCESS) {
      ASSERT_EQ(1u, sent.bridge.operations.count());
      const IDomainObject* object = sent.bridge.operations.events()[0].value.object.get();
      EXPECT_EQ(typeid(FamilyConfiguration), zub_test::dynamic_type(*object));
      EXPECT_EQ(7, held_battery(object));
    } else {
      EXPECT_EQ(0u, sent.bridge.operations.count());
      ASSERT_EQ(1u, recorder.count());
      // Null is the one input whose callback code differs from the table: 50 stays stored, and the
      // caller is told RETURN_CODE_NULL_PARAMETER.
      EXPECT_EQ(c.given == nullptr ? RETURN_CODE_NULL_PARAMETER : c.code, recorder.events()[0].value.code);
    }

    LinkedFamilySensor merged;
    EXPECT_EQ(c.code, merged.sensor->update_configuration_internal(c.given));
    EXPECT_EQ(c.battery_after, held_battery(merged.sensor->get_configuration()));
  }
}

TEST(SensorFamilyTest, ConstructorsKindsSubTypesAndDeltas) {
  const TestFamilySensor fresh;
  EXPECT_EQ(zub_test::TestFamily<1>::SENSOR_TYPE, fresh.get_type());
  EXPECT_STREQ("CLIPTestFamily1", fresh.get_sensor_type()->get());
  EXPECT_EQ(SENSOR_SUB_TYPE_CLIP, fresh.get_sensor_sub_type());
  // A family sensor answers to its own type and to the general sensor type, but not to a sibling
  // family's.
  EXPECT_TRUE(fresh.is_of_type(zub_test::TestFamily<1>::SENSOR_TYPE));
  EXPECT_TRUE(fresh.is_of_type(DOMAIN_TYPE_SENSOR));
  EXPECT_FALSE(fresh.is_of_type(zub_test::TestFamily<2>::SENSOR_TYPE));

  // The constructors store another family's state untyped.
  const OtherState foreign(&clip::Boolean::CLIP_FALSE, &GIVEN_DATE);
  const clip::String zgp("ZGPTestFamily1");
  // The text passed in takes the place of the default one and decides the sub type, here ZGP
  // instead of CLIP.
  const TestFamilySensor keeping(nullptr, &zgp, &foreign, nullptr);
  ASSERT_NE(nullptr, keeping.get_state());
  // Only the setters and updates check the class. After construction, code reading the state
  // cannot take for granted that it is of the sensor's family.
  EXPECT_EQ(typeid(OtherState), zub_test::dynamic_type(*keeping.get_state()));
  EXPECT_EQ(SENSOR_SUB_TYPE_ZGP, keeping.get_sensor_sub_type());

  // Deltas are family sensors whose sub type comes from the delta's text.
  const auto a = ModelSamples::test_family_sensor(1);
  // A clone has nothing that differs, so the delta carries no type text. Without a text the sub
  // type is unknown, although both sensors have one.
  const std::unique_ptr<TestFamilySensor> b(a->clone());
  const auto delta = a->get_deltas(b.get());
  ASSERT_NE(nullptr, delta);
  EXPECT_EQ(typeid(TestFamilySensor), zub_test::dynamic_type(*delta));
  EXPECT_EQ(SENSOR_SUB_TYPE_UNKNOWN, dynamic_cast<const TestFamilySensor&>(*delta).get_sensor_sub_type());
  EXPECT_TRUE(delta->is_empty());

  // Equality wants the family's class.
  const Sensor plain(dynamic_cast<const Sensor*>(a.get()));
  // Converted from a itself, so what sets the two apart is the class; the same goes for
  // other_family below.
  EXPECT_FALSE(a->equals(plain));
  const OtherFamilySensor other_family(dynamic_cast<const Sensor*>(a.get()));
  EXPECT_FALSE(a->equals(other_family));
}

TEST(SensorFamilyTest, TheFamilySensorKeepsTheContract) {
  zub_test::DomainObjectContract<TestFamilySensor> contract;
  contract.make_full = [] { return ModelSamples::test_family_sensor(2); };
  // For this to be a change, sample 2 must hold a software update to begin with.
  contract.mutate = [](TestFamilySensor& sensor) { sensor.set_device_software_update(nullptr); };
  contract.make_other = [] { return std::make_unique<OtherFamilySensor>(); };
  // Lists the objects the sensor holds: state, configuration and software update. A new kind of
  // held object needs an entry here to be covered.
  contract.children = [](const TestFamilySensor& sensor) {
    return std::vector<const IDomainObject*>{sensor.get_state(), sensor.get_configuration(),
                                             sensor.get_device_software_update()};
  };
  contract.null_replace_code = RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  contract.fresh_delta_empty = false;
  // Everything above must be filled in before this call, which gets the finished contract.
  zub_test::expect_domain_object_contract(contract);
}

}  // namespace
