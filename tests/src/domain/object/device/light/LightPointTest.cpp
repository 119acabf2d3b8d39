/*
 * Exercises light points and light configurations: how they are built, written through a bridge,
 * merged, compared and cloned. Lights come from ModelSamples when a fully filled object is needed,
 * or from light_point_of when a test wants to choose exactly what is held. In the write tests the
 * light's parent is a RecordingBridge: an accepted write ends there as a recorded operation, while
 * a refused one goes straight to the ResponseRecorder callback. Delta tests treat the receiver as
 * the known side and the argument as the wanted side, so a delta carries the argument's values.
 */
#include "src/domain/object/device/light/LightPoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/error/SDKError.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "tests/src/domain/object/device/TestDevice.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::RecordingBridge;

// Constructors and setters take pointers to clip values, so the test values need names and
// addresses. The lights keep their own copies, which is why the tests can share these constants.
const clip::String ID_1("1");
const clip::String ID_2("2");
const clip::String NAME_A("kitchen");
const clip::String NAME_B("hall");
const clip::String LUMINAIRE_A("lum-a");
const clip::String LUMINAIRE_B("lum-b");
const clip::Integer INT_10(10);
const clip::Integer INT_20(20);
// Holds no value, yet a pointer to it is not null. The tests use it to tell "attribute held but
// unset" from "attribute absent".
const clip::Integer UNSET_INT;

// Builds a light without info and without software update data, the second and last constructor
// arguments. Tests that need either one call the constructor directly.
std::unique_ptr<LightPoint> light_point_of(const LightState* state, const LightConfiguration* configuration = nullptr,
                                  const clip::String* id = &ID_1) {
  return std::make_unique<LightPoint>(id, nullptr, state, configuration, nullptr);
}

std::unique_ptr<LightState> state_holding(const clip::Integer* brightness, const clip::Integer* hue,
                                          const clip::Integer* ct) {
  auto state = std::make_unique<LightState>();
  // A null argument leaves that attribute absent. Each setter returns the state, which allows the
  // chain, and ct comes last, so a given ct also decides the colour mode.
  state->set_brightness(brightness)->set_hue(hue)->set_ct(ct);
  return state;
}

// Moves ownership from the base pointer to a pointer of the expected type. Deltas are returned as
// IDomainObject, so the tests need this before they can read light attributes.
template <typename T>
std::unique_ptr<T> as(std::unique_ptr<IDomainObject> object) {
  auto* typed = dynamic_cast<T*>(object.get());
  // EXPECT instead of ASSERT, because gtest's ASSERT macros work only in functions returning void.
  // After a failed cast the caller receives a null pointer.
  EXPECT_NE(nullptr, typed);
  // The object has to be released before it is wrapped again, otherwise two smart pointers would
  // own it and both would delete it.
  object.release();
  return std::unique_ptr<T>(typed);
}

// ---------------------------------------------------------------- construction

