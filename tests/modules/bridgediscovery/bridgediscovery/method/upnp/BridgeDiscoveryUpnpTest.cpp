// The SSDP search: how answers are read (a table), the collector that keeps
// a flood of datagrams from crashing the reader, the search against
// SsdpResponders sent to directly on loopback (runs everywhere), and the
// search by multicast in the network-namespace lab (responders in hosts of
// their own; skipped where namespaces cannot be made).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/BridgeDiscoveryUpnp.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerCollector.h"
#include "simulator/core/SsdpResponder.h"
#include "test_support/GrowthRatio.h"
#include "test_support/LogCapture.h"
#include "test_support/SocketProbe.h"
#include "test_support/Subprocess.h"
#include "test_support/WaitUntil.h"
#include "test_support/Watchdog.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/SsdpAnswerShapes.h"
#include "test_support/discovery/SsdpExpressionReader.h"
#include "test_support/netlab/NetLab.h"

namespace zubsdk {
namespace {

using zub_test::DiscoveryCall;
using zub_test::DiscoveryCallbackRecorder;
using zub_test::NetLab;
using zubsim::SsdpResponder;

// Evaluated before main, so whether this process runs inside the lab must already be settled when
// it starts.
static const auto* const UPNP_TEST_GUARD = zub_test::DiscoveryTestGuard::install(NetLab::inside());

// The pattern has to match the lab fixture's name; renaming UpnpLabTest means changing it here
// too.
ZUB_NETLAB_RUNNER("UpnpLabTest.*")

constexpr char UPNP_CHILD_MARKER[] = "ZUB_UPNP_TEST_CHILD";

// Takes over the results: each one is deleted after it has been turned into "id@ip#api", so the
// caller must not touch the pointers again. The order is kept, since the parse tests compare it.
std::vector<std::string> texts_of(const zubsdk_lib::Vector<BridgeDiscoveryResult*>& results) {
  std::vector<std::string> texts;
  for (BridgeDiscoveryResult* result : results) {
    texts.push_back(std::string(result->get_unique_id()) + "@" + result->get_ip() + "#" + result->get_api_version());
    delete result;
  }
  return texts;
}

// For searches with several responders, whose answers arrive in no fixed order.
std::vector<std::string> sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

using zub_test::ssdp_id_after_server_answer;
using zub_test::ssdp_root_answer;

// Runs the reader without a socket or a thread: one string stands for one received datagram. The
// results are freed on the way through texts_of.
std::vector<std::string> read_datagrams(const std::vector<std::string>& datagrams) {
  return texts_of(BridgeDiscoveryUpnp::parse_results(datagrams));
}

TEST(BridgeDiscoveryUpnpParseTest, AnswersAreReadAsBridgesSendThem) {
  // The status line and the padding line take 430 bytes (17 + 11 + 400 + 2), so a cut at 512
  // leaves 82 bytes of the real answer, which is not enough to reach its USN line.
  const std::string cut_source = "HTTP/1.1 200 OK\r\nX-PADDING: " + std::string(400, 'p') + "\r\n" +
                                 ssdp_root_answer("192.168.1.9", "1.40.0", "123456789abc");
  const std::string usn_line = "USN: uuid:x-123456789abc::upnp:rootdevice";
  // With the USN line this is the least the reader accepts. The cases built from it have no status
  // line and use one-letter values where the content does not matter.
  const std::string head = "LOCATION: http://192.168.1.5:80/d.xml\r\nSERVER: x Lumiport/1.2\r\nST: a\r\n";
  struct Case {
    const char* name;
    std::vector<std::string> datagrams;
    // Compared in order and with repeats, because the reader itself neither sorts nor merges.
    std::vector<std::string> expected;  // "id@ip#api", in order
  };
  // Without a bridge-id line the id is built from the last 12 digits of the uuid: 123456789abc
  // becomes 123456, FFFE, 789ABC in upper case. The two-datagram case ends its first part in a
  // carriage return, because the collector joins datagrams with a line feed: a reader working
  // across that joint would see a proper line end and invent an answer.
  const Case cases[] = {
      {"the id from the uuid's tail",
       {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc")},
       {"123456FFFE789ABC@192.168.1.5#1.40.0"}},
      {"the bridge-id line, upper-cased",
       {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc", " 00aa11fffebb22cc")},
       {"00AA11FFFEBB22CC@192.168.1.5#1.40.0"}},
      {"an empty bridge-id line gives an empty id", {head + usn_line + "\r\nzub-bridgeid:"}, {"@192.168.1.5#1.2"}},
      {"an empty bridge-id line stays empty when another answer follows",
       {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc", ""),
        ssdp_root_answer("192.168.1.6", "1.40.0", "abcdef123456")},
       {"@192.168.1.5#1.40.0", "ABCDEFFFFE123456@192.168.1.6#1.40.0"}},
      {"a bridge-id line of blanks stays empty and never reaches the next line",
       {head + usn_line + "\r\nzub-bridgeid: \t \r\nCACHE-CONTROL: max-age=100\r\n\r\n"},
       {"@192.168.1.5#1.2"}},
      {"two answers of one bridge give two results",
       {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc"),
        ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc")},
       {"123456FFFE789ABC@192.168.1.5#1.40.0", "123456FFFE789ABC@192.168.1.5#1.40.0"}},
      {"the second pass reads what follows the last root-device answer, the id as received",
       {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc"),
        ssdp_id_after_server_answer("192.168.1.7", "1.16.0", "00aa11fffebb22cc")},
       {"123456FFFE789ABC@192.168.1.5#1.40.0", "00aa11fffebb22cc@192.168.1.7#1.16.0"}},
      {"an id-after-server answer before the last root-device answer is not read",
       {ssdp_id_after_server_answer("192.168.1.7", "1.16.0", "00aa11fffebb22cc"),
        ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc")},
       {"123456FFFE789ABC@192.168.1.5#1.40.0"}},
      {"an answer is never made of two datagrams",
       {"LOCATION: http://192.168.1.5:80/d.xml\r", "SERVER: x Lumiport/1.2\r\nST: a\r\n" + usn_line + "\r\n"},
       {}},
      {"an answer without the product token is ignored",
       {"LOCATION: http://192.168.1.5:80/d.xml\r\nSERVER: Linux UPnP/1.0 OtherThing/2.0\r\nST: a\r\n" + usn_line +
        "\r\n"},
       {}},
      {"an answer cut at 512 bytes before its USN line is not read",
       {cut_source.substr(0, BridgeDiscoveryUpnp::RECEIVE_SIZE)},
       {}},
      {"answers of other devices and noise add nothing",
       {"NOTIFY * HTTP/1.1\r\nNT: upnp:rootdevice\r\n", std::string(300, 'x')},
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, read_datagrams(c.datagrams)) << c.name;
  }
  // Keeps the cut case honest: were the source no longer than RECEIVE_SIZE, substr would return
  // all of it and nothing would be cut.
  ASSERT_GT(cut_source.size(), BridgeDiscoveryUpnp::RECEIVE_SIZE);
}

// What answers give is what the answer expressions gave, answer by answer,
// on answers as bridges and other devices send them.
TEST(BridgeDiscoveryUpnpParseTest, OrdinaryAnswersGiveWhatTheExpressionsGave) {
  std::vector<std::string> simulated;
  // The responder's answers are taken both without and with a serial, so the comparison also
  // covers what the simulator sends in the other tests.
  for (const char* serial : {"", "0246199abcde"}) {
    SsdpResponder::Bridge bridge;
    bridge.address = "10.1.2.3";
    bridge.port = 8080;
    bridge.api_version = "1.41.0";
    bridge.bridge_id = "00AA11FFFEBB22CC";
    bridge.serial = serial;
    for (const std::string& answer : SsdpResponder(bridge).answers_for("ssdp:all")) simulated.push_back(answer);
  }
  const std::string usn = "USN: uuid:5a1b0c00-0000-4000-8000-024619102201::upnp:rootdevice";
  // A complete root-device answer whose SERVER line lacks the Lumiport token, the one thing that
  // should keep it out of the results.
  const std::string other_device =
      "HTTP/1.1 200 OK\r\nLOCATION: http://192.168.1.20:49152/rootDesc.xml\r\nSERVER: Linux/4.4 UPnP/1.0 "
      "MiniUPnPd/2.1\r\nST: upnp:rootdevice\r\nUSN: uuid:11111111-2222-3333-4444-555555555555::upnp:rootdevice\r\n\r\n";
  // Each inner list is the input of one reading. The odd ones are there because two readers could
  // easily differ on them: a host in brackets, a location without a port or with two, two product
  // tokens, two uuid tails in one USN line, header names in another case, and two answers in a
  // single datagram.
  const std::vector<std::vector<std::string>> corpus = {
      simulated,
      {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc")},
      {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc", "00aa11fffebb22cc")},
      {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc", " \t00AA11FFFEBB22CC")},
      {ssdp_root_answer("192.168.1.5", "1.9.0 (beta)", "ABCDEF012345", " 00aa11fffebb22cc")},
      {ssdp_root_answer("[fe80::1]", "1.40.0", "123456789abc")},
      {ssdp_root_answer("bridge.local", "1.40.0", "123456789abc", " 0017")},
      {ssdp_id_after_server_answer("192.168.1.7", "1.16.0", "00aa11fffebb22cc")},
      {ssdp_id_after_server_answer("192.168.1.7", "1.16.0", "024619fffe102201 extra")},
      {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc"),
       ssdp_root_answer("192.168.1.6", "1.41.0", "abcdefabcdef"),
       ssdp_id_after_server_answer("192.168.1.7", "1.16.0", "00aa11fffebb22cc"),
       ssdp_id_after_server_answer("192.168.1.8", "1.16.0", "00aa11fffebb22dd")},
      {ssdp_id_after_server_answer("192.168.1.7", "1.16.0", "00aa11fffebb22cc"),
       ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc"), other_device},
      {ssdp_root_answer("192.168.1.5", "1.40.0", "123456789abc") +
       ssdp_root_answer("192.168.1.6", "1.40.0", "cba987654321")},
      {"HTTP/1.1 200 OK\r\nLOCATION: http://192.168.1.5/description.xml\r\nSERVER: x Lumiport/1.2\r\nST: a\r\n" + usn},
      {"HTTP/1.1 200 OK\r\nLOCATION: http://192.168.1.5:80:81/d.xml\r\nSERVER: Lumiport/1.2 Lumiport/1.3\r\nST: a\r\n" +
       usn},
      {"HTTP/1.1 200 OK\r\nLOCATION: http://192.168.1.5:80/d.xml\r\nSERVER: x Lumiport/1.2\r\nST: a\r\n"
       "USN: uuid:a-123456789abc::upnp:rootdevice-abcdefabcdef::upnp:rootdevice\r\n"},
      {"HTTP/1.1 200 OK\r\nLocation: http://192.168.1.5:80/d.xml\r\nServer: x Lumiport/1.2\r\nST: a\r\n" + usn},
      {"M-SEARCH * HTTP/1.1\r\nHOST:239.255.255.250:1900\r\nST:ssdp:all\r\nMan:\"ssdp:discover\"\r\nMX:3\r\n\r\n",
       other_device, "NOTIFY * HTTP/1.1\r\nNT: upnp:rootdevice\r\n\r\n"},
      {(std::string("HTTP/1.1 200 OK\r\nX-PADDING: ") + std::string(300, 'p') + "\r\n" +
        ssdp_root_answer("192.168.1.9", "1.40.0", "123456789abc"))
           .substr(0, BridgeDiscoveryUpnp::RECEIVE_SIZE)},
  };
  for (const std::vector<std::string>& datagrams : corpus) {
    // The expected value is not written out but computed by the expression reader from the same
    // input, so a new corpus entry needs no hand-made result.
    const std::vector<std::string> expected = zub_test::expression_read_ssdp(datagrams);
    EXPECT_EQ(expected, read_datagrams(datagrams)) << datagrams[0];
  }
  std::vector<std::string> all;
  for (const std::vector<std::string>& datagrams : corpus) all.insert(all.end(), datagrams.begin(), datagrams.end());
  // Reads the whole corpus as one input. This can differ from the groups taken singly, as
  // id-after-server answers count only when they follow the last root-device answer.
  EXPECT_EQ(zub_test::expression_read_ssdp(all), read_datagrams(all));
  // Two readers that both found nothing would agree as well; the minimum rules that out.
  EXPECT_LE(15u, read_datagrams(all).size()) << "the corpus holds bridges";
}

// The shapes that make a backtracking reader try again at every start,
// colon and product token cost about what ordinary answers cost.
TEST(BridgeDiscoveryUpnpParseTest, HostileAnswersCostAboutWhatOrdinaryAnswersCost) {
  const std::vector<std::string> ordinary = zub_test::ssdp_ordinary_datagrams(256);
  const std::vector<std::string> hostile = zub_test::ssdp_hostile_datagrams(256);
  // The returned function refers to the vector and does not copy it, so it must be given a named
  // vector that outlives the measurement, not a temporary.
  auto reading = [](const std::vector<std::string>& datagrams) {
    return [&datagrams] {
      return zub_test::time_of([&] { (void)read_datagrams(datagrams); });
    };
  };
  // A ratio between two readings on the same machine is checked, not a time in seconds, so a slow
  // machine or a sanitizer build slows both sides.
  EXPECT_TRUE(zub_test::costs_less_than(20.0, reading(ordinary), reading(hostile)));
  EXPECT_TRUE(read_datagrams(hostile).empty());
  // One result per ordinary datagram shows that the baseline did real reading; a baseline that
  // failed early would make the ratio meaningless.
  EXPECT_EQ(256u, read_datagrams(ordinary).size());
}

// Datagrams without line ends: the collector keeps 1,024 and counts the rest.
std::vector<std::string> hostile_datagrams(size_t count) {
  // The prefix is 17 characters long, so the datagram is exactly RECEIVE_SIZE bytes and is
  // received uncut. It starts like a location line that never ends.
  const std::string datagram = "LOCATION: http://" + std::string(BridgeDiscoveryUpnp::RECEIVE_SIZE - 17, 'a');
  return std::vector<std::string>(count, datagram);
}

TEST(BridgeDiscoveryUpnpCollectorTest, KeepsAtMostTheLimitOnLinesOfTheirOwnAndCountsTheDrop) {
  zub_test::LogCapture capture;
  SsdpAnswerCollector collector;
  size_t kept = 0;
  // Of 4,000 offered, 1,024 are kept and 2,976 refused. The return value, kept() and dropped()
  // have to tell the same story.
  for (const std::string& datagram : hostile_datagrams(4000)) kept += collector.add(datagram) ? 1 : 0;
  EXPECT_EQ(SsdpAnswerCollector::MAX_DATAGRAMS, kept);
  EXPECT_EQ(SsdpAnswerCollector::MAX_DATAGRAMS, collector.kept());
  EXPECT_EQ(4000u - SsdpAnswerCollector::MAX_DATAGRAMS, collector.dropped());
  // 1,024 datagrams of 512 bytes plus 1,023 separators: 525,311 bytes. The line feed stands
  // between datagrams, not after the last, which the next check confirms by counting.
  EXPECT_EQ(SsdpAnswerCollector::MAX_DATAGRAMS * 512 + SsdpAnswerCollector::MAX_DATAGRAMS - 1, collector.text().size());
  EXPECT_EQ(SsdpAnswerCollector::MAX_DATAGRAMS - 1,
            static_cast<size_t>(std::count(collector.text().begin(), collector.text().end(), '\n')));
  // An empty datagram is accepted even when the collector is full, so it does not count as a loss.
  EXPECT_TRUE(collector.add(""));
  // The warning comes once for 2,976 dropped datagrams; a line for each would let a flood fill the
  // log as well.
  EXPECT_EQ(1u, capture.count_containing("dropping the rest"));
}

// Read in a child process: if the reader recursed along a line as long as
// everything collected, the child would die of its stack overflow and this
// test would fail rather than the whole executable.
TEST(BridgeDiscoveryUpnpCollectorTest, TheReaderReturnsOnTheCollectedFlood) {
  // The parent starts this same test again in a new process and judges how it ended. The marker
  // tells the child that it is the rerun, so it goes on to the reading below and starts no further
  // process.
  if (!zub_test::is_rerun(UPNP_CHILD_MARKER)) {
    const zub_test::ProgramEnd end = zub_test::rerun_self(zub_test::current_test_filter(), UPNP_CHILD_MARKER);
    EXPECT_TRUE(end.started);
    // -1 stands for no signal. It is checked apart from the exit code, so that a crash can be told
    // from an ordinary test failure in the child.
    EXPECT_EQ(-1, end.signal) << "the child died of a signal";
    EXPECT_EQ(0, end.exit_code) << "the child's failures are above";
    // The parent must not reach the reading itself, or a stack overflow would take the whole
    // executable down after all.
    return;
  }
  EXPECT_TRUE(read_datagrams(hostile_datagrams(4000)).empty());
}

// --- loopback: searches sent straight to one responder ------------------------------

SsdpResponder::Bridge loopback_bridge() {
  SsdpResponder::Bridge bridge;
  bridge.address = "127.0.0.1";
  bridge.api_version = "1.40.0";
  bridge.bridge_id = "00AA11FFFEBB22CC";
  return bridge;
}

// Sends the search straight to a responder on loopback instead of the multicast group, so these
// tests need no lab.
class BridgeDiscoveryUpnpLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Port 0 lets the system choose, and the responder has to be running before its port can be
    // written into the search target below.
    ASSERT_TRUE(responder.start(0, false, &error)) << error;
    BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::ssdp_target,
                               {"127.0.0.1", static_cast<unsigned int>(responder.get_port())});
    // Long enough for an answer on a loaded machine under a sanitizer.
    BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, std::chrono::milliseconds(2000));
  }
  // The target and the window are global settings. Left in place, they would send later searches
  // to a responder that no longer exists.
  void TearDown() override { zub_test::DiscoveryTestGuard::reset_tuning(); }

  // One per test, so the counts of received and sent datagrams start at zero.
  SsdpResponder responder{loopback_bridge()};
};

// A search has no early end on success: it listens for the whole window and then reports what it
// has. Of the three answers the responder sends, one makes a result.
TEST_F(BridgeDiscoveryUpnpLoopbackTest, FindsTheBridgeByItsAnswerAndReportsSuccessAtTheWindowsEnd) {
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFEBB22CC@127.0.0.1#1.40.0"}, recorder.calls()[0].results);
  const std::vector<SsdpResponder::Received> received = responder.get_received();
  ASSERT_EQ(1u, received.size()) << "one send";
  // Compares the bytes as they arrived, so the request must go out unchanged; the length after it
  // pins the message itself, and a change to the constant has to be made here too.
  EXPECT_EQ(bridge_discovery_const::UPNP_REQUEST_MESSAGE, received[0].text);
  EXPECT_EQ(90u, received[0].text.size());
  EXPECT_FALSE(upnp.is_searching());
}

// Marks where merging happens. The search alone reports a bridge as often as it answers, and
// BridgeDiscovery above it reduces that to one.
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
  // The request did arrive, so the empty result comes from the silence and not from a search that
  // never went out.
  EXPECT_EQ(1u, responder.get_received().size());
}

TEST_F(BridgeDiscoveryUpnpLoopbackTest, StopInTheWindowReportsStoppedWithWhatWasParsed) {
  // Replaces the fixture's window. It must be clearly longer than the watchdog's 3 seconds, or a
  // stop that merely waited for the window's end would pass.
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, std::chrono::milliseconds(8000));
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  // Makes sure that the request is out, so the stop falls inside the window and not before the
  // search has begun.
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
  // The loop accepts an empty list, and also the bridge; it refuses anything else.
  for (const std::string& result : results) {
    EXPECT_EQ("00AA11FFFEBB22CC@127.0.0.1#1.40.0", result);
  }
}

// Answers are read as they arrive, in time linear in their length: a stop
// after the search has taken in 64 datagrams of the shapes that make a
// backtracking reader try again at every start, colon and product token
// (each cost it about half a second) waits for no reading.
TEST_F(BridgeDiscoveryUpnpLoopbackTest, StopReturnsPromptlyWhateverThePeerSent) {
  constexpr size_t HOSTILE = 64;  // all fit in the socket's receive buffer
  // Much longer than the test needs, so the search cannot end by itself while the datagrams are
  // being taken in.
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, std::chrono::milliseconds(60000));
  // With false the script is sent in addition to the bridge's own answers, as the count awaited
  // below shows; the lab's chatty host passes true and sends the script alone.
  responder.set_script(zub_test::ssdp_hostile_datagrams(HOSTILE), false);
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  ASSERT_TRUE(responder.wait_for_received(1));
  const std::string source = responder.get_received()[0].source;
  // The source reads "address:port". The port is the search's own, and it is what the receive
  // queue is looked up by.
  const auto search_port = static_cast<uint16_t>(std::stoi(source.substr(source.rfind(':') + 1)));
  ASSERT_TRUE(zub_test::wait_until(
      [&] {
        // Both halves are needed. The queue is empty before anything has been sent too, so it
        // means something only once all 67 datagrams, 3 answers and 64 from the script, are out.
        return responder.get_sent_count() == responder.answers_for("ssdp:all").size() + HOSTILE &&
               zub_test::udp_receive_queue(search_port) == 0;
      },
      std::chrono::seconds(60)))
      << "the search took in every datagram";
  {
    zub_test::Watchdog watchdog("stop of an SSDP search after hostile answers", std::chrono::seconds(5));
    upnp.stop();
  }
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_STOPPED, recorder.calls()[0].code);
  // Unlike in the plain stop test, the result is certain here: everything had been taken in before
  // the stop, the bridge's answers among it.
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFEBB22CC@127.0.0.1#1.40.0"}, recorder.calls()[0].results);
}

// As many datagrams as the socket buffer takes, none with a line end.
TEST_F(BridgeDiscoveryUpnpLoopbackTest, ASearchFloodedByAResponderCompletes) {
  // Nearly five times what the collector keeps, so the search meets either the socket buffer's
  // limit or the collector's, and must still end normally.
  responder.set_script(hostile_datagrams(5000), false);
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, std::chrono::milliseconds(5000));
  BridgeDiscoveryUpnp upnp;
  DiscoveryCallbackRecorder recorder;
  upnp.search(&recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1, std::chrono::seconds(120)));
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFEBB22CC@127.0.0.1#1.40.0"}, recorder.calls()[0].results)
      << "the bridge's own answers came first";
  // 5,003 is the script and the bridge's own three answers. The responder may still be sending
  // when the search ends, hence the wait.
  EXPECT_TRUE(zub_test::wait_until([&] { return responder.get_sent_count() >= 5003; }, std::chrono::seconds(60)))
      << "the responder sent " << responder.get_sent_count();
}

