/*
 * Runs one cloud-list search by wrapping a task in an object that can be started, polled and
 * stopped from several threads. search builds the list address and starts the task under the
 * mutex; when the task finishes, a free function turns its confirmed checks into results and hands
 * them to the dispatcher. That function gets the callback by capture and touches no member, so it
 * takes no lock.
 */
#include "modules/bridgediscovery/bridgediscovery/method/nupnp/BridgeDiscoveryNupnp.h"

#include <string>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackDispatcher.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryConfiguration.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

// The list task's completion: on the executor's worker, or on the thread
// that cancelled it.
void deliver_nupnp_results(zubsdk_lib::Task* finished, IBridgeDiscoveryCallback* callback) {
  auto* task = static_cast<BridgeDiscoveryNupnpTask*>(finished);
  // A cancelled task still goes through the loop below, so a stop changes the code but keeps the
  // bridges confirmed before it.
  const BridgeDiscoveryReturnCode code = task->is_cancelled() ? RETURN_CODE_STOPPED : RETURN_CODE_SUCCESS;
  zubsdk_lib::Vector<BridgeDiscoveryResult*> results;
  for (const BridgeDiscoveryIpCheckResult& result : task->get_result()) {
    if (!result.is_bridge) continue;
    results.push_back(
        new BridgeDiscoveryResult(result.unique_id.c_str(), result.ip.c_str(), result.api_version.c_str()));
  }
  BridgeDiscoveryCallbackDispatcher::dispatch(callback, results, code);
}

}  // namespace

BridgeDiscoveryNupnp::~BridgeDiscoveryNupnp() {
  stop();
  // Declared outside the locked block so that the task is destroyed only after _mutex is released.
  std::unique_ptr<BridgeDiscoveryNupnpTask> task;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    task = std::move(_task);
  }
}

void BridgeDiscoveryNupnp::search(IBridgeDiscoveryCallback* callback) {
  if (callback == nullptr) return;  // nothing is delivered to no one
  bool busy = false;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // _task stays set after its search has finished, so this tests for an earlier search, not just
    // a running one.
    if (_task) {
      busy = true;
    } else {
      const std::string url =
          std::string(BridgeDiscoveryConfiguration::get_bridge_discovery_url()) + bridge_discovery_const::NUPNP_HTTP_URL_PATH;
      _task = std::make_unique<BridgeDiscoveryNupnpTask>(url);
      busy = !_task->run([callback](zubsdk_lib::Task* finished) { deliver_nupnp_results(finished, callback); });
    }
  }
  // Outside the lock: the callback may call stop.
  if (busy) BridgeDiscoveryCallbackDispatcher::dispatch(callback, RETURN_CODE_BUSY);
}

bool BridgeDiscoveryNupnp::is_searching() {
  std::lock_guard<std::mutex> lock(_mutex);
  return _task && _task->is_running() && !_task->is_done();
}

void BridgeDiscoveryNupnp::stop() {
  std::lock_guard<std::mutex> lock(_mutex);
  if (_task) _task->cancel();
}

}  // namespace zubsdk
