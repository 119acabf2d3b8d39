// The particulars of single parts beyond the shared table: the portal
// configuration's whole-state deltas, the internet services' identifiers,
// the auto-install's update time and is-supported value, and the setters'
// ownership paths.
#include <gtest/gtest.h>

#include <memory>

#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"
#include "src/domain/object/device/bridge/configuration/BridgeHomekitAttributes.h"
#include "src/domain/object/device/bridge/configuration/BridgeInternetServicesConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgePortalConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgePortalState.h"
#include "src/domain/object/device/bridge/configuration/BridgeTimeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdateAutoInstall.h"
#include "src/domain/types/clip/IsEqual.h"

namespace {

using namespace zubsdk;

// Each test builds small configuration parts, calls get_deltas, equals, update_internal, clone or
// a setter on them, and reads the outcome back through the getters. The three Booleans are
// constants shared by the tests and passed by address, and a null pointer in their place stands
// for an absent attribute. state() makes the portal states, and as_portal() gets at the portal
// getters of a delta, which arrives as a base-class pointer. check_setter() takes one getter and
// setter pair through a fixed sequence of pointers, and the last test applies it to one part after
// another.
const clip::Boolean YES(true);
const clip::Boolean NO(false);
// Present but without a value, which is a third case beside true or false and the null pointer. A
// setter given this one must leave a non-null pointer behind, while null must clear the attribute.
const clip::Boolean UNSET_TRUTH;

// The last two values are fixed, so two states from here can differ only in signed_on and
// incoming. The caller owns the result, and a configuration given the raw pointer makes its own
// copy, so a temporary will do.
std::unique_ptr<BridgePortalState> state(const clip::Boolean* signed_on, const clip::Boolean* incoming) {
  return std::make_unique<BridgePortalState>(signed_on, incoming, &YES, &clip::PortalConnectionState::CONNECTED);
}

// The cast is to a reference, so a delta of another class throws std::bad_cast and fails the test
// instead of being read as a portal. The result refers into the object passed in and is valid only
// as long as that lives.
const BridgePortalConfiguration& as_portal(const IDomainObject& object) {
  return dynamic_cast<const BridgePortalConfiguration&>(object);
}

// A default portal returns a state object where one built with a null state has none. That object
// is empty and so does not make the portal count as filled.
TEST(BridgePortalConfigurationTest, DefaultHoldsAnEmptyUnparentedStateAndIsEmpty) {
  const BridgePortalConfiguration portal;
  ASSERT_NE(nullptr, portal.get_portal_state());
  EXPECT_TRUE(portal.get_portal_state()->is_empty());
  EXPECT_EQ(nullptr, portal.get_portal_state()->get_parent());
  EXPECT_TRUE(portal.is_empty());

  // Neither constructor nor setter parents the state.
  const auto with_state = state(&YES, &YES);
  BridgePortalConfiguration built(&YES, nullptr, with_state.get());
  EXPECT_EQ(nullptr, built.get_portal_state()->get_parent());
  // The temporary state dies at the end of this statement. The reads below work only because the
  // setter stored a copy and not the pointer.
  built.set_portal_state(state(&NO, &NO).get());
  EXPECT_EQ(nullptr, built.get_portal_state()->get_parent());
  EXPECT_TRUE(*built.get_portal_state()->get_signed_on() == false);
}

// A delta takes its values from the argument, not from the object it is called on: incoming is YES
// in mine and NO in theirs, and the delta says NO. The signed_on value comes along although both
// sides agree on it.
TEST(BridgePortalConfigurationTest, ADifferingStateEntersTheDeltaWhole) {
  const auto mine_state = state(&YES, &YES);
  const auto their_state = state(&YES, &NO);  // only incoming differs
  const BridgePortalConfiguration mine(&YES, nullptr, mine_state.get());
  const BridgePortalConfiguration theirs(&YES, nullptr, their_state.get());
  const std::unique_ptr<IDomainObject> delta = mine.get_deltas(&theirs);
  const BridgePortalState* delta_state = as_portal(*delta).get_portal_state();
  ASSERT_NE(nullptr, delta_state);
  EXPECT_TRUE(delta_state->is_equal(*their_state));  // all four values, not the state's own delta
  // Portal services are YES on both sides and stay out, so the whole-copy rule is for the state
  // alone.
  EXPECT_EQ(nullptr, as_portal(*delta).get_portal_services());
  EXPECT_FALSE(delta->is_empty());
  EXPECT_FALSE(mine.equals(theirs));
}

// The result depends on which side is asked, because a delta can express a value to take over but
// not one to remove.
TEST(BridgePortalConfigurationTest, WithAgainstWithoutAStateBothWays) {
  const auto held = state(&YES, &NO);
  const BridgePortalConfiguration with(&YES, nullptr, held.get());
  const BridgePortalConfiguration without(&YES, nullptr, nullptr);

  // The other has none: the delta holds no state at all.
  const std::unique_ptr<IDomainObject> to_without = with.get_deltas(&without);
  EXPECT_EQ(nullptr, as_portal(*to_without).get_portal_state());
  EXPECT_TRUE(to_without->is_empty());

  // This side has none: the delta holds a copy of the other's state.
  const std::unique_ptr<IDomainObject> to_with = without.get_deltas(&with);
  ASSERT_NE(nullptr, as_portal(*to_with).get_portal_state());
  EXPECT_TRUE(as_portal(*to_with).get_portal_state()->is_equal(*held));
  EXPECT_FALSE(to_with->is_empty());
  // One of the two deltas above is empty and still the parts are unequal. An empty delta therefore
  // does not prove equality; equals() has to be asked.
  EXPECT_FALSE(with.equals(without));
  EXPECT_FALSE(without.equals(with));
}

// When both sides hold a state and the values agree, the delta has an empty state object and not a
// null pointer. Code that looks for a changed state must test is_empty() as well as null.
TEST(BridgePortalConfigurationTest, EqualValuesGiveAnEmptyStateInAnEmptyDelta) {
  // Two separate objects with the same values, so a comparison by pointer would fail this test.
  const auto a = state(&YES, &NO);
  const auto b = state(&YES, &NO);
  const BridgePortalConfiguration mine(&YES, &clip::PortalConnectionState::CONNECTED, a.get());
  const BridgePortalConfiguration theirs(&YES, &clip::PortalConnectionState::CONNECTED, b.get());
  const std::unique_ptr<IDomainObject> delta = mine.get_deltas(&theirs);
  ASSERT_NE(nullptr, as_portal(*delta).get_portal_state());
  EXPECT_TRUE(as_portal(*delta).get_portal_state()->is_empty());
  EXPECT_TRUE(delta->is_empty());
  EXPECT_TRUE(mine.equals(theirs));
}

TEST(BridgePortalConfigurationTest, MergeWithoutAStateTakesACopyOfTheOthers) {
  BridgePortalConfiguration receiver(&NO, nullptr, nullptr);
  const auto held = state(&YES, &NO);
  // Null services and connection mean that this side has nothing to say about them, so the merge
  // may touch only the state.
  const BridgePortalConfiguration other(nullptr, nullptr, held.get());
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver.update_internal(&other));
  ASSERT_NE(nullptr, receiver.get_portal_state());
  // Different addresses show that the receiver owns a copy; sharing the pointer would leave two
  // owners for one state.
  EXPECT_NE(held.get(), receiver.get_portal_state());
  EXPECT_TRUE(receiver.get_portal_state()->is_equal(*held));
  EXPECT_TRUE(*receiver.get_portal_services() == false);  // absent in the other: kept
}

