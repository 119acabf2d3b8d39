// The request log keeps a bounded amount: bodies cut with a marker, the
// oldest entries dropped to stay within its entries and bytes, and its text
// within its bytes.
#include "simulator/core/RequestLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/core/Json.h"

namespace {

using zubsim::Json;
using zubsim::RequestLog;
using zubsim::RequestLogLimits;
using zubsim::SimRequest;

SimRequest put_with(const std::string& target, const std::string& body) {
  SimRequest request;
  request.method = "PUT";
  request.target = target;
  request.path = target;
  request.body = body;
  request.remote_address = "127.0.0.1";
  return request;
}

TEST(RequestLogTest, KeepsABodyUpToItsLengthAndMarksOneItCut) {
  struct Case {
    const char* what;
    std::string body;
    std::string kept;
    bool cut;
  };
  const std::string ten(10, 'a');
  const Case cases[] = {
      {"an empty body", "", "", false},
      {"a body of the kept length", ten, ten, false},
      {"a body one byte longer", ten + "b", ten, true},
      // "é" is two bytes, "€" three: a character that would not fit whole
      // is left out.
      {"a two-byte character across the cut", std::string(9, 'a') + "\xC3\xA9", std::string(9, 'a'), true},
      {"a three-byte character across the cut", std::string(8, 'a') + "\xE2\x82\xAC" + "z", std::string(8, 'a'), true},
      {"a character ending at the cut", std::string(8, 'a') + "\xC3\xA9" + "z", std::string(8, 'a') + "\xC3\xA9", true},
  };
  for (const Case& c : cases) {
    RequestLog log;
    log.set_limits(RequestLogLimits{0, 10, 0});
    log.add(put_with("/api/u/lights/1", c.body));
    const std::vector<SimRequest> kept = log.requests();
    ASSERT_EQ(kept.size(), 1u) << c.what;
    EXPECT_EQ(kept[0].body, c.kept) << c.what;
    EXPECT_EQ(kept[0].body_length.has_value(), c.cut) << c.what;
    const Json text = Json::parse(log.json());
    ASSERT_EQ(text.size(), 1u) << c.what;
    if (c.cut) {
      EXPECT_EQ(text[0]["body_cut"], true) << c.what;
      EXPECT_EQ(text[0]["body_length"], c.body.size()) << c.what;
    } else {
      // Exactly the members the log's readers have always matched.
      EXPECT_EQ(log.json(), R"([{"method":"PUT","target":"/api/u/lights/1","body":")" + c.body + R"("}])") << c.what;
    }
  }
}

TEST(RequestLogTest, CutsAnUploadAndHeaderFieldsToTheSameLength) {
  RequestLog log;
  log.set_limits(RequestLogLimits{0, 100, 0});
  SimRequest request = put_with("/updater", "");
  request.upload = std::string(1000, 'f');
  for (int i = 0; i < 20; ++i) request.headers.emplace("X-Field-" + std::to_string(i), std::string(10, 'v'));
  log.add(request);
  const SimRequest kept = log.requests().at(0);
  EXPECT_EQ(kept.upload, std::string(100, 'f'));
  EXPECT_EQ(kept.upload_length, 1000u);
  EXPECT_FALSE(kept.body_length.has_value());
  // Fields are kept in order while their names and values fit.
  EXPECT_EQ(kept.headers.size(), 5u);
  EXPECT_EQ(kept.headers.count("X-Field-0"), 1u);
  EXPECT_EQ(kept.headers.count("X-Field-5"), 0u);
}

// Bodies of control characters take six bytes each in the log's text: the
// text stays within the bytes all the same, and the entries kept are the
// newest ones, in order.
TEST(RequestLogTest, DropsTheOldestEntriesToStayWithinItsBytes) {
  struct Case {
    const char* what;
    char fill;
  };
  const Case cases[] = {{"plain text", 'p'}, {"control characters", '\x01'}};
  constexpr size_t BYTES = 16 * 1024;
  for (const Case& c : cases) {
    RequestLog log;
    log.set_limits(RequestLogLimits{0, 256, BYTES});
    for (int i = 0; i < 200; ++i) log.add(put_with("/r" + std::to_string(i), std::string(1000, c.fill)));
    EXPECT_LE(log.bytes(), BYTES) << c.what;
    const std::string text = log.json();
    EXPECT_LE(text.size(), BYTES) << c.what;
    const Json entries = Json::parse(text);
    ASSERT_GT(entries.size(), 1u) << c.what;
    ASSERT_LT(entries.size(), 200u) << c.what;
    for (size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i]["target"], "/r" + std::to_string(200 - entries.size() + i)) << c.what;
      EXPECT_EQ(entries[i]["body_length"], 1000u) << c.what;
    }
  }
}

TEST(RequestLogTest, KeepsTheNewestEntriesWithinItsCount) {
  RequestLog log;
  for (int i = 0; i < 10; ++i) log.add(put_with("/r" + std::to_string(i), "{}"));
  // Fewer entries allowed now: the oldest go at once.
  log.set_limits(RequestLogLimits{4, 0, 0});
  std::vector<std::string> targets;
  for (const SimRequest& request : log.requests()) targets.push_back(request.target);
  EXPECT_EQ(targets, (std::vector<std::string>{"/r6", "/r7", "/r8", "/r9"}));
  log.add(put_with("/r10", "{}"));
  EXPECT_EQ(log.requests().front().target, "/r7");
  EXPECT_EQ(log.requests().back().target, "/r10");
  log.clear();
  EXPECT_EQ(log.json(), "[]");
}

// An entry larger than the whole log on its own is not kept; the entries
// before it stay.
TEST(RequestLogTest, AnEntryLargerThanTheLogIsNotKept) {
  RequestLog log;
  log.set_limits(RequestLogLimits{0, 0, 4096});
  log.add(put_with("/small", "{}"));
  log.add(put_with("/large", std::string(8192, 'x')));
  ASSERT_EQ(log.requests().size(), 1u);
  EXPECT_EQ(log.requests()[0].target, "/small");
  EXPECT_LE(log.json().size(), 4096u);
}

}  // namespace
