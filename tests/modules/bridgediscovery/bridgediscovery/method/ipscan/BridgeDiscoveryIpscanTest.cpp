// The IP scan: on loopback (runs everywhere: the guard's interface
// 127.0.0.1, simulators on 127.0.0.2 and .3 at the address-check port) and
// in the network-namespace lab (simulators on hosts .2, .3 and .4 at port
// 80, a plain HTTP server answering 404 on .200, every other address
// silent).
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscan.h"
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/posix/BridgeDiscoveryIpscanPreCheckProbe.h"
#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/ServingThread.h"
#include "test_support/ThreadProbe.h"
#include "test_support/simulator/ThreadsButServing.h"
#include "test_support/WaitUntil.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/ListeningPort.h"
#include "test_support/discovery/RecordingPreCheck.h"
#include "test_support/netlab/NetLab.h"

namespace zubsdk {
namespace {

using zub_test::DiscoveryCall;
using zub_test::DiscoveryCallbackRecorder;
using zub_test::InstalledPreCheck;
using zub_test::NetLab;
using zub_test::RecordingPreCheck;

// The guard is told whether this process runs inside the lab, since this file has tests for both
// surroundings. It is set up before the tests below register.
static const auto* const IPSCAN_TEST_GUARD = zub_test::DiscoveryTestGuard::install(NetLab::inside());

// The pattern selects the lab suite by name, so it must change along with the class name
// IpscanLabTest.
ZUB_NETLAB_RUNNER("IpscanLabTest.*")

auto any_request = [](const zubsim::SimRequest&) { return true; };

// Runs one search and waits for its callback. If none comes in time, the expectation fails and an
// empty DiscoveryCall is returned, so that calls()[0] is not read from an empty list.
DiscoveryCall scan_once(std::chrono::seconds timeout = std::chrono::seconds(60)) {
  BridgeDiscoveryIpscan ipscan;
  DiscoveryCallbackRecorder recorder;
  ipscan.search(&recorder);
  EXPECT_TRUE(recorder.wait_for_calls(1, timeout));
  return recorder.calls().empty() ? DiscoveryCall{} : recorder.calls()[0];
}

// --- loopback --------------------------------------------------------------------

class BridgeDiscoveryIpscanLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scan of 127.0.0.0/24 would report a stranger on the port (another
    // test process's server on 127.0.0.1 once was).
    const int port = zub_test::port_alone_on_loopback("127.0.0.2");
    ASSERT_GT(port, 0);
    std::string error;
    ASSERT_TRUE(sims[0].start("127.0.0.2", port, &error)) << error;
    ASSERT_TRUE(sims[1].start("127.0.0.3", port, &error)) << error;
    // The last digit of each id matches the last digit of its address, which makes a mixed-up
    // result easy to see.
    sims[0].set_bridge_id(std::string("00AA11FFFE000002"));
    sims[1].set_bridge_id(std::string("00AA11FFFE000003"));
    BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::ip_check_port, static_cast<unsigned int>(sims[0].get_port()));
  }
  void TearDown() override { zub_test::DiscoveryTestGuard::reset_tuning(); }

  zubsim::BridgeSimulator sims[2];
};

TEST_F(BridgeDiscoveryIpscanLoopbackTest, TheProbedBridgesOfTheSubnetAreFoundInPreCheckOrder) {
  // The recorder passes the work on to the real probe and notes the lists it was given and the
  // addresses that were reported.
  auto recording = std::make_shared<RecordingPreCheck>(std::make_shared<BridgeDiscoveryIpscanPreCheckProbe>());
  InstalledPreCheck installed(recording);
  const DiscoveryCall call = scan_once();
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  ASSERT_EQ(1u, recording->given().size());
  EXPECT_EQ(BridgeDiscoveryMethodUtil::list_ips_from_subnets({"127.0.0.1"}), recording->given()[0]);
  EXPECT_EQ((std::vector<std::string>{"127.0.0.3", "127.0.0.2"}), recording->reported());
  // A result reads as id, address and version. The addresses come from the highest down, so .3
  // stands before .2, and the results keep that order.
  EXPECT_EQ((std::vector<std::string>{"00AA11FFFE000003@127.0.0.3#1.40.0", "00AA11FFFE000002@127.0.0.2#1.40.0"}),
            call.results);
}

