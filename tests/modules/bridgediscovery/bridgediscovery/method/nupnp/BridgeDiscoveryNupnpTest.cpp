// The cloud-list search against FakeDiscoveryList and bridge simulators on
// 127.0.0.2 to 127.0.0.4 (one port, the address-check port set to it), over
// real HTTP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/nupnp/BridgeDiscoveryNupnp.h"
#include "modules/bridgediscovery/bridgediscovery/method/nupnp/BridgeDiscoveryNupnpTask.h"
#include "simulator/core/BridgeSimulator.h"
#include "src/Sdk.h"
#include "support/network/http/HttpMonitor.h"
#include "test_support/LogCapture.h"
#include "test_support/LoopbackTcpListener.h"
#include "test_support/ThreadProbe.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/FakeDiscoveryList.h"
#include "test_support/discovery/ProxyRecorder.h"
#include "test_support/simulator/ThreadsButServing.h"

namespace zubsdk {
namespace {

using zub_test::DiscoveryCall;
using zub_test::DiscoveryCallbackRecorder;

// Initialised before main runs, so the guard is in place before the first test starts a search.
static const auto* const NUPNP_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

// Checks run side by side and may finish in any order, so tests sort both the expected and the
// received results before comparing. The vector is taken by value, which leaves the caller's order
// alone.
std::vector<std::string> nupnp_sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Joins raw JSON texts into an array. The comma depends on the body being longer than its opening
// bracket: no entries give "[]", two give "[a,b]". Nothing is validated, so a test can list
// malformed objects too.
std::string listing(const std::vector<std::string>& entries) {
  std::string body = "[";
  for (const std::string& entry : entries) body += (body.size() > 1 ? "," : "") + entry;
  return body + "]";
}

// The address is pasted in unescaped, so it must not contain a quote or a backslash.
std::string entry(const std::string& ip) { return R"({"id":"x","internalipaddress":")" + ip + R"("})"; }

// Counts exact matches of the config path only. A request for another path, such as the
// description, does not add to it, so the number tells how often the address was checked.
size_t config_requests(const zubsim::BridgeSimulator& sim) {
  size_t count = 0;
  for (const zubsim::SimRequest& request : sim.get_requests()) count += request.path == "/api/nouser/config" ? 1 : 0;
  return count;
}

// Three simulators and a fake cloud list, made anew for each test. A test sets the list's answer,
// runs a search and compares results written as "id@ip#api version".
class BridgeDiscoveryNupnpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Port 0 lets the system choose a free port. The other two simulators must then take the same
    // number on their own loopback addresses, because a single knob holds the check port for all
    // listed addresses.
    ASSERT_TRUE(sims[0].start("127.0.0.2", 0, &error)) << error;
    const int port = sims[0].get_port();
    ASSERT_TRUE(sims[1].start("127.0.0.3", port, &error)) << error;
    ASSERT_TRUE(sims[2].start("127.0.0.4", port, &error)) << error;
    sims[0].set_bridge_id(std::string("00AA11FFFE000002"));
    sims[1].set_bridge_id(std::string("00AA11FFFE000003"));
    sims[2].set_bridge_id(std::string("00AA11FFFE000004"));
    // One version differs from the 1.40.0 the others report, so a result carrying another bridge's
    // version would be noticed.
    sims[1].update_model([](zubsim::BridgeModel& model) { model.config.api_version = std::string("1.41.0"); });
    // Has to follow the simulators' start, as the port is known only then, and to precede any
    // search.
    BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::ip_check_port, static_cast<unsigned int>(port));
    BridgeDiscoveryConfiguration::set_bridge_discovery_url(list.base_url().c_str());
  }
  // Both settings outlive the fixture, while the list and the simulators do not. The URL is
  // pointed at a closed address so that a later search cannot depend on this test's list.
  void TearDown() override {
    zub_test::DiscoveryTestGuard::reset_tuning();
    BridgeDiscoveryConfiguration::set_bridge_discovery_url(zub_test::DiscoveryTestGuard::closed_discovery_url().c_str());
  }

  // One search on a new method object to its end.
  DiscoveryCall search_once() {
    // A fresh object per call is needed because a BridgeDiscoveryNupnp accepts one search in its
    // life; a second gets RETURN_CODE_BUSY.
    BridgeDiscoveryNupnp nupnp;
    DiscoveryCallbackRecorder recorder;
    nupnp.search(&recorder);
    EXPECT_TRUE(recorder.wait_for_calls(1, std::chrono::seconds(60)));
    // After a timeout the failure is already recorded, and an empty call is returned so that the
    // caller does not index into an empty vector.
    return recorder.calls().empty() ? DiscoveryCall{} : recorder.calls()[0];
  }

  zub_test::FakeDiscoveryList list;
  zubsim::BridgeSimulator sims[3];
};

