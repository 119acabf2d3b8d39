#import "wrappers/objc/bridge/YQDBridge+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/bridge/FoundDevicesCallback.h"
#import "wrappers/objc/bridge/SearchAdapters.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/bridge/YQDBridgeCache+Private.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/services/YQDQueueOptions+Private.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/object/resource/IBridgeResource.h"

namespace {

constexpr YQDBridgeConnectionType YQD_BRIDGE_DEFAULT_TYPES = YQDBridgeConnectionTypeLocalRemote;

zubsdk::BridgeConnectionType yqd_bridge_types(int connectionTypes) {
  return static_cast<zubsdk::BridgeConnectionType>(connectionTypes);
}

// The refusal of an operation of a wrapper without a core bridge:
// RETURN_CODE_NULL_PARAMETER with one SDK error, through the adapter, so it
// arrives as the core's own do.
void yqd_bridge_refuse_without_core(YQDCompletionHandler handler) {
  zubsdk_ios::BridgeResponseCallbackCompletionHandler* adapter = zubsdk_ios::make_completion_adapter(handler);
  if (adapter == nullptr) {
    return;
  }
  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors;
  errors.push_back(new zubsdk::SDKError(zubsdk::RETURN_CODE_NULL_PARAMETER, "Invalid method call!"));
  (*adapter)(nullptr, zubsdk::RETURN_CODE_NULL_PARAMETER, {}, std::move(errors));
}

template <typename Core>
const Core* yqd_bridge_core_of(YQDDomainObject* wrapper) {
  if (wrapper == nil) {
    return nullptr;
  }
  return dynamic_cast<const Core*>([wrapper cppDomainObject].get());
}

bool yqd_bridge_holds(zubsdk::IBridge& bridge, const zubsdk::IBridgeConnection* connection) {
  for (zubsdk::IBridgeConnection* held : bridge.get_bridge_connections()) {
    if (held == connection) {
      return true;
    }
  }
  return false;
}

YQDBridgeCache* yqd_bridge_object_cache() {
  // Made once, never released: entries outlive every wrapper.
  static YQDBridgeCache* cache = [[YQDBridgeCache alloc] init];
  return cache;
}

}  // namespace

@implementation YQDBridge

@synthesize mutableBridgeConnections = _mutableBridgeConnections;
@dynamic bridgeState, bridgeConfiguration;

+ (YQDBridge*)wrapBridge:(zubsdk::IBridge*)bridge {
  if (bridge == nullptr) {
    return nil;
  }
  YQDBridgeCache* cache = yqd_bridge_object_cache();
  YQDBridge* live = [cache bridgeForCppBridge:bridge];
  if (live != nil) {
    return live;
  }
  // No live wrapper: share the owner a child may still hold; only a core
  // bridge nobody holds gets its owner here.
  std::shared_ptr<zubsdk::IDomainObject> owner = [cache ownerOfCppBridge:bridge];
  if (owner == nullptr) {
    owner = [YQDDomainObject cppSharedPtr:bridge disposable:YES];
  }
  YQDBridge* wrapper =
      [[[YQDBridge alloc] initWithCppBridge:std::dynamic_pointer_cast<zubsdk::IBridge>(owner)] autorelease];
  [cache addBridge:wrapper forCppBridge:bridge];
  return wrapper;
}

+ (YQDBridge*)bridgeWithBlock:(void (^)(YQDBridgeBuilder* builder))block
                  withAppName:(NSString*)appName
               withDeviceName:(NSString*)deviceName {
  YQDBridgeBuilder* builder = [[[YQDBridgeBuilder alloc] initWithAppName:appName withDeviceName:deviceName] autorelease];
  if (block != nil) {
    block(builder);
  }
  return [builder build];
}

+ (std::unique_ptr<zubsdk::File>)unwrapData:(NSData*)data {
  auto file = std::make_unique<zubsdk::File>();
  if (data != nil) {
    // The record points into data, kept until the pool drains.
    [[data retain] autorelease];
    file->data = static_cast<const char*>([data bytes]);
    file->size = static_cast<uint64_t>([data length]);
  }
  return file;
}