// Searches stopped or destroyed at different moments while the responder
// answers (the ThreadSanitizer run looks at the socket, timer, search and
// delivery threads).
TEST_F(BridgeDiscoveryUpnpLoopbackTest, StopAndDestroyRaceTheAnswers) {
  // Long enough that no round reaches the end of its window, which is why each call must say
  // stopped and never success.
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, std::chrono::milliseconds(8000));
  // Raises the number of answers so that some are likely to be arriving at the moment of the stop.
  responder.set_answer_count(20);
  for (int round = 0; round < 12; ++round) {
    // Outlives the search object made below, as the call may be delivered while that object is
    // being destroyed.
    DiscoveryCallbackRecorder recorder;
    {
      // The responder remembers requests from earlier rounds, so the wait has to be for one more
      // than before this search.
      const size_t heard = responder.get_received().size();
      auto upnp = std::make_unique<BridgeDiscoveryUpnp>();
      upnp->search(&recorder);
      // Together with the parity test below this gives four situations in six rounds: 0 stops at
      // once, 3 destroys at once, 2 and 4 stop after the request was heard, 1 and 5 destroy after
      // it. Twelve rounds go through them twice.
      if (round % 3 != 0) {
        ASSERT_TRUE(responder.wait_for_received(heard + 1));
      }
      zub_test::Watchdog watchdog("stop or destruction of an answered search", std::chrono::seconds(10));
      if (round % 2 == 0) upnp->stop();
      upnp.reset();
    }
    ASSERT_TRUE(recorder.wait_for_calls(1));
    // Stop and destruction both end a search, yet together they must produce a single call.
    EXPECT_EQ(1u, recorder.calls().size());
    EXPECT_EQ(RETURN_CODE_STOPPED, recorder.calls()[0].code);
  }
}

