// The SSDP search: how answers are read (a table), the collector that keeps
// a flood of datagrams from crashing the reader, the search against
// SsdpResponders sent to directly on loopback (runs everywhere), and the
// search by multicast in the network-namespace lab (responders in hosts of
// their own; skipped where namespaces cannot be made).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/BridgeDiscoveryUpnp.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerCollector.h"
#include "simulator/core/SsdpResponder.h"
#include "test_support/LogCapture.h"
#include "test_support/Subprocess.h"
#include "test_support/WaitUntil.h"
#include "test_support/Watchdog.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/netlab/NetLab.h"

namespace zubsdk {
namespace {

using zub_test::DiscoveryCall;
using zub_test::DiscoveryCallbackRecorder;
using zub_test::NetLab;
using zubsim::SsdpResponder;

static const auto* const UPNP_TEST_GUARD = zub_test::DiscoveryTestGuard::install(NetLab::inside());

ZUB_NETLAB_RUNNER("UpnpLabTest.*")

constexpr char UPNP_CHILD_MARKER[] = "ZUB_UPNP_TEST_CHILD";

std::vector<std::string> texts_of(const zubsdk_lib::Vector<BridgeDiscoveryResult*>& results) {
  std::vector<std::string> texts;
  for (BridgeDiscoveryResult* result : results) {
    texts.push_back(std::string(result->get_unique_id()) + "@" + result->get_ip() + "#" + result->get_api_version());
    delete result;
  }
  return texts;
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// A root-device answer as bridges send it; id_line is the text after
// "zub-bridgeid:" (none when null).
std::string root_answer(const std::string& ip, const std::string& api, const std::string& uuid_tail,
                        const char* id_line = nullptr) {
  std::string answer = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=100\r\nLOCATION: http://" + ip +
                       ":80/description.xml\r\nSERVER: Linux/3.14.0 UPnP/1.0 Lumiport/" + api +
                       "\r\nST: upnp:rootdevice\r\nUSN: uuid:2f402f80-da50-11e1-9b23-" + uuid_tail +
                       "::upnp:rootdevice\r\n";
  if (id_line != nullptr) answer += std::string("zub-bridgeid:") + id_line + "\r\n";
  return answer + "\r\n";
}

// An answer whose bridge-id line follows the SERVER line.
std::string id_after_server_answer(const std::string& ip, const std::string& api, const std::string& id) {
  return "HTTP/1.1 200 OK\r\nLOCATION: http://" + ip + ":80/description.xml\r\nSERVER: Linux UPnP/1.0 Lumiport/" +
         api + "\r\nzub-bridgeid: " + id + "\r\n\r\n";
}

std::string joined(const std::vector<std::string>& datagrams) {
  SsdpAnswerCollector collector;
  for (const std::string& datagram : datagrams) collector.add(datagram);
  return collector.text();
}

TEST(BridgeDiscoveryUpnpParseTest, AnswersAreReadAsBridgesSendThem) {
  const std::string cut_source = "HTTP/1.1 200 OK\r\nX-PADDING: " + std::string(400, 'p') + "\r\n" +
                                 root_answer("192.168.1.9", "1.40.0", "123456789abc");
  struct Case {
    const char* name;
    std::vector<std::string> datagrams;
    std::vector<std::string> expected;  // "id@ip#api", in order
  };
  const Case cases[] = {
      {"the id from the uuid's tail",
       {root_answer("192.168.1.5", "1.40.0", "123456789abc")},
       {"123456FFFE789ABC@192.168.1.5#1.40.0"}},
      {"the bridge-id line, upper-cased",
       {root_answer("192.168.1.5", "1.40.0", "123456789abc", " 00aa11fffebb22cc")},
       {"00AA11FFFEBB22CC@192.168.1.5#1.40.0"}},
      {"an empty bridge-id line gives an empty id", {"LOCATION: http://192.168.1.5:80/d.xml\r\nSERVER: x Lumiport/1.2\r\nST: a\r\nUSN: uuid:x-123456789abc::upnp:rootdevice\r\nzub-bridgeid:"}, {"@192.168.1.5#1.2"}},
      {"two answers of one bridge give two results",
       {root_answer("192.168.1.5", "1.40.0", "123456789abc"), root_answer("192.168.1.5", "1.40.0", "123456789abc")},
       {"123456FFFE789ABC@192.168.1.5#1.40.0", "123456FFFE789ABC@192.168.1.5#1.40.0"}},
      {"the second pass reads what follows the last root-device answer, the id as received",
       {root_answer("192.168.1.5", "1.40.0", "123456789abc"),
        id_after_server_answer("192.168.1.7", "1.16.0", "00aa11fffebb22cc")},
       {"123456FFFE789ABC@192.168.1.5#1.40.0", "00aa11fffebb22cc@192.168.1.7#1.16.0"}},
      {"an id-after-server answer before the last root-device answer is not read",
       {id_after_server_answer("192.168.1.7", "1.16.0", "00aa11fffebb22cc"),
        root_answer("192.168.1.5", "1.40.0", "123456789abc")},
       {"123456FFFE789ABC@192.168.1.5#1.40.0"}},
      {"an answer without the product token is ignored",
       {"LOCATION: http://192.168.1.5:80/d.xml\r\nSERVER: Linux UPnP/1.0 OtherThing/2.0\r\nST: a\r\n"
        "USN: uuid:x-123456789abc::upnp:rootdevice\r\n"},
       {}},
      {"an answer cut at 512 bytes before its USN line is not read",
       {cut_source.substr(0, BridgeDiscoveryUpnp::RECEIVE_SIZE)},
       {}},
      {"answers of other devices and noise add nothing",
       {"NOTIFY * HTTP/1.1\r\nNT: upnp:rootdevice\r\n", std::string(300, 'x')},
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, texts_of(BridgeDiscoveryUpnp::parse_results(joined(c.datagrams)))) << c.name;
  }
  ASSERT_GT(cut_source.size(), BridgeDiscoveryUpnp::RECEIVE_SIZE);
}

// Datagrams without line ends: the collector keeps 1,024 and counts the rest.
std::vector<std::string> hostile_datagrams(size_t count) {
  const std::string datagram = "LOCATION: http://" + std::string(BridgeDiscoveryUpnp::RECEIVE_SIZE - 17, 'a');
  return std::vector<std::string>(count, datagram);
}

TEST(BridgeDiscoveryUpnpCollectorTest, KeepsAtMostTheLimitOnLinesOfTheirOwnAndCountsTheDrop) {
  zub_test::LogCapture capture;
  SsdpAnswerCollector collector;
  size_t kept = 0;
  for (const std::string& datagram : hostile_datagrams(4000)) kept += collector.add(datagram) ? 1 : 0;
  EXPECT_EQ(SsdpAnswerCollector::MAX_DATAGRAMS, kept);
  EXPECT_EQ(SsdpAnswerCollector::MAX_DATAGRAMS, collector.kept());
  EXPECT_EQ(4000u - SsdpAnswerCollector::MAX_DATAGRAMS, collector.dropped());
  EXPECT_EQ(SsdpAnswerCollector::MAX_DATAGRAMS * 512 + SsdpAnswerCollector::MAX_DATAGRAMS - 1, collector.text().size());
  EXPECT_EQ(SsdpAnswerCollector::MAX_DATAGRAMS - 1,
            static_cast<size_t>(std::count(collector.text().begin(), collector.text().end(), '\n')));
  EXPECT_TRUE(collector.add(""));
  EXPECT_EQ(1u, capture.count_containing("dropping the rest"));
}

// Read in a child process: if the reader recursed along a line as long as
// everything collected, the child would die of its stack overflow and this
// test would fail rather than the whole executable.
TEST(BridgeDiscoveryUpnpCollectorTest, TheReaderReturnsOnTheCollectedFlood) {
  if (!zub_test::is_rerun(UPNP_CHILD_MARKER)) {
    const zub_test::ProgramEnd end = zub_test::rerun_self(zub_test::current_test_filter(), UPNP_CHILD_MARKER);
    EXPECT_TRUE(end.started);
    EXPECT_EQ(-1, end.signal) << "the child died of a signal";
    EXPECT_EQ(0, end.exit_code) << "the child's failures are above";
    return;
  }
  SsdpAnswerCollector collector;
  for (const std::string& datagram : hostile_datagrams(4000)) collector.add(datagram);
  EXPECT_TRUE(texts_of(BridgeDiscoveryUpnp::parse_results(collector.text())).empty());
}

// --- loopback: searches sent straight to one responder ------------------------------

SsdpResponder::Bridge loopback_bridge() {
  SsdpResponder::Bridge bridge;
  bridge.address = "127.0.0.1";
  bridge.api_version = "1.40.0";
  bridge.bridge_id = "00AA11FFFEBB22CC";
  return bridge;
}

class BridgeDiscoveryUpnpLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(responder.start(0, false, &error)) << error;
    BridgeDiscoveryTuning::set_ssdp_target("127.0.0.1", static_cast<unsigned int>(responder.get_port()));
    // Long enough for an answer on a loaded machine under a sanitizer.
    BridgeDiscoveryTuning::set_upnp_window_ms(2000);
  }
  void TearDown() override { zub_test::DiscoveryTestGuard::reset_tuning(); }

