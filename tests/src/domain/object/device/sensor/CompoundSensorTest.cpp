/*
 * Checks how a compound sensor, one device wrapped around several member sensors, derives its own
 * data and passes work on to its members. Members come from a local helper or from ready-made
 * samples, are handed over as a plain pointer list, and the compound's answers are then compared
 * with theirs. The recurring theme is the split between what the compound holds itself
 * (identifier, type, a small configuration) and what lives in the members (state, full
 * configuration, software update). Tests share no mutable state, but inside a test the steps often
 * build on each other, so their order matters.
 */
#include "src/domain/object/device/sensor/CompoundSensor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensor.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "test_support/DynamicType.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/TestSensorFamily.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::RecordingBridge;

// Passed by address to each sensor the helper builds; having static storage, it outlives all of
// them.
const clip::String ZLL_TYPE("ZLLTestKind");

// A member of class Member with identifier id; a configuration of model_id
// named name unless model_id is null.
template <typename Member>
std::unique_ptr<Member> member(const char* id, const char* model_id, const char* name = "member") {
  // The id doubles as the seed for the sample state and configuration, so it must start with a
  // number: std::stoi throws on text such as "aa". Different ids therefore ask for different
  // samples.
  const clip::String identifier(id);
  const auto state = ModelSamples::sensor_state(std::stoi(id));
  // Stays null when model_id is null, and the sensor is then constructed with a null
  // configuration. Several tests depend on that to get a member with no model id.
  std::unique_ptr<SensorConfiguration> configuration;
  if (model_id != nullptr) {
    configuration = ModelSamples::sensor_configuration(std::stoi(id), model_id);
    const clip::String member_name(name);
    configuration->set_name(&member_name);
  }
  // The identifier, state and configuration are destroyed when this function returns, so a Member
  // class used here must not hold on to the pointers it is given.
  return std::make_unique<Member>(&identifier, &ZLL_TYPE, state.get(), configuration.get());
}

// The result holds borrowed pointers. The tests keep ownership in unique_ptr locals declared
// before the compound, so the members are destroyed after it.
zubsdk_lib::Vector<IDevice*> list(std::initializer_list<IDevice*> devices) {
  zubsdk_lib::Vector<IDevice*> result;
  for (IDevice* device : devices) result.push_back(device);
  return result;
}

// ---------------------------------------------------------------- construction

TEST(CompoundSensorTest, TheCatalogueModelsMainMemberDescribesTheCompound) {
  // The sample index shows up in the identifier: index 1 gives an address ending in 1, index 2 one
  // ending in 2.
  const auto compound = ModelSamples::compound_sensor(1);  // light level, presence, temperature
  const SensorConfiguration* configuration = compound->get_configuration();
  ASSERT_NE(nullptr, configuration);
  // The parent is the compound, not a member, so this is a configuration object of its own and not
  // the main member's handed through.
  EXPECT_EQ(compound.get(), configuration->get_parent());
  EXPECT_STREQ("Motion", configuration->get_name()->get());
  EXPECT_STREQ("Motion", compound->get_name()->get());
  EXPECT_STREQ(ModelSamples::COMPOUND_SENSOR_MODEL_ID, configuration->get_model_id()->get());
  EXPECT_STREQ("Example Sensors", configuration->get_manufacturer_name()->get());
  EXPECT_STREQ("6.1.1.27575", configuration->get_sw_version()->get());
  // The unique id equals the compound's own identifier, while name, model, manufacturer and
  // version describe the main member.
  EXPECT_STREQ("02:00:5e:00:00:1", configuration->get_unique_id()->get());
  EXPECT_STREQ("02:00:5e:00:00:1", compound->get_identifier()->get());
  EXPECT_EQ(nullptr, configuration->is_on());  // nothing else is taken
  EXPECT_EQ(SENSOR_SUB_TYPE_UNKNOWN, compound->get_sensor_sub_type());
  EXPECT_EQ(nullptr, compound->get_sensor_type());
  for (IDevice* device : compound->get_devices_internal()) {
    // Membership also sets the parent. The cast brings both sides to the same base pointer type
    // for the comparison.
    EXPECT_EQ(static_cast<IDomainObject*>(compound.get()), device->get_parent());
  }
}

