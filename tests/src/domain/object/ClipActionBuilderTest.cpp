// The rule-action builder: addresses, methods, kinds and bodies of each
// operation; the bare path without user name; the error flag that outlives
// every later build; and serialization without a serializer.
#include "src/domain/object/ClipActionBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

std::string text(const clip::String* value) {
  return value != nullptr && value->get() != nullptr ? value->get() : "<none>";
}

// Expected bodies come from the same serialize function the tests call directly, so the table
// below checks which object ends up in the body, not the JSON text itself. EXPECT is used because
// an ASSERT can't stand in a function that returns a value.
std::string body_of(const IDomainObject& object) {
  std::string body;
  EXPECT_TRUE(ClipActionBuilder::serialize(nullptr, &object, &body));
  return body;
}

// Each row runs one operation on a fresh builder and compares the single resulting action field by
// field.
TEST(ClipActionBuilderTest, EachOperationGivesItsAddressMethodKindAndBody) {
  const auto light = ModelSamples::light_point(3);
  const auto state = ModelSamples::light_state();
  const auto configuration = ModelSamples::light_configuration();
  const auto scene = ModelSamples::scene(4);
  const auto group = ModelSamples::group(6);
  const std::string group_path = "/groups/" + text(group->get_identifier());
  // Creation depends on the identifier: a group without one is sent as POST to "/groups", one that
  // has it as PUT to its own path. The two create rows below cover both sides.
  Group new_group;  // no identifier yet: created in the collection
  new_group.set_name(group->get_name());
  const clip::String group_five("5");
  const clip::String scene_id("scene-x1");
  const clip::String group_two("2");

  struct Case {
    const char* name;
    std::function<void(ClipActionBuilder&)> add;
    std::string sub_address;
    const char* method;
    ClipActionType type;
    std::string body;  // "" for none
    bool device;
    std::string resource_id;  // "" for none
  };
  // The lambdas refer to the samples above, which therefore have to outlive the loop. Recalling a
  // scene with a null group goes to group 0, both in the address and in the resource identifier.
  // Scene bodies are written out here because they hold only the scene's identifier, not the
  // serialized scene.
  const std::vector<Case> cases = {
      {"device state", [&](ClipActionBuilder& b) { b.update_device_state(light.get(), state.get()); },
       "/lights/3/state", "PUT", CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, body_of(*state), true, ""},
      {"device configuration",
       [&](ClipActionBuilder& b) { b.update_device_configuration(light.get(), configuration.get()); }, "/lights/3",
       "PUT", CLIP_ACTION_TYPE_UPDATE_DEVICE_CONFIGURATION, body_of(*configuration), true, ""},
      {"delete device", [&](ClipActionBuilder& b) { b.delete_device(light.get()); }, "/lights/3", "DELETE",
       CLIP_ACTION_TYPE_DELETE_DEVICE, "", true, ""},
      {"group light state", [&](ClipActionBuilder& b) { b.set_group_light_state(&group_five, state.get()); },
       "/groups/5/action", "PUT", CLIP_ACTION_TYPE_SET_GROUP_LIGHT_STATE, body_of(*state), false, "5"},
      {"scene without group", [&](ClipActionBuilder& b) { b.recall_scene(scene.get(), nullptr); },
       "/groups/0/action", "PUT", CLIP_ACTION_TYPE_RECALL_SCENE,
       R"({"scene":")" + text(scene->get_identifier()) + R"("})", false, "0"},
      {"scene by ids", [&](ClipActionBuilder& b) { b.recall_scene(&scene_id, &group_two); }, "/groups/2/action",
       "PUT", CLIP_ACTION_TYPE_RECALL_SCENE, R"({"scene":"scene-x1"})", false, "2"},
      {"create new", [&](ClipActionBuilder& b) { b.create_resource(&new_group); }, "/groups", "POST",
       CLIP_ACTION_TYPE_CREATE_RESOURCE, body_of(new_group), false, ""},
      {"create with identifier", [&](ClipActionBuilder& b) { b.create_resource(group.get()); }, group_path, "PUT",
       CLIP_ACTION_TYPE_CREATE_RESOURCE, body_of(*group), false, ""},
      {"update resource", [&](ClipActionBuilder& b) { b.update_resource(group.get()); }, group_path, "PUT",
       CLIP_ACTION_TYPE_UPDATE_RESOURCE, body_of(*group), false, text(group->get_identifier())},
      {"delete resource", [&](ClipActionBuilder& b) { b.delete_resource(group.get()); }, group_path, "DELETE",
       CLIP_ACTION_TYPE_DELETE_RESOURCE, "", false, text(group->get_identifier())},
  };
  const clip::String user("abc");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipActionBuilder builder;
    builder.set_username(&user);
    c.add(builder);
    const auto actions = builder.build(nullptr);
    ASSERT_NE(nullptr, actions);
    ASSERT_EQ(1u, actions->elements().size());
    // Refers into the list held by actions, so it is valid only as long as that list is.
    const ClipAction& action = *actions->elements()[0];
    // The full address is "/api/", the user name and the sub address: "abc" and "/lights/3/state"
    // give "/api/abc/lights/3/state".
    EXPECT_EQ("/api/abc" + c.sub_address, text(action.get_address()));
    EXPECT_EQ(c.sub_address, text(action.get_sub_address()));
    EXPECT_EQ(c.method, text(action.get_method()));
    EXPECT_EQ(c.type, action.get_action_type());
    EXPECT_EQ("abc", text(action.get_username()));
    EXPECT_EQ(c.body.empty() ? "<none>" : c.body, text(action.get_body()));
    // Body text and body object come together or not at all. The two delete rows have neither.
    EXPECT_EQ(!c.body.empty(), action.get_body_object() != nullptr);
    EXPECT_EQ(c.device, action.get_device() != nullptr);
    EXPECT_EQ(c.resource_id.empty() ? "<none>" : c.resource_id,
              action.get_resource() != nullptr ? text(action.get_resource()->get_identifier()) : "<none>");
  }
}

