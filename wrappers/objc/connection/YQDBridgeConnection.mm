#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"

#include <utility>

#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/connection/BridgeConnectionCallbackObserver.h"
#import "wrappers/objc/connection/HttpRequestCallbackCompletionHandler.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/connection/YQDHeartbeatManager+Private.h"
#import "wrappers/objc/connection/YQDOAuthTokenPair+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "src/connection/portalconnection/OAuthTokenPair.h"
#include "wrappers/objc/connection/ConnectionKinds.h"
#include "wrappers/objc/connection/PortalCalls.h"

extern "C" id objc_loadWeakRetained(id* slot);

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

// One raw request: every request gets a handler, which keeps the core
// request alive until its outcome has been delivered; the YQDHttpRequest
// shares it. A refused request has called the handler already and answers
// none.
template <typename Send>
YQDHttpRequest* yqd_raw_request(zubsdk::IBridgeConnection* connection, YQDHttpRequestCompletionHandler handler,
                                Send&& send) {
  std::shared_ptr<zubsdk_lib::IHttpRequest> request;
  if (connection != nullptr) {
    auto* adapter = new zubsdk_ios::HttpRequestCallbackCompletionHandler(handler);
    std::unique_ptr<zubsdk_lib::HttpRequest> sent = send(*connection, adapter);
    request = std::shared_ptr<zubsdk_lib::IHttpRequest>(std::move(sent));
    if (request != nullptr) {
      adapter->hold_request(request);
    }
  }
  return [[[YQDHttpRequest alloc] initWithSharedCppHttpRequest:request] autorelease];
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
  zubsdk_ios::install_connection_adapter(_impl->connection.get(), self);
  return self;
}