TEST(LightPointTest, LightTypeComesFromTheStateAtConstruction) {
  // The type follows from which attributes are held, not from their values. Hue outranks
  // brightness, so brightness 10 with hue 10 gives 3 and not 2, and hue together with ct gives 5
  // whether or not brightness is there.
  const struct {
    const char* label;
    bool with_state;
    const clip::Integer* brightness;
    const clip::Integer* hue;
    const clip::Integer* ct;
    int32_t type;
  } cases[] = {
      {"no state", false, nullptr, nullptr, nullptr, 0},
      {"none of the three", true, nullptr, nullptr, nullptr, 1},
      {"brightness only", true, &INT_10, nullptr, nullptr, 2},
      {"hue", true, &INT_10, &INT_10, nullptr, 3},
      {"ct", true, nullptr, nullptr, &INT_10, 4},
      {"ct and hue", true, nullptr, &INT_10, &INT_10, 5},
      {"unset values count as held", true, nullptr, &UNSET_INT, &UNSET_INT, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto state = state_holding(c.brightness, c.hue, c.ct);
    // The state is built for every row, but the "no state" row passes null instead. That separates
    // type 0 (no state at all) from type 1 (a state with none of the three).
    const auto made = light_point_of(c.with_state ? state.get() : nullptr);
    EXPECT_EQ(c.type, made->get_light_type());
  }
  // Later changes of the state do not move it.
  auto dimmable = light_point_of(nullptr);
  // The temporary state dies at the end of this statement, so the light has to keep a copy. Hue
  // and ct at construction would have given 5; set afterwards they leave the type at 0.
  dimmable->set_state(state_holding(nullptr, &INT_10, &INT_10).get());
  EXPECT_EQ(0, dimmable->get_light_type());
}

// The default constructor and the constructor with five null arguments give different lights. The
// first creates software update data and so is not empty; the second holds nothing and is.
TEST(LightPointTest, ConstructorsKeepParentedCopies) {
  const LightPoint empty;
  EXPECT_EQ(DOMAIN_TYPE_LIGHT, empty.get_type());
  EXPECT_NE(nullptr, empty.get_device_software_update());  // default data, update state UNKNOWN
  EXPECT_FALSE(empty.is_empty());
  EXPECT_EQ(nullptr, empty.get_state());
  EXPECT_EQ(nullptr, empty.get_name());
  EXPECT_EQ(nullptr, empty.get_model_id());
  // A light answers to its own kind and to each kind it derives from, but not to the kind of a
  // part it holds, such as its state.
  EXPECT_TRUE(empty.is_of_type(DOMAIN_TYPE_LIGHT));
  EXPECT_TRUE(empty.is_of_type(DOMAIN_TYPE_DEVICE));
  EXPECT_TRUE(empty.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(empty.is_of_type(DOMAIN_TYPE_LIGHT_STATE));

  // The sample number shows up in the values: sample 4 has the identifier "4" and the name "Light
  // 4".
  const auto sample = ModelSamples::light_point(4);
  EXPECT_STREQ("4", sample->get_identifier()->get());
  ASSERT_NE(nullptr, sample->get_info());
  EXPECT_STREQ(ModelSamples::LIGHT_MODEL_ID, sample->get_info()->get_model_id());
  // The parts must point back at the light that holds them. A state finds the model id for its
  // colour through its parent, so a wrong parent would give a wrong or dangling lookup.
  EXPECT_EQ(sample.get(), sample->get_state()->get_parent());
  EXPECT_EQ(sample.get(), sample->get_configuration()->get_parent());
  EXPECT_EQ(sample.get(), sample->get_device_software_update()->get_parent());
  EXPECT_STREQ("Light 4", sample->get_name()->get());
  EXPECT_STREQ(ModelSamples::LIGHT_MODEL_ID, sample->get_model_id()->get());
  EXPECT_STREQ(ModelSamples::LIGHT_SW_VERSION, sample->get_sw_version()->get());
  EXPECT_STREQ("Example Lighting", sample->get_manufacturer_name()->get());
  // Compares addresses, not texts: the light hands out the configuration's own string. Such a
  // pointer therefore belongs to the configuration.
  EXPECT_EQ(sample->get_configuration()->get_unique_id(), sample->get_unique_id());
  // The sample state holds both hue and ct, hence 5 by the table in the test above.
  EXPECT_EQ(5, sample->get_light_type());

  // Without software update data the light is empty.
  EXPECT_TRUE(LightPoint(nullptr, nullptr, nullptr, nullptr, nullptr).is_empty());
}

TEST(LightPointTest, SettersRefuseTheWrongKindWithALogLine) {
  auto subject = ModelSamples::light_point();
  // A copy taken beforehand lets the test show that the refused setters left every compared part
  // of the light alone.
  const std::unique_ptr<LightPoint> before(subject->clone());
  // Both objects fit the setters' parameter types, since those accept device states and
  // configurations in general. The refusal therefore happens at run time, by the object's actual
  // kind.
  const zub_test::TestDeviceState device_state(true);
  const DeviceConfiguration device_configuration(&NAME_A, nullptr, nullptr, nullptr, nullptr);

  zub_test::LogCapture capture;
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE,
            subject->set_state(&device_state));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, subject->set_configuration(&device_configuration));
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas into
  // further macro arguments.
  EXPECT_EQ((std::vector<std::string>{"LightPoint: state doesn't have the correct type",
                                      "LightPoint: configuration doesn't have the correct type"}),
            capture.messages());
  EXPECT_EQ("ERROR", capture.lines()[0].level);
  EXPECT_TRUE(subject->equals(*before));

  // The held pointer changes nothing; null clears.
  const LightState* held = subject->get_state();
  // Setting a light to its own held state must keep that very object. A setter that deleted its
  // old copy before reading the argument would read a deleted state here.
  EXPECT_EQ(RETURN_CODE_SUCCESS, subject->set_state(held));
  EXPECT_EQ(held, subject->get_state());
  EXPECT_EQ(RETURN_CODE_SUCCESS, subject->set_state(nullptr));
  EXPECT_EQ(nullptr, subject->get_state());
  EXPECT_EQ(RETURN_CODE_SUCCESS, subject->set_configuration(nullptr));
  // The light has no name of its own; it reads the name from its configuration, so clearing the
  // configuration makes the name null as well.
  EXPECT_EQ(nullptr, subject->get_name());
}

// ---------------------------------------------------------------- writes

