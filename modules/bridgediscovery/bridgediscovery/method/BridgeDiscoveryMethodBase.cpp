#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodBase.h"

#include <utility>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackDispatcher.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

void log_method_base_debug(const char* text) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

}  // namespace

BridgeDiscoveryMethodBase::~BridgeDiscoveryMethodBase() {
  std::unique_ptr<zubsdk_lib::Thread> thread;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    thread = std::move(_thread);
  }
  thread.reset();  // joins
}

void BridgeDiscoveryMethodBase::search(IBridgeDiscoveryCallback* callback) {
  BridgeDiscoveryReturnCode refusal = RETURN_CODE_SUCCESS;
  {
    std::unique_lock<std::mutex> lock(_mutex);
    if (_state.load() != STATE_IDLE) {
      log_method_base_debug("BridgeDiscoveryBase: trying to start a search while a search is already in progress");
      refusal = RETURN_CODE_BUSY;
    } else if (callback == nullptr) {
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscoveryBase: trying to start a search but no callback provided" << log::endl;
      return;
    } else {
      // Only an accepted search clears a stop that is still pending.
      _stop_requested = false;
      _state = STATE_SEARCHING;
      log_method_base_debug("BridgeDiscoveryBase: start searching");
      // Replacing the thread object joins the previous (finished) search thread.
      _thread = std::make_unique<zubsdk_lib::Thread>([this, callback] { thread_search(callback); });
    }
  }
  // Outside the lock: the callback may call stop.
  if (refusal != RETURN_CODE_SUCCESS) BridgeDiscoveryCallbackDispatcher::dispatch(callback, refusal);
}

bool BridgeDiscoveryMethodBase::is_searching() { return _state.load() != STATE_IDLE; }

void BridgeDiscoveryMethodBase::stop() {
  std::unique_lock<std::mutex> lock(_mutex);
  _stop_requested = true;
  const int32_t state = _state.load();
  if (state == STATE_SEARCHING) {
    log_method_base_debug("BridgeDiscoveryBase: stopping search");
    _state = STATE_STOPPING;
    _condition.notify_all();
  }
  std::unique_ptr<zubsdk_lib::Thread> thread = std::move(_thread);
  if (state != STATE_IDLE) {
    // The search thread needs the mutex to finish.
    lock.unlock();
  }
  // Idle: the lock is still held, so no new search starts while the
  // finished thread is joined.
  if (thread) {
    thread->join();
    thread.reset();
    log_method_base_debug("BridgeDiscoveryBase: stopped search thread");
  }
}

void BridgeDiscoveryMethodBase::finish_search(IBridgeDiscoveryCallback* callback,
                                              const zubsdk_lib::Vector<BridgeDiscoveryResult*>& results) {
  BridgeDiscoveryReturnCode code;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _state = STATE_IDLE;
    code = _stop_requested.load() ? RETURN_CODE_STOPPED : RETURN_CODE_SUCCESS;
  }
  BridgeDiscoveryCallbackDispatcher::dispatch(callback, results, code);
}

}  // namespace zubsdk