// --- the lab: multicast between hosts of their own ---------------------------------

// A responder started inside host n for bridge id, answering for its address.
std::unique_ptr<SsdpResponder> start_lab_responder(NetLab::Host* host, const std::string& id, const std::string& api) {
  // Passes a failed add_host on as a null responder, so a test needs just one check, on the
  // pointers it gets back.
  if (host == nullptr) return nullptr;
  SsdpResponder::Bridge bridge;
  bridge.address = host->address();
  bridge.api_version = api;
  bridge.bridge_id = id;
  auto responder = std::make_unique<SsdpResponder>(bridge);
  bool started = false;
  std::string error;
  // A socket belongs to the network namespace in which it is created, so the start must run inside
  // the host; afterwards the responder can be used from the test's own thread.
  EXPECT_TRUE(host->run_inside([&] { started = responder->start(SsdpResponder::SSDP_PORT, true, &error); }));
  EXPECT_TRUE(started) << error;
  // The move has to be spelled out: a returned local is moved by itself only when named alone, not
  // inside a conditional expression, and a unique_ptr cannot be copied.
  return started ? std::move(responder) : nullptr;
}

// Searches here use the real multicast address and port. Host n has the address 10.77.0.n, and the
// searching side is 10.77.0.1.
class UpnpLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZUB_REQUIRE_NETLAB();
    lab = NetLab::get();
    ASSERT_NE(nullptr, lab);
    // Long enough for a responder thread that gets no core for a while on a
    // loaded machine: its answer has to arrive inside the window.
    BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, std::chrono::milliseconds(3000));
  }
  void TearDown() override { zub_test::DiscoveryTestGuard::reset_tuning(); }

  // Uses checks that do not end the function, so it returns in every case and callers can rely on
  // their clean-up after it running.
  std::vector<std::string> search_once() {
    BridgeDiscoveryUpnp upnp;
    DiscoveryCallbackRecorder recorder;
    upnp.search(&recorder);
    EXPECT_TRUE(recorder.wait_for_calls(1));
    // A text no bridge could produce, so a search that never reported cannot be mistaken for one
    // that found nothing.
    if (recorder.calls().empty()) return {"<no call>"};
    EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
    return recorder.calls()[0].results;
  }

  // Borrowed from NetLab::get(), not owned; it is null until SetUp has run and stays so in a
  // skipped test.
  NetLab* lab = nullptr;
};