void expect_refusal(const zub_test::ResponseRecorder& recorder, const IBridge* bridge, ReturnCode code) {
  // Exactly one response may arrive. The ASSERT guards the index below, and a failing ASSERT
  // leaves this helper only, not the test that called it.
  ASSERT_EQ(1u, recorder.count());
  const auto event = recorder.events()[0];
  // The response has to be delivered on the caller's own thread. Callers check the recorder right
  // after the write, without waiting.
  EXPECT_EQ(std::this_thread::get_id(), event.thread);
  EXPECT_EQ(bridge, event.value.bridge);
  EXPECT_EQ(code, event.value.code);
  ASSERT_EQ(1u, event.value.errors.size());
  // The code is carried twice, once in the response and once in an SDKError, and both must agree.
  const auto* error = dynamic_cast<const SDKError*>(event.value.errors[0].get());
  ASSERT_NE(nullptr, error);
  EXPECT_EQ(code, error->get_code());
}

// A sample light under a recording bridge.
struct LinkedLight {
  // Declared before the light on purpose: members are destroyed in reverse order, so the bridge
  // outlives the light that points to it as its parent.
  RecordingBridge bridge;
  std::unique_ptr<LightPoint> light = ModelSamples::light_point(1);
  // The parent link is how the light reaches its bridge. Clearing it makes writes fail with
  // RETURN_CODE_BRIDGE_NOT_SET.
  LinkedLight() { light->set_parent(&bridge); }
};

// A write without any change is not dropped: the bridge still gets one update operation with an
// empty state. Callers can thus count on an answer from the bridge even when nothing differs.
TEST(LightPointWriteTest, AWishEqualToTheKnownStateHandsOnAnEmptyDelta) {
  LinkedLight linked;
  const std::unique_ptr<LightState> wish(linked.light->get_state()->clone());
  // The last argument asks for a delta against the state the light holds. The null callback is
  // accepted; the operation goes out all the same.
  linked.light->update_state(wish.get(), BRIDGE_CONNECTION_TYPE_REMOTE, nullptr, true);

  ASSERT_EQ(1u, linked.bridge.operations.count());
  const auto operation = linked.bridge.operations.events()[0].value;
  EXPECT_EQ(OPERATION_TYPE_UPDATE, operation.operation);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, operation.connection_type);
  const auto* sent = dynamic_cast<const LightState*>(operation.object.get());
  ASSERT_NE(nullptr, sent);
  EXPECT_TRUE(sent->is_empty());
  // The object sent out is parented to the light, so the bridge can tell from it which light is
  // meant.
  EXPECT_EQ(linked.light.get(), sent->get_parent());
}

// The same wish is written twice, first as a delta and then whole, so the two recorded operations
// differ only through the flag and the connection type.
TEST(LightPointWriteTest, DeltaCarriesOnlyTheChangeAndWithoutDeltaTheWholeWish) {
  LinkedLight linked;
  std::unique_ptr<LightState> wish(linked.light->get_state()->clone());
  // The clone differs from the held state in brightness alone, so the delta must hold 20 there and
  // leave out everything else, such as the on value.
  wish->set_brightness(&INT_20);
  zub_test::ResponseRecorder recorder;

  linked.light->update_state(wish.get(), BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, true);
  linked.light->update_state(wish.get(), BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, &recorder, false);

  ASSERT_EQ(2u, linked.bridge.operations.count());
  const auto delta = linked.bridge.operations.events()[0].value;
  const auto* delta_state = dynamic_cast<const LightState*>(delta.object.get());
  ASSERT_NE(nullptr, delta_state);
  EXPECT_TRUE(*delta_state->get_brightness() == 20);
  EXPECT_EQ(nullptr, delta_state->is_on());
  EXPECT_EQ(&recorder, delta.callback);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, delta.connection_type);

  const auto whole = linked.bridge.operations.events()[1].value;
  // Without the delta flag the bridge gets the full wish, including the values the light already
  // has.
  EXPECT_TRUE(whole.object->equals(*wish));
  EXPECT_EQ(linked.light.get(), whole.object->get_parent());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, whole.connection_type);
  EXPECT_EQ(0u, recorder.count());  // the bridge answers later
  EXPECT_TRUE(*linked.light->get_state()->get_brightness() != 20);  // the light itself is unchanged
}