TEST_F(BridgeDiscoveryIpscanLoopbackTest, AnAddressThatIsNoBridgeIsCheckedAndNotReported) {
  // Both answers have to be replaced for good: with only the configuration gone, the check would
  // still find the id in the description.
  sims[1].force_answer("GET", "/api/nouser/config", 404, "not found", zubsim::BridgeSimulator::ALWAYS, "text/plain");
  sims[1].force_answer("GET", "/description.xml", 404, "not found", zubsim::BridgeSimulator::ALWAYS, "text/plain");
  // Made from a list, the recorder reports just these addresses and probes nothing.
  InstalledPreCheck installed(std::make_shared<RecordingPreCheck>(std::vector<std::string>{"127.0.0.3", "127.0.0.2"}));
  const DiscoveryCall call = scan_once();
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFE000002@127.0.0.2#1.40.0"}, call.results);
  EXPECT_EQ(2u, sims[1].get_requests().size()) << "configuration, then description";
}

TEST_F(BridgeDiscoveryIpscanLoopbackTest, APreCheckThatReportsNothingEndsTheSearchWithoutAnyCheck) {
  auto recording = std::make_shared<RecordingPreCheck>(std::vector<std::string>{});
  InstalledPreCheck installed(recording);
  const DiscoveryCall call = scan_once();
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  EXPECT_TRUE(call.results.empty());
  // The pre-check is still asked once; it is the checks after it that do not happen.
  EXPECT_EQ(1u, recording->given().size());
  EXPECT_TRUE(sims[0].get_requests().empty());
  EXPECT_TRUE(sims[1].get_requests().empty());
}

// Stop while a check is held: what was collected, -303, and every check
// thread has ended by the time stop returns.
TEST_F(BridgeDiscoveryIpscanLoopbackTest, StopDuringAHeldCheckReportsTheCollectedAndLeavesNoThread) {
  InstalledPreCheck installed(std::make_shared<RecordingPreCheck>(std::vector<std::string>{"127.0.0.2", "127.0.0.3"}));
  EXPECT_EQ(2u, scan_once().results.size());  // the HTTP client's own threads are up now
  // The baseline is taken after a complete scan, or the threads that the first scan starts for
  // good would look like leftovers.
  const size_t threads_before = zub_test::thread_count_but_serving();
  sims[1].hold();
  // The first scan already left requests in this list, so the wait below has to be for one more
  // than are there now. With 1 heard so far, it waits for the second.
  const size_t heard = sims[1].get_requests().size();
  // Declared outside the block so that it outlives the scan that calls it.
  DiscoveryCallbackRecorder recorder;
  {
    BridgeDiscoveryIpscan ipscan;
    ipscan.search(&recorder);
    // The request has reached the simulator and gets no answer, so the stop is sure to fall in the
    // middle of a check.
    ASSERT_TRUE(sims[1].wait_for(heard + 1, any_request));
    ipscan.stop();
    ASSERT_TRUE(recorder.wait_for_calls(1));
    // The delivery thread and the HTTP client's may take a moment to end;
    // a check thread stuck on the held answer would never let the count
    // come back.
    EXPECT_TRUE(zub_test::wait_until([&] { return zub_test::thread_count_but_serving() <= threads_before; }))
        << "a thread is left: " << zub_test::thread_count_but_serving() << " against " << threads_before;
  }
  // Released only after the scan is destroyed and the threads are counted. An earlier release
  // would let a stuck check finish and hide the thread it left behind.
  sims[1].release();
  EXPECT_EQ(RETURN_CODE_STOPPED, recorder.calls()[0].code);
  // The first check is answered at once and is collected unless the stop
  // came before its answer was read; the held one never is.
  const std::vector<std::string> results = recorder.calls()[0].results;
  for (const std::string& result : results) EXPECT_EQ("00AA11FFFE000002@127.0.0.2#1.40.0", result);
}