TEST(CompoundSensorTest, OtherwiseTheFirstMemberDescribesItOrNothingDoes) {
  {
    SCOPED_TRACE("a model the catalogue does not know");
    // The first member is deliberately named "Level" and the second "Motion", so the resulting
    // name tells which one was picked: with an unknown model, position decides and not the sensor
    // kind.
    const auto level = member<zub_test::TestLightLevelSensor>("1", "SML999", "Level");
    const auto presence = member<zub_test::TestPresenceSensor>("2", "SML999", "Motion");
    const CompoundSensor compound("aa", DOMAIN_TYPE_COMPOUND_SENSOR, list({level.get(), presence.get()}), true);
    ASSERT_NE(nullptr, compound.get_name());
    EXPECT_STREQ("Level", compound.get_name()->get());
    EXPECT_STREQ("SML999", compound.get_configuration()->get_model_id()->get());
  }
  {
    SCOPED_TRACE("the first member has no configuration, so no model id to look up");
    const auto level = member<zub_test::TestLightLevelSensor>("1", nullptr);
    // This member does carry a known model id, yet the result is still null: the search does not
    // move on to a later member when the first has no configuration.
    const auto presence = member<zub_test::TestPresenceSensor>("2", ModelSamples::COMPOUND_SENSOR_MODEL_ID);
    const CompoundSensor compound("aa", DOMAIN_TYPE_COMPOUND_SENSOR, list({level.get(), presence.get()}), true);
    EXPECT_EQ(nullptr, compound.get_configuration());
  }
}

TEST(CompoundSensorTest, AMainMemberWithoutConfigurationLeavesTheCompoundWithout) {
  // The catalogue's model names the presence member main; it has none.
  const auto level = member<zub_test::TestLightLevelSensor>("1", ModelSamples::COMPOUND_SENSOR_MODEL_ID);
  const auto presence = member<zub_test::TestPresenceSensor>("2", nullptr);
  const CompoundSensor compound("aa", DOMAIN_TYPE_COMPOUND_SENSOR, list({level.get(), presence.get()}), false);
  EXPECT_EQ(nullptr, compound.get_configuration());
  EXPECT_EQ(nullptr, compound.get_name());
  // A default-constructed compound has a type but no members. Being empty does not make it
  // complete, since its device count is unknown.
  const CompoundSensor none;
  EXPECT_EQ(DOMAIN_TYPE_COMPOUND_SENSOR, none.get_type());
  EXPECT_EQ(nullptr, none.get_configuration());
  EXPECT_EQ(nullptr, none.get_device_software_update());
  EXPECT_FALSE(none.is_complete());
  EXPECT_FALSE(none.has_known_device_count());
  EXPECT_TRUE(none.is_empty());
}

