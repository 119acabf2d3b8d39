// The address resolver against a small bridge state: action tables (light,
// sensor, group and scene addresses; methods other than PUT; unknown
// objects), condition tables (each address form, the bridge's local time,
// both rule forms, no match, unknown attributes), the log lines, and
// addresses of a megabyte.
#include "src/domain/object/ClipDomainObjectResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/device/sensor/SensorState.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/types/ClipConditionAttributes.h"
#include "test_support/GrowthRatio.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/queue/RecordingQueue.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
namespace Attributes = ClipConditionAttributes;

std::string object_resolver_text(const clip::String* value) {
  return value != nullptr && value->get() != nullptr ? value->get() : "<none>";
}

std::string id_of(const IDomainObject* object) { return object != nullptr ? object_resolver_text(object->get_identifier()) : "<none>"; }

// Light "5", flag sensor "7", group "6", scene "4" and rule "4".
class ResolverTest : public ::testing::Test {
 protected:
  // Runs before each test, so a test gets its own objects and state.
  void SetUp() override {
    light = ModelSamples::light_point(5);
    sensor = ModelSamples::generic_flag_sensor(7);
    group = ModelSamples::group(6);
    scene = ModelSamples::scene(4);
    rule = ModelSamples::rule(4);
    BridgeState::ObjectList objects;
    // The explicit element type converts the five different pointers to the common base, which a
    // bare braced list could not deduce.
    for (IDomainObject* object : std::vector<IDomainObject*>{light.get(), sensor.get(), group.get(), scene.get(),
                                                             rule.get()}) {
      objects.push_back(object);
    }
    // The fixture's unique_ptrs remain the owners of these objects, so the state must not delete
    // them.
    state = std::make_unique<BridgeState>(objects, false);
  }

  // Builds an action with no kind, user, device, resource or body object, lets the resolver fill
  // it in place, and returns it. What a test then finds set was therefore put there by the
  // resolver.
  std::unique_ptr<ClipAction> resolve(const char* method, const std::string& address, const std::string& body) {
    const clip::String a(address.c_str()), m(method), b(body.c_str());
    auto action = std::make_unique<ClipAction>(&a, &m, &b, CLIP_ACTION_TYPE_NONE, nullptr, nullptr, nullptr, nullptr);
    ClipDomainObjectResolver::resolve_domain_objects(action.get(), state.get());
    return action;
  }

  // The condition starts without attribute, device and resource. Operator and value are the same
  // for every address, so differences between results come from the address and the state.
  std::unique_ptr<ClipCondition> resolve_condition(const std::string& address, IBridgeState* in) {
    const clip::String a(address.c_str()), value("1");
    auto condition =
        std::make_unique<ClipCondition>(&a, &clip::ClipConditionOperator::EQ, &value, nullptr, nullptr, nullptr);
    ClipDomainObjectResolver::resolve_domain_objects(condition.get(), in);
    return condition;
  }

  std::unique_ptr<LightPoint> light;
  std::unique_ptr<Sensor> sensor;
  std::unique_ptr<Group> group;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Rule> rule;
  // Declared last, so it is destroyed before the objects whose pointers it was given.
  std::unique_ptr<BridgeState> state;
};

