// The main queue of the binding: completion blocks and observers run there,
// in the order they were posted. post_to_main may be called from any thread
// and never runs the work itself, so work never runs before the method that
// posted it has returned.
//
// Apple body: dispatch_async on the main dispatch queue (no dispatch_* call
// anywhere else in the binding). Linux body: a process-wide first-in,
// first-out queue, never destroyed, that nothing drains by itself: the thread
// acting as the main thread drains it explicitly (an application through
// YQDMainQueue, a test through the functions below), so the order of
// delivery is exact.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace zubsdk_ios {

// Queues work to run on the main queue. Thread-safe.
void post_to_main(std::function<void()> work);

// Linux only. Runs queued work on the calling thread, one item after the
// other, until the queue is empty, work posted meanwhile included; answers
// how many items ran. Call it from one thread at a time.
size_t drain_main();

// Linux only. Drains as drain_main does and asks done() after each item (and
// once before the first), until done() answers true (answers true) or
// timeout has passed (answers false); between items it waits for new work.
// Work posted from inside an item runs later in the same call, never inside
// the item that posted it.
bool drain_main_until(const std::function<bool()>& done, std::chrono::milliseconds timeout);

// Linux only. Runs the oldest queued item on the calling thread, waiting for
// one until deadline; false when none came. YQDMainQueue's face of the queue.
bool run_one_main_item(std::chrono::steady_clock::time_point deadline);

}  // namespace zubsdk_ios