// The same main-member rows with the real presence, light-level and
// temperature families as members.
TEST(CompoundSensorTest, TheRealFamiliesFindTheirMainMember) {
  const auto presence = member<PresenceSensor>("2", ModelSamples::COMPOUND_SENSOR_MODEL_ID, "Motion");
  const auto level = member<LightLevelSensor>("1", ModelSamples::COMPOUND_SENSOR_MODEL_ID, "Level");
  const auto temperature = member<TemperatureSensor>("3", ModelSamples::COMPOUND_SENSOR_MODEL_ID, "Warmth");
  const auto unknown_presence = member<PresenceSensor>("2", "SML999", "Motion");
  const auto unknown_level = member<LightLevelSensor>("1", "SML999", "Level");
  const auto bare_presence = member<PresenceSensor>("2", nullptr);
  // Rows vary order and membership. With {temperature, level} the model is known but its main kind
  // is absent, so the first member gives "Warmth". With {level, bare presence} the main kind is
  // present but has no configuration, so the answer is null and not "Level".
  const struct {
    const char* label;
    std::vector<IDevice*> members;
    const char* name;  // of the compound's configuration; null: none
  } cases[] = {
      {"presence in the middle", {level.get(), presence.get(), temperature.get()}, "Motion"},
      {"presence last", {temperature.get(), level.get(), presence.get()}, "Motion"},
      {"presence first", {presence.get(), temperature.get(), level.get()}, "Motion"},
      {"no presence member: the first", {temperature.get(), level.get()}, "Warmth"},
      {"a model the catalogue does not know: the first", {unknown_level.get(), unknown_presence.get()}, "Level"},
      {"the main member has no configuration", {level.get(), bare_presence.get()}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    zubsdk_lib::Vector<IDevice*> members;
    // The table uses std::vector for its brace lists; the constructor takes the library's own
    // vector, so the pointers are copied across for each row.
    for (IDevice* device : c.members) members.push_back(device);
    const CompoundSensor compound("02:00:5e:00:00:07", DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR, members,
                                  true);
    if (c.name == nullptr) {
      EXPECT_EQ(nullptr, compound.get_configuration());
      EXPECT_EQ(nullptr, compound.get_name());
      continue;
    }
    const SensorConfiguration* configuration = compound.get_configuration();
    ASSERT_NE(nullptr, configuration);
    // Compares the exact dynamic class, so a class derived from SensorConfiguration would fail
    // here.
    EXPECT_EQ(typeid(SensorConfiguration), zub_test::dynamic_type(*configuration));
    EXPECT_STREQ(c.name, configuration->get_name()->get());
    EXPECT_STREQ(c.name, compound.get_name()->get());
    EXPECT_STREQ("02:00:5e:00:00:07", configuration->get_unique_id()->get());
    EXPECT_STREQ("Example Sensors", configuration->get_manufacturer_name()->get());
    EXPECT_EQ(nullptr, configuration->get_battery());
  }
}

// A compound answers to its own type and to the general kinds above it, but not to the kinds of
// its members: it contains a presence sensor and still says false to that type.
TEST(CompoundSensorTest, KindsOfTheCatalogueCompound) {
  const auto compound = ModelSamples::compound_sensor();
  const struct {
    DomainType type;
    bool answer;
  } cases[] = {
      {DOMAIN_TYPE_COMPOUND_SENSOR, true},
      {DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR, true},
      {DOMAIN_TYPE_SENSOR, true},
      {DOMAIN_TYPE_COMPOUND_DEVICE, true},
      {DOMAIN_TYPE_DEVICE, true},
      {DOMAIN_TYPE_DOMAIN_OBJECT, true},
      {DOMAIN_TYPE_PRESENCE_SENSOR, false},
      {DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, false},
      {DOMAIN_TYPE_COMPOUND_LIGHT, false},
  };
  for (const auto& c : cases) {
    // Rows have no text label, so the type value is what identifies a failing one.
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.answer, compound->is_of_type(c.type));
  }
  EXPECT_EQ(DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR, compound->get_type());
}

// ---------------------------------------------------------------- state and writes