TEST_F(UpnpLabTest, ThreeRespondersInThreeHostsAreFoundWithTheirIdsAddressesAndApiVersions) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  auto three = start_lab_responder(lab->add_host(3), "0077AAFFFE000003", "1.41.0");
  auto four = start_lab_responder(lab->add_host(4), "0077AAFFFE000004", "1.16.0");
  // Stops here if a host or its responder could not be made, before the pointers are used.
  ASSERT_TRUE(two && three && four);
  EXPECT_EQ(sorted({"0077AAFFFE000002@10.77.0.2#1.40.0", "0077AAFFFE000003@10.77.0.3#1.41.0",
                    "0077AAFFFE000004@10.77.0.4#1.16.0"}),
            sorted(search_once()));
  for (SsdpResponder* responder : {two.get(), three.get(), four.get()}) {
    const std::vector<SsdpResponder::Received> received = responder->get_received();
    // One request in each host means that a single send reached all three, without repeats.
    ASSERT_EQ(1u, received.size());
    // Cuts the port off and compares the address, which must be the lab's own, not loopback.
    EXPECT_EQ("10.77.0.1", received[0].source.substr(0, received[0].source.find(':')));
  }
}

TEST_F(UpnpLabTest, AResponderAnsweringTwiceIsOneResultThroughDiscoveryAndASilentHostAddsNothing) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  auto five = start_lab_responder(lab->add_host(5), "0077AAFFFE000005", "1.40.0");
  ASSERT_TRUE(two && five);
  // Set after the start but before the search, so the first request is already answered this way.
  two->set_answer_count(2);
  five->set_silent(true);
  BridgeDiscovery discovery;
  DiscoveryCallbackRecorder recorder;
  discovery.search(BRIDGE_DISCOVERY_OPTION_UPNP, &recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_EQ(RETURN_CODE_SUCCESS, recorder.calls()[0].code);
  EXPECT_EQ(std::vector<std::string>{"0077AAFFFE000002@10.77.0.2#1.40.0"}, recorder.calls()[0].results);
  // Separates a host that heard the request and kept quiet from one the multicast never reached;
  // both would give the same result list.
  EXPECT_EQ(1u, five->get_received().size()) << "the silent host heard the search";
}

