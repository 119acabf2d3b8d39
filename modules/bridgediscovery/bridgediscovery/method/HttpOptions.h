// The request options of the address checks of CheckIPTask: time-outs 15 s
// to connect, 8 s without a byte and 15 s in all (BridgeDiscoveryTuning),
// at most BridgeDiscoveryTuning::MAX_BODY_SIZE of body, and the discovery
// configuration's proxy as it is at the moment of the call.
#pragma once

#include "support/network/http/HttpRequestTask.h"

namespace zubsdk {

// A new value on every call, read from the settings at that moment.
zubsdk_lib::HttpRequestTask::Options http_options();

}  // namespace zubsdk