TEST(CompoundSensorTest, StatesAndConfigurationsGoToTheMembers) {
  auto compound = ModelSamples::compound_sensor();
  EXPECT_EQ(nullptr, compound->get_state());  // although every member has one
  // Snapshot taken before the refused writes. Comparing against it afterwards shows that a light's
  // state or configuration is turned down without leaving a partial change.
  const std::unique_ptr<CompoundSensor> before(compound->clone());

  const auto light_state = ModelSamples::light_state();
  const auto light_configuration = ModelSamples::light_configuration();
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, compound->set_state(light_state.get()));
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, compound->set_configuration(light_configuration.get()));
  EXPECT_TRUE(compound->equals(*before));
  for (IDevice* device : compound->get_devices_internal()) {
    EXPECT_NE(nullptr, device->get_state());
  }

  // One state object is sent through the compound and must arrive in each member.
  const auto later = ModelSamples::sensor_state(9);
  EXPECT_EQ(RETURN_CODE_SUCCESS, compound->update_state_internal(later.get()));
  for (IDevice* device : compound->get_devices_internal()) {
    EXPECT_TRUE(device->get_state()->equals(*later));
  }
  const auto configuration = ModelSamples::sensor_configuration(9);
  // The write reaches the members but leaves the compound's own configuration alone, so after this
  // call its name no longer follows the main member's.
  EXPECT_EQ(RETURN_CODE_SUCCESS, compound->set_configuration(configuration.get()));
  EXPECT_STREQ("Motion", compound->get_name()->get());  // its own stays
  // Null is accepted, unlike a state of the wrong class, and clears the state of each member. The
  // loop below also confirms that clearing states leaves the configurations written just before
  // untouched.
  EXPECT_EQ(RETURN_CODE_SUCCESS, compound->set_state(nullptr));
  for (IDevice* device : compound->get_devices_internal()) {
    EXPECT_EQ(nullptr, device->get_state());
    EXPECT_TRUE(device->get_configuration()->equals(*configuration));
  }

  const auto update = ModelSamples::software_update();
  compound->set_device_software_update(update.get());
  for (IDevice* device : compound->get_devices_internal()) {
    EXPECT_TRUE(device->get_device_software_update()->equals(*update));
  }
  // Compares addresses, not contents: the compound's getter returns the very object held by its
  // first member, so it has no separate copy to keep in step.
  EXPECT_EQ(compound->get_devices_internal()[0]->get_device_software_update(),
            compound->get_device_software_update());
}

TEST(CompoundSensorTest, WritesAndFetchesAreRefusedAtOnce) {
  RecordingBridge bridge;
  auto compound = ModelSamples::compound_sensor();
  // The parent link is how the calls that take no bridge argument can still report one in their
  // response.
  compound->set_parent(&bridge);
  const auto state = ModelSamples::sensor_state(1);
  const auto configuration = ModelSamples::sensor_configuration(1);
  zub_test::ResponseRecorder recorder;
  compound->update_state(state.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, true);
  compound->update_configuration(configuration.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, false);
  compound->fetch(BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  compound->fetch(&bridge, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  // Counted straight after the calls with no waiting, so all four responses must already have been
  // delivered when the calls return. The thread check below confirms they ran on the caller's
  // thread.
  ASSERT_EQ(4u, recorder.count());
  for (const auto& event : recorder.events()) {
    EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, event.value.code);
    EXPECT_EQ(std::this_thread::get_id(), event.thread);
    EXPECT_EQ(static_cast<IBridge*>(&bridge), event.value.bridge);
  }
  // The refusal happens before the bridge is involved: neither an operation nor a fetch reaches
  // it.
  EXPECT_EQ(0u, bridge.operations.count());
  EXPECT_EQ(0u, bridge.fetches.count());
}

// ---------------------------------------------------------------- deltas, merges, copies

TEST(CompoundSensorTest, DeltasCompareMembersIndexByIndexOrHoldOwnMembersWhenCountsDiffer) {
  const auto compound = ModelSamples::compound_sensor(1);
  const std::unique_ptr<CompoundSensor> twin(compound->clone());
  EXPECT_TRUE(compound->get_deltas(twin.get())->is_empty());
  EXPECT_TRUE(compound->equals(*twin));

  // A member's state changed: the delta holds that member's delta only.
  std::unique_ptr<CompoundSensor> changed(compound->clone());
  const auto later = ModelSamples::sensor_state(42);
  const_cast<IDevice*>(changed->get_devices_internal()[2])->set_state(later.get());
  const auto delta = compound->get_deltas(changed.get());
  const auto& typed = dynamic_cast<const CompoundSensor&>(*delta);
  // Unchanged members keep a slot, so positions in the delta match positions in the compound. Here
  // slot 0 is empty and slot 2 carries the changed state.
  ASSERT_EQ(3u, typed.get_devices_internal().size());
  EXPECT_TRUE(typed.get_devices_internal()[0]->is_empty());
  EXPECT_FALSE(typed.get_devices_internal()[2]->is_empty());
  EXPECT_FALSE(compound->equals(*changed));

  // One member more on the other side: clones of this compound's members.
  const auto extra = member<zub_test::TestPresenceSensor>("77", ModelSamples::COMPOUND_SENSOR_MODEL_ID);
  // Copies the pointers, not the sensors; the first three still belong to the compound under test
  // and the fourth to extra.
  zubsdk_lib::Vector<IDevice*> four = compound->get_devices_internal();
  four.push_back(extra.get());
  const CompoundSensor bigger("02:00:5e:00:00:1", compound->get_type(), four, true);
  const auto grown = compound->get_deltas(&bigger);
  const auto& grown_delta = dynamic_cast<const CompoundSensor&>(*grown);
  // With three members against four, no pairing by index is attempted. The delta carries this
  // side's three members in full, and the added sensor "77" does not appear in it.
  ASSERT_EQ(3u, grown_delta.get_devices_internal().size());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(grown_delta.get_devices_internal()[i]->equals(*compound->get_devices_internal()[i]));
  }
  EXPECT_FALSE(grown->is_empty());

  // Another class gives an empty compound.
  const auto light = ModelSamples::light_point();
  // An empty delta therefore does not prove equality: a light or a null argument gives one too.
  // Use equals for that question.
  EXPECT_TRUE(compound->get_deltas(light.get())->is_empty());
  EXPECT_TRUE(compound->get_deltas(nullptr)->is_empty());
}

