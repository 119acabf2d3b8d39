// The core rule-condition builder the Objective-C condition wrapper stands on.
#include "wrappers/objc/core/ClipConditionBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/types/ClipConditionAttributes.h"
#include "src/domain/types/timepattern/TimePatterns.h"
#include "test_support/LogCapture.h"

namespace {

using zubsdk::ClipCondition;
using zubsdk::ClipConditionBuilder;
namespace clip = zubsdk::clip;
namespace attributes = zubsdk::ClipConditionAttributes;

using ConditionArray = clip::Array<ClipCondition>;

// Only the identifier is set, because the addresses are built from it: id "3" gives
// "/lights/3/state/on".
std::unique_ptr<zubsdk::LightPoint> condition_builder_light(const char* id) {
  const clip::String identifier(id);
  return std::make_unique<zubsdk::LightPoint>(&identifier, nullptr, nullptr, nullptr, nullptr);
}

// Covers both a missing string object and one without text, since building a std::string from a
// null pointer is undefined. The marker lets an expected "no value" be compared like any other
// text.
std::string condition_builder_text(const clip::String* text) {
  return text != nullptr && text->get() != nullptr ? text->get() : "<none>";
}

// to_string hands over a char array, which the unique_ptr releases with delete[] after the text
// has been copied into the result.
std::string condition_builder_pattern_text(const zubsdk::ITimePattern& pattern) {
  const std::unique_ptr<char[]> text(pattern.to_string());
  return text.get();
}

// What one built condition must hold.
struct BuiltCondition {
  std::string address;
  clip::ClipConditionOperatorType condition_operator;
  std::string value;       // "<none>" for no value
  // Compared as text, not by pointer.
  const char* attribute;   // expected attribute path, or null for none
  // When false, the condition must hold no device at all.
  bool device_copy;        // a copy of the target light (not the light itself)
};

// One row of the table: steps runs on a fresh builder, and expected lists the conditions in the
// order they were appended. An empty list means that every step was refused.
struct BuilderCase {
  const char* name;
  std::function<void(ClipConditionBuilder&)> steps;
  std::vector<BuiltCondition> expected;
};

// The light and the pattern are fixture members, so they are made anew for each test and outlive
// the builders and arrays local to a test body.
class ClipConditionBuilderTest : public ::testing::Test {
 protected:
  std::unique_ptr<zubsdk::LightPoint> _light = condition_builder_light("3");
  zubsdk::TruncatedTimePattern _pattern{zubsdk::TimePatternTime{10, 30, 0}};
};

// Runs each row's steps, builds once and compares every field of every condition. For example,
// light "3" with equal_to on ON and a true value must give address "/lights/3/state/on", operator
// EQ and value "true".
TEST_F(ClipConditionBuilderTest, TestsAppendConditionsOfTheTarget) {
  const clip::Boolean on(true);
  const clip::Boolean off(false);
  const clip::Integer twenty_five(25);
  const clip::Integer minus_five(-5);
  // An Integer object without a value is not the same as a null pointer: the builder accepts it
  // and writes "0", whereas null is refused.
  const clip::Integer unset;
  // Taken from the pattern itself, so the rows check that the builder passes its text on unchanged
  // without fixing the format here.
  const std::string pattern = condition_builder_pattern_text(_pattern);
  const char* on_path = attributes::Light::State::ON.path;
  const char* bri_path = attributes::Light::State::BRIGHTNESS.path;
  // The lambdas capture the locals above by reference, so the table must not be used after this
  // test body ends.
  const std::vector<BuilderCase> cases = {
      {"on equal to true",
       [&](ClipConditionBuilder& b) { b.for_device(_light.get())->equal_to(attributes::Light::State::ON, &on); },
       {{"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_EQ, "true", on_path, true}}},
      {"on equal to false",
       [&](ClipConditionBuilder& b) { b.for_device(_light.get())->equal_to(attributes::Light::State::ON, &off); },
       {{"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_EQ, "false", on_path, true}}},
      {"integers in decimal",
       [&](ClipConditionBuilder& b) {
         // Three tests chained on one target must give three separate conditions in call order,
         // each repeating the full address. The value -5 checks that the sign is kept.
         b.for_device(_light.get())
             ->equal_to(attributes::Light::State::BRIGHTNESS, &twenty_five)
             ->greater_than(attributes::Light::State::BRIGHTNESS, &minus_five)
             ->less_than(attributes::Light::State::BRIGHTNESS, &twenty_five);
       },
       {{"/lights/3/state/bri", clip::CLIP_CONDITION_OPERATOR_TYPE_EQ, "25", bri_path, true},
        {"/lights/3/state/bri", clip::CLIP_CONDITION_OPERATOR_TYPE_GT, "-5", bri_path, true},
        {"/lights/3/state/bri", clip::CLIP_CONDITION_OPERATOR_TYPE_LT, "25", bri_path, true}}},
      {"an unset value writes its stored number",
       [&](ClipConditionBuilder& b) { b.for_device(_light.get())->less_than(attributes::Light::State::HUE, &unset); },
       {{"/lights/3/state/hue", clip::CLIP_CONDITION_OPERATOR_TYPE_LT, "0", attributes::Light::State::HUE.path,
         true}}},
      {"has changed has no value",
       [&](ClipConditionBuilder& b) { b.for_device(_light.get())->has_changed(attributes::Light::State::ON); },
       {{"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_DX, "<none>", on_path, true}}},
      {"time tests carry the pattern and nothing of the target",
       [&](ClipConditionBuilder& b) {
         // The address still starts with "/lights/3", so the target is used for the path even
         // though neither the device nor the attribute is stored in the condition.
         b.for_device(_light.get())
             ->has_changed_longer_than(attributes::Light::State::ON, &_pattern)
             ->has_not_changed_for(attributes::Light::State::ON, &_pattern)
             ->has_changed_at_least_once_during(attributes::Light::State::ON, &_pattern)
             ->is_in(attributes::Light::State::ON, &_pattern)
             ->is_not_in(attributes::Light::State::ON, &_pattern);
       },
       {{"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_DDX, pattern, nullptr, false},
        {"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_STABLE, pattern, nullptr, false},
        {"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_NOT_STABLE, pattern, nullptr, false},
        {"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_IN, pattern, nullptr, false},
        {"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_NOT_IN, pattern, nullptr, false}}},
      {"no target refuses value tests and has_changed",
       [&](ClipConditionBuilder& b) {
         // The values are valid here, so the missing target alone causes the refusals. A refused
         // call still returns the builder, which is what lets the chain go on.
         b.equal_to(attributes::Light::State::ON, &on)
             ->greater_than(attributes::Light::State::BRIGHTNESS, &twenty_five)
             ->less_than(attributes::Light::State::BRIGHTNESS, &twenty_five)
             ->has_changed(attributes::Light::State::ON);
       },
       {}},
      {"null values and patterns are refused",
       [&](ClipConditionBuilder& b) {
         // equal_to needs its type spelled out, because a bare nullptr gives the compiler nothing
         // to deduce it from.
         b.for_device(_light.get())
             ->equal_to<clip::Integer>(attributes::Light::State::BRIGHTNESS, nullptr)
             ->greater_than(attributes::Light::State::BRIGHTNESS, nullptr)
             ->is_in(attributes::Light::State::ON, nullptr);
       },
       {}},
      {"a null device after a valid one: value tests refused, time tests on the bare path",
       [&](ClipConditionBuilder& b) {
         // The null device clears light "3" instead of leaving it in place. equal_to then adds
         // nothing, and is_not_in gets "/state/on" without the "/lights/3" prefix, so one
         // condition remains.
         b.for_device(_light.get())
             ->for_device(nullptr)
             ->equal_to(attributes::Light::State::ON, &on)
             ->is_not_in(attributes::Light::State::ON, &_pattern);
       },
       {{"/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_NOT_IN, pattern, nullptr, false}}},
      {"collected conditions survive a change of target",
       [&](ClipConditionBuilder& b) {
         // This light is destroyed when the lambda returns, before build is called. The second
         // condition can therefore only be checked because it holds its own copy of the device.
         auto other = condition_builder_light("8");
         b.for_device(_light.get())->has_changed(attributes::Light::State::ON);
         b.for_device(other.get())->equal_to(attributes::Light::State::ON, &on);
       },
       {{"/lights/3/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_DX, "<none>", on_path, true},
        {"/lights/8/state/on", clip::CLIP_CONDITION_OPERATOR_TYPE_EQ, "true", on_path, true}}},
  };
  // A failed ASSERT leaves the whole test, so the rows after it do not run. The trace names the
  // row in which a failure happened.
  for (const BuilderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new builder for each row, since the target and any collected conditions would otherwise
    // carry over to the next one.
    ClipConditionBuilder builder;
    c.steps(builder);
    // The caller owns the array that build returns.
    std::unique_ptr<ConditionArray> built(builder.build());
    ASSERT_NE(built, nullptr);
    // Matters most for the rows that expect nothing: their array must be set and empty, which
    // differs from an unset one.
    EXPECT_FALSE(*built == clip::None()) << "build answers a set array";
    // Kept in a local because begin() and end() taken from two separate calls would belong to
    // different containers.
    const auto elements = built->get();  // a copy on each call
    const std::vector<ClipCondition*> conditions(elements.begin(), elements.end());
    // Must stop the test on a mismatch, as the loop below uses the same index for both lists.
    ASSERT_EQ(conditions.size(), c.expected.size());
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const ClipCondition& condition = *conditions[i];
      const BuiltCondition& want = c.expected[i];
      EXPECT_EQ(condition_builder_text(condition.get_address()), want.address);
      ASSERT_NE(condition.get_operator(), nullptr);
      EXPECT_EQ(condition.get_operator()->get(), want.condition_operator);
      EXPECT_EQ(condition_builder_text(condition.get_value()), want.value);
      if (want.attribute == nullptr) {
        EXPECT_EQ(condition.get_condition_attribute(), nullptr);
      } else {
        ASSERT_NE(condition.get_condition_attribute(), nullptr);
        EXPECT_STREQ(condition.get_condition_attribute()->path, want.attribute);
      }
      if (want.device_copy) {
        ASSERT_NE(condition.get_device(), nullptr);
        // A pointer equal to the fixture's light would mean that the condition refers to the
        // caller's object instead of a copy.
        EXPECT_NE(condition.get_device(), _light.get());
        EXPECT_TRUE(condition.get_device()->is_of_type(zubsdk::DOMAIN_TYPE_LIGHT));
      } else {
        EXPECT_EQ(condition.get_device(), nullptr);
      }
      // No row sets a resource target, so this holds for all of them.
      EXPECT_EQ(condition.get_resource(), nullptr);
    }
  }
}

// Makes one refused call after another and compares the log with the full list of messages, so
// their text, number and order are all fixed.
TEST_F(ClipConditionBuilderTest, RefusalsAreLoggedAsCoreErrors) {
  const clip::Boolean on(true);
  // Must exist before the first builder call, or the early refusals would be missed.
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_CORE);
  ClipConditionBuilder builder;
  // The first four calls have no target. The next two pass null targets, then the light becomes
  // the target without a message, and the last eight calls fail on their null argument alone. That
  // gives 4 + 2 + 8 = 14 messages.
  builder.equal_to(attributes::Light::State::ON, &on)
      ->greater_than(attributes::Light::State::BRIGHTNESS, nullptr)
      ->less_than(attributes::Light::State::BRIGHTNESS, nullptr)
      ->has_changed(attributes::Light::State::ON)
      ->for_device(nullptr)
      ->for_resource(nullptr)
      ->for_device(_light.get())
      ->equal_to<clip::Boolean>(attributes::Light::State::ON, nullptr)
      ->greater_than(attributes::Light::State::BRIGHTNESS, nullptr)
      ->less_than(attributes::Light::State::BRIGHTNESS, nullptr)
      ->has_changed_longer_than(attributes::Light::State::ON, nullptr)
      ->has_not_changed_for(attributes::Light::State::ON, nullptr)
      ->has_changed_at_least_once_during(attributes::Light::State::ON, nullptr)
      ->is_in(attributes::Light::State::ON, nullptr)
      ->is_not_in(attributes::Light::State::ON, nullptr);
  // The second and third calls lack both a target and a value, yet their messages name the target:
  // it is checked first. The message for has_changed_at_least_once_during uses the shorter name
  // has_changed_at_least_once.
  const std::vector<std::string> expected = {
      "ClipConditionBuilder::equal_to: no device or resource defined",
      "ClipConditionBuilder::greater_than: no device or resource defined",
      "ClipConditionBuilder::less_than: no device or resource defined",
      "ClipConditionBuilder::has_changed: no device or resource defined",
      "ClipConditionBuilder::for_device: device is nullptr",
      "ClipConditionBuilder::for_resource: resource is nullptr",
      "ClipConditionBuilder::equal_to: value is nullptr",
      "ClipConditionBuilder::greater_than: value is nullptr",
      "ClipConditionBuilder::less_than: value is nullptr",
      "ClipConditionBuilder::has_changed_longer_than: timer_pattern is nullptr",
      "ClipConditionBuilder::has_not_changed_for: timer_pattern is nullptr",
      "ClipConditionBuilder::has_changed_at_least_once: timer_pattern is nullptr",
      "ClipConditionBuilder::is_in: timer_pattern is nullptr",
      "ClipConditionBuilder::is_not_in: timer_pattern is nullptr",
  };
  const auto& lines = capture.lines();
  std::vector<std::string> builder_lines;
  for (const auto& line : lines) {
    // The capture may hold other core lines, so only those with the builder's prefix count.
    // Anything the logger puts before the prefix is cut off, which leaves text that can be
    // compared exactly.
    if (line.message.find("ClipConditionBuilder::") != std::string::npos) {
      EXPECT_EQ(line.level, "ERROR") << line.message;
      builder_lines.push_back(line.message.substr(line.message.find("ClipConditionBuilder::")));
    }
  }
  EXPECT_EQ(builder_lines, expected);
}

// With a bridge as target, the time test gets "/config/localtime" with no part for the bridge's
// id, while the value test adds no condition although its value is valid.
TEST_F(ClipConditionBuilderTest, TheBridgeIsReferencedAndGivesNoAddressForValueTests) {
  zubsdk::Bridge bridge("00AA11FFFEBB22CD");
  const clip::Integer five(5);
  ClipConditionBuilder builder;
  builder.for_device(&bridge)
      ->is_in(attributes::Bridge::Configuration::LOCAL_TIME, &_pattern)
      ->equal_to(attributes::Bridge::Configuration::LOCAL_TIME, &five);
  std::unique_ptr<ConditionArray> built(builder.build());
  // Only is_in may have added a condition. The check also guards the access to element 0 below.
  ASSERT_EQ(built->get().size(), 1u);
  const ClipCondition& condition = *built->get()[0];
  EXPECT_EQ(condition_builder_text(condition.get_address()), "/config/localtime");
  EXPECT_EQ(condition.get_operator()->get(), clip::CLIP_CONDITION_OPERATOR_TYPE_IN);
  EXPECT_EQ(condition.get_device(), nullptr);
}

// Sets a device and then a resource before the test is added, so the last target must win: the
// address starts with "/rules/2" and nothing of light "3" remains.
TEST_F(ClipConditionBuilderTest, ResourceTargetsAreCopiedIntoValueTests) {
  const clip::String identifier("2");
  zubsdk::Rule rule(&identifier, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const clip::Integer five(5);
  ClipConditionBuilder builder;
  builder.for_device(_light.get())->for_resource(&rule)->greater_than(attributes::Rule::TIMES_TRIGGERED, &five);
  std::unique_ptr<ConditionArray> built(builder.build());
  ASSERT_EQ(built->get().size(), 1u);
  const ClipCondition& condition = *built->get()[0];
  EXPECT_EQ(condition_builder_text(condition.get_address()), "/rules/2/timestriggered");
  EXPECT_EQ(condition_builder_text(condition.get_value()), "5");
  EXPECT_EQ(condition.get_device(), nullptr) << "a resource target replaces the device";
  ASSERT_NE(condition.get_resource(), nullptr);
  // A different pointer with the same identifier "2" shows that the rule was copied, not
  // referenced.
  EXPECT_NE(condition.get_resource(), &rule);
  EXPECT_EQ(condition_builder_text(condition.get_resource()->get_identifier()), "2");
}

// Builds three times from one builder: the first array holds one condition, the second none, and
// the third only the one added in between.
TEST_F(ClipConditionBuilderTest, BuildEmptiesTheListAndKeepsTheTarget) {
  const clip::Boolean on(true);
  ClipConditionBuilder builder;
  builder.for_device(_light.get())->equal_to(attributes::Light::State::ON, &on);
  std::unique_ptr<ConditionArray> first(builder.build());
  std::unique_ptr<ConditionArray> second(builder.build());
  EXPECT_EQ(first->get().size(), 1u);
  EXPECT_EQ(second->get().size(), 0u);
  EXPECT_FALSE(*second == clip::None()) << "an empty build is still a set array";
  // No for_device call comes before this one, so the "/lights/3" in the address below proves that
  // build kept the target.
  builder.has_changed(attributes::Light::State::ON);
  std::unique_ptr<ConditionArray> third(builder.build());
  ASSERT_EQ(third->get().size(), 1u);
  EXPECT_EQ(condition_builder_text(third->get()[0]->get_address()), "/lights/3/state/on");
}

}  // namespace
