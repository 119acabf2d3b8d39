/*
 * Checks the request path and method that the static functions of BridgePathMethodConstructor
 * build for devices, resources and other domain objects. Small factories make an object with a
 * chosen identifier, and each table row wraps one call in a lambda together with the expected
 * path, method and log text. The shared run function calls the lambdas one after another, each
 * under its own log capture, and compares all three. A refused request does not throw in these
 * cases: it comes back as an empty path that still carries a method, so the log text is what tells
 * the reasons for refusal apart.
 */
#include "src/utilities/BridgePathMethodConstructor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/ResourceLink.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/Timer.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "src/domain/object/device/TestDevice.h"
#include "src/domain/object/resource/TestResource.h"
#include "test_support/LogCapture.h"

namespace {

using namespace zubsdk;
using C = BridgePathMethodConstructor;
using zub_test::TestDevice;
using zub_test::TestResource;

constexpr auto GET = IBridgeConnection::REQUEST_TYPE_GET;
constexpr auto PUT = IBridgeConnection::REQUEST_TYPE_PUT;
constexpr auto POST = IBridgeConnection::REQUEST_TYPE_POST;
constexpr auto DELETE = IBridgeConnection::REQUEST_TYPE_DELETE;

// Identifier values: null pointer (absent), unset, or a text.
struct Id {
  // The kind alone decides what make() builds. The text is read only for TEXT, which is why the
  // two constants below can leave it null.
  enum Kind { ABSENT, UNSET, TEXT } kind;
  const char* text;
  // Builds a new string on each call and hands it to the caller. An empty text is still TEXT, so
  // id("") is a string that holds a value and differs from UNSET_ID; the expected log lines differ
  // too, "is empty" against "has no value".
  std::unique_ptr<clip::String> make() const {
    if (kind == ABSENT) return nullptr;
    return kind == UNSET ? std::make_unique<clip::String>() : std::make_unique<clip::String>(text);
  }
};
// Two ways to lack an identifier: the setter receives a null pointer, or it receives a string
// object built without a value. A light gets an empty path in both cases.
const Id NO_ID{Id::ABSENT, nullptr};
const Id UNSET_ID{Id::UNSET, nullptr};
// Only the pointer is kept, so the text must outlive the Id. The string literals used in the
// tables do.
Id id(const char* text) { return {Id::TEXT, text}; }

// The string from make() is a temporary that is destroyed at the end of the set_identifier
// statement, so the raw pointer passed there is valid only during that call. The other factories
// that call make() rely on the same lifetime.
std::unique_ptr<LightPoint> light(const Id& identifier) {
  auto light = std::make_unique<LightPoint>();
  light->set_identifier(identifier.make().get());
  return light;
}
std::unique_ptr<Sensor> sensor(const Id& identifier) {
  auto sensor = std::make_unique<Sensor>();
  sensor->set_identifier(identifier.make().get());
  return sensor;
}
// Takes the type as a parameter, so a case can present a bridge, or a type such as
// DOMAIN_TYPE_SWITCH that the path functions refuse, without needing a real device class for it.
std::unique_ptr<TestDevice> device(DomainType type, const Id& identifier) {
  return std::make_unique<TestDevice>(identifier.make().get(), type);
}
// The resource counterpart of device(): the free choice of type is what lets EdgeCases present an
// unsupported resource.
std::unique_ptr<TestResource> resource(DomainType type, const Id& identifier) {
  return std::make_unique<TestResource>(identifier.make().get(), nullptr, type);
}
// A model resource of class T with the given identifier.
template <typename T>
std::unique_ptr<T> made(const Id& identifier) {
  // T needs a default constructor and a set_identifier that accepts a string pointer. The
  // identifier may be null here, as the create cases do with NO_ID.
  auto object = std::make_unique<T>();
  object->set_identifier(identifier.make().get());
  return object;
}
std::unique_ptr<Group> group(const Id& identifier) {
  auto group = std::make_unique<Group>();
  group->set_identifier(identifier.make().get());
  return group;
}
// The user goes in as the first constructor argument and the other four stay null. The delete case
// shows that this argument ends up as the identifier: "user-1" gives /config/whitelist/user-1.
std::unique_ptr<WhitelistEntry> whitelist_entry(const char* user) {
  const clip::String name(user);
  return std::make_unique<WhitelistEntry>(&name, nullptr, nullptr, nullptr, nullptr);
}

// Only the second constructor argument is filled, because the clip version is what decides between
// the two scene light state paths.
std::unique_ptr<BridgeVersion> version(const char* clip_version) {
  const clip::String text(clip_version);
  return std::make_unique<BridgeVersion>(nullptr, &text, nullptr, nullptr);
}

// One table row. The call is stored as a function instead of a finished result so that it runs
// inside the log capture of run(), not while the table is being built.
struct PathCase {
  const char* label;
  std::function<BridgePathMethod()> lookup;
  std::string path;
  IBridgeConnection::RequestType method;
  const char* logged;  // a line expected in the log, or null for none at error level
};

// Runs the rows in order and reports failures with EXPECT, so a failing row does not stop those
// after it. The label is added to each message because the failing line is the same for every row.
void run(const std::vector<PathCase>& cases) {
  for (const auto& c : cases) {
    // Created before the lookup and renewed for each row, so that a line written by an earlier row
    // can neither satisfy nor fail a later one.
    zub_test::LogCapture capture;
    const BridgePathMethod result = c.lookup();
    EXPECT_EQ(result.path, c.path) << c.label;
    EXPECT_EQ(result.method, c.method) << c.label;
    const auto lines = capture.lines();
    // An expected text may appear anywhere within a line and at any level, and other lines are
    // then ignored. Without an expected text only lines at ERROR level fail the row, so lower
    // levels may still be written.
    if (c.logged != nullptr) {
      bool found = false;
      for (const auto& line : lines) found = found || line.message.find(c.logged) != std::string::npos;
      EXPECT_TRUE(found) << c.label << ": expected line " << c.logged;
    } else {
      for (const auto& line : lines) EXPECT_NE(line.level, "ERROR") << c.label << ": " << line.message;
    }
  }
}

// Plain numbers are cast to the action type, which pins the numeric values as well as the mapping:
// 1 gives GET, 2 gives POST, 4 gives DELETE. The other values tried give PUT, including -1 and
// 1000, so an unknown action falls back to PUT.
TEST(BridgePathMethodConstructorTest, MethodOfEveryAction) {
  const struct {
    int action;
    IBridgeConnection::RequestType method;
  } rows[] = {{0, PUT}, {1, GET}, {2, POST}, {3, PUT}, {4, DELETE}, {5, PUT}, {6, PUT}, {-1, PUT}, {1000, PUT}};
  for (const auto& row : rows) {
    EXPECT_EQ(C::get_method(static_cast<C::Action>(row.action)), row.method) << row.action;
  }
}

TEST(BridgePathMethodConstructorTest, RequestsOfTheMainOperations) {
  // Both versions are held by the test body because the lambdas below capture them by reference
  // and are called later, inside run().
  const auto v111 = version("1.11.0");
  const auto v110 = version("1.10.5");
  run({
      {"create a group", [] { return C::get_domain_object_path_method(C::ACTION_CREATE, group(NO_ID).get(), nullptr); },
       "/groups", POST, nullptr},
      {"create a scene",
       [] { return C::get_domain_object_path_method(C::ACTION_CREATE, made<Scene>(NO_ID).get(), nullptr); },
       "/scenes", POST, nullptr},
      {"create a rule",
       [] { return C::get_domain_object_path_method(C::ACTION_CREATE, made<Rule>(NO_ID).get(), nullptr); },
       "/rules", POST, nullptr},
      {"create a resource link",
       [] {
         // Creating addresses the collection, so the missing identifier is not an error here.
         // Updating a group without one also yields the collection path, but EdgeCases expects a
         // log line for it.
         return C::get_domain_object_path_method(C::ACTION_CREATE, made<ResourceLink>(NO_ID).get(),
                                                 nullptr);
       },
       "/resourcelinks", POST, nullptr},
      {"create a whitelist entry (pairing)",
       [] { return C::get_domain_object_path_method(C::ACTION_CREATE, whitelist_entry("u").get(), nullptr); }, "/",
       POST, nullptr},
      {"search for lights (create a device)",
       [] { return C::get_domain_object_path_method(C::ACTION_CREATE, light(NO_ID).get(), nullptr); }, "/lights", POST,
       nullptr},
      {"search for sensors",
       [] { return C::get_domain_object_path_method(C::ACTION_CREATE, sensor(NO_ID).get(), nullptr); }, "/sensors",
       POST, nullptr},
      {"fetch a group", [] { return C::get_domain_object_path_method(C::ACTION_GET, group(id("7")).get(), nullptr); },
       "/groups/7", GET, nullptr},
      {"update a schedule",
       [] {
         // The action supplies the method and the object supplies the path: ACTION_UPDATE gives
         // PUT, and a schedule with identifier 3 gives /schedules/3.
         return C::get_domain_object_path_method(C::ACTION_UPDATE, made<Schedule>(id("3")).get(),
                                                 nullptr);
       },
       "/schedules/3", PUT, nullptr},
      {"delete a rule",
       [] { return C::get_domain_object_path_method(C::ACTION_DELETE, made<Rule>(id("9")).get(), nullptr); },
       "/rules/9", DELETE, nullptr},
      {"delete a whitelist entry",
       [] { return C::get_domain_object_path_method(C::ACTION_DELETE, whitelist_entry("user-1").get(), nullptr); },
       "/config/whitelist/user-1", DELETE, nullptr},
      {"fetch a light", [] { return C::get_domain_object_path_method(C::ACTION_GET, light(id("1")).get(), nullptr); },
       "/lights/1", GET, nullptr},
      {"delete a sensor",
       [] { return C::get_domain_object_path_method(C::ACTION_DELETE, sensor(id("12")).get(), nullptr); },
       "/sensors/12", DELETE, nullptr},
      {"set a light's state",
       [] { return C::get_device_state_path_method(C::ACTION_UPDATE, light(id("1")).get(), nullptr, true); },
       "/lights/1/state", PUT, nullptr},
      {"set a sensor's state, lights only",
       [] { return C::get_device_state_path_method(C::ACTION_UPDATE, sensor(id("5")).get(), nullptr, true); },
       "/sensors/5", PUT, nullptr},
      {"set a sensor's state, not lights only",
       [] { return C::get_device_state_path_method(C::ACTION_UPDATE, sensor(id("5")).get(), nullptr, false); },
       "/sensors/5/state", PUT, nullptr},
      {"light state by kind", [] { return C::get_device_state_path_method(DOMAIN_TYPE_LIGHT, id("1").make().get(), nullptr, true); },
       "/lights/1/state", PUT, nullptr},
      {"sensor state by kind, lights only",
       [] { return C::get_device_state_path_method(DOMAIN_TYPE_SENSOR, id("5").make().get(), nullptr, true); },
       "/sensors/5", PUT, nullptr},
      {"sensor state by kind",
       [] { return C::get_device_state_path_method(DOMAIN_TYPE_SENSOR, id("5").make().get(), nullptr, false); },
       "/sensors/5/state", PUT, nullptr},
      {"a light's configuration",
       [] { return C::get_device_config_path_method(C::ACTION_UPDATE, light(id("2")).get(), nullptr); }, "/lights/2",
       PUT, nullptr},
      {"the bridge's configuration",
       [] { return C::get_device_config_path_method(C::ACTION_UPDATE, device(DOMAIN_TYPE_BRIDGE, NO_ID).get(), nullptr); },
       "/config", PUT, nullptr},
      {"the bridge's configuration by kind",
       [] { return C::get_device_config_path_method(DOMAIN_TYPE_BRIDGE, nullptr, nullptr); }, "/config", PUT, nullptr},
      {"a sensor's configuration by kind",
       [] { return C::get_device_config_path_method(DOMAIN_TYPE_SENSOR, id("4").make().get(), nullptr); },
       "/sensors/4", PUT, nullptr},
      {"a group's state",
       [] { return C::get_resource_action_path_method(C::ACTION_UPDATE, group(id("2")).get(), nullptr); },
       "/groups/2/action", PUT, nullptr},
      {"a scene recalled on a group",
       [] { return C::get_resource_action_path_method(C::ACTION_APPLY, group(id("0")).get(), nullptr); },
       "/groups/0/action", PUT, nullptr},
      {"a scene light state on 1.11.0",
       [&] {
         // The version passed last selects the path form. 1.11.0 meets the 1.11 limit, so scene ab
         // and light 3 become /scenes/ab/lightstates/3, and the choice is written to the log.
         return C::get_resource_device_state_path_method(C::ACTION_UPDATE, made<Scene>(id("ab")).get(),
                                                         light(id("3")).get(), v111.get());
       },
       "/scenes/ab/lightstates/3", PUT, "using new path for setting light states on scene with (clip version >= 1.11)"},
      {"a scene light state on 1.10",
       [&] {
         // 1.10.5 is below the limit, so the same two objects give the older form, with the light
         // under /lights and a closing /state.
         return C::get_resource_device_state_path_method(C::ACTION_UPDATE, made<Scene>(id("ab")).get(),
                                                         light(id("3")).get(), v110.get());
       },
       "/scenes/ab/lights/3/state", PUT, nullptr},
      {"a scene light state without a version",
       [] {
         // A null version is accepted and treated like an old bridge: the older path form is used
         // and no error is logged.
         return C::get_resource_device_state_path_method(C::ACTION_UPDATE, made<Scene>(id("ab")).get(),
                                                         light(id("3")).get(), nullptr);
       },
       "/scenes/ab/lights/3/state", PUT, nullptr},
      {"device search results, lights", [] { return C::get_device_search_path_method(DOMAIN_TYPE_LIGHT, nullptr); },
       "/lights/new", GET, nullptr},
      {"device search results, sensors", [] { return C::get_device_search_path_method(DOMAIN_TYPE_SENSOR, nullptr); },
       "/sensors/new", GET, nullptr},
      {"device search of another kind", [] { return C::get_device_search_path_method(DOMAIN_TYPE_GROUP, nullptr); }, "",
       GET, "get_device_search_path_method: device type"},
      {"the configuration", [] { return C::get_config_path_method(C::ACTION_GET, nullptr); }, "/config", GET, nullptr},
  });
}

// Covers missing identifiers, fixed paths and refused types or objects. A device without an
// identifier gets no path, while a resource without one falls back to its collection. The method
// normally follows the action even when the path is empty, but the two plural functions answer PUT
// for a null object although ACTION_GET was asked.
TEST(BridgePathMethodConstructorTest, EdgeCases) {
  run({
      {"a group without identifier updates the collection",
       [] { return C::get_resource_path_method(C::ACTION_UPDATE, group(NO_ID).get(), nullptr); }, "/groups", PUT,
       "BridgePathMethodConstructor::get_resource_id: resource ID has no value"},
      {"a light without identifier has no path",
       [] { return C::get_device_path_method(C::ACTION_UPDATE, light(NO_ID).get(), nullptr); }, "", PUT,
       "BridgePathMethodConstructor::get_device_id: device ID has no value"},
      {"a light with an unset identifier has no path",
       [] { return C::get_device_path_method(C::ACTION_GET, light(UNSET_ID).get(), nullptr); }, "", GET,
       "get_device_id: device ID has no value"},
      {"time zones never take an identifier",
       [] {
         // The object has no identifier, yet no error is expected, because time zones have one
         // fixed path. The next row passes "0" by kind and gets the same path, so a given
         // identifier is ignored.
         auto zones = std::make_unique<TimeZones>();
         return C::get_resource_path_method(C::ACTION_DELETE, zones.get(), nullptr);
       },
       "/info/timezones", DELETE, nullptr},
      {"time zones by kind", [] { return C::get_resource_path_method(C::ACTION_GET, DOMAIN_TYPE_TIMEZONES, id("0").make().get(), nullptr); },
       "/info/timezones", GET, nullptr},
      {"capabilities by object",
       [] {
         // Another fixed path: neither the object without an identifier nor the kind with "0"
         // changes it.
         auto capabilities = std::make_unique<BridgeCapabilities>();
         return C::get_resource_path_method(C::ACTION_GET, capabilities.get(), nullptr);
       },
       "/capabilities", GET, nullptr},
      {"capabilities by kind are served too",
       [] { return C::get_resource_path_method(C::ACTION_GET, DOMAIN_TYPE_CAPABILITIES, id("0").make().get(), nullptr); },
       "/capabilities", GET, nullptr},
      {"a timer object is addressed as a schedule",
       [] { return C::get_resource_path_method(C::ACTION_UPDATE, made<Timer>(id("4")).get(), nullptr); },
       "/schedules/4", PUT, nullptr},
      {"the kind form refuses a timer",
       [] { return C::get_resource_path_method(C::ACTION_UPDATE, DOMAIN_TYPE_TIMER, id("4").make().get(), nullptr); }, "",
       PUT, "get_resources_path_method: resource type DOMAIN_TYPE_TIMER is not supported."},
      {"an unsupported resource by object",
       [] { return C::get_resource_path_method(C::ACTION_GET, resource(TestResource::DEFAULT_TYPE, id("1")).get(), nullptr); },
       "", GET, "get_resources_path_method: resource type 9001 is not supported."},
      {"no resource", [] { return C::get_resources_path_method(C::ACTION_GET, static_cast<IBridgeResource*>(nullptr), nullptr); },
       "", PUT, "BridgePathMethodConstructor::get_resources_path_method: no resource defined"},
      {"no device, silently",
       [] { return C::get_devices_path_method(C::ACTION_GET, static_cast<IDevice*>(nullptr), nullptr); }, "", PUT,
       nullptr},
      {"an unsupported device by object",
       [] { return C::get_device_path_method(C::ACTION_GET, device(DOMAIN_TYPE_SWITCH, id("1")).get(), nullptr); }, "",
       GET, "get_devices_path_method: device type 204 is not supported."},
      {"an unsupported device by kind",
       [] { return C::get_device_path_method(C::ACTION_GET, DOMAIN_TYPE_GROUP, id("1").make().get(), nullptr); }, "",
       GET, "get_devices_path_method: device type DOMAIN_TYPE_GROUP is not supported."},
      {"the bridge has no device path", [] { return C::get_device_path_method(C::ACTION_GET, device(DOMAIN_TYPE_BRIDGE, id("b")).get(), nullptr); },
       "", GET, nullptr},
      {"a whitelist entry by kind to create",
       [] { return C::get_resources_path_method(C::ACTION_CREATE, DOMAIN_TYPE_WHITELIST_ENTRY, nullptr); }, "/", POST,
       nullptr},
      {"a whitelist entry by kind to delete",
       [] { return C::get_resource_path_method(C::ACTION_DELETE, DOMAIN_TYPE_WHITELIST_ENTRY, id("u").make().get(), nullptr); },
       "/config/whitelist/u", DELETE, nullptr},
      {"a light state is neither resource nor device",
       [] {
         // A domain object that matches neither branch of the dispatch. The path stays empty, but
         // the method still comes from the action, here PUT for an update.
         LightState state;
         return C::get_domain_object_path_method(C::ACTION_UPDATE, &state, nullptr);
       },
       "", PUT, "BridgePathMethodConstructor::get_domain_object_path_method: domain object is not a resource or device"},
      {"no object", [] { return C::get_domain_object_path_method(C::ACTION_DELETE, nullptr, nullptr); }, "", DELETE,
       "domain object is not a resource or device"},
  });
}

// Every identifier is percent-encoded, in both forms; one that would address
// the collection or a parent gives no path at all.
TEST(BridgePathMethodConstructorTest, IdentifiersCannotChangeAPathsShape) {
  // Dots are left as they are and slashes are encoded, so "1/../config" becomes the single segment
  // 1%2f..%2fconfig. A segment that is just "." or ".." would be resolved away by URL rules, so
  // those are refused, while "..." and "x.y" are ordinary names. The hex digits are expected in
  // lower case.
  const struct {
    const char* identifier;
    const char* encoded;  // null: no path
  } rows[] = {
      {"a b", "a%20b"}, {"/", "%2f"},  {"?", "%3f"},   {"#", "%23"}, {"1/../config", "1%2f..%2fconfig"},
      {".", nullptr},   {"..", nullptr}, {"", nullptr}, {"...", "..."}, {"x.y", "x.y"},
  };
  for (const auto& row : rows) {
    // The labels passed to run() are the same for each identifier, so the trace is what tells
    // which one failed.
    SCOPED_TRACE(row.identifier);
    // A refused identifier must give a wholly empty path. A bare "/lights/" would address the
    // collection.
    const std::string light_path = row.encoded ? std::string("/lights/") + row.encoded : std::string();
    const std::string group_path = row.encoded ? std::string("/groups/") + row.encoded : std::string();
    // "." and ".." are reported with the same text as an empty identifier. Devices and resources
    // name different functions in their lines, so each form is matched against its own.
    const char* device_line = row.encoded ? nullptr : "BridgePathMethodConstructor::get_device_id: device ID is empty";
    const char* resource_line =
        row.encoded ? nullptr : "BridgePathMethodConstructor::get_resource_id: resource ID is empty";
    const Id given = id(row.identifier);
    // Sends the same identifier through the object form, the kind form and the forms with a
    // suffix. The suffix must follow only a usable path: "a b" gives /lights/a%20b/state, but a
    // refused identifier gives an empty path and not "/state".
    run({
        {"light object", [&] { return C::get_device_path_method(C::ACTION_GET, light(given).get(), nullptr); }, light_path,
         GET, device_line},
        {"light kind",
         [&] { return C::get_device_path_method(C::ACTION_GET, DOMAIN_TYPE_LIGHT, given.make().get(), nullptr); },
         light_path, GET, device_line},
        {"light state kind",
         [&] { return C::get_device_state_path_method(DOMAIN_TYPE_LIGHT, given.make().get(), nullptr, true); },
         row.encoded ? light_path + "/state" : "", PUT, device_line},
        {"group object", [&] { return C::get_resource_path_method(C::ACTION_DELETE, group(given).get(), nullptr); },
         group_path, DELETE, resource_line},
        {"group kind",
         [&] { return C::get_resource_path_method(C::ACTION_DELETE, DOMAIN_TYPE_GROUP, given.make().get(), nullptr); },
         group_path, DELETE, resource_line},
        {"group action", [&] { return C::get_resource_action_path_method(C::ACTION_UPDATE, group(given).get(), nullptr); },
         row.encoded ? group_path + "/action" : "", PUT, resource_line},
    });
    // The getters return the identifier already encoded, or an empty string when it is refused.
    // Encoding their result again would turn %20 into %2520.
    EXPECT_EQ(C::get_device_id(light(given).get()), row.encoded ? row.encoded : "");
    EXPECT_EQ(C::get_resource_id(group(given).get()), row.encoded ? row.encoded : "");
  }
}

// By kind, a null or unset device identifier gives an empty path without an error line, whereas
// the object form in EdgeCases expects "device ID has no value". A group by kind without an
// identifier gives its collection, also without an error line.
TEST(BridgePathMethodConstructorTest, KindFormsWithoutIdentifier) {
  run({
      {"a light by kind without identifier",
       [] { return C::get_device_path_method(C::ACTION_GET, DOMAIN_TYPE_LIGHT, nullptr, nullptr); }, "", GET, nullptr},
      {"unset", [] { return C::get_device_path_method(C::ACTION_GET, DOMAIN_TYPE_LIGHT, UNSET_ID.make().get(), nullptr); },
       "", GET, nullptr},
      {"a group by kind without identifier is its collection",
       [] { return C::get_resource_path_method(C::ACTION_CREATE, DOMAIN_TYPE_GROUP, nullptr, nullptr); }, "/groups", POST,
       nullptr},
  });
}

}  // namespace