TEST_F(UpnpLabTest, StopInTheWindowReportsStoppedLongBeforeItsEnd) {
  // The same proof as on loopback, now with the request sent by multicast: 3 seconds for the stop
  // against a window of 8.
  BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, std::chrono::milliseconds(8000));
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

// A chatty host answers every search with a burst of 200 full datagrams at
// once; the bridge's one answer arrives among them and is found every time.
TEST_F(UpnpLabTest, ABurstFromAChattyHostHidesNoBridge) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  auto chatty = start_lab_responder(lab->add_host(6), "0077AAFFFE000006", "1.40.0");
  ASSERT_TRUE(two && chatty);
  const std::string noise = "HTTP/1.1 200 OK\r\nX-NOISE: ";
  // Each datagram is filled up to exactly RECEIVE_SIZE: 26 characters of header and 486 of filler.
  // With true the script replaces this host's own answers, so host 6 never appears as a bridge.
  // With the 3 real answers a search receives 203 datagrams, far below the collector's 1,024, so a
  // missing bridge would have been lost before the collector.
  chatty->set_script(
      std::vector<std::string>(200, noise + std::string(BridgeDiscoveryUpnp::RECEIVE_SIZE - noise.size(), 'n')), true);
  for (int search = 0; search < 10; ++search) {
    EXPECT_EQ(std::vector<std::string>{"0077AAFFFE000002@10.77.0.2#1.40.0"}, search_once()) << "search " << search;
  }
  // Ten searches of 200 each. The exact number shows that every search met the full burst and that
  // none of the host's own answers were sent.
  EXPECT_EQ(2000u, chatty->get_sent_count());
}