// Stop and destruction racing the last check's completion.
TEST_F(BridgeDiscoveryIpscanLoopbackTest, StopAndDestroyRaceTheLastCheck) {
  InstalledPreCheck installed(std::make_shared<RecordingPreCheck>(std::vector<std::string>{"127.0.0.2", "127.0.0.3"}));
  // The round number picks the ending. Rounds 0, 4, 8 and 12 stop straight after the search
  // starts; 2, 6, 10 and 14 stop once the last address has been asked; the eight odd rounds wait
  // for that request too and then destroy the scan without a stop.
  for (int round = 0; round < 16; ++round) {
    DiscoveryCallbackRecorder recorder;
    {
      auto ipscan = std::make_unique<BridgeDiscoveryIpscan>();
      // Counted before the search starts. Taken later, the number could already include this
      // round's request, and the wait would be for one that never comes.
      const size_t heard = sims[1].get_requests().size();
      ipscan->search(&recorder);
      if (round % 4 != 0) {
        ASSERT_TRUE(sims[1].wait_for(heard + 1, any_request));
      }
      if (round % 2 == 0) ipscan->stop();
      ipscan.reset();
    }
    ASSERT_TRUE(recorder.wait_for_calls(1));
    EXPECT_EQ(1u, recorder.calls().size());
    const DiscoveryCall call = recorder.calls()[0];
    // Either side may win the race, so both codes are right and zero to two results are accepted.
    // What is fixed is one callback per search, also when the scan is destroyed without a stop.
    EXPECT_TRUE(call.code == RETURN_CODE_SUCCESS || call.code == RETURN_CODE_STOPPED);
    EXPECT_LE(call.results.size(), 2u);
  }
}

// --- the lab ------------------------------------------------------------------------

// A web server that is no bridge: every path answers 404.
class LabNotABridge {
 public:
  // The handler is registered before the server starts, so no request can miss it. It holds a
  // pointer to this object, which therefore must stay where it was made.
  explicit LabNotABridge(NetLab::Host* host) {
    _server.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
      ++_hits;
      response.status = 404;
      response.set_content("not found", "text/plain");
    });
    // The socket has to be opened inside the host's network namespace to be reachable at the
    // host's address. run_inside needs a real host; the caller checks for null first.
    host->run_inside([&] { _port = _serving.start(_server, host->address(), 80, &_error); });
  }
  // Serving ends before the members are destroyed, since the handler uses _hits and the serving
  // thread uses _server.
  ~LabNotABridge() { _serving.stop(); }
  // _port starts at -1, so a server that never started, or that has another port, is not ready.
  bool ready() const { return _port == 80; }
  const std::string& error() const { return _error; }
  size_t hits() const { return _hits; }

 private:
  httplib::Server _server;
  zubsim::ServingThread _serving;
  int _port = -1;
  std::string _error;
  // Atomic because the server's threads count while the test's thread reads.
  std::atomic<size_t> _hits{0};
};

// The simulators and the web server are built once for the suite and shared by its tests; SetUp
// only clears what the simulators have recorded.
class IpscanLabTest : public ::testing::Test {
 protected:
  // Gives up without a message at the first thing that fails. That leaves sims() short or
  // not_a_bridge() empty, which SetUp then reports as a failure of each test.
  static void SetUpTestSuite() {
    if (!NetLab::inside()) return;
    NetLab* lab = NetLab::get();
    if (lab == nullptr) return;
    const char* ids[] = {"0077AAFFFE000002", "0077AAFFFE000003", "0077AAFFFE000004"};
    for (int n = 2; n <= 4; ++n) {
      NetLab::Host* host = lab->add_host(n);
      if (host == nullptr) return;
      auto sim = std::make_unique<zubsim::BridgeSimulator>();
      // Hosts 2 to 4 map to indexes 0 to 2, so host 3 gets ids[1], the id ending in 3.
      sim->set_bridge_id(std::string(ids[n - 2]));
      bool started = false;
      host->run_inside([&] { started = sim->start(host->address(), 80); });
      if (!started) return;
      // Added only once it is serving, so the size of the list is the number of simulators that
      // started.
      sims().push_back(std::move(sim));
    }
    NetLab::Host* web = lab->add_host(200);
    if (web == nullptr) return;
    not_a_bridge() = std::make_unique<LabNotABridge>(web);
  }
  // Empties the static holders here, so the servers stop while the test program is still running
  // and not during the destruction of its globals.
  static void TearDownTestSuite() {
    not_a_bridge().reset();
    sims().clear();
  }

