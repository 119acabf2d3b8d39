// EventDispatcher delivers the events and errors of one bridge connection to
// its listeners (IBridgeConnectionCallback) without letting listener code
// run on the connection's own threads or stall it for long.
//
// Calls are queued in order. One dispatcher thread hands each call to a
// worker thread (the idle worker of an earlier call when there is one, else
// a new thread) and waits at most the wait time for it before it starts the
// next one: calls start in queue order, a call that returns within the wait
// lets the next start right after it, and a call that takes longer keeps
// running on its worker while the next ones start on others. Workers never
// run on the dispatcher thread or a connection's state thread.
//
// Threads: the dispatcher thread is the only one kept for the dispatcher's
// life. A worker whose call returned waits for the next one (at most one
// worker waits; the others end at once), and ends when none comes within
// the idle linger, so the threads added while calls overlapped all go.
//
// Listener lifetime: every started call is counted per listener.
// forget_listener drops a listener's queued calls and returns once none of
// its calls runs any more; after it the listener may be deleted. The
// destructor drops every queued call and returns once every started call has
// returned. Either one, called from inside a listener call of this
// dispatcher, does not wait for that call itself, which goes on running
// until it returns. A listener call that never returns blocks its own
// removal and the dispatcher's destruction.
//
// Threads: any thread may dispatch, forget listeners or destroy the
// dispatcher (not two threads the same dispatcher). Listener calls run on the
// dispatcher's worker threads. No lock is held while listener code runs.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/types/ConnectionEvent.h"
#include "support/std/Vector.h"
#include "support/threading/Thread.h"

namespace zubsdk {

class IBridgeConnection;

class EventDispatcher {
 public:
  // How long an idle worker waits for the next call before it ends.
  static constexpr std::chrono::milliseconds DEFAULT_IDLE_LINGER{2000};

  // wait_time_ms: the longest wait for one listener call before the next
  // queued call starts (a bridge connection takes it from its
  // ConnectionTimings). idle_linger: see the class comment. Starts the
  // dispatcher thread.
  explicit EventDispatcher(unsigned int wait_time_ms, std::chrono::milliseconds idle_linger = DEFAULT_IDLE_LINGER);
  ~EventDispatcher();

  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Queues callback->on_connection_event(connection, event). Nothing is
  // queued for a null callback or once the dispatcher is being destroyed.
  // connection and callback are borrowed until the call has run.
  void dispatch_connection_event(IBridgeConnection* connection, IBridgeConnectionCallback* callback,
                                 ConnectionEvent event);

  // Queues callback->on_connection_error(connection, clones of errors): the
  // listener receives and owns the clones, the caller's list stays the
  // caller's and may be freed at once. Answers false when the dispatcher is
  // being destroyed (nothing queued), true otherwise.
  bool dispatch_connection_error(IBridgeConnection* connection, IBridgeConnectionCallback* callback,
                                 const zubsdk_lib::Vector<const Error*>& errors);

  // Drops the listener's queued calls and waits until none of its calls
  // runs (see the class comment). Stop dispatching to the listener first:
  // calls queued after this returns are delivered.
  void forget_listener(IBridgeConnectionCallback* callback);

  // The worker threads alive now (running a call or idle).
  std::size_t get_worker_count() const;
  // Waits until at most count workers are alive; false when timeout passed
  // first.
  bool wait_for_worker_count_at_most(std::size_t count, std::chrono::milliseconds timeout) const;

 private:
  struct Shared;
  struct PendingCall;
  struct Worker;

  void queue(PendingCall call);
  static void dispatch_loop(const std::shared_ptr<Shared>& shared);
  static void worker_loop(const std::shared_ptr<Shared>& shared, const std::shared_ptr<Worker>& worker);
  // Marks a call returned (or dropped); Shared::mutex held.
  static void finish_call(Shared& shared, IBridgeConnectionCallback* callback, const std::shared_ptr<bool>& done);

  // Outlives the dispatcher for as long as a worker still runs.
  std::shared_ptr<Shared> _shared;
  zubsdk_lib::Thread _dispatcher_thread;
};

}  // namespace zubsdk
