// The IP scan (option bit 2): the 254 addresses of the chosen interface's
// /24, narrowed by the process-wide pre-check (BridgeDiscoveryIpscanPreCheck)
// to those that accept a connection on the address-check port, then one
// address check (BridgeDiscoveryMethodUtil::check_ip) per remaining address,
// each on a thread of its own. Results come in the order the pre-check
// reported the addresses; only checks that found a bridge with an id count.
//
// One search at a time (BridgeDiscoveryMethodBase). stop ends the collection
// at the next check (the pre-check itself runs to its end, about one probe
// deadline); the running checks end within a second of it; the bridges
// collected so far are reported with RETURN_CODE_STOPPED. The search thread
// waits for every check thread it started before it ends, so no check outlives
// it.
//
// Threads: the search thread (pre-check and collection); one thread per
// reachable address; the HTTP client's threads; the delivery thread. The
// checks share only the stop-requested flag (atomic, read only).
#pragma once

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodBase.h"

namespace zubsdk {

class BridgeDiscoveryIpscan : public BridgeDiscoveryMethodBase {
 public:
  BridgeDiscoveryIpscan() = default;
  // Logs "BridgeDiscoveryIpscan: destructor" and stops a running search.
  ~BridgeDiscoveryIpscan() override;

  int get_type() const override { return 3; }

 protected:
  void thread_search(IBridgeDiscoveryCallback* callback) override;
};

}  // namespace zubsdk