  void SetUp() override {
    ZUB_REQUIRE_NETLAB();
    ASSERT_EQ(3u, sims().size()) << "the lab's simulators did not start";
    // The message tests the pointer again because it is also built when the pointer is null.
    ASSERT_TRUE(not_a_bridge() && not_a_bridge()->ready()) << (not_a_bridge() ? not_a_bridge()->error() : "");
    // A silent address sends no refusal, unlike a closed port on loopback, so only the timeout
    // ends the wait for it. A short one keeps the scans of a mostly silent subnet quick.
    BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::ipscan_probe_timeout, std::chrono::milliseconds(300));
    for (auto& sim : sims()) sim->clear_requests();
  }
  void TearDown() override { zub_test::DiscoveryTestGuard::reset_tuning(); }

  // In host order: index 0 is .2, index 1 is .3 and index 2 is .4.
  static std::vector<std::unique_ptr<zubsim::BridgeSimulator>>& sims() {
    static std::vector<std::unique_ptr<zubsim::BridgeSimulator>> list;
    return list;
  }
  static std::unique_ptr<LabNotABridge>& not_a_bridge() {
    static std::unique_ptr<LabNotABridge> server;
    return server;
  }
};

TEST_F(IpscanLabTest, ThePreCheckFindsExactlyTheListeningHostsFromTheTopDown) {
  BridgeDiscoveryIpscanPreCheckProbe probe;
  std::vector<std::string> reached;
  probe.filter_reachable_ips(BridgeDiscoveryMethodUtil::list_ips_from_subnets({NetLab::OWN_ADDRESS}),
                             [&](const std::string& ip) { reached.push_back(ip); });
  std::vector<std::string> as_set = reached;
  std::sort(as_set.begin(), as_set.end());
  // The order is that of text, not of numbers, which puts .200 between .2 and .3.
  EXPECT_EQ((std::vector<std::string>{"10.77.0.2", "10.77.0.200", "10.77.0.3", "10.77.0.4"}), as_set);
}

TEST_F(IpscanLabTest, ThreeBridgesInPreCheckOrderAndTheWebServerCheckedButNotReported) {
  auto recording = std::make_shared<RecordingPreCheck>(std::make_shared<BridgeDiscoveryIpscanPreCheckProbe>());
  InstalledPreCheck installed(recording);
  // The web server's count runs on through the whole suite, so the test compares with the value
  // from before its scan.
  const size_t web_hits = not_a_bridge()->hits();
  const DiscoveryCall call = scan_once();
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  EXPECT_EQ(web_hits + 2, not_a_bridge()->hits()) << "configuration, then description";
  std::vector<std::string> expected;  // the bridges, in the order the pre-check reported them
  // The expected order is taken from what the pre-check reported in this run, so the test does not
  // depend on which host answered first. The web server at .200 is among the four reported
  // addresses but adds nothing to the list.
  for (const std::string& ip : recording->reported()) {
    if (ip == "10.77.0.2") expected.push_back("0077AAFFFE000002@10.77.0.2#1.40.0");
    if (ip == "10.77.0.3") expected.push_back("0077AAFFFE000003@10.77.0.3#1.40.0");
    if (ip == "10.77.0.4") expected.push_back("0077AAFFFE000004@10.77.0.4#1.40.0");
  }
  EXPECT_EQ(4u, recording->reported().size());
  EXPECT_EQ(expected, call.results);
  for (auto& sim : sims()) {
    ASSERT_FALSE(sim->get_requests().empty());
    // The sender's address shows that the requests crossed the lab's network and did not come over
    // loopback.
    EXPECT_EQ("10.77.0.1", sim->get_requests()[0].remote_address);
  }
}