// Each refusal must produce one response and no bridge operation. The rows also fix the order of
// the checks: both "no bridge" rows pass an object of the wrong kind, yet get
// RETURN_CODE_BRIDGE_NOT_SET, so the link is examined before the kind.
TEST(LightPointWriteTest, RefusalsReachTheCallbackAndRecordNothing) {
  const zub_test::TestDeviceState device_state(true);
  const DeviceConfiguration device_configuration(&NAME_A, nullptr, nullptr, nullptr, nullptr);
  const struct {
    const char* label;
    bool linked;
    bool state;  // the state write, else the configuration write
    bool null_wish;
    bool use_delta;
    ReturnCode code;
    // The wrong-kind rows expect no log line, unlike set_state and set_configuration, which log
    // the same refusal.
    std::vector<std::string> messages;
  } cases[] = {
      {"null state", true, true, true, true, RETURN_CODE_NULL_PARAMETER, {"LightPoint: state is null"}},
      {"null configuration", true, false, true, true, RETURN_CODE_NULL_PARAMETER, {"LightPoint: config is null"}},
      {"no bridge, state", false, true, false, true, RETURN_CODE_BRIDGE_NOT_SET,
       {"Device: device is not linked to a bridge"}},
      {"no bridge, configuration", false, false, false, false, RETURN_CODE_BRIDGE_NOT_SET,
       {"Device: device is not linked to a bridge"}},
      {"a state of another kind", true, true, false, false, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, {}},
      {"a state of another kind, delta asked", true, true, false, true, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, {}},
      {"a configuration of another kind, delta asked", true, false, false, true,
       RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LinkedLight linked;
    // Only the link is cut; the bridge object stays, so the check for zero recorded operations
    // below still has something to look at.
    if (!c.linked) linked.light->set_parent(nullptr);
    zub_test::ResponseRecorder recorder;
    // Opened after the light is set up and before the write, so the messages compared below belong
    // to the write.
    zub_test::LogCapture capture;
    if (c.state) {
      linked.light->update_state(c.null_wish ? nullptr : &device_state, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder,
                                 c.use_delta);
    } else {
      linked.light->update_configuration(c.null_wish ? nullptr : &device_configuration, BRIDGE_CONNECTION_TYPE_LOCAL,
                                         &recorder, c.use_delta);
    }
    // The response names the bridge when the light is linked and carries null when it is not.
    expect_refusal(recorder, c.linked ? static_cast<const IBridge*>(&linked.bridge) : nullptr, c.code);
    EXPECT_EQ(c.messages, capture.messages());
    EXPECT_EQ(0u, linked.bridge.operations.count());
  }
}

// Configuration writes follow the same path as state writes. The three calls cover a delta, a
// whole wish, and a delta request with nothing to compare against.
TEST(LightPointWriteTest, ConfigurationWritesGoOutAsLightConfigurations) {
  LinkedLight linked;
  std::unique_ptr<LightConfiguration> wish(linked.light->get_configuration()->clone());
  wish->set_name(&NAME_B);
  linked.light->update_configuration(wish.get(), BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, nullptr, true);
  linked.light->update_configuration(wish.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, false);

  // A light without configuration sends the whole wish even when a delta is
  // asked.
  linked.light->set_configuration(nullptr);
  // With no held configuration there is no baseline, so the delta flag has no effect and the third
  // operation equals the second.
  linked.light->update_configuration(wish.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, true);

  ASSERT_EQ(3u, linked.bridge.operations.count());
  const auto events = linked.bridge.operations.events();
  const auto* delta = dynamic_cast<const LightConfiguration*>(events[0].value.object.get());
  ASSERT_NE(nullptr, delta);
  EXPECT_STREQ("hall", delta->get_name()->get());
  // The model id is the same on both sides, so the delta leaves it null; the name "hall" is what
  // the update changes.
  EXPECT_EQ(nullptr, delta->get_model_id());
  EXPECT_EQ(linked.light.get(), delta->get_parent());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, events[0].value.connection_type);
  EXPECT_TRUE(events[1].value.object->equals(*wish));
  EXPECT_TRUE(events[2].value.object->equals(*wish));
}

// The light passes the callback on to the bridge, whose answer has the same shape as the light's
// own refusals: one response with one SDKError. That is why the refusal helper serves here too.
TEST(LightPointWriteTest, TheBridgesAnswerReachesTheCallback) {
  LinkedLight linked;
  // The bridge answers inside the call, on the same thread, so the recorder can be checked at
  // once.
  linked.bridge.set_answer(RecordingBridge::Answer::AT_ONCE, RETURN_CODE_NOT_SUPPORTED);
  zub_test::ResponseRecorder recorder;
  // The light's own state is a valid wish. Its delta is empty, yet the operation still reaches the
  // bridge, otherwise no answer could come back.
  linked.light->update_state(linked.light->get_state(), BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, true);
  expect_refusal(recorder, &linked.bridge, RETURN_CODE_NOT_SUPPORTED);
}

// ---------------------------------------------------------------- internal updates

