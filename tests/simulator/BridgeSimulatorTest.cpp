// The simulator over real HTTP on loopback, with the small model.
#include "simulator/core/BridgeSimulator.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "simulator/core/Json.h"
#include "test_support/Subprocess.h"
#include "test_support/WaitUntil.h"
#include "test_support/simulator/SimTestSupport.h"

namespace {

using zubsim::BridgeConfig;
using zubsim::BridgeModel;
using zubsim::BridgeSimulator;
using zubsim::Json;
using zubsim_test::chunked;
using zubsim_test::error_type;
using zubsim_test::RawAnswer;
using zubsim_test::raw_request_without_length;
using zubsim_test::SlowClients;

constexpr const char* USER = "sim-test-user-7f3e";

class BridgeSimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(simulator.start());
    simulator.add_user(USER);
    client = std::make_unique<httplib::Client>("127.0.0.1", simulator.get_port());
    client->set_read_timeout(std::chrono::seconds(20));
  }
  void TearDown() override {
    client.reset();
    simulator.stop();
  }

  Json send(const std::string& method, const std::string& path, const std::string& body = "",
            int* status = nullptr) {
    return zubsim_test::send_json(*client, method, path, body, status);
  }
  std::string api(const std::string& rest) { return std::string("/api/") + USER + rest; }
  Json light_state(const std::string& id) { return send("GET", api("/lights/" + id))["state"]; }

  BridgeSimulator simulator{BridgeModel::small()};
  std::unique_ptr<httplib::Client> client;
};

