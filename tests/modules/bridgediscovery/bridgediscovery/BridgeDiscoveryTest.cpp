// BridgeDiscovery with fake methods: which methods run and in what order,
// the merge, refusals, stopping and destruction (also from inside the
// application's callback), and searching again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "test_support/discovery/DiscoveryCallbackRecorder.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/FakeDiscoveryMethod.h"

namespace {

using zub_test::DiscoveryCallbackRecorder;
using zub_test::FakeDiscoveryMethods;
using BridgeDiscoveryDelivery = zub_test::FakeDiscoveryMethods::Delivery;
using zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN;
using zubsdk::BRIDGE_DISCOVERY_OPTION_NUPNP;
using zubsdk::BRIDGE_DISCOVERY_OPTION_UPNP;
using zubsdk::BridgeDiscovery;
using zubsdk::BridgeDiscoveryResult;

// Runs real BridgeDiscovery objects against scripted fake methods and checks what the
// application's callback receives. A test scripts results for each option, starts a search with a
// recorder as callback, and then compares the recorded calls with the event log of the fakes.
// Searches run on another thread, so tests wait for an event or a call before they look at the
// outcome. Fakes set to WHEN_RELEASED hold a search open, which makes the busy, stop and destroy
// cases repeatable.
const auto* const BRIDGE_DISCOVERY_TEST_GUARD = zub_test::DiscoveryTestGuard::install();

// Builds a script that reports the given bridges. Delivery is immediate unless a test asks for
// WHEN_RELEASED to keep the search running.
FakeDiscoveryMethods::Script found(std::vector<BridgeDiscoveryResult> results,
                                   BridgeDiscoveryDelivery delivery = BridgeDiscoveryDelivery::AT_ONCE) {
  FakeDiscoveryMethods::Script script;
  script.results = std::move(results);
  script.delivery = delivery;
  return script;
}

// The events of one kind ("search", "stop", ...), in order, as letters.
std::string letters(const std::vector<std::string>& events, const std::string& kind) {
  std::string result;
  for (const std::string& event : events) {
    // rfind with position 0 matches only at the start of the event. For kind "search", the event
    // "search U" adds "U", while "stop N" adds nothing. The space in the prefix keeps a kind from
    // matching a longer word that begins the same way.
    if (event.rfind(kind + " ", 0) == 0) result += event.substr(kind.size() + 1);
  }
  return result;
}

class BridgeDiscoveryTest : public ::testing::Test {
 protected:
  // Gives each method one bridge with an id of its own, so no result is lost in the merge and a
  // result tells which method found it.
  void script_all_three() {
    fakes.script(BRIDGE_DISCOVERY_OPTION_UPNP, found({{"AAAAAAFFFE000001", "127.0.0.2", ""}}));
    fakes.script(BRIDGE_DISCOVERY_OPTION_NUPNP, found({{"AAAAAAFFFE000002", "127.0.0.3", "1.40.0"}}));
    fakes.script(BRIDGE_DISCOVERY_OPTION_IPSCAN, found({{"AAAAAAFFFE000003", "127.0.0.4", "1.40.0"}}));
  }