TEST(CompoundSensorTest, RemoveSensorTwice) {
  auto compound = ModelSamples::compound_sensor(0);  // members 1, 2, 3
  const clip::String two("2");
  EXPECT_TRUE(compound->is_complete());
  EXPECT_EQ(RETURN_CODE_SUCCESS, compound->remove_sensor(&two));
  // Taking away one of three members is enough to end completeness.
  EXPECT_FALSE(compound->is_complete());
  EXPECT_EQ(2u, compound->get_devices_internal().size());
  // Repeating the removal is harmless: it reports that the item is missing and the remaining two
  // members stay.
  EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, compound->remove_sensor(&two));
  EXPECT_EQ(2u, compound->get_devices_internal().size());
}

TEST(CompoundSensorTest, MergesTakeIdentifierAndUpdateDataReplaceKeepsTheMembersStates) {
  auto receiver = ModelSamples::compound_sensor(1);
  auto other = ModelSamples::compound_sensor(2);
  // Clearing this first makes the merge visible: the receiver's members can only end up without
  // update data if the null is carried over too.
  other->set_device_software_update(nullptr);

  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(other.get()));
  EXPECT_STREQ("02:00:5e:00:00:2", receiver->get_identifier()->get());
  for (IDevice* device : receiver->get_devices_internal()) {
    EXPECT_EQ(nullptr, device->get_device_software_update());
  }
  // An update takes over the identifier but not the member list. The receiver came from sample 1,
  // whose first member has id "4".
  EXPECT_STREQ("4", receiver->get_devices_internal()[0]->get_identifier()->get());  // members stay

  auto replaced = ModelSamples::compound_sensor(1);
  // Replacing, in contrast to updating, swaps in the other side's members. They equal the
  // originals but have the receiver as parent, so they are separate objects and the other compound
  // keeps its own.
  EXPECT_EQ(RETURN_CODE_SUCCESS, replaced->replace_internal(other.get()));
  ASSERT_EQ(3u, replaced->get_devices_internal().size());
  for (std::size_t i = 0; i < 3; ++i) {
    const IDevice* mine = replaced->get_devices_internal()[i];
    const IDevice* theirs = other->get_devices_internal()[i];
    EXPECT_TRUE(mine->equals(*theirs));
    ASSERT_NE(nullptr, mine->get_state());  // states kept, not cleared
    EXPECT_TRUE(mine->get_state()->equals(*theirs->get_state()));
    EXPECT_EQ(static_cast<IDomainObject*>(replaced.get()), mine->get_parent());
  }

  const auto light = ModelSamples::light_point();
  // Null and a wrong class are told apart by different return codes.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, replaced->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, replaced->update_internal(light.get()));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, replaced->replace_internal(light.get()));
}

