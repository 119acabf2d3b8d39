// The C++ side of YQDError.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/core/YQDError.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>

#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"
#include "support/std/UniqueVectorPtr.h"

@interface YQDError ()
// No parent.
- (id)initWithCppError:(std::shared_ptr<zubsdk::Error>)error;
// Empty when the wrapped object is no error.
- (std::shared_ptr<zubsdk::Error>)cppError;

// nil for null; otherwise the wrapper of the error's kind, made by that
// kind's wrap method with the same flag. The kinds are asked with is_of_type
// in the order SDK, CLIP, portal, HTTP, HTTP request, so a portal error is
// found before the HTTP error it derives from. Any other kind: nil, and the
// error stays with the caller.
+ (YQDError*)wrapError:(zubsdk::Error*)error disposable:(BOOL)disposable;

// Wrappers of deep copies of the list's errors, in order, each owning its
// copy; null elements and errors without a wrapper class are left out. The
// list stays with the caller. Never nil.
+ (NSMutableArray*)wrapErrorVector:(const zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>&)errors;
@end

@interface YQDClipError ()
- (id)initWithCppClipError:(std::shared_ptr<zubsdk::ClipError>)error;
- (std::shared_ptr<zubsdk::ClipError>)cppClipError;
+ (YQDClipError*)wrapClipError:(zubsdk::ClipError*)error disposable:(BOOL)disposable;
@end

@interface YQDHttpError ()
- (id)initWithCppHttpError:(std::shared_ptr<zubsdk::HttpError>)error;
- (std::shared_ptr<zubsdk::HttpError>)cppHttpError;
+ (YQDHttpError*)wrapHttpError:(zubsdk::HttpError*)error disposable:(BOOL)disposable;
@end

@interface YQDPortalConnectionError ()
- (id)initWithCppPortalConnectionError:(std::shared_ptr<zubsdk::PortalConnectionError>)error;
- (std::shared_ptr<zubsdk::PortalConnectionError>)cppPortalConnectionError;
+ (YQDPortalConnectionError*)wrapPortalConnectionError:(zubsdk::PortalConnectionError*)error
                                            disposable:(BOOL)disposable;
@end

@interface YQDHttpRequestError ()
- (id)initWithCppHttpRequestError:(std::shared_ptr<zubsdk::HttpRequestError>)error;
- (std::shared_ptr<zubsdk::HttpRequestError>)cppHttpRequestError;
+ (YQDHttpRequestError*)wrapHttpRequestError:(zubsdk::HttpRequestError*)error disposable:(BOOL)disposable;
@end

@interface YQDSDKError ()
- (id)initWithCppSDKError:(std::shared_ptr<zubsdk::SDKError>)error;
- (std::shared_ptr<zubsdk::SDKError>)cppSDKError;
+ (YQDSDKError*)wrapSDKError:(zubsdk::SDKError*)error disposable:(BOOL)disposable;
@end