  // A fixture member outlives the locals of the test body, so the scripts are still there while a
  // BridgeDiscovery local is being destroyed.
  FakeDiscoveryMethods fakes;
};

TEST_F(BridgeDiscoveryTest, OptionsChooseTheMethodsWhichAlwaysRunUpnpThenNupnpThenIpScan) {
  struct Case {
    int options;
    zubsdk::ReturnCode code;
    std::string searched;  // letters, in order
  };
  // The options are bits: 1 is UPnP, 2 is the IP scan and 4 is N-UPnP. So 5 runs "UN", and 7 runs
  // "UNI" although the scan has a lower bit than N-UPnP. Bits 8 and 16 choose no method: alone
  // they are refused, and 8 added to the other three changes nothing.
  const Case cases[] = {
      {0, zubsdk::RETURN_CODE_MISSING_DISCOVERY_METHODS, ""},
      {8, zubsdk::RETURN_CODE_MISSING_DISCOVERY_METHODS, ""},
      {16, zubsdk::RETURN_CODE_MISSING_DISCOVERY_METHODS, ""},
      {1, zubsdk::RETURN_CODE_SUCCESS, "U"},
      {5, zubsdk::RETURN_CODE_SUCCESS, "UN"},
      {7, zubsdk::RETURN_CODE_SUCCESS, "UNI"},
      {2 | 4 | 1 | 8, zubsdk::RETURN_CODE_SUCCESS, "UNI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("options " + std::to_string(c.options));
    // Fresh fakes for each case, so the event log holds the letters of this case alone. They are
    // declared before the discovery and therefore destroyed after it.
    FakeDiscoveryMethods local;
    local.script(BRIDGE_DISCOVERY_OPTION_UPNP, found({{"AAAAAAFFFE000001", "127.0.0.2", ""}}));
    local.script(BRIDGE_DISCOVERY_OPTION_NUPNP, found({{"AAAAAAFFFE000002", "127.0.0.3", "1.40.0"}}));
    local.script(BRIDGE_DISCOVERY_OPTION_IPSCAN, found({{"AAAAAAFFFE000003", "127.0.0.4", "1.40.0"}}));
    BridgeDiscovery discovery;
    DiscoveryCallbackRecorder recorder;
    discovery.search(c.options, &recorder);
    if (c.code == zubsdk::RETURN_CODE_MISSING_DISCOVERY_METHODS) {
      // Delivered before search returned, on the caller's thread.
      const auto calls = recorder.calls();
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].code, c.code);
      EXPECT_TRUE(calls[0].results.empty());
      EXPECT_TRUE(calls[0].on_making_thread);
      EXPECT_FALSE(discovery.is_searching());
      continue;
    }
    ASSERT_TRUE(recorder.wait_for_calls(1));
    // The calls are read after the stop, so a second answer caused by stopping a finished search
    // would be counted.
    discovery.stop();
    const auto calls = recorder.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].code, c.code);
    EXPECT_FALSE(calls[0].on_making_thread);
    // Each fake reports one distinct id, so the number of letters is also the number of results:
    // "UN" means two.
    EXPECT_EQ(calls[0].results.size(), c.searched.size());
    EXPECT_EQ(letters(local.events(), "search"), c.searched);
    // Every method object is made up front and deleted by the search thread.
    EXPECT_EQ(letters(local.events(), "create"), c.searched);
  }
  EXPECT_EQ(FakeDiscoveryMethods::live_instances(), 0);
}

TEST_F(BridgeDiscoveryTest, ASecondSearchIsBusyOnItsCallersThreadWhileTheFirstCompletes) {
  fakes.script(BRIDGE_DISCOVERY_OPTION_UPNP, found({{"AAAAAAFFFE000001", "127.0.0.2", ""}}, BridgeDiscoveryDelivery::WHEN_RELEASED));
  BridgeDiscovery discovery;
  DiscoveryCallbackRecorder first;
  DiscoveryCallbackRecorder second;
  discovery.search(1, &first);
  // Once the fake has logged its search it holds its results until released, so the first search
  // cannot end before the second one is tried.
  ASSERT_TRUE(fakes.wait_for_event("search U"));
  discovery.search(1, &second);
  auto refused = second.calls();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].code, zubsdk::RETURN_CODE_BUSY);
  EXPECT_TRUE(refused[0].results.empty());
  EXPECT_TRUE(refused[0].on_making_thread);

  fakes.release(BRIDGE_DISCOVERY_OPTION_UPNP);
  ASSERT_TRUE(first.wait_for_calls(1));
  discovery.stop();
  const auto calls = first.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, zubsdk::RETURN_CODE_SUCCESS);
  // The recorder writes a result as id@ip#version. The version is empty here, so nothing follows
  // the #.
  EXPECT_EQ(calls[0].results, std::vector<std::string>{"AAAAAAFFFE000001@127.0.0.2#"});
  // A single U shows that the refused search never reached a method.
  EXPECT_EQ(letters(fakes.events(), "search"), "U");
}