TEST(BridgePortalStateTest, CloneHasNeitherParentNorIdentifier) {
  const clip::String id("state");
  BridgePortalConfiguration parent;
  // The incoming value is present but unset, so the comparison below also covers a clone of an
  // unset value.
  const auto source = state(&YES, &UNSET_TRUTH);
  source->set_parent(&parent);
  source->set_identifier(&id);
  const std::unique_ptr<BridgePortalState> copy(source->clone());
  EXPECT_EQ(nullptr, copy->get_parent());
  EXPECT_EQ(nullptr, copy->get_identifier());
  // The source has an identifier and a parent and the copy has neither, so is_equal() looks at the
  // values only.
  EXPECT_TRUE(copy->is_equal(*source));
  // An identifier alone leaves a state empty.
  BridgePortalState identified;
  identified.set_identifier(&id);
  EXPECT_TRUE(identified.is_empty());
}

// For this part a change of identifier cannot be seen in the delta. With "1" against "2" and all
// services connected, both deltas are empty; equals() is false because it compares identifiers,
// and is_equal() is true because it does not.
TEST(BridgeInternetServicesConfigurationTest, OtherIdentifiersAreNotEqualThoughTheDeltasAreEmpty) {
  const clip::String one("1");
  const clip::String two("2");
  const clip::ConnectionState& on = clip::ConnectionState::CONNECTED;
  BridgeInternetServicesConfiguration mine(&on, &on, &on, nullptr);
  BridgeInternetServicesConfiguration theirs(&on, &on, &on, nullptr);
  mine.set_identifier(&one);
  theirs.set_identifier(&two);
  EXPECT_TRUE(mine.get_deltas(&theirs)->is_empty());
  EXPECT_TRUE(theirs.get_deltas(&mine)->is_empty());
  EXPECT_FALSE(mine.equals(theirs));
  EXPECT_TRUE(mine.is_equal(theirs));
  theirs.set_identifier(&one);
  EXPECT_TRUE(mine.equals(theirs));

  // A null argument gives an empty object of the part's own type, so a caller can use the result
  // without a null check.
  const std::unique_ptr<IDomainObject> against_null = mine.get_deltas(nullptr);
  EXPECT_TRUE(against_null->is_empty());
  EXPECT_EQ(DOMAIN_TYPE_BRIDGE_INTERNET_SERVICES_CONFIGURATION, against_null->get_type());
}

