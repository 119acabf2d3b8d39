// A transport whose every request is answered at once, with a success, by
// the test HTTP client (no network). It installs that client as the
// process's HTTP transport on first use, so an executable uses it or a real
// transport, never both.
#pragma once

#include "QueueRateHarness.h"

namespace zub_bench {

// Lives until the process ends.
const Transport& instant_answers();

}  // namespace zub_bench