  SsdpResponder responder{loopback_bridge()};
};

TEST_F(BridgeDiscoveryUpnpLoopbackTest, FindsTheBridgeByItsAnswerAndReportsSuccessAtTheWindowsEnd) {
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFEBB22CC@127.0.0.1#1.40.0"}, recorder.calls()[0].results);
  const std::vector<SsdpResponder::Received> received = responder.get_received();
  ASSERT_EQ(1u, received.size()) << "one send";
  EXPECT_EQ(bridge_discovery_const::UPNP_REQUEST_MESSAGE, received[0].text);
  EXPECT_EQ(90u, received[0].text.size());
  EXPECT_FALSE(upnp.is_searching());
}

TEST_F(BridgeDiscoveryUpnpLoopbackTest, TwoAnswersOfOneBridgeAreTwoResultsMergedIntoOneByDiscovery) {
  responder.set_answer_count(2);
  {
    BridgeDiscoveryUpnp upnp;
    DiscoveryCallbackRecorder recorder;
    upnp.search(&recorder);
    ASSERT_TRUE(recorder.wait_for_calls(1));
    EXPECT_EQ(2u, recorder.calls()[0].results.size());
  }
  BridgeDiscovery discovery;
  DiscoveryCallbackRecorder recorder;
  discovery.search(BRIDGE_DISCOVERY_OPTION_UPNP, &recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFEBB22CC@127.0.0.1#1.40.0"}, recorder.calls()[0].results);
}

TEST_F(BridgeDiscoveryUpnpLoopbackTest, ASilentResponderGivesNothing) {
  responder.set_silent(true);
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
  EXPECT_TRUE(recorder.calls()[0].results.empty());
  EXPECT_EQ(1u, responder.get_received().size());
}

TEST_F(BridgeDiscoveryUpnpLoopbackTest, StopInTheWindowReportsStoppedWithWhatWasParsed) {
  BridgeDiscoveryTuning::set_upnp_window_ms(8000);
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  ASSERT_TRUE(responder.wait_for_received(1));
  {
    zub_test::Watchdog watchdog("stop of an SSDP search in an 8 s window", std::chrono::seconds(3));
    upnp.stop();
  }
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_STOPPED, recorder.calls()[0].code);
  // The answers may or may not have been taken before the socket closed;
  // what was taken is reported.
  const std::vector<std::string> results = recorder.calls()[0].results;
  for (const std::string& result : results) {
    EXPECT_EQ("00AA11FFFEBB22CC@127.0.0.1#1.40.0", result);
  }
}

// As many datagrams as the socket buffer takes, none with a line end.
TEST_F(BridgeDiscoveryUpnpLoopbackTest, ASearchFloodedByAResponderCompletes) {
  responder.set_script(hostile_datagrams(5000), false);
  BridgeDiscoveryTuning::set_upnp_window_ms(5000);
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1, std::chrono::seconds(120)));
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFEBB22CC@127.0.0.1#1.40.0"}, recorder.calls()[0].results)
      << "the bridge's own answers came first";
  EXPECT_TRUE(zub_test::wait_until([&] { return responder.get_sent_count() >= 5003; }, std::chrono::seconds(60)))
      << "the responder sent " << responder.get_sent_count();
}