// Two parts that differ only in this value, YES against NO, count as equal, so a change in it
// cannot be found by comparing.
TEST(SystemSoftwareUpdateAutoInstallTest, IsSupportedTakesNoPartInEqualityOrDeltas) {
  const TruncatedTimePattern three(TimePatternTime{3, 0, 0});
  SystemSoftwareUpdateAutoInstall supported(&YES, &three, &YES);
  SystemSoftwareUpdateAutoInstall unsupported(&YES, &three, &NO);
  EXPECT_TRUE(supported.equals(unsupported));
  EXPECT_TRUE(supported.get_deltas(&unsupported)->is_empty());
  EXPECT_TRUE(unsupported.get_deltas(&supported)->is_empty());

  // Nor in emptiness.
  const SystemSoftwareUpdateAutoInstall only_supported(nullptr, nullptr, &YES);
  EXPECT_TRUE(only_supported.is_empty());

  // A merge does take it.
  EXPECT_EQ(RETURN_CODE_SUCCESS, unsupported.update_internal(&only_supported));
  EXPECT_TRUE(unsupported.is_supported());
}

// The getter returns a plain bool, so absent, unset and false all come out as false and cannot be
// told apart by the caller.
TEST(SystemSoftwareUpdateAutoInstallTest, IsSupportedReadsFalseWhenAbsentOrUnset) {
  struct Case {
    const clip::Boolean* value;
    bool expected;
  };
  const Case cases[] = {{nullptr, false}, {&UNSET_TRUTH, false}, {&NO, false}, {&YES, true}};
  for (const Case& c : cases) {
    const SystemSoftwareUpdateAutoInstall auto_install(nullptr, nullptr, c.value);
    EXPECT_EQ(c.expected, auto_install.is_supported());
  }
  SystemSoftwareUpdateAutoInstall auto_install;
  auto_install.set_is_supported(true);
  EXPECT_TRUE(auto_install.is_supported());
  auto_install.set_is_supported(false);
  EXPECT_FALSE(auto_install.is_supported());
}

