// A core bridge as a plain device, made in C++: the bridge's own header does
// not compile in Objective-C++.
#pragma once

#include <memory>

#include "src/domain/object/device/IDevice.h"

namespace zub_test {

// A new core bridge (never connected) seen as a device; the caller owns it.
std::unique_ptr<zubsdk::IDevice> make_core_bridge_device();

}  // namespace zub_test
