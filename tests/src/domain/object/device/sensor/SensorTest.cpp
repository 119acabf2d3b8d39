/*
 * Checks how a sensor derives its sub type and default software-update data, and how it compares,
 * clones, merges and writes itself. Filled objects come from ModelSamples, picked by a variant
 * number, and light objects serve as arguments of the wrong kind. The write tests link a sensor to
 * a recording bridge through set_parent, call update_state or update_configuration, and then read
 * the request back from the bridge's operations. A response recorder holds what reached the
 * callback, and a log capture, created before the call under test, holds the log lines. The
 * setters and the merges with the _internal suffix change the sensor itself, while a write leaves
 * it as it was.
 */
#include "src/domain/object/device/sensor/Sensor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/sensor/SensorUtil.h"
#include "src/domain/object/error/SDKError.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::RecordingBridge;

// The sensor constructors and setters take pointers to clip values, so shared texts are named
// objects whose address can be passed.
const clip::String ID_1("1");
const clip::String ID_2("2");
const clip::String SENSOR_ZLL_TYPE("ZLLPresence");
const clip::String CLIP_TYPE("CLIPGenericFlag");
const clip::String NAME_B("hall");

// Builds a filled sensor whose identifier is the variant as text, so variant 3 gives "3". The type
// text is ZLLPresence for every variant. All the parts are locals that die on return, so the
// returned sensor relies on the constructor keeping copies of its own.
std::unique_ptr<Sensor> sample_sensor(int variant = 0) {
  const clip::String identifier(std::to_string(variant).c_str());
  const auto state = ModelSamples::sensor_state(variant);
  const auto configuration = ModelSamples::sensor_configuration(variant);
  const auto update = ModelSamples::software_update();
  return std::make_unique<Sensor>(&identifier, &SENSOR_ZLL_TYPE, state.get(), configuration.get(), update.get());
}

// Answers -1 both for missing update data and for update data without a state, so a comparison
// fails with a readable number instead of dereferencing null.
int64_t update_state_of(const DeviceSoftwareUpdate* update) {
  return update == nullptr || update->get_update_state() == nullptr ? -1 : update->get_update_state()->get();
}

// ---------------------------------------------------------------- sub types