// Constructor and setter accept the general pattern interface but keep only a time of day or a
// class derived from it. Other patterns are dropped without an error, and the getter then returns
// null.
TEST(SystemSoftwareUpdateAutoInstallTest, OnlyATimeOfDayIsKeptAsUpdateTime) {
  const AbsoluteTimePattern date_and_time(TimePatternDate{2024, 5, 17, 3, 0, 0});
  const TimerPattern timer(TimePatternTime{0, 10, 0});
  const TruncatedTimePattern time_of_day(TimePatternTime{3, 0, 0});
  const RecurringTimePattern recurring(TimePatternTime{3, 0, 0}, 0x7f);  // derived from a time of day
  struct Case {
    const char* label;
    const ITimePattern* pattern;
    bool kept;
  };
  const Case cases[] = {{"date and time", &date_and_time, false},
                        {"timer", &timer, false},
                        {"time of day", &time_of_day, true},
                        {"recurring time of day", &recurring, true},
                        {"null", nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const SystemSoftwareUpdateAutoInstall built(nullptr, c.pattern, nullptr);
    // Starts with a time already held, so a pattern that is not kept must also clear the old one.
    // From an empty start, a setter that merely ignored the timer would pass too.
    SystemSoftwareUpdateAutoInstall set(nullptr, &time_of_day, nullptr);
    set.set_update_time(c.pattern);
    const SystemSoftwareUpdateAutoInstall* const both[] = {&built, &set};
    for (const SystemSoftwareUpdateAutoInstall* auto_install : both) {
      // An assertion and not an expectation, because the branch below dereferences the pointer.
      ASSERT_EQ(c.kept, auto_install->get_update_time() != nullptr);
      if (c.kept) {
        EXPECT_NE(c.pattern, auto_install->get_update_time());
        EXPECT_TRUE(auto_install->get_update_time()->is_equal(*c.pattern));
      }
    }
  }
}

template <typename V>
bool clip_equal(const V& a, const V& b) {
  return clip::is_equal(&a, &b);
}
// These plain overloads win over the template for their exact types. They must stand before
// check_setter: its arguments live in other namespaces, so a later overload would not be found and
// the template would be chosen.
bool clip_equal(const AbsoluteTimePattern& a, const AbsoluteTimePattern& b) { return a.is_equal(b); }
bool clip_equal(const BridgePortalState& a, const BridgePortalState& b) { return a.is_equal(b); }

// Every setter: the held pointer keeps the value (no delete, no copy), null
// clears, another value replaces the held one by a copy. Run under ASan, a
// wrong delete or a dangling held pointer shows.
template <typename Object, typename V>
void check_setter(const char* label, Object& object, const V* (Object::*get)() const,
                  void (Object::*set)(const V*), const V& first, const V& second) {
  // An ASSERT that fails in here leaves only this helper, so the caller goes on with the next
  // attribute. The label tells which attribute a failure belongs to.
  SCOPED_TRACE(label);
  (object.*set)(&first);
  const V* held = (object.*get)();
  ASSERT_NE(nullptr, held);
  EXPECT_NE(&first, held);
  (object.*set)(held);
  EXPECT_EQ(held, (object.*get)());
  // Reads through the old pointer on purpose, since it must still be alive after being handed back
  // to its own setter.
  EXPECT_TRUE(clip_equal(*held, first));
  (object.*set)(&second);
  // From here on held may dangle, so the getter is asked again. The two values must differ, or a
  // setter that ignored the second would go unnoticed.
  ASSERT_NE(nullptr, (object.*get)());
  EXPECT_TRUE(clip_equal(*(object.*get)(), second));
  (object.*set)(nullptr);
  EXPECT_EQ(nullptr, (object.*get)());
  (object.*set)(nullptr);
  // Clearing twice shows that the setter copes with having nothing to release.
  EXPECT_EQ(nullptr, (object.*get)());
}

TEST(BridgeConfigurationPartSettersTest, HeldPointerNullAndReplacement) {
  const clip::String text_a("a");
  const clip::String text_b("b");
  const clip::Integer eleven(11);
  const clip::Integer unset_number;

  BridgeNetworkConfiguration network;
  // The replacement is an unset number: the getter must then return a present object without a
  // value, not null.
  check_setter("zigbee channel", network, &BridgeNetworkConfiguration::get_zigbee_channel,
               &BridgeNetworkConfiguration::set_zigbee_channel, eleven, unset_number);
  check_setter("mac", network, &BridgeNetworkConfiguration::get_mac, &BridgeNetworkConfiguration::set_mac, text_a,
               text_b);
  check_setter("dhcp", network, &BridgeNetworkConfiguration::get_dhcp, &BridgeNetworkConfiguration::set_dhcp, YES,
               UNSET_TRUTH);
  check_setter("ip address", network, &BridgeNetworkConfiguration::get_ip_address,
               &BridgeNetworkConfiguration::set_ip_address, text_a, text_b);
  check_setter("netmask", network, &BridgeNetworkConfiguration::get_netmask, &BridgeNetworkConfiguration::set_netmask,
               text_a, text_b);
  check_setter("gateway", network, &BridgeNetworkConfiguration::get_gateway, &BridgeNetworkConfiguration::set_gateway,
               text_a, text_b);

  const AbsoluteTimePattern first(TimePatternDate{2024, 1, 1, 0, 0, 0});
  // Same date and time as the first pattern, but of a derived class and with a further time of
  // thirty minutes.
  const RandomizedTimePattern second(TimePatternDate{2024, 1, 1, 0, 0, 0}, TimePatternTime{0, 30, 0});
  BridgeTimeConfiguration time;
  // The cast to the base class is needed for the template: V is deduced from both values and the
  // getter, and a derived type here would contradict the others.
  check_setter("utc", time, &BridgeTimeConfiguration::get_utc, &BridgeTimeConfiguration::set_utc, first,
               static_cast<const AbsoluteTimePattern&>(second));
  check_setter("local time", time, &BridgeTimeConfiguration::get_local_time, &BridgeTimeConfiguration::set_local_time,
               first, static_cast<const AbsoluteTimePattern&>(second));
  check_setter("time zone", time, &BridgeTimeConfiguration::get_time_zone, &BridgeTimeConfiguration::set_time_zone,
               text_a, text_b);

  BridgeBackup backup;
  check_setter("status", backup, &BridgeBackup::get_status, &BridgeBackup::set_status,
               clip::BridgeBackupStatus::IDLE, clip::BridgeBackupStatus::START_MIGRATION);
  check_setter("error code", backup, &BridgeBackup::get_error_code, &BridgeBackup::set_error_code,
               clip::BridgeBackupErrorCode::NONE, clip::BridgeBackupErrorCode::IMPORT_FAILED);

  BridgeHomekitAttributes homekit;
  check_setter("reset pairing", homekit, &BridgeHomekitAttributes::get_reset_pairing,
               &BridgeHomekitAttributes::set_reset_pairing, YES, NO);

  BridgePortalConfiguration portal;
  check_setter("portal services", portal, &BridgePortalConfiguration::get_portal_services,
               &BridgePortalConfiguration::set_portal_services, YES, NO);
  check_setter("portal connection", portal, &BridgePortalConfiguration::get_portal_connection,
               &BridgePortalConfiguration::set_portal_connection, clip::PortalConnectionState::CONNECTING,
               clip::PortalConnectionState::CONNECTED);
  // Both temporary states live until the whole call has returned, so the references inside
  // check_setter stay valid.
  check_setter("portal state", portal, &BridgePortalConfiguration::get_portal_state,
               &BridgePortalConfiguration::set_portal_state, *state(&YES, &NO), *state(&NO, &NO));

  SystemSoftwareUpdateAutoInstall auto_install;
  check_setter("on", auto_install, &SystemSoftwareUpdateAutoInstall::get_on, &SystemSoftwareUpdateAutoInstall::set_on,
               YES, UNSET_TRUTH);
  const TruncatedTimePattern three(TimePatternTime{3, 0, 0});
  // The steps are written out because the setter takes a general pattern and the getter returns a
  // time of day, which does not fit the single type V of check_setter.
  auto_install.set_update_time(&three);
  const TruncatedTimePattern* held = auto_install.get_update_time();
  auto_install.set_update_time(held);
  EXPECT_EQ(held, auto_install.get_update_time());
  auto_install.set_update_time(nullptr);
  EXPECT_EQ(nullptr, auto_install.get_update_time());
}

}  // namespace
