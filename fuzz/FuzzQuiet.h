// What every fuzz target of the library does first: the library's console
// log off, so that the run's output is the fuzzer's.
#pragma once

#include "support/logging/Log.h"

namespace zub_fuzz {

inline void quiet_logs() {
  static const bool quiet = [] {
    zubsdk_lib::log::Log::instance().set_console_log(zubsdk_lib::log::LOG_LEVEL_OFF, 0);
    return true;
  }();
  (void)quiet;
}

}  // namespace zub_fuzz