TEST(SensorUtilTest, SubTypeFromTheTypeTextLastWordFoundWins) {
  // Two rows hold two known words: CLIPZGP must give ZGP and CLIPZLL must give ZLL, so CLIP yields
  // to either of them. The match is case-sensitive, as "clip" stays unknown, and a text without a
  // known word, the empty one included, is unknown too.
  const struct {
    const char* text;
    SensorSubType sub_type;
  } cases[] = {
      {"ZLLPresence", SENSOR_SUB_TYPE_ZLL},
      {"CLIPGenericFlag", SENSOR_SUB_TYPE_CLIP},
      {"ZGPSwitch", SENSOR_SUB_TYPE_ZGP},
      {"CLIPZGP", SENSOR_SUB_TYPE_ZGP},
      {"CLIPZLL", SENSOR_SUB_TYPE_ZLL},
      {"clip", SENSOR_SUB_TYPE_UNKNOWN},
      {"Daylight", SENSOR_SUB_TYPE_UNKNOWN},
      {"Geofence", SENSOR_SUB_TYPE_UNKNOWN},
      {"", SENSOR_SUB_TYPE_UNKNOWN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The helper is asked first and the constructor next, so a row fails if the two ever derive
    // different sub types from one text.
    EXPECT_EQ(c.sub_type, SensorUtil::get_sensor_sub_type(c.text));
    const clip::String type(c.text);
    const Sensor sensor(nullptr, &type, nullptr, nullptr);
    EXPECT_EQ(c.sub_type, sensor.get_sensor_sub_type());
    // A null type afterwards clears the text and keeps the sub type.
    Sensor cleared(nullptr, &type, nullptr, nullptr);
    // The getter must answer from a stored sub type. Working it out again from the current text
    // would turn ZLL into unknown here.
    cleared.set_sensor_type(nullptr);
    EXPECT_EQ(nullptr, cleared.get_sensor_type());
    EXPECT_EQ(c.sub_type, cleared.get_sensor_sub_type());
  }
}

TEST(SensorUtilTest, DefaultSoftwareUpdatePerSubType) {
  // ZLL is the one sub type whose default state is unknown; the other three start as not
  // updatable.
  const struct {
    SensorSubType sub_type;
    int64_t update_state;
  } cases[] = {
      {SENSOR_SUB_TYPE_UNKNOWN, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE},
      {SENSOR_SUB_TYPE_CLIP, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE},
      {SENSOR_SUB_TYPE_ZLL, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN},
      {SENSOR_SUB_TYPE_ZGP, clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub_type);
    const auto update = Sensor::create_default_sw_update(c.sub_type);
    EXPECT_EQ(c.update_state, update_state_of(update.get()));
    // An unknown update state is still a value the object holds. This check tells the ZLL row's
    // UNKNOWN apart from clip::None, which the number alone would not show.
    EXPECT_FALSE(*update->get_update_state() == clip::None());
    EXPECT_EQ(nullptr, update->get_last_install());
  }
  // The four-value constructor takes the default of the derived sub type;
  // the five-value one takes what it is given, none for null.
  const Sensor zll(nullptr, &SENSOR_ZLL_TYPE, nullptr, nullptr);
  // The chain under test runs from the text ZLLPresence to sub type ZLL and from there to the
  // default state UNKNOWN.
  EXPECT_EQ(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN, update_state_of(zll.get_device_software_update()));
  const Sensor clip_sensor(nullptr, &CLIP_TYPE, nullptr, nullptr);
  EXPECT_EQ(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE,
            update_state_of(clip_sensor.get_device_software_update()));
  EXPECT_EQ(nullptr, Sensor(nullptr, &SENSOR_ZLL_TYPE, nullptr, nullptr, nullptr).get_device_software_update());
  // A sensor built without arguments has the unknown sub type and so still receives default update
  // data. Its state, configuration and type are null, yet it is not free of content.
  const Sensor bare;
  EXPECT_EQ(SENSOR_SUB_TYPE_UNKNOWN, bare.get_sensor_sub_type());
  EXPECT_EQ(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_NOT_UPDATABLE,
            update_state_of(bare.get_device_software_update()));
  EXPECT_EQ(nullptr, bare.get_state());
  EXPECT_EQ(nullptr, bare.get_configuration());
  EXPECT_EQ(nullptr, bare.get_sensor_type());
  // From another sensor: null gives an empty sensor without update data.
  const Sensor from_null(static_cast<const Sensor*>(nullptr));
  // Unlike the default constructor above, this one adds no default update data, and that is what
  // lets is_empty answer true.
  EXPECT_EQ(nullptr, from_null.get_device_software_update());
  EXPECT_TRUE(from_null.is_empty());
}

// ---------------------------------------------------------------- contract

TEST(SensorContractTest, SensorStateAndConfigurationKeepTheContract) {
  {
    SCOPED_TRACE("Sensor");
    // Each block fills in a contract object and hands it over last, since the checks run inside
    // expect_domain_object_contract. Fields a block does not assign keep the contract's own
    // defaults.
    zub_test::DomainObjectContract<Sensor> contract;
    contract.make_full = [] { return sample_sensor(3); };
    // What a merge takes: the software-update data (state and configuration
    // are not merged).
    contract.mutate = [](Sensor& sensor) { sensor.set_device_software_update(nullptr); };
    // Replacing a sensor's content with null is expected to answer "unsupported type", whereas
    // merging null into a sensor answers RETURN_CODE_NULL_PARAMETER, as a later test shows. The
    // two state and configuration blocks below leave this field at its default.
    contract.null_replace_code = RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
    contract.fresh_delta_empty = false;  // Sensor() carries default software-update data
    // A light point is a domain object too, so it compiles as an argument and can only be told
    // apart at run time.
    contract.make_other = [] { return ModelSamples::light_point(); };
    // Lists the nested objects the sensor holds. A sensor that gains another nested object needs
    // it added here, or the contract will not look at it.
    contract.children = [](const Sensor& sensor) {
      return std::vector<const IDomainObject*>{sensor.get_state(), sensor.get_configuration(),
                                               sensor.get_device_software_update()};
    };
    contract.self_setters = {zub_test::self_setter<Sensor>("sensor type", &Sensor::get_sensor_type,
                                                           &Sensor::set_sensor_type)};
    zub_test::expect_domain_object_contract(contract);
  }
  {
    SCOPED_TRACE("SensorState");
    zub_test::DomainObjectContract<SensorState> contract;
    contract.make_full = [] { return ModelSamples::sensor_state(3); };
    // The last-updated time is changed because a state merge carries it over; SensorStateTest
    // below checks that merge on its own.
    contract.mutate = [](SensorState& state) {
      const clip::Date later(zubsdk_lib::Date(uint64_t{1800000000000}));
      state.set_last_updated(&later);
    };
    contract.make_other = [] { return ModelSamples::light_state(); };
    contract.self_setters = {zub_test::self_setter<SensorState>("last updated", &SensorState::get_last_updated,
                                                                &SensorState::set_last_updated)};
    zub_test::expect_domain_object_contract(contract);
  }
  {
    SCOPED_TRACE("SensorConfiguration");
    using C = SensorConfiguration;
    zub_test::DomainObjectContract<C> contract;
    contract.make_full = [] { return ModelSamples::sensor_configuration(3); };
    contract.mutate = [](C& configuration) {
      // The integer lives only until the lambda returns, so the setter has to copy the value
      // rather than keep the pointer.
      const clip::Integer battery(1);
      configuration.set_battery(&battery);
      configuration.set_alert(&clip::Alert::LSELECT);
    };
    contract.make_other = [] { return ModelSamples::light_configuration(); };
    contract.self_setters = {
        zub_test::self_setter<C>("on", &C::is_on, &C::set_on),
        zub_test::self_setter<C>("reachable", &C::is_reachable, &C::set_reachable),
        zub_test::self_setter<C>("battery", &C::get_battery, &C::set_battery),
        zub_test::self_setter<C>("alert", &C::get_alert, &C::set_alert),
        zub_test::self_setter<C>("usertest", &C::get_usertest, &C::set_usertest),
        zub_test::self_setter<C>("url", &C::get_url, &C::set_url),
        zub_test::self_setter<C>("recycle", &C::get_recycle, &C::set_recycle),
        zub_test::self_setter<C>("pending", &C::get_pending, &C::set_pending),
        zub_test::self_setter<C>("led indication", &C::get_led_indication, &C::set_led_indication),
    };
    zub_test::expect_domain_object_contract(contract);
  }
}

TEST(SensorConfigurationTest, EveryValueEntersTheDeltaAndTheMergeTakesOnlyWhatOtherHolds) {
  const auto full = ModelSamples::sensor_configuration(1);
  const SensorConfiguration empty;
  // The receiver is the old side and the argument the new one: the delta holds the argument's
  // values that differ from the receiver's. Against an empty configuration that is everything.
  const auto delta = empty.get_deltas(full.get());
  EXPECT_TRUE(delta->equals(*full));  // all fourteen values, no identifier
  // Equal sides give an empty delta object, not a null pointer, so callers may dereference the
  // result.
  EXPECT_TRUE(full->get_deltas(full.get())->is_empty());
  EXPECT_EQ(DOMAIN_TYPE_SENSOR_CONFIGURATION, SensorConfiguration(full.get()).get_type());
  EXPECT_TRUE(SensorConfiguration(full.get()).equals(*full));

  auto receiver = ModelSamples::sensor_configuration(2);
  // Only the battery is set here. After the merge the receiver's battery is 5, while its name
  // "Sensor 2" and its pending value stay, because a null value in the other object means "not
  // given" and does not clear anything.
  SensorConfiguration partial;
  const clip::Integer battery(5);
  partial.set_battery(&battery);
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(&partial));
  EXPECT_TRUE(*receiver->get_battery() == 5);
  EXPECT_STREQ("Sensor 2", receiver->get_name()->get());  // absent in partial: kept
  EXPECT_NE(nullptr, receiver->get_pending());
}