TEST_F(BridgeDiscoveryTest, ANullCallbackStartsNothingAndGetsNothing) {
  script_all_three();
  BridgeDiscovery discovery;
  // Options 7 would start all three methods, so the null callback is the only reason for the empty
  // event log.
  discovery.search(7, nullptr);
  EXPECT_FALSE(discovery.is_searching());
  discovery.stop();
  EXPECT_TRUE(fakes.events().empty());
}

TEST_F(BridgeDiscoveryTest, TheFirstReportOfAnIdWinsWithinAndAcrossMethods) {
  fakes.script(BRIDGE_DISCOVERY_OPTION_UPNP, found({{"AAAAAAFFFE000001", "127.0.0.2", ""},
                                                    {"AAAAAAFFFE000001", "127.0.0.9", "dup-in-upnp"},
                                                    {"", "127.0.0.5", ""}}));
  fakes.script(BRIDGE_DISCOVERY_OPTION_NUPNP, found({{"AAAAAAFFFE000002", "127.0.0.3", "1.40.0"},
                                                     {"AAAAAAFFFE000001", "127.0.0.2", "1.40.0"}}));
  fakes.script(BRIDGE_DISCOVERY_OPTION_IPSCAN, found({{"AAAAAAFFFE000002", "127.0.0.3", "from-scan"},
                                                      {"", "127.0.0.6", ""},
                                                      {"AAAAAAFFFE000003", "127.0.0.4", "1.41.0"}}));
  BridgeDiscovery discovery;
  DiscoveryCallbackRecorder recorder;
  discovery.search(7, &recorder);
  ASSERT_TRUE(recorder.wait_for_calls(1));
  const std::vector<std::string> expected = {"AAAAAAFFFE000001@127.0.0.2#", "@127.0.0.5#",
                                             "AAAAAAFFFE000002@127.0.0.3#1.40.0",
                                             "AAAAAAFFFE000003@127.0.0.4#1.41.0"};
  EXPECT_EQ(recorder.calls()[0].results, expected);
  EXPECT_EQ(recorder.calls()[0].code, zubsdk::RETURN_CODE_SUCCESS);
}

TEST_F(BridgeDiscoveryTest, StopDuringTheSecondMethodDeliversBothMethodsResultsStoppedAndTheThirdNeverStarts) {
  fakes.script(BRIDGE_DISCOVERY_OPTION_UPNP, found({{"AAAAAAFFFE000001", "127.0.0.2", ""}}));
  fakes.script(BRIDGE_DISCOVERY_OPTION_NUPNP,
               found({{"AAAAAAFFFE000002", "127.0.0.3", "1.40.0"}}, BridgeDiscoveryDelivery::WHEN_RELEASED));
  fakes.script(BRIDGE_DISCOVERY_OPTION_IPSCAN, found({{"AAAAAAFFFE000003", "127.0.0.4", ""}}));
  BridgeDiscovery discovery;
  DiscoveryCallbackRecorder recorder;
  discovery.search(7, &recorder);
  // N-UPnP starts only after UPnP has ended, so at this event the first result is already in and
  // the second method is being held.
  ASSERT_TRUE(fakes.wait_for_event("search N"));
  discovery.stop();
  ASSERT_TRUE(recorder.wait_for_calls(1));
  const auto calls = recorder.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, zubsdk::RETURN_CODE_STOPPED);
  const std::vector<std::string> expected = {"AAAAAAFFFE000001@127.0.0.2#", "AAAAAAFFFE000002@127.0.0.3#1.40.0"};
  // The held method still hands over its bridge when it is stopped, and that partial result is
  // delivered along with the code STOPPED.
  EXPECT_EQ(calls[0].results, expected);
  EXPECT_EQ(letters(fakes.events(), "search"), "UN");
  // Only the running method is told to stop: UPnP had finished and the scan never began.
  EXPECT_EQ(letters(fakes.events(), "stop"), "N");
  EXPECT_EQ(FakeDiscoveryMethods::live_instances(), 0);
}

