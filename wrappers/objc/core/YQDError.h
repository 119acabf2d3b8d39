// YQDError and its five kinds are the failures that completion blocks and
// observers receive: YQDClipError (an error entry of a bridge's answer),
// YQDHttpError (an HTTP status that reports a failure), YQDPortalConnectionError
// (an HTTP error of the portal with the portal's error number; also a
// YQDHttpError), YQDHttpRequestError (a transport failure) and YQDSDKError
// (the library's own refusal: a return code and "Invalid method call!" for
// every refused operation).
//
// Every value is read from the wrapped core error at each call, except
// YQDHttpError's errorMessage and errorCode, which are copied when the
// wrapper is made. An error of the base kind has no wrapper class: it wraps
// to nil and is left out of converted lists.
//
// The errors handed to completion blocks own deep copies of the core's errors
// (wrapErrorVector:). Used on one thread at a time, normally the main thread;
// the list conversion runs on whichever thread calls it.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/core/YQDDomainObject.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/error/ClipError.h"
#include "src/domain/object/error/Error.h"
#include "src/domain/object/error/HttpError.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "src/domain/object/error/PortalConnectionError.h"
#include "src/domain/object/error/SDKError.h"
#include "support/std/UniqueVectorPtr.h"
#endif

@interface YQDError : YQDDomainObject
#ifdef __cplusplus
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
#endif
@end

@interface YQDClipError : YQDError
// The bridge's CLIP error number (YQDClipErrorType numbers).
@property(nonatomic, readonly) int errorType;
@property(nonatomic, readonly) NSString* errorAddress;
@property(nonatomic, readonly) NSString* errorDescription;
#ifdef __cplusplus
- (id)initWithCppClipError:(std::shared_ptr<zubsdk::ClipError>)error;
- (std::shared_ptr<zubsdk::ClipError>)cppClipError;
+ (YQDClipError*)wrapClipError:(zubsdk::ClipError*)error disposable:(BOOL)disposable;
#endif
@end

@interface YQDHttpError : YQDError {
  NSString* _errorMessage;
  int _errorCode;
}
// Copies of the core error's message and HTTP status, taken when the wrapper
// was made; nil and 0 for a wrapper without an HTTP error.
@property(nonatomic, readonly) NSString* errorMessage;
@property(nonatomic, readonly) int errorCode;
#ifdef __cplusplus
- (id)initWithCppHttpError:(std::shared_ptr<zubsdk::HttpError>)error;
- (std::shared_ptr<zubsdk::HttpError>)cppHttpError;
+ (YQDHttpError*)wrapHttpError:(zubsdk::HttpError*)error disposable:(BOOL)disposable;
#endif
@end

@interface YQDPortalConnectionError : YQDHttpError
// The portal's error number; 0 when the wrapper holds no portal error.
@property(nonatomic, readonly) int error;
#ifdef __cplusplus
- (id)initWithCppPortalConnectionError:(std::shared_ptr<zubsdk::PortalConnectionError>)error;
- (std::shared_ptr<zubsdk::PortalConnectionError>)cppPortalConnectionError;
+ (YQDPortalConnectionError*)wrapPortalConnectionError:(zubsdk::PortalConnectionError*)error
                                            disposable:(BOOL)disposable;
#endif
@end

@interface YQDHttpRequestError : YQDError
@property(nonatomic, readonly) NSString* errorMessage;
// The transport error code, 0 to 8.
@property(nonatomic, readonly) int errorCode;
#ifdef __cplusplus
- (id)initWithCppHttpRequestError:(std::shared_ptr<zubsdk::HttpRequestError>)error;
- (std::shared_ptr<zubsdk::HttpRequestError>)cppHttpRequestError;
+ (YQDHttpRequestError*)wrapHttpRequestError:(zubsdk::HttpRequestError*)error disposable:(BOOL)disposable;
#endif
@end

@interface YQDSDKError : YQDError
@property(nonatomic, readonly) NSString* errorMessage;
// The return code.
@property(nonatomic, readonly) int errorCode;
#ifdef __cplusplus
- (id)initWithCppSDKError:(std::shared_ptr<zubsdk::SDKError>)error;
- (std::shared_ptr<zubsdk::SDKError>)cppSDKError;
+ (YQDSDKError*)wrapSDKError:(zubsdk::SDKError*)error disposable:(BOOL)disposable;
#endif
@end
