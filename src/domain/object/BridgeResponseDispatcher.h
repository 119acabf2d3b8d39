// BridgeResponseDispatcher delivers a result to an application's
// IBridgeResponseCallback outside the request queue, in one of two forms:
// - immediate: a refused operation is answered on the caller's thread before
//   dispatch returns, with no responses and one SDKError "Invalid method call!";
// - detached: a result (of a fetch, a backup, a restore, a firmware upload)
//   runs on a new thread of its own and dispatch returns at once. Results
//   may therefore reach the application in any order and at the same time.
//
// The callback is borrowed: it must stay alive until it has been called (for
// the detached form, until wait_until_idle says so or the application knows
// otherwise). The bridge pointer handed to the callback is valid only while
// the application keeps that bridge. No lock is held while a callback runs.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

#include "src/domain/object/IBridgeResponseCallback.h"

namespace zubsdk {

class BridgeResponseDispatcher {
 public:
  BridgeResponseDispatcher() = delete;

  // The immediate form. A null callback: nothing happens.
  static void dispatch(IBridgeResponseCallback* callback, const IBridge* bridge, ReturnCode code);

  // The detached form. The lists are moved into the delivery thread, which
  // calls the callback with them (moved into the call), or logs the warning
  // "Bridge: no callback defined " when the callback is null, then frees
  // what is left. Should no thread be available, the delivery runs on the
  // caller's thread instead.
  static void dispatch(IBridgeResponseCallback* callback, const IBridge* bridge, ReturnCode code,
                       zubsdk_lib::UniqueVectorPtr<const ClipResponse> responses,
                       zubsdk_lib::UniqueVectorPtr<const Error> errors);

  // Runs delivery, a callback of another part of the library (a queue item's
  // own result), on a new thread of its own, counted with the detached
  // deliveries so wait_until_idle covers it too. The delivery logs whatever
  // its callback throws. Should no thread be available, it runs on the
  // caller's thread instead.
  static void dispatch_detached(std::function<void()> delivery);

  // Detached deliveries started and not yet finished (callback returned and
  // lists freed), process-wide.
  static std::size_t get_deliveries_in_flight();

  // Waits until no detached delivery is in flight or the time-out has passed;
  // true when idle. Lets a shutdown (or a test) know that no callback runs
  // any more.
  static bool wait_until_idle(std::chrono::milliseconds timeout);
};

}  // namespace zubsdk
