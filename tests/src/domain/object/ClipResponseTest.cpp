/*
 * Checks how a response holds a resource name together with a value in one of its typed slots.
 * kinds() builds a table whose rows pair a factory for a response of one kind with the getter for
 * that kind, and the first test crosses the rows with each other, so that clone(), equals() and
 * get_deltas() are tried on every pair. The later tests take single responses and cover what the
 * table leaves out: identifiers, missing values, refused merges, the parent and the setters.
 */
#include "src/domain/object/ClipResponse.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/src/domain/object/TestObject.h"

namespace {

using namespace zubsdk;

const clip::String NAME("/lights/1/state/bri");

// One row per kind: a response carrying a value of it, and the getter that
// must answer it.
struct Kind {
  const char* label;
  std::function<std::unique_ptr<ClipResponse>()> make;
  // Erasing the result to const void* lets getters with different return types share one vector;
  // the tests look only at whether it is null and at its address.
  std::function<const void*(const ClipResponse&)> get;
};

// V is deduced from the value and from the getter's return type, and both must agree, so a row
// that pairs a value with the getter of another type does not compile.
template <typename V>
Kind kind(const char* label, V value, const V* (ClipResponse::*getter)() const) {
  // The value is captured by copy, since the parameter is gone when make runs. Without mutable the
  // copy would be const inside the lambda and &value would be a const V*.
  return Kind{label,
              [value]() mutable { return std::make_unique<ClipResponse>(&NAME, &value); },
              [getter](const ClipResponse& r) -> const void* { return (r.*getter)(); }};
}

std::vector<Kind> kinds() {
  zubsdk_lib::Vector<clip::String*> ids;
  clip::String one("1");
  ids.push_back(&one);
  // Several values are default constructed. That is enough, because a kind counts as carried when
  // its getter returns a non-null pointer, whatever the value itself holds.
  return {
      kind("alert", clip::Alert(clip::ALERT_TYPE_SELECT), &ClipResponse::get_alert_value),
      kind("boolean", clip::Boolean(true), &ClipResponse::get_boolean_value),
      kind("software update state", clip::SystemSoftwareUpdateStateV1::READY_FOR_INSTALL,
           &ClipResponse::get_system_software_update_state_v1_value),
      kind("backup status", clip::BridgeBackupStatus(), &ClipResponse::get_bridge_backup_status),
      kind("button event", clip::ButtonEvent(), &ClipResponse::get_button_event_value),
      kind("condition operator", clip::ClipConditionOperator(), &ClipResponse::get_clip_operator_value),
      kind("color mode", clip::ColorMode(), &ClipResponse::get_color_mode_value),
      kind("date", clip::Date(), &ClipResponse::get_date_value),
      kind("double", clip::Double(0.5), &ClipResponse::get_double_value),
      kind("double pair", clip::DoublePair(), &ClipResponse::get_double_pair_value),
      kind("effect", clip::Effect(), &ClipResponse::get_effect_value),
      kind("error type", clip::ErrorType(static_cast<clip::ErrorTypeType>(7)), &ClipResponse::get_error_type_value),
      kind("group type", clip::GroupType(), &ClipResponse::get_group_type_value),
      kind("integer", clip::Integer(254), &ClipResponse::get_integer_value),
      kind("portal connection state", clip::PortalConnectionState(),
           &ClipResponse::get_portal_connection_state_value),
      kind("group class", clip::GroupClass(), &ClipResponse::get_group_class_value),
      kind("rule status", clip::RuleStatus(), &ClipResponse::get_rule_status_value),
      kind("schedule status", clip::ScheduleStatus(), &ClipResponse::get_schedule_status_value),
      kind("string array", clip::StringArray(ids), &ClipResponse::get_string_array_value),
      kind("string", clip::String("on"), &ClipResponse::get_string_value),
      kind("proxy mode", clip::ProxyMode(), &ClipResponse::get_proxy_mode_value),
      kind("light mode", clip::LightMode(), &ClipResponse::get_light_mode_value),
  };
}

// Crosses the table with itself: 22 rows give 22 * 22 = 484 getter checks, of which 22 must answer
// non-null, and 22 * 21 = 462 comparisons with a response of another kind.
TEST(ClipResponseTest, EachConstructorCarriesExactlyItsKind) {
  const std::vector<Kind> all = kinds();
  ASSERT_EQ(22u, all.size());
  for (const Kind& made : all) {
    SCOPED_TRACE(made.label);
    const std::unique_ptr<ClipResponse> response = made.make();
    EXPECT_STREQ(NAME.get(), response->get_resource_name()->get());
    for (const Kind& asked : all) {
      // Rows are told apart by address, which works only because both loops take references into
      // the same vector; a loop by value would never match.
      EXPECT_EQ(&asked == &made, asked.get(*response) != nullptr) << asked.label;
    }
    const std::unique_ptr<ClipResponse> copy(response->clone());
    EXPECT_NE(nullptr, made.get(*copy));
    EXPECT_NE(made.get(*response), made.get(*copy));  // a copy, not the same value
    EXPECT_TRUE(copy->equals(*response));
    EXPECT_FALSE(response->is_empty());
    // Against a response of every other kind: not equal, and the delta
    // carries the other's value.
    for (const Kind& other_kind : all) {
      if (&other_kind == &made) continue;
      const std::unique_ptr<ClipResponse> other = other_kind.make();
      EXPECT_FALSE(response->equals(*other)) << other_kind.label;
      // For the integer response asked about the string response, the delta holds the string "on"
      // and no integer, so a delta cannot express that a value has gone away.
      const std::unique_ptr<IDomainObject> delta = response->get_deltas(other.get());
      const auto* delta_response = dynamic_cast<const ClipResponse*>(delta.get());
      ASSERT_NE(nullptr, delta_response);
      EXPECT_NE(nullptr, other_kind.get(*delta_response)) << other_kind.label;
      EXPECT_EQ(nullptr, made.get(*delta_response)) << other_kind.label;  // absent in other: stays out
      EXPECT_EQ(nullptr, delta_response->get_resource_name());             // same name: stays out
    }
  }
}

// 1 and 1.0 are the same number but sit in different slots, so the responses differ in both
// directions.
TEST(ClipResponseTest, IntegerAndDoubleUnderOneNameDiffer) {
  clip::Integer integer(1);
  clip::Integer same_integer(1);
  clip::Double real(1.0);
  const ClipResponse a(&NAME, &integer);
  const ClipResponse b(&NAME, &same_integer);
  const ClipResponse c(&NAME, &real);
  EXPECT_TRUE(a.equals(b));
  EXPECT_FALSE(a.equals(c));
  EXPECT_FALSE(c.equals(a));
  EXPECT_TRUE(a != c);
}

TEST(ClipResponseTest, ANameOnlyResponseIsNotEmptyAndHasNoKind) {
  const std::vector<Kind> all = kinds();
  const ClipResponse from_name(&NAME);
  // The cast picks the integer constructor; a bare nullptr would not say which value type is
  // meant.
  const ClipResponse from_null_value(&NAME, static_cast<clip::Integer*>(nullptr));
  for (const ClipResponse* response : {&from_name, &from_null_value}) {
    EXPECT_FALSE(response->is_empty());
    for (const Kind& asked : all) {
      EXPECT_EQ(nullptr, asked.get(*response)) << asked.label;
    }
  }
  EXPECT_TRUE(from_name.equals(from_null_value));
  EXPECT_TRUE(ClipResponse().is_empty());
}

// clone() leaves the identifier out while equals() compares it, so a clone equals its source only
// as long as the source has no identifier.
TEST(ClipResponseTest, AResponseWithAnIdentifierDiffersFromItsClone) {
  clip::String id("id-1");
  clip::Integer value(3);
  ClipResponse response(&NAME, &value);
  const std::unique_ptr<ClipResponse> plain_clone(response.clone());
  EXPECT_TRUE(response.equals(*plain_clone));

  response.set_identifier(&id);
  const std::unique_ptr<ClipResponse> clone(response.clone());
  EXPECT_EQ(nullptr, clone->get_identifier());
  EXPECT_FALSE(response.equals(*clone));
  EXPECT_FALSE(clone->equals(response));
  const std::unique_ptr<IDomainObject> delta = clone->get_deltas(&response);
  EXPECT_STREQ("id-1", delta->get_identifier()->get());
}

TEST(ClipResponseTest, NoParentNoMergesAndTheContractOfKind) {
  clip::Integer value(3);
  ClipResponse response(&NAME, &value);
  zub_test::TestObject parent;
  response.set_parent(&parent);
  EXPECT_EQ(nullptr, response.get_parent());

  clip::Integer other_value(4);
  const ClipResponse other(&NAME, &other_value);
  // Both merges are refused outright, so the value read below must still be 3 and not the 4
  // offered here.
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, response.update_internal(&other));
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, response.replace_internal(&other));
  EXPECT_EQ(3, response.get_integer_value()->get());

  EXPECT_EQ(DOMAIN_TYPE_CLIP_RESPONSE, response.get_type());
  EXPECT_TRUE(response.is_of_type(DOMAIN_TYPE_CLIP_RESPONSE));
  EXPECT_TRUE(response.is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(response.is_of_type(DOMAIN_TYPE_ERROR));
  EXPECT_FALSE(response.equals(parent));
  // Against an object of another class the delta is an empty ClipResponse, not null.
  const std::unique_ptr<IDomainObject> delta = response.get_deltas(&parent);
  ASSERT_NE(nullptr, dynamic_cast<const ClipResponse*>(delta.get()));
  EXPECT_TRUE(delta->is_empty());
}