TEST_F(BridgeDiscoveryNupnpTest, ThreeListedSimulatorsAreThreeResultsWithTheirIdsAndApiVersions) {
  list.set_answer(listing({entry("127.0.0.2"), entry("127.0.0.3"), entry("127.0.0.4")}));
  const DiscoveryCall call = search_once();
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  EXPECT_EQ(nupnp_sorted({"00AA11FFFE000002@127.0.0.2#1.40.0", "00AA11FFFE000003@127.0.0.3#1.41.0",
                          "00AA11FFFE000004@127.0.0.4#1.40.0"}),
            nupnp_sorted(call.results));
  // The whole search asks the list service once, however many bridges it names.
  EXPECT_EQ(std::vector<std::string>{"GET /api/nupnp"}, list.requests());
  // A search that really runs reports from another thread; compare the busy refusal, which arrives
  // on the caller's own.
  EXPECT_FALSE(call.on_making_thread);
}

// Shows the route from both ends: the proxy sees the request and the list does not. The list's
// answer is left unset because it must never be asked.
TEST_F(BridgeDiscoveryNupnpTest, TheListRequestGoesThroughTheConfiguredProxy) {
  zub_test::ProxyRecorder proxy;
  ASSERT_EQ(RETURN_CODE_SUCCESS, Sdk::set_proxy("127.0.0.1", static_cast<unsigned>(proxy.get_port())));
  const DiscoveryCall call = search_once();
  // The proxy is set through a static call and would affect later tests, so it is cleared as soon
  // as the search has ended.
  Sdk::clear_proxy_settings();
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  EXPECT_TRUE(call.results.empty()) << "the proxy answers a page that is not JSON";
  // A request sent to a proxy names the full URL in its first line, not just the path; that form
  // proves the client knew it was talking to one.
  EXPECT_EQ(std::vector<std::string>{"GET " + list.base_url() + "/api/nupnp HTTP/1.1"}, proxy.request_lines());
  EXPECT_TRUE(list.requests().empty());
}

TEST_F(BridgeDiscoveryNupnpTest, AnEmptyListMakesNoChecks) {
  list.set_answer("[]");
  const DiscoveryCall call = search_once();
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  EXPECT_TRUE(call.results.empty());
  for (const zubsim::BridgeSimulator& sim : sims) EXPECT_TRUE(sim.get_requests().empty());
}

// Two layers are tested. The request count shows that the repeat is removed before checking,
// rather than two equal results being merged afterwards; the second half runs the same list
// through BridgeDiscovery.
TEST_F(BridgeDiscoveryNupnpTest, ADuplicatedAddressIsCheckedOnceAndGivesOneResult) {
  list.set_answer(listing({entry("127.0.0.2"), entry("127.0.0.2")}));
  const DiscoveryCall call = search_once();
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFE000002@127.0.0.2#1.40.0"}, call.results);
  EXPECT_EQ(1u, config_requests(sims[0]));

  BridgeDiscovery discovery;
  DiscoveryCallbackRecorder recorder;
  discovery.search(BRIDGE_DISCOVERY_OPTION_NUPNP, &recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1, std::chrono::seconds(60)));
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFE000002@127.0.0.2#1.40.0"}, recorder.calls()[0].results);
}

