/*
 * Runs one scan on the search thread: it lists the addresses around the chosen interface, lets the
 * pre-check pick the reachable ones, starts a check thread for each as it is reported, then
 * collects the answers in that same order. A missing interface is no special case later on: the
 * address list stays empty and the search still ends in finish_search. The check threads share
 * nothing with the search thread but the stop flag and hand their answers back through futures.
 */
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscan.h"

#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

// The stop belongs here and not only in the base: thread_search is virtual, and once this body has
// ended the object no longer counts as a BridgeDiscoveryIpscan for the running search thread.
BridgeDiscoveryIpscan::~BridgeDiscoveryIpscan() {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeDiscoveryIpscan: destructor" << log::endl;
  stop();
}

void BridgeDiscoveryIpscan::thread_search(IBridgeDiscoveryCallback* callback) {
  // Holding the shared pointer for the whole search keeps this pre-check alive even if
  // set_instance replaces it meanwhile.
  const std::shared_ptr<BridgeDiscoveryIpscanPreCheck> pre_check = BridgeDiscoveryIpscanPreCheck::get_instance();

  std::vector<std::string> ips;
  const std::unique_ptr<zubsdk_lib::NetworkInterface> interface =
      BridgeDiscoveryMethodUtil::get_first_private_network_interface();
  if (interface) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryIpscan: network interface found -> name: " << interface->get_name()
             << ", ip: " << interface->get_ip() << log::endl;
    ips = BridgeDiscoveryMethodUtil::list_ips_from_subnets({interface->get_ip()});
  } else {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryIpscan: no valid network interface available" << log::endl;
  }

  // Declared before anything the checks could outlive: leaving this
  // function destroys the futures, which waits for every check thread.
  std::vector<std::future<BridgeDiscoveryIpCheckResult>> checks;
  const std::atomic<bool>* stop = &_stop_requested;
  // The callback runs on this thread, inside filter_reachable_ips, so checks needs no lock; the
  // first checks may already be running while later addresses are still being probed.
  pre_check->filter_reachable_ips(std::move(ips), [&checks, stop](const std::string& ip) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryIpscan: getting information from " << ip << log::endl;
    try {
      // The async policy forces a thread per check; a deferred one would run only at get, one
      // after another. ip is captured by copy because the reference is the pre-check's and may end
      // with this call.
      checks.push_back(
          std::async(std::launch::async, [ip, stop] { return BridgeDiscoveryMethodUtil::check_ip(ip, stop); }));
    } catch (const std::system_error& error) {
      // Out of threads: the scan goes on without this address.
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscoveryIpscan: no thread for the check of " << ip << " (" << error.what()
               << "), counted unreachable" << log::endl;
    }
  });

  zubsdk_lib::Vector<BridgeDiscoveryResult*> results;
  for (std::future<BridgeDiscoveryIpCheckResult>& check : checks) {
    // Looked at before each get, since get blocks until that check has ended. Leaving early keeps
    // the results collected so far.
    if (_state.load() != STATE_SEARCHING) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscoveryIpscan: stop getting results from tasks in the thread pool" << log::endl;
      break;
    }
    const BridgeDiscoveryIpCheckResult result = check.get();
    if (!result.reachable || !result.is_bridge || result.unique_id.empty()) continue;
    results.push_back(
        new BridgeDiscoveryResult(result.unique_id.c_str(), result.ip.c_str(), result.api_version.c_str()));
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryIpscan: got result from task -> unique id: " << result.unique_id
             << ", ip: " << result.ip << ", api version: " << result.api_version << log::endl;
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeDiscoveryIpscan: done searching; calling callback -> " << static_cast<int64_t>(results.size())
           << " results found" << log::endl;
  // The object stays alive while this thread runs (stop and the destructor
  // join it), so the checks still reading its stop flag are safe.
  finish_search(callback, results);
}

}  // namespace zubsdk