TEST_F(BridgeSimulatorTest, MalformedRequestsGetClipErrorsAndTheBridgeKeepsServing) {
  struct Case {
    const char* what;
    const char* method;
    std::string path;
    std::string body;
    int type;
  };
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  const Case cases[] = {
      {"body not JSON", "PUT", api("/lights/1/state"), "{\"on\":", 2},
      {"body an array", "PUT", api("/lights/1/state"), "[1,2]", 2},
      {"body deeply nested", "PUT", api("/lights/1/state"), deep, 2},
      {"body with bad UTF-8", "PUT", api("/lights/1"), "{\"name\":\"\xff\xfe\"}", 2},
      {"empty body", "PUT", api("/groups/1/action"), "", 2},
      {"brightness out of range", "PUT", api("/lights/1/state"), R"({"bri":300})", 7},
      {"brightness of the wrong type", "PUT", api("/lights/1/state"), R"({"bri":"high"})", 7},
      {"xy with one value", "PUT", api("/lights/1/state"), R"({"xy":[0.3]})", 7},
      {"unknown attribute", "PUT", api("/lights/1/state"), R"({"colour":1})", 6},
      {"hue on a dimmable light", "PUT", api("/lights/3/state"), R"({"hue":100})", 6},
      {"brightness of a light that is off", "PUT", api("/lights/2/state"), R"({"bri":100})", 201},
      {"scene that does not exist", "PUT", api("/groups/1/action"), R"({"scene":"nope"})", 7},
      {"light that does not exist", "GET", api("/lights/99"), "", 3},
      {"state of a light that does not exist", "PUT", api("/lights/99/state"), R"({"on":true})", 3},
      {"unknown collection", "GET", api("/gadgets"), "", 3},
      {"unknown user", "GET", "/api/nobody/lights", "", 1},
      {"pairing without the link button", "POST", "/api", R"({"devicetype":"a#b"})", 101},
      {"path outside the API", "GET", "/index.html", "", 4},
      {"dot segments", "GET", "/api/../../etc/passwd", "", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_type(send(c.method, c.path, c.body)), c.type) << c.what;
    // Still serving, the model unharmed.
    EXPECT_EQ(send("GET", api("/lights")).size(), 4u) << c.what;
  }
  EXPECT_EQ(light_state("1")["bri"], 200);
  EXPECT_EQ(light_state("2")["on"], false);
}

// A valid object nested `levels` deep: {"a":{"a":...1...}}.
std::string nested_object(size_t levels) {
  std::string text;
  text.reserve(levels * 6 + 1);
  for (size_t i = 0; i < levels; ++i) text += "{\"a\":";
  text += "1";
  text.append(levels, '}');
  return text;
}

// A body nested 100,000 levels deep (about 600 KB, far below the payload
// cap) is refused with error 2 on every route that takes a body, before any
// route copies it; the model is unharmed and other clients are served.
TEST_F(BridgeSimulatorTest, DeeplyNestedBodiesGetErrorTwoOnEveryRouteThatTakesABody) {
  const std::string deep = nested_object(100000);
  struct Case {
    const char* method;
    std::string path;
  };
  const Case cases[] = {
      {"POST", api("/groups")},
      {"POST", api("/scenes")},
      {"POST", api("/rules")},
      {"POST", "/api"},
      {"PUT", api("/config")},
      {"PUT", api("/lights/1")},
      {"PUT", api("/lights/1/state")},
      {"PUT", api("/groups/1/action")},
      {"PUT", api("/scenes/s1/lightstates/1")},
      {"PUT", api("/sensors/1/config")},
      {"PUT", api("/some/other/nested/path")},
      {"DELETE", api("/groups/1")},
  };
  const size_t groups_before = send("GET", api("/groups")).size();
  for (const Case& c : cases) {
    EXPECT_EQ(error_type(send(c.method, c.path, deep)), 2) << c.method << " " << c.path;
  }
  // A shallow body is still read: the limit is about depth only.
  EXPECT_EQ(error_type(send("PUT", api("/lights/1"), nested_object(3))), 0);
  EXPECT_EQ(send("GET", api("/groups")).size(), groups_before);
  httplib::Client other("127.0.0.1", simulator.get_port());
  other.set_read_timeout(std::chrono::seconds(20));
  const httplib::Result answer = other.Get(api("/lights"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(Json::parse(answer->body, nullptr, false).size(), 4u);
}

// However a request is sent, it never carries more than the server takes: a
// body past 16 MiB once its chunks are joined or it is inflated is refused
// like one announced that long (413, never logged), a head past 64 KiB gets
// 400, and the simulator serves on. A small chunked body is served as usual.
TEST_F(BridgeSimulatorTest, RequestsPastTheSizeLimitsAreRefusedHoweverTheyAreSent) {
  constexpr size_t MIB = 1024 * 1024;
  const std::string head = "PUT " + api("/lights/1") + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  std::string fields;
  for (int i = 0; i < 2000; ++i) fields += "X-Fill-" + std::to_string(i) + ": " + std::string(40, 'f') + "\r\n";
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  const Case cases[] = {
      {"a body announced past the limit", head + "Content-Length: " + std::to_string(17 * MIB) + "\r\n\r\n" +
                                               std::string(17 * MIB, ' '),
       413},
      {"chunks past the limit", head + "Transfer-Encoding: chunked\r\n\r\n" + chunked(std::string(17 * MIB, ' '), MIB),
       413},
      {"a head past 64 KiB", head + fields + "Content-Length: 2\r\n\r\n{}", 400},
      {"a small chunked body", head + "Transfer-Encoding: chunked\r\n\r\n" + chunked(R"({"name":"Chunked"})", 5),
       200},
  };
  for (const Case& c : cases) {
    const RawAnswer answer = zubsim_test::raw_exchange(simulator.get_port(), c.request);
    EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body.substr(0, 200);
  }
  // A body that inflates past the limit: the client compresses it.
  httplib::Client compressing("127.0.0.1", simulator.get_port());
  compressing.set_compress(true);
  compressing.set_read_timeout(std::chrono::seconds(20));
  const httplib::Result inflated = compressing.Put(api("/lights/1"), std::string(17 * MIB, ' '), "application/json");
  ASSERT_TRUE(inflated);
  EXPECT_EQ(inflated->status, 413);
  // One that stays within it is read whole.
  const httplib::Result small = compressing.Put(api("/lights/1"), R"({"name":"Inflated"})", "application/json");
  ASSERT_TRUE(small);
  EXPECT_EQ(Json::parse(small->body, nullptr, false)[0]["success"]["/lights/1/name"], "Inflated") << small->body;

  std::vector<std::string> logged;
  for (const zubsim::SimRequest& request : simulator.get_requests()) logged.push_back(request.body);
  EXPECT_EQ(logged, (std::vector<std::string>{R"({"name":"Chunked"})", R"({"name":"Inflated"})"}));
  EXPECT_EQ(send("GET", api("/lights/1"))["name"], "Inflated");
}

// Every request's body is framed by HTTP/1.1's rules whatever its method,
// on one kept-alive connection: a body is read to its end (and dropped
// where the method takes none), or the request is answered with its body
// unread and the connection ends. Each request here carries a request of
// its own in its body, and an ordinary request follows it on the
// connection: the simulator answers both in step, or the first alone
// before it closes, and never runs the one inside.
TEST_F(BridgeSimulatorTest, BodiesAreFramedAlikeForEveryMethodAndNeverRunAsRequests) {
  const std::string inner = "GET " + api("/lights/smuggled") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const std::string length = "Content-Length: " + std::to_string(inner.size()) + "\r\n";
  const std::string chunks = chunked(inner, 7);
  const std::string coded = "Transfer-Encoding: chunked\r\n";
  const std::string follow = "GET /api/config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  const auto request = [&](const std::string& method, const std::string& fields, const std::string& body,
                           const std::string& rest = "/lights/1") {
    return method + " " + api(rest) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + fields + "\r\n" + body;
  };
  const std::string multipart = "Content-Type: multipart/form-data; boundary=b0\r\n";
  struct Case {
    const char* what;
    std::string request;
    int status;
    bool kept;  // the connection carries the follow-up
  };
  const Case cases[] = {
      {"GET with a length", request("GET", length, inner), 200, true},
      {"GET chunked", request("GET", coded, chunks), 200, true},
      {"HEAD chunked", request("HEAD", coded, chunks), 200, true},
      {"OPTIONS with a length", request("OPTIONS", length, inner), 200, true},
      {"DELETE chunked", request("DELETE", coded, chunks, "/groups/1"), 200, true},
      {"PATCH with a length", request("PATCH", length, inner), 200, true},
      {"chunks with extensions and a trailer",
       request("PUT", "Transfer-Encoding: chunked\r\n", "5;a=b\r\n{\"on\"\r\n6 ;c\r\n:true}\r\n0\r\nX-Sum: 1\r\n\r\n",
               "/lights/2/state"),
       200, true},
      {"a coding in two fields", request("PUT", "Transfer-Encoding: \r\nTransfer-Encoding: chunked\r\n", chunked(inner, 9)),
       200, true},
      {"GET in an unknown coding, dropped undecoded", request("GET", length + "Content-Encoding: x-zip\r\n", inner), 200,
       true},
      {"a form with no delimiter, read whole", request("POST", length + multipart, inner), 400, true},
      {"a method not served, without a body", request("TRACE", "", ""), 405, true},
      {"a method not served", request("PRI", length, inner), 405, false},
      {"a method the library does not know", request("FOO", length, inner), 400, false},
      {"a length and a coding", request("PUT", length + "Transfer-Encoding: chunked\r\n", chunked(inner, 7)), 400, false},
      {"a coding besides chunked", request("PUT", "Transfer-Encoding: gzip, chunked\r\n", chunked(inner, 7)), 400, false},
      {"chunked in HTTP/1.0",
       "PUT " + api("/lights/1") + " HTTP/1.0\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
           chunked(inner, 7),
       400, false},
      {"two lengths", request("PUT", length + length, inner), 400, false},
      {"a length that is no number", request("PUT", "Content-Length: +5\r\n", inner), 400, false},
      {"chunk data longer than its size", request("PUT", "Transfer-Encoding: chunked\r\n", "2\r\n{}" + inner), 400,
       false},
      {"a chunk size line ending in a bare LF",
       request("PUT", "Transfer-Encoding: chunked\r\n", "2\n{}\r\n0\r\n\r\n" + inner), 400, false},
      {"a chunk size of no digits", request("PUT", "Transfer-Encoding: chunked\r\n", "x\r\n" + inner), 400, false},
      {"PUT in an unknown coding", request("PUT", length + "Content-Encoding: x-zip\r\n", inner), 415, false},
      {"a target past the library's length",
       "GET /api/" + std::string(9000, 'a') + " HTTP/1.1\r\n" + length + "\r\n" + inner, 414, false},
  };
  for (const Case& c : cases) {
    const bool head = c.request.compare(0, 5, "HEAD ") == 0;
    const std::vector<zubsim_test::FullAnswer> answers =
        zubsim_test::answers_in(zubsim_test::exchange(simulator.get_port(), c.request + follow), head);
    ASSERT_FALSE(answers.empty()) << c.what;
    EXPECT_EQ(answers[0].status, c.status) << c.what << ": " << answers[0].body.substr(0, 200);
    if (c.kept) {
      ASSERT_EQ(answers.size(), 2u) << c.what;
      EXPECT_TRUE(Json::parse(answers[1].body, nullptr, false).contains("bridgeid")) << c.what << ": " << answers[1].body;
    } else {
      EXPECT_EQ(answers.size(), 1u) << c.what;
      EXPECT_NE(answers[0].head.find("\r\nConnection: close"), std::string::npos) << c.what << ": " << answers[0].head;
    }
  }
  EXPECT_EQ(light_state("2")["on"], true) << "the chunks with extensions";
  for (const zubsim::SimRequest& logged : simulator.get_requests()) {
    EXPECT_EQ(logged.target.find("smuggled"), std::string::npos) << logged.method << " " << logged.target;
  }
}

// A multipart form, compressed and chunked, is read as a whole and keeps
// its file part as the upload; its other parts are dropped.
TEST_F(BridgeSimulatorTest, AFormIsInflatedAndKeepsItsFilePart) {
  const std::string form =
      "--b0\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nfirst\r\n"
      "--b0\r\nContent-Disposition: form-data; name=\"file\"; filename=\"fw.bin\"\r\n"
      "Content-Type: application/octet-stream\r\n\r\nFIRMWARE\r\n--b0--\r\n";
  const std::string request =
      "POST /updater HTTP/1.1\r\nHost: 127.0.0.1\r\nzub-whitelist: " + std::string(USER) +
      "\r\nContent-Type: multipart/form-data; boundary=b0\r\nContent-Encoding: gzip\r\nConnection: close\r\n"
      "Transfer-Encoding: chunked\r\n\r\n" +
      chunked(zubsim_test::gzip_of(form, ' ', form.size()), 10);
  const RawAnswer answer = zubsim_test::raw_exchange(simulator.get_port(), request);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "Upload OK");
  const std::vector<zubsim::SimRequest> logged = simulator.get_requests();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].upload, "FIRMWARE");
  EXPECT_EQ(logged[0].body, "");
}

