/*
 * Checks the value behaviour of ClipAction, a request to the bridge made of address, method, body
 * and user name, with optional model objects attached. Setting an address also derives the sub
 * address, so the two are tested together throughout. Comparison and deltas look only at the
 * request and the identifier, while cloning copies the attached objects too. Merging is refused,
 * and the general rules for domain objects are run at the end through a shared contract.
 */
#include "src/domain/object/ClipAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

// Keeps three cases apart: no string object, a string without a value, and real text, which may be
// empty. The result can point into the given string, so it is valid only while that string lives.
const char* text_of(const clip::String* value) {
  if (value == nullptr) {
    return "(absent)";
  }
  return *value == clip::None() ? "(unset)" : value->get();
}

// The sub address starts at the first slash after the user name that follows "/api/". In
// "x/api/u/y" the prefix is found at index 1, the user name at 6 and the next slash at 7, which
// leaves "/y". With an empty user, "/api//x" gives "/x". Without the prefix, or without a slash
// after the user name, the whole address is taken.
TEST(ClipActionTest, SetAddressDerivesTheSubAddress) {
  const clip::String unset;
  const struct {
    const char* label;
    const clip::String* address;  // null: a null argument
    const char* expected_address;
    const char* expected_sub_address;
  } cases[] = {
      {"user and path", new clip::String("/api/abc/lights/1/state"), "/api/abc/lights/1/state", "/lights/1/state"},
      {"user without path", new clip::String("/api/abc"), "/api/abc", "/api/abc"},
      {"no prefix", new clip::String("/groups/1/action"), "/groups/1/action", "/groups/1/action"},
      {"prefix alone", new clip::String("/api/"), "/api/", "/api/"},
      {"empty user", new clip::String("/api//x"), "/api//x", "/x"},
      {"prefix further in", new clip::String("x/api/u/y"), "x/api/u/y", "/y"},
      {"empty text", new clip::String(""), "", ""},
      {"null", nullptr, "(absent)", "(absent)"},
      {"unset", &unset, "(unset)", "(unset)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Frees the strings the table made with new. The unset one is a local and must not be deleted;
    // for the null row there is nothing to free.
    const std::unique_ptr<const clip::String> owned(c.address == &unset ? nullptr : c.address);
    ClipAction action;
    // An address is set first so that null and unset have something to replace. A sub address left
    // over from it would show up as "/lights/9/state".
    const clip::String before("/api/old/lights/9/state");
    action.set_address(&before);
    action.set_address(c.address);
    EXPECT_STREQ(c.expected_address, text_of(action.get_address()));
    EXPECT_STREQ(c.expected_sub_address, text_of(action.get_sub_address()));
  }
}

TEST(ClipActionTest, SetAddressWithItsOwnFields) {
  // Given the pointers it holds, the action reads the text before replacing
  // anything (ASan reports a read of a freed text).
  const clip::String address("/api/abc/lights/1/state");
  ClipAction action;
  action.set_address(&address);
  action.set_address(action.get_address());
  EXPECT_STREQ("/api/abc/lights/1/state", action.get_address()->get());
  EXPECT_STREQ("/lights/1/state", action.get_sub_address()->get());
  // The sub address becomes the address. It has no "/api/" prefix, so both fields end up with the
  // same text.
  action.set_address(action.get_sub_address());
  EXPECT_STREQ("/lights/1/state", action.get_address()->get());
  EXPECT_STREQ("/lights/1/state", action.get_sub_address()->get());
}

// Address, method, body, user name and identifier decide whether two actions are equal. The
// attached device, resource and body object and the action type do not.
TEST(ClipActionTest, DeltasAndEqualityLookAtTheRequestOnly) {
  const clip::String unset;
  const clip::String other_text("other");
  const struct {
    const char* label;
    // The samples passed in some of these lambdas are destroyed at the end of the statement, so
    // the action has to keep copies of its own.
    std::function<void(ClipAction&)> change;
    bool equal;
  } cases[] = {
      {"device only", [](ClipAction& a) { a.set_device(ModelSamples::light_point(42).get()); }, true},
      {"no device", [](ClipAction& a) { a.set_device(nullptr); }, true},
      {"resource only", [](ClipAction& a) { a.set_resource(ModelSamples::group(3).get()); }, true},
      {"body object only", [](ClipAction& a) { a.set_body_object(nullptr); }, true},
      {"kind only", [](ClipAction& a) { a.set_action_type(CLIP_ACTION_TYPE_DELETE_RESOURCE); }, true},
      {"address", [&](ClipAction& a) { a.set_address(&other_text); }, false},
      {"method", [&](ClipAction& a) { a.set_method(&other_text); }, false},
      {"body", [&](ClipAction& a) { a.set_body(&other_text); }, false},
      {"user name", [&](ClipAction& a) { a.set_username(&other_text); }, false},
      {"identifier", [&](ClipAction& a) { a.set_identifier(&other_text); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto mine = ModelSamples::clip_action(1);
    const auto theirs = ModelSamples::clip_action(1);
    // Only one of two equal samples is changed, so a difference found below comes from that single
    // field.
    c.change(*theirs);
    EXPECT_EQ(c.equal, mine->equals(*theirs));
    EXPECT_EQ(c.equal, theirs->equals(*mine));
    // Equality and deltas have to agree: an empty delta exactly when the actions are equal.
    EXPECT_EQ(c.equal, mine->get_deltas(theirs.get())->is_empty());
  }

  // A null body against an unset one: the delta toward the unset body carries
  // it, the other way nothing; so they differ.
  ClipAction null_body;
  ClipAction unset_body;
  unset_body.set_body(&unset);
  const auto toward_unset = null_body.get_deltas(&unset_body);
  ASSERT_NE(nullptr, dynamic_cast<const ClipAction&>(*toward_unset).get_body());
  EXPECT_TRUE(*dynamic_cast<const ClipAction&>(*toward_unset).get_body() == clip::None());
  EXPECT_TRUE(unset_body.get_deltas(&null_body)->is_empty());
  // The delta is empty in one direction only, so an equality check that looked in just that
  // direction would wrongly call the two equal.
  EXPECT_FALSE(null_body.equals(unset_body));
  EXPECT_FALSE(unset_body.equals(null_body));

  // The delta's sub address follows its address.
  const auto mine = ModelSamples::clip_action(1);
  const auto theirs = ModelSamples::clip_action(2);
  // A delta holds the values of its argument, here sample 2, for the fields that differ. The
  // method is the same in both samples and stays null, and the device is not compared, so it is
  // missing too.
  const auto delta = mine->get_deltas(theirs.get());
  const auto& action_delta = dynamic_cast<const ClipAction&>(*delta);
  EXPECT_STREQ("/api/user-2/lights/2/state", action_delta.get_address()->get());
  EXPECT_STREQ("/lights/2/state", action_delta.get_sub_address()->get());
  EXPECT_EQ(nullptr, action_delta.get_method());
  EXPECT_EQ(nullptr, action_delta.get_device());
}

// A clone gets its own copies of the attached objects, keeps the parent and the action type, and
// drops the identifier.
TEST(ClipActionTest, CloneCopiesTheModelObjectsAgain) {
  const auto action = ModelSamples::clip_action(3);
  // Attaches a resource as well, so that all three kinds of child are present for the loop below.
  action->set_resource(ModelSamples::group(3).get());
  const clip::String identifier("7");
  // Set only so that its absence in the copy means something.
  action->set_identifier(&identifier);
  zub_test::StubBridgeState state;
  action->set_parent(&state);

  const std::unique_ptr<ClipAction> copy(action->clone());
  EXPECT_EQ(nullptr, copy->get_identifier());
  EXPECT_EQ(static_cast<IDomainObject*>(&state), copy->get_parent());
  EXPECT_EQ(CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, copy->get_action_type());
  EXPECT_STREQ("/lights/3/state", copy->get_sub_address()->get());
  const struct {
    const char* label;
    const IDomainObject* original;
    const IDomainObject* copied;
  } children[] = {
      {"device", action->get_device(), copy->get_device()},
      {"resource", action->get_resource(), copy->get_resource()},
      {"body object", action->get_body_object(), copy->get_body_object()},
  };
  for (const auto& child : children) {
    SCOPED_TRACE(child.label);
    // Stops here on a missing child, because the checks below dereference it.
    ASSERT_NE(nullptr, child.copied);
    EXPECT_NE(child.original, child.copied);
    EXPECT_TRUE(child.copied->equals(*child.original));
    // The copied child belongs to the copy, while the original child still points to the original
    // action. The casts compare the addresses as the same base type.
    EXPECT_EQ(static_cast<const IDomainObject*>(copy.get()), child.copied->get_parent());
    EXPECT_EQ(static_cast<const IDomainObject*>(action.get()), child.original->get_parent());
  }
}

TEST(ClipActionTest, ABridgeAsDeviceLeavesNone) {
  zub_test::RecordingBridge bridge;
  // The premise of this test: the action stores a clone of the device it is given, and this bridge
  // clones to null.
  ASSERT_EQ(nullptr, bridge.clone());
  const auto action = ModelSamples::clip_action(1);
  action->set_device(&bridge);
  EXPECT_EQ(nullptr, action->get_device());
  const clip::String address("/api/u/config");
  // The constructor has to end in the same state as the setter when the device can't be cloned.
  const ClipAction built(&address, nullptr, nullptr, CLIP_ACTION_TYPE_NONE, nullptr, &bridge, nullptr, nullptr);
  EXPECT_EQ(nullptr, built.get_device());
}

// Merging answers with the same code for a valid source and for null, and the equality check
// afterwards shows that the action has kept its request.
TEST(ClipActionTest, MergesAreNotSupported) {
  const auto action = ModelSamples::clip_action(1);
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, action->update_internal(ModelSamples::clip_action(2).get()));
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, action->update_internal(nullptr));
  EXPECT_TRUE(action->equals(*ModelSamples::clip_action(1)));
  EXPECT_TRUE(ClipAction().is_empty());
  EXPECT_EQ(CLIP_ACTION_TYPE_NONE, ClipAction().get_action_type());
  EXPECT_TRUE(action->is_of_type(DOMAIN_TYPE_CLIP_ACTION));
  EXPECT_TRUE(action->is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
}

TEST(ClipActionTest, Contract) {
  zub_test::DomainObjectContract<ClipAction> contract;
  contract.make_full = [] { return ModelSamples::clip_action(1); };
  // Changes the body because that field counts in the comparison; swapping the device would leave
  // the action equal to the sample.
  contract.mutate = [](ClipAction& action) {
    const clip::String body("{\"on\":false}");
    action.set_body(&body);
  };
  contract.make_other = [] { return std::unique_ptr<IDomainObject>(ModelSamples::clip_condition()); };
  contract.children = [](const ClipAction& action) {
    return std::vector<const IDomainObject*>{action.get_device(), action.get_body_object()};
  };
  // Each setter is given what its own getter returns, so it has to copy the value before it frees
  // the old one.
  contract.self_setters = {
      zub_test::self_setter<ClipAction>("address", &ClipAction::get_address, &ClipAction::set_address),
      zub_test::self_setter<ClipAction>("method", &ClipAction::get_method, &ClipAction::set_method),
      zub_test::self_setter<ClipAction>("body", &ClipAction::get_body, &ClipAction::set_body),
      zub_test::self_setter<ClipAction>("user name", &ClipAction::get_username, &ClipAction::set_username),
      zub_test::self_setter<ClipAction>("device", &ClipAction::get_device, &ClipAction::set_device),
      zub_test::self_setter<ClipAction>("body object", &ClipAction::get_body_object, &ClipAction::set_body_object),
  };
  // Merges are refused whatever the source is, so null and an object of another type expect the
  // same code.
  contract.merge = zub_test::MergeKind::REFUSED;
  contract.null_merge_code = RETURN_CODE_NOT_SUPPORTED;
  contract.other_merge_code = RETURN_CODE_NOT_SUPPORTED;
  zub_test::expect_domain_object_contract(contract);
}

}  // namespace
