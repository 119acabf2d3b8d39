// The IP scan's pre-check on loopback: ports that listen on 127.0.0.2, .3,
// .4 and .200 (one port number, the address-check port set to it) are
// reachable; every other address of 127.0.0.0/24 refuses at once. Two cases
// run in a child process of their own, because they use up or crowd the
// process's descriptors.
#include <fcntl.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.h"
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheckNoop.h"
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/posix/BridgeDiscoveryIpscanPreCheckProbe.h"
#include "test_support/LogCapture.h"
#include "test_support/Subprocess.h"
#include "test_support/discovery/DiscoveryTestGuard.h"
#include "test_support/discovery/ListeningPort.h"

namespace zubsdk {
namespace {

static const auto* const PRE_CHECK_DISCOVERY_GUARD = zub_test::DiscoveryTestGuard::install();

constexpr char PRE_CHECK_CHILD_MARKER[] = "ZUB_PRE_CHECK_TEST_CHILD";

const std::vector<std::string> EXPECTED_REACHABLE = {"127.0.0.200", "127.0.0.4", "127.0.0.3", "127.0.0.2"};

// Listening ports on the four reachable addresses, the check port set to
// theirs for as long as they live.
class ReachableLoopbackHosts {
 public:
  ReachableLoopbackHosts() {
    // The scan of 127.0.0.0/24 would count a stranger on the port as
    // reachable.
    const int port = zub_test::port_alone_on_loopback("127.0.0.2");
    for (const char* address : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.200"}) {
      _ports.push_back(std::make_unique<zub_test::ListeningPort>(address, port));
    }
    BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::ip_check_port, static_cast<unsigned int>(port));
  }
  ~ReachableLoopbackHosts() { zub_test::DiscoveryTestGuard::reset_tuning(); }

  bool ready() const {
    return std::all_of(_ports.begin(), _ports.end(), [](const auto& port) { return port->get_port() > 0; });
  }

