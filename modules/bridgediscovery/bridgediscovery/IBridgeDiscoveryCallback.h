// Receives the outcome of one discovery search (or of one method's search):
// the list of results and a code (BridgeDiscoveryReturnCode). The list
// arrives by value and owns its results: the callee keeps what it wants by
// taking it out of the list (setting the slot to null).
//
// Threads: refusals (RETURN_CODE_BUSY, RETURN_CODE_MISSING_DISCOVERY_METHODS)
// arrive on the thread that called search, before search returns; results
// arrive on a delivery thread of their own. The callback must stay alive
// until it has been called.
#pragma once

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryResult.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryReturnCode.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IBridgeDiscoveryCallback {
 public:
  virtual ~IBridgeDiscoveryCallback() = default;

  virtual void operator()(zubsdk_lib::UniqueVectorPtr<const BridgeDiscoveryResult> results,
                          BridgeDiscoveryReturnCode code) = 0;
};

}  // namespace zubsdk
