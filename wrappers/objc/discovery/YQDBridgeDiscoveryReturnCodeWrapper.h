// Discovery return codes cross unchanged: 0 success, RETURN_CODE_BUSY busy,
// RETURN_CODE_STOPPED stopped, RETURN_CODE_MISSING_DISCOVERY_METHODS no
// discovery method, RETURN_CODE_MISSING_CALLBACK no callback, and the other
// ReturnCodes.
#pragma once

#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

// Class methods only, in the private header (they take the core's type).
@interface YQDBridgeDiscoveryReturnCodeWrapper : NSObject
@end

NS_ASSUME_NONNULL_END
