// YQDDevice, YQDDeviceState, YQDDeviceConfiguration, YQDDeviceSoftwareUpdate,
// YQDDeviceSearchStatus and YQDDeviceSearchDeviceInfo.
#import "wrappers/objc/device/YQDDevice+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/device/YQDDeviceSearchStatus+Private.h"
#import "wrappers/objc/device/YQDDeviceSoftwareUpdate+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/sensor/YQDSensor+Private.h"
#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/services/YQDDeviceInfo+Private.h"

namespace {

using zubsdk::DeviceConfiguration;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;

// A kind dispatch: the first row whose kind the object is (is_of_type) makes
// the wrapper; a row without a maker is a kind whose class is not part of
// the binding yet, and wraps to nil.
template <typename Core, typename Wrapper>
struct YQDKindRow {
  zubsdk::DomainType type;
  Wrapper* (*wrap)(Core* object, YQDDomainObject* parent, BOOL disposable);
};

template <typename Core, typename Wrapper, size_t N>
Wrapper* yqd_wrap_by_kind(const YQDKindRow<Core, Wrapper> (&rows)[N], Core* object, YQDDomainObject* parent,
                          BOOL disposable) {
  if (object == nullptr) {
    return nil;
  }
  for (const YQDKindRow<Core, Wrapper>& row : rows) {
    if (object->is_of_type(row.type)) {
      return row.wrap == nullptr ? nil : row.wrap(object, parent, disposable);
    }
  }
  return nil;
}

const YQDKindRow<zubsdk::IDevice, YQDDevice> YQD_DEVICE_ROWS[] = {
    {zubsdk::DOMAIN_TYPE_LIGHT,
     [](zubsdk::IDevice* device, YQDDomainObject* parent, BOOL disposable) -> YQDDevice* {
       return [YQDLightPoint wrapLightPoint:dynamic_cast<zubsdk::LightPoint*>(device)
                                 withParent:parent
                                 disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_SENSOR,
     [](zubsdk::IDevice* device, YQDDomainObject* parent, BOOL disposable) -> YQDDevice* {
       return [YQDSensor wrapSensor:dynamic_cast<zubsdk::Sensor*>(device) withParent:parent disposable:disposable];
     }},
};

const YQDKindRow<zubsdk::IDeviceState, YQDDeviceState> YQD_DEVICE_STATE_ROWS[] = {
    {zubsdk::DOMAIN_TYPE_BRIDGE_STATE,
     [](zubsdk::IDeviceState* state, YQDDomainObject* parent, BOOL disposable) -> YQDDeviceState* {
       return [YQDBridgeState wrapBridgeState:dynamic_cast<zubsdk::IBridgeState*>(state)
                                   withParent:parent
                                   disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_LIGHT_STATE,
     [](zubsdk::IDeviceState* state, YQDDomainObject* parent, BOOL disposable) -> YQDDeviceState* {
       return [YQDLightState wrapLightState:dynamic_cast<zubsdk::LightState*>(state)
                                 withParent:parent
                                 disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_SENSOR_STATE,
     [](zubsdk::IDeviceState* state, YQDDomainObject* parent, BOOL disposable) -> YQDDeviceState* {
       return [YQDSensorState wrapSensorState:dynamic_cast<zubsdk::SensorState*>(state)
                                   withParent:parent
                                   disposable:disposable];
     }},
};

const YQDKindRow<DeviceConfiguration, YQDDeviceConfiguration> YQD_DEVICE_CONFIGURATION_ROWS[] = {
    {zubsdk::DOMAIN_TYPE_BRIDGE_CONFIGURATION,
     [](DeviceConfiguration* configuration, YQDDomainObject* parent, BOOL disposable) -> YQDDeviceConfiguration* {
       return [YQDBridgeConfiguration wrapBridgeConfiguration:dynamic_cast<zubsdk::BridgeConfiguration*>(configuration)
                                                   withParent:parent
                                                   disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_LIGHT_CONFIGURATION,
     [](DeviceConfiguration* configuration, YQDDomainObject* parent, BOOL disposable) -> YQDDeviceConfiguration* {
       return [YQDLightConfiguration wrapLightConfiguration:dynamic_cast<zubsdk::LightConfiguration*>(configuration)
                                                 withParent:parent
                                                 disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_SENSOR_CONFIGURATION,
     [](DeviceConfiguration* configuration, YQDDomainObject* parent, BOOL disposable) -> YQDDeviceConfiguration* {
       return [YQDSensorConfiguration
           wrapSensorConfiguration:dynamic_cast<zubsdk::SensorConfiguration*>(configuration)
                        withParent:parent
                        disposable:disposable];
     }},
};

// Wrappers of copies of the devices, in order, with the given flag.
template <typename List>
NSArray* yqd_wrap_device_copies(const List& devices, YQDDomainObject* parent, BOOL disposable) {
  NSMutableArray* wrappers = [NSMutableArray arrayWithCapacity:static_cast<NSUInteger>(devices.size())];
  for (zubsdk::IDevice* device : devices) {
    if (device == nullptr) {
      continue;
    }
    zubsdk::IDevice* copy = device->clone();
    YQDDevice* wrapper = [YQDDevice wrapDevice:copy withParent:parent disposable:disposable];
    if (wrapper == nil) {
      delete copy;
      continue;
    }
    [wrappers addObject:wrapper];
  }
  return wrappers;
}

NSString* yqd_configuration_text(YQDDomainObject* configuration,
                                 const zubsdk::clip::String* (DeviceConfiguration::*getter)() const) {
  return [YQDClipTypesWrapper wrapClipString:core_value<DeviceConfiguration>(configuration, getter)];
}

template <typename Setter>
void yqd_set_configuration_text(YQDDomainObject* configuration, Setter setter, NSString* text) {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:text];
  set_core_value<DeviceConfiguration>(configuration, setter, value.get());
}

}  // namespace

@implementation YQDDeviceState

- (id)initWithCppDeviceState:(std::shared_ptr<zubsdk::IDeviceState>)state withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(state) withParent:parent];
}

- (std::shared_ptr<zubsdk::IDeviceState>)cppDeviceState {
  return zubsdk_ios::core_view<zubsdk::IDeviceState>(self);
}

+ (YQDDeviceState*)wrapDeviceState:(zubsdk::IDeviceState*)state
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable {
  return yqd_wrap_by_kind(YQD_DEVICE_STATE_ROWS, state, parent, disposable);
}

@end

@implementation YQDDeviceConfiguration

@dynamic name, swVersion, modelId, uniqueId, manufacturerName;

- (id)initWithCppDeviceConfiguration:(std::shared_ptr<DeviceConfiguration>)configuration
                          withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(configuration) withParent:parent];
}

- (std::shared_ptr<DeviceConfiguration>)cppDeviceConfiguration {
  return zubsdk_ios::core_view<DeviceConfiguration>(self);
}

- (NSString*)name {
  return yqd_configuration_text(self, &DeviceConfiguration::get_name);
}

- (void)setName:(NSString*)name {
  yqd_set_configuration_text(self, &DeviceConfiguration::set_name, name);
}

- (NSString*)swVersion {
  return yqd_configuration_text(self, &DeviceConfiguration::get_sw_version);
}

- (void)setSwVersion:(NSString*)swVersion {
  yqd_set_configuration_text(self, &DeviceConfiguration::set_sw_version, swVersion);
}

- (NSString*)modelId {
  return yqd_configuration_text(self, &DeviceConfiguration::get_model_id);
}

- (void)setModelId:(NSString*)modelId {
  yqd_set_configuration_text(self, &DeviceConfiguration::set_model_id, modelId);
}

- (NSString*)uniqueId {
  return yqd_configuration_text(self, &DeviceConfiguration::get_unique_id);
}

- (void)setUniqueId:(NSString*)uniqueId {
  yqd_set_configuration_text(self, &DeviceConfiguration::set_unique_id, uniqueId);
}

- (NSString*)manufacturerName {
  return yqd_configuration_text(self, &DeviceConfiguration::get_manufacturer_name);
}

- (void)setManufacturerName:(NSString*)manufacturerName {
  yqd_set_configuration_text(self, &DeviceConfiguration::set_manufacturer_name, manufacturerName);
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"name", @"swVersion", @"modelId", @"uniqueId", @"manufacturerName" ]];
  return keys;
}

+ (YQDDeviceConfiguration*)wrapDeviceConfiguration:(DeviceConfiguration*)configuration
                                        withParent:(YQDDomainObject*)parent
                                        disposable:(BOOL)disposable {
  return yqd_wrap_by_kind(YQD_DEVICE_CONFIGURATION_ROWS, configuration, parent, disposable);
}

@end

@implementation YQDDevice

@dynamic name, deviceInfo, deviceState, deviceConfiguration, deviceSoftwareUpdate;

- (id)initWithCppDevice:(std::shared_ptr<zubsdk::IDevice>)device withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(device) withParent:parent];
}

- (void)dealloc {
  [_deviceState release];
  _deviceState = nil;
  [_deviceConfiguration release];
  _deviceConfiguration = nil;
  [_deviceSoftwareUpdate release];
  _deviceSoftwareUpdate = nil;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::IDevice>)cppDevice {
  return zubsdk_ios::core_view<zubsdk::IDevice>(self);
}

- (NSString*)name {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  return device == nullptr ? nil
                           : [YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(device->get_name())];
}

- (YQDDeviceInfo*)deviceInfo {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  return device == nullptr ? nil : [YQDDeviceInfo wrapDeviceInfo:device->get_info()];
}

// Wraps the core device's current children anew, each into its cache; a
// child the device lacks leaves its cache as it is.
- (void)loadState {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  const zubsdk::IDeviceState* state = device == nullptr ? nullptr : device->get_state();
  if (state != nullptr) {
    YQDDeviceState* wrapper = [YQDDeviceState wrapDeviceState:const_cast<zubsdk::IDeviceState*>(state)
                                                   withParent:self
                                                   disposable:NO];
    [_deviceState release];
    _deviceState = [wrapper retain];
  }
}

- (void)loadConfiguration {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  const zubsdk::IDeviceConfiguration* held = device == nullptr ? nullptr : device->get_configuration();
  // A core bridge answers a new copy of its configuration, which the caller
  // owns; every other device its own configuration.
  const bool copy = device != nullptr && device->is_of_type(zubsdk::DOMAIN_TYPE_BRIDGE);
  const auto* configuration = dynamic_cast<const DeviceConfiguration*>(held);
  if (copy && configuration == nullptr) {
    delete held;
  }
  if (configuration != nullptr) {
    YQDDeviceConfiguration* wrapper =
        [YQDDeviceConfiguration wrapDeviceConfiguration:const_cast<DeviceConfiguration*>(configuration)
                                             withParent:self
                                             disposable:copy ? YES : NO];
    if (copy && wrapper == nil) {
      delete configuration;
    }
    [_deviceConfiguration release];
    _deviceConfiguration = [wrapper retain];
  }
}

- (void)loadSoftwareUpdate {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  const zubsdk::DeviceSoftwareUpdate* update = device == nullptr ? nullptr : device->get_device_software_update();
  if (update != nullptr) {
    YQDDeviceSoftwareUpdate* wrapper =
        [YQDDeviceSoftwareUpdate wrapDeviceSoftwareUpdate:const_cast<zubsdk::DeviceSoftwareUpdate*>(update)
                                               withParent:self
                                                  andRoot:self
                                               disposable:NO];
    [_deviceSoftwareUpdate release];
    _deviceSoftwareUpdate = [wrapper retain];
  }
}

- (YQDDeviceState*)deviceState {
  if (_deviceState == nil) {
    [self loadState];
  }
  return _deviceState;
}

- (int)setDeviceState:(YQDDeviceState*)state {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  if (device == nullptr) {
    return 0;
  }
  [_deviceState orphanize];
  if (state == nil) {
    const zubsdk::ReturnCode code = device->set_state(nullptr);
    [_deviceState release];
    _deviceState = nil;
    return static_cast<int>(code);
  }
  std::shared_ptr<zubsdk::IDeviceState> core_state = [state cppDeviceState];
  // The core keeps a copy, or refuses and keeps the state it had; either way
  // the cache then views what the device holds.
  const zubsdk::ReturnCode code = device->set_state(core_state.get());
  [self loadState];
  return static_cast<int>(code);
}

- (YQDDeviceConfiguration*)deviceConfiguration {
  if (_deviceConfiguration == nil) {
    [self loadConfiguration];
  }
  return _deviceConfiguration;
}

- (void)setDeviceConfiguration:(YQDDeviceConfiguration*)configuration {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  if (device == nullptr) {
    return;
  }
  [_deviceConfiguration orphanize];
  if (configuration == nil) {
    device->set_configuration(nullptr);
    [_deviceConfiguration release];
    _deviceConfiguration = nil;
    return;
  }
  std::shared_ptr<DeviceConfiguration> core_configuration = [configuration cppDeviceConfiguration];
  device->set_configuration(core_configuration.get());
  [self loadConfiguration];
}

- (YQDDeviceSoftwareUpdate*)deviceSoftwareUpdate {
  if (_deviceSoftwareUpdate == nil) {
    [self loadSoftwareUpdate];
  }
  return _deviceSoftwareUpdate;
}

- (void)repointChild:(YQDDomainObject*)child toCore:(zubsdk::IDomainObject*)core {
  if (child == nil) {
    return;
  }
  if (core == nullptr) {
    [child orphanize:self root:self];
    return;
  }
  [child setCppDomainObject:[YQDDomainObject cppSharedPtr:core disposable:NO]];
  [child setCppDomainObjectRoot:[self cppDomainObject]];
  [child setParent:self];
  [child setRoot:self];
}

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  [self updateState:state allowedConnectionTypes:connectionTypes completionHandler:handler sendDeltasOnly:NO];
}

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  if (device == nullptr) {
    return;
  }
  std::shared_ptr<zubsdk::IDeviceState> core_state = [state cppDeviceState];
  device->update_state(core_state.get(), static_cast<zubsdk::BridgeConnectionType>(connectionTypes),
                       zubsdk_ios::make_completion_adapter(handler), sendDeltasOnly == YES);
}

- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
          completionHandler:(YQDCompletionHandler)handler {
  [self updateConfiguration:configuration
      allowedConnectionTypes:connectionTypes
           completionHandler:handler
              sendDeltasOnly:NO];
}

- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
          completionHandler:(YQDCompletionHandler)handler
             sendDeltasOnly:(BOOL)sendDeltasOnly {
  std::shared_ptr<zubsdk::IDevice> device = [self cppDevice];
  if (device == nullptr) {
    return;
  }
  std::shared_ptr<DeviceConfiguration> core_configuration = [configuration cppDeviceConfiguration];
  device->update_configuration(core_configuration.get(), static_cast<zubsdk::BridgeConnectionType>(connectionTypes),
                               zubsdk_ios::make_completion_adapter(handler), sendDeltasOnly == YES);
}

- (void)orphanizeBeforeFetch {
  [_deviceState orphanize];
  [_deviceConfiguration orphanize];
  [_deviceSoftwareUpdate orphanize];
}

- (void)loadAfterFetch {
  [self loadState];
  [self loadConfiguration];
  [self loadSoftwareUpdate];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"name", @"deviceState", @"deviceConfiguration", @"deviceSoftwareUpdate" ]];
  return keys;
}

+ (YQDDevice*)wrapDevice:(zubsdk::IDevice*)device withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  return yqd_wrap_by_kind(YQD_DEVICE_ROWS, device, parent, disposable);
}

