// NetLab: a small LAN inside network namespaces the test makes itself, so
// discovery can multicast, scan and connect without reaching any real
// interface. Nothing inside can leave the machine: there is no route and no
// link to the host.
//
// Entering: a lab executable re-runs its lab tests once in a user and
// network namespace of its own ("unshare -rn"); ZUB_NETLAB_RUNNER defines
// that test. It skips, with the reason, where such namespaces cannot be
// made. Lab tests begin with ZUB_REQUIRE_NETLAB(), which skips them outside
// the re-run. One lab is built per process, on first use, and shared by the
// tests of the run (a lab costs seconds).
//
// Inside:
//   - lo up; a bridge br0; the test's own interface ven0 at 10.77.0.1/24,
//     its veth peer on br0; a route of 224.0.0.0/4 to ven0 (without it,
//     joining the SSDP group "on any interface" fails).
//   - add_host(n): a host 10.77.0.n in a network namespace of its own (a
//     holder process keeps it), linked to br0 by a veth pair whose far end
//     is named ven1 there.
//   - Host::run_inside(fn): fn on a thread that entered the host's
//     namespace; sockets opened there stay there and may be served from
//     any thread afterwards (how in-process simulators become hosts).
//   - Host::spawn(argv): an executable run in the host's namespace.
//
// Every holder and spawned process ends with the test process.
//
// Threads: use the lab from the test's thread; run_inside blocks until fn
// has returned.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zub_test {

class NetLab {
 public:
  class Host {
   public:
    Host(int number, pid_t holder, int holder_pipe);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // "10.77.0.<n>"; empty for a host without a link.
    const std::string& address() const { return _address; }
    pid_t holder() const { return _holder; }

    // Runs fn on a thread inside the host's namespace and waits for it.
    // False when the namespace could not be entered (fn did not run).
    bool run_inside(const std::function<void()>& fn) const;

    // Starts argv (argv[0] a path) inside the host's namespace; its pid, or
    // -1. The process is killed when the test process ends at the latest.
    pid_t spawn(const std::vector<std::string>& argv) const;

   private:
    friend class NetLab;
    std::string _address;
    pid_t _holder;
    int _holder_pipe;  // the write end of the holder's standard input; closing it ends the holder
  };

  // Whether this process is the lab re-run.
  static bool inside();
  // Whether user and network namespaces can be made here ("unshare -rn").
  static bool available();
  // Re-runs the tests of filter inside a fresh namespace; how it ended.
  static int run_tests_inside(const std::string& filter);

  // The process's lab, built on first use (inside() only). Null, with a
  // test failure, when it could not be built.
  static NetLab* get();

  // The host 10.77.0.n, made on first request and kept; null on failure.
  Host* add_host(int n);
  // A namespace with only lo, not linked to the lab.
  Host* add_isolated_host();

  // Adds or removes the multicast route of ven0.
  bool set_multicast_route(bool present);

  // Interfaces listed by getifaddrs that are neither lo nor the lab's, and
  // whether a default route exists; both must be empty/false.
  static std::vector<std::string> foreign_interfaces();
  static bool has_default_route();

  static constexpr const char* OWN_ADDRESS = "10.77.0.1";
  static constexpr const char* INSIDE_MARKER = "ZUB_NETLAB_INSIDE";

 private:
  NetLab() = default;
  bool build();
  std::unique_ptr<Host> make_host(int number, bool linked);

  std::map<int, std::unique_ptr<Host>> _hosts;
  std::vector<std::unique_ptr<Host>> _isolated;
};

}  // namespace zub_test

// First line of a lab test: skips it outside the lab's re-run.
#define ZUB_REQUIRE_NETLAB()                                                                   \
  do {                                                                                         \
    if (!::zub_test::NetLab::inside()) {                                                       \
      GTEST_SKIP() << "runs inside the network-namespace lab (the NetLabRunner test re-runs it)"; \
    }                                                                                          \
  } while (0)

// Defines the test that re-runs the lab tests of filter (a gtest filter,
// e.g. "*LabTest.*") in a namespace of their own.
#define ZUB_NETLAB_RUNNER(filter)                                                                          \
  TEST(NetLabRunner, RunsTheLabTestsInANetworkNamespaceOfTheirOwn) {                                      \
    if (::zub_test::NetLab::inside()) GTEST_SKIP() << "already inside the lab";                           \
    if (!::zub_test::NetLab::available()) {                                                                \
      GTEST_SKIP() << "cannot create user and network namespaces here (\"unshare -rn\" with iproute2); "   \
                      "the lab tests do not run";                                                          \
    }                                                                                                      \
    EXPECT_EQ(0, ::zub_test::NetLab::run_tests_inside(filter)) << "the lab run failed; its output is above"; \
  }
