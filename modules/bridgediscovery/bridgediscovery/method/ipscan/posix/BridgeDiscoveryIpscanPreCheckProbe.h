// The POSIX pre-check of the IP scan: a non-blocking TCP connect to the
// address-check port of every address, all watched together, so a /24 is
// decided in about one probe deadline instead of 254 blocking connects (the
// port and the deadline are knobs of BridgeDiscoveryTuning). An address
// whose connect completes is reachable; a refused or failed connect, one
// still silent at its deadline, and any socket error are not.
//
// The list is consumed from its end (a /24 list from .254 downwards), at
// most MAX_PENDING_PROBES at a time. Every 100 ms the pending probes are
// looked at with poll (never select: a process embedding the library may
// hold descriptors numbered past FD_SETSIZE); the reachable ones of a pass
// are reported in pending order. When no socket can be made while nothing
// is pending, the addresses left count as unreachable (one error line).
//
// Threads: filter_reachable_ips runs on its caller's thread and reports
// there; it does not look at any stop request (it ends within one probe
// deadline of its last address). No state is kept between calls.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.h"

namespace zubsdk {

// One pending probe.
struct AsyncSocket {
  enum ProbeState : int {
    PROBE_CONNECTING = 1,
    PROBE_CONNECTED = 2,
    PROBE_FAILED = 3,  // refused, failed or timed out
    PROBE_SOCKET_ERROR = 5,
  };

  int descriptor = -1;
  std::string address;
  int state = PROBE_CONNECTING;
  std::chrono::steady_clock::time_point deadline;
};

// Closes the descriptor and deletes the record.
struct AsyncSocketCloser {
  void operator()(AsyncSocket* probe) const;
};
using AsyncSocketPtr = std::unique_ptr<AsyncSocket, AsyncSocketCloser>;

class BridgeDiscoveryIpscanPreCheckProbe : public BridgeDiscoveryIpscanPreCheck {
 public:
  static constexpr size_t MAX_PENDING_PROBES = 1024;
  static constexpr int POLL_SLICE_MS = 100;

  void filter_reachable_ips(std::vector<std::string> ips, const OnReachable& on_reachable) override;
};

}  // namespace zubsdk
