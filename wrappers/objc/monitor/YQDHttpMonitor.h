// The library's HTTP traffic for Objective-C: YQDHttpRequest and
// YQDHttpResponse (also what a connection's raw requests hand out) and
// YQDHttpMonitor, which shows observers every request the library performs
// and every answer it receives, for every bridge and the portal alike.
//
// Observers see the exchanges as the log shows them: URLs and bodies without
// user names, no authorization value, and nothing of the token calls.
//
// Threads: addObserver: and removeObserver: may be called from any thread,
// also from inside a notification (an observer may add or remove observers,
// itself included). Notifications run synchronously on the library's HTTP
// threads, inside an autorelease pool, one at a time, never on the main
// queue; an observer that blocks delays every HTTP exchange of the process.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDError;
@class YQDHttpRequestError;

struct YQDHttpRequestImpl;

// One HTTP request of the library. A request handed to an observer is
// usable only during that notification: afterwards url, method and body
// answer empty strings and cancel does nothing. A request answered by a raw
// request of a connection shares the core request with the connection's
// handler and stays valid as long as it lives; cancel then aborts the
// exchange if it still runs (its completion gets the cancel outcome) and
// does nothing once it has finished.
@interface YQDHttpRequest : YQDObject {
  struct YQDHttpRequestImpl* _impl;
}
- (nullable NSString*)url;
// The method and body of the exchange: the core answers them only while the
// exchange is being reported to observers, empty strings otherwise.
- (nullable NSString*)method;
- (nullable NSString*)body;
- (void)cancel;
@end

// An HTTP answer as plain copies; valid while referenced.
@interface YQDHttpResponse : YQDObject {
  NSString* _body;
  int _statusCode;
}
@property(nonatomic, retain, nullable) NSString* body;
@property(nonatomic) int statusCode;
- (id)initWithBody:(nullable NSString*)body statusCode:(int)statusCode;
@end

// The completion of a connection's raw request: the answer and an array of
// YQDError (empty on success). Runs on the main queue.
typedef void (^YQDHttpRequestCompletionHandler)(YQDHttpResponse* response, NSArray<YQDError*>* errors);

@protocol YQDHttpMonitorObserver <NSObject>
// status is the result of starting the request (0).
- (void)onRequestPerformed:(YQDHttpRequest*)request status:(int)status;
// error carries the transport outcome; code 0 for an exchange that completed.
- (void)onResponseReceived:(YQDHttpResponse*)response error:(YQDHttpRequestError*)error;
@end

// Class methods only.
@interface YQDHttpMonitor : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
// Registers observer once and retains it until removeObserver:; adding it
// again changes nothing. nil is ignored.
+ (void)addObserver:(nullable id<YQDHttpMonitorObserver>)observer;
// Unregisters observer; an unknown one is ignored. Once it returns on a
// thread that is not notifying, the observer is not called again.
+ (void)removeObserver:(nullable id<YQDHttpMonitorObserver>)observer;
@end

NS_ASSUME_NONNULL_END