+ (NSArray*)wrapDeviceCollectionAndClone:(const zubsdk::clip::Array<zubsdk::IDevice>*)devices
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable {
  if (devices == nullptr) {
    return nil;
  }
  return yqd_wrap_device_copies(devices->elements(), parent, disposable);
}

+ (NSArray*)wrapDeviceCollectionWithUniqueVectorPtr:(const zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice>&)devices
                                         withParent:(YQDDomainObject*)parent {
  return yqd_wrap_device_copies(devices, parent, YES);
}

@end

@implementation YQDDeviceSoftwareUpdate

@dynamic updateState, lastInstall;

- (id)init {
  self = [self initWithCppDeviceSoftwareUpdate:std::make_shared<zubsdk::DeviceSoftwareUpdate>()
                                    withParent:nil
                                       andRoot:nil];
  if (self != nil) {
    // Its own root: the weak link only, the record is held already.
    [self setRoot:self];
  }
  return self;
}

- (id)initWithCppDeviceSoftwareUpdate:(std::shared_ptr<zubsdk::DeviceSoftwareUpdate>)update
                           withParent:(YQDDomainObject*)parent
                              andRoot:(YQDDomainObject*)root {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(update) withParent:parent andRoot:root];
}

- (std::shared_ptr<zubsdk::DeviceSoftwareUpdate>)cppDeviceSoftwareUpdate {
  return zubsdk_ios::core_view<zubsdk::DeviceSoftwareUpdate>(self);
}

