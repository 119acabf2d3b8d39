#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"

#include <memory>

#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBackup+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#include "src/bridgeprovider/BridgeProvider.h"

@implementation YQDBridgeBuilder

@synthesize bridgeID = _bridgeID;
@synthesize ipAddress = _ipAddress;
@synthesize connectionTypes = _connectionTypes;
@synthesize bridgeConnectionObserver = _bridgeConnectionObserver;
@synthesize bridgeStateUpdateObservers = _bridgeStateUpdateObservers;

- (id)init {
  return [self initWithAppName:nil withDeviceName:nil];
}

- (id)initWithAppName:(NSString*)appName withDeviceName:(NSString*)deviceName {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _bridgeStateUpdateObservers = [[NSMutableArray alloc] init];
  _cppBridgeBuilder = new zubsdk::BridgeBuilder([YQDClipTypesWrapper unwrapString:appName],
                                                [YQDClipTypesWrapper unwrapString:deviceName]);
  return self;
}

- (zubsdk::BridgeBuilder*)cppBridgeBuilder {
  return static_cast<zubsdk::BridgeBuilder*>(_cppBridgeBuilder);
}

- (void)setCppBridgeBuilder:(zubsdk::BridgeBuilder*)builder {
  _cppBridgeBuilder = builder;
}

- (void)dealloc {
  delete static_cast<zubsdk::BridgeBuilder*>(_cppBridgeBuilder);
  _cppBridgeBuilder = nullptr;
  [_ipAddress release];
  [_bridgeID release];
  [_bridgeConnectionObserver release];
  [_bridgeStateUpdateObservers release];
  [super dealloc];
}

- (void)setIpAddress:(NSString*)ipAddress {
  [ipAddress retain];
  [_ipAddress release];
  _ipAddress = ipAddress;
  if (_cppBridgeBuilder != nullptr) {
    [self cppBridgeBuilder]->set_ip_address([YQDClipTypesWrapper unwrapString:ipAddress]);
  }
}

- (void)setBridgeID:(NSString*)bridgeID {
  [bridgeID retain];
  [_bridgeID release];
  _bridgeID = bridgeID;
  if (_cppBridgeBuilder != nullptr) {
    [self cppBridgeBuilder]->set_bridge_id([YQDClipTypesWrapper unwrapString:bridgeID]);
  }
}

- (void)setConnectionTypes:(YQDBridgeConnectionType)connectionTypes {
  _connectionTypes = connectionTypes;
  if (_cppBridgeBuilder != nullptr) {
    [self cppBridgeBuilder]->set_connection_type(static_cast<zubsdk::BridgeConnectionType>(connectionTypes));
  }
}

- (void)setupRemoteWithAppID:(NSString*)appID
                withDeviceID:(NSString*)deviceID
             withAccountGUID:(NSString*)accountGUID
             withcallbackURL:(NSString*)callbackURL
                withclientID:(NSString*)clientID
            withClientSecret:(NSString*)clientSecret {
  if (_cppBridgeBuilder == nullptr) {
    return;
  }
  [self cppBridgeBuilder]->setup_remote(
      [YQDClipTypesWrapper unwrapString:appID], [YQDClipTypesWrapper unwrapString:deviceID],
      [YQDClipTypesWrapper unwrapString:accountGUID], [YQDClipTypesWrapper unwrapString:callbackURL],
      [YQDClipTypesWrapper unwrapString:clientID], [YQDClipTypesWrapper unwrapString:clientSecret]);
}

- (void)setupRemoteWithAppID:(NSString*)appID
                withDeviceID:(NSString*)deviceID
             withAccountGUID:(NSString*)accountGUID
             withcallbackURL:(NSString*)callbackURL {
  if (_cppBridgeBuilder == nullptr) {
    return;
  }
  [self cppBridgeBuilder]->setup_remote([YQDClipTypesWrapper unwrapString:appID], [YQDClipTypesWrapper unwrapString:deviceID],
                                  [YQDClipTypesWrapper unwrapString:accountGUID],
                                  [YQDClipTypesWrapper unwrapString:callbackURL]);
}

- (void)addStateUpdateObserver:(id)observer {
  if (observer != nil) {
    [_bridgeStateUpdateObservers addObject:observer];
  }
}

