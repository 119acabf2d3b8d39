// The simulator answers as the bridge's API documents, whatever client asks:
// one row per answer that once differed, each a request with the status and
// the shape of body a bridge gives, and what the request must (or must not)
// have changed.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/Json.h"
#include "simulator/core/SimServer.h"
#include "test_support/simulator/SimTestSupport.h"

namespace {

using zubsim::BridgeModel;
using zubsim::BridgeSimulator;
using zubsim::Json;
using zubsim_test::error_type;

// The user name that SetUp registers and api() puts into the paths. The user counts in the tests
// include it: one user before any pairing, three once items 2 and 3 have paired two more.
constexpr const char* USER = "conformance-user-5b1d";

class ClipConformanceTest : public ::testing::Test {
 protected:
  // The limits go in before start(), and the port is read only after it, when the server is up. If
  // start() fails, the ASSERT leaves SetUp, googletest skips the test body and TearDown still
  // runs, with client still null.
  void SetUp() override {
    zubsim::SimServerLimits limits;
    // Idle connections would otherwise end after a second by themselves,
    // hiding whether a stop ends them.
    limits.connections.keep_alive = std::chrono::seconds(60);
    simulator.set_server_limits(limits);
    ASSERT_TRUE(simulator.start());
    simulator.add_user(USER);
    simulator.press_link_button();
    // An hour keeps a search started by a test running until the test is over, so item 5 can
    // expect "active" without racing the end of the search.
    simulator.update_model([](BridgeModel& model) { model.search_time = std::chrono::hours(1); });
    client = std::make_unique<httplib::Client>("127.0.0.1", simulator.get_port());
    client->set_read_timeout(std::chrono::seconds(20));
  }
  // The client goes first, so its own connection is closed before the server stops. After item 11
  // this is a second stop(), which therefore has to be harmless on a stopped simulator.
  void TearDown() override {
    client.reset();
    simulator.stop();
  }

  // Returns the parsed answer; status receives the HTTP status and may be left null by callers
  // that look only at the body.
  Json send(const std::string& method, const std::string& path, const std::string& body, int* status = nullptr) {
    return zubsim_test::send_json(*client, method, path, body, status);
  }
  Json get(const std::string& rest) { return send("GET", api(rest), ""); }
  // Turns a rest such as "/lights/1" into the full path below USER. The rest must bring its own
  // leading slash, and an empty rest names the root of that user's tree.
  static std::string api(const std::string& rest) { return std::string("/api/") + USER + rest; }