TEST(LightPointTest, InternalUpdatesChangeOnlyWhatTheLightHolds) {
  auto subject = ModelSamples::light_point(2);
  // Holds a brightness but no on value, like a confirmation that covers just one attribute. The
  // merge has to take the first and keep the light's own value for the second.
  LightState confirmed;
  confirmed.set_brightness(&INT_20);
  LightConfiguration renamed;
  renamed.set_name(&NAME_B);
  // Set so that the test can show it is left behind: the name is merged, the luminaire id is not.
  renamed.set_luminaire_unique_id(&LUMINAIRE_B);

  EXPECT_EQ(RETURN_CODE_SUCCESS, subject->update_state_internal(&confirmed));
  EXPECT_TRUE(*subject->get_state()->get_brightness() == 20);
  EXPECT_TRUE(*subject->get_state()->is_on() == true);  // not in the confirmation: kept
  EXPECT_EQ(RETURN_CODE_SUCCESS, subject->update_configuration_internal(&renamed));
  EXPECT_STREQ("hall", subject->get_name()->get());
  EXPECT_STRNE("lum-b", subject->get_configuration()->get_luminaire_unique_id()->get());

  // Nothing held: nothing changes, 0.
  auto bare = light_point_of(nullptr);
  // An internal update changes parts the light already has and does not create missing ones. It
  // still reports success, so a caller cannot read from the code that something changed.
  EXPECT_EQ(RETURN_CODE_SUCCESS, bare->update_state_internal(&confirmed));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bare->update_configuration_internal(&renamed));
  EXPECT_EQ(nullptr, bare->get_state());
  EXPECT_EQ(nullptr, bare->get_configuration());

  // Null and the wrong kind.
  const std::unique_ptr<LightPoint> before(subject->clone());
  const zub_test::TestDeviceState device_state(true);
  const DeviceConfiguration device_configuration(&NAME_A, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, subject->update_state_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, subject->update_configuration_internal(nullptr));
  // Null is refused even when the light holds no state, so the null check comes before the
  // "nothing held" shortcut.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, bare->update_state_internal(nullptr));
  // The internal updates answer a wrong kind with RETURN_CODE_WRONG_PARAMETER, where set_state and
  // update_internal use RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE. Code that checks for one will not
  // match the other.
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, subject->update_state_internal(&device_state));
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, subject->update_configuration_internal(&device_configuration));
  EXPECT_TRUE(subject->equals(*before));
}

// ---------------------------------------------------------------- deltas, equality, merge

TEST(LightPointTest, EqualityIgnoresLightTypeAndInfo) {
  const auto dimmable = state_holding(&INT_10, nullptr, nullptr);
  // Built with a state holding brightness, this light has type 2. The next one gets the same state
  // through the setter and keeps type 0, so the light type is the sole difference.
  auto a = light_point_of(dimmable.get());
  auto b = light_point_of(nullptr);
  b->set_state(dimmable.get());  // same state, light type 0
  ASSERT_NE(a->get_light_type(), b->get_light_type());
  EXPECT_TRUE(a->equals(*b));
  const auto delta = as<LightPoint>(a->get_deltas(b.get()));
  // The delta takes its type from the argument, so the two directions give 0 and 2, although the
  // lights count as equal.
  EXPECT_EQ(0, delta->get_light_type());  // b's type carried
  EXPECT_EQ(2, as<LightPoint>(b->get_deltas(a.get()))->get_light_type());

  const LightInfo info;
  const LightPoint with_info(&ID_1, &info, dimmable.get(), nullptr, nullptr);
  EXPECT_TRUE(a->equals(with_info));
  // Info present on one side only is neither carried in the delta nor counted as a difference.
  EXPECT_EQ(nullptr, as<LightPoint>(a->get_deltas(&with_info))->get_info());
  EXPECT_FALSE(a->equals(zub_test::TestDevice(&ID_1)));
}

// A delta built from missing parts depends on the direction: a part that only the receiver holds
// becomes an empty object, a part that only the argument holds is copied whole.
TEST(LightPointTest, DeltaOfStateAndConfiguration) {
  const auto sample = ModelSamples::light_point(3);
  zub_test::TestDevice owner;
  sample->set_parent(&owner);

  // The other has neither: the delta holds empty ones (this side's delta
  // against nothing), and so is empty apart from software update.
  const LightPoint bare(&ID_1, nullptr, nullptr, nullptr, nullptr);
  auto delta = as<LightPoint>(sample->get_deltas(&bare));
  ASSERT_NE(nullptr, delta->get_state());
  EXPECT_TRUE(delta->get_state()->is_empty());
  EXPECT_EQ(delta.get(), delta->get_state()->get_parent());
  ASSERT_NE(nullptr, delta->get_configuration());
  EXPECT_TRUE(delta->get_configuration()->is_empty());
  // The delta mixes both sides: its parent is the receiver's, its identifier the argument's, since
  // "1" differs from the sample's "3".
  EXPECT_EQ(&owner, delta->get_parent());
  EXPECT_STREQ("1", delta->get_identifier()->get());  // the other's

  // The other way round: copies of the other's state and configuration.
  delta = as<LightPoint>(bare.get_deltas(sample.get()));
  EXPECT_TRUE(delta->get_state()->equals(*sample->get_state()));
  EXPECT_TRUE(delta->get_configuration()->equals(*sample->get_configuration()));
  // The receiver has type 0 for want of a state; 5 comes from the sample.
  EXPECT_EQ(5, delta->get_light_type());
  EXPECT_TRUE(delta->get_device_software_update()->equals(*sample->get_device_software_update()));

  // Not a light: a plain new light.
  const LightState not_a_light;
  // For an argument that is not a light the result matches a default-built light: no state, but
  // with software update data. It is not null, so callers may use it without a check.
  delta = as<LightPoint>(sample->get_deltas(&not_a_light));
  EXPECT_EQ(nullptr, delta->get_state());
  EXPECT_NE(nullptr, delta->get_device_software_update());
  EXPECT_FALSE(sample->equals(not_a_light));
}

