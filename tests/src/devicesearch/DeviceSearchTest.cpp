// The device search against a paired connection and the fake bridge on
// loopback, with the real heartbeat manager polling the search status every
// 100 ms.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "src/devicesearch/DeviceSearch.h"
#include "src/devicesearch/IFoundDevicesCallback.h"
#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/error/SDKError.h"
#include "test_support/EventRecorder.h"
#include "test_support/LogCapture.h"
#include "test_support/Watchdog.h"
#include "test_support/connection/PairedLoopbackConnection.h"
#include "test_support/domain/StateEventRecorder.h"

namespace {

using namespace zubsdk;
using std::chrono::milliseconds;
using zub_test::PairedLoopbackConnection;
using zub_test::Watchdog;

// One report: found devices (their identifiers) or the end (its errors as
// "code text" for SDK errors, "clip <type>" for CLIP errors).
struct Report {
  bool finished = false;
  std::vector<std::string> items;
};

class FoundDevicesRecorder : public IFoundDevicesCallback, public zub_test::EventRecorder<Report> {
 public:
  void on_devices_found(IBridge*, const zubsdk_lib::UniqueVectorPtr<IDevice>& devices,
                        const zubsdk_lib::UniqueVectorPtr<Error>&) override {
    Report report;
    for (const IDevice* device : devices) {
      report.items.push_back(device->get_identifier() != nullptr ? device->get_identifier()->get() : "(none)");
    }
    record(report);
  }
  void on_device_search_finished(IBridge*, const zubsdk_lib::UniqueVectorPtr<Error>& errors) override {
    Report report;
    report.finished = true;
    for (const Error* error : errors) {
      if (const auto* sdk = dynamic_cast<const SDKError*>(error)) {
        report.items.push_back(std::to_string(sdk->get_code()) + " " +
                               (sdk->get_message() != nullptr ? sdk->get_message() : ""));
      } else if (const auto* clip_error = dynamic_cast<const ClipError*>(error)) {
        report.items.push_back("clip " + std::to_string(static_cast<int>(clip_error->get_error_type()->get())));
      }
    }
    record(report);
  }
  Report at(std::size_t i) const { return events().at(i).value; }
};

const char* const LIGHT_TWO =
    R"({"state":{"on":false,"bri":1,"alert":"none","reachable":true},"type":"Dimmable light","name":"New lamp",)"
    R"("modelid":"ZL001","manufacturername":"Example","uniqueid":"02:00:00:00:00:00:00:02-0b","swversion":"1.0"})";

class DeviceSearchTest : public ::testing::Test {
 protected:
  // transfer_timeout_s: that of the connection's transfers.
  explicit DeviceSearchTest(int transfer_timeout_s = 2)
      : paired(PairedLoopbackConnection::shrunk_timings(), transfer_timeout_s) {
    paired.make_manager();
    // The bridge keeps searching until a test says otherwise.
    paired.fake.set_canned_answer("GET", "/lights/new", R"({"lastscan":"active"})");
    paired.fake.set_canned_answer("GET", "/sensors/new", R"({"lastscan":"active"})");
  }
  ~DeviceSearchTest() override { search.reset(); }

  std::vector<std::string> post_bodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : paired.fake.get_requests()) {
      if (request.method == "POST" && request.path == PairedLoopbackConnection::user_path("/lights")) {
        bodies.push_back(request.body);
      }
    }
    return bodies;
  }

  PairedLoopbackConnection paired;
  std::unique_ptr<DeviceSearch> search = std::make_unique<DeviceSearch>(&paired.bridge);
  FoundDevicesRecorder found;
};

TEST_F(DeviceSearchTest, CommandsAndTheirRefusals) {
  Watchdog watchdog("commands");
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, search->extend());  // no connection yet
  search->start(paired.connection.get(), &found);
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights/new"));  // accepted: the status is polled

  zub_test::LogCapture capture;
  FoundDevicesRecorder second;
  search->start(paired.connection.get(), &second);  // busy, on this thread
  ASSERT_EQ(1u, second.count());
  EXPECT_EQ(std::vector<std::string>{
                "-5 DeviceSearch: Start blocked, already running. Use extend() to prolong search."},
            second.at(0).items);
  EXPECT_EQ(1u, capture.count_containing("Start blocked"));

  const zubsdk_lib::Vector<const char*> serials{"AB12CD", "EF34GH"};
  search->start(serials, paired.connection.get(), &found);  // restarts with the list
  // A new command cancels one still pending, so let this one arrive first.
  ASSERT_TRUE(paired.wait_for(2, "POST", "/lights"));
  EXPECT_EQ(RETURN_CODE_SUCCESS, search->extend());
  ASSERT_TRUE(paired.wait_for(3, "POST", "/lights")) << testing::PrintToString(post_bodies());
  EXPECT_EQ((std::vector<std::string>{"{}", R"({"deviceid":["AB12CD","EF34GH"]})", ""}), post_bodies());

  search->stop();
  ASSERT_TRUE(found.wait_for_count(1));
  EXPECT_TRUE(found.at(0).finished);
  EXPECT_EQ(std::vector<std::string>{"-303 Device search was stopped"}, found.at(0).items);
  // The status polls stop with the search (one may have been under way).
  const std::size_t polls = paired.count("GET", "/lights/new");
  EXPECT_FALSE(paired.wait_for(polls + 2, "GET", "/lights/new", milliseconds(400)));
  EXPECT_EQ(1u, found.count());
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, search->extend());  // idle: nothing to prolong
  search->stop();                                         // idle: nothing reported
  EXPECT_FALSE(found.wait_for_count(2, milliseconds(200)));

  FoundDevicesRecorder without_connection;
  search->start(nullptr, &without_connection);
  ASSERT_EQ(1u, without_connection.count());
  EXPECT_EQ(std::vector<std::string>{"-101 Invalid method call!"}, without_connection.at(0).items);
}

