#import "wrappers/objc/services/YQDDeviceInfo+Private.h"
#import "wrappers/objc/services/YQDLog.h"
#import "wrappers/objc/services/YQDPersistence.h"
#import "wrappers/objc/services/YQDSDK.h"

#include <cstdint>
#include <memory>
#include <utility>

#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/knowledgebase/YQDKnowledgeBaseValues+Private.h"
#include "src/Sdk.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "src/persistence/Persistence.h"
#include "support/logging/Log.h"

@implementation YQDSDK

+ (NSString*)version {
  return [YQDClipTypesWrapper wrapString:zubsdk::Sdk::get_version()];
}

+ (NSString*)remoteAPIURL {
  return [YQDClipTypesWrapper wrapString:zubsdk::Sdk::get_remote_api_url()];
}

+ (int)setRemoteAPIURL:(NSString*)url {
  return static_cast<int>(zubsdk::Sdk::set_remote_api_url([YQDClipTypesWrapper unwrapString:url]));
}

+ (NSString*)bridgeDiscoveryURL {
  return [YQDClipTypesWrapper wrapString:zubsdk::Sdk::get_bridge_discovery_url()];
}

+ (int)setBridgeDiscoveryURL:(NSString*)url {
  return static_cast<int>(zubsdk::Sdk::set_bridge_discovery_url([YQDClipTypesWrapper unwrapString:url]));
}

+ (NSString*)proxyAddress {
  std::unique_ptr<char[]> address = zubsdk::Sdk::get_proxy_address();
  return [YQDClipTypesWrapper wrapString:address.get()];
}

+ (unsigned int)proxyPort {
  return zubsdk::Sdk::get_proxy_port();
}

+ (int)setProxyAddress:(NSString*)address port:(unsigned int)port {
  return static_cast<int>(zubsdk::Sdk::set_proxy([YQDClipTypesWrapper unwrapString:address], port));
}

+ (BOOL)proxyIsSet {
  return zubsdk::Sdk::proxy_is_set() ? YES : NO;
}

+ (void)clearProxySettings {
  zubsdk::Sdk::clear_proxy_settings();
}

+ (YQDBridgeConfiguration*)getBridgeInformation:(NSString*)ipAddress {
  const char* address = [YQDClipTypesWrapper unwrapString:ipAddress];
  if (address == nullptr) {
    return nil;
  }
  std::unique_ptr<zubsdk::BridgeConfiguration> configuration = zubsdk::Sdk::get_bridge_information(address);
  // The wrapper owns the configuration from here on.
  return [YQDBridgeConfiguration wrapBridgeConfiguration:configuration.release() withParent:nil disposable:YES];
}

@end

@implementation YQDPersistence

+ (NSString*)storageLocation {
  return [YQDClipTypesWrapper wrapString:zubsdk::Persistence::get_storage_location()];
}

+ (int)setStorageLocation:(NSString*)storageLocation andDeviceId:(NSString*)deviceId {
  return zubsdk::Persistence::set_storage_location([YQDClipTypesWrapper unwrapString:storageLocation],
                                                   [YQDClipTypesWrapper unwrapString:deviceId]);
}

@end

@implementation YQDLog

+ (void)setConsoleLogLevel:(int)level {
  [self setConsoleLogLevel:level enabledComponents:zubsdk_lib::log::LOG_COMPONENT_ALL];
}

+ (void)setConsoleLogLevel:(int)level enabledComponents:(int)components {
  zubsdk_lib::log::log.set_console_log(static_cast<zubsdk_lib::log::LogLevel>(level),
                                       static_cast<uint32_t>(components));
}

+ (void)setFileLogLevel:(int)level enabledComponents:(int)components {
  zubsdk_lib::log::log.set_file_log(static_cast<zubsdk_lib::log::LogLevel>(level),
                                    static_cast<uint32_t>(components));
}

@end

// The wrapped entry (a copy the wrapper owns).
struct YQDDeviceInfoImpl {
  std::shared_ptr<zubsdk::DeviceInfo> info;
};

@implementation YQDDeviceInfo

@dynamic friendlyName;
@dynamic productName;
@dynamic manufacturer;
@dynamic supportedFeatures;

+ (YQDDeviceInfo*)wrapDeviceInfo:(const zubsdk::DeviceInfo*)deviceInfo {
  if (deviceInfo == nullptr) {
    return nil;
  }
  Class wrapper_class =
      dynamic_cast<const zubsdk::LightInfo*>(deviceInfo) != nullptr ? [YQDLightInfo class] : [YQDDeviceInfo class];
  std::shared_ptr<zubsdk::DeviceInfo> copy(deviceInfo->clone());
  return [[[wrapper_class alloc] initWithCppDeviceInfo:std::move(copy)] autorelease];
}

- (id)init {
  return [self initWithCppDeviceInfo:nullptr];
}

- (id)initWithCppDeviceInfo:(std::shared_ptr<zubsdk::DeviceInfo>)deviceInfo {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDDeviceInfoImpl();
  _impl->info = std::move(deviceInfo);
  return self;
}

- (void)dealloc {
  [_friendlyName release];
  [_productName release];
  [_supportedFeatures release];
  [_manufacturer release];
  delete _impl;
  _impl = nullptr;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::DeviceInfo>)cppDeviceInfo {
  return _impl == nullptr ? nullptr : _impl->info;
}

- (void)setCppDeviceInfo:(std::shared_ptr<zubsdk::DeviceInfo>)deviceInfo {
  if (_impl != nullptr) {
    _impl->info = std::move(deviceInfo);
  }
}

- (zubsdk::DeviceInfo*)coreInfoOrNull {
  return _impl == nullptr ? nullptr : _impl->info.get();
}

- (NSString*)friendlyName {
  zubsdk::DeviceInfo* info = [self coreInfoOrNull];
  if (_friendlyName == nil && info != nullptr) {
    _friendlyName = [[YQDClipTypesWrapper wrapString:info->get_friendly_name()] retain];
  }
  return _friendlyName;
}

- (NSString*)productName {
  zubsdk::DeviceInfo* info = [self coreInfoOrNull];
  if (_productName == nil && info != nullptr) {
    _productName = [[YQDClipTypesWrapper wrapString:info->get_product_name()] retain];
  }
  return _productName;
}

- (YQDManufacturer*)manufacturer {
  zubsdk::DeviceInfo* info = [self coreInfoOrNull];
  if (_manufacturer == nil && info != nullptr) {
    _manufacturer = [[YQDManufacturer wrapManufacturer:info->get_manufacturer()] retain];
  }
  return _manufacturer;
}

- (NSArray*)supportedFeatures {
  zubsdk::DeviceInfo* info = [self coreInfoOrNull];
  if (_supportedFeatures == nil && info != nullptr) {
    _supportedFeatures = [[YQDClipTypesWrapper wrapStringArrayWithVector:info->get_supported_features()] retain];
  }
  return _supportedFeatures;
}

- (BOOL)doesSupport:(NSString*)feature {
  zubsdk::DeviceInfo* info = [self coreInfoOrNull];
  if (info == nullptr) {
    return NO;
  }
  return info->does_support([YQDClipTypesWrapper unwrapString:feature]) ? YES : NO;
}

@end
