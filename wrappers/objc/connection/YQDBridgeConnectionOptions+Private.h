// The C++ side of YQDBridgeConnectionOptions.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/connection/YQDBridgeConnectionOptions.h"

#include <memory>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"

@interface YQDBridgeConnectionOptions ()
- (id)initWithCppBridgeConnectionOptions:(std::shared_ptr<zubsdk::BridgeConnectionOptions>)options
                    withBridgeConnection:(YQDBridgeConnection*)connection;
// nil for null or options of a type other than 1 and 2. The options are
// borrowed unless disposable is YES.
+ (YQDBridgeConnectionOptions*)wrapBridgeConnectionOptions:(zubsdk::BridgeConnectionOptions*)options
                                      withBridgeConnection:(YQDBridgeConnection*)connection
                                                disposable:(BOOL)disposable;
@property(nonatomic) std::shared_ptr<zubsdk::BridgeConnectionOptions> cppBridgeConnectionOptions;
// The connection that owns the options; empty for options no connection owns.
@property(nonatomic) std::shared_ptr<zubsdk::IBridgeConnection> cppBridgeConnection;
@end

@interface YQDLocalBridgeConnectionOptions ()
- (id)initWithCppLocalBridgeConnectionOptions:(std::shared_ptr<zubsdk::LocalBridgeConnectionOptions>)options
                         withBridgeConnection:(YQDBridgeConnection*)connection;
+ (YQDLocalBridgeConnectionOptions*)wrapLocalBridgeConnectionOptions:(zubsdk::LocalBridgeConnectionOptions*)options
                                                withBridgeConnection:(YQDBridgeConnection*)connection
                                                          disposable:(BOOL)disposable;
// Empty when the options are of another kind.
- (std::shared_ptr<zubsdk::LocalBridgeConnectionOptions>)cppLocalBridgeConnectionOptions;
@end

@interface YQDRemoteBridgeConnectionOptions ()
- (id)initWithCppRemoteBridgeConnectionOptions:(std::shared_ptr<zubsdk::RemoteBridgeConnectionOptions>)options
                          withBridgeConnection:(YQDBridgeConnection*)connection;
+ (YQDRemoteBridgeConnectionOptions*)wrapRemoteBridgeConnectionOptions:(zubsdk::RemoteBridgeConnectionOptions*)options
                                                  withBridgeConnection:(YQDBridgeConnection*)connection
                                                            disposable:(BOOL)disposable;
// Empty when the options are of another kind.
- (std::shared_ptr<zubsdk::RemoteBridgeConnectionOptions>)cppRemoteBridgeConnectionOptions;
@end
