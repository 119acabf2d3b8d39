/*
 * Checks how a light state keeps its colour attributes and colour mode together through
 * construction, setters, deltas, merges and clones, and how it turns them into a colour. Most
 * tests build states with made_with, which fills only the colour arguments, and read the result
 * through mode_of. The constructor derives a missing mode by a fixed precedence, while each setter
 * given a value makes the mode follow that value. Deltas go through those setters, merges copy the
 * mode directly. For the colour tests the state sits in a light, since the model id and software
 * version come from the parent's configuration.
 */
#include "src/domain/object/device/light/LightState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"
#include "tests/src/domain/object/device/TestDevice.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

const clip::Integer LIGHT_STATE_INT_10(10);
const clip::Integer LIGHT_STATE_INT_20(20);
const clip::Integer INT_50(50);
const clip::Integer INT_100(100);
// Present but without a value. The tests use it beside null pointers, because several rules depend
// on whether an attribute is held and not on what it contains.
const clip::Integer LIGHT_STATE_UNSET_INT;
const clip::DoublePair XY(0.4, 0.5);
const clip::Boolean ON(true);
const clip::Boolean OFF(false);

// Which colour arguments the full constructor gets.
struct ColourArguments {
  // The tables fill this struct by position, so the order of the fields matters. Fields left out
  // at the end stay null, which means "not given".
  const clip::Integer* hue = nullptr;
  const clip::Integer* saturation = nullptr;
  const clip::DoublePair* xy = nullptr;
  const clip::Integer* ct = nullptr;
  const clip::ColorMode* color_mode = nullptr;
  const clip::LightMode* light_mode = nullptr;
};

// Passes null for every argument that has no field in ColourArguments. With no colour mode given,
// the constructor derives one, so a test that needs a state without a mode has to clear it
// afterwards.
std::unique_ptr<LightState> made_with(const ColourArguments& a) {
  return std::make_unique<LightState>(nullptr, nullptr, nullptr, nullptr, nullptr, a.hue, a.saturation, a.xy, a.ct,
                                      a.color_mode, nullptr, nullptr, nullptr, nullptr, nullptr, a.light_mode);
}

// The colour mode's number, 0 when absent.
int mode_of(const LightState& state) {
  // Folds "no mode" into 0, so that one comparison answers both whether there is a mode and which
  // one. The null check has to come first, as the number is read through the pointer.
  return state.get_colormode() == nullptr ? 0 : static_cast<int>(state.get_colormode()->get());
}

// Plain integers, to match what mode_of returns.
constexpr int NO_MODE = 0;
constexpr int HS = clip::COLOR_MODE_TYPE_HUE_SATURATION;
constexpr int XY_MODE = clip::COLOR_MODE_TYPE_XY;
constexpr int CT = clip::COLOR_MODE_TYPE_COLOR_TEMPERATURE;

// ---------------------------------------------------------------- construction