// Shows what update_internal on a whole light merges. State, configuration and light type stay
// with the receiver; the identifier is taken if the argument has one; info and software update
// data are taken as they are, even when absent.
TEST(LightPointTest, ChangedTwinsDifferAndMergeTakesIdentifierUpdateAndInfo) {
  const auto sample = ModelSamples::light_point(3);
  std::unique_ptr<LightPoint> twin(sample->clone());
  EXPECT_TRUE(sample->equals(*twin));
  // Merges other values into the attributes the twin already holds. The temporary sample lives
  // until the end of the statement, long enough for the call.
  twin->update_state_internal(ModelSamples::light_state(4).get());
  EXPECT_FALSE(sample->equals(*twin));

  auto receiver = ModelSamples::light_point(3);
  const LightPoint other(&ID_2, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(&other));
  EXPECT_STREQ("2", receiver->get_identifier()->get());
  EXPECT_EQ(nullptr, receiver->get_info());                     // other has none
  EXPECT_EQ(nullptr, receiver->get_device_software_update());  // taken wholesale
  EXPECT_NE(nullptr, receiver->get_state());                    // untouched
  // The argument has no state and so type 0, but the receiver keeps the 5 it got at construction.
  EXPECT_EQ(5, receiver->get_light_type());

  const LightInfo info;
  const LightPoint informed(nullptr, &info, nullptr, nullptr, nullptr);
  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver->update_internal(&informed));
  EXPECT_NE(nullptr, receiver->get_info());
  EXPECT_STREQ("2", receiver->get_identifier()->get());  // other has none: kept

  const LightState state;
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver->update_internal(&state));
  // A device, but of the sensor kind. Being a device is not enough for the merge; the argument has
  // to be a light.
  const zub_test::TestDevice sensor(&ID_1, DOMAIN_TYPE_SENSOR);
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver->update_internal(&sensor));
}

