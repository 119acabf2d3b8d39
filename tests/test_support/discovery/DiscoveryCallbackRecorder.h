// An IBridgeDiscoveryCallback for tests that records every call: the
// results as texts, the code, whether the BridgeDiscovery given to it was
// still searching at that moment, and whether the call came on the thread
// that the recorder was made on. An optional hook runs inside each call
// (after the record is taken), to stop or destroy from inside the callback.
//
// Threads: calls arrive on any thread; the getters from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/IBridgeDiscoveryCallback.h"

namespace zub_test {

struct DiscoveryCall {
  std::vector<std::string> results;  // "id@ip#api", "(null)" for an absent text
  zubsdk::BridgeDiscoveryReturnCode code = zubsdk::RETURN_CODE_SUCCESS;
  bool was_searching = false;     // discovery->is_searching() during the call (false without a discovery)
  bool on_making_thread = false;  // the call came on the thread that made the recorder
};

class DiscoveryCallbackRecorder : public zubsdk::IBridgeDiscoveryCallback {
 public:
  // discovery (borrowed, may be null) is asked is_searching during calls.
  explicit DiscoveryCallbackRecorder(zubsdk::BridgeDiscovery* discovery = nullptr)
      : _discovery(discovery), _making_thread(std::this_thread::get_id()) {}

  // Runs inside every later call, after it was recorded and before waiters
  // are woken.
  void set_hook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(_mutex);
    _hook = std::move(hook);
  }
  void set_discovery(zubsdk::BridgeDiscovery* discovery) {
    std::lock_guard<std::mutex> lock(_mutex);
    _discovery = discovery;
  }

  void operator()(zubsdk_lib::UniqueVectorPtr<const zubsdk::BridgeDiscoveryResult> results,
                  zubsdk::BridgeDiscoveryReturnCode code) override {
    DiscoveryCall call;
    call.code = code;
    call.on_making_thread = std::this_thread::get_id() == _making_thread;
    for (const zubsdk::BridgeDiscoveryResult* result : results) {
      call.results.push_back(text(result->get_unique_id()) + "@" + text(result->get_ip()) + "#" +
                             text(result->get_api_version()));
    }
    std::function<void()> hook;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      call.was_searching = _discovery != nullptr && _discovery->is_searching();
      hook = _hook;
    }
    if (hook) hook();
    // Notified under the lock: a waiter may destroy the recorder as soon as
    // it sees the call, and this thread touches nothing after the unlock.
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.push_back(std::move(call));
    _changed.notify_all();
  }

  std::vector<DiscoveryCall> calls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
  }

  // Waits until count calls have arrived; false on time-out.
  bool wait_for_calls(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _calls.size() >= count; });
  }

 private:
  static std::string text(const char* value) { return value == nullptr ? "(null)" : value; }

  mutable std::mutex _mutex;  // guards _calls, _hook and _discovery
  mutable std::condition_variable _changed;
  zubsdk::BridgeDiscovery* _discovery;
  const std::thread::id _making_thread;
  std::function<void()> _hook;
  std::vector<DiscoveryCall> _calls;
};

}  // namespace zub_test