  // googletest builds a new fixture for each test, so the tests share no model. The names, ids and
  // light states expected below, such as "Hall dimmer" for light 3, come from this small() model.
  BridgeSimulator simulator{BridgeModel::small()};
  std::unique_ptr<httplib::Client> client;
};

// Tests for presence only: additional members and the values do not matter. An answer that is no
// object, such as an error array, gives false, so callers can use this as the guard before they
// index.
bool has_members(const Json& object, std::initializer_list<const char*> members) {
  if (!object.is_object()) return false;
  for (const char* member : members) {
    if (!object.contains(member)) return false;
  }
  return true;
}

// The "success" object of a one-entry success answer (null otherwise).
Json success_of(const Json& answer) {
  // The order of the checks matters: the first entry is touched only once the answer is known to
  // be an array of exactly one. For example, [{"success":{"id":"5"}}] gives {"id":"5"}, while an
  // error entry gives null, which has_members then turns down.
  if (!answer.is_array() || answer.size() != 1 || !answer[0].contains("success")) return Json();
  return answer[0]["success"];
}

// The rows run in order against one simulator and build on each other: item 4 counts the users
// made by items 2 and 3, item 6 runs while the search of item 5 is still on, and item 11 stops the
// server. A new row belongs before item 11, and one that pairs a user before item 4 changes its
// count.
TEST_F(ClipConformanceTest, EachRequestIsAnsweredAsTheApiDocuments) {
  const std::string long_name(33, 'n');
  const std::string clip_sensor =
      R"({"name":"Door status","type":"CLIPGenericStatus","modelid":"SIMSTATUS01","swversion":"1.0",)"
      R"("uniqueid":"sim-status-0001","manufacturername":"Simulator"})";
  struct Row {
    int item;
    const char* what;
    const char* method;
    std::string path;
    std::string body;
    // The HTTP status, which is 200 for refused requests too; the refusal is in the body as an
    // error type.
    int status;
    // The body's shape, and what the request changed, given the answer.
    std::function<void(const Json& answer)> check;
  };
  const Row rows[] = {
      {1, "the public configuration without a user name", "GET", "/api/config", "", 200,
       [&](const Json& answer) {
         EXPECT_TRUE(has_members(answer, {"name", "datastoreversion", "swversion", "apiversion", "mac", "bridgeid",
                                          "factorynew", "replacesbridgeid", "modelid", "starterkitid"}))
             << answer;
         EXPECT_FALSE(answer.contains("whitelist"));
         // An unknown user name in the path is not an error here: it gets the same public answer
         // as no name at all.
         EXPECT_EQ(send("GET", "/api/nobody/config", ""), answer);
       }},
      {2, "a new user's whitelist entry is named by its devicetype", "POST", "/api",
       R"({"devicetype":"conformance#tablet"})", 200,
       [&](const Json& answer) {
         Json success = success_of(answer);
         // An ASSERT inside a check returns from that lambda only. The lines that index the answer
         // are skipped, but the loop goes on with the next row.
         ASSERT_TRUE(has_members(success, {"username"}) && success["username"].is_string()) << answer;
         Json whitelist = get("/config")["whitelist"];
         EXPECT_EQ(whitelist[success["username"].get<std::string>()]["name"], "conformance#tablet") << whitelist;
       }},
      {3, "a client key when one is asked for", "POST", "/api",
       R"({"devicetype":"conformance#stream","generateclientkey":true})", 200,
       [&](const Json& answer) {
         Json success = success_of(answer);
         ASSERT_TRUE(has_members(success, {"username", "clientkey"})) << answer;
         // regex_match has to cover the whole text, so a key of 31 or 33 digits, or one in lower
         // case, fails.
         EXPECT_TRUE(std::regex_match(success["clientkey"].get<std::string>(), std::regex("[0-9A-F]{32}")))
             << success["clientkey"];
       }},
      {4, "pairing without a devicetype is a parameter error", "POST", "/api", R"({"generateclientkey":true})", 200,
       [&](const Json& answer) {
         EXPECT_EQ(error_type(answer), 5) << answer;
         // The three are USER and the two users paired by items 2 and 3.
         EXPECT_EQ(simulator.get_users().size(), 3u) << "no user made";
       }},
      {5, "the last scan of a device search", "GET", api("/lights/new"), "", 200,
       [&](const Json& answer) {
         // This answer was fetched before the check ran, so it shows the state before the POST
         // below starts a search.
         EXPECT_EQ(answer, Json({{"lastscan", "none"}}));
         EXPECT_EQ(get("/sensors/new"), Json({{"lastscan", "none"}}));
         EXPECT_EQ(success_of(send("POST", api("/lights"), "")), Json({{"/lights", "Searching for new devices"}}));
         EXPECT_EQ(get("/lights/new"), Json({{"lastscan", "active"}}));
       }},
      {6, "a CLIP sensor is made, not searched for", "POST", api("/sensors"), clip_sensor, 200,
       [&](const Json& answer) {
         Json success = success_of(answer);
         ASSERT_TRUE(has_members(success, {"id"}) && success["id"].is_string()) << answer;
         Json sensor = get("/sensors/" + success["id"].get<std::string>());
         EXPECT_EQ(sensor["type"], "CLIPGenericStatus") << sensor;
         EXPECT_EQ(sensor["name"], "Door status");
         EXPECT_TRUE(sensor["state"].contains("status")) << sensor;
         // The light search of item 5 is still active at this point, so this also shows that
         // lights and sensors keep separate scan states.
         EXPECT_EQ(get("/sensors/new"), Json({{"lastscan", "none"}})) << "no search started";
       }},
      {7, "a group scene stores its group's lights, their states, owner and version", "POST", api("/scenes"),
       R"({"name":"Evening","type":"GroupScene","group":"1"})", 200,
       [&](const Json& answer) {
         Json success = success_of(answer);
         ASSERT_TRUE(has_members(success, {"id"}) && success["id"].is_string()) << answer;
         Json scene = get("/scenes/" + success["id"].get<std::string>());
         // The request named only group 1, so this list has to come from the group's own members.
         EXPECT_EQ(scene["lights"], Json::array({"1", "2"})) << scene;
         EXPECT_EQ(scene["owner"], USER);
         EXPECT_EQ(scene["version"], 2);
         EXPECT_TRUE(scene["lastupdated"].is_string());
         // The states the lights have now: light 1 on in xy, light 2 off in ct.
         EXPECT_EQ(scene["lightstates"]["1"], Json({{"on", true}, {"bri", 200}, {"xy", {0.4575, 0.4099}}}));
         // Just the colour value of the light's current mode is stored: light 2 has ct and no xy,
         // light 1 the reverse. The exact comparison fails on any additional member.
         EXPECT_EQ(scene["lightstates"]["2"], Json({{"on", false}, {"bri", 120}, {"ct", 300}}));
       }},
      {8, "the full configuration and a light's control capabilities", "GET", api("/config"), "", 200,
       [&](const Json& answer) {
         EXPECT_TRUE(has_members(answer, {"timezone", "localtime", "UTC", "zigbeechannel", "gateway", "netmask", "dhcp",
                                          "proxyaddress", "proxyport", "swupdate2", "portalstate", "internetservices",
                                          "backup", "whitelist"}))
             << answer;
         Json control = get("/lights/1")["capabilities"]["control"];
         EXPECT_TRUE(has_members(control, {"mindimlevel", "maxlumen", "colorgamuttype", "colorgamut", "ct"})) << control;
         // The gamut is a triangle, given by its three corner points.
         EXPECT_EQ(control["colorgamut"].size(), 3u);
         Json dimmable = get("/lights/3")["capabilities"]["control"];
         EXPECT_TRUE(has_members(dimmable, {"mindimlevel", "maxlumen"})) << dimmable;
         EXPECT_FALSE(dimmable.contains("colorgamut") || dimmable.contains("ct")) << dimmable;
       }},
      {9, "a member that is no part of the resource: error 6, nothing changed", "PUT", api("/lights/3/foo"),
       R"({"on":true})", 200,
       [&](const Json& answer) {
         EXPECT_EQ(error_type(answer), 6) << answer;
         EXPECT_FALSE(get("/lights/3").contains("foo"));
         int status = 0;
         // Unlike foo, name is a member of the light, so addressing it as a sub-resource gives a
         // different error, 8 instead of 6, again with HTTP 200 and nothing stored.
         EXPECT_EQ(error_type(send("PUT", api("/lights/3/name"), R"({"on":true})", &status)), 8);
         EXPECT_EQ(status, 200);
         EXPECT_EQ(get("/lights/3")["name"], "Hall dimmer");
       }},
      {10, "a name longer than 32 characters is refused and not stored", "PUT", api("/lights/1"),
       R"({"name":")" + long_name + R"("})", 200,
       [&](const Json& answer) {
         EXPECT_EQ(error_type(answer), 7) << answer;
         EXPECT_EQ(get("/lights/1")["name"], "Colour lamp");
         // Dropping one of the 33 characters leaves 32, the longest name accepted; an error type
         // of 0 stands for no error. This does rename light 1, so a later row can no longer expect
         // "Colour lamp".
         EXPECT_EQ(error_type(send("PUT", api("/lights/1"), R"({"name":")" + long_name.substr(1) + R"("})")), 0);
       }},
      {11, "a stop ends a connection kept idle at once", "GET", "/api/config", "", 200,
       [&](const Json&) {
         // A plain socket rather than the client, so that the test holds the connection itself and
         // can see whether the server ended it.
         const int idle = zubsim_test::connect_loopback(simulator.get_port());
         ASSERT_GE(idle, 0);
         // One complete exchange is needed first: only after an answer is the connection idle
         // between requests.
         EXPECT_NE(zubsim_test::round_trip(idle, zubsim_test::GET_PUBLIC_CONFIG).find(" 200 "), std::string::npos);
         // The connection now waits, kept alive, for its next request for up
         // to a minute; the stop does not wait that out.
         const auto before = std::chrono::steady_clock::now();
         simulator.stop();
         const auto took =
             std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
         // Half of the 60 second keep-alive: a stop that waited the connection out would take
         // about twice this, while a slow machine still has ample room.
         EXPECT_LT(took.count(), 30000) << "the stop took " << took.count() << " ms";
         EXPECT_TRUE(zubsim_test::ended_by_peer(idle, std::chrono::seconds(0)));
         ::close(idle);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("item " + std::to_string(row.item) + ": " + row.what);
    int status = 0;
    const Json answer = send(row.method, row.path, row.body, &status);
    // EXPECT rather than ASSERT, so that a wrong status does not hide what the check has to say
    // about the body.
    EXPECT_EQ(status, row.status);
    row.check(answer);
  }
  // The errors the rows provoke are deliberate answers, not routes that failed, so the counter
  // must still be zero. It is read after item 11 has stopped the server.
  EXPECT_EQ(simulator.get_stats().route_failures, 0u);
}

// A route that meets a value it cannot handle (here a brightness the
// controls made a text) answers a CLIP error of the resource with HTTP 200,
// never the bridge's busy error that clients retry, and counts it.
TEST_F(ClipConformanceTest, ARouteThatFailsAnswersAClipErrorNotAnInternalOne) {
  // The text goes in through the simulator's own /sim path. The bri_inc request below then has to
  // add 10 to "bright", which is where the route fails.
  ASSERT_EQ(send("PUT", "/sim/lights/1/state", R"({"bri":"bright"})")["ok"], true);
  int status = 0;
  const Json answer = send("PUT", api("/lights/1/state"), R"({"bri_inc":10})", &status);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(error_type(answer), 3) << answer;
  EXPECT_EQ(simulator.get_stats().route_failures, 1u);
  // The bridge serves on.
  EXPECT_EQ(get("/lights").size(), 4u);
}

// Texts are capped wherever a client stores them, at any depth of the body.
// The error names what it refused cut short, however long it was: a text
// past its length, or any other value it cannot take.
TEST_F(ClipConformanceTest, TextsBeyondTheirLengthAreRefusedWhereverTheyAreStored) {
  // One character past the 32 that item 10 shows to be accepted.
  const std::string name33(33, 'a');
  const std::string text257(257, 'b');
  // Long, yet within the values a body may hold (see Json.h).
  std::string ones = "[1";
  // Gives an array of 5001 ones, 10003 characters as text, so an error that repeated it whole
  // would far exceed the size checked below.
  for (int i = 0; i < 5000; ++i) ones += ",1";
  ones += "]";
  struct Case {
    const char* method;
    std::string path;
    std::string body;
    // The address the error must carry. A POST has no id yet, hence "/groups/name" against
    // "/groups/1/name" for a PUT, and the position in an array is left out, as in
    // "/rules/actions/body/scene".
    std::string address;
  };
  const Case cases[] = {
      {"POST", api("/groups"), R"({"name":")" + name33 + R"(","lights":["1"]})", "/groups/name"},
      {"PUT", api("/groups/1"), R"({"name":")" + name33 + R"("})", "/groups/1/name"},
      {"POST", api("/rules"), R"({"name":"r","actions":[{"address":"/groups/1/action","body":{"scene":")" + text257 +
                                  R"("}}]})",
       "/rules/actions/body/scene"},
      {"PUT", api("/config"), R"({"name":")" + name33 + R"("})", "/config/name"},
      {"POST", "/api", R"({"devicetype":")" + std::string(41, 'd') + R"("})", "/devicetype"},
      {"PUT", api("/sensors/1/config"), R"({"note":")" + text257 + R"("})", "/sensors/1/config/note"},
      {"PUT", api("/lights/1/state"), R"({"bri":)" + ones + "}", "/lights/1/state/bri"},
      {"PUT", api("/groups/1/action"), R"({"scene":)" + ones + "}", "/groups/1/action/scene"},
      {"POST", api("/scenes"), R"({"name":"s","lights":)" + ones + "}", "/scenes/lights"},
  };
  // The name is captured apart from the resources because it is held in the configuration, which a
  // comparison of the resources would not cover.
  const Json before = simulator.get_model().resources;
  const std::string name_before = simulator.get_config().name;
  for (const Case& c : cases) {
    Json answer = send(c.method, c.path, c.body);
    // ASSERT ends the test here, because the next check indexes into the error entry and needs one
    // to be there.
    ASSERT_EQ(error_type(answer), 7) << c.path << ": " << answer.dump().substr(0, 300);
    EXPECT_EQ(answer[0]["error"]["address"], c.address) << answer;
    // The description names the value cut short.
    EXPECT_LT(answer.dump().size(), 200u) << answer.dump().substr(0, 300);
  }
  // A short value is named whole.
  EXPECT_EQ(send("PUT", api("/lights/1/state"), R"({"bri":300})")[0]["error"]["description"],
            "invalid value, 300, for parameter, bri");
  // Comparing the whole tree also catches a group, rule or scene that a refused POST had created
  // anyway.
  EXPECT_EQ(simulator.get_model().resources, before);
  EXPECT_EQ(simulator.get_config().name, name_before);
  // Still only USER: the pairing with a devicetype of 41 characters made no one.
  EXPECT_EQ(simulator.get_users().size(), 1u);
}

}  // namespace
