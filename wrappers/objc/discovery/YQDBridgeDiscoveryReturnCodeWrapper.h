// Discovery return codes cross unchanged: 0 success, -5 busy, -303 stopped,
// -401 no discovery method, -402 no callback, and the other ReturnCodes.
#pragma once

#import <Foundation/Foundation.h>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryReturnCode.h"

@interface YQDBridgeDiscoveryReturnCodeWrapper : NSObject

// Answers code as it is.
+ (int)wrap:(zubsdk::BridgeDiscoveryReturnCode)code;

@end
