// BridgeDiscovery finds bridges for the application. One search runs up to
// three discovery methods one after another on a search thread of its own,
// always in the order UPnP, N-UPnP, IP scan, whatever order the option bits
// name them in. It merges what the methods report by bridge unique id, the
// first report of an id winning, and hands the merged list with one code to
// the application's callback, exactly once per accepted search.
//
// Discovery trusts the LAN: an SSDP answer is taken as it comes, with no
// HTTP request to confirm it, and since UPnP runs first its report of an id
// wins over a later method's confirmed one.
//
// Ownership: the callback is borrowed until it has been called. The object
// may be destroyed at any moment, also from inside the application's
// callback: the merge steps and deliveries keep what they touch after they
// signal (flags, lock, condition variable, merged list) in state shared
// with them. A BridgeDiscovery can search again once a search has ended.
//
// Threads: search, stop, is_searching and the destructor from any thread,
// including from inside the application's callback (a delivery thread of
// its own), but never from the search thread itself. Refusals (busy, no
// methods) are delivered on the caller's thread before search returns.
// Lock order: the state mutex (in the shared state) before _thread_mutex.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryOption.h"
#include "modules/bridgediscovery/bridgediscovery/IBridgeDiscoveryCallback.h"
#include "modules/bridgediscovery/bridgediscovery/method/IBridgeDiscoveryMethod.h"
#include "support/std/Vector.h"
#include "support/threading/Thread.h"

namespace zubsdk {

class BridgeDiscovery {
 public:
  enum State : int32_t { STATE_IDLE = 0, STATE_SEARCHING = 1, STATE_STOPPING = 2 };

  // Idle, no search thread, no stop pending.
  BridgeDiscovery();
  // Logs "BridgeDiscovery: destructor", stops a running search (its
  // callback still gets RETURN_CODE_STOPPED) and waits for the search thread.
  ~BridgeDiscovery();
  BridgeDiscovery(const BridgeDiscovery&) = delete;
  BridgeDiscovery& operator=(const BridgeDiscovery&) = delete;

  // search with UPnP and N-UPnP.
  void search(IBridgeDiscoveryCallback* callback);
  // Starts a search with the methods the option bits select. Refusals:
  // RETURN_CODE_BUSY while a search runs (that search goes on undisturbed),
  // RETURN_CODE_MISSING_DISCOVERY_METHODS when no method is available, both
  // on this thread; a null callback is only logged.
  void search(int options, IBridgeDiscoveryCallback* callback);
  // False again just before the merged results are dispatched.
  bool is_searching();
  // Ends a running search early and waits for its thread; the callback still
  // gets the results found so far with RETURN_CODE_STOPPED. On an idle
  // object it only joins a finished thread.
  void stop();

  // New method objects, owned by the caller, for the bits 1, 4, 2 in this
  // order; a bit whose method is not available is logged and skipped.
  zubsdk_lib::Vector<IBridgeDiscoveryMethod*> get_discovery_methods(int options);

  // Internal: what the object shares with its search thread and the merge
  // steps (defined where it is used).
  struct SharedState;

 private:
  std::shared_ptr<SharedState> _shared;
  std::mutex _thread_mutex;  // guards _thread
  std::unique_ptr<zubsdk_lib::Thread> _thread;  // the search thread; null when never started or joined
};

}  // namespace zubsdk
