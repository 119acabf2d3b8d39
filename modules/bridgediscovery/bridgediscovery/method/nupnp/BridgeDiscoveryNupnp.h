// The cloud-list search (option bit 4): asks the discovery service for its
// list of bridges and confirms every listed address with an address check;
// only addresses that answer as a bridge are reported, with the id and API
// version the bridge itself gave. The work is a BridgeDiscoveryNupnpTask
// tree on one task executor, so the method has no thread of its own.
//
// One search per object: a second search answers RETURN_CODE_BUSY at once.
// The results arrive on a new detached thread: code 0, or RETURN_CODE_STOPPED
// after stop with what was confirmed until then. A service that cannot be
// reached or answers nonsense gives an empty list and 0. However long the list,
// a search ends within the list request's time-out plus four rounds of
// checks (at most 64 addresses are checked, 16 at a time; see
// BridgeDiscoveryNupnpTask).
//
// Threads: every operation from any thread, the callback's included (it
// runs on a delivery thread of its own). stop waits for the executor's
// current step. _mutex guards _task.
#pragma once

#include <memory>
#include <mutex>

#include "modules/bridgediscovery/bridgediscovery/method/IBridgeDiscoveryMethod.h"
#include "modules/bridgediscovery/bridgediscovery/method/nupnp/BridgeDiscoveryNupnpTask.h"

namespace zubsdk {

class BridgeDiscoveryNupnp : public IBridgeDiscoveryMethod {
 public:
  BridgeDiscoveryNupnp() = default;
  // Stops a running search, then releases the task.
  ~BridgeDiscoveryNupnp() override;
  BridgeDiscoveryNupnp(const BridgeDiscoveryNupnp&) = delete;
  BridgeDiscoveryNupnp& operator=(const BridgeDiscoveryNupnp&) = delete;

  // Starts the list request and returns; callback is borrowed until it has
  // been called. A null callback starts nothing.
  void search(IBridgeDiscoveryCallback* callback) override;
  bool is_searching() override;
  // Cancels the task tree; the callback gets what was confirmed, with
  // RETURN_CODE_STOPPED.
  void stop() override;
  int get_type() const override { return 2; }

 private:
  std::mutex _mutex;  // guards _task
  std::unique_ptr<BridgeDiscoveryNupnpTask> _task;  // null until the first search
};

}  // namespace zubsdk