// ---------------------------------------------------------------- setters

TEST(SensorTest, WrongKindSettersAreRefusedWithALogLine) {
  auto subject = sample_sensor();
  // The clone is an owning raw pointer, so it goes straight into a unique_ptr. It is the reference
  // that shows later that the refused setters changed nothing.
  const std::unique_ptr<Sensor> before(subject->clone());
  const auto light_state = ModelSamples::light_state();
  const auto light_configuration = ModelSamples::light_configuration();

  zub_test::LogCapture capture;
  // The setters accept the general device types, so passing a light's state compiles and the kind
  // must be checked at run time.
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, subject->set_state(light_state.get()));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, subject->set_configuration(light_configuration.get()));
  // The whole list is compared, which fixes the order of the two lines and rules out further ones.
  EXPECT_EQ((std::vector<std::string>{"Sensor: state doesn't have the correct type",
                                      "Sensor: configuration doesn't have the correct type"}),
            capture.messages());
  EXPECT_EQ("ERROR", capture.lines()[0].level);
  EXPECT_TRUE(subject->equals(*before));

  // Handing a sensor its own state must be harmless: a setter that freed the old object before
  // reading the new one would read freed memory here. The pointer comparison expects the held
  // object to stay in place, still parented to the sensor.
  const SensorState* held = subject->get_state();
  EXPECT_EQ(RETURN_CODE_SUCCESS, subject->set_state(held));
  EXPECT_EQ(held, subject->get_state());
  EXPECT_EQ(subject.get(), subject->get_state()->get_parent());
  EXPECT_EQ(RETURN_CODE_SUCCESS, subject->set_state(nullptr));
  EXPECT_EQ(nullptr, subject->get_state());
  EXPECT_EQ(RETURN_CODE_SUCCESS, subject->set_configuration(nullptr));
  // Name and unique id are read through the configuration, so with that gone they answer null
  // instead of dereferencing it.
  EXPECT_EQ(nullptr, subject->get_name());
  EXPECT_EQ(nullptr, subject->get_unique_id());
}

