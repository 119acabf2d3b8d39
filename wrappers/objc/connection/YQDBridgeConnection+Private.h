// The C++ side of YQDBridgeConnection.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/connection/YQDBridgeConnection.h"
#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"

#include <memory>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"

namespace zubsdk {
class LocalBridgeConnection;
class RemoteBridgeConnection;
}  // namespace zubsdk

@interface YQDBridgeConnection ()
- (id)initWithCppBridgeConnection:(std::shared_ptr<zubsdk::IBridgeConnection>)connection withBridge:(YQDBridge*)bridge;
// nil for null, and for a connection whose options are neither local nor
// remote (or whose class is not the kind its options name).
+ (YQDBridgeConnection*)wrapBridgeConnection:(zubsdk::IBridgeConnection*)connection
                                  withBridge:(YQDBridge*)bridge
                                  disposable:(BOOL)disposable;

@property(nonatomic) std::shared_ptr<zubsdk::IBridgeConnection> cppBridgeConnection;
@property(nonatomic) std::shared_ptr<zubsdk::IBridge> cppBridge;

// For the bridge object: the wrapper owns connection from now on (a
// connection the core left with the caller), destroyed and deleted at the
// last release.
- (void)adoptCppBridgeConnection:(zubsdk::IBridgeConnection*)connection;

// For the event adapter on SDK threads: the bridge object retained, without
// the autorelease of the getter (whose pool may drain on that thread and
// end the object there), or nil. The caller releases it.
- (YQDBridge*)retainedBridge;
// For the bridge object: orphanizes the options wrapper this wrapper has
// handed out, if any (one never handed out needs nothing).
- (void)orphanizeBridgeConnectionOptions;
// For the bridge object. The wrapper becomes empty: it lets go of its core
// connection and of its options wrapper (which the bridge has orphanized).
- (void)detachFromCppBridgeConnection;
// For orphanize: the wrapper becomes the owner of its core connection,
// which is destroyed and deleted at the last release. Nothing happens while
// a bridge still holds the connection.
- (void)takeOverCppBridgeConnection;
@end

@interface YQDLocalBridgeConnection ()
- (id)initWithCppLocalBridgeConnection:(std::shared_ptr<zubsdk::LocalBridgeConnection>)connection
                            withBridge:(YQDBridge*)bridge;
+ (YQDLocalBridgeConnection*)wrapLocalBridgeConnection:(zubsdk::LocalBridgeConnection*)connection
                                            withBridge:(YQDBridge*)bridge
                                            disposable:(BOOL)disposable;
// Empty when the connection is of another kind.
- (std::shared_ptr<zubsdk::LocalBridgeConnection>)cppLocalBridgeConnection;
@end

@interface YQDRemoteBridgeConnection ()
- (id)initWithCppRemoteBridgeConnection:(std::shared_ptr<zubsdk::RemoteBridgeConnection>)connection
                             withBridge:(YQDBridge*)bridge;
+ (YQDRemoteBridgeConnection*)wrapRemoteBridgeConnection:(zubsdk::RemoteBridgeConnection*)connection
                                              withBridge:(YQDBridge*)bridge
                                              disposable:(BOOL)disposable;
// Empty when the connection is of another kind.
- (std::shared_ptr<zubsdk::RemoteBridgeConnection>)cppRemoteBridgeConnection;
@end