 private:
  std::vector<std::unique_ptr<zub_test::ListeningPort>> _ports;
};

// The guard of the loopback cases: a listener on another loopback address,
// or on every address, is someone else's; the owned ones are not.
TEST(BridgeDiscoveryIpscanPreCheckTest, TheLoopbackGuardSeesAListenerOnAnotherAddressOnly) {
  zub_test::ListeningPort own("127.0.0.2", 0);
  const int port = own.get_port();
  ASSERT_GT(port, 0);
  EXPECT_FALSE(zub_test::another_listens_on_loopback_port(port, {"127.0.0.2"}));
  {
    zub_test::ListeningPort stranger("127.0.0.9", port);
    ASSERT_EQ(port, stranger.get_port());
    EXPECT_TRUE(zub_test::another_listens_on_loopback_port(port, {"127.0.0.2"}));
    EXPECT_FALSE(zub_test::another_listens_on_loopback_port(port, {"127.0.0.2", "127.0.0.9"}));
  }
  EXPECT_FALSE(zub_test::another_listens_on_loopback_port(port, {"127.0.0.2"}));
}

std::vector<std::string> reachable_of(BridgeDiscoveryIpscanPreCheck& pre_check,
                                      const std::vector<std::string>& ips) {
  std::vector<std::string> reached;
  pre_check.filter_reachable_ips(ips, [&](const std::string& ip) { reached.push_back(ip); });
  return reached;
}

std::vector<std::string> loopback_subnet() { return BridgeDiscoveryMethodUtil::list_ips_from_subnets({"127.0.0.1"}); }

TEST(BridgeDiscoveryIpscanPreCheckTest, NoopPassesEveryAddressInListOrder) {
  BridgeDiscoveryIpscanPreCheckNoop noop;
  const std::vector<std::string> ips = {"10.0.0.9", "10.0.0.1", "10.0.0.9"};
  EXPECT_EQ(ips, reachable_of(noop, ips));
  EXPECT_TRUE(reachable_of(noop, {}).empty());
}

TEST(BridgeDiscoveryIpscanPreCheckTest, InstanceIsTheProbeUntilReplaced) {
  const std::shared_ptr<BridgeDiscoveryIpscanPreCheck> first = BridgeDiscoveryIpscanPreCheck::get_instance();
  ASSERT_NE(nullptr, first);
  EXPECT_NE(nullptr, dynamic_cast<BridgeDiscoveryIpscanPreCheckProbe*>(first.get()));
  EXPECT_EQ(first, BridgeDiscoveryIpscanPreCheck::get_instance()) << "made once and kept";

  auto noop = std::make_shared<BridgeDiscoveryIpscanPreCheckNoop>();
  BridgeDiscoveryIpscanPreCheck::set_instance(noop);
  EXPECT_EQ(noop, BridgeDiscoveryIpscanPreCheck::get_instance());

  BridgeDiscoveryIpscanPreCheck::set_instance(nullptr);
  const std::shared_ptr<BridgeDiscoveryIpscanPreCheck> again = BridgeDiscoveryIpscanPreCheck::get_instance();
  EXPECT_NE(nullptr, dynamic_cast<BridgeDiscoveryIpscanPreCheckProbe*>(again.get()));
}

// Installing while scans take the instance: no torn pointer, and a replaced
// instance lives on for whoever still holds it (the ThreadSanitizer run
// shows the race this used to be).
TEST(BridgeDiscoveryIpscanPreCheckTest, InstanceSwapsRaceFreeWithReaders) {
  std::atomic<bool> done{false};
  std::atomic<int> taken{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i) {
    readers.emplace_back([&] {
      while (!done.load()) {
        std::shared_ptr<BridgeDiscoveryIpscanPreCheck> pre_check = BridgeDiscoveryIpscanPreCheck::get_instance();
        if (pre_check) {
          pre_check->filter_reachable_ips({}, [](const std::string&) {});
          taken.fetch_add(1);
        }
      }
    });
  }
  // Swaps go on until the readers have taken the instance many times: on a
  // loaded machine the readers may not start before 2,000 swaps are done.
  for (int i = 0; i < 2000 || taken.load() < 100; ++i) {
    BridgeDiscoveryIpscanPreCheck::set_instance(std::make_shared<BridgeDiscoveryIpscanPreCheckNoop>());
  }
  done = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_GT(taken.load(), 0);
  BridgeDiscoveryIpscanPreCheck::set_instance(nullptr);
}

TEST(BridgeDiscoveryIpscanPreCheckTest, ProbeReportsTheListeningAddressesFromTheTopDown) {
  ReachableLoopbackHosts hosts;
  ASSERT_TRUE(hosts.ready());
  BridgeDiscoveryIpscanPreCheckProbe probe;
  std::vector<std::string> reached = reachable_of(probe, loopback_subnet());
  std::vector<std::string> as_set = reached;
  std::sort(as_set.begin(), as_set.end());
  std::vector<std::string> expected_set = EXPECTED_REACHABLE;
  std::sort(expected_set.begin(), expected_set.end());
  EXPECT_EQ(expected_set, as_set);
  // On loopback every connect completes within the first pass, which
  // reports in probe order: .254 downwards.
  EXPECT_EQ(EXPECTED_REACHABLE, reached);
  EXPECT_TRUE(reachable_of(probe, {}).empty());
}

TEST(BridgeDiscoveryIpscanPreCheckTest, AddressesThatAreNotDottedIpv4AreSkippedAlone) {
  ReachableLoopbackHosts hosts;
  ASSERT_TRUE(hosts.ready());
  BridgeDiscoveryIpscanPreCheckProbe probe;
  zub_test::LogCapture capture;
  const std::vector<std::string> reached = reachable_of(probe, {"127.0.0.2", "localhost", "127.0.0.3:80", "127.0.0.4"});
  EXPECT_EQ((std::vector<std::string>{"127.0.0.4", "127.0.0.2"}), reached);
  EXPECT_EQ(1u, capture.count_containing("BridgeDiscoveryIpscan: socket error, skipping localhost"));
  EXPECT_EQ(1u, capture.count_containing("BridgeDiscoveryIpscan: socket error, skipping 127.0.0.3:80"));
}

// Descriptors numbered past FD_SETSIZE (1024) are watched like any other.
TEST(BridgeDiscoveryIpscanPreCheckTest, ProbeWorksWithDescriptorsPastTheSelectSetSize) {
  if (!zub_test::is_rerun(PRE_CHECK_CHILD_MARKER)) {
    const zub_test::ProgramEnd end = zub_test::rerun_self(zub_test::current_test_filter(), PRE_CHECK_CHILD_MARKER);
    EXPECT_TRUE(end.started);
    EXPECT_EQ(-1, end.signal) << "the child died of a signal";
    EXPECT_EQ(0, end.exit_code) << "the child's failures are above";
    return;
  }
  rlimit limit{};
  ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &limit));
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < 1500) {
    GTEST_SKIP() << "the descriptor limit (" << limit.rlim_max << ") is too low to open 1,100 files";
  }
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? 4096 : std::min<rlim_t>(limit.rlim_max, 4096);
  ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &limit));
  std::vector<int> crowd;
  for (int i = 0; i < 1100; ++i) {
    const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    crowd.push_back(descriptor);
  }
  ASSERT_GE(crowd.back(), 1100);

  ReachableLoopbackHosts hosts;
  ASSERT_TRUE(hosts.ready());
  BridgeDiscoveryIpscanPreCheckProbe probe;
  std::vector<std::string> reached = reachable_of(probe, loopback_subnet());
  std::sort(reached.begin(), reached.end());
  std::vector<std::string> expected = EXPECTED_REACHABLE;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, reached);
  for (int descriptor : crowd) ::close(descriptor);
}

// No descriptor left at all: the pre-check ends and counts every address
// unreachable, with one line.
TEST(BridgeDiscoveryIpscanPreCheckTest, ProbeEndsWhenNoSocketCanBeMade) {
  if (!zub_test::is_rerun(PRE_CHECK_CHILD_MARKER)) {
    const zub_test::ProgramEnd end = zub_test::rerun_self(zub_test::current_test_filter(), PRE_CHECK_CHILD_MARKER);
    EXPECT_TRUE(end.started);
    EXPECT_EQ(-1, end.signal) << "the child died of a signal";
    EXPECT_EQ(0, end.exit_code) << "the child's failures are above";
    return;
  }
  ReachableLoopbackHosts hosts;
  ASSERT_TRUE(hosts.ready());
  BridgeDiscoveryIpscanPreCheckProbe probe;
  zub_test::LogCapture capture;
  // The same calls and an error line once while descriptors are free: the
  // undefined-behaviour sanitizer checks a type on its first use with a
  // pipe, and would report a fault where there is none.
  EXPECT_TRUE(reachable_of(probe, {"not an address"}).empty());
  rlimit limit{};
  ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &limit));
  limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 512);  // keeps the filling short
  ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &limit));
  std::vector<int> filler;
  for (;;) {
    const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) break;
    filler.push_back(descriptor);
  }
  const int open_error = errno;
  const std::vector<std::string> reached = reachable_of(probe, loopback_subnet());
  for (int descriptor : filler) ::close(descriptor);
  EXPECT_EQ(EMFILE, open_error);
  EXPECT_TRUE(reached.empty());
  EXPECT_EQ(1u, capture.count_containing("counting the remaining 254 addresses unreachable"));
}

}  // namespace
}  // namespace zubsdk