TEST(ClipResponseTest, SettersCopyKeepTheHeldPointerAndTouchOnlyTheirField) {
  ClipResponse response(&NAME);
  clip::Integer value(5);
  response.set_integer_value(&value);
  const clip::Integer* held = response.get_integer_value();
  EXPECT_NE(&value, held);
  // Handing a setter its own held pointer must leave that object in place; a setter that freed the
  // old copy first would then read freed memory.
  response.set_integer_value(held);
  EXPECT_EQ(held, response.get_integer_value());
  clip::String text("x");
  // Setting one slot does not clear the others, so a response can carry several kinds at once.
  response.set_string_value(&text);
  EXPECT_EQ(5, response.get_integer_value()->get());  // both kinds now
  EXPECT_STREQ("x", response.get_string_value()->get());
  response.set_integer_value(nullptr);
  EXPECT_EQ(nullptr, response.get_integer_value());
  response.set_resource_name(nullptr);
  EXPECT_EQ(nullptr, response.get_resource_name());
  clip::SystemSoftwareUpdateStateV1 state = clip::SystemSoftwareUpdateStateV1::INSTALLING_UPDATES;
  response.set_bridge_software_update_state_value(&state);
  EXPECT_EQ(clip::SYSTEM_SOFTWARE_UPDATE_STATE_V1_TYPE_INSTALLING_UPDATES,
            response.get_system_software_update_state_v1_value()->get());
}

}  // namespace