TEST_F(BridgeDiscoveryNupnpTest, ABridgeKnownOnlyByItsDescriptionHasAnEmptyApiVersion) {
  // The config request succeeds but its body names no bridge, so the id has to come from the
  // description. The version does not: the result ends at "#" although the simulator's model says
  // 1.41.0.
  sims[1].force_answer("GET", "/api/nouser/config", 200, "{}", zubsim::BridgeSimulator::ALWAYS);
  list.set_answer(listing({entry("127.0.0.3")}));
  const DiscoveryCall call = search_once();
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFE000003@127.0.0.3#"}, call.results);
}

TEST_F(BridgeDiscoveryNupnpTest, StopWhileChecksAreHeldGivesTheConfirmedOnesAndNothingLater) {
  list.set_answer(listing({entry("127.0.0.2"), entry("127.0.0.3"), entry("127.0.0.4")}));
  // Held before the search begins, so neither simulator can answer before the stop.
  sims[1].hold();
  sims[2].hold();
  BridgeDiscoveryNupnp nupnp;
  DiscoveryCallbackRecorder recorder;
  nupnp.search(&recorder);
  auto any = [](const zubsim::SimRequest&) { return true; };
  // Waiting until all three have a request proves that the checks are under way; a stop before
  // that would test something else.
  ASSERT_TRUE(sims[1].wait_for(1, any));
  ASSERT_TRUE(sims[2].wait_for(1, any));
  ASSERT_TRUE(sims[0].wait_for(1, any));
  EXPECT_TRUE(nupnp.is_searching());
  nupnp.stop();
  ASSERT_TRUE(recorder.wait_for_calls(1));
  EXPECT_FALSE(nupnp.is_searching());
  // Released after the stopped call has arrived, which shows that stop did not wait for these
  // answers. From here on they can only come too late.
  sims[1].release();
  sims[2].release();
  const std::vector<DiscoveryCall> calls = recorder.calls();
  EXPECT_EQ(RETURN_CODE_STOPPED, calls[0].code);
  // 127.0.0.2 answered at once; its result may or may not have been taken
  // before the stop. The held ones never are.
  for (const std::string& result : calls[0].results) EXPECT_EQ("00AA11FFFE000002@127.0.0.2#1.40.0", result);
  // A second search on the same object is refused, and the first never
  // reports again.
  nupnp.search(&recorder);
  ASSERT_TRUE(recorder.wait_for_calls(2));
  EXPECT_EQ(RETURN_CODE_BUSY, recorder.calls()[1].code);
  EXPECT_TRUE(recorder.calls()[1].on_making_thread);
  // The two calls are the stop and the busy refusal, leaving none for the released answers.
  EXPECT_EQ(2u, recorder.calls().size());
}

// The first search has ended by the time the second is tried, so the refusal is about the object
// having been used, not about a search still running.
TEST_F(BridgeDiscoveryNupnpTest, ASecondSearchOnTheSameObjectIsBusyAtOnce) {
  list.set_answer(listing({entry("127.0.0.2")}));
  BridgeDiscoveryNupnp nupnp;
  DiscoveryCallbackRecorder first;
  nupnp.search(&first);
  ASSERT_TRUE(first.wait_for_calls(1, std::chrono::seconds(60)));
  DiscoveryCallbackRecorder second;
  nupnp.search(&second);
  // There is deliberately no wait here: the refusal must be delivered inside search itself.
  ASSERT_EQ(1u, second.calls().size()) << "answered before search returned";
  EXPECT_EQ(RETURN_CODE_BUSY, second.calls()[0].code);
  EXPECT_TRUE(second.calls()[0].on_making_thread);
  // The refused search did not get as far as asking the list.
  EXPECT_EQ(1u, list.requests().size());
}