- (void)dealloc {
  _bridgeConnectionObserver = nil;
  _bridge = nil;
  if (_impl != nullptr) {
    zubsdk_ios::uninstall_connection_adapter(_impl->connection.get(), self);
  }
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

- (YQDBridge*)retainedBridge {
  return objc_loadWeakRetained(reinterpret_cast<id*>(static_cast<void*>(&_bridge)));
}

- (void)setBridge:(YQDBridge*)bridge {
  _bridge = bridge;
}

- (void)setBridgeConnectionObserver:(id<YQDBridgeConnectionObserver>)observer {
  _bridgeConnectionObserver = observer;
  zubsdk_ios::set_connection_adapter_observer([self connectionOrNull], self, observer);
}

- (YQDHttpRequest*)doGet:(NSString*)path completionHandler:(YQDHttpRequestCompletionHandler)handler {
  const char* text = [YQDClipTypesWrapper unwrapString:path];
  return yqd_raw_request([self connectionOrNull], handler,
                         [text](zubsdk::IBridgeConnection& connection, zubsdk::IRequestCallback* callback) {
                           return connection.do_get(text, callback);
                         });
}

- (YQDHttpRequest*)doPost:(NSString*)path
                 withBody:(NSString*)body
        completionHandler:(YQDHttpRequestCompletionHandler)handler {
  const char* text = [YQDClipTypesWrapper unwrapString:path];
  const char* content = [YQDClipTypesWrapper unwrapString:body];
  return yqd_raw_request([self connectionOrNull], handler,
                         [text, content](zubsdk::IBridgeConnection& connection, zubsdk::IRequestCallback* callback) {
                           return connection.do_post(text, content, callback);
                         });
}

- (YQDHttpRequest*)doPut:(NSString*)path
                withBody:(NSString*)body
       completionHandler:(YQDHttpRequestCompletionHandler)handler {
  const char* text = [YQDClipTypesWrapper unwrapString:path];
  const char* content = [YQDClipTypesWrapper unwrapString:body];
  return yqd_raw_request([self connectionOrNull], handler,
                         [text, content](zubsdk::IBridgeConnection& connection, zubsdk::IRequestCallback* callback) {
                           return connection.do_put(text, content, callback);
                         });
}

- (YQDHttpRequest*)doDelete:(NSString*)path completionHandler:(YQDHttpRequestCompletionHandler)handler {
  const char* text = [YQDClipTypesWrapper unwrapString:path];
  return yqd_raw_request([self connectionOrNull], handler,
                         [text](zubsdk::IBridgeConnection& connection, zubsdk::IRequestCallback* callback) {
                           return connection.do_delete(text, callback);
                         });
}

- (YQDHeartbeatManager*)heartbeatManager {
  zubsdk::IBridgeConnection* connection = [self connectionOrNull];
  if (connection == nullptr || connection->get_heartbeat_manager() == nullptr) {
    return nil;
  }
  return [[[YQDHeartbeatManager alloc] initWithBridgeConnection:self] autorelease];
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
    // The core connection may be deleted next: its adapter goes first,
    // also when another wrapper of the connection installed it.
    zubsdk_ios::uninstall_any_connection_adapter(_impl->connection.get());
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

- (NSString*)getLoginURL {
  const std::string url = zubsdk_ios::portal_login_url([self cppRemoteBridgeConnection].get());
  return [YQDClipTypesWrapper wrapString:url.c_str()];
}

- (int)setAuthorizationUrl:(NSString*)url {
  return zubsdk_ios::portal_set_authorization_url([self cppRemoteBridgeConnection].get(),
                                                  [YQDClipTypesWrapper unwrapString:url]);
}

- (void)setAccessTokens:(YQDOAuthTokenPair*)tokens {
  const zubsdk::OAuthTokenPair pair = tokens == nil ? zubsdk::OAuthTokenPair() : [tokens cppOAuthTokenPair];
  zubsdk_ios::portal_set_access_tokens([self cppRemoteBridgeConnection].get(), pair);
}

- (int)invalidateAuthorization {
  return zubsdk_ios::portal_invalidate_authorization([self cppRemoteBridgeConnection].get());
}

@end

@implementation YQDBridgeConnectionProvider

+ (YQDBridgeConnection*)provideConnectionWithOptions:(zubsdk::BridgeConnectionOptions*)options
                                           forBridge:(YQDBridge*)bridge {
  zubsdk::IBridge* core = bridge == nil ? nullptr : [bridge cppBridge].get();
  zubsdk::IBridgeConnection* connection = zubsdk_ios::provide_bridge_connection(core, options);
  if (connection == nullptr) {
    return nil;
  }
  // One wrapper per core connection: a listed one is answered as it is.
  for (YQDBridgeConnection* listed in [bridge bridgeConnections]) {
    if ([listed cppBridgeConnection].get() == connection) {
      return listed;
    }
  }
  YQDBridgeConnection* wrapper = [YQDBridgeConnection wrapBridgeConnection:connection withBridge:bridge disposable:NO];
  [bridge addBridgeConnection:wrapper];
  return wrapper;
}

+ (YQDBridgeConnection*)getBridgeConnection:(YQDBridgeConnectionOptions*)options forBridge:(YQDBridge*)bridge {
  std::shared_ptr<zubsdk::BridgeConnectionOptions> core_options =
      options == nil ? nullptr : [options cppBridgeConnectionOptions];
  return [self provideConnectionWithOptions:core_options.get() forBridge:bridge];
}

+ (YQDBridgeConnection*)getBridgeConnectionFromPortalConnection:(id)portalConnection forBridge:(YQDBridge*)bridge {
  if (portalConnection == nil || ![portalConnection isKindOfClass:[YQDRemoteBridgeConnection class]]) {
    return nil;
  }
  std::shared_ptr<zubsdk::RemoteBridgeConnection> remote =
      [(YQDRemoteBridgeConnection*)portalConnection cppRemoteBridgeConnection];
  return [self provideConnectionWithOptions:zubsdk_ios::options_of_remote(remote.get()) forBridge:bridge];
}

@end

@implementation YQDDigestFunction

+ (void)setDigestFunctionPointer:(YQDDigestFunctionPointer)function {
  zubsdk_ios::install_digest_function(function);
}

@end