- (YQDBridge*)build {
  if (_cppBridgeBuilder == nullptr) {
    return nil;
  }
  std::unique_ptr<zubsdk::IBridge> core = [self cppBridgeBuilder]->build();
  // The wrapper owns the new core bridge from here on.
  YQDBridge* bridge = [YQDBridge wrapBridge:core.release()];
  if (bridge == nil) {
    return nil;
  }
  if (_bridgeConnectionObserver != nil) {
    [bridge setBridgeConnectionObserver:_bridgeConnectionObserver];
  }
  for (id observer in _bridgeStateUpdateObservers) {
    [bridge addStateUpdateObserver:observer];
  }
  return bridge;
}

- (NSMutableArray*)propertiesForDescription {
  return [NSMutableArray arrayWithObjects:@"ipAddress", @"bridgeID", @"connectionTypes", @"bridgeConnectionObserver",
                                          @"bridgeStateUpdateObservers", nil];
}

- (NSString*)description {
  NSMutableString* text = [NSMutableString string];
  for (NSString* key in [self propertiesForDescription]) {
    [text appendFormat:@"%@ = %@; ", key, [self valueForKey:key]];
  }
  return [NSString stringWithFormat:@"<%@:0x%lx; %@/>", NSStringFromClass([self class]),
                                    (unsigned long)(uintptr_t)self, text];
}

@end

@implementation YQDBridgeProvider

+ (YQDBridge*)getBridge {
  return [YQDBridge wrapBridge:zubsdk::BridgeProvider::get_bridge().release()];
}

+ (YQDBridge*)getBridgeWithBridgeID:(NSString*)bridgeID {
  return [YQDBridge wrapBridge:zubsdk::BridgeProvider::get_bridge([YQDClipTypesWrapper unwrapString:bridgeID]).release()];
}

@end

@implementation YQDBridgeBackup

@dynamic status, errorCode;

- (id)init {
  auto backup = std::make_shared<zubsdk::BridgeBackup>();
  return [self initWithCppBridgeBackup:std::move(backup) withParent:nil];
}

- (id)initWithCppBridgeBackup:(std::shared_ptr<zubsdk::BridgeBackup>)backup withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:std::static_pointer_cast<zubsdk::IDomainObject>(std::move(backup))
                            withParent:parent];
}

- (std::shared_ptr<zubsdk::BridgeBackup>)cppBridgeBackup {
  return std::dynamic_pointer_cast<zubsdk::BridgeBackup>([self cppDomainObject]);
}

+ (YQDBridgeBackup*)wrapBridgeBackup:(zubsdk::BridgeBackup*)backup
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable {
  if (backup == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::IDomainObject> pointer = [YQDDomainObject cppSharedPtr:backup disposable:disposable];
  return [[[YQDBridgeBackup alloc] initWithCppBridgeBackup:std::dynamic_pointer_cast<zubsdk::BridgeBackup>(pointer)
                                                withParent:parent] autorelease];
}

- (int)status {
  std::shared_ptr<zubsdk::BridgeBackup> backup = [self cppBridgeBackup];
  if (backup == nullptr) {
    return [YQDBridgeBackupStatusWrapper wrapClipBridgeBackupStatus:nullptr];
  }
  return [YQDBridgeBackupStatusWrapper
      wrapClipBridgeBackupStatus:const_cast<zubsdk::clip::BridgeBackupStatus*>(backup->get_status())];
}

- (void)setStatus:(int)status {
  std::shared_ptr<zubsdk::BridgeBackup> backup = [self cppBridgeBackup];
  if (backup == nullptr) {
    return;
  }
  std::unique_ptr<zubsdk::clip::BridgeBackupStatus> value =
      [YQDBridgeBackupStatusWrapper unwrapClipBridgeBackupStatus:static_cast<YQDBridgeBackupStatus>(status)];
  backup->set_status(value.get());
}

- (int)errorCode {
  std::shared_ptr<zubsdk::BridgeBackup> backup = [self cppBridgeBackup];
  if (backup == nullptr) {
    return [YQDBridgeBackupErrorCodeWrapper wrapClipBridgeBackupErrorCode:nullptr];
  }
  return [YQDBridgeBackupErrorCodeWrapper
      wrapClipBridgeBackupErrorCode:const_cast<zubsdk::clip::BridgeBackupErrorCode*>(backup->get_error_code())];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"status"];
  [keys addObject:@"errorCode"];
  return keys;
}

@end