// A true answer from has_same_values must mean that both deltas are empty, because it may stand in
// for computing them. A false answer promises nothing and sends the caller to the deltas.
TEST(LightPointTest, SameValuesIsAQuickTestThatNeverHidesADelta) {
  const auto sample = ModelSamples::light_point(3);
  const std::unique_ptr<LightPoint> twin(sample->clone());
  EXPECT_TRUE(sample->has_same_values(*twin));
  EXPECT_TRUE(sample->get_deltas(twin.get())->is_empty());
  EXPECT_TRUE(twin->get_deltas(sample.get())->is_empty());
  EXPECT_TRUE(sample->equals(*twin));

  // One value changed in each part get_deltas compares: never the same
  // values, and equality (through the deltas) sees the change too.
  const clip::Integer other_brightness(77);
  const clip::Integer other_increment(-5);
  const clip::String other_text("changed");
  const clip::Date other_install(zubsdk_lib::Date(uint64_t{1234}));
  using Change = std::function<void(LightPoint&)>;
  // Each entry changes one compared part of a light. To change a nested value, a lambda clones the
  // part, edits the clone and sets it back; the light keeps its own copy, so the clone may die
  // with the lambda.
  const std::vector<std::pair<const char*, Change>> changes = {
      {"identifier", [](LightPoint& light) { light.set_identifier(&ID_2); }},
      {"state brightness",
       [&](LightPoint& light) {
         std::unique_ptr<LightState> state(light.get_state()->clone());
         state->set_brightness(&other_brightness);
         light.set_state(state.get());
       }},
      {"state increment",
       [&](LightPoint& light) {
         std::unique_ptr<LightState> state(light.get_state()->clone());
         state->set_ct_increment(&other_increment);
         light.set_state(state.get());
       }},
      {"configuration name",
       [&](LightPoint& light) {
         std::unique_ptr<LightConfiguration> configuration(light.get_configuration()->clone());
         configuration->set_name(&other_text);
         light.set_configuration(configuration.get());
       }},
      {"luminaire unique id",
       [&](LightPoint& light) {
         std::unique_ptr<LightConfiguration> configuration(light.get_configuration()->clone());
         configuration->set_luminaire_unique_id(&other_text);
         light.set_configuration(configuration.get());
       }},
      {"software-update last install",
       [&](LightPoint& light) {
         std::unique_ptr<DeviceSoftwareUpdate> update(light.get_device_software_update()->clone());
         update->set_last_install(&other_install);
         light.set_device_software_update(update.get());
       }},
  };
  for (const auto& change : changes) {
    // Every change starts from a fresh clone. Otherwise the changes would pile up and an earlier
    // one could hide that a later one goes unnoticed.
    std::unique_ptr<LightPoint> changed(sample->clone());
    change.second(*changed);
    EXPECT_FALSE(sample->has_same_values(*changed)) << change.first;
    // Asked from both sides, since a comparison that looks only at what the receiver holds could
    // miss a difference in one direction.
    EXPECT_FALSE(changed->has_same_values(*sample)) << change.first;
    EXPECT_FALSE(sample->get_deltas(changed.get())->is_empty()) << change.first;
    EXPECT_FALSE(sample->equals(*changed)) << change.first;
  }

  // A part present on one side only is no match either.
  const LightPoint bare(&ID_1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(bare.has_same_values(*sample));
  EXPECT_FALSE(sample->has_same_values(bare));
  // Only exactly a LightPoint: a light source (a subclass with more to
  // compare) goes through its deltas.
  const auto source = ModelSamples::light_source(1);
  const std::unique_ptr<LightSource> source_twin(source->clone());
  // The twins are equal, yet the quick test says no. For a subclass it cannot vouch for the
  // additional values, so it declines instead of claiming equality.
  EXPECT_FALSE(source->has_same_values(*source_twin));
  EXPECT_TRUE(source->equals(*source_twin));
}

// ---------------------------------------------------------------- clone and lifetime

TEST(LightPointTest, ACloneIsTheParentOfItsOwnStateAndConfiguration) {
  auto original = ModelSamples::light_point(6);
  zub_test::TestDevice owner;
  original->set_parent(&owner);
  const std::unique_ptr<LightPoint> copy(original->clone());
  // Deleting the original first turns a parent pointer that was merely copied into a dangling one,
  // so the checks below would not pass by luck.
  original.reset();

  EXPECT_EQ(&owner, copy->get_parent());
  EXPECT_EQ(copy.get(), copy->get_state()->get_parent());
  EXPECT_EQ(copy.get(), copy->get_configuration()->get_parent());
  EXPECT_EQ(copy.get(), copy->get_device_software_update()->get_parent());
  // get_color reads the model through the parent: the clone, not the
  // deleted original (the sanitizers would catch the latter).
  EXPECT_EQ(ModelSamples::LIGHT_MODEL_ID, copy->get_state()->get_color().get_model_id());
  // The type is carried over to the clone along with the state.
  EXPECT_EQ(5, copy->get_light_type());
  ASSERT_NE(nullptr, copy->get_info());
}

TEST(LightPointTest, EveryLightClassEndsItsFetchInItsOwnDestructor) {
  using Make = std::unique_ptr<IDomainObject> (*)();
  // The lambdas capture nothing, so they convert to plain function pointers. Each hands back its
  // sample as a base pointer, which lets one loop handle all classes.
  const struct {
    const char* label;
    Make make;
  } classes[] = {
      {"LightState", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_state().release()); }},
      {"LightConfiguration",
       [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_configuration().release()); }},
      {"LightPoint", [] { return std::unique_ptr<IDomainObject>(ModelSamples::light_point().release()); }},
  };
  RecordingBridge bridge;
  for (const auto& c : classes) {
    SCOPED_TRACE(c.label);
    // This counter is shared by all objects and the bridge by all rows, so each row compares with
    // the counts at its own start instead of with zero.
    const uint64_t before = DomainObject::get_late_end_fetch_count();
    const std::size_t cancelled = bridge.cancelled_fetches.count();
    std::unique_ptr<IDomainObject> object = c.make();
    // Starts a fetch that is still open when the object is destroyed in the next step.
    object->fetch(&bridge, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    object.reset();
    // Destroying the object must cancel its open fetch exactly once.
    EXPECT_EQ(cancelled + 1, bridge.cancelled_fetches.count());
    // An unchanged counter shows that the fetch was ended by the class's own destructor. Once the
    // base destructor runs, the derived part is gone, and virtual calls no longer reach it.
    EXPECT_EQ(before, DomainObject::get_late_end_fetch_count());
  }
}

// ---------------------------------------------------------------- LightConfiguration

