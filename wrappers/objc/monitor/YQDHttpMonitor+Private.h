// The C++ side of YQDHttpMonitor.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/monitor/YQDHttpMonitor.h"

#include <memory>

#include "support/network/http/IHttpRequest.h"

@interface YQDHttpRequest ()
// request is borrowed until setCppHttpRequest: replaces it (null clears it).
// setCppHttpRequest: waits until calls on the borrowed request that other
// threads have under way have returned (never call it from inside one).
- (id)initWithCppHttpRequest:(zubsdk_lib::IHttpRequest*)request;
// Shares the ownership of request (empty: a request that wraps nothing).
- (id)initWithSharedCppHttpRequest:(std::shared_ptr<zubsdk_lib::IHttpRequest>)request;
- (zubsdk_lib::IHttpRequest*)cppHttpRequest;
- (void)setCppHttpRequest:(zubsdk_lib::IHttpRequest*)request;
@end