- (id)init {
  return [self initWithCppBridge:nullptr];
}

- (id)initWithCppBridge:(std::shared_ptr<zubsdk::IBridge>)bridge {
  if (bridge != nullptr) {
    bridge = zubsdk_ios::keep_with_search_adapters(std::move(bridge));
  }
  self = [super initWithCppDevice:std::static_pointer_cast<zubsdk::IDevice>(bridge) withParent:nil];
  if (self == nil) {
    return nil;
  }
  _cppFoundDevicesCallback = zubsdk_ios::search_adapter_for(bridge, self);
  _mutableBridgeConnections = [[NSMutableArray alloc] init];
  if (bridge != nullptr) {
    for (zubsdk::IBridgeConnection* connection : bridge->get_bridge_connections()) {
      YQDBridgeConnection* wrapper = [YQDBridgeConnection wrapBridgeConnection:connection withBridge:self disposable:NO];
      if (wrapper != nil) {
        [_mutableBridgeConnections addObject:wrapper];
      }
    }
  }
  return self;
}

- (void)dealloc {
  std::shared_ptr<zubsdk::IBridge> core = [self cppBridge];
  // Every weak reference to this wrapper (the cache's, the connections',
  // the adapters') already reads nil: the weak shim zeroes them before the
  // dealloc chain starts, so a report that the removals below cause is
  // dropped.
  if ([_deviceState isKindOfClass:[YQDBridgeState class]]) {
    [static_cast<YQDBridgeState*>(_deviceState) forgetBridgeWrapper];
  }
  // Removing the connections stops any search. Its end may still be on its
  // way to the search adapter, which stays with the core bridge.
  NSArray* connections = [[NSArray alloc] initWithArray:_mutableBridgeConnections];
  for (YQDBridgeConnection* connection in connections) {
    [self letGoOfConnection:connection core:core.get()];
  }
  [connections release];
  [_mutableBridgeConnections removeAllObjects];
  [_mutableBridgeConnections release];
  _mutableBridgeConnections = nil;
  _cppFoundDevicesCallback = nullptr;
  core.reset();
  [super dealloc];
}

- (std::shared_ptr<zubsdk::IBridge>)cppBridge {
  return std::dynamic_pointer_cast<zubsdk::IBridge>([self cppDomainObject]);
}

- (zubsdk::IBridge*)coreBridgeOrNull {
  return dynamic_cast<zubsdk::IBridge*>([self cppDomainObject].get());
}

- (zubsdk_ios::FoundDevicesCallback*)cppFoundDevicesCallback {
  return static_cast<zubsdk_ios::FoundDevicesCallback*>(_cppFoundDevicesCallback);
}

- (void)setCppFoundDevicesCallback:(zubsdk_ios::FoundDevicesCallback*)callback {
  _cppFoundDevicesCallback = callback;
}

// The core bridge answers its configuration as a new copy that the caller
// deletes (it changes with every poll), not as a child it keeps: the cached
// wrapper owns that copy.
- (void)loadConfiguration {
  std::shared_ptr<zubsdk::IBridge> core = [self cppBridge];
  std::unique_ptr<const zubsdk::IDeviceConfiguration> copy(core == nullptr ? nullptr : core->get_configuration());
  auto* configuration = dynamic_cast<const zubsdk::DeviceConfiguration*>(copy.get());
  if (configuration == nullptr) {
    return;
  }
  YQDDeviceConfiguration* wrapper =
      [YQDDeviceConfiguration wrapDeviceConfiguration:const_cast<zubsdk::DeviceConfiguration*>(configuration)
                                           withParent:self
                                           disposable:YES];
  if (wrapper == nil) {
    return;
  }
  copy.release();  // the wrapper's from here on
  [_deviceConfiguration release];
  _deviceConfiguration = [wrapper retain];
}

- (YQDBridgeState*)bridgeState {
  YQDDeviceState* state = [self deviceState];
  return [state isKindOfClass:[YQDBridgeState class]] ? static_cast<YQDBridgeState*>(state) : nil;
}