// Joining the group fails without the route, yet the search goes out from
// the bound address and is answered.
TEST_F(UpnpLabTest, WithoutAMulticastRouteTheBridgeIsStillFound) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  ASSERT_TRUE(two);
  // Removed only after the responder has started, so that just the search has to do without the
  // route.
  ASSERT_TRUE(lab->set_multicast_route(false));
  const std::vector<std::string> found = search_once();
  // Put back before the result is compared, since later tests use the same lab and a failed
  // comparison must not leave it without the route.
  EXPECT_TRUE(lab->set_multicast_route(true));
  EXPECT_EQ(std::vector<std::string>{"0077AAFFFE000002@10.77.0.2#1.40.0"}, found);
}

// The range of ports the system chooses from in this namespace, narrowed
// for the object's life.
class EphemeralPortRange {
 public:
  // Each stream is a temporary that closes at the end of its statement, so the new range is
  // written before it is read back. A refused write raises no error; it shows in the value read
  // back, which is why first() exists.
  explicit EphemeralPortRange(const std::string& range) {
    std::ifstream(PATH) >> _first >> _last;
    std::ofstream(PATH) << range;
    std::ifstream(PATH) >> _now;
  }
  // Restores the saved range on each way out of the test, the skip and a failed assertion
  // included.
  ~EphemeralPortRange() { std::ofstream(PATH) << _first << " " << _last; }
  // The range's first port as it now reads.
  int first() const { return _now; }