- (int)updateState {
  return [YQDDeviceSoftwareUpdateStateWrapper
      wrapDeviceSoftwareUpdateState:core_value<zubsdk::DeviceSoftwareUpdate>(
                                        self, &zubsdk::DeviceSoftwareUpdate::get_update_state)];
}

- (void)setUpdateState:(int)updateState {
  std::unique_ptr<zubsdk_ios::DeviceSoftwareUpdateStateValue> value = [YQDDeviceSoftwareUpdateStateWrapper
      unwrapDeviceSoftwareUpdateState:static_cast<YQDDeviceSoftwareUpdateState>(updateState)];
  set_core_value<zubsdk::DeviceSoftwareUpdate>(self, &zubsdk::DeviceSoftwareUpdate::set_update_state, value.get());
}

- (NSDate*)lastInstall {
  return [YQDClipTypesWrapper
      wrapClipDate:core_value<zubsdk::DeviceSoftwareUpdate>(self, &zubsdk::DeviceSoftwareUpdate::get_last_install)];
}

- (void)setLastInstall:(NSDate*)lastInstall {
  std::unique_ptr<zubsdk::clip::Date> value = [YQDClipTypesWrapper unwrapClipDate:lastInstall withTimeZone:nil];
  set_core_value<zubsdk::DeviceSoftwareUpdate>(self, &zubsdk::DeviceSoftwareUpdate::set_last_install, value.get());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"updateState", @"lastInstall" ]];
  return keys;
}