// ---------------------------------------------------------------- writes

void expect_refusal(const zub_test::ResponseRecorder& recorder, const IBridge* bridge, ReturnCode code) {
  // The assertion comes before the index because events()[0] needs an entry. ASSERT leaves only
  // this helper on failure; the calling test runs on.
  ASSERT_EQ(1u, recorder.count());
  const auto event = recorder.events()[0];
  // The same thread id shows that the refusal was delivered on the caller's thread and not handed
  // to a worker.
  EXPECT_EQ(std::this_thread::get_id(), event.thread);
  EXPECT_EQ(bridge, event.value.bridge);
  EXPECT_EQ(code, event.value.code);
  ASSERT_EQ(1u, event.value.errors.size());
  // The cast gives null for any other kind of error. The SDK error must repeat the code of the
  // response itself.
  const auto* error = dynamic_cast<const SDKError*>(event.value.errors[0].get());
  ASSERT_NE(nullptr, error);
  EXPECT_EQ(code, error->get_code());
}

// The sensor holds a plain pointer to the bridge as its parent. Members are destroyed in reverse
// order, so declaring the bridge first keeps it alive until the sensor is gone.
struct LinkedSensor {
  RecordingBridge bridge;
  std::unique_ptr<Sensor> sensor = sample_sensor(1);
  // The parent is how a write finds its bridge; without this call it ends in
  // RETURN_CODE_BRIDGE_NOT_SET.
  LinkedSensor() { sensor->set_parent(&bridge); }
};