 private:
  // Linux keeps this setting per network namespace, so inside the lab the change does not reach
  // the machine's other sockets.
  static constexpr const char* PATH = "/proc/sys/net/ipv4/ip_local_port_range";
  int _first = 0;
  int _last = 0;
  int _now = 0;
};

// Of two ports left to choose from, one is held by a socket that allows
// address reuse on the lab's own address. A search that allowed reuse too
// would be given that port about every other time, and the answers to
// either socket would reach only one of them. Every search must take the
// other port, and the holder hears nothing.
TEST_F(UpnpLabTest, ASearchNeverSharesItsPortWithASocketThatAllowsReuse) {
  // One port is held, so one is left. If searches allowed reuse and drew the held port half the
  // time, the chance of sixteen in a row missing it would be 1 in 65,536.
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  ASSERT_TRUE(two);
  EphemeralPortRange range("40000 40001");
  // Without the narrowed range a search would hardly ever meet the held port, and the test would
  // pass without showing anything.
  if (range.first() != 40000) GTEST_SKIP() << "this kernel does not let the namespace narrow its port range";

  const int holder = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_LE(0, holder);
  const int on = 1;
  // The option on the holder is half of what sharing takes; the search's socket would have to set
  // it as well.
  setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  inet_pton(AF_INET, NetLab::OWN_ADDRESS, &address.sin_addr);  // the lab namespace's own address
  socklen_t length = sizeof(address);
  // The port in the address is 0, so bind takes one of the two at random or by the system's
  // choice, and getsockname then tells which. The outcome is stored, not asserted, so that the
  // socket gets closed first.
  const bool bound = ::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                     getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  // Keeps the colon, to be compared with the tail of a source text such as ":40001".
  const std::string held = ":" + std::to_string(ntohs(address.sin_port));

  // Each search lasts until the responder has heard it and answered.
  constexpr size_t SEARCHES = 16;
  // Skipped altogether if the holder has no port. Searches run one after another, since just one
  // port is free and each must give it up before the next.
  for (size_t search = 0; bound && search < SEARCHES; ++search) {
    BridgeDiscoveryUpnp upnp;
    DiscoveryCallbackRecorder recorder;
    upnp.search(&recorder);
    EXPECT_TRUE(two->wait_for_received(search + 1));
    // Three answers per search, counted over all searches so far. Waiting for them before the stop
    // gives the holder every chance to receive one that went astray.
    EXPECT_TRUE(zub_test::wait_until([&] { return two->get_sent_count() >= 3 * (search + 1); }));
    upnp.stop();
    EXPECT_TRUE(recorder.wait_for_calls(1));
  }
  char byte = 0;
  // Does not block: with nothing queued it returns -1 at once. Any answer that reached the holder
  // during the sixteen searches would still be waiting here.
  const ssize_t heard = ::recv(holder, &byte, 1, MSG_DONTWAIT);
  ::close(holder);
  // Asserted after the socket is closed, because a failed assertion leaves the function
  // immediately.
  ASSERT_TRUE(bound);
  EXPECT_EQ(-1, heard) << "the holder heard an answer to a search";
  const std::vector<SsdpResponder::Received> received = two->get_received();
  ASSERT_EQ(SEARCHES, received.size());
  for (const SsdpResponder::Received& search : received) {
    // The second proof, from the responder's side: the holder hearing nothing could be luck, but
    // no request may have come from its port at all.
    EXPECT_NE(held, search.source.substr(search.source.rfind(':'))) << "the search had the held port";
  }
}

