#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <utility>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackDispatcher.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackLambda.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodProvider.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

struct BridgeDiscovery::SharedState {
  std::atomic<int32_t> state{STATE_IDLE};
  std::atomic<bool> stop_requested{false};
  // Guards the state transitions, the waiting flags and merged lists of the
  // searches, and the condition-variable waits; serialises search with stop.
  std::mutex state_mutex;
  std::condition_variable condition;
};

namespace {

using DiscoveryResultList = std::vector<std::unique_ptr<BridgeDiscoveryResult>>;

// One search: what the search thread and the merge steps of its methods
// share. Each merge step holds it while it runs, so it outlives both the
// search thread and the BridgeDiscovery.
struct DiscoverySearchRun {
  std::shared_ptr<BridgeDiscovery::SharedState> shared;
  bool waiting = false;       // guarded by shared->state_mutex: the current method has not reported yet
  DiscoveryResultList merged;  // guarded by shared->state_mutex
};

void log_discovery_debug(const char* text) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

bool same_discovery_id(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return std::strcmp(a, b) == 0;
}

// Runs on the thread on which a method delivers. The method's code is
// ignored. Takes every result whose unique id is not merged yet (duplicates
// within the list included); the others stay in the list and go with it.
void merge_discovery_results(const std::shared_ptr<DiscoverySearchRun>& run,
                             zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult> results) {
  std::lock_guard<std::mutex> lock(run->shared->state_mutex);
  for (const BridgeDiscoveryResult*& result : results) {
    if (result == nullptr) continue;
    bool known = false;
    for (const std::unique_ptr<BridgeDiscoveryResult>& merged : run->merged) {
      if (same_discovery_id(merged->get_unique_id(), result->get_unique_id())) {
        known = true;
        break;
      }
    }
    if (known) continue;
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscovery: result found -> unique id: " << result->get_unique_id()
             << ", ip: " << result->get_ip() << log::endl;
    run->merged.emplace_back(const_cast<BridgeDiscoveryResult*>(result));
    result = nullptr;
  }
  run->waiting = false;
  run->shared->condition.notify_all();
}

size_t merged_discovery_count(DiscoverySearchRun& run) {
  std::lock_guard<std::mutex> lock(run.shared->state_mutex);
  return run.merged.size();
}

// The search thread: runs the methods in order, then delivers. Touches only
// the shared state, so the BridgeDiscovery may go while it runs (its
// destructor waits for it anyway).
void run_discovery_search(std::shared_ptr<BridgeDiscovery::SharedState> shared,
                          zubsdk_lib::Vector<IBridgeDiscoveryMethod*> methods, IBridgeDiscoveryCallback* callback) {
  auto run = std::make_shared<DiscoverySearchRun>();
  run->shared = shared;
  BridgeDiscoveryReturnCode code = RETURN_CODE_SUCCESS;

  for (IBridgeDiscoveryMethod* method : methods) {
    {
      std::lock_guard<std::mutex> lock(shared->state_mutex);
      run->waiting = false;
    }
    std::unique_ptr<BridgeDiscoveryCallbackLambda> adapter;
    if (shared->state.load() != BridgeDiscovery::STATE_STOPPING) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeDiscovery: perform search method "
               << method->get_type() << log::endl;
      {
        std::lock_guard<std::mutex> lock(shared->state_mutex);
        run->waiting = true;
      }
      // The merge step copies the run before it signals and touches nothing
      // of the adapter afterwards, so the adapter may go as soon as the
      // wait below ends.
      adapter = std::make_unique<BridgeDiscoveryCallbackLambda>(
          [run](zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult> results, BridgeDiscoveryReturnCode) {
            std::shared_ptr<DiscoverySearchRun> keep = run;
            merge_discovery_results(keep, std::move(results));
          });
      method->search(adapter.get());
      log_discovery_debug("BridgeDiscovery: block until callback received or search has been stopped");
      {
        std::unique_lock<std::mutex> lock(shared->state_mutex);
        shared->condition.wait(
            lock, [&] { return !run->waiting || shared->state.load() == BridgeDiscovery::STATE_STOPPING; });
      }
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscovery: done performing search method " << method->get_type()
               << "; total results found: " << static_cast<uint64_t>(merged_discovery_count(*run)) << log::endl;
    }
    if (shared->state.load() == BridgeDiscovery::STATE_STOPPING) {
      {
        std::lock_guard<std::mutex> lock(shared->state_mutex);
        log_discovery_debug("BridgeDiscovery: stop the search method");
      }
      // Outside the lock: a method may report from inside its stop.
      method->stop();
      {
        // A started method's final report always comes.
        std::unique_lock<std::mutex> lock(shared->state_mutex);
        shared->condition.wait(lock, [&] { return !run->waiting; });
      }
      code = RETURN_CODE_STOPPED;
      break;
    }
  }