TEST_F(BridgeDiscoveryTest, DestroyingDuringASearchDeliversExactlyOneStopped) {
  fakes.script(BRIDGE_DISCOVERY_OPTION_UPNP, found({{"AAAAAAFFFE000001", "127.0.0.2", ""}}, BridgeDiscoveryDelivery::WHEN_RELEASED));
  DiscoveryCallbackRecorder recorder;
  {
    // The inner scope ends while the fake still holds its results. Nothing has released it, so the
    // answer can only come from the destructor ending the search.
    BridgeDiscovery discovery;
    discovery.search(1, &recorder);
    ASSERT_TRUE(fakes.wait_for_event("search U"));
  }
  ASSERT_TRUE(recorder.wait_for_calls(1));
  // A second call would have to come from a thread still running: wait for a
  // search of another object to end first, so any stray call had its chance.
  {
    BridgeDiscovery other;
    DiscoveryCallbackRecorder other_recorder;
    // The script still says WHEN_RELEASED, so without this release the other search would not end
    // by itself.
    fakes.release(BRIDGE_DISCOVERY_OPTION_UPNP);
    other.search(1, &other_recorder);
    ASSERT_TRUE(other_recorder.wait_for_calls(1));
  }
  const auto calls = recorder.calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, zubsdk::RETURN_CODE_STOPPED);
  EXPECT_EQ(calls[0].results, std::vector<std::string>{"AAAAAAFFFE000001@127.0.0.2#"});
  EXPECT_EQ(FakeDiscoveryMethods::live_instances(), 0);
}

TEST_F(BridgeDiscoveryTest, TheCallbackSeesTheSearchEndedMayStopOrDestroyAndTheObjectSearchesAgain) {
  script_all_three();
  // Stop from inside the callback, then search again with the same object.
  auto discovery = std::make_unique<BridgeDiscovery>();
  // The recorder is given the discovery so that it can note, during the call, whether a search is
  // still running.
  DiscoveryCallbackRecorder stopping(discovery.get());
  BridgeDiscovery* raw = discovery.get();
  // This stop runs inside the callback, so it has to return without waiting for that same callback
  // to finish.
  stopping.set_hook([raw] { raw->stop(); });
  discovery->search(5, &stopping);
  ASSERT_TRUE(stopping.wait_for_calls(1));
  EXPECT_FALSE(stopping.calls()[0].was_searching);
  EXPECT_EQ(stopping.calls()[0].code, zubsdk::RETURN_CODE_SUCCESS);

  DiscoveryCallbackRecorder again(discovery.get());
  // Option 2 is the IP scan alone, so the one expected bridge is the scan's. The earlier stop must
  // not carry over into this search.
  discovery->search(2, &again);
  ASSERT_TRUE(again.wait_for_calls(1));
  EXPECT_EQ(again.calls()[0].code, zubsdk::RETURN_CODE_SUCCESS);
  EXPECT_EQ(again.calls()[0].results, std::vector<std::string>{"AAAAAAFFFE000003@127.0.0.4#1.40.0"});

  // Destroy from inside the callback.
  DiscoveryCallbackRecorder destroying(discovery.get());
  destroying.set_hook([&discovery, &destroying] {
    // The recorder's pointer is cleared before the object is deleted, so that the recorder cannot
    // ask a destroyed discovery for its state.
    destroying.set_discovery(nullptr);
    discovery.reset();
  });
  discovery->search(7, &destroying);
  ASSERT_TRUE(destroying.wait_for_calls(1));
  EXPECT_EQ(destroying.calls()[0].results.size(), 3u);
  EXPECT_EQ(discovery, nullptr);
  EXPECT_EQ(FakeDiscoveryMethods::live_instances(), 0);
}

}  // namespace