TEST_F(BridgeDiscoveryNupnpTest, EntriesThatAreNotDottedIpv4AreSkippedWithTheirLineAndTheOthersChecked) {
  const std::vector<std::string> bad = {"127.0.0.2:8080", "localhost", "127.0.0.2/x?", "999.1.1.1", "::1", "127.0.0.02",
                                        " 127.0.0.2", "127.0.0"};
  // Good entries stand first and last, so a reader that gave up at the first bad one would lose
  // 127.0.0.4.
  std::vector<std::string> entries = {entry("127.0.0.3")};
  for (const std::string& text : bad) entries.push_back(entry(text));
  // An address of the wrong JSON type is logged with its value, like a bad text; an entry without
  // the key gets a message of its own.
  entries.push_back(R"({"internalipaddress":12345})");
  entries.push_back(R"({"id":"no address"})");
  entries.push_back(entry("127.0.0.4"));
  list.set_answer(listing(entries));
  zub_test::LogCapture capture;
  const DiscoveryCall call = search_once();
  EXPECT_EQ(nupnp_sorted({"00AA11FFFE000003@127.0.0.3#1.41.0", "00AA11FFFE000004@127.0.0.4#1.40.0"}),
            nupnp_sorted(call.results));
  EXPECT_TRUE(sims[0].get_requests().empty()) << "no entry aimed at 127.0.0.2 was used";
  const std::vector<std::string> messages = capture.messages();
  // Compares whole messages, so a change of wording in the search has to be made here as well.
  auto lines_of = [&](const std::string& message) { return std::count(messages.begin(), messages.end(), message); };
  const std::string skipped = "BridgeDiscoveryNupnp: thread_search: internalipaddress is not an IPv4 address, skipping: ";
  for (const std::string& text : bad) EXPECT_EQ(1, lines_of(skipped + text)) << text;
  EXPECT_EQ(1, lines_of(skipped + "12345"));
  EXPECT_EQ(1, lines_of("BridgeDiscoveryNupnp: thread_search: missing internalipaddress node"));
}

// Counts the HTTP requests in flight (performed, not yet answered) and the
// most at once, and the process's threads at most while any was performed.
class InFlightRecorder : public zubsdk_lib::HttpMonitorObserver {
 public:
  // Registration is not tied to one search: requests performed while the object lives are counted.
  // It is therefore made after the warm-up, whose requests must not count.
  InFlightRecorder() { zubsdk_lib::HttpMonitor::add_observer(this); }
  ~InFlightRecorder() { zubsdk_lib::HttpMonitor::remove_observer(this); }

  // Requests may start on several threads, hence the lock. The counter is raised before the
  // comparison, so the peak includes this request: two running and a third starting gives 3.
  // Threads are sampled only at these moments.
  void on_request_performed(const zubsdk_lib::IHttpRequest& request, int32_t) override {
    std::lock_guard<std::mutex> lock(_mutex);
    _urls.push_back(request.get_url());
    _most_in_flight = std::max(_most_in_flight, ++_in_flight);
    _most_threads = std::max(_most_threads, zub_test::thread_count_but_serving());
  }
  // A request stays in flight until this call; one that never got it would keep the count, and
  // later peaks, too high.
  void on_response_received(const zubsdk_lib::IHttpResponse&, const zubsdk_lib::HttpRequestError&) override {
    std::lock_guard<std::mutex> lock(_mutex);
    --_in_flight;
  }

  std::vector<std::string> urls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _urls;
  }
  int64_t most_in_flight() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _most_in_flight;
  }
  size_t most_threads() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _most_threads;
  }

 private:
  mutable std::mutex _mutex;  // guards every member below
  std::vector<std::string> _urls;
  int64_t _in_flight = 0;
  int64_t _most_in_flight = 0;
  size_t _most_threads = 0;
};

// Threads the search and the transport may add besides one per check in
// flight, whatever the list's length: up to 3 were seen on a loaded machine,
// against some 160 when every address had a check (and a thread) at once.
constexpr size_t SEARCH_THREADS = 8;

