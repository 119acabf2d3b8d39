// BridgeStateSnapshotWriter runs a bridge state's snapshot writes on a thread
// of its own, so that no write runs on an updating thread or under the
// state's model lock. An update asks for a write (request) and goes on; the
// thread then writes one snapshot for every run of requests it finds: the
// requests made while a write runs are served by one write after it, which
// sees everything they asked for.
//
// Lifetime: the thread starts with the first request (a state that never
// asks starts none) and ends in stop, which the owner calls before it goes
// (the destructor calls it too): a write in progress finishes first; a
// request not yet begun is written then when asked to (finish_pending) or
// dropped (the owner writes its last snapshot itself). Requests after stop
// are dropped.
//
// Threads: request and wait_until_idle may be called from any thread, the
// first also with the state's model lock held (it never waits for a write).
// The write runs on the writer thread with no lock of the writer held; an
// exception it lets out is logged, and the next request is served.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "support/threading/Thread.h"

namespace zubsdk {

class BridgeStateSnapshotWriter {
 public:
  using Write = std::function<void()>;

  BridgeStateSnapshotWriter() = default;
  // stop(false).
  ~BridgeStateSnapshotWriter();

  BridgeStateSnapshotWriter(const BridgeStateSnapshotWriter&) = delete;
  BridgeStateSnapshotWriter& operator=(const BridgeStateSnapshotWriter&) = delete;

  // Asks for a write made by write (a later request's function replaces an
  // earlier one not yet begun); returns at once.
  void request(Write write);

  // True once no write is asked for or running, false when timeout passed
  // first.
  bool wait_until_idle(std::chrono::milliseconds timeout);

  // Ends the thread as described above; does nothing on a second call.
  void stop(bool finish_pending);

 private:
  void run();

  std::mutex _mutex;  // guards the four below
  std::condition_variable _changed;
  Write _pending;  // the write asked for and not begun; empty when none
  bool _writing = false;
  bool _stopping = false;
  bool _finish_pending = false;
  zubsdk_lib::Thread _thread;  // started by the first request; joined by stop
};

}  // namespace zubsdk
