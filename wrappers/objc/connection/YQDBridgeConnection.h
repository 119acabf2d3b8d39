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
// nil, NO, 0 or -101 and touches nothing.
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

#import "YQDObject.h"
#import "YQDHttpMonitor.h"

@class YQDBridge;
@class YQDBridgeConnection;
@class YQDBridgeConnectionOptions;
@class YQDHeartbeatManager;
@class YQDOAuthTokenPair;

// Events and errors of a connection, delivered on the main queue.
@protocol YQDBridgeConnectionObserver <NSObject>
- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleEvent:(int)connectionEvent;
- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleErrors:(NSArray*)connectionErrors;
@end

// The portal side of a remote connection.
@protocol YQDPortalConnection <NSObject>
// The portal's sign-in page for this application; a copy of the core's text.
- (NSString*)getLoginURL;
// Completes a sign-in from the redirect URL. The core's code; errors of the
// token call also reach the observer's bridgeConnection:handleErrors:.
- (int)setAuthorizationUrl:(NSString*)url;
// Hands the connection a copy of the tokens; nil hands an empty pair.
- (void)setAccessTokens:(YQDOAuthTokenPair*)tokens;
- (int)invalidateAuthorization;
@end

struct YQDBridgeConnectionImpl;

@interface YQDBridgeConnection : YQDObject {
  __weak YQDBridge* _bridge;
  __weak id<YQDBridgeConnectionObserver> _bridgeConnectionObserver;
  YQDBridgeConnectionOptions* _bridgeConnectionOptions;
  struct YQDBridgeConnectionImpl* _impl;
}

@property(nonatomic, weak) YQDBridge* bridge;

// Read: a wrapper of the connection's own options, made on first read and
// kept (nil without options). Write: the cached wrapper is orphanized; a
// non-nil value's core options are offered to the connection, which takes a
// copy only while disconnected and only of its own connection type; the
// property then wraps whatever options the connection holds. nil offers
// nothing and makes the next read wrap the connection's options again.
@property(nonatomic, retain) YQDBridgeConnectionOptions* bridgeConnectionOptions;

// The core's return code; -101 for an empty wrapper.
- (int)connect;
- (void)disconnect;
// The connection state number (0 disconnected ... 6 restoring).
- (int)getState;
- (BOOL)isConnected;
- (BOOL)isAuthenticated;

// Stores the observer weakly in this wrapper's event adapter (nil clears
// it). Does nothing once a later wrapper of the same connection has
// replaced the adapter.
- (void)setBridgeConnectionObserver:(id<YQDBridgeConnectionObserver>)observer;
- (id<YQDBridgeConnectionObserver>)bridgeConnectionObserver;

// Raw CLIP requests on the connection. The block (may be nil) runs once on
// the main queue with the answer and an array of YQDError; a canceled
// request answers no error. The request is sent and runs to its end whether
// or not the answered YQDHttpRequest is kept. A nil path (or, for POST and
// PUT, a nil body) is refused at once: the block gets status 0, an empty
// body and one error, and the answered YQDHttpRequest wraps nothing.
- (YQDHttpRequest*)doGet:(NSString*)path completionHandler:(YQDHttpRequestCompletionHandler)handler;
- (YQDHttpRequest*)doPost:(NSString*)path
                 withBody:(NSString*)body
        completionHandler:(YQDHttpRequestCompletionHandler)handler;
- (YQDHttpRequest*)doPut:(NSString*)path
                withBody:(NSString*)body
       completionHandler:(YQDHttpRequestCompletionHandler)handler;
- (YQDHttpRequest*)doDelete:(NSString*)path completionHandler:(YQDHttpRequestCompletionHandler)handler;

// nil while the connection has no heartbeat manager (it has one while
// authenticated); otherwise a new object at each read.
- (YQDHeartbeatManager*)heartbeatManager;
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
// The bridge's connection of the options' connection type: the one its core
// bridge already has, or a new one made from the options (local or remote)
// and attached to it. The bridge object lists the answer (the wrapper it
// already lists for that connection, if any). nil when the core makes none.
+ (YQDBridgeConnection*)getBridgeConnection:(YQDBridgeConnectionOptions*)options forBridge:(YQDBridge*)bridge;
// The same with the options of a remote connection wrapper; nil for any
// other object.
+ (YQDBridgeConnection*)getBridgeConnectionFromPortalConnection:(id)portalConnection forBridge:(YQDBridge*)bridge;
@end

// (user name, password, realm, method, URI, nonce, output, output length)
// -> characters written + 1, or -1.
typedef long (*YQDDigestFunctionPointer)(const char* userName, const char* password, const char* realm,
                                         const char* method, const char* uri, const char* nonce, char* output,
                                         unsigned long outputLength);

@interface YQDDigestFunction : NSObject
// Installs function process-wide for the portal's token requests; NULL
// restores the built-in one. The function receives the client secret as its
// password: it must keep it to itself. Set it before any portal call.
+ (void)setDigestFunctionPointer:(YQDDigestFunctionPointer)function;
@end
