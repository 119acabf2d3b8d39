// The request options of the cloud-list search, its list request and the
// address checks of CheckIPTask: the time-outs of the tuning's
// nupnp_request_timeouts, at most BridgeDiscoveryTuning::MAX_BODY_SIZE of
// body, and the discovery configuration's proxy as it is at the moment of
// the call.
#pragma once

#include "support/network/http/HttpRequestTask.h"

namespace zubsdk {

// A new value on every call, read from the settings at that moment.
zubsdk_lib::HttpRequestTask::Options http_options();

}  // namespace zubsdk