TEST(LightStateTest, DefaultStateIsEmptyAndInHomeAutomation) {
  const LightState state;
  EXPECT_TRUE(state.is_empty());
  EXPECT_EQ(DOMAIN_TYPE_LIGHT_STATE, state.get_type());
  // A new state already holds a light mode, and still counts as empty.
  ASSERT_NE(nullptr, state.get_light_mode());
  EXPECT_TRUE(*state.get_light_mode() == clip::LightMode::HOME_AUTOMATION);
  EXPECT_EQ(nullptr, state.get_colormode());
  EXPECT_TRUE(state.is_of_type(DOMAIN_TYPE_LIGHT_STATE));
  EXPECT_TRUE(state.is_of_type(DOMAIN_TYPE_DEVICE_STATE));
  EXPECT_TRUE(state.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(state.is_of_type(DOMAIN_TYPE_LIGHT));

  LightState streaming;
  streaming.set_light_mode(&clip::LightMode::STREAMING);
  EXPECT_TRUE(streaming.is_empty());  // the light mode is not consulted
}

// Given no mode, the constructor looks at xy first, then ct, then hue or saturation. Hue 10 with
// ct 100 thus gives the colour temperature mode. An explicit mode goes before all of them, even if
// no matching attribute is given.
TEST(LightStateTest, FullConstructorDerivesAMissingColourMode) {
  const struct {
    const char* label;
    ColourArguments arguments;
    int mode;
  } cases[] = {
      {"nothing", {}, NO_MODE},
      {"ct only", {nullptr, nullptr, nullptr, &INT_100}, CT},
      {"unset ct counts as given", {nullptr, nullptr, nullptr, &LIGHT_STATE_UNSET_INT}, CT},
      {"xy and ct: xy first", {nullptr, nullptr, &XY, &INT_100}, XY_MODE},
      {"hue only", {&LIGHT_STATE_INT_10}, HS},
      {"saturation only", {nullptr, &LIGHT_STATE_INT_10}, HS},
      {"hue and ct: ct first", {&LIGHT_STATE_INT_10, nullptr, nullptr, &INT_100}, CT},
      {"an explicit mode wins", {nullptr, nullptr, &XY, &INT_100, &clip::ColorMode::HUE_SATURATION}, HS},
      {"an explicit mode without colour", {nullptr, nullptr, nullptr, nullptr, &clip::ColorMode::XY}, XY_MODE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto state = made_with(c.arguments);
    EXPECT_EQ(c.mode, mode_of(*state));
    EXPECT_EQ(nullptr, state->get_transition_time());
    // A missing light mode argument becomes HOME_AUTOMATION, so a freshly built state has a light
    // mode without being told one.
    EXPECT_TRUE(*state->get_light_mode() == clip::LightMode::HOME_AUTOMATION);
  }
  ColourArguments streaming;
  streaming.light_mode = &clip::LightMode::STREAMING;
  EXPECT_TRUE(*made_with(streaming)->get_light_mode() == clip::LightMode::STREAMING);
}

// The constructor that takes Values moves the holders' contents into the state instead of copying
// them. Mode derivation and the default light mode work as in the copying constructor.
TEST(LightStateTest, ValuesAreTakenOverWithTheirTransitionTimeAndLeftEmpty) {
  LightState::Values values;
  values.on.emplace(true);
  values.xy.emplace(0.3, 0.4);
  values.transition_time.emplace(7);
  // The address is noted before the move, because afterwards the holder is empty. Finding the same
  // address in the state proves that the object itself was handed over.
  const clip::DoublePair* read_xy = values.xy.get();

  const LightState state(std::move(values));
  EXPECT_EQ(read_xy, state.get_xy()) << "a value behind a pointer is handed over, not copied";
  EXPECT_TRUE(*state.is_on() == true);
  ASSERT_NE(nullptr, state.get_transition_time());
  EXPECT_TRUE(*state.get_transition_time() == 7);
  EXPECT_EQ(XY_MODE, mode_of(state));  // derived as by the copying constructor
  EXPECT_TRUE(*state.get_light_mode() == clip::LightMode::HOME_AUTOMATION);
  // The emptied holders show that ownership has passed to the state, so each value still has a
  // single owner.
  EXPECT_EQ(nullptr, values.on.get());  // NOLINT(bugprone-use-after-move): the constructor empties them
  EXPECT_EQ(nullptr, values.xy.get());
  EXPECT_EQ(nullptr, values.transition_time.get());
}

TEST(LightStateTest, ConstructorAndSettersKeepCopiesAndChain) {
  const auto sample = ModelSamples::light_state(3);
  ASSERT_NE(nullptr, sample->get_brightness());
  EXPECT_TRUE(*sample->get_brightness() == 4);

  LightState state;
  // Setters return the state itself, not a copy, so a chain works on one object.
  EXPECT_EQ(&state, state.set_on(&ON)->set_brightness(&INT_50)->set_alert(&clip::Alert::LSELECT));
  // The state holds its own copy; a caller may let its value go after the call.
  EXPECT_NE(&ON, state.is_on());
  EXPECT_TRUE(*state.is_on() == true);
  const clip::Integer* held = state.get_brightness();
  // Passing the state its own held value must not free that value before it is read. The unchanged
  // address shows that the setter leaves it in place.
  state.set_brightness(held);  // the held pointer: nothing changes
  EXPECT_EQ(held, state.get_brightness());
  state.set_brightness(nullptr);
  EXPECT_EQ(nullptr, state.get_brightness());
  // On and alert are still held after the brightness is cleared, so the state is not empty.
  EXPECT_FALSE(state.is_empty());
}

// ---------------------------------------------------------------- colour setters

TEST(LightStateTest, ColourSettersMakeTheModeMatch) {
  using Setter = LightState* (*)(LightState&, bool with_value);
  // Each lambda passes either a value or null to its setter, so one table covers setting and
  // clearing. They capture nothing and therefore fit the function pointer type.
  const auto hue = [](LightState& s, bool v) { return s.set_hue(v ? &LIGHT_STATE_INT_20 : nullptr); };
  const auto saturation = [](LightState& s, bool v) { return s.set_saturation(v ? &LIGHT_STATE_INT_20 : nullptr); };
  const auto xy = [](LightState& s, bool v) { return s.set_xy(v ? &XY : nullptr); };
  const auto ct = [](LightState& s, bool v) { return s.set_ct(v ? &INT_100 : nullptr); };
  // Setting a value switches the mode to that of the attribute; clearing one leaves the mode
  // alone. Hue set in XY mode gives hue/saturation, hue cleared in XY mode stays XY.
  const struct {
    const char* label;
    int start_mode;
    Setter setter;
    bool with_value;
    int mode;
  } cases[] = {
      {"hue in XY mode", XY_MODE, hue, true, HS},
      {"hue cleared keeps the mode", XY_MODE, hue, false, XY_MODE},
      {"saturation in CT mode", CT, saturation, true, HS},
      {"hue already HS", HS, hue, true, HS},
      {"xy in HS mode", HS, xy, true, XY_MODE},
      {"xy cleared", HS, xy, false, HS},
      {"ct without a mode", NO_MODE, ct, true, CT},
      {"ct cleared without a mode", NO_MODE, ct, false, NO_MODE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Every colour attribute held, so the test sees that the others stay.
    const clip::ColorMode start(static_cast<clip::ColorModeType>(c.start_mode));
    auto state = made_with({&LIGHT_STATE_INT_10, &LIGHT_STATE_INT_10, &XY, &INT_50, c.start_mode == NO_MODE ? nullptr : &start});
    // With all four attributes given and no mode, the constructor derives XY. The rows that start
    // without a mode have to remove it again.
    if (c.start_mode == NO_MODE) state->set_color_mode(nullptr);
    EXPECT_EQ(state.get(), c.setter(*state, c.with_value));
    EXPECT_EQ(c.mode, mode_of(*state));
    const int kept = (state->get_hue() != nullptr) + (state->get_saturation() != nullptr) +
                     (state->get_xy() != nullptr) + (state->get_ct() != nullptr);
    // A setter neither adds to nor clears the other attributes: after setting one, all four are
    // still there, and after clearing one, three remain.
    EXPECT_EQ(c.with_value ? 4 : 3, kept);
  }
  // An unset colour mode is replaced by a set one.
  LightState unset_mode;
  const clip::ColorMode unset;
  // The mode object exists but holds no value. The ct setter must look at the value, not just at
  // the pointer, or this state would stay without a usable mode.
  unset_mode.set_color_mode(&unset);
  unset_mode.set_ct(&INT_100);
  EXPECT_TRUE(*unset_mode.get_colormode() == clip::ColorMode::COLOR_TEMPERATURE);
}

// ---------------------------------------------------------------- deltas and equality

std::unique_ptr<LightState> delta_of(const LightState& a, const LightState& b) {
  // The first state is the receiver and the second supplies the values, so the delta describes how
  // to get from the first to the second.
  std::unique_ptr<IDomainObject> delta = a.get_deltas(&b);
  auto* state = dynamic_cast<LightState*>(delta.get());
  EXPECT_NE(nullptr, state);
  // Ownership is given up here and taken again by the typed pointer in the return, so the delta is
  // deleted once.
  delta.release();
  return std::unique_ptr<LightState>(state);
}

// Attributes enter a delta through the ordinary setters, which set a mode as a side effect. Where
// the two sides' modes differ, the argument's mode is applied afterwards and wins.
TEST(LightStateTest, DeltaTakesColourAttributesThroughTheirSetters) {
  // Same mode on both sides: the delta's mode is what its setter made.
  const auto a = made_with({&LIGHT_STATE_INT_10, nullptr, nullptr, nullptr, &clip::ColorMode::XY});
  const auto b = made_with({&LIGHT_STATE_INT_20, nullptr, nullptr, nullptr, &clip::ColorMode::XY});
  const auto delta = delta_of(*a, *b);
  EXPECT_TRUE(*delta->get_hue() == 20);
  // Both sides are in XY mode, so no mode is carried over. The hue setter alone decides, and the
  // delta ends in hue/saturation mode, which neither side has.
  EXPECT_EQ(HS, mode_of(*delta));
  EXPECT_FALSE(a->equals(*b));

  // Modes differ: other's mode overrides what the setter made.
  const auto c = made_with({&LIGHT_STATE_INT_20, nullptr, nullptr, nullptr, &clip::ColorMode::COLOR_TEMPERATURE});
  // The hue differs, so its setter first makes hue/saturation, and then the argument's colour
  // temperature mode replaces it.
  EXPECT_EQ(CT, mode_of(*delta_of(*a, *c)));

  // Other's mode absent where the receiver has one: the delta's mode is
  // cleared, even though the hue setter made one.
  auto d = made_with({&LIGHT_STATE_INT_20});
  // The constructor derived hue/saturation from the hue. It is removed to get a state that holds a
  // hue but no mode.
  d->set_color_mode(nullptr);
  EXPECT_EQ(NO_MODE, mode_of(*delta_of(*a, *d)));
}

// The light mode travels in a delta but does not take part in emptiness or equality. A caller that
// sends only non-empty deltas would therefore pass over a change of light mode alone.
TEST(LightStateTest, DeltaCarriesTheLightModeButEmptinessIgnoresIt) {
  LightState home;
  LightState streaming;
  streaming.set_light_mode(&clip::LightMode::STREAMING);
  const auto delta = delta_of(home, streaming);
  EXPECT_TRUE(*delta->get_light_mode() == clip::LightMode::STREAMING);
  EXPECT_TRUE(delta->is_empty());
  EXPECT_TRUE(home.equals(streaming));

  // Equal light modes: the delta keeps its own default.
  EXPECT_TRUE(*delta_of(streaming, streaming)->get_light_mode() == clip::LightMode::HOME_AUTOMATION);
  // Other without light mode: the delta has none.
  LightState without;
  without.set_light_mode(nullptr);
  // A light mode missing in the argument is carried as missing, replacing the default that a new
  // delta starts with.
  EXPECT_EQ(nullptr, delta_of(home, without)->get_light_mode());
}

TEST(LightStateTest, DeltaHoldsOnlyWhatDiffersAndEqualityNeedsBothDirections) {
  const auto full = ModelSamples::light_state(1);
  const std::unique_ptr<LightState> same(full->clone());
  EXPECT_TRUE(delta_of(*full, *same)->is_empty());
  EXPECT_TRUE(full->equals(*same));

  std::unique_ptr<LightState> changed(full->clone());
  // Covers the values outside the colour setters: a plain attribute, the transition time, and an
  // increment that is present but unset.
  changed->set_brightness(&LIGHT_STATE_INT_20)->set_transition_time(&LIGHT_STATE_INT_10)->set_ct_increment(&LIGHT_STATE_UNSET_INT);
  const clip::String id("5");
  changed->set_identifier(&id);
  const auto delta = delta_of(*full, *changed);
  EXPECT_TRUE(*delta->get_brightness() == 20);
  EXPECT_TRUE(*delta->get_transition_time() == 10);
  EXPECT_TRUE(*delta->get_ct_increment() == clip::None());  // set against unset differs
  EXPECT_STREQ("5", delta->get_identifier()->get());
  EXPECT_EQ(nullptr, delta->is_on());
  EXPECT_EQ(nullptr, delta->get_hue());
  // No colour setter ran and the modes are equal, so the delta has no colour mode. A changed ct
  // increment does not count as setting ct.
  EXPECT_EQ(nullptr, delta->get_colormode());
  EXPECT_FALSE(full->equals(*changed));
  // The operator follows equals.
  EXPECT_TRUE(*full != *changed);

  // An attribute only the receiver holds: the delta keeps it absent, but the
  // other direction carries it, so the two are not equal.
  LightState bare;
  EXPECT_TRUE(delta_of(*full, bare)->is_empty());
  // An attribute missing in the argument leaves no mark in the delta, so the first direction is
  // empty although the states differ. Equality must check both directions to notice.
  EXPECT_FALSE(delta_of(bare, *full)->is_empty());
  EXPECT_FALSE(full->equals(bare));

  // Null or another kind: an empty state.
  EXPECT_TRUE(dynamic_cast<LightState*>(full->get_deltas(nullptr).get())->is_empty());
  const LightConfiguration configuration;
  // For a foreign kind the delta is an empty state rather than null, so equality cannot rest on
  // emptiness alone and has to check the kind as well.
  EXPECT_TRUE(dynamic_cast<LightState*>(full->get_deltas(&configuration).get())->is_empty());
  EXPECT_FALSE(full->equals(configuration));
}

// ---------------------------------------------------------------- merge

TEST(LightStateTest, MergeReplacesOnlyWhatBothHold) {
  // The receiver decides which attributes can change, the argument supplies the value. A held 50
  // meets a given 100 and becomes 100; an absent brightness stays absent. An unset value counts as
  // given and replaces the 50.
  const struct {
    const char* label;
    const clip::Integer* mine;
    const clip::Integer* theirs;
    const clip::Integer* result;
  } cases[] = {
      {"held and given: taken", &INT_50, &INT_100, &INT_100},
      {"not held: stays absent", nullptr, &INT_100, nullptr},
      {"held, not given: stays", &INT_50, nullptr, &INT_50},
      {"held and given unset: taken", &INT_50, &LIGHT_STATE_UNSET_INT, &LIGHT_STATE_UNSET_INT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LightState mine;
    mine.set_brightness(c.mine);
    LightState theirs;
    theirs.set_brightness(c.theirs);
    ASSERT_EQ(RETURN_CODE_SUCCESS, mine.update_internal(&theirs));
    // Compares through pointers, because both the expected and the actual brightness may be null.
    EXPECT_TRUE(clip::is_equal(c.result, mine.get_brightness()));
  }
}

// Unlike a delta, a merge does not use the colour setters. The mode is copied directly, so after a
// merge it may name an attribute that the receiver does not hold.
TEST(LightStateTest, MergeCopiesTheModeAsItIsAndNeverTheIncrements) {
  auto mine = made_with({nullptr, nullptr, &XY, nullptr, nullptr});  // XY mode, no hue
  // The increment is held on both sides, yet it stays 10 where an ordinary attribute would become
  // 50. The light mode is held on both sides too, and is replaced.
  mine->set_brightness_increment(&LIGHT_STATE_INT_10)->set_light_mode(&clip::LightMode::HOME_AUTOMATION);
  auto theirs = made_with({&LIGHT_STATE_INT_20, nullptr, nullptr, &INT_100, &clip::ColorMode::COLOR_TEMPERATURE,
                           &clip::LightMode::STREAMING});
  theirs->set_brightness_increment(&INT_50)->set_hue_increment(&INT_50);

  ASSERT_EQ(RETURN_CODE_SUCCESS, mine->update_internal(theirs.get()));
  EXPECT_EQ(CT, mode_of(*mine));             // copied, although mine holds no ct
  EXPECT_EQ(nullptr, mine->get_hue());       // not held, not taken
  EXPECT_EQ(nullptr, mine->get_ct());
  EXPECT_TRUE(*mine->get_xy() == XY);         // theirs has none
  EXPECT_TRUE(*mine->get_brightness_increment() == 10);
  EXPECT_EQ(nullptr, mine->get_hue_increment());
  EXPECT_TRUE(*mine->get_light_mode() == clip::LightMode::STREAMING);

  // Receiver and argument are the same object here, so the merge must not drop a held value before
  // it has read it.
  EXPECT_EQ(RETURN_CODE_SUCCESS, mine->update_internal(mine.get()));  // with itself: unchanged
  EXPECT_EQ(CT, mode_of(*mine));
}

// After each refusal the state must be as it was, so the checks come before the first change. A
// plain device state shares the base class with a light state but is refused like a foreign kind.
TEST(LightStateTest, MergeRefusesNullAndOtherKinds) {
  auto mine = ModelSamples::light_state();
  const std::unique_ptr<LightState> before(mine->clone());
  const LightConfiguration configuration;
  const zub_test::TestDeviceState device_state(true);
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, mine->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, mine->update_internal(&configuration));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, mine->update_internal(&device_state));
  EXPECT_TRUE(mine->equals(*before));
}

// ---------------------------------------------------------------- clone

TEST(LightStateTest, CloneDerivesTheModeAndKeepsParentAndTransitionTime) {
  // The constructor gives this state a mode; the next line removes it, so that a mode found in the
  // clone can come only from the cloning.
  auto only_hue = made_with({&LIGHT_STATE_INT_10});
  only_hue->set_color_mode(nullptr);
  only_hue->set_transition_time(&LIGHT_STATE_INT_20);
  const clip::String id("9");
  only_hue->set_identifier(&id);
  zub_test::TestDevice owner;
  only_hue->set_parent(&owner);

  const std::unique_ptr<LightState> copy(only_hue->clone());
  // Cloning derives a missing mode as the constructor does. The clone of a state with a hue and no
  // mode therefore has one more attribute than its source.
  EXPECT_EQ(HS, mode_of(*copy));
  EXPECT_TRUE(*copy->get_transition_time() == 20);
  EXPECT_EQ(&owner, copy->get_parent());
  EXPECT_EQ(nullptr, copy->get_identifier());
  // Different addresses: the clone owns its values and may outlive the source.
  EXPECT_NE(only_hue->get_hue(), copy->get_hue());

  const auto full = ModelSamples::light_state(7);
  EXPECT_TRUE(std::unique_ptr<LightState>(full->clone())->equals(*full));
}

// ---------------------------------------------------------------- colour

struct Rgb {
  int red, green, blue;
};

// Takes the colour by value so that a caller can move its own into the call.
Rgb rgb_of(Color colour) {
  const Color::ColorRGB rgb = colour.get_rgb();
  return {rgb.red, rgb.green, rgb.blue};
}

void expect_rgb(const Rgb& expected, const Rgb& actual) {
  EXPECT_EQ(expected.red, actual.red);
  EXPECT_EQ(expected.green, actual.green);
  EXPECT_EQ(expected.blue, actual.blue);
}

// A light of the sample model holding state, so get_color reads its model.
std::unique_ptr<LightPoint> light_with(const LightState& state, bool with_configuration = true) {
  // The configuration and the id are local, and the light outlives them. This works because a
  // light copies what it is given.
  const auto configuration = ModelSamples::light_configuration();
  const clip::String id("1");
  return std::make_unique<LightPoint>(&id, nullptr, &state, with_configuration ? configuration.get() : nullptr,
                                      nullptr);
}

// An off light is black whatever its colour. Otherwise the colour mode selects the source, and if
// that source has no usable value, a fixed default colour is returned. An on value that is absent
// counts as on.
TEST(LightStateTest, GetColorFollowsOnAndColourMode) {
  const char* const model = ModelSamples::LIGHT_MODEL_ID;
  const char* const version = ModelSamples::LIGHT_SW_VERSION;
  const Rgb black{0, 0, 0};
  const Rgb fallback = rgb_of(Color(Color::ColorRGB{201, 207, 191}, model, version));
  // The expected colours are made by Color itself with the same inputs. The test therefore fixes
  // which inputs get_color picks and leaves the conversion arithmetic out. Brightness is 1.0
  // because these states hold none.
  const Rgb from_ct = rgb_of(Color(300, 1.0, model, version));
  const Rgb from_xy = rgb_of(Color(Color::ColorXY{0.4, 0.5}, 1.0, model, version));
  const clip::Integer ct_300(300);
  const clip::DoublePair unset_xy;
  const std::string xy_warning = "LightState::get_color(): ColorMode XY, but XY not set";
  const std::string hs_warning =
      "LightState::get_color(): ColorMode HUE_SATURATION, color cannot be calculated based on HSV, black color is "
      "returned by default";

  // The fallbacks differ in what they log: an unset ct falls back silently, a missing or unset xy
  // logs a warning. Hue/saturation mode gives black with a warning, not the default colour.
  const struct {
    const char* label;
    ColourArguments arguments;
    const clip::Boolean* on;
    Rgb rgb;
    std::vector<std::string> warnings;
  } cases[] = {
      {"off: black whatever the colour", {nullptr, nullptr, &XY, nullptr}, &OFF, black, {}},
      {"no mode: the default colour", {}, &ON, fallback, {}},
      {"on absent, no mode", {}, nullptr, fallback, {}},
      {"ct", {nullptr, nullptr, nullptr, &ct_300}, &ON, from_ct, {}},
      {"ct unset: the default colour", {nullptr, nullptr, nullptr, &LIGHT_STATE_UNSET_INT}, &ON, fallback, {}},
      {"xy", {nullptr, nullptr, &XY}, &ON, from_xy, {}},
      {"xy unset", {nullptr, nullptr, &unset_xy}, &ON, fallback, {xy_warning}},
      {"xy mode without xy", {nullptr, nullptr, nullptr, nullptr, &clip::ColorMode::XY}, &ON, fallback, {xy_warning}},
      {"hue and saturation", {&LIGHT_STATE_INT_10, &LIGHT_STATE_INT_10}, &ON, black, {hs_warning}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto state = made_with(c.arguments);
    state->set_on(c.on);
    const auto light = light_with(*state);
    zub_test::LogCapture capture;
    Color colour = light->get_state()->get_color();
    EXPECT_EQ(model, colour.get_model_id());
    // The model id is read before this line because the colour is moved away here.
    expect_rgb(c.rgb, rgb_of(std::move(colour)));
    EXPECT_EQ(c.warnings, capture.messages());
    for (const auto& line : capture.lines()) EXPECT_EQ("WARNING", line.level);
  }
}

// The model lookup needs a parent that is a light and holds a configuration. If a step is missing,
// the output pointers are left as they were and the colour is computed without a model.
TEST(LightStateTest, GetColorReadsTheModelOnlyFromALightWithALightConfiguration) {
  const auto state = made_with({nullptr, nullptr, nullptr, &INT_100});
  EXPECT_EQ("", state->get_color().get_model_id());  // no parent

  const auto without_configuration = light_with(*state, false);
  const char* model = nullptr;
  const char* version = nullptr;
  // The method writes through its two arguments only when it finds something, so the caller must
  // set both beforehand. Here they stay null.
  without_configuration->get_state()->get_model_and_swversion_from_parent(&model, &version);
  EXPECT_EQ(nullptr, model);
  EXPECT_EQ(nullptr, version);
  EXPECT_EQ("", without_configuration->get_state()->get_color().get_model_id());

  const auto with_configuration = light_with(*state);
  with_configuration->get_state()->get_model_and_swversion_from_parent(&model, &version);
  EXPECT_STREQ(ModelSamples::LIGHT_MODEL_ID, model);
  EXPECT_STREQ(ModelSamples::LIGHT_SW_VERSION, version);

  // A device parent that is not a light: not consulted.
  zub_test::TestDevice not_a_light(nullptr, DOMAIN_TYPE_SENSOR);
  const auto configuration = ModelSamples::light_configuration();
  not_a_light.set_configuration(configuration.get());
  std::unique_ptr<LightState> orphan(state->clone());
  orphan->set_parent(&not_a_light);
  // The earlier lookup filled this variable; without the reset, the check below would see the old
  // value.
  model = nullptr;
  orphan->get_model_and_swversion_from_parent(&model, &version);
  EXPECT_EQ(nullptr, model);
}

// A configuration holding an unset model id or software version holds no
// value: the caller's own (here a default) stays, one of them unset at a
// time, and a text handed out is never null.
TEST(LightStateTest, UnsetModelTextsOfTheParentLeaveTheCallersValues) {
  // The model id and the software version are looked up independently: one unset text leaves the
  // caller's value for that text only. With the model unset, the caller keeps "caller-model" and
  // still gets the light's software version.
  const auto state = made_with({nullptr, nullptr, nullptr, &INT_100});
  const clip::String unset;
  struct Case {
    const char* name;
    bool model_unset;
    bool version_unset;
    const char* model;
    const char* version;
  };
  const Case cases[] = {
      {"both unset", true, true, "caller-model", "caller-version"},
      {"model unset", true, false, "caller-model", ModelSamples::LIGHT_SW_VERSION},
      {"version unset", false, true, ModelSamples::LIGHT_MODEL_ID, "caller-version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto light = light_with(*state);
    auto configuration = ModelSamples::light_configuration();
    if (c.model_unset) configuration->set_model_id(&unset);
    if (c.version_unset) configuration->set_sw_version(&unset);
    // Replaces the complete sample configuration the light was built with by one whose chosen
    // texts are present but unset.
    light->set_configuration(configuration.get());
    const char* model = "caller-model";
    const char* version = "caller-version";
    light->get_state()->get_model_and_swversion_from_parent(&model, &version);
    ASSERT_NE(nullptr, model);
    ASSERT_NE(nullptr, version);
    EXPECT_STREQ(c.model, model);
    EXPECT_STREQ(c.version, version);
  }
}

// The held brightness is scaled to a fraction of 255, so 127 gives about 0.498. An absent
// brightness and an unset one both count as 1.0 instead of dark.
TEST(LightStateTest, GetColorCountsAnUnsetBrightnessAsFull) {
  const clip::Integer ct(300);
  auto full = made_with({nullptr, nullptr, nullptr, &ct});
  auto unset = made_with({nullptr, nullptr, nullptr, &ct});
  unset->set_brightness(&LIGHT_STATE_UNSET_INT);
  auto half = made_with({nullptr, nullptr, nullptr, &ct});
  const clip::Integer bri(127);
  half->set_brightness(&bri);
  EXPECT_DOUBLE_EQ(1.0, full->get_color().get_brightness());
  EXPECT_DOUBLE_EQ(1.0, unset->get_color().get_brightness());
  EXPECT_NEAR(127 / 255.0, half->get_color().get_brightness(), 1e-9);
}

// The colour's brightness is limited to 0 to 1, multiplied by 255 and cut to an integer: 0.5 gives
// 127.5 and so 127, and 1.5 gives 255. Not-a-number becomes 0.
TEST(LightStateTest, XybWithColourTakesBrightnessWithinTheClipRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double brightness;
    int expected;
  } cases[] = {{0.5, 127}, {nan, 0}, {1.5, 255}, {0.0, 0}, {1.0, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.brightness);
    // Holds every colour attribute except xy, so the null checks below show that they were really
    // removed.
    auto state = made_with({&LIGHT_STATE_INT_10, &LIGHT_STATE_INT_10, nullptr, &INT_100});
    Color colour(Color::ColorXY{0.3, 0.3}, c.brightness, nullptr, nullptr);
    // The expected point is read back from the colour, since that is what the state has to store.
    const Color::ColorXY point = colour.get_xy();
    EXPECT_EQ(state.get(), state->set_xyb_with_color(&colour));
    EXPECT_TRUE(*state->get_brightness() == c.expected);
    EXPECT_TRUE(*state->get_xy() == clip::DoublePair(point.x, point.y));
    EXPECT_EQ(XY_MODE, mode_of(*state));
    // Setting from a colour clears hue, saturation and ct, whereas plain set_xy leaves them in
    // place and only changes the mode.
    EXPECT_EQ(nullptr, state->get_hue());
    EXPECT_EQ(nullptr, state->get_saturation());
    EXPECT_EQ(nullptr, state->get_ct());
  }
}

TEST(LightStateTest, XyWithColourKeepsBrightnessAndNullChangesNothing) {
  auto state = made_with({&LIGHT_STATE_INT_10, nullptr, nullptr, nullptr});
  state->set_brightness(&INT_50);
  const std::unique_ptr<LightState> before(state->clone());
  // Null is accepted by both methods: they return the state unchanged, so a chain does not break.
  EXPECT_EQ(state.get(), state->set_xy_with_color(nullptr));
  EXPECT_EQ(state.get(), state->set_xyb_with_color(nullptr));
  EXPECT_TRUE(state->equals(*before));

  // A brightness of 0.2 would become about 51, close to but different from the 50 held. The state
  // must keep its 50, because this method takes only the point from the colour.
  Color colour(Color::ColorXY{0.3, 0.3}, 0.2, nullptr, nullptr);
  state->set_xy_with_color(&colour);
  EXPECT_TRUE(*state->get_brightness() == 50);
  EXPECT_EQ(nullptr, state->get_hue());
  EXPECT_EQ(XY_MODE, mode_of(*state));
}

}  // namespace