TEST(BridgeSimulatorBodyExtentTest, MeasuresNestingAndValuesOutsideStringsOnly) {
  struct Row {
    std::string text;
    size_t depth;
    size_t values;
    size_t longest_text;
  };
  const Row rows[] = {
      {"[[[]]]", 3, 4, 0},
      {R"({"a":"[[[[[[[["})", 1, 2, 8},
      {R"({"a":"\"[[[["})", 1, 2, 6},
      {R"({"a":"\\"}, [[[[)", 4, 7, 2},
      {"]]]][[[", 3, 4, 0},
      {"[1,2,3]", 1, 4, 0},
      {R"("open)", 0, 1, 4},
      {"", 0, 0, 0},
  };
  for (const Row& row : rows) {
    const zubsim::JsonExtent extent = zubsim::measure_json(row.text);
    EXPECT_EQ(extent.depth, row.depth) << row.text;
    EXPECT_EQ(extent.values, row.values) << row.text;
    EXPECT_EQ(extent.longest_text, row.longest_text) << row.text;
  }
  // The bounds: a value more, or a level deeper, is refused.
  std::string values = "[0";
  for (size_t i = 2; i < zubsim::MAX_BODY_VALUES; ++i) values += ",0";
  EXPECT_FALSE(zubsim::too_costly_to_parse(zubsim::measure_json(values + "]")));
  EXPECT_TRUE(zubsim::too_costly_to_parse(zubsim::measure_json(values + ",0]")));
  const std::string deep(zubsim::MAX_BODY_NESTING, '[');
  EXPECT_FALSE(zubsim::too_costly_to_parse(zubsim::measure_json(deep)));
  EXPECT_TRUE(zubsim::too_costly_to_parse(zubsim::measure_json(deep + "[")));
}

TEST(BridgeSimulatorBodyExtentTest, LongTextsAreCutAtTheStartOfACharacter) {
  struct Row {
    std::string text;
    size_t keep;
    std::string cut;
  };
  const Row rows[] = {
      {R"({"name":"abcdefgh","on":true})", 4, R"({"name":"abcd","on":true})"},
      {R"({"longkey":1})", 4, R"({"long":1})"},
      {R"(["ab\u00e9cd"])", 4, R"(["ab\u00e9"])"},
      {R"(["a\"bc"])", 2, R"(["a\""])"},
      {"[\"a\xc3\xa9" "b\"]", 2, "[\"a\xc3\xa9\"]"},
      {"[\"a\xc3\xa9" "b\"]", 1, "[\"a\"]"},
      {R"([1234567,"xy"])", 1, R"([1234567,"x"])"},
      {R"(["abc"])", 3, R"(["abc"])"},
  };
  for (const Row& row : rows) {
    std::string text = row.text;
    zubsim::cut_long_texts(&text, row.keep);
    EXPECT_EQ(text, row.cut) << row.text;
  }
}

// A control's body is measured like a route's; one with a text too long to
// parse whole is refused, never stored cut.
TEST_F(BridgeSimulatorTest, ControlBodiesTooCostlyToParseAreRefused) {
  const Json before = send("GET", api("/lights/1"));
  int status = 0;
  const Json refused =
      send("PUT", "/sim/lights/1", R"({"name":")" + std::string(zubsim::MAX_PARSED_TEXT + 1, 'n') + R"("})", &status);
  EXPECT_EQ(status, 400);
  EXPECT_EQ(refused.value("error", ""), "the body is nested too deep, holds too many values or too long a text");
  EXPECT_EQ(send("GET", api("/lights/1")), before);
}

// 200 clients holding connections open with requests they trickle in do not
// keep a well-behaved client waiting: it is answered while they are all
// still connected (and still sending).
TEST_F(BridgeSimulatorTest, WellBehavedClientIsAnsweredWhile200SlowClientsHoldConnections) {
  SlowClients slow(simulator.get_port(), 200);
  ASSERT_EQ(slow.connected(), 200u);
  // Five health checks, each on a connection of its own made after the slow
  // ones; each is answered, the slow clients still holding on.
  for (int check = 0; check < 5; ++check) {
    httplib::Client healthy("127.0.0.1", simulator.get_port());
    healthy.set_connection_timeout(std::chrono::seconds(30));
    healthy.set_read_timeout(std::chrono::seconds(30));
    const httplib::Result answer = healthy.Get(api("/lights"));
    ASSERT_TRUE(answer) << "health check " << check << " not answered";
    EXPECT_EQ(Json::parse(answer->body, nullptr, false).size(), 4u);
  }
}

// True when every start tag in xml is closed by its own end tag, in order
// (declarations and empty-element tags aside).
bool tags_balance(const std::string& xml) {
  std::vector<std::string> open;
  for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
    const size_t end = xml.find('>', at);
    if (end == std::string::npos) return false;
    const std::string tag = xml.substr(at + 1, end - at - 1);
    if (tag.empty() || tag[0] == '?' || tag.back() == '/') continue;
    if (tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
    } else {
      open.push_back(tag.substr(0, tag.find(' ')));
    }
  }
  return open.empty();
}

// The device description is what an address check falls back to: the five
// elements it looks for, one per line without indentation, carry a serial
// number from which inserting "FFFE" after the sixth digit gives the bridge
// id back (or, for a bridge that reports no id, the id made from its MAC).
TEST_F(BridgeSimulatorTest, DeviceDescriptionCarriesTheSerialNumberTheAddressCheckLooksFor) {
  const std::regex check(
      "<modelDescription>Quillmoor lighting bridge<\\/modelDescription>\\n"
      "<modelName>Quillmoor bridge .+<\\/modelName>\\n"
      "<modelNumber>.+</modelNumber>\\n"
      "<modelURL>http:\\/\\/www\\.example\\.com\\/bridge<\\/modelURL>\\n"
      "<serialNumber>([0-9a-zA-Z]{12})<\\/serialNumber>");
  struct Case {
    const char* what;
    std::optional<std::string> bridge_id;
    std::string mac;
    std::string name;
    std::string unique_id;
  };
  const Case cases[] = {
      {"the bridge id", std::string("00AA11FFFEBB22CC"), "00:aa:11:bb:22:cc", "Simulated bridge", "00AA11FFFEBB22CC"},
      {"a lower-case id", std::string("0017a8fffe01c0de"), "00:aa:11:bb:22:cc", "Attic", "0017A8FFFE01C0DE"},
      {"no id: the MAC", std::nullopt, "00:17:A8:12:34:56", "Tom & Jo's <bridge>", "0017A8FFFE123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    simulator.set_bridge_id(c.bridge_id);
    simulator.update_model([&](BridgeModel& model) {
      model.config.mac = c.mac;
      model.config.name = c.name;
    });
    const httplib::Result result = client->Get("/description.xml");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/xml");
    const std::string& xml = result->body;
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\"", 0), 0u);
    EXPECT_TRUE(tags_balance(xml)) << xml;
    EXPECT_EQ(xml.find('\r'), std::string::npos);
    EXPECT_NE(xml.find("<URLBase>http://" + simulator.get_host() + "/</URLBase>"), std::string::npos) << xml;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(xml, found, check)) << xml;
    std::string unique_id = found[1].str().substr(0, 6) + "FFFE" + found[1].str().substr(6);
    for (char& letter : unique_id) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    EXPECT_EQ(unique_id, c.unique_id);
  }
  // Served without a user, to GET only.
  int status = 0;
  EXPECT_EQ(error_type(send("POST", "/description.xml", "{}", &status)), 4);
  EXPECT_EQ(status, 404);
}

// A bridge of older firmware tells anyone its name and software version
// only and serves no description: its id is in the full configuration, as
// its MAC address when it reports no "bridgeid".
TEST_F(BridgeSimulatorTest, ALegacyBridgeTellsItsIdOnlyToAUser) {
  simulator.update_model([](BridgeModel& model) {
    model.config.legacy_config = true;
    model.config.bridge_id.reset();
  });
  const BridgeConfig config = simulator.get_config();
  EXPECT_EQ(send("GET", "/api/nouser/config"), Json({{"name", config.name}, {"swversion", config.sw_version.value_or("")}}));
  httplib::Result description = client->Get("/description.xml");
  ASSERT_TRUE(description);
  EXPECT_EQ(404, description->status);
  const Json full = send("GET", api("/config"));
  EXPECT_EQ(full["mac"], config.mac);
  EXPECT_FALSE(full.contains("bridgeid"));
  EXPECT_EQ(send("GET", api(""))["config"]["mac"], config.mac);
}

TEST_F(BridgeSimulatorTest, ChangesShowAtOnceInTheModel) {
  // A light state: every member answered in order, the state changed.
  const Json answer = send("PUT", api("/lights/1/state"), R"({"on":true,"bri":17,"ct":250})");
  ASSERT_EQ(answer.size(), 3u);
  EXPECT_EQ(answer[1]["success"]["/lights/1/state/bri"], 17);
  EXPECT_EQ(light_state("1")["bri"], 17);
  EXPECT_EQ(light_state("1")["colormode"], "ct");
  // Turning a light on in the same body lets its other values change.
  send("PUT", api("/lights/2/state"), R"({"on":true,"bri":40})");
  EXPECT_EQ(light_state("2")["bri"], 40);
  // A group action reaches the lights that take it; a scene recall sets the
  // stored states.
  send("PUT", api("/groups/2/action"), R"({"on":true,"bri":90})");
  EXPECT_EQ(light_state("3")["bri"], 90);
  EXPECT_FALSE(light_state("4").contains("bri"));
  EXPECT_EQ(light_state("4")["on"], true);
  send("PUT", api("/groups/1/action"), R"({"scene":"sim0000000scene2"})");
  EXPECT_EQ(light_state("1")["bri"], 144);
  EXPECT_EQ(light_state("2")["ct"], 447);
  // Group 0 holds every light.
  EXPECT_EQ(send("GET", api("/groups/0"))["lights"].size(), 4u);
  send("PUT", api("/groups/0/action"), R"({"on":false})");
  for (const char* light : {"1", "2", "3", "4"}) EXPECT_EQ(light_state(light)["on"], false) << light;
  // Create and delete.
  const Json created = send("POST", api("/groups"), R"({"name":"Desk","lights":["1"]})");
  const std::string id = created[0]["success"]["id"];
  EXPECT_EQ(send("GET", api("/groups/" + id))["name"], "Desk");
  EXPECT_EQ(send("DELETE", api("/groups/" + id))[0]["success"], "/groups/" + id + " deleted");
  EXPECT_EQ(error_type(send("GET", api("/groups/" + id))), 3);
}

TEST_F(BridgeSimulatorTest, ControlsChangeTheBridgeBehindItsClientsBacks) {
  int status = 0;
  // Pairing once the link button is pressed through the controls.
  EXPECT_EQ(send("POST", "/sim/linkbutton", "", &status)["ok"], true);
  const Json paired = send("POST", "/api", R"({"devicetype":"app#device"})");
  const std::string user = paired[0]["success"]["username"];
  EXPECT_EQ(send("GET", "/api/" + user + "/config")["whitelist"].count(user), 1u);
  // A light changed and one removed.
  send("PUT", "/sim/lights/1/state", R"({"bri":5})");
  EXPECT_EQ(light_state("1")["bri"], 5);
  send("DELETE", "/sim/lights/4");
  EXPECT_EQ(send("GET", api("/lights")).size(), 3u);
  // A user deauthorised.
  send("DELETE", "/sim/users/" + user);
  EXPECT_EQ(error_type(send("GET", "/api/" + user + "/lights")), 1);
  // Faults for the next requests, then normal answers again.
  send("POST", "/sim/faults", R"({"kind":"queuefull","count":2})");
  EXPECT_EQ(error_type(send("PUT", api("/lights/1/state"), R"({"on":true})")), 901);
  EXPECT_EQ(error_type(send("GET", api("/lights"))), 901);
  send("POST", "/sim/faults", R"({"kind":"status","status":503})");
  send("GET", api("/lights"), "", &status);
  EXPECT_EQ(status, 503);
  send("POST", "/sim/faults", R"({"kind":"notjson"})");
  EXPECT_TRUE(send("GET", api("/lights")).is_discarded());
  EXPECT_EQ(send("GET", api("/lights")).size(), 3u);
  // Bad control requests are refused, not obeyed.
  send("POST", "/sim/faults", R"({"kind":"explode"})", &status);
  EXPECT_EQ(status, 400);
  send("PUT", "/sim/delay", "{", &status);
  EXPECT_EQ(status, 400);
  // The log holds the CLIP requests only; the stats count them.
  for (const zubsim::SimRequest& request : simulator.get_requests()) {
    EXPECT_NE(request.path.compare(0, 5, "/sim/"), 0) << request.path;
  }
  EXPECT_EQ(send("GET", "/sim/stats")["requests"], simulator.get_requests().size());
}

// Every control answers a request that carries no body and no length
// header: the ones that need no body obey it, the ones that need one refuse
// it with their own reason (not the server's bare 400 after a read time-out).
TEST_F(BridgeSimulatorTest, EveryControlAnswersARequestWithoutContentLength) {
  struct Row {
    const char* method;
    std::string path;
    int status;
    const char* answer_member;  // "ok" for an obeyed control, "error" for a reasoned refusal
  };
  const Row rows[] = {
      {"POST", "/sim/linkbutton", 200, "ok"},
      {"DELETE", "/sim/linkbutton", 200, "ok"},
      {"POST", "/sim/faults", 400, "error"},
      {"PUT", "/sim/delay", 400, "error"},
      {"GET", "/sim/requests", 200, nullptr},
      {"DELETE", "/sim/requests", 200, "ok"},
      {"GET", "/sim/stats", 200, "requests"},
      {"DELETE", std::string("/sim/users/") + USER, 200, "ok"},
      {"PUT", "/sim/lights/1/state", 400, "error"},
      {"PUT", "/sim/lights/1", 400, "error"},
      {"DELETE", "/sim/lights/4", 200, "ok"},
      {"POST", "/sim/restart", 200, "ok"},  // last: stops listening for a while
  };
  bool pressed_seen = false;
  for (const Row& row : rows) {
    const RawAnswer answer = raw_request_without_length(simulator.get_port(), row.method, row.path);
    EXPECT_EQ(row.status, answer.status) << row.method << " " << row.path << ": " << answer.body;
    const Json body = Json::parse(answer.body, nullptr, false);
    if (row.answer_member != nullptr) {
      EXPECT_TRUE(body.is_object() && body.contains(row.answer_member))
          << row.method << " " << row.path << ": " << answer.body;
    } else {
      EXPECT_TRUE(body.is_array()) << row.method << " " << row.path << ": " << answer.body;
    }
    if (row.path == "/sim/linkbutton" && std::string(row.method) == "POST") pressed_seen = simulator.get_config().link_button;
  }
  // The controls that were obeyed changed the bridge.
  EXPECT_TRUE(pressed_seen);
  EXPECT_FALSE(simulator.get_config().link_button);
  const auto users = simulator.get_users();
  EXPECT_EQ(users.end(), std::find(users.begin(), users.end(), std::string(USER)));
  EXPECT_FALSE(simulator.get_model().resources["lights"].contains("4"));
  EXPECT_TRUE(simulator.wait_until_restarted(std::chrono::seconds(20)));
}

TEST_F(BridgeSimulatorTest, ControlsAreServedToLoopbackClientsOnly) {
  zubsim::SimRequest request;
  request.method = "POST";
  request.path = "/sim/linkbutton";
  request.target = request.path;
  for (const char* address : {"192.0.2.7", "198.51.100.1", "::ffff:192.0.2.7", "2001:db8::1"}) {
    request.remote_address = address;
    EXPECT_EQ(simulator.handle(request).status, 403) << address;
  }
  EXPECT_FALSE(simulator.get_config().link_button);
  for (const char* address : {"127.0.0.1", "127.5.6.7", "::1", "::ffff:127.0.0.1"}) {
    request.remote_address = address;
    EXPECT_EQ(simulator.handle(request).status, 200) << address;
  }
  EXPECT_TRUE(simulator.get_config().link_button);
}

TEST_F(BridgeSimulatorTest, LinkButtonPressEndsAfterItsTime) {
  simulator.press_link_button(std::chrono::milliseconds(0));
  EXPECT_EQ(error_type(send("POST", "/api", R"({"devicetype":"a#b"})")), 101);
  simulator.press_link_button(std::chrono::seconds(30));
  EXPECT_TRUE(send("POST", "/api", R"({"devicetype":"a#b"})")[0].contains("success"));
}

TEST_F(BridgeSimulatorTest, EnforcedRateLimitsAnswer901AndRecordNothing) {
  simulator.set_enforce_rate_limits(true);
  int refused = 0;
  for (int i = 0; i < 30; ++i) {
    if (error_type(send("PUT", api("/lights/1/state"), R"({"on":true})")) == 901) ++refused;
  }
  // A loopback client sends 30 well within a second: at least the five over
  // the limit are refused (more if the run was slow enough to free slots).
  EXPECT_GE(refused, 1);
  EXPECT_LE(refused, 5);
  EXPECT_TRUE(simulator.get_stats().violations.empty());
  EXPECT_LE(simulator.get_stats().unicast_peak, 25);
}

TEST_F(BridgeSimulatorTest, RestartStopsListeningAndComesBackOnThePort) {
  const int port = simulator.get_port();
  send("POST", "/sim/restart", R"({"down_ms":200})");
  // Requests fail while it is down, then reach the same port again.
  client->set_connection_timeout(std::chrono::seconds(1));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool back = false;
  while (!back && std::chrono::steady_clock::now() < deadline) {
    back = send("GET", api("/lights")).size() == 4u;
  }
  EXPECT_TRUE(back);
  EXPECT_EQ(simulator.get_port(), port);
}

// Stopping to listen for a while ends idle connections, but a request under
// way is answered first (the restart control's own answer among them; the
// others are refused with 503 while the bridge is down): here one whose body
// the client sends only after listening stopped. The server has begun the
// request once it asks for the body ("100 Continue").
TEST_F(BridgeSimulatorTest, ARequestUnderWayWhenListeningStopsIsAnswered) {
  const int port = simulator.get_port();
  const int under_way = zubsim_test::connect_loopback(port);
  const std::string body = R"({"on":true})";
  const std::string head = "PUT " + api("/lights/1/state") + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\nExpect: 100-continue\r\n\r\n";
  ASSERT_EQ(::send(under_way, head.data(), head.size(), MSG_NOSIGNAL), static_cast<ssize_t>(head.size()));
  char interim[64] = {};
  ASSERT_TRUE(zubsim_test::wait_readable(under_way, std::chrono::seconds(20)));
  ASSERT_GT(::recv(under_way, interim, sizeof(interim) - 1, 0), 0);
  ASSERT_NE(std::string(interim).find(" 100 "), std::string::npos) << interim;
  simulator.restart_listening(std::chrono::milliseconds(500));
  // Listening has stopped once a new connection is refused.
  ASSERT_TRUE(zub_test::wait_until(
      [&] {
        const int probe = zubsim_test::connect_loopback(port);
        if (probe >= 0) ::close(probe);
        return probe < 0;
      },
      std::chrono::seconds(20)));
  EXPECT_EQ(zubsim_test::round_trip(under_way, body).rfind("HTTP/1.1 503 ", 0), 0u);
  ::close(under_way);
  EXPECT_TRUE(simulator.wait_until_restarted(std::chrono::seconds(20)));
}

TEST(BridgeSimulatorProgramTest, OptionsAndExitStatuses) {
  EXPECT_EQ(zub_test::run_program({ZUB_BRIDGE_SIM, "--help"}, true), 0);
  for (const char* bad : {"--model=huge", "--port=0", "--port=70000", "--link-button=maybe", "--fly", "--bridge-id=00AA11",
                          "--bridge-id=00AA11FFFEBB22CG", "--ssdp-port=0"}) {
    EXPECT_EQ(zub_test::run_program({ZUB_BRIDGE_SIM, bad}, true), 2) << bad;
  }
}

}  // namespace
