#import "wrappers/objc/connection/YQDBridgeConnection.h"

#include <utility>

#import "wrappers/objc/bridge/YQDBridge.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions.h"
#include "wrappers/objc/connection/ConnectionKinds.h"

struct YQDBridgeConnectionImpl {
  std::shared_ptr<zubsdk::IBridgeConnection> connection;
  std::shared_ptr<zubsdk::IBridge> bridge;  // keeps the core bridge alive
};

namespace {

// The deleter of a connection wrapper's own pointer: a disposable connection
// is torn down (destroy) and deleted at the last release; a view is left
// alone.
struct YQDConnectionDisposableDeleter {
  bool disposable;
  void operator()(zubsdk::IBridgeConnection* connection) const {
    if (disposable) {
      connection->destroy();
      delete connection;
    }
  }
};

// The pointer of a new wrapper. A view of a connection the core bridge owns
// shares ownership with the bridge object's core bridge, so it keeps the
// owner alive rather than dangling once the bridge object is gone.
std::shared_ptr<zubsdk::IBridgeConnection> yqd_connection_pointer(zubsdk::IBridgeConnection* connection,
                                                                  YQDBridge* bridge, BOOL disposable) {
  if (disposable == NO && bridge != nil) {
    std::shared_ptr<zubsdk::IBridge> owner = [bridge cppBridge];
    if (owner != nullptr) {
      return std::shared_ptr<zubsdk::IBridgeConnection>(owner, connection);
    }
  }
  return std::shared_ptr<zubsdk::IBridgeConnection>(connection, YQDConnectionDisposableDeleter{disposable == YES});
}

bool yqd_connection_pointer_owns(const std::shared_ptr<zubsdk::IBridgeConnection>& pointer) {
  const auto* deleter = std::get_deleter<YQDConnectionDisposableDeleter>(pointer);
  return deleter != nullptr && deleter->disposable;
}

}  // namespace

@implementation YQDBridgeConnection

@dynamic cppBridgeConnection, cppBridge;

- (id)init {
  return [self initWithCppBridgeConnection:nullptr withBridge:nil];
}

- (id)initWithCppBridgeConnection:(std::shared_ptr<zubsdk::IBridgeConnection>)connection withBridge:(YQDBridge*)bridge {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDBridgeConnectionImpl();
  _impl->connection = std::move(connection);
  if (bridge != nil) {
    _impl->bridge = [bridge cppBridge];
  }
  _bridge = bridge;
  return self;
}

- (void)dealloc {
  _bridgeConnectionObserver = nil;
  _bridge = nil;
  [_bridgeConnectionOptions release];
  _bridgeConnectionOptions = nil;
  if (_impl != nullptr) {
    // The connection before the bridge: a view's pointer may hold the last
    // reference to the bridge, which deletes the connection with itself.
    _impl->connection.reset();
    _impl->bridge.reset();
    delete _impl;
    _impl = nullptr;
  }
  [super dealloc];
}

+ (YQDBridgeConnection*)wrapBridgeConnection:(zubsdk::IBridgeConnection*)connection
                                  withBridge:(YQDBridge*)bridge
                                  disposable:(BOOL)disposable {
  if (connection == nullptr) {
    return nil;
  }
  const zubsdk::BridgeConnectionOptions* options = connection->get_connection_options();
  if (options == nullptr) {
    return nil;
  }
  switch (options->get_connection_type()) {
    case zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL: {
      zubsdk::LocalBridgeConnection* local = zubsdk_ios::local_of_connection(connection);
      return local == nullptr ? nil
                              : [YQDLocalBridgeConnection wrapLocalBridgeConnection:local
                                                                         withBridge:bridge
                                                                         disposable:disposable];
    }
    case zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE: {
      zubsdk::RemoteBridgeConnection* remote = zubsdk_ios::remote_of_connection(connection);
      return remote == nullptr ? nil
                               : [YQDRemoteBridgeConnection wrapRemoteBridgeConnection:remote
                                                                            withBridge:bridge
                                                                            disposable:disposable];
    }
    default:
      return nil;
  }
}

- (zubsdk::IBridgeConnection*)connectionOrNull {
  return _impl == nullptr ? nullptr : _impl->connection.get();
}

- (std::shared_ptr<zubsdk::IBridgeConnection>)cppBridgeConnection {
  return _impl == nullptr ? nullptr : _impl->connection;
}

- (void)setCppBridgeConnection:(std::shared_ptr<zubsdk::IBridgeConnection>)connection {
  if (_impl != nullptr) {
    _impl->connection = std::move(connection);
  }
}

- (std::shared_ptr<zubsdk::IBridge>)cppBridge {
  return _impl == nullptr ? nullptr : _impl->bridge;
}

- (void)setCppBridge:(std::shared_ptr<zubsdk::IBridge>)bridge {
  if (_impl != nullptr) {
    _impl->bridge = std::move(bridge);
  }
}

- (YQDBridge*)bridge {
  return _bridge;
}

- (void)setBridge:(YQDBridge*)bridge {
  _bridge = bridge;
}

- (void)setBridgeConnectionObserver:(id<YQDBridgeConnectionObserver>)observer {
  _bridgeConnectionObserver = observer;
}

- (id<YQDBridgeConnectionObserver>)bridgeConnectionObserver {
  return _bridgeConnectionObserver;
}

- (int)connect {
  zubsdk::IBridgeConnection* connection = [self connectionOrNull];
  return connection == nullptr ? static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER)
                               : static_cast<int>(connection->connect());
}