TEST(LightConfigurationTest, ConstructorsAndKind) {
  const auto full = ModelSamples::light_configuration(2);
  EXPECT_EQ(DOMAIN_TYPE_LIGHT_CONFIGURATION, full->get_type());
  EXPECT_TRUE(full->is_of_type(DOMAIN_TYPE_LIGHT_CONFIGURATION));
  EXPECT_TRUE(full->is_of_type(DOMAIN_TYPE_DEVICE_CONFIGURATION));
  EXPECT_TRUE(full->is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(full->is_of_type(DOMAIN_TYPE_LIGHT));
  EXPECT_STREQ("Light 2", full->get_name()->get());
  EXPECT_NE(nullptr, full->get_luminaire_unique_id());
  EXPECT_TRUE(LightConfiguration().is_empty());

  // From a light configuration: the luminaire too; from a plain one: not.
  EXPECT_TRUE(LightConfiguration(full.get()).equals(*full));
  // A device configuration has no luminaire id to offer, so a light configuration made from it
  // leaves that field null while the texts are copied.
  const DeviceConfiguration plain(&NAME_A, nullptr, &ID_1, nullptr, nullptr);
  const LightConfiguration from_plain(&plain);
  EXPECT_STREQ("kitchen", from_plain.get_name()->get());
  EXPECT_STREQ("1", from_plain.get_unique_id()->get());
  EXPECT_EQ(nullptr, from_plain.get_luminaire_unique_id());
  // The cast gives the null pointer the constructor's parameter type. A null source is allowed and
  // yields an empty configuration.
  EXPECT_TRUE(LightConfiguration(static_cast<const DeviceConfiguration*>(nullptr)).is_empty());

  // The luminaire alone makes it non-empty; the held pointer changes nothing.
  LightConfiguration luminaire_only;
  luminaire_only.set_luminaire_unique_id(&LUMINAIRE_A);
  EXPECT_FALSE(luminaire_only.is_empty());
  const clip::String* held = luminaire_only.get_luminaire_unique_id();
  luminaire_only.set_luminaire_unique_id(held);
  EXPECT_EQ(held, luminaire_only.get_luminaire_unique_id());

  // clone: values and parent, no identifier.
  zub_test::TestDevice owner;
  full->set_parent(&owner);
  // Set so that its absence in the clone means something: a clone keeps the parent but drops the
  // identifier.
  full->set_identifier(&ID_2);
  const std::unique_ptr<LightConfiguration> copy(full->clone());
  EXPECT_EQ(&owner, copy->get_parent());
  EXPECT_EQ(nullptr, copy->get_identifier());
  EXPECT_TRUE(copy->get_luminaire_unique_id() != nullptr &&
              *copy->get_luminaire_unique_id() == *full->get_luminaire_unique_id());
}

TEST(LightConfigurationTest, DeltasEqualityAndMerge) {
  // The first three configurations differ from each other in one field at a time, so each delta
  // below shows that this field is carried and the equal ones are left out.
  const LightConfiguration a(&NAME_A, nullptr, &ID_1, nullptr, nullptr, &LUMINAIRE_A);
  const LightConfiguration luminaire_differs(&NAME_A, nullptr, &ID_1, nullptr, nullptr, &LUMINAIRE_B);
  const LightConfiguration name_differs(&NAME_B, nullptr, &ID_1, nullptr, nullptr, &LUMINAIRE_A);

  EXPECT_FALSE(a.equals(luminaire_differs));
  const auto luminaire_delta = as<LightConfiguration>(a.get_deltas(&luminaire_differs));
  EXPECT_STREQ("lum-b", luminaire_delta->get_luminaire_unique_id()->get());
  EXPECT_EQ(nullptr, luminaire_delta->get_name());

  const auto name_delta = as<LightConfiguration>(a.get_deltas(&name_differs));
  EXPECT_STREQ("hall", name_delta->get_name()->get());
  EXPECT_EQ(nullptr, name_delta->get_luminaire_unique_id());
  EXPECT_EQ(nullptr, name_delta->get_unique_id());

  const DeviceConfiguration plain(&NAME_A, nullptr, &ID_1, nullptr, nullptr);
  // An argument that is not a light configuration gives an empty delta, although the two are not
  // equal. An empty delta alone therefore does not prove equality.
  EXPECT_TRUE(as<LightConfiguration>(a.get_deltas(&plain))->is_empty());
  EXPECT_TRUE(as<LightConfiguration>(a.get_deltas(nullptr))->is_empty());
  EXPECT_FALSE(a.equals(plain));
  EXPECT_TRUE(a.equals(LightConfiguration(&a)));

  // The merge takes the five texts, never the luminaire unique id.
  LightConfiguration receiver(&NAME_A, nullptr, &ID_1, nullptr, nullptr, &LUMINAIRE_A);
  // The receiver holds no model id, yet takes "hall" from here. A configuration merge fills absent
  // texts, unlike the merge of a light state, which replaces held attributes only. Its null unique
  // id leaves the receiver's "1" in place.
  const LightConfiguration incoming(&NAME_B, &NAME_B, nullptr, nullptr, nullptr, &LUMINAIRE_B);
  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&incoming));
  EXPECT_STREQ("hall", receiver.get_name()->get());
  EXPECT_STREQ("hall", receiver.get_model_id()->get());
  EXPECT_STREQ("1", receiver.get_unique_id()->get());
  EXPECT_STREQ("lum-a", receiver.get_luminaire_unique_id()->get());
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver.update_internal(nullptr));
  // The merge refuses the same plain configuration that the constructor accepts as a source.
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver.update_internal(&plain));
}

}  // namespace