TEST_F(ResolverTest, ActionsGetTheirKindUserObjectAndBody) {
  // Read from the sample instead of written out, so the addresses below name the sensor that the
  // state really holds.
  const std::string sensor_id = id_of(sensor.get());
  struct Case {
    const char* name;
    const char* method;
    std::string address;
    std::string body;
    // CLIP_ACTION_TYPE_NONE is the starting value, so in a row it means that the resolver left the
    // action alone.
    ClipActionType type;
    std::string user;
    std::string device;    // identifier, or <none>
    std::string resource;  // identifier, or <none>
    DomainType body_type;  // 0: no body object
    bool copied;           // the device or resource is a copy of the stored one (has a name)
  };
  // The user takes as much of the address as it can: "/api/a/lights/b/lights/5/state" gives user
  // "a/lights/b" and light "5", not user "a". An unknown light becomes a placeholder with its
  // identifier, while an unknown sensor gives neither device nor body object. For a group action
  // the body decides: {"scene":"4"} is a recall, {"on":true,"bri":10} a light state.
  const std::vector<Case> cases = {
      {"light", "PUT", "/api/someuser/lights/5/state", R"({"on":true,"bri":100})",
       CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, "someuser", "5", "<none>", DOMAIN_TYPE_LIGHT_STATE, true},
      {"light without user", "PUT", "/lights/5/state", R"({"on":false})", CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE,
       "<none>", "5", "<none>", DOMAIN_TYPE_LIGHT_STATE, true},
      {"unknown light: placeholder", "PUT", "/api/u/lights/77/state", R"({"on":true})",
       CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, "u", "77", "<none>", DOMAIN_TYPE_LIGHT_STATE, false},
      {"user holding a kind path", "PUT", "/api/a/lights/b/lights/5/state", R"({"on":true})",
       CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, "a/lights/b", "5", "<none>", DOMAIN_TYPE_LIGHT_STATE, true},
      {"sensor", "PUT", "/api/u/sensors/" + sensor_id + "/state", R"({"flag":true})",
       CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, "u", sensor_id, "<none>", DOMAIN_TYPE_SENSOR_STATE, true},
      {"unknown sensor: none", "PUT", "/api/u/sensors/99/state", R"({"flag":true})",
       CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, "u", "<none>", "<none>", DomainType(0), false},
      {"scene recall", "PUT", "/api/u/groups/6/action", R"({"scene":"4"})", CLIP_ACTION_TYPE_RECALL_SCENE, "u",
       "<none>", "6", DOMAIN_TYPE_SCENE, true},
      {"group light state", "PUT", "/api/u/groups/6/action", R"({"on":true,"bri":10})",
       CLIP_ACTION_TYPE_SET_GROUP_LIGHT_STATE, "u", "<none>", "6", DOMAIN_TYPE_LIGHT_STATE, true},
      {"POST untouched", "POST", "/api/u/lights/5/state", R"({"on":true})", CLIP_ACTION_TYPE_NONE, "<none>",
       "<none>", "<none>", DomainType(0), false},
      {"lower-case put untouched", "put", "/api/u/lights/5/state", R"({"on":true})", CLIP_ACTION_TYPE_NONE,
       "<none>", "<none>", "<none>", DomainType(0), false},
      {"no match", "PUT", "/api/u/schedules/1", R"({"status":"enabled"})", CLIP_ACTION_TYPE_NONE, "<none>",
       "<none>", "<none>", DomainType(0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto action = resolve(c.method, c.address, c.body);
    EXPECT_EQ(c.type, action->get_action_type());
    EXPECT_EQ(c.user, object_resolver_text(action->get_username()));
    EXPECT_EQ(c.device, id_of(action->get_device()));
    EXPECT_EQ(c.resource, id_of(action->get_resource()));
    const IDomainObject* body = action->get_body_object();
    if (c.body_type == DomainType(0)) {
      EXPECT_EQ(nullptr, body);
    } else {
      // ASSERT leaves the whole test function, so a missing body object also skips the remaining
      // rows; going on would dereference null.
      ASSERT_NE(nullptr, body);
      EXPECT_TRUE(body->is_of_type(c.body_type));
    }
    // The name tells a stored object from a placeholder: light 5 comes from the state with its
    // name, light 77 has nothing but the identifier from the address.
    const clip::String* name = action->get_device() != nullptr     ? action->get_device()->get_name()
                               : action->get_resource() != nullptr ? action->get_resource()->get_name()
                                                                   : nullptr;
    // Rows that resolved to nothing have no name to judge, and their copied column is not looked
    // at.
    if (action->get_device() != nullptr || action->get_resource() != nullptr) {
      EXPECT_EQ(c.copied, name != nullptr) << "a stored object carries its name";
    }
    // What the action holds is its own, with the action as parent.
    const IDomainObject* const held[] = {dynamic_cast<const IDomainObject*>(action->get_device()),
                                         dynamic_cast<const IDomainObject*>(action->get_resource()), body};
    // A row fills the device or the resource but not both, so null entries are normal here.
    for (const IDomainObject* object : held) {
      if (object != nullptr) {
        EXPECT_EQ(object->get_parent(), action.get());
      }
    }
  }
  // The scene body object is the stored scene, named.
  const auto recall = resolve("PUT", "/api/u/groups/6/action", R"({"scene":"4"})");
  ASSERT_NE(nullptr, recall->get_body_object());
  // The body object is exposed as a base type; reading a scene's own members needs the cast, which
  // gives null for another type.
  const auto* recalled = dynamic_cast<const Scene*>(recall->get_body_object());
  ASSERT_NE(nullptr, recalled);
  // The body holds just the identifier "4", so a matching name shows that the scene was looked up
  // in the state.
  EXPECT_EQ(object_resolver_text(scene->get_name()), object_resolver_text(recalled->get_name()));
  // The light-state body object carries the body's values.
  const auto lit = resolve("PUT", "/lights/5/state", R"({"on":true,"bri":100})");
  const auto* light_state = dynamic_cast<const LightState*>(lit->get_body_object());
  ASSERT_NE(nullptr, light_state);
  ASSERT_NE(nullptr, light_state->get_brightness());
  EXPECT_EQ(100, light_state->get_brightness()->get());
}

// Each part has its own block and its own LogCapture, so messages from one part are not counted in
// another.
TEST_F(ResolverTest, AnInvalidBodyIsLoggedAndWithoutConfigurationNothingIs) {
  {
    zub_test::LogCapture capture;
    const auto action = resolve("PUT", "/lights/5/state", "{not json");
    // The device comes from the address and the body object from the JSON, so a broken body does
    // not undo the device.
    EXPECT_EQ("5", id_of(action->get_device()));
    EXPECT_EQ(nullptr, action->get_body_object());
    EXPECT_EQ(1u, capture.count_containing(
                      "ClipDomainObjectResolver: could not resolve light state, because the json body is invalid"));
  }
  {
    // No bridge state: the light is a placeholder, the body stays unread,
    // and nothing is logged.
    zub_test::LogCapture capture;
    // Built by hand because the fixture's resolve passes its own state, and this part needs null
    // in its place.
    const clip::String a("/lights/5/state"), m("PUT"), b(R"({"on":true})");
    ClipAction action(&a, &m, &b, CLIP_ACTION_TYPE_NONE, nullptr, nullptr, nullptr, nullptr);
    ClipDomainObjectResolver::resolve_domain_objects(&action, nullptr);
    EXPECT_EQ("5", id_of(action.get_device()));
    EXPECT_EQ(nullptr, action.get_body_object());
    EXPECT_TRUE(capture.messages().empty());
  }
  {
    zub_test::LogCapture capture;
    // A default action has no address, method or body. The resolver must report that once and
    // return without reading them.
    ClipAction incomplete;
    ClipDomainObjectResolver::resolve_domain_objects(&incomplete, state.get());
    EXPECT_EQ(1u, capture.count_containing("not all properties are set in the clip action"));
  }
}

// Device, resource and attribute are checked separately, because an address can match and set the
// attribute even when its object is not in the state.
TEST_F(ResolverTest, ConditionsGetTheirObjectAndAttribute) {
  const std::string sensor_id = id_of(sensor.get());
  struct Case {
    const char* name;
    std::string address;
    std::string device;
    std::string resource;
    const ClipConditionAttribute* attribute;  // null: none set
  };
  // What an address of a known form gets when its attribute text is not recognised. That differs
  // from null, which means that the address matched no form at all.
  const ClipConditionAttribute unknown{0, "unknown"};
  // "/rules/4/state/lasttriggered" and "/rules/4/lasttriggered" must give the same attribute.
  // Sensor 99 is not in the state, so its row has no device but still has PRESENCE.
  const std::vector<Case> cases = {
      {"button event", "/sensors/" + sensor_id + "/state/buttonevent", sensor_id, "<none>",
       &Attributes::Sensor::State::BUTTON_EVENT},
      {"unknown sensor keeps the attribute", "/sensors/99/state/presence", "<none>", "<none>",
       &Attributes::Sensor::State::PRESENCE},
      {"light", "/lights/5/state/on", "5", "<none>", &Attributes::Light::State::ON},
      {"group", "/groups/6/state/any_on", "<none>", "6", &Attributes::Group::State::ANY_ON},
      {"rule with state", "/rules/4/state/lasttriggered", "<none>", "4", &Attributes::Rule::LAST_TRIGGERED},
      {"rule without state", "/rules/4/lasttriggered", "<none>", "4", &Attributes::Rule::LAST_TRIGGERED},
      {"rule count", "/rules/4/timestriggered", "<none>", "4", &Attributes::Rule::TIMES_TRIGGERED},
      {"unknown attribute", "/lights/5/state/colorloop", "5", "<none>", &unknown},
      {"no match", "/schedules/1/state/on", "<none>", "<none>", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto condition = resolve_condition(c.address, state.get());
    EXPECT_EQ(c.device, id_of(condition->get_device()));
    EXPECT_EQ(c.resource, id_of(condition->get_resource()));
    // What the condition holds is its own, under it.
    const auto* self = static_cast<const IDomainObject*>(condition.get());
    // The parent must be this condition, since the objects in the fixture's state belong to the
    // fixture and not to the condition.
    if (condition->get_device() != nullptr) {
      EXPECT_EQ(self, condition->get_device()->get_parent());
    }
    if (condition->get_resource() != nullptr) {
      EXPECT_EQ(self, condition->get_resource()->get_parent());
    }
    const ClipConditionAttribute* attribute = condition->get_condition_attribute();
    if (c.attribute == nullptr) {
      EXPECT_EQ(nullptr, attribute);
    } else {
      ASSERT_NE(nullptr, attribute);
      // Compared by content, because the condition need not hold the same attribute object as the
      // table.
      EXPECT_STREQ(c.attribute->path, attribute->path);
      EXPECT_EQ(c.attribute->value_type, attribute->value_type);
    }
  }
}

// Uses a real Bridge instead of the fixture's state, because the resolver has to get from the
// state back to the bridge that it belongs to.
TEST(ResolverBridgeTest, LocalTimeRefersToTheBridgeItself) {
  // Declared before the condition, so the bridge is still alive when the condition that refers to
  // it is destroyed.
  Bridge bridge("001122FFFE334455", std::make_unique<zub_test::RecordingQueue>());
  const clip::String address("/config/localtime"), value("T12:00:00");
  ClipCondition condition(&address, &clip::ClipConditionOperator::IN, &value, nullptr, nullptr, nullptr);
  ClipDomainObjectResolver::resolve_domain_objects(&condition, bridge.get_state());
  // Address equality is the point here: a copy of the bridge would fail.
  EXPECT_EQ(static_cast<const IDevice*>(&bridge), condition.get_device());
  ASSERT_NE(nullptr, condition.get_condition_attribute());
  EXPECT_STREQ(Attributes::Bridge::Configuration::LOCAL_TIME.path, condition.get_condition_attribute()->path);
}

// Calls the attribute lookup directly, without an address match before it. Sensor and light texts
// have no leading slash, whereas local time is looked up by its whole address.
TEST(ResolverAttributeTest, AttributeTexts) {
  EXPECT_STREQ("state/buttonevent", ClipDomainObjectResolver::resolve_condition_attribue("state/buttonevent")->path);
  EXPECT_STREQ(Attributes::Bridge::Configuration::LOCAL_TIME.path,
               ClipDomainObjectResolver::resolve_condition_attribue("/config/localtime")->path);
  // Sensor configuration attributes are never read back.
  EXPECT_STREQ("unknown", ClipDomainObjectResolver::resolve_condition_attribue("battery")->path);
  // An empty text is accepted and gives value type 0, the same as the unknown attribute in the
  // condition table.
  EXPECT_EQ(0, ClipDomainObjectResolver::resolve_condition_attribue("")->value_type);
}

// Addresses come from the bridge: a megabyte of them must neither crash
// nor take long, matching or not.
TEST_F(ResolverTest, MegabyteAddressesAreMatchedInLinearTime) {
  // One address serves both resolvers, and the two flags can differ: the condition forms have no
  // "/api/" part, so an address starting with it matches as an action and not as a condition.
  struct Case {
    std::string address;
    bool action;     // the action address matches
    bool condition;  // address + "/state/on" matches as a light condition
  };
  // The cases with addresses of about size bytes.
  const auto cases_of = [](std::size_t size) {
    // Every "/lights/x" is another place where the user could end and the kind begin, which gives
    // a backtracking pattern the most splits to try.
    std::string many_kinds = "/api/u";
    while (many_kinds.size() < size) many_kinds += "/lights/x";
    // The "/stat" row fails at its very last character, after everything before it has fitted. In
    // the row of slashes the identifier itself consists of slashes and still matches. The second
    // row takes the last "/lights/x" as the light and everything before it as the user.
    return std::vector<Case>{
        {many_kinds + "/lights/5/state", true, false},
        {many_kinds + "/state", true, false},
        {"/api/" + std::string(size, 'a') + "/lights/5/stat", false, false},
        {"/lights/" + std::string(size, '/') + "/state", true, true},
        {"/lights/" + std::string(size, 'x') + "/state", true, true},
        // A line break: no group may span it.
        {many_kinds + "\n/lights/5/state", false, false},
        {"/lights/" + std::string(size, 'x') + "\n/state", false, false},
    };
  };
  // Returns the time for one pass over the cases at the given size. The addresses are built before
  // the clock starts, so making the long strings is not part of the time.
  const auto measure = [&](int size) {
    const std::vector<Case> cases = cases_of(static_cast<std::size_t>(size));
    return zub_test::time_of([&] {
      for (const Case& c : cases) {
        const auto action = resolve("PUT", c.address, R"({"on":true})");
        // The match result is checked at whatever size is measured, so a quick but wrong answer
        // does not pass.
        EXPECT_EQ(c.action, action->get_action_type() == CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE);
        const auto condition = resolve_condition(c.address + "/state/on", state.get());
        // A non-null attribute is the sign of a match, because a matched address with an
        // unrecognised attribute would still get "unknown".
        EXPECT_EQ(c.condition, condition->get_condition_attribute() != nullptr);
      }
    });
  };
  // A pattern that backtracks over the address grows with its square.
  EXPECT_TRUE(zub_test::grows_linearly(1 << 20, measure));
}

}  // namespace