- (void)disconnect {
  if (zubsdk::IBridgeConnection* connection = [self connectionOrNull]) {
    connection->disconnect();
  }
}

- (int)getState {
  zubsdk::IBridgeConnection* connection = [self connectionOrNull];
  return connection == nullptr ? static_cast<int>(zubsdk::IBridgeConnection::DISCONNECTED)
                               : static_cast<int>(connection->get_state());
}

- (BOOL)isConnected {
  zubsdk::IBridgeConnection* connection = [self connectionOrNull];
  return connection != nullptr && connection->get_is_connected() ? YES : NO;
}

- (BOOL)isAuthenticated {
  zubsdk::IBridgeConnection* connection = [self connectionOrNull];
  return connection != nullptr && connection->get_is_authenticated() ? YES : NO;
}

- (YQDBridgeConnectionOptions*)wrapOptionsOfConnection {
  zubsdk::IBridgeConnection* connection = [self connectionOrNull];
  zubsdk::BridgeConnectionOptions* options = connection == nullptr ? nullptr : connection->get_connection_options();
  return [YQDBridgeConnectionOptions wrapBridgeConnectionOptions:options withBridgeConnection:self disposable:NO];
}

- (YQDBridgeConnectionOptions*)bridgeConnectionOptions {
  if (_bridgeConnectionOptions == nil) {
    _bridgeConnectionOptions = [[self wrapOptionsOfConnection] retain];
  }
  return _bridgeConnectionOptions;
}

- (void)setBridgeConnectionOptions:(YQDBridgeConnectionOptions*)options {
  [_bridgeConnectionOptions orphanize];
  [_bridgeConnectionOptions release];
  _bridgeConnectionOptions = nil;
  zubsdk::IBridgeConnection* connection = [self connectionOrNull];
  if (connection == nullptr) {
    return;
  }
  if (options == nil) {
    // The core refuses a null and keeps its options; the next read wraps them.
    connection->set_connection_options(nullptr);
    return;
  }
  std::shared_ptr<zubsdk::BridgeConnectionOptions> offered = [options cppBridgeConnectionOptions];
  connection->set_connection_options(offered.get());
  _bridgeConnectionOptions = [[self wrapOptionsOfConnection] retain];
}

- (void)orphanizeBridgeConnectionOptions {
  [_bridgeConnectionOptions orphanize];
}

- (void)detachFromCppBridgeConnection {
  [_bridgeConnectionOptions release];
  _bridgeConnectionOptions = nil;
  if (_impl != nullptr) {
    _impl->connection.reset();
  }
}

- (void)takeOverCppBridgeConnection {
  zubsdk::IBridgeConnection* connection = [self connectionOrNull];
  if (connection == nullptr || yqd_connection_pointer_owns(_impl->connection)) {
    return;
  }
  // A connection a bridge still holds is the bridge's to delete.
  if (connection->get_bridge() != nullptr) {
    return;
  }
  [self adoptCppBridgeConnection:connection];
}

- (void)adoptCppBridgeConnection:(zubsdk::IBridgeConnection*)connection {
  if (_impl == nullptr || connection == nullptr) {
    return;
  }
  _impl->connection = std::shared_ptr<zubsdk::IBridgeConnection>(connection, YQDConnectionDisposableDeleter{true});
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"bridgeConnectionOptions"];
  return keys;
}

@end

@implementation YQDLocalBridgeConnection

- (id)initWithCppLocalBridgeConnection:(std::shared_ptr<zubsdk::LocalBridgeConnection>)connection
                            withBridge:(YQDBridge*)bridge {
  return [self initWithCppBridgeConnection:zubsdk_ios::shared_connection_of_local(std::move(connection))
                                withBridge:bridge];
}

+ (YQDLocalBridgeConnection*)wrapLocalBridgeConnection:(zubsdk::LocalBridgeConnection*)connection
                                            withBridge:(YQDBridge*)bridge
                                            disposable:(BOOL)disposable {
  if (connection == nullptr) {
    return nil;
  }
  return [[[YQDLocalBridgeConnection alloc]
      initWithCppBridgeConnection:yqd_connection_pointer(zubsdk_ios::connection_of_local(connection), bridge, disposable)
                       withBridge:bridge] autorelease];
}

- (std::shared_ptr<zubsdk::LocalBridgeConnection>)cppLocalBridgeConnection {
  return zubsdk_ios::shared_local_of_connection([self cppBridgeConnection]);
}

- (void)orphanize {
  [self takeOverCppBridgeConnection];
}

@end

@implementation YQDRemoteBridgeConnection

- (id)initWithCppRemoteBridgeConnection:(std::shared_ptr<zubsdk::RemoteBridgeConnection>)connection
                             withBridge:(YQDBridge*)bridge {
  return [self initWithCppBridgeConnection:zubsdk_ios::shared_connection_of_remote(std::move(connection))
                                withBridge:bridge];
}

+ (YQDRemoteBridgeConnection*)wrapRemoteBridgeConnection:(zubsdk::RemoteBridgeConnection*)connection
                                              withBridge:(YQDBridge*)bridge
                                              disposable:(BOOL)disposable {
  if (connection == nullptr) {
    return nil;
  }
  return [[[YQDRemoteBridgeConnection alloc]
      initWithCppBridgeConnection:yqd_connection_pointer(zubsdk_ios::connection_of_remote(connection), bridge,
                                                         disposable)
                       withBridge:bridge] autorelease];
}

- (std::shared_ptr<zubsdk::RemoteBridgeConnection>)cppRemoteBridgeConnection {
  return zubsdk_ios::shared_remote_of_connection([self cppBridgeConnection]);
}

@end