// Without a user name there is nothing to put after "/api/", so the address equals the sub address
// and the user name stays null.
TEST(ClipActionBuilderTest, WithoutUserNameTheAddressIsTheBarePath) {
  const auto light = ModelSamples::light_point(3);
  const auto state = ModelSamples::light_state();
  ClipActionBuilder builder;
  // The operations return the builder for chaining, and the actions come out in the order of the
  // calls: the update first, the delete second.
  builder.update_device_state(light.get(), state.get()).delete_device(light.get());
  const auto actions = builder.build(nullptr);
  ASSERT_NE(nullptr, actions);
  ASSERT_EQ(2u, actions->elements().size());
  EXPECT_EQ("/lights/3/state", text(actions->elements()[0]->get_address()));
  EXPECT_EQ("/lights/3/state", text(actions->elements()[0]->get_sub_address()));
  EXPECT_EQ(nullptr, actions->elements()[0]->get_username());
  EXPECT_EQ("DELETE", text(actions->elements()[1]->get_method()));

  // A successful build empties the builder for reuse.
  const auto again = builder.build(nullptr);
  ASSERT_NE(nullptr, again);
  // An emptied builder yields an empty list, not null. Null is kept for a builder that has refused
  // an operation.
  EXPECT_TRUE(again->elements().empty());
}

// One refused operation spoils the builder for good, so a caller can chain calls unchecked and
// test only the result of build.
TEST(ClipActionBuilderTest, ARefusalMakesEveryLaterBuildNull) {
  const auto light = ModelSamples::light_point(3);
  struct Case {
    const char* name;
    std::function<void(ClipActionBuilder&)> refuse;
    const char* logged;
  };
  // A non-null string that holds no text. As a group id it is refused like a missing one.
  const clip::String unset;
  // The texts must match whole log lines, since they are counted by equality below. The cast in
  // the scene row is needed because a plain nullptr would fit both pointer overloads of
  // recall_scene.
  const std::vector<Case> cases = {
      {"null device", [](ClipActionBuilder& b) { b.delete_device(nullptr); },
       "ClipActionBuilder::delete_device: device is nullptr"},
      {"null scene", [](ClipActionBuilder& b) { b.recall_scene(static_cast<const Scene*>(nullptr), nullptr); },
       "ClipActionBuilder::recall_scene: scene is nullptr"},
      {"unset group id", [&](ClipActionBuilder& b) { b.set_group_light_state(&unset, nullptr); },
       "ClipActionBuilder::set_group_light_state: no group ID defined"},
      {"null resource", [](ClipActionBuilder& b) { b.update_resource(nullptr); },
       "ClipActionBuilder::update_resource: resource is nullptr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zub_test::LogCapture capture;
    ClipActionBuilder builder;
    // A valid operation stands before and after the refused one, which shows that neither earlier
    // nor later good calls bring back a result.
    builder.delete_device(light.get());
    c.refuse(builder);
    builder.delete_device(light.get());
    EXPECT_EQ(nullptr, builder.build(nullptr));
    // Asked twice because a successful build empties the builder, while a failed one must not
    // clear the error.
    EXPECT_EQ(nullptr, builder.build(nullptr));
    const std::vector<std::string> messages = capture.messages();
    const auto count = [&](const std::string& line) { return std::count(messages.begin(), messages.end(), line); };
    // The refusal is logged once, when it happens; the message about the earlier error comes with
    // each of the two builds.
    EXPECT_EQ(1, count(c.logged));
    EXPECT_EQ(2, count("ClipActionBuilder::build: returning nullptr, because of previous error."));
  }
}

// The four request types map to their HTTP method names. The values 0 and 5 match none of them and
// give null, so a caller with an unchecked value has to test the result.
TEST(ClipActionBuilderTest, MethodTexts) {
  EXPECT_STREQ("GET", ClipActionBuilder::method_to_string(IBridgeConnection::REQUEST_TYPE_GET));
  EXPECT_STREQ("PUT", ClipActionBuilder::method_to_string(IBridgeConnection::REQUEST_TYPE_PUT));
  EXPECT_STREQ("POST", ClipActionBuilder::method_to_string(IBridgeConnection::REQUEST_TYPE_POST));
  EXPECT_STREQ("DELETE", ClipActionBuilder::method_to_string(IBridgeConnection::REQUEST_TYPE_DELETE));
  EXPECT_EQ(nullptr, ClipActionBuilder::method_to_string(static_cast<IBridgeConnection::RequestType>(0)));
  EXPECT_EQ(nullptr, ClipActionBuilder::method_to_string(static_cast<IBridgeConnection::RequestType>(5)));
}

// A light has no serializer of its own: serializing it fails with the
// "nothing serialized" line instead of touching a missing serializer.
TEST(ClipActionBuilderTest, AnObjectWithoutSerializerIsNotSerialized) {
  const auto light = ModelSamples::light_point(3);
  zub_test::LogCapture capture;
  // A marker text: a failed serialization must leave the output string as it was.
  std::string body = "untouched";
  EXPECT_FALSE(ClipActionBuilder::serialize(nullptr, light.get(), &body));
  EXPECT_EQ("untouched", body);
  // Checked before the call with a null object, so that anything logged there can't change this
  // count.
  EXPECT_EQ(1u, capture.count_containing("ClipActionBuilder: serialize: nothing serialized for domain object type 202"));
  EXPECT_FALSE(ClipActionBuilder::serialize(nullptr, nullptr, &body));
}

}  // namespace
