#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"

#include <utility>

#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"

struct YQDBridgeConnectionOptionsImpl {
  std::shared_ptr<zubsdk::BridgeConnectionOptions> options;
  std::shared_ptr<zubsdk::IBridgeConnection> connection;  // keeps the owner of a view alive
};

namespace {

// The deleter of the wrap class methods: deletes only disposable options.
struct YQDOptionsDisposableDeleter {
  bool disposable;
  void operator()(zubsdk::BridgeConnectionOptions* options) const {
    if (disposable) {
      delete options;
    }
  }
};

template <typename Options>
std::shared_ptr<Options> yqd_options_shared_ptr(Options* options, BOOL disposable) {
  if (options == nullptr) {
    return nullptr;
  }
  return std::shared_ptr<Options>(options, YQDOptionsDisposableDeleter{disposable == YES});
}

}  // namespace

@implementation YQDBridgeConnectionOptions

@dynamic connectionString, userName, connectionType, enableQueue, receiveTimeout, requestTimeout,
    maximumRetryCount, fastConnectionModeEnabled, fastConnectionUniqueId, cppBridgeConnectionOptions,
    cppBridgeConnection;

- (id)init {
  return [self initWithCppBridgeConnectionOptions:nullptr withBridgeConnection:nil];
}

- (id)initWithCppBridgeConnectionOptions:(std::shared_ptr<zubsdk::BridgeConnectionOptions>)options
                    withBridgeConnection:(YQDBridgeConnection*)connection {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDBridgeConnectionOptionsImpl();
  _impl->options = std::move(options);
  if (connection != nil) {
    _impl->connection = [connection cppBridgeConnection];
  }
  _bridgeConnection = connection;
  return self;
}

- (void)dealloc {
  delete _impl;
  _impl = nullptr;
  _bridgeConnection = nil;
  [super dealloc];
}

+ (YQDBridgeConnectionOptions*)wrapBridgeConnectionOptions:(zubsdk::BridgeConnectionOptions*)options
                                      withBridgeConnection:(YQDBridgeConnection*)connection
                                                disposable:(BOOL)disposable {
  if (options == nullptr) {
    return nil;
  }
  switch (options->get_connection_type()) {
    case zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL:
      return [YQDLocalBridgeConnectionOptions
          wrapLocalBridgeConnectionOptions:static_cast<zubsdk::LocalBridgeConnectionOptions*>(options)
                      withBridgeConnection:connection
                                disposable:disposable];
    case zubsdk::BRIDGE_CONNECTION_TYPE_REMOTE:
      return [YQDRemoteBridgeConnectionOptions
          wrapRemoteBridgeConnectionOptions:static_cast<zubsdk::RemoteBridgeConnectionOptions*>(options)
                       withBridgeConnection:connection
                                 disposable:disposable];
    default:
      return nil;
  }
}

- (zubsdk::BridgeConnectionOptions*)optionsOrNull {
  return _impl == nullptr ? nullptr : _impl->options.get();
}

- (std::shared_ptr<zubsdk::BridgeConnectionOptions>)cppBridgeConnectionOptions {
  return _impl == nullptr ? nullptr : _impl->options;
}

- (void)setCppBridgeConnectionOptions:(std::shared_ptr<zubsdk::BridgeConnectionOptions>)options {
  if (_impl != nullptr) {
    _impl->options = std::move(options);
  }
}

- (std::shared_ptr<zubsdk::IBridgeConnection>)cppBridgeConnection {
  return _impl == nullptr ? nullptr : _impl->connection;
}

- (void)setCppBridgeConnection:(std::shared_ptr<zubsdk::IBridgeConnection>)connection {
  if (_impl != nullptr) {
    _impl->connection = std::move(connection);
  }
}

- (YQDBridgeConnection*)bridgeConnection {
  return _bridgeConnection;
}

- (void)setBridgeConnection:(YQDBridgeConnection*)connection {
  _bridgeConnection = connection;
}

- (NSString*)connectionString {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options == nullptr ? nil : [YQDClipTypesWrapper wrapString:options->get_connection_string().c_str()];
}

- (NSString*)userName {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options == nullptr ? nil : [YQDClipTypesWrapper wrapString:options->get_user_name()];
}

- (void)setUserName:(NSString*)userName {
  if (zubsdk::BridgeConnectionOptions* options = [self optionsOrNull]) {
    options->set_user_name([YQDClipTypesWrapper unwrapString:userName]);
  }
}