// Searches stopped or destroyed at different moments while the responder
// answers (the ThreadSanitizer run looks at the socket, timer, search and
// delivery threads).
TEST_F(BridgeDiscoveryUpnpLoopbackTest, StopAndDestroyRaceTheAnswers) {
  BridgeDiscoveryTuning::set_upnp_window_ms(8000);
  responder.set_answer_count(20);
  for (int round = 0; round < 12; ++round) {
    DiscoveryCallbackRecorder recorder;
    {
      const size_t heard = responder.get_received().size();
      auto upnp = std::make_unique<BridgeDiscoveryUpnp>();
      upnp->search(&recorder);
      if (round % 3 != 0) {
        ASSERT_TRUE(responder.wait_for_received(heard + 1));
      }
      zub_test::Watchdog watchdog("stop or destruction of an answered search", std::chrono::seconds(10));
      if (round % 2 == 0) upnp->stop();
      upnp.reset();
    }
    ASSERT_TRUE(recorder.wait_for_calls(1));
    EXPECT_EQ(1u, recorder.calls().size());
    EXPECT_EQ(RETURN_CODE_STOPPED, recorder.calls()[0].code);
  }
}

// --- the lab: multicast between hosts of their own ---------------------------------

// A responder started inside host n for bridge id, answering for its address.
std::unique_ptr<SsdpResponder> start_lab_responder(NetLab::Host* host, const std::string& id, const std::string& api) {
  if (host == nullptr) return nullptr;
  SsdpResponder::Bridge bridge;
  bridge.address = host->address();
  bridge.api_version = api;
  bridge.bridge_id = id;
  auto responder = std::make_unique<SsdpResponder>(bridge);
  bool started = false;
  std::string error;
  EXPECT_TRUE(host->run_inside([&] { started = responder->start(SsdpResponder::SSDP_PORT, true, &error); }));
  EXPECT_TRUE(started) << error;
  return started ? std::move(responder) : nullptr;
}

class UpnpLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZUB_REQUIRE_NETLAB();
    lab = NetLab::get();
    ASSERT_NE(nullptr, lab);
    // Long enough for a responder thread that gets no core for a while on a
    // loaded machine: its answer has to arrive inside the window.
    BridgeDiscoveryTuning::set_upnp_window_ms(3000);
  }
  void TearDown() override { zub_test::DiscoveryTestGuard::reset_tuning(); }

  std::vector<std::string> search_once() {
    BridgeDiscoveryUpnp upnp;
    DiscoveryCallbackRecorder recorder;
    upnp.search(&recorder);
    EXPECT_TRUE(recorder.wait_for_calls(1));
    if (recorder.calls().empty()) return {"<no call>"};
    EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
    return recorder.calls()[0].results;
  }

  NetLab* lab = nullptr;
};

TEST_F(UpnpLabTest, ThreeRespondersInThreeHostsAreFoundWithTheirIdsAddressesAndApiVersions) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  auto three = start_lab_responder(lab->add_host(3), "0077AAFFFE000003", "1.41.0");
  auto four = start_lab_responder(lab->add_host(4), "0077AAFFFE000004", "1.16.0");
  ASSERT_TRUE(two && three && four);
  EXPECT_EQ(sorted({"0077AAFFFE000002@10.77.0.2#1.40.0", "0077AAFFFE000003@10.77.0.3#1.41.0",
                    "0077AAFFFE000004@10.77.0.4#1.16.0"}),
            sorted(search_once()));
  for (SsdpResponder* responder : {two.get(), three.get(), four.get()}) {
    const std::vector<SsdpResponder::Received> received = responder->get_received();
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ("10.77.0.1", received[0].source.substr(0, received[0].source.find(':')));
  }
}

