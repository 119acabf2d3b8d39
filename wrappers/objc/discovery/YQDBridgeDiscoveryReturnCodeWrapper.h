// Discovery return codes cross unchanged: 0 success, -5 busy, -303 stopped,
// -401 no discovery method, -402 no callback, and the other ReturnCodes.
#pragma once

#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

// Class methods only, in the private header (they take the core's type).
@interface YQDBridgeDiscoveryReturnCodeWrapper : NSObject
@end

NS_ASSUME_NONNULL_END