- (YQDBridgeConnectionType)connectionType {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options == nullptr ? YQDBridgeConnectionTypeNone
                            : static_cast<YQDBridgeConnectionType>(options->get_connection_type());
}

- (BOOL)enableQueue {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options != nullptr && options->is_queue_enabled() ? YES : NO;
}

- (BOOL)isEnableQueue {
  return [self enableQueue];
}

- (void)setEnableQueue:(BOOL)enabled {
  if (zubsdk::BridgeConnectionOptions* options = [self optionsOrNull]) {
    options->enable_queue(enabled == YES);
  }
}

- (int)receiveTimeout {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options == nullptr ? 0 : options->get_receive_timeout();
}

- (void)setReceiveTimeout:(int)seconds {
  if (zubsdk::BridgeConnectionOptions* options = [self optionsOrNull]) {
    options->set_receive_timeout(seconds);
  }
}

- (int)requestTimeout {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options == nullptr ? 0 : options->get_request_timeout();
}

- (void)setRequestTimeout:(int)seconds {
  if (zubsdk::BridgeConnectionOptions* options = [self optionsOrNull]) {
    options->set_request_timeout(seconds);
  }
}

- (int)maximumRetryCount {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options == nullptr ? 0 : options->get_max_retry_count();
}

- (void)setMaximumRetryCount:(int)count {
  if (zubsdk::BridgeConnectionOptions* options = [self optionsOrNull]) {
    options->set_max_retry_count(count);
  }
}

- (BOOL)fastConnectionModeEnabled {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options != nullptr && options->is_fast_connection_mode_enabled() ? YES : NO;
}

- (NSString*)fastConnectionUniqueId {
  zubsdk::BridgeConnectionOptions* options = [self optionsOrNull];
  return options == nullptr ? nil : [YQDClipTypesWrapper wrapString:options->get_fast_connection_unique_id()];
}

- (void)enableFastConnectionMode:(NSString*)uniqueId {
  if (zubsdk::BridgeConnectionOptions* options = [self optionsOrNull]) {
    options->enable_fast_connection_mode([YQDClipTypesWrapper unwrapString:uniqueId]);
  }
}

- (void)disableFastConnectionMode {
  if (zubsdk::BridgeConnectionOptions* options = [self optionsOrNull]) {
    options->disable_fast_connection_mode();
  }
}

- (void)orphanize {
  if (_impl == nullptr) {
    return;
  }
  zubsdk::BridgeConnectionOptions* options = _impl->options.get();
  zubsdk::BridgeConnectionOptions* copy = options == nullptr ? nullptr : options->clone();
  _impl->options = std::shared_ptr<zubsdk::BridgeConnectionOptions>(copy);
  _impl->connection.reset();
  _bridgeConnection = nil;
}

- (NSArray*)maskedDescriptionKeys {
  // The connection string carries the user name. The portal's device id
  // stays out of texts as the core keeps it out of its log.
  return @[ @"connectionString", @"userName", @"clientSecret", @"deviceId" ];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"connectionString", @"connectionType", @"enableQueue", @"receiveTimeout", @"requestTimeout",
    @"maximumRetryCount", @"fastConnectionModeEnabled", @"fastConnectionUniqueId"
  ]];
  return keys;
}

@end

@implementation YQDLocalBridgeConnectionOptions

@dynamic ipAddress, appName, deviceName;

+ (YQDLocalBridgeConnectionOptions*)optionsWithIpAddress:(NSString*)ipAddress
                                                 appName:(NSString*)appName
                                              deviceName:(NSString*)deviceName {
  return [[[YQDLocalBridgeConnectionOptions alloc] initWithIpAddress:ipAddress appName:appName
                                                          deviceName:deviceName] autorelease];
}

- (id)initWithIpAddress:(NSString*)ipAddress appName:(NSString*)appName deviceName:(NSString*)deviceName {
  auto options = std::make_shared<zubsdk::LocalBridgeConnectionOptions>(
      [YQDClipTypesWrapper unwrapString:ipAddress], [YQDClipTypesWrapper unwrapString:appName],
      [YQDClipTypesWrapper unwrapString:deviceName]);
  return [self initWithCppLocalBridgeConnectionOptions:std::move(options) withBridgeConnection:nil];
}

