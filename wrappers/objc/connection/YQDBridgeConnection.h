// The connections of a bridge, local or remote: connect, disconnect, the
// state and the connection's options. A connection wrapper is made by the
// bridge object for the connections its core bridge has, or by the wrap
// class methods.
//
// Ownership: with disposable NO (how the binding makes them) the wrapper
// views a connection the core bridge owns; its pointer shares ownership with
// cppBridge, so the core bridge, and with it the connection, stays alive
// while the wrapper lives and the bridge holds the connection. With
// disposable YES, and after the wrapper has taken the connection over (see
// orphanize), the last release of the pointer calls the connection's destroy
// and then deletes it.
//
// When the bridge object lets a connection go (removeBridgeConnection:, its
// own end), it empties the wrapper first: from then on every call answers
// nil, NO, 0 or RETURN_CODE_NULL_PARAMETER and touches nothing.
//
// bridge is weak: a wrapper kept after its bridge object answers nil there,
// while cppBridge still keeps the core bridge.
//
// Events and errors: each wrapper installs its own event adapter on the core
// connection, replacing the adapter of an earlier wrapper of the same
// connection, whose observer then hears nothing more. Observers are held
// weakly and called on the main queue, only while the wrapper and its bridge
// object live.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDHttpMonitor.h"
#import "YQDObject.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridge;
@class YQDBridgeConnection;
@class YQDBridgeConnectionOptions;
@class YQDError;
@class YQDHeartbeatManager;
@class YQDOAuthTokenPair;

// Events and errors of a connection, delivered on the main queue.
@protocol YQDBridgeConnectionObserver <NSObject>
- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleEvent:(YQDConnectionEvent)connectionEvent;
- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleErrors:(NSArray<YQDError*>*)connectionErrors;
@end

// The portal side of a remote connection.
@protocol YQDPortalConnection <NSObject>
// The portal's sign-in page for this application; a copy of the core's text.
- (nullable NSString*)getLoginURL;
// Completes a sign-in from the redirect URL. The core's code
// (RETURN_CODE_WRONG_PARAMETER for nil); errors of the token call also reach
// the observer's bridgeConnection:handleErrors:.
- (int)setAuthorizationUrl:(NSString*)url;
// Hands the connection a copy of the tokens; nil hands an empty pair.
- (void)setAccessTokens:(nullable YQDOAuthTokenPair*)tokens;
- (int)invalidateAuthorization;
@end

struct YQDBridgeConnectionImpl;

// Made by the bridge object and the connection provider.
@interface YQDBridgeConnection : YQDObject {
  __weak YQDBridge* _bridge;
  __weak id<YQDBridgeConnectionObserver> _bridgeConnectionObserver;
  YQDBridgeConnectionOptions* _bridgeConnectionOptions;
  struct YQDBridgeConnectionImpl* _impl;
}

- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

@property(nonatomic, weak, nullable) YQDBridge* bridge;

// Read: a wrapper of the connection's own options, made on first read and
// kept (nil without options). Write: the cached wrapper is orphanized; a
// non-nil value's core options are offered to the connection, which takes a
// copy only while disconnected and only of its own connection type; the
// property then wraps whatever options the connection holds. nil offers
// nothing and makes the next read wrap the connection's options again.
@property(nonatomic, retain, nullable) YQDBridgeConnectionOptions* bridgeConnectionOptions;

// The core's return code; RETURN_CODE_NULL_PARAMETER for an empty wrapper.
- (int)connect;
- (void)disconnect;
// The connection state number (0 disconnected ... 6 restoring).
- (int)getState;
- (BOOL)isConnected;
- (BOOL)isAuthenticated;

// Stores the observer weakly in this wrapper's event adapter (nil clears
// it). Does nothing once a later wrapper of the same connection has
// replaced the adapter.
- (void)setBridgeConnectionObserver:(nullable id<YQDBridgeConnectionObserver>)observer;
- (nullable id<YQDBridgeConnectionObserver>)bridgeConnectionObserver;

// Raw CLIP requests on the connection. The block (may be nil) runs once on
// the main queue with the answer and an array of YQDError; a canceled
// request answers no error. The request is sent and runs to its end whether
// or not the answered YQDHttpRequest is kept. A nil path (or, for POST and
// PUT, a nil body) is refused at once: the block gets status 0, an empty
// body and one error, and the answered YQDHttpRequest wraps nothing.
- (nullable YQDHttpRequest*)doGet:(NSString*)path completionHandler:(nullable YQDHttpRequestCompletionHandler)handler;
- (nullable YQDHttpRequest*)doPost:(NSString*)path
                          withBody:(NSString*)body
                 completionHandler:(nullable YQDHttpRequestCompletionHandler)handler;
- (nullable YQDHttpRequest*)doPut:(NSString*)path
                         withBody:(NSString*)body
                completionHandler:(nullable YQDHttpRequestCompletionHandler)handler;
- (nullable YQDHttpRequest*)doDelete:(NSString*)path
                   completionHandler:(nullable YQDHttpRequestCompletionHandler)handler;

// nil while the connection has no heartbeat manager (it has one while
// authenticated); otherwise a new object at each read.
- (nullable YQDHeartbeatManager*)heartbeatManager;
@end

@interface YQDLocalBridgeConnection : YQDBridgeConnection

// Makes the wrapper the owner of its core connection (destroy, then delete,
// at the last release), once no bridge holds the connection any more.
- (void)orphanize;
@end

@interface YQDRemoteBridgeConnection : YQDBridgeConnection <YQDPortalConnection>
@end

// Connections for a bridge object. Class methods only; main thread.
@interface YQDBridgeConnectionProvider : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;
// The bridge's connection of the options' connection type: the one its core
// bridge already has, or a new one made from the options (local or remote)
// and attached to it. The bridge object lists the answer (the wrapper it
// already lists for that connection, if any). nil when the core makes none.
+ (nullable YQDBridgeConnection*)getBridgeConnection:(nullable YQDBridgeConnectionOptions*)options
                                           forBridge:(nullable YQDBridge*)bridge;
// The same with the options of a remote connection wrapper; nil for any
// other object.
+ (nullable YQDBridgeConnection*)getBridgeConnectionFromPortalConnection:(nullable id)portalConnection
                                                               forBridge:(nullable YQDBridge*)bridge;
@end

// (user name, password, realm, method, URI, nonce, output, output length)
// -> characters written + 1, or -1.
typedef long (*YQDDigestFunctionPointer)(const char* userName, const char* password, const char* realm,
                                         const char* method, const char* uri, const char* nonce, char* output,
                                         unsigned long outputLength);

// Class methods only.
@interface YQDDigestFunction : NSObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// Installs function process-wide for the portal's token requests; NULL
// restores the built-in one. The function receives the client secret as its
// password: it must keep it to itself. Set it before any portal call.
+ (void)setDigestFunctionPointer:(nullable YQDDigestFunctionPointer)function;
@end

NS_ASSUME_NONNULL_END
