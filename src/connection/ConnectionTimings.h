// ConnectionTimings are the waits and periods a bridge connection uses
// besides its HTTP time-outs. The defaults are the library's normal
// behaviour; an application may shorten or lengthen them (tests shrink them)
// before it creates the connection. Held by BridgeConnectionOptions and
// copied with its clone.
//
// A plain value: copy it freely; not synchronised.
#pragma once

#include <chrono>
#include <optional>

namespace zubsdk {

struct ConnectionTimings {
  // Longest wait of the event dispatcher for one listener call before it
  // starts the next queued call.
  std::chrono::milliseconds dispatcher_wait{1000};
  // Period of the link-button pairing attempts.
  std::chrono::milliseconds pairing_retry{1000};
  // Period of the polls that look for a lost connection coming back.
  std::chrono::milliseconds recovery_poll{2000};
  // Period of the status polls while the bridge searches for new devices.
  std::chrono::milliseconds device_search_status_poll{2000};
  // Tick of the heartbeat timers, and the shortest heartbeat interval.
  std::chrono::milliseconds heartbeat_tick{250};
  std::chrono::milliseconds heartbeat_floor{250};
  // Upper bound of every wait on an answer of the peer. Unset: derived from
  // the options' time-outs (see BridgeConnectionOptions::get_answer_wait_limit).
  std::optional<std::chrono::milliseconds> answer_wait_limit;
};

}  // namespace zubsdk