- (id)initWithCppLocalBridgeConnectionOptions:(std::shared_ptr<zubsdk::LocalBridgeConnectionOptions>)options
                         withBridgeConnection:(YQDBridgeConnection*)connection {
  return [self initWithCppBridgeConnectionOptions:std::shared_ptr<zubsdk::BridgeConnectionOptions>(std::move(options))
                             withBridgeConnection:connection];
}

+ (YQDLocalBridgeConnectionOptions*)wrapLocalBridgeConnectionOptions:(zubsdk::LocalBridgeConnectionOptions*)options
                                                withBridgeConnection:(YQDBridgeConnection*)connection
                                                          disposable:(BOOL)disposable {
  if (options == nullptr) {
    return nil;
  }
  return [[[YQDLocalBridgeConnectionOptions alloc]
      initWithCppLocalBridgeConnectionOptions:yqd_options_shared_ptr(options, disposable)
                         withBridgeConnection:connection] autorelease];
}

- (std::shared_ptr<zubsdk::LocalBridgeConnectionOptions>)cppLocalBridgeConnectionOptions {
  return std::dynamic_pointer_cast<zubsdk::LocalBridgeConnectionOptions>([self cppBridgeConnectionOptions]);
}

- (NSString*)ipAddress {
  auto options = [self cppLocalBridgeConnectionOptions];
  return options == nullptr ? nil : [YQDClipTypesWrapper wrapString:options->get_ip_address()];
}

- (void)setIpAddress:(NSString*)ipAddress {
  if (auto options = [self cppLocalBridgeConnectionOptions]) {
    options->set_ip_address([YQDClipTypesWrapper unwrapString:ipAddress]);
  }
}

- (NSString*)appName {
  auto options = [self cppLocalBridgeConnectionOptions];
  return options == nullptr ? nil : [YQDClipTypesWrapper wrapString:options->get_app_name()];
}

- (void)setAppName:(NSString*)appName {
  if (auto options = [self cppLocalBridgeConnectionOptions]) {
    options->set_app_name([YQDClipTypesWrapper unwrapString:appName]);
  }
}

- (NSString*)deviceName {
  auto options = [self cppLocalBridgeConnectionOptions];
  return options == nullptr ? nil : [YQDClipTypesWrapper wrapString:options->get_device_name()];
}

- (void)setDeviceName:(NSString*)deviceName {
  if (auto options = [self cppLocalBridgeConnectionOptions]) {
    options->set_device_name([YQDClipTypesWrapper unwrapString:deviceName]);
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"userName", @"ipAddress", @"appName", @"deviceName" ]];
  return keys;
}

@end

// A text of the remote options: the getter reads the portal settings, the
// setter writes the core value.
#define YQD_REMOTE_OPTIONS_TEXT(getter, setter, core_getter, core_setter)         \
  -(NSString*)getter {                                                             \
    auto options = [self cppRemoteBridgeConnectionOptions];                        \
    return options == nullptr ? nil : [YQDClipTypesWrapper wrapString:options->core_getter()]; \
  }                                                                                \
  -(void)setter : (NSString*)value {                                               \
    if (auto options = [self cppRemoteBridgeConnectionOptions]) {                  \
      options->core_setter([YQDClipTypesWrapper unwrapString:value]);              \
    }                                                                              \
  }

@implementation YQDRemoteBridgeConnectionOptions

@dynamic uniqueId, accountGuid, callbackUrl, appId, appName, deviceId, deviceName, clientId, clientSecret;

+ (YQDRemoteBridgeConnectionOptions*)optionsWithUniqueId:(NSString*)uniqueId
                                             accountGuid:(NSString*)accountGuid
                                             callbackUrl:(NSString*)callbackUrl
                                                   appId:(NSString*)appId
                                                 appName:(NSString*)appName
                                                deviceId:(NSString*)deviceId
                                              deviceName:(NSString*)deviceName
                                                clientId:(NSString*)clientId
                                            clientSecret:(NSString*)clientSecret {
  return [[[YQDRemoteBridgeConnectionOptions alloc] initWithUniqueId:uniqueId
                                                         accountGuid:accountGuid
                                                         callbackUrl:callbackUrl
                                                               appId:appId
                                                             appName:appName
                                                            deviceId:deviceId
                                                          deviceName:deviceName
                                                            clientId:clientId
                                                        clientSecret:clientSecret] autorelease];
}

