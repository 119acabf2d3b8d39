/*
 * Hands the outcome of a search to the application's callback through one guarded call that both
 * overloads share. The code-only overload makes that call in place with an empty list. The other
 * first gathers the raw results into an owning list and then moves that list into the delivery
 * thread, so the results stay owned whether or not there is a callback.
 */
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackDispatcher.h"

#include <exception>
#include <thread>
#include <utility>

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// An exception must not leave the delivery thread: it would end the host.
void call_discovery_callback(IBridgeDiscoveryCallback* callback,
                             zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult> results,
                             BridgeDiscoveryReturnCode code) {
  try {
    (*callback)(std::move(results), code);
  } catch (const std::exception& e) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscovery: callback threw an exception: " << e.what() << log::endl;
  } catch (...) {
    // Catches what does not derive from std::exception, such as a thrown int, which has no what()
    // text to log.
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << "BridgeDiscovery: callback threw an exception"
             << log::endl;
  }
}

}  // namespace

void BridgeDiscoveryCallbackDispatcher::dispatch(IBridgeDiscoveryCallback* callback, BridgeDiscoveryReturnCode code) {
  if (callback == nullptr) return;
  call_discovery_callback(callback, zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult>(), code);
}

void BridgeDiscoveryCallbackDispatcher::dispatch(IBridgeDiscoveryCallback* callback,
                                                 const zubsdk_lib::Vector<BridgeDiscoveryResult*>& results,
                                                 BridgeDiscoveryReturnCode code) {
  zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult> owned;
  // Makes room for the whole list first, so the loop need not grow it while some results are still
  // raw pointers.
  owned.reserve(results.size());
  for (BridgeDiscoveryResult* result : results) owned.push_back(result);
  // Tested only after the takeover: returning before it would leave the results without an owner.
  if (callback == nullptr) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE << "BridgeDiscovery: no callback defined "
             << log::endl;
    return;  // owned deletes the results
  }
  // The lambda is mutable because moving the list on to the callback changes the captured copy.
  std::thread([callback, list = std::move(owned), code]() mutable {
    call_discovery_callback(callback, std::move(list), code);
  }).detach();
}

}  // namespace zubsdk
