// run_guarded is the edge every thread the library starts puts around the
// work it runs: pool tasks, timer calls, scheduler tasks, deliveries of
// results and events, connection state threads. Whatever the work throws is
// caught there and logged at error level as "<owner>: ..." (the owner is the
// class whose thread runs the work), and the thread goes on with its next
// piece of work. So no exception ever reaches the edge of a thread, where it
// would end the host in std::terminate, nor leaves a thread's bookkeeping
// (counts, marks, waiting callers) half done.
//
// Threads: any thread; nothing is shared but the log.
#pragma once

#include <utility>

#include "support/logging/Log.h"

namespace zubsdk_lib {

// Logs the exception now being handled as "<owner>: work ended by an
// exception: <what>" at error level under component. Call it only from a
// catch handler. Never throws.
void log_escaped_exception(const char* owner, log::LogComponentType component) noexcept;

// Runs work(); an exception it throws is logged (see above) and swallowed.
// Returns whether work returned normally.
template <typename Work>
bool run_guarded(const char* owner, Work&& work,
                 log::LogComponentType component = log::LOG_COMPONENT_TYPE_SUPPORT) noexcept {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    log_escaped_exception(owner, component);
    return false;
  }
}

}  // namespace zubsdk_lib
