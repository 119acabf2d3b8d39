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

#import "YQDDomainObject.h"

NS_ASSUME_NONNULL_BEGIN

// Made by the binding from the core's errors; an application does not make
// one.
@interface YQDError : YQDDomainObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
@end

@interface YQDClipError : YQDError
// The bridge's CLIP error number (YQDClipErrorType numbers).
@property(nonatomic, readonly) int errorType;
@property(nonatomic, readonly, nullable) NSString* errorAddress;
@property(nonatomic, readonly, nullable) NSString* errorDescription;
@end

@interface YQDHttpError : YQDError {
  NSString* _errorMessage;
  int _errorCode;
}
// Copies of the core error's message and HTTP status, taken when the wrapper
// was made; nil and 0 for a wrapper without an HTTP error.
@property(nonatomic, readonly, nullable) NSString* errorMessage;
@property(nonatomic, readonly) int errorCode;
@end

@interface YQDPortalConnectionError : YQDHttpError
// The portal's error number; 0 when the wrapper holds no portal error.
@property(nonatomic, readonly) int error;
@end

@interface YQDHttpRequestError : YQDError
@property(nonatomic, readonly, nullable) NSString* errorMessage;
// The transport error code, 0 to 8.
@property(nonatomic, readonly) int errorCode;
@end

@interface YQDSDKError : YQDError
@property(nonatomic, readonly, nullable) NSString* errorMessage;
// The return code.
@property(nonatomic, readonly) int errorCode;
@end

NS_ASSUME_NONNULL_END
