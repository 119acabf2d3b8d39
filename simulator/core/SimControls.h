// The simulator's controls: requests below "/sim/" that change the bridge
// behind its clients' backs, inject faults and read the request log and the
// statistics. They are served to loopback clients only (a request over HTTP
// from another address gets 403) and never enter the request log.
//
// Routes (bodies and answers are JSON; a good request answers {"ok":true}):
//   POST   /sim/linkbutton                 press for 30 s ({"seconds":n} for another time)
//   DELETE /sim/linkbutton                 release
//   PUT    /sim/<collection>/<id>/<part>   merge the body into a part ("state", "action", "config")
//   PUT    /sim/<collection>/<id>          merge the body into a resource
//   DELETE /sim/<collection>/<id>          remove a resource
//   DELETE /sim/users/<user>               remove a user from the whitelist
//   POST   /sim/faults                     {"kind":"status"|"notjson"|"queuefull","count":n,"status":s}
//   PUT    /sim/delay                      {"ms":n}: every answer waits that long first
//   POST   /sim/restart                    {"down_ms":n}: stop listening, listen again after n ms
//   GET    /sim/requests                   the request log (RequestLog::json); DELETE clears it
//   GET    /sim/stats                      request count, rate-window peaks and violations
//
// To add a control: a handler and a row in the table of SimControls.cpp.
#pragma once

#include <string>

#include "simulator/core/SimExchange.h"

namespace zubsim {

class BridgeSimulator;

bool is_control_path(const std::string& path);

// Answers a control request; runs without the simulator's lock held.
SimAnswer answer_control(BridgeSimulator& simulator, const SimRequest& request);

}  // namespace zubsim