- (id)initWithUniqueId:(NSString*)uniqueId
           accountGuid:(NSString*)accountGuid
           callbackUrl:(NSString*)callbackUrl
                 appId:(NSString*)appId
               appName:(NSString*)appName
              deviceId:(NSString*)deviceId
            deviceName:(NSString*)deviceName
              clientId:(NSString*)clientId
          clientSecret:(NSString*)clientSecret {
  auto options = std::make_shared<zubsdk::RemoteBridgeConnectionOptions>(
      [YQDClipTypesWrapper unwrapString:uniqueId], [YQDClipTypesWrapper unwrapString:accountGuid],
      [YQDClipTypesWrapper unwrapString:callbackUrl], [YQDClipTypesWrapper unwrapString:appId],
      [YQDClipTypesWrapper unwrapString:appName], [YQDClipTypesWrapper unwrapString:deviceId],
      [YQDClipTypesWrapper unwrapString:deviceName], [YQDClipTypesWrapper unwrapString:clientId],
      [YQDClipTypesWrapper unwrapString:clientSecret]);
  return [self initWithCppRemoteBridgeConnectionOptions:std::move(options) withBridgeConnection:nil];
}

- (id)initWithCppRemoteBridgeConnectionOptions:(std::shared_ptr<zubsdk::RemoteBridgeConnectionOptions>)options
                          withBridgeConnection:(YQDBridgeConnection*)connection {
  return [self initWithCppBridgeConnectionOptions:std::shared_ptr<zubsdk::BridgeConnectionOptions>(std::move(options))
                             withBridgeConnection:connection];
}

+ (YQDRemoteBridgeConnectionOptions*)wrapRemoteBridgeConnectionOptions:(zubsdk::RemoteBridgeConnectionOptions*)options
                                                  withBridgeConnection:(YQDBridgeConnection*)connection
                                                            disposable:(BOOL)disposable {
  if (options == nullptr) {
    return nil;
  }
  return [[[YQDRemoteBridgeConnectionOptions alloc]
      initWithCppRemoteBridgeConnectionOptions:yqd_options_shared_ptr(options, disposable)
                          withBridgeConnection:connection] autorelease];
}

- (std::shared_ptr<zubsdk::RemoteBridgeConnectionOptions>)cppRemoteBridgeConnectionOptions {
  return std::dynamic_pointer_cast<zubsdk::RemoteBridgeConnectionOptions>([self cppBridgeConnectionOptions]);
}

- (BOOL)hasUniqueId {
  auto options = [self cppRemoteBridgeConnectionOptions];
  return options != nullptr && options->has_unique_id() ? YES : NO;
}

YQD_REMOTE_OPTIONS_TEXT(uniqueId, setUniqueId, get_unique_id, set_unique_id)
YQD_REMOTE_OPTIONS_TEXT(accountGuid, setAccountGuid, get_account_guid, set_account_guid)
YQD_REMOTE_OPTIONS_TEXT(callbackUrl, setCallbackUrl, get_callback_url, set_callback_url)
YQD_REMOTE_OPTIONS_TEXT(appId, setAppId, get_app_id, set_app_id)
YQD_REMOTE_OPTIONS_TEXT(appName, setAppName, get_app_name, set_app_name)
YQD_REMOTE_OPTIONS_TEXT(deviceId, setDeviceId, get_device_id, set_device_id)
YQD_REMOTE_OPTIONS_TEXT(deviceName, setDeviceName, get_device_name, set_device_name)
YQD_REMOTE_OPTIONS_TEXT(clientId, setClientId, get_client_id, set_client_id)
YQD_REMOTE_OPTIONS_TEXT(clientSecret, setClientSecret, get_client_secret, set_client_secret)

- (void)setUniqueBridgeId:(NSString*)uniqueId {
  [self setUniqueId:uniqueId];
}

- (void)accountGuid:(NSString*)accountGuid {
  [self setAccountGuid:accountGuid];
}

- (void)callbackUrl:(NSString*)callbackUrl {
  [self setCallbackUrl:callbackUrl];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"uniqueId", @"callbackUrl", @"accountGuid", @"userName", @"appId", @"appName", @"deviceId", @"deviceName",
    @"clientId", @"clientSecret"
  ]];
  return keys;
}

@end

#undef YQD_REMOTE_OPTIONS_TEXT
