// The base of the methods that search on a thread of their own (UPnP, IP
// scan): search starts thread_search on a new thread, stop asks it to end
// and joins it.
//
// A subclass implements thread_search: it searches, waiting on _condition
// (which stop notifies) and watching is_stop_requested(), and ends by
// calling finish_search with its results, which sets the state idle and
// hands the results to the callback on a delivery thread. It touches
// nothing of the object after finish_search. A subclass destructor logs
// its own destructor line and calls stop first, so its thread has ended
// before its members go.
//
// Threads: search, stop and is_searching from any thread except the
// object's search thread. _mutex guards the state transitions and the
// thread object; _condition is waited on with _mutex held.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "modules/bridgediscovery/bridgediscovery/method/IBridgeDiscoveryMethod.h"
#include "support/std/Vector.h"
#include "support/threading/Thread.h"

namespace zubsdk {

class BridgeDiscoveryMethodBase : public IBridgeDiscoveryMethod {
 public:
  enum State : int32_t { STATE_IDLE = 0, STATE_SEARCHING = 1, STATE_STOPPING = 2 };

  BridgeDiscoveryMethodBase() = default;
  // Joins a search thread that is still there.
  ~BridgeDiscoveryMethodBase() override;
  BridgeDiscoveryMethodBase(const BridgeDiscoveryMethodBase&) = delete;
  BridgeDiscoveryMethodBase& operator=(const BridgeDiscoveryMethodBase&) = delete;

  // Starts thread_search on a new thread. While a search runs, the callback
  // gets RETURN_CODE_BUSY at once on this thread; a null callback is only
  // logged (nothing is delivered).
  void search(IBridgeDiscoveryCallback* callback) override;
  bool is_searching() override;
  // Asks a running search to end, then joins the search thread.
  void stop() override;

 protected:
  // Runs on the search thread; ends with finish_search.
  virtual void thread_search(IBridgeDiscoveryCallback* callback) = 0;

  // Sets the state idle, then dispatches results (taken over) with
  // RETURN_CODE_STOPPED when a stop was requested, else RETURN_CODE_SUCCESS.
  void finish_search(IBridgeDiscoveryCallback* callback, const zubsdk_lib::Vector<BridgeDiscoveryResult*>& results);

  bool is_stop_requested() const { return _stop_requested.load(); }
  int32_t get_state() const { return _state.load(); }

  std::atomic<int32_t> _state{STATE_IDLE};
  std::mutex _mutex;  // guards the state transitions and _thread
  std::condition_variable _condition;  // notified by stop
  std::unique_ptr<zubsdk_lib::Thread> _thread;  // the search thread; null when idle and never started
  std::atomic<bool> _stop_requested{false};
};

}  // namespace zubsdk