// A device the model has is reported without a request; one it lacks is
// fetched from its path (and kept in the model). The devices come before the
// end, and then the status polls stop.
TEST_F(DeviceSearchTest, FoundDevicesThenTheEnd) {
  Watchdog watchdog("found");
  paired.fake.set_canned_answer("GET", "/lights", R"({"1":)" + std::string(LIGHT_TWO) + "}");
  paired.fake.set_canned_answer("GET", "/groups", "{}");
  zub_test::StateEventRecorder events;
  paired.state()->add_updated_callback(&events);
  paired.connection->get_heartbeat_manager()->perform_one_heartbeat(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS);
  ASSERT_TRUE(events.deliveries.wait_for_count(1));  // the poll reached the model
  paired.state()->remove_updated_callback(&events);
  ASSERT_EQ(1u, paired.state()->get_devices(DOMAIN_TYPE_LIGHT).size());

  paired.fake.set_canned_answer("GET", "/lights/2", LIGHT_TWO);
  paired.fake.set_canned_answer("GET", "/lights/new",
                                R"({"1":{"name":"Known lamp"},"2":{"name":"New lamp"},"lastscan":"2026-01-01T10:00:00"})");
  paired.fake.set_canned_answer("GET", "/sensors/new", R"({"lastscan":"2026-01-01T10:00:00"})");
  search->start(paired.connection.get(), &found);
  ASSERT_TRUE(found.wait_for_count(2));
  EXPECT_FALSE(found.at(0).finished);
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), found.at(0).items);
  EXPECT_TRUE(found.at(1).finished);
  EXPECT_TRUE(found.at(1).items.empty());
  EXPECT_EQ(1u, paired.count("GET", "/lights/2"));
  EXPECT_EQ(0u, paired.count("GET", "/lights/1"));
  EXPECT_EQ(2u, paired.state()->get_devices(DOMAIN_TYPE_LIGHT).size());
  EXPECT_FALSE(search->is_searching());
  const std::size_t polls = paired.count("GET", "/lights/new");  // one may be under way
  EXPECT_FALSE(paired.wait_for(polls + 2, "GET", "/lights/new", milliseconds(400)));
}

// Answers to the search command that end the search: one that is not JSON
// (-208; a new start is accepted afterwards) and CLIP errors (those errors).
TEST_F(DeviceSearchTest, AnswersThatEndTheSearch) {
  Watchdog watchdog("ending answers");
  const std::string path = PairedLoopbackConnection::user_path("/lights");
  struct Case {
    const char* name;
    const char* body;
    const char* content_type;
    std::string expected;
  };
  const Case cases[] = {
      {"not JSON", "<html>busy</html>", "text/html", "-208 DeviceSearch: invalid json"},
      {"CLIP error", R"([{"error":{"type":7,"address":"/lights","description":"invalid value"}}])",
       "application/json", "clip 7"},
  };
  std::size_t posts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoundDevicesRecorder recorder;
    paired.fake.force_answer("POST", path, 200, c.body, 1, c.content_type);
    search->start(paired.connection.get(), &recorder);
    ++posts;
    ASSERT_TRUE(recorder.wait_for_count(1));
    EXPECT_TRUE(recorder.at(0).finished);
    EXPECT_EQ(std::vector<std::string>{c.expected}, recorder.at(0).items);
    EXPECT_FALSE(search->is_searching());
  }
  // Not stuck: the next start posts again and runs.
  search->start(paired.connection.get(), &found);
  ASSERT_TRUE(paired.wait_for(posts + 1, "POST", "/lights"));
  ASSERT_TRUE(paired.wait_for(1, "GET", "/lights/new"));
  EXPECT_TRUE(search->is_searching());
}

// A search destroyed while its command is held by the bridge ends within
// the answer-wait limit and reports nothing. The command's transfer would
// end only after ten minutes, and the bridge lets it go only after the
// search is gone: a destruction that waited for either would not return
// before the watchdog fails the test.
class DeviceSearchHeldTest : public DeviceSearchTest {
 protected:
  DeviceSearchHeldTest() : DeviceSearchTest(600) {}
};

TEST_F(DeviceSearchHeldTest, DestroyedWhileTheCommandIsHeld) {
  paired.fake.hold();
  search->start(paired.connection.get(), &found);
  ASSERT_TRUE(paired.wait_for(1, "POST", "/lights"));
  {
    Watchdog watchdog("destroy with the command held", std::chrono::seconds(60));
    search.reset();
  }
  paired.fake.release();
  EXPECT_EQ(0u, found.count());
}

}  // namespace