TEST(CompoundSensorTest, ClonesKeepTheKnownCountOnlyWhenKnown) {
  const auto known = ModelSamples::compound_sensor(1);
  const std::unique_ptr<CompoundSensor> known_copy(known->clone());
  EXPECT_TRUE(known_copy->has_known_device_count());
  EXPECT_EQ(3u, known_copy->get_known_device_count());
  EXPECT_TRUE(known_copy->is_complete());
  EXPECT_TRUE(known_copy->equals(*known));
  EXPECT_EQ(typeid(CompoundSensor), zub_test::dynamic_type(*known_copy));

  // Built from the same three members, but false leaves the device count unknown. Its clone must
  // stay incomplete even though three members are present, so a copy may not infer the count from
  // the list.
  const CompoundSensor unknown("aa", DOMAIN_TYPE_COMPOUND_SENSOR, known->get_devices_internal(), false);
  const std::unique_ptr<CompoundSensor> unknown_copy(unknown.clone());
  EXPECT_FALSE(unknown_copy->has_known_device_count());
  EXPECT_FALSE(unknown_copy->is_complete());
  EXPECT_STREQ("aa", unknown_copy->get_identifier()->get());
  EXPECT_STREQ("Motion", unknown_copy->get_name()->get());
}

TEST(CompoundSensorTest, ClonesThroughEveryInterfaceAndDeletionThroughEach) {
  RecordingBridge bridge;
  auto compound = ModelSamples::compound_sensor(1);
  compound->set_parent(&bridge);
  {
    // Calling through a const base reference tests that clone dispatches to the real class, and
    // the base-typed unique_ptr tests deletion through that same interface. Each block below
    // repeats this for another base.
    std::unique_ptr<IDomainObject> through(static_cast<const IDomainObject&>(*compound).clone());
    EXPECT_EQ(typeid(CompoundSensor), zub_test::dynamic_type(*through));
    EXPECT_TRUE(through->equals(*compound));
    // The clone keeps the parent link, so it can still find its bridge; the bridge has to outlive
    // such copies.
    EXPECT_EQ(static_cast<IBridge*>(&bridge), through->get_bridge());
  }
  {
    std::unique_ptr<IDevice> through(static_cast<const IDevice&>(*compound).clone());
    EXPECT_EQ(typeid(CompoundSensor), zub_test::dynamic_type(*through));
    EXPECT_STREQ("Motion", through->get_name()->get());
  }
  {
    // The result is cast back to the compound interface at run time, and a failed cast gives null,
    // hence the assertion before use.
    std::unique_ptr<ICompoundDevice> through(dynamic_cast<ICompoundDevice*>(
        static_cast<const ICompoundDevice&>(*compound).clone()));
    ASSERT_NE(nullptr, through);
    EXPECT_EQ(3u, through->get_devices()->get().size());
  }
  {
    std::unique_ptr<Sensor> through(static_cast<const Sensor&>(*compound).clone());
    EXPECT_EQ(typeid(CompoundSensor), zub_test::dynamic_type(*through));
    // Even seen as a plain Sensor, the copy reports no state of its own; states stay with the
    // members.
    EXPECT_EQ(nullptr, through->get_state());
  }
}

}  // namespace
