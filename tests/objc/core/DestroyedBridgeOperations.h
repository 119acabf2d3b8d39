// Core calls the Objective-C++ tests cannot make themselves: the bridge's
// headers use C++ exceptions, which are off in .mm files.
#pragma once

#include <cstddef>
#include <functional>

#include "src/domain/object/IBridgeResponseCallback.h"

namespace zub_test {

// Queues count resource creations, each with the callback make_callback()
// answers, on a new core bridge without a connection, destroys the bridge,
// and waits until the core's detached deliveries are done. False when they
// are not done within 30 s.
bool queue_then_destroy_bridge(size_t count, const std::function<zubsdk::IBridgeResponseCallback*()>& make_callback);

}  // namespace zub_test