TEST(SensorWriteTest, RefusalsReachTheCallbackAndSendNothing) {
  const auto light_state = ModelSamples::light_state();
  const auto light_configuration = ModelSamples::light_configuration();
  const auto sensor_state = ModelSamples::sensor_state(5);
  const auto sensor_configuration = ModelSamples::sensor_configuration(5);
  const struct {
    const char* label;
    bool linked;
    const IDeviceState* state;  // the state write when configuration is null
    const IDeviceConfiguration* configuration;
    // Passes null to the write whatever the pointers hold. In the "null configuration" row the
    // configuration only selects which of the two methods is called.
    bool null_wish;
    bool use_delta;
    ReturnCode code;
    // The exact log lines expected. An empty list demands silence: a wrong-kind write reports
    // through the callback alone, unlike the wrong-kind setters, which log an error.
    std::vector<std::string> messages;
  } cases[] = {
      {"null state", true, nullptr, nullptr, true, true, RETURN_CODE_NULL_PARAMETER, {"Sensor: state is null"}},
      {"null configuration", true, nullptr, sensor_configuration.get(), true, true, RETURN_CODE_NULL_PARAMETER,
       {"Sensor: config is null"}},
      {"no bridge, state", false, sensor_state.get(), nullptr, false, true, RETURN_CODE_BRIDGE_NOT_SET,
       {"Device: device is not linked to a bridge"}},
      {"no bridge, configuration", false, nullptr, sensor_configuration.get(), false, false,
       RETURN_CODE_BRIDGE_NOT_SET, {"Device: device is not linked to a bridge"}},
      {"a light state", true, light_state.get(), nullptr, false, false, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, {}},
      {"a light state, delta asked", true, light_state.get(), nullptr, false, true,
       RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, {}},
      {"a light configuration, delta asked", true, nullptr, light_configuration.get(), false, true,
       RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LinkedSensor linked;
    // Undoes the link made by the constructor, so the write finds no bridge and the response must
    // carry a null one.
    if (!c.linked) linked.sensor->set_parent(nullptr);
    zub_test::ResponseRecorder recorder;
    zub_test::LogCapture capture;
    // The configuration pointer chooses the method, and only then does null_wish decide whether
    // null goes in.
    if (c.configuration == nullptr) {
      linked.sensor->update_state(c.null_wish ? nullptr : c.state, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder,
                                  c.use_delta);
    } else {
      linked.sensor->update_configuration(c.null_wish ? nullptr : c.configuration, BRIDGE_CONNECTION_TYPE_LOCAL,
                                          &recorder, c.use_delta);
    }
    // Even a refused write names its bridge in the response, as long as the sensor is linked to
    // one.
    expect_refusal(recorder, c.linked ? static_cast<const IBridge*>(&linked.bridge) : nullptr, c.code);
    EXPECT_EQ(c.messages, capture.messages());
    EXPECT_EQ(0u, linked.bridge.operations.count());
  }
}

TEST(SensorWriteTest, AWishEqualToTheStateHandsOnOneEmptyStateParentedToTheSensor) {
  LinkedSensor linked;
  // A clone of the held state differs in nothing, so the delta computed from it is empty.
  const std::unique_ptr<SensorState> wish(linked.sensor->get_state()->clone());
  zub_test::ResponseRecorder recorder;
  linked.sensor->update_state(wish.get(), BRIDGE_CONNECTION_TYPE_REMOTE, &recorder, true);

  // An empty delta is not a reason to skip the request: the bridge still receives exactly one
  // operation.
  ASSERT_EQ(1u, linked.bridge.operations.count());
  const auto operation = linked.bridge.operations.events()[0].value;
  EXPECT_EQ(OPERATION_TYPE_UPDATE, operation.operation);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, operation.connection_type);
  // The caller's callback goes to the bridge as it is, which makes the bridge responsible for
  // answering.
  EXPECT_EQ(&recorder, operation.callback);
  const auto* sent = dynamic_cast<const SensorState*>(operation.object.get());
  ASSERT_NE(nullptr, sent);
  EXPECT_EQ(DOMAIN_TYPE_SENSOR_STATE, sent->get_type());
  EXPECT_TRUE(sent->is_empty());
  // The delta is a new object, so it must be given the sensor as its parent before it is handed
  // on.
  EXPECT_EQ(linked.sensor.get(), sent->get_parent());
  EXPECT_EQ(0u, recorder.count());  // the bridge answers later
}