// The core bridge's state is its own for the bridge's whole life: the core
// refuses to replace it and a fetch leaves it. So the cached state wrapper,
// which holds the application's observers, is never orphanized or replaced
// here (an orphanized one would hold no core state and, replaced, would end
// and drop every observer).
- (int)setDeviceState:(YQDDeviceState*)state {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    return 0;
  }
  std::shared_ptr<zubsdk::IDeviceState> given = state == nil ? nullptr : [state cppDeviceState];
  return static_cast<int>(core->set_state(given.get()));
}

- (void)orphanizeBeforeFetch {
  YQDDeviceState* kept = _deviceState;
  _deviceState = nil;
  [super orphanizeBeforeFetch];
  _deviceState = kept;
}

- (void)loadAfterFetch {
  YQDDeviceState* kept = _deviceState;
  _deviceState = nil;
  [super loadAfterFetch];
  if (kept != nil) {
    // The wrapper the load made views the same core state: the kept one stays.
    [_deviceState release];
    _deviceState = kept;
  }
}

- (YQDBridgeConfiguration*)bridgeConfiguration {
  YQDDeviceConfiguration* configuration = [self deviceConfiguration];
  return [configuration isKindOfClass:[YQDBridgeConfiguration class]] ? static_cast<YQDBridgeConfiguration*>(configuration)
                                                                       : nil;
}

// ------------------------------------------------------------ connecting

- (int)connect {
  return [self connectWithConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES];
}

- (int)connectWithConnectionTypes:(YQDBridgeConnectionType)connectionTypes {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  return core == nullptr ? static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER)
                         : static_cast<int>(core->connect(yqd_bridge_types(connectionTypes)));
}

- (void)disconnect {
  [self disconnectWithConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES];
}

- (void)disconnectWithConnectionTypes:(YQDBridgeConnectionType)connectionTypes {
  if (zubsdk::IBridge* core = [self coreBridgeOrNull]) {
    core->disconnect(yqd_bridge_types(connectionTypes));
  }
}

- (BOOL)isConnected {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  return core != nullptr && core->get_is_connected() ? YES : NO;
}

// ---------------------------------------------------- devices and resources

- (void)createDevice:(YQDDevice*)device
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->create_device(yqd_bridge_core_of<zubsdk::IDevice>(device), yqd_bridge_types(connectionTypes),
                      zubsdk_ios::make_completion_adapter(handler));
}

- (void)createDevice:(YQDDevice*)device completionHandler:(YQDCompletionHandler)handler {
  [self createDevice:device allowedConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES completionHandler:handler];
}

- (void)deleteDevice:(YQDDevice*)device
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->delete_device(yqd_bridge_core_of<zubsdk::IDevice>(device), yqd_bridge_types(connectionTypes),
                      zubsdk_ios::make_completion_adapter(handler));
}

- (void)deleteDevice:(YQDDevice*)device completionHandler:(YQDCompletionHandler)handler {
  [self deleteDevice:device allowedConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES completionHandler:handler];
}

- (void)createResource:(YQDBridgeResource*)resource
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->create_resource(yqd_bridge_core_of<zubsdk::IBridgeResource>(resource), yqd_bridge_types(connectionTypes),
                        zubsdk_ios::make_completion_adapter(handler));
}

- (void)createResource:(YQDBridgeResource*)resource completionHandler:(YQDCompletionHandler)handler {
  [self createResource:resource allowedConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES completionHandler:handler];
}

- (void)updateResource:(YQDBridgeResource*)resource
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->update_resource(yqd_bridge_core_of<zubsdk::IBridgeResource>(resource), yqd_bridge_types(connectionTypes),
                        zubsdk_ios::make_completion_adapter(handler), sendDeltasOnly == YES);
}

- (void)updateResource:(YQDBridgeResource*)resource
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  [self updateResource:resource allowedConnectionTypes:connectionTypes completionHandler:handler sendDeltasOnly:NO];
}