// Having no usable interface is not reported as an error: the caller gets a success with no
// bridges, and just the log tells why.
TEST_F(UpnpLabTest, ANamespaceWithOnlyLoopbackHasNoInterfaceAndSendsNothing) {
  auto two = start_lab_responder(lab->add_host(2), "0077AAFFFE000002", "1.40.0");
  ASSERT_TRUE(two);
  NetLab::Host* lonely = lab->add_isolated_host();
  ASSERT_NE(nullptr, lonely);
  // Filled inside the host and checked outside it, because the recorder is gone once run_inside
  // returns.
  std::vector<DiscoveryCall> calls;
  zub_test::LogCapture capture;
  ASSERT_TRUE(lonely->run_inside([&] {
    // The search's threads are made here, so they stay in this namespace.
    BridgeDiscoveryUpnp upnp;
    DiscoveryCallbackRecorder recorder;
    upnp.search(&recorder);
    // The outcome of the wait is not checked here; a missing call leaves the list empty and fails
    // the size assertion below.
    recorder.wait_for_calls(1);
    calls = recorder.calls();
  }));
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(RETURN_CODE_SUCCESS, calls[0].code);
  EXPECT_TRUE(calls[0].results.empty());
  // The other host is on the lab's network and would have heard a multicast request sent from the
  // wrong namespace.
  EXPECT_TRUE(two->get_received().empty());
  EXPECT_EQ(1u, capture.count_containing("BridgeDiscoveryUpnp: no valid network interface available"));
}

}  // namespace
}  // namespace zubsdk