// A list of 10,000 entries (about 400 KB): its repeated addresses are
// checked once, only the first 64 distinct addresses are checked at all,
// at most 16 at a time, and the search ends as a short list's does.
TEST_F(BridgeDiscoveryNupnpTest, AHugeListIsCheckedInBoundedRoundsAndKeepsTheBridgesAmongItsFirstAddresses) {
  list.set_answer(listing({entry("127.0.0.4")}));
  ASSERT_EQ(1u, search_once().results.size()) << "warm-up: the transport's threads are running";
  // Taken after the warm-up so that threads the transport keeps running belong to the baseline,
  // not to the search.
  const size_t threads_before = zub_test::thread_count_but_serving();

  std::vector<std::string> entries;
  for (int i = 0; i < 200; ++i) entries.push_back(entry("127.1.0." + std::to_string(i % 50 + 1)));
  entries.push_back(entry("127.0.0.2"));  // the 51st distinct address
  for (int i = 0; static_cast<int>(entries.size()) < 9999; ++i) {
    entries.push_back(entry("127.2." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1)));
  }
  entries.push_back(entry("127.0.0.3"));  // a bridge too, far beyond the first 64
  list.set_answer(listing(entries));

  zub_test::LogCapture capture;
  InFlightRecorder recorder;
  const DiscoveryCall call = search_once();
  EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
  EXPECT_EQ(std::vector<std::string>{"00AA11FFFE000002@127.0.0.2#1.40.0"}, call.results);
  std::printf("threads before the search %zu, at most during it %zu; requests in flight at most %lld\n",
              threads_before, recorder.most_threads(), static_cast<long long>(recorder.most_in_flight()));
  const std::vector<std::string> urls = recorder.urls();
  // 1 + 64 = 65 requests, which also means that an address that does not answer is not asked a
  // second time.
  EXPECT_EQ(1u + BridgeDiscoveryNupnpTask::MAX_ADDRESSES, urls.size()) << "the list and one check per address";
  EXPECT_EQ(urls.size(), std::set<std::string>(urls.begin(), urls.end()).size()) << "no address checked twice";
  EXPECT_LE(recorder.most_in_flight(), static_cast<int64_t>(BridgeDiscoveryNupnpTask::MAX_CHECKS_IN_FLIGHT));
  EXPECT_LE(recorder.most_threads(), threads_before + BridgeDiscoveryNupnpTask::MAX_CHECKS_IN_FLIGHT + SEARCH_THREADS)
      << "threads before the search: " << threads_before;
  EXPECT_EQ(1u, config_requests(sims[0]));
  EXPECT_TRUE(sims[1].get_requests().empty());
  EXPECT_EQ(1u,
            capture.count_containing(
                "BridgeDiscoveryNupnp: the list names 9850 distinct addresses; checking the first 64, 9786 left out"));
}

TEST(BridgeDiscoveryNupnpAddressTest, EachAddressIsCheckedOnceAndOnlyTheFirstOnesAre) {
  struct Case {
    const char* name;
    std::vector<std::string> listed;
    std::vector<std::string> checked;
  };
  std::vector<std::string> sixty_five;
  for (int i = 1; i <= 65; ++i) sixty_five.push_back("10.0.0." + std::to_string(i));
  const Case cases[] = {
      {"none", {}, {}},
      {"repeats keep the first place", {"10.0.0.2", "10.0.0.1", "10.0.0.2", "10.0.0.1"}, {"10.0.0.2", "10.0.0.1"}},
      {"the first 64 of 65", sixty_five, std::vector<std::string>(sixty_five.begin(), sixty_five.begin() + 64)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.checked, BridgeDiscoveryNupnpTask::addresses_to_check(c.listed)) << c.name;
  }
}

