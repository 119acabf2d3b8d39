// The Objective-C main job's helpers for what is not an SDK call: starting
// and stopping the bundled bridge simulator as a child process, and pressing
// its link button the way a person presses a bridge's. Plain C++.
#pragma once

#include <string>

namespace zub_main_job {

// Starts program (the simulator) and answers the port it listens on, read
// from its first line; 0 with *problem set when it did not say within 20 s.
int start_simulator(const std::string& program, std::string* problem);

// SIGTERM, then SIGKILL when the simulator has not ended 5 s later. Does
// nothing when none runs; safe from any thread, once or more.
void stop_simulator();

// POST /sim/linkbutton to bridge ("127.0.0.1:<port>"); true on a 2xx
// answer. Any other address is refused (false): only the simulator has it.
bool press_link_button(const std::string& bridge);

}  // namespace zub_main_job
