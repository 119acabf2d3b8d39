// The code a discovery search reports with its results: a ReturnCode
// number. RETURN_CODE_SUCCESS; RETURN_CODE_BUSY (a search is already
// running); RETURN_CODE_STOPPED (stopped; the results found until then are
// still delivered); RETURN_CODE_MISSING_DISCOVERY_METHODS (the options
// select no method); RETURN_CODE_MISSING_CALLBACK (null callback: delivered
// to no one).
#pragma once

#include "src/domain/types/ReturnCode.h"

namespace zubsdk {

using BridgeDiscoveryReturnCode = ReturnCode;

}  // namespace zubsdk