TEST(SensorWriteTest, ConfigurationDeltaCarriesOnlyTheChangeWithoutDeltaTheWholeWish) {
  LinkedSensor linked;
  // The getter gives read-only access, so the wish is an edited clone. Only its name differs from
  // what the sensor holds.
  std::unique_ptr<SensorConfiguration> wish(linked.sensor->get_configuration()->clone());
  wish->set_name(&NAME_B);
  // The first two writes pass no callback, which is allowed; their requests are inspected
  // afterwards.
  linked.sensor->update_configuration(wish.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, true);
  linked.sensor->update_configuration(wish.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, false);
  // From here on the bridge answers inside the call, so the recorder is filled by the time the
  // third write returns.
  linked.bridge.set_answer(RecordingBridge::Answer::AT_ONCE, RETURN_CODE_NOT_SUPPORTED);
  zub_test::ResponseRecorder recorder;
  linked.sensor->update_configuration(wish.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, true);

  // The third request counts as well, since the bridge records an operation even when it answers
  // with an error.
  ASSERT_EQ(3u, linked.bridge.operations.count());
  const auto events = linked.bridge.operations.events();
  const auto* delta = dynamic_cast<const SensorConfiguration*>(events[0].value.object.get());
  ASSERT_NE(nullptr, delta);
  EXPECT_STREQ("hall", delta->get_name()->get());
  // On is the same in wish and sensor, so it is left out of the delta as null.
  EXPECT_EQ(nullptr, delta->is_on());
  EXPECT_EQ(linked.sensor.get(), delta->get_parent());
  EXPECT_TRUE(events[1].value.object->equals(*wish));
  // An error answered by the bridge must look like a local refusal: one response, on this thread,
  // with a matching SDK error.
  expect_refusal(recorder, &linked.bridge, RETURN_CODE_NOT_SUPPORTED);
  EXPECT_STRNE("hall", linked.sensor->get_name()->get());  // the sensor itself is unchanged
}

// ---------------------------------------------------------------- deltas, equality, merge

TEST(SensorTest, SensorsDifferingOnlyInTheConfigurationsOnGiveAnOnOnlyDelta) {
  const auto a = sample_sensor(1);
  const std::unique_ptr<Sensor> b(a->clone());
  EXPECT_TRUE(a->equals(*b));
  // The sensor hands out its configuration read-only, so a change means clone, edit and set back.
  auto configuration = std::unique_ptr<SensorConfiguration>(b->get_configuration()->clone());
  configuration->set_on(&clip::Boolean::CLIP_FALSE);
  b->set_configuration(configuration.get());

  const auto delta_object = a->get_deltas(b.get());
  const auto* delta = dynamic_cast<const Sensor*>(delta_object.get());
  ASSERT_NE(nullptr, delta);
  EXPECT_EQ(nullptr, delta->get_identifier());
  EXPECT_EQ(nullptr, delta->get_sensor_type());
  // Equal plain values are missing from the delta as null, but an equal nested object appears as
  // an empty one. Code reading a delta has to test is_empty on these, not just the pointer.
  ASSERT_NE(nullptr, delta->get_state());
  EXPECT_TRUE(delta->get_state()->is_empty());
  ASSERT_NE(nullptr, delta->get_configuration());
  EXPECT_TRUE(*delta->get_configuration()->is_on() == false);
  // Comparing with a configuration that holds nothing but on catches any other value that slips
  // into the delta.
  SensorConfiguration only_on;
  only_on.set_on(&clip::Boolean::CLIP_FALSE);
  EXPECT_TRUE(delta->get_configuration()->equals(only_on));
  ASSERT_NE(nullptr, delta->get_device_software_update());  // the software-update delta, empty
  EXPECT_TRUE(delta->get_device_software_update()->is_empty());
  EXPECT_FALSE(a->equals(*b));

  // States differing only in the last-updated time make the sensors differ.
  const std::unique_ptr<Sensor> c(a->clone());
  // The sample state is a temporary that dies at the end of this statement, so set_state has to
  // copy it.
  c->set_state(ModelSamples::sensor_state(99).get());
  EXPECT_FALSE(a->equals(*c));
}