+ (YQDDeviceSoftwareUpdate*)wrapDeviceSoftwareUpdate:(zubsdk::DeviceSoftwareUpdate*)update
                                          withParent:(YQDDomainObject*)parent
                                             andRoot:(YQDDomainObject*)root
                                          disposable:(BOOL)disposable {
  if (update == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::DeviceSoftwareUpdate> held = zubsdk_ios::shared_core(update, disposable);
  return [[[YQDDeviceSoftwareUpdate alloc] initWithCppDeviceSoftwareUpdate:held withParent:parent andRoot:root]
      autorelease];
}

@end

@implementation YQDDeviceSearchDeviceInfo

@synthesize identifier = _identifier;
@synthesize name = _name;
@synthesize domainType = _domainType;

- (id)initWithIdentifier:(NSString*)identifier name:(NSString*)name domainType:(YQDDomainType)domainType {
  self = [super init];
  if (self != nil) {
    [self setIdentifier:identifier];
    [self setName:name];
    [self setDomainType:domainType];
  }
  return self;
}

- (void)dealloc {
  [_identifier release];
  _identifier = nil;
  [_name release];
  _name = nil;
  [super dealloc];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"identifier", @"name", @"domainType" ]];
  return keys;
}

+ (YQDDeviceSearchDeviceInfo*)wrapDeviceSearchDeviceInfo:(const zubsdk::DeviceSearchStatus::DeviceInfo&)info {
  NSString* identifier = [YQDClipTypesWrapper wrapClipString:info.identifier.get()];
  NSString* name = [YQDClipTypesWrapper wrapClipString:info.name.get()];
  return [[[YQDDeviceSearchDeviceInfo alloc] initWithIdentifier:identifier
                                                           name:name
                                                     domainType:static_cast<YQDDomainType>(info.type)] autorelease];
}

+ (NSMutableArray*)wrapDeviceInfoArray:(const zubsdk::DeviceSearchStatus::DeviceInfoList&)infos {
  NSMutableArray* wrappers = [NSMutableArray arrayWithCapacity:static_cast<NSUInteger>(infos.size())];
  for (const zubsdk::DeviceSearchStatus::DeviceInfo& info : infos) {
    [wrappers addObject:[YQDDeviceSearchDeviceInfo wrapDeviceSearchDeviceInfo:info]];
  }
  return wrappers;
}

@end

@implementation YQDDeviceSearchStatus

@dynamic active, lastScan, foundDevicesInfo;

- (id)initWithCppDeviceSearchStatus:(std::shared_ptr<zubsdk::DeviceSearchStatus>)status
                         withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(status) withParent:parent];
}

- (void)dealloc {
  [_foundDevicesInfo release];
  _foundDevicesInfo = nil;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::DeviceSearchStatus>)cppDeviceSearchStatus {
  return zubsdk_ios::core_view<zubsdk::DeviceSearchStatus>(self);
}

- (NSNumber*)active {
  return [YQDClipTypesWrapper
      wrapClipBool:core_value<zubsdk::DeviceSearchStatus>(self, &zubsdk::DeviceSearchStatus::is_active)];
}

- (NSDate*)lastScan {
  return [YQDClipTypesWrapper
      wrapClipDate:core_value<zubsdk::DeviceSearchStatus>(self, &zubsdk::DeviceSearchStatus::get_last_scan)];
}

- (NSArray*)foundDevicesInfo {
  if (_foundDevicesInfo == nil) {
    std::shared_ptr<zubsdk::DeviceSearchStatus> status = [self cppDeviceSearchStatus];
    if (status == nullptr) {
      return nil;
    }
    _foundDevicesInfo = [[YQDDeviceSearchDeviceInfo wrapDeviceInfoArray:status->get_found_device_info()] retain];
  }
  return _foundDevicesInfo;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"active", @"lastScan", @"foundDevicesInfo" ]];
  return keys;
}

+ (YQDDeviceSearchStatus*)wrapDeviceSearchStatus:(zubsdk::DeviceSearchStatus*)status
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable {
  if (status == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::DeviceSearchStatus> held = zubsdk_ios::shared_core(status, disposable);
  return [[[YQDDeviceSearchStatus alloc] initWithCppDeviceSearchStatus:held withParent:parent] autorelease];
}

@end