  for (IBridgeDiscoveryMethod* method : methods) delete method;
  methods.clear();

  zubsdk_lib::Vector<BridgeDiscoveryResult*> delivered;
  {
    std::lock_guard<std::mutex> lock(shared->state_mutex);
    shared->state = BridgeDiscovery::STATE_IDLE;
    log_discovery_debug("BridgeDiscovery: done searching; calling callback");
    if (shared->stop_requested.load()) code = RETURN_CODE_STOPPED;
    delivered.reserve(run->merged.size());
    for (const std::unique_ptr<BridgeDiscoveryResult>& result : run->merged) {
      delivered.push_back(new BridgeDiscoveryResult(*result));
    }
  }
  // On a delivery thread of its own: neither the caller's nor this one.
  BridgeDiscoveryCallbackDispatcher::dispatch(callback, delivered, code);
}

}  // namespace

BridgeDiscovery::BridgeDiscovery() : _shared(std::make_shared<SharedState>()) {}

BridgeDiscovery::~BridgeDiscovery() {
  log_discovery_debug("BridgeDiscovery: destructor");
  stop();
}

void BridgeDiscovery::search(IBridgeDiscoveryCallback* callback) { search(BRIDGE_DISCOVERY_DEFAULT_OPTIONS, callback); }

void BridgeDiscovery::search(int options, IBridgeDiscoveryCallback* callback) {
  BridgeDiscoveryReturnCode refusal = RETURN_CODE_SUCCESS;
  {
    std::lock_guard<std::mutex> lock(_shared->state_mutex);
    if (_shared->state.load() != STATE_IDLE) {
      log_discovery_debug("BridgeDiscovery: trying to start a search while a search is already in progress");
      refusal = RETURN_CODE_BUSY;
    } else if (callback == nullptr) {
      log_discovery_debug("BridgeDiscovery: trying to start a search but no callback provided");
      return;
    } else {
      zubsdk_lib::Vector<IBridgeDiscoveryMethod*> methods = get_discovery_methods(options);
      if (methods.empty()) {
        log_discovery_debug("BridgeDiscovery: no discovery methods provided");
        refusal = RETURN_CODE_MISSING_DISCOVERY_METHODS;
      } else {
        // Only an accepted search clears a stop that is still pending.
        _shared->stop_requested = false;
        _shared->state = STATE_SEARCHING;
        log_discovery_debug("BridgeDiscovery: start searching");
        std::lock_guard<std::mutex> thread_lock(_thread_mutex);
        // Replacing the thread object joins the previous, finished search
        // thread, which takes no lock after it has set the state idle.
        _thread = std::make_unique<zubsdk_lib::Thread>(run_discovery_search, _shared, std::move(methods), callback);
      }
    }
  }
  // Outside the lock, so the callback may call stop or search. Nothing of
  // this object is touched afterwards: the callback may destroy it.
  if (refusal != RETURN_CODE_SUCCESS) BridgeDiscoveryCallbackDispatcher::dispatch(callback, refusal);
}

bool BridgeDiscovery::is_searching() { return _shared->state.load() != STATE_IDLE; }

void BridgeDiscovery::stop() {
  std::unique_lock<std::mutex> lock(_shared->state_mutex);
  _shared->stop_requested = true;
  const int32_t state = _shared->state.load();
  if (state == STATE_SEARCHING) {
    log_discovery_debug("BridgeDiscovery: stopping search");
    _shared->state = STATE_STOPPING;
    lock.unlock();
    _shared->condition.notify_all();
  } else if (state == STATE_STOPPING) {
    lock.unlock();
  }
  // Idle: the state mutex stays held, so no search starts while the
  // finished thread is joined.
  std::lock_guard<std::mutex> thread_lock(_thread_mutex);
  if (_thread) {
    _thread->join();
    _thread.reset();
    log_discovery_debug("BridgeDiscovery: stopped search thread");
  }
}

zubsdk_lib::Vector<IBridgeDiscoveryMethod*> BridgeDiscovery::get_discovery_methods(int options) {
  static constexpr BridgeDiscoveryOption RUN_ORDER[] = {BRIDGE_DISCOVERY_OPTION_UPNP, BRIDGE_DISCOVERY_OPTION_NUPNP,
                                                        BRIDGE_DISCOVERY_OPTION_IPSCAN};
  zubsdk_lib::Vector<IBridgeDiscoveryMethod*> methods;
  for (const BridgeDiscoveryOption option : RUN_ORDER) {
    if ((options & option) == 0) continue;
    IBridgeDiscoveryMethod* method = BridgeDiscoveryMethodProvider::get_discovery_method(option);
    if (method == nullptr) {
      log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscovery: nullptr provided as search method" << static_cast<int>(option) << log::endl;
      continue;
    }
    methods.push_back(method);
  }
  return methods;
}

}  // namespace zubsdk