TEST_F(UpnpLabTest, AResponderAnsweringTwiceIsOneResultThroughDiscoveryAndASilentHostAddsNothing) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  auto five = start_lab_responder(lab->add_host(5), "0077AAFFFE000005", "1.40.0");
  ASSERT_TRUE(two && five);
  two->set_answer_count(2);
  five->set_silent(true);
  BridgeDiscovery discovery;
  DiscoveryCallbackRecorder recorder;
  discovery.search(BRIDGE_DISCOVERY_OPTION_UPNP, &recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
  EXPECT_EQ(std::vector<std::string>{"0077AAFFFE000002@10.77.0.2#1.40.0"}, recorder.calls()[0].results);
  EXPECT_EQ(1u, five->get_received().size()) << "the silent host heard the search";
}

TEST_F(UpnpLabTest, StopInTheWindowReportsStoppedLongBeforeItsEnd) {
  BridgeDiscoveryTuning::set_upnp_window_ms(8000);
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  ASSERT_TRUE(two);
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  ASSERT_TRUE(two->wait_for_received(1));
  {
    zub_test::Watchdog watchdog("stop of an SSDP search in an 8 s window", std::chrono::seconds(3));
    upnp.stop();
  }
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_STOPPED, recorder.calls()[0].code);
  const std::vector<std::string> results = recorder.calls()[0].results;
  for (const std::string& result : results) {
    EXPECT_EQ("0077AAFFFE000002@10.77.0.2#1.40.0", result);
  }
}

// Joining the group fails without the route, yet the search goes out from
// the bound address and is answered.
TEST_F(UpnpLabTest, WithoutAMulticastRouteTheBridgeIsStillFound) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  ASSERT_TRUE(two);
  ASSERT_TRUE(lab->set_multicast_route(false));
  const std::vector<std::string> found = search_once();
  EXPECT_TRUE(lab->set_multicast_route(true));
  EXPECT_EQ(std::vector<std::string>{"0077AAFFFE000002@10.77.0.2#1.40.0"}, found);
}

TEST_F(UpnpLabTest, ANamespaceWithOnlyLoopbackHasNoInterfaceAndSendsNothing) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  ASSERT_TRUE(two);
  NetLab::Host* lonely = lab->add_isolated_host();
  ASSERT_NE(nullptr, lonely);
  std::vector<DiscoveryCall> calls;
  zub_test::LogCapture capture;
  ASSERT_TRUE(lonely->run_inside([&] {
    // The search's threads are made here, so they stay in this namespace.
    BridgeDiscoveryUpnp upnp;
    DiscoveryCallbackRecorder recorder;
    upnp.search(&recorder);
    recorder.wait_for_calls(1);
    calls = recorder.calls();
  }));
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(RETURN_CODE_SUCCESS, calls[0].code);
  EXPECT_TRUE(calls[0].results.empty());
  EXPECT_TRUE(two->get_received().empty());
  EXPECT_EQ(1u, capture.count_containing("BridgeDiscoveryUpnp: no valid network interface available"));
}

}  // namespace
}  // namespace zubsdk