- (void)updateResource:(YQDBridgeResource*)resource completionHandler:(YQDCompletionHandler)handler {
  [self updateResource:resource
      allowedConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES
           completionHandler:handler
              sendDeltasOnly:NO];
}

- (void)deleteResource:(YQDBridgeResource*)resource
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->delete_resource(yqd_bridge_core_of<zubsdk::IBridgeResource>(resource), yqd_bridge_types(connectionTypes),
                        zubsdk_ios::make_completion_adapter(handler));
}

- (void)deleteResource:(YQDBridgeResource*)resource completionHandler:(YQDCompletionHandler)handler {
  [self deleteResource:resource allowedConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES completionHandler:handler];
}

// ---------------------------------------------------------- device search

- (void)findNewDevices:(NSArray*)serialNumbers
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
                  callback:(id<YQDFindNewDevicesCallback>)callback {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr || _cppFoundDevicesCallback == nullptr) {
    return;
  }
  [self cppFoundDevicesCallback]->set_observer(callback);
  core->find_new_devices([YQDClipTypesWrapper unwrapStringArray:serialNumbers], yqd_bridge_types(connectionTypes),
                         [self cppFoundDevicesCallback]);
}

- (void)findNewDevices:(NSArray*)serialNumbers callback:(id<YQDFindNewDevicesCallback>)callback {
  [self findNewDevices:serialNumbers allowedConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES callback:callback];
}

- (void)findNewDevicesWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes callback:(id<YQDFindNewDevicesCallback>)callback {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr || _cppFoundDevicesCallback == nullptr) {
    return;
  }
  [self cppFoundDevicesCallback]->set_observer(callback);
  core->find_new_devices(yqd_bridge_types(connectionTypes), [self cppFoundDevicesCallback]);
}

- (void)findNewDevices:(id<YQDFindNewDevicesCallback>)callback {
  [self findNewDevicesWithAllowedConnections:YQD_BRIDGE_DEFAULT_TYPES callback:callback];
}

- (int)extendFindNewDevices:(NSArray*)serialNumbers {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  return core == nullptr
             ? static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER)
             : static_cast<int>(core->extend_find_new_devices([YQDClipTypesWrapper unwrapStringArray:serialNumbers]));
}

- (int)extendFindNewDevices {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  return core == nullptr ? static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER)
                         : static_cast<int>(core->extend_find_new_devices());
}

// ------------------------------------------------ firmware, backup, restore

- (void)updateFirmwareWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->update_firmware(yqd_bridge_types(connectionTypes), zubsdk_ios::make_completion_adapter(handler));
}

- (void)updateFirmwareWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes {
  [self updateFirmwareWithAllowedConnections:connectionTypes completionHandler:nil];
}

- (void)updateFirmwareFile:(NSData*)file completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  // The core copies the bytes during the call.
  std::unique_ptr<zubsdk::File> record = [YQDBridge unwrapData:file];
  core->update_firmware(record.get(), zubsdk_ios::make_completion_adapter(handler));
}

- (void)startBackup:(YQDCompletionHandler)handler {
  [self startBackupWithAllowedConnections:YQD_BRIDGE_DEFAULT_TYPES completionHandler:handler];
}

- (void)startBackupWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->start_backup(yqd_bridge_types(connectionTypes), zubsdk_ios::make_completion_adapter(handler));
}

- (void)backup:(YQDCompletionHandler)handler {
  [self backupWithAllowedConnections:YQD_BRIDGE_DEFAULT_TYPES completionHandler:handler];
}

- (void)backupWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->backup(yqd_bridge_types(connectionTypes), zubsdk_ios::make_completion_adapter(handler));
}

- (void)restore:(NSString*)bridgeId completionHandler:(YQDCompletionHandler)handler {
  [self restore:bridgeId allowedConnectionTypes:YQD_BRIDGE_DEFAULT_TYPES completionHandler:handler];
}

- (void)restore:(NSString*)bridgeId
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  if (core == nullptr) {
    yqd_bridge_refuse_without_core(handler);
    return;
  }
  core->restore([YQDClipTypesWrapper unwrapString:bridgeId], yqd_bridge_types(connectionTypes),
                zubsdk_ios::make_completion_adapter(handler));
}