TEST(SensorTest, MergeTakesTheTypeTextOnlyWhenNoneIsHeldAndLeavesTheSubType) {
  auto typed = sample_sensor(1);  // "ZLLPresence", sub type 1
  // Only the identifier and the CLIP type text are given, so state and configuration are null here
  // and the merge must leave the receiver's own in place.
  Sensor other(&ID_2, &CLIP_TYPE, nullptr, nullptr);
  EXPECT_EQ(RETURN_CODE_SUCCESS, typed->update_internal(&other));
  EXPECT_STREQ("ZLLPresence", typed->get_sensor_type()->get());
  EXPECT_STREQ("2", typed->get_identifier()->get());
  EXPECT_NE(nullptr, typed->get_state());  // state and configuration stay
  EXPECT_NE(nullptr, typed->get_configuration());

  Sensor untyped(&ID_1, nullptr, nullptr, nullptr);
  // The sub type is not derived again after a merge, so the text can say CLIPGenericFlag while the
  // sub type is still unknown. Code must not assume that the two agree once a sensor has been
  // merged.
  EXPECT_EQ(RETURN_CODE_SUCCESS, untyped.update_internal(&other));
  EXPECT_STREQ("CLIPGenericFlag", untyped.get_sensor_type()->get());
  EXPECT_EQ(SENSOR_SUB_TYPE_UNKNOWN, untyped.get_sensor_sub_type());

  // A refused merge takes nothing, not even the text.
  Sensor refusing(&ID_1, nullptr, nullptr, nullptr);
  const auto light = ModelSamples::light_point();
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, refusing.update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, refusing.update_internal(light.get()));
  EXPECT_EQ(nullptr, refusing.get_sensor_type());
}

TEST(SensorStateTest, MergeTakesTheOthersLastUpdatedTimeWhenItHoldsOne) {
  auto state = ModelSamples::sensor_state(1);
  const auto later = ModelSamples::sensor_state(2);
  EXPECT_EQ(RETURN_CODE_SUCCESS, state->update_internal(later.get()));
  EXPECT_TRUE(state->equals(*later));
  const SensorState without;
  // A state without a time merges successfully and changes nothing, so success does not mean that
  // a value was taken.
  EXPECT_EQ(RETURN_CODE_SUCCESS, state->update_internal(&without));
  EXPECT_TRUE(state->equals(*later));  // absent: kept

  // Through the sensor: a confirmed state brings its time.
  auto sensor = sample_sensor(1);
  EXPECT_EQ(RETURN_CODE_SUCCESS, sensor->update_state_internal(later.get()));
  EXPECT_TRUE(sensor->get_state()->equals(*later));
}

TEST(SensorTest, InternalUpdatesAnswerZeroAndChangeNothingWhenNothingIsHeld) {
  Sensor bare(&ID_1, &SENSOR_ZLL_TYPE, nullptr, nullptr);
  const auto state = ModelSamples::sensor_state(1);
  const auto configuration = ModelSamples::sensor_configuration(1);
  const auto light_state = ModelSamples::light_state();
  // These updates merge into the object already held. With none there, the given one is not
  // adopted and the answer is still success.
  EXPECT_EQ(RETURN_CODE_SUCCESS, bare.update_state_internal(state.get()));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bare.update_configuration_internal(configuration.get()));
  EXPECT_EQ(nullptr, bare.get_state());
  EXPECT_EQ(nullptr, bare.get_configuration());

  // Whatever the merge answers, 0; the held values stay on a refusal.
  auto full = sample_sensor(1);
  const std::unique_ptr<Sensor> before(full->clone());
  // The return code cannot reveal a refused merge here, so the comparison with the clone below is
  // what proves that null and a light state left the sensor alone.
  EXPECT_EQ(RETURN_CODE_SUCCESS, full->update_state_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_SUCCESS, full->update_state_internal(light_state.get()));
  EXPECT_EQ(RETURN_CODE_SUCCESS, full->update_configuration_internal(nullptr));
  EXPECT_TRUE(full->equals(*before));
}

}  // namespace