// The whole text must match: a valid address with a port, a blank or a slash after it is refused.
// Octets run from 0 to 255 without leading zeros, which some address parsers would read as octal.
TEST(BridgeDiscoveryNupnpAddressTest, OnlyFourDecimalOctetsAreAnAddress) {
  const struct {
    const char* text;
    bool address;
  } cases[] = {
      {"192.168.1.2", true}, {"0.0.0.0", true},      {"255.255.255.255", true}, {"10.0.0.5:8080", false},
      {"256.1.1.1", false},  {"1.2.3", false},       {"1.2.3.4.5", false},      {"1.2.3.4 ", false},
      {"01.2.3.4", false},   {"1..3.4", false},      {"", false},               {"a.b.c.d", false},
      {"1.2.3.4/", false},   {"1234.1.1.1", false},  {"1.2.3.-4", false},       {"::ffff:1.2.3.4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.address, BridgeDiscoveryNupnpTask::is_dotted_ipv4(c.text)) << c.text;
}

// The caller cannot tell a failing service from an empty list by the result: both are a success
// without bridges.
TEST_F(BridgeDiscoveryNupnpTest, AServiceThatFailsGivesAnEmptyListAndSuccess) {
  zub_test::LoopbackTcpListener hangs_up(zub_test::LoopbackTcpListener::BEHAVIOUR_CLOSE_AT_ONCE);
  const struct {
    const char* what;
    int status;
    std::string body;
    std::string url;  // empty: the fake list
  } cases[] = {
      {"500 with an error page", 500, R"({"error":"internal"})", ""},
      {"not JSON", 200, "<html>list</html>", ""},
      {"an empty body", 200, "", ""},
      {"a root that is a text", 200, R"("127.0.0.2")", ""},
      {"a connection closed without an answer", 200, "", "http://127.0.0.1:" + std::to_string(hangs_up.get_port())},
      {"nothing listening", 200, "", zub_test::DiscoveryTestGuard::closed_discovery_url()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    list.set_answer(c.body, c.status);
    // The URL is changed for this one search and put back right after it, so the next case reaches
    // the fake list again.
    if (!c.url.empty()) BridgeDiscoveryConfiguration::set_bridge_discovery_url(c.url.c_str());
    const DiscoveryCall call = search_once();
    BridgeDiscoveryConfiguration::set_bridge_discovery_url(list.base_url().c_str());
    EXPECT_EQ(RETURN_CODE_SUCCESS, call.code);
    EXPECT_TRUE(call.results.empty());
  }
  EXPECT_TRUE(sims[0].get_requests().empty());
}

// Stop and destruction racing the last check's completion (the
// ThreadSanitizer run looks at the executor, the HTTP client's threads and
// the delivery threads).
TEST_F(BridgeDiscoveryNupnpTest, StopAndDestroyRaceTheLastCheck) {
  list.set_answer(listing({entry("127.0.0.2")}));
  // Rounds 0, 4, 8 and 12 stop at once, without waiting for the check. Rounds 2, 6, 10 and 14 stop
  // once the check has reached the simulator, and odd rounds only destroy the object at that
  // point.
  for (int round = 0; round < 16; ++round) {
    // Declared outside the inner block so that it outlives the search object and can still take a
    // call delivered during or after the destruction.
    DiscoveryCallbackRecorder recorder;
    {
      auto nupnp = std::make_unique<BridgeDiscoveryNupnp>();
      // The simulator keeps its requests across rounds, so the wait below needs the count from
      // before this search.
      const size_t before = sims[0].get_requests().size();
      nupnp->search(&recorder);
      if (round % 4 != 0) {
        ASSERT_TRUE(sims[0].wait_for(before + 1, [](const zubsim::SimRequest&) { return true; }));
      }
      if (round % 2 == 0) nupnp->stop();
      nupnp.reset();
    }
    ASSERT_TRUE(recorder.wait_for_calls(1));
    EXPECT_EQ(1u, recorder.calls().size());
    const DiscoveryCall call = recorder.calls()[0];
    // Either outcome of the race is valid, but a success must carry the bridge. A stopped call may
    // or may not have it, so its results are not compared.
    if (call.code == RETURN_CODE_SUCCESS) {
      EXPECT_EQ(std::vector<std::string>{"00AA11FFFE000002@127.0.0.2#1.40.0"}, call.results);
    } else {
      EXPECT_EQ(RETURN_CODE_STOPPED, call.code);
    }
  }
}

}  // namespace
}  // namespace zubsdk
