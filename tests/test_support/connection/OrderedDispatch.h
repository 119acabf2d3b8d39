// The dispatcher wait for tests that judge the order in which a quick
// listener (a recorder) hears a connection's events. The dispatcher starts
// a call before the one ahead of it has returned only once this wait has
// passed: a short wait lets a listener thread that gets no core for a while
// on a loaded machine record its event after the next one.
#pragma once

#include <chrono>

namespace zub_test {

constexpr std::chrono::milliseconds ORDERED_DISPATCH_WAIT = std::chrono::seconds(30);

}  // namespace zub_test