// ------------------------------------------------------------ connections

- (NSArray*)bridgeConnections {
  return _mutableBridgeConnections;
}

- (void)addBridgeConnection:(YQDBridgeConnection*)connection {
  if (connection == nil) {
    return;
  }
  const zubsdk::IBridgeConnection* core = [connection cppBridgeConnection].get();
  for (YQDBridgeConnection* listed in _mutableBridgeConnections) {
    if (listed == connection || (core != nullptr && [listed cppBridgeConnection].get() == core)) {
      return;
    }
  }
  [_mutableBridgeConnections addObject:connection];
}

// The core steps of letting a listed connection go: its options wrapper
// keeps a copy, the wrapper is emptied before the core may delete the
// connection, and a connection the core could not disconnect in time is
// handed to the wrapper, which destroys it at its last release.
- (void)letGoOfConnection:(YQDBridgeConnection*)connection core:(zubsdk::IBridge*)core {
  zubsdk::IBridgeConnection* held = [connection cppBridgeConnection].get();
  [connection orphanizeBridgeConnectionOptions];
  [connection detachFromCppBridgeConnection];
  if (core == nullptr || held == nullptr || !yqd_bridge_holds(*core, held)) {
    return;
  }
  zubsdk::IBridgeConnection* removed = held;
  if (!core->remove_bridge_connection(&removed) && removed != nullptr) {
    [connection adoptCppBridgeConnection:removed];
  }
}

- (void)removeBridgeConnection:(YQDBridgeConnection**)connection {
  if (connection == nullptr || *connection == nil) {
    return;
  }
  YQDBridgeConnection* removed = [[*connection retain] autorelease];
  [self letGoOfConnection:removed core:[self coreBridgeOrNull]];
  [_mutableBridgeConnections removeObject:removed];
  *connection = nil;
}

- (YQDBridgeConnection*)getBridgeConnection:(YQDBridgeConnectionType)connectionType {
  for (YQDBridgeConnection* listed in _mutableBridgeConnections) {
    YQDBridgeConnectionOptions* options = [listed bridgeConnectionOptions];
    if (options != nil && [options connectionType] == connectionType) {
      return listed;
    }
  }
  return nil;
}

// ------------------------------------------------------------------ queue

- (int)setQueueType:(int)queueType {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  return core == nullptr ? static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER)
                         : static_cast<int>(core->set_queue_type(static_cast<zubsdk::QueueType>(queueType)));
}

- (int)setQueueOptions:(YQDQueueOptions*)options {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  std::shared_ptr<zubsdk::QueueOptions> value = options == nil ? nullptr : [options cppQueueOptions];
  if (core == nullptr || value == nullptr) {
    return static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER);
  }
  const zubsdk::QueueOptions copy = *value;
  return static_cast<int>(core->set_queue_options(copy));
}

- (int)setQueueOptions:(YQDBridgeConnectionType)connectionType options:(YQDQueueOptions*)options {
  zubsdk::IBridge* core = [self coreBridgeOrNull];
  std::shared_ptr<zubsdk::QueueOptions> value = options == nil ? nullptr : [options cppQueueOptions];
  if (core == nullptr || value == nullptr) {
    return static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER);
  }
  const zubsdk::QueueOptions copy = *value;
  return static_cast<int>(core->set_queue_options(yqd_bridge_types(connectionType), copy));
}

// -------------------------------------------------------------- observers

- (void)addStateUpdateObserver:(id)observer {
  [[self bridgeState] addStateUpdateObserver:observer];
}

- (void)removeStateUpdateObserver:(id)observer {
  [[self bridgeState] removeStateUpdateObserver:observer];
}

- (void)setBridgeConnectionObserver:(id<YQDBridgeConnectionObserver>)observer {
  for (YQDBridgeConnection* listed in _mutableBridgeConnections) {
    [listed setBridgeConnectionObserver:observer];
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"bridgeState"];
  [keys addObject:@"bridgeConnections"];
  return keys;
}

@end