TEST_F(IpscanLabTest, StopDuringHeldChecksReportsTheCollectedAndLeavesNoThread) {
  InstalledPreCheck installed(
      std::make_shared<RecordingPreCheck>(std::vector<std::string>{"10.77.0.4", "10.77.0.3", "10.77.0.2"}));
  EXPECT_EQ(3u, scan_once().results.size());
  const size_t threads_before = zub_test::thread_count_but_serving();
  // Index 1 is the host at .3, the middle one of the three addresses handed to the scan.
  zubsim::BridgeSimulator& three = *sims()[1];
  // With the list emptied after the first scan, waiting for one request means the one of the scan
  // to be stopped.
  three.clear_requests();
  three.hold();
  DiscoveryCallbackRecorder recorder;
  {
    BridgeDiscoveryIpscan ipscan;
    ipscan.search(&recorder);
    ASSERT_TRUE(three.wait_for(1, any_request));
    ipscan.stop();
    ASSERT_TRUE(recorder.wait_for_calls(1));
    // The delivery thread and the HTTP client's may take a moment to end;
    // a check thread stuck on the held answer would never let the count
    // come back.
    EXPECT_TRUE(zub_test::wait_until([&] { return zub_test::thread_count_but_serving() <= threads_before; }))
        << "a thread is left: " << zub_test::thread_count_but_serving() << " against " << threads_before;
  }
  // As in the loopback case, the answer stays held until the threads have been counted.
  three.release();
  EXPECT_EQ(RETURN_CODE_STOPPED, recorder.calls()[0].code);
  // .4 is answered at once and is collected unless the stop came before its
  // answer was read; the held .3 never is, nor .2 after it.
  const std::vector<std::string> results = recorder.calls()[0].results;
  for (const std::string& result : results) EXPECT_EQ("0077AAFFFE000004@10.77.0.4#1.40.0", result);
}

TEST_F(IpscanLabTest, ANamespaceWithOnlyLoopbackScansNothing) {
  auto recording = std::make_shared<RecordingPreCheck>(std::make_shared<BridgeDiscoveryIpscanPreCheckProbe>());
  InstalledPreCheck installed(recording);
  NetLab::Host* lonely = NetLab::get()->add_isolated_host();
  ASSERT_NE(nullptr, lonely);
  DiscoveryCall call;
  // The scan runs inside the isolated host, so it sees that host's interfaces and not the lab's.
  // The call is copied out for the checks that follow.
  ASSERT_TRUE(lonely->run_inside([&] { call = scan_once(); }));
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  EXPECT_TRUE(call.results.empty());
  // The pre-check is asked even when there is nothing to scan, and then gets one empty list.
  ASSERT_EQ(1u, recording->given().size());
  EXPECT_TRUE(recording->given()[0].empty()) << "no probe";
}

TEST_F(IpscanLabTest, APreCheckThatReportsNothingEndsTheSearch) {
  auto recording = std::make_shared<RecordingPreCheck>(std::vector<std::string>{});
  InstalledPreCheck installed(recording);
  const DiscoveryCall call = scan_once();
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  EXPECT_TRUE(call.results.empty());
  ASSERT_EQ(1u, recording->given().size());
  // A /24 subnet has 256 addresses; without the network and broadcast addresses 254 remain, so the
  // lab's own address is in the list as well.
  EXPECT_EQ(254u, recording->given()[0].size());
  // SetUp emptied these lists, so a request found here could only come from this scan.
  for (auto& sim : sims()) EXPECT_TRUE(sim->get_requests().empty());
}

}  // namespace
}  // namespace zubsdk
