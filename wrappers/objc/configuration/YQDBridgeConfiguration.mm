#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/bridge/YQDBridgeBackup+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/CoreView.h"

namespace {

using zubsdk::BridgeConfiguration;
using zubsdk::BridgeHomekitAttributes;
using zubsdk::BridgeInternetServicesConfiguration;
using zubsdk::BridgeNetworkConfiguration;
using zubsdk::BridgePortalConfiguration;
using zubsdk::BridgePortalState;
using zubsdk::BridgeTimeConfiguration;
using zubsdk::BridgeVersion;
using zubsdk::SystemSoftwareUpdate;
using zubsdk::SystemSoftwareUpdateAutoInstall;

// The wrapped core object as Core; the wrapper keeps it alive.
template <typename Core>
Core* yqd_config_core(YQDDomainObject* wrapper) {
  return zubsdk_ios::core_view<Core>(wrapper).get();
}

// Reading a child part: the cached wrapper, else a new wrapper of the core
// part (made by wrap and cached), else nil with nothing cached.
template <typename Wrapper, typename Part, typename Wrap>
Wrapper* yqd_config_read_child(Wrapper** cache, const Part* part, Wrap wrap) {
  if (*cache != nil) {
    return *cache;
  }
  if (part == nullptr) {
    return nil;
  }
  *cache = [wrap(const_cast<Part*>(part)) retain];
  return *cache;
}

// Writing a child part: the cached child leaves with its own copy, the core
// stores a copy of value's core object (none for nil, or for a value of
// another kind) and the cache is emptied for the next read to wrap what the
// core holds.
template <typename Wrapper, typename Store>
void yqd_config_write_child(Wrapper** cache, Store store) {
  [*cache orphanize];
  [*cache release];
  *cache = nil;
  store();
}

// Scalars: read the core value and convert it; write a converted temporary.
NSNumber* yqd_config_bool(const zubsdk::clip::Boolean* value) {
  return [YQDClipTypesWrapper wrapClipBool:const_cast<zubsdk::clip::Boolean*>(value)];
}

NSString* yqd_config_string(const zubsdk::clip::String* value) {
  return [YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(value)];
}

}  // namespace

// The three creation members every class here has, named after its core
// class: the initialiser from a core object (parent also the root), the core
// accessor (empty for an object of another kind) and the wrap class method.
#define YQD_CONFIG_CORE_MEMBERS(Core)                                                                       \
  -(id)initWithCpp##Core : (std::shared_ptr<zubsdk::Core>)object withParent : (YQDDomainObject*)parent {    \
    return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(object) withParent:parent];           \
  }                                                                                                         \
  -(std::shared_ptr<zubsdk::Core>)cpp##Core {                                                               \
    return zubsdk_ios::core_view<zubsdk::Core>(self);                                                       \
  }                                                                                                         \
  +(YQD##Core*)wrap##Core : (zubsdk::Core*)object withParent : (YQDDomainObject*)parent disposable          \
      : (BOOL)disposable {                                                                                  \
    if (object == nullptr) {                                                                                \
      return nil;                                                                                           \
    }                                                                                                       \
    std::shared_ptr<zubsdk::Core> shared =                                                                  \
        std::dynamic_pointer_cast<zubsdk::Core>([YQDDomainObject cppSharedPtr:object disposable:disposable]); \
    return [[[YQD##Core alloc] initWithCpp##Core:shared withParent:parent] autorelease];                    \
  }

// The same for the two software-update classes, which take a root too.
#define YQD_CONFIG_ROOTED_CORE_MEMBERS(Core)                                                                \
  -(id)initWithCpp##Core : (std::shared_ptr<zubsdk::Core>)object withParent : (YQDDomainObject*)parent      \
                                                                   andRoot : (YQDDomainObject*)root {       \
    return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(object) withParent:parent andRoot:root]; \
  }                                                                                                         \
  -(std::shared_ptr<zubsdk::Core>)cpp##Core {                                                               \
    return zubsdk_ios::core_view<zubsdk::Core>(self);                                                       \
  }                                                                                                         \
  +(YQD##Core*)wrap##Core : (zubsdk::Core*)object withParent : (YQDDomainObject*)parent andRoot             \
      : (YQDDomainObject*)root disposable : (BOOL)disposable {                                              \
    if (object == nullptr) {                                                                                \
      return nil;                                                                                           \
    }                                                                                                       \
    std::shared_ptr<zubsdk::Core> shared =                                                                  \
        std::dynamic_pointer_cast<zubsdk::Core>([YQDDomainObject cppSharedPtr:object disposable:disposable]); \
    return [[[YQD##Core alloc] initWithCpp##Core:shared withParent:parent andRoot:root] autorelease];        \
  }

@implementation YQDBridgeNetworkConfiguration

@dynamic ipAddress, macAddress, dhcp, netmask, gateway, zigbeeChannel;

YQD_CONFIG_CORE_MEMBERS(BridgeNetworkConfiguration)

- (id)init {
  return [self initWithCppBridgeNetworkConfiguration:std::make_shared<BridgeNetworkConfiguration>() withParent:nil];
}

- (NSString*)ipAddress {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  return core == nullptr ? nil : yqd_config_string(core->get_ip_address());
}

- (void)setIpAddress:(NSString*)ipAddress {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  if (core != nullptr) {
    core->set_ip_address([YQDClipTypesWrapper unwrapClipString:ipAddress].get());
  }
}

- (NSString*)macAddress {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  return core == nullptr ? nil : yqd_config_string(core->get_mac());
}

- (NSNumber*)dhcp {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_dhcp());
}

- (void)setDhcp:(NSNumber*)dhcp {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  if (core != nullptr) {
    core->set_dhcp([YQDClipTypesWrapper unwrapClipBool:dhcp].get());
  }
}

- (NSString*)netmask {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  return core == nullptr ? nil : yqd_config_string(core->get_netmask());
}

- (void)setNetmask:(NSString*)netmask {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  if (core != nullptr) {
    core->set_netmask([YQDClipTypesWrapper unwrapClipString:netmask].get());
  }
}

- (NSString*)gateway {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  return core == nullptr ? nil : yqd_config_string(core->get_gateway());
}

- (void)setGateway:(NSString*)gateway {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  if (core != nullptr) {
    core->set_gateway([YQDClipTypesWrapper unwrapClipString:gateway].get());
  }
}

- (NSNumber*)zigbeeChannel {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  return core == nullptr
             ? nil
             : [YQDClipTypesWrapper wrapClipInteger:const_cast<zubsdk::clip::Integer*>(core->get_zigbee_channel())];
}

- (void)setZigbeeChannel:(NSNumber*)zigbeeChannel {
  BridgeNetworkConfiguration* core = yqd_config_core<BridgeNetworkConfiguration>(self);
  if (core != nullptr) {
    core->set_zigbee_channel([YQDClipTypesWrapper unwrapClipInteger:zigbeeChannel].get());
  }
}

// Its own keys only.
- (NSMutableArray*)propertiesForDescription {
  return [NSMutableArray
      arrayWithObjects:@"ipAddress", @"macAddress", @"dhcp", @"netmask", @"gateway", @"zigbeeChannel", nil];
}

@end

@implementation YQDBridgePortalState

@dynamic signedOn, incoming, outgoing, communicationState;

YQD_CONFIG_CORE_MEMBERS(BridgePortalState)

- (id)init {
  return [self initWithCppBridgePortalState:std::make_shared<BridgePortalState>() withParent:nil];
}

- (NSNumber*)signedOn {
  BridgePortalState* core = yqd_config_core<BridgePortalState>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_signed_on());
}

- (NSNumber*)incoming {
  BridgePortalState* core = yqd_config_core<BridgePortalState>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_incoming());
}

- (NSNumber*)outgoing {
  BridgePortalState* core = yqd_config_core<BridgePortalState>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_outgoing());
}

- (YQDPortalConnectionState)communicationState {
  BridgePortalState* core = yqd_config_core<BridgePortalState>(self);
  return [YQDPortalConnectionStateWrapper
      wrapPortalConnectionState:core == nullptr
                                    ? nullptr
                                    : const_cast<zubsdk::clip::PortalConnectionState*>(core->get_communication())];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"signedOn", @"incoming", @"outgoing", @"communicationState" ]];
  return keys;
}

@end

@implementation YQDBridgePortalConfiguration

@dynamic portalState, portalConnectionState, portalServices;

YQD_CONFIG_CORE_MEMBERS(BridgePortalConfiguration)

- (id)init {
  return [self initWithCppBridgePortalConfiguration:std::make_shared<BridgePortalConfiguration>() withParent:nil];
}

- (void)dealloc {
  [_portalState release];
  [super dealloc];
}

- (YQDBridgePortalState*)portalState {
  BridgePortalConfiguration* core = yqd_config_core<BridgePortalConfiguration>(self);
  return yqd_config_read_child(&_portalState, core == nullptr ? nullptr : core->get_portal_state(),
                               [self](BridgePortalState* part) {
                                 return [YQDBridgePortalState wrapBridgePortalState:part withParent:self disposable:NO];
                               });
}

- (YQDPortalConnectionState)portalConnectionState {
  BridgePortalConfiguration* core = yqd_config_core<BridgePortalConfiguration>(self);
  return [YQDPortalConnectionStateWrapper
      wrapPortalConnectionState:core == nullptr ? nullptr
                                                : const_cast<zubsdk::clip::PortalConnectionState*>(
                                                      core->get_portal_connection())];
}

- (NSNumber*)portalServices {
  BridgePortalConfiguration* core = yqd_config_core<BridgePortalConfiguration>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_portal_services());
}

- (void)setPortalServices:(NSNumber*)portalServices {
  BridgePortalConfiguration* core = yqd_config_core<BridgePortalConfiguration>(self);
  if (core != nullptr) {
    core->set_portal_services([YQDClipTypesWrapper unwrapClipBool:portalServices].get());
  }
}

// The copy's own portal state is read afresh.
- (void)orphanize:(YQDDomainObject*)parent root:(YQDDomainObject*)root {
  [super orphanize:parent root:root];
  [_portalState release];
  _portalState = nil;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"portalState", @"portalConnectionState", @"portalServices" ]];
  return keys;
}

@end

@implementation YQDBridgeTimeConfiguration

@dynamic time, localTime, timeZone;

YQD_CONFIG_CORE_MEMBERS(BridgeTimeConfiguration)

- (id)init {
  return [self initWithCppBridgeTimeConfiguration:std::make_shared<BridgeTimeConfiguration>() withParent:nil];
}

- (void)dealloc {
  [_time release];
  [_localTime release];
  [super dealloc];
}

- (YQDAbsoluteTimePattern*)time {
  BridgeTimeConfiguration* core = yqd_config_core<BridgeTimeConfiguration>(self);
  return yqd_config_read_child(&_time, core == nullptr ? nullptr : core->get_utc(),
                               [self](zubsdk::AbsoluteTimePattern* pattern) {
                                 return static_cast<YQDAbsoluteTimePattern*>(
                                     [YQDTimePattern wrapTimePattern:pattern withParent:self andRoot:self disposable:NO]);
                               });
}

- (void)setTime:(YQDAbsoluteTimePattern*)time {
  BridgeTimeConfiguration* core = yqd_config_core<BridgeTimeConfiguration>(self);
  if (core == nullptr) {
    return;
  }
  yqd_config_write_child(&_time, [core, time] {
    // A pattern of another kind is passed as none: the field is cleared.
    std::shared_ptr<zubsdk::ITimePattern> pattern = [time cppTimePattern];
    core->set_utc(dynamic_cast<const zubsdk::AbsoluteTimePattern*>(pattern.get()));
  });
}

- (YQDAbsoluteTimePattern*)localTime {
  BridgeTimeConfiguration* core = yqd_config_core<BridgeTimeConfiguration>(self);
  return yqd_config_read_child(&_localTime, core == nullptr ? nullptr : core->get_local_time(),
                               [self](zubsdk::AbsoluteTimePattern* pattern) {
                                 return static_cast<YQDAbsoluteTimePattern*>(
                                     [YQDTimePattern wrapTimePattern:pattern withParent:self andRoot:self disposable:NO]);
                               });
}

- (NSString*)timeZone {
  BridgeTimeConfiguration* core = yqd_config_core<BridgeTimeConfiguration>(self);
  return core == nullptr ? nil : yqd_config_string(core->get_time_zone());
}

- (void)setTimeZone:(NSString*)timeZone {
  BridgeTimeConfiguration* core = yqd_config_core<BridgeTimeConfiguration>(self);
  if (core != nullptr) {
    core->set_time_zone([YQDClipTypesWrapper unwrapClipString:timeZone].get());
  }
}

- (void)orphanize:(YQDDomainObject*)parent root:(YQDDomainObject*)root {
  [super orphanize:parent root:root];
  [_time release];
  _time = nil;
  [_localTime release];
  _localTime = nil;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"time", @"localTime", @"timeZone" ]];
  return keys;
}

@end

@implementation YQDBridgeVersion

@dynamic clipVersion, firmwareVersion, datastoreVersion;

YQD_CONFIG_CORE_MEMBERS(BridgeVersion)

- (NSString*)clipVersion {
  BridgeVersion* core = yqd_config_core<BridgeVersion>(self);
  return core == nullptr ? nil : yqd_config_string(core->get_clip_version());
}

- (NSString*)firmwareVersion {
  BridgeVersion* core = yqd_config_core<BridgeVersion>(self);
  return core == nullptr ? nil : yqd_config_string(core->get_firmware_version());
}

- (NSString*)datastoreVersion {
  BridgeVersion* core = yqd_config_core<BridgeVersion>(self);
  return core == nullptr ? nil : yqd_config_string(core->get_datastore_version());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"clipVersion", @"firmwareVersion", @"datastoreVersion" ]];
  return keys;
}

@end

@implementation YQDBridgeHomekitAttributes

@dynamic resetPairing;

YQD_CONFIG_CORE_MEMBERS(BridgeHomekitAttributes)

- (id)init {
  return [self initWithCppBridgeHomekitAttributes:std::make_shared<BridgeHomekitAttributes>() withParent:nil];
}

- (NSNumber*)resetPairing {
  BridgeHomekitAttributes* core = yqd_config_core<BridgeHomekitAttributes>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_reset_pairing());
}

- (void)setResetPairing:(NSNumber*)resetPairing {
  BridgeHomekitAttributes* core = yqd_config_core<BridgeHomekitAttributes>(self);
  if (core != nullptr) {
    core->set_reset_pairing([YQDClipTypesWrapper unwrapClipBool:resetPairing].get());
  }
}

- (NSNumber*)resetpairing {
  return [self resetPairing];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"resetpairing"];
  return keys;
}

@end

@implementation YQDBridgeInternetServicesConfiguration

@dynamic internet, remote_access, time, sw_update;

YQD_CONFIG_CORE_MEMBERS(BridgeInternetServicesConfiguration)

- (id)init {
  return [self initWithCppBridgeInternetServicesConfiguration:std::make_shared<BridgeInternetServicesConfiguration>()
                                                   withParent:nil];
}

- (YQDConnectionState)internet {
  BridgeInternetServicesConfiguration* core = yqd_config_core<BridgeInternetServicesConfiguration>(self);
  return [YQDConnectionStateWrapper wrapConnectionState:core == nullptr ? nullptr : core->get_internet()];
}

- (YQDConnectionState)remote_access {
  BridgeInternetServicesConfiguration* core = yqd_config_core<BridgeInternetServicesConfiguration>(self);
  return [YQDConnectionStateWrapper wrapConnectionState:core == nullptr ? nullptr : core->get_remote_access()];
}

- (YQDConnectionState)time {
  BridgeInternetServicesConfiguration* core = yqd_config_core<BridgeInternetServicesConfiguration>(self);
  return [YQDConnectionStateWrapper wrapConnectionState:core == nullptr ? nullptr : core->get_time()];
}

- (YQDConnectionState)sw_update {
  BridgeInternetServicesConfiguration* core = yqd_config_core<BridgeInternetServicesConfiguration>(self);
  return [YQDConnectionStateWrapper wrapConnectionState:core == nullptr ? nullptr : core->get_sw_update()];
}

// Its own keys only.
- (NSMutableArray*)propertiesForDescription {
  return [NSMutableArray arrayWithObjects:@"internet", @"remote_access", @"time", @"sw_update", nil];
}

@end

@implementation YQDSystemSoftwareUpdateAutoInstall

@dynamic on, updateTime, isSupported;

YQD_CONFIG_ROOTED_CORE_MEMBERS(SystemSoftwareUpdateAutoInstall)

- (id)init {
  self = [self initWithCppSystemSoftwareUpdateAutoInstall:std::make_shared<SystemSoftwareUpdateAutoInstall>()
                                               withParent:nil
                                                  andRoot:nil];
  if (self != nil) {
    [self setRoot:self];
  }
  return self;
}

- (void)dealloc {
  [_updateTime release];
  [super dealloc];
}

- (NSNumber*)on {
  SystemSoftwareUpdateAutoInstall* core = yqd_config_core<SystemSoftwareUpdateAutoInstall>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_on());
}

- (void)setOn:(NSNumber*)on {
  SystemSoftwareUpdateAutoInstall* core = yqd_config_core<SystemSoftwareUpdateAutoInstall>(self);
  if (core != nullptr) {
    core->set_on([YQDClipTypesWrapper unwrapClipBool:on].get());
  }
}

- (YQDTruncatedTimePattern*)updateTime {
  SystemSoftwareUpdateAutoInstall* core = yqd_config_core<SystemSoftwareUpdateAutoInstall>(self);
  YQDDomainObject* root = [self root];
  return yqd_config_read_child(&_updateTime, core == nullptr ? nullptr : core->get_update_time(),
                               [self, root](zubsdk::TruncatedTimePattern* pattern) {
                                 return static_cast<YQDTruncatedTimePattern*>(
                                     [YQDTimePattern wrapTimePattern:pattern withParent:self andRoot:root disposable:NO]);
                               });
}

- (void)setUpdateTime:(YQDTruncatedTimePattern*)updateTime {
  SystemSoftwareUpdateAutoInstall* core = yqd_config_core<SystemSoftwareUpdateAutoInstall>(self);
  if (core == nullptr) {
    return;
  }
  yqd_config_write_child(&_updateTime, [core, updateTime] {
    // The core keeps only a truncated time; another kind clears the field.
    std::shared_ptr<zubsdk::ITimePattern> pattern = [updateTime cppTimePattern];
    core->set_update_time(dynamic_cast<const zubsdk::TruncatedTimePattern*>(pattern.get()));
  });
}

- (BOOL)isSupported {
  SystemSoftwareUpdateAutoInstall* core = yqd_config_core<SystemSoftwareUpdateAutoInstall>(self);
  return core != nullptr && core->is_supported() ? YES : NO;
}

- (void)setIsSupported:(BOOL)isSupported {
  SystemSoftwareUpdateAutoInstall* core = yqd_config_core<SystemSoftwareUpdateAutoInstall>(self);
  if (core != nullptr) {
    core->set_is_supported(isSupported == YES);
  }
}

- (void)orphanize:(YQDDomainObject*)parent root:(YQDDomainObject*)root {
  [super orphanize:parent root:root];
  [_updateTime release];
  _updateTime = nil;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"on", @"updateTime", @"isSupported" ]];
  return keys;
}

@end

@implementation YQDSystemSoftwareUpdate

@dynamic bridgeSoftwareUpdate, updateState, autoInstall, install, checkForUpdate, lastChange, version;

YQD_CONFIG_ROOTED_CORE_MEMBERS(SystemSoftwareUpdate)

- (id)init {
  self = [self initWithCppSystemSoftwareUpdate:std::make_shared<SystemSoftwareUpdate>() withParent:nil andRoot:nil];
  if (self != nil) {
    [self setRoot:self];
  }
  return self;
}

- (void)dealloc {
  [_bridgeSoftwareUpdate release];
  [_autoInstall release];
  [super dealloc];
}

- (YQDDeviceSoftwareUpdate*)bridgeSoftwareUpdate {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  YQDDomainObject* root = [self root];
  return yqd_config_read_child(&_bridgeSoftwareUpdate, core == nullptr ? nullptr : core->get_bridge_software_update(),
                               [self, root](zubsdk::DeviceSoftwareUpdate* part) {
                                 return [YQDDeviceSoftwareUpdate wrapDeviceSoftwareUpdate:part
                                                                               withParent:self
                                                                                  andRoot:root
                                                                               disposable:NO];
                               });
}

- (void)setBridgeSoftwareUpdate:(YQDDeviceSoftwareUpdate*)bridgeSoftwareUpdate {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  if (core == nullptr) {
    return;
  }
  yqd_config_write_child(&_bridgeSoftwareUpdate, [core, bridgeSoftwareUpdate] {
    core->set_bridge_software_update([bridgeSoftwareUpdate cppDeviceSoftwareUpdate].get());
  });
}

- (YQDSystemSoftwareUpdateState)updateState {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  return [YQDSystemSoftwareUpdateStateWrapper
      wrapSystemSoftwareUpdateState:core == nullptr ? nullptr
                                                    : const_cast<SystemSoftwareUpdate::UpdateState*>(
                                                          core->get_update_state())];
}

- (void)setUpdateState:(YQDSystemSoftwareUpdateState)updateState {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  if (core != nullptr) {
    core->set_update_state([YQDSystemSoftwareUpdateStateWrapper unwrapSystemSoftwareUpdateState:updateState].get());
  }
}

- (YQDSystemSoftwareUpdateAutoInstall*)autoInstall {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  YQDDomainObject* root = [self root];
  return yqd_config_read_child(&_autoInstall, core == nullptr ? nullptr : core->get_auto_install(),
                               [self, root](SystemSoftwareUpdateAutoInstall* part) {
                                 return [YQDSystemSoftwareUpdateAutoInstall wrapSystemSoftwareUpdateAutoInstall:part
                                                                                                     withParent:self
                                                                                                        andRoot:root
                                                                                                     disposable:NO];
                               });
}

- (void)setAutoInstall:(YQDSystemSoftwareUpdateAutoInstall*)autoInstall {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  if (core == nullptr) {
    return;
  }
  yqd_config_write_child(&_autoInstall, [core, autoInstall] {
    core->set_auto_install([autoInstall cppSystemSoftwareUpdateAutoInstall].get());
  });
}

- (NSNumber*)install {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_install());
}

- (void)setInstall:(NSNumber*)install {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  if (core != nullptr) {
    core->set_install([YQDClipTypesWrapper unwrapClipBool:install].get());
  }
}

- (NSNumber*)checkForUpdate {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  return core == nullptr ? nil : yqd_config_bool(core->get_check_for_update());
}

- (void)setCheckForUpdate:(NSNumber*)checkForUpdate {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  if (core != nullptr) {
    core->set_check_for_update([YQDClipTypesWrapper unwrapClipBool:checkForUpdate].get());
  }
}

- (NSDate*)lastChange {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  return core == nullptr ? nil
                         : [YQDClipTypesWrapper wrapClipDate:const_cast<zubsdk::clip::Date*>(core->get_last_change())];
}

- (void)setLastChange:(NSDate*)lastChange {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  if (core != nullptr) {
    core->set_last_change([YQDClipTypesWrapper unwrapClipDate:lastChange withTimeZone:nil].get());
  }
}

- (YQDSystemSoftwareUpdateVersion)version {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  return [YQDSystemSoftwareUpdateVersionWrapper
      wrapSystemSoftwareUpdateVersion:core == nullptr
                                          ? nullptr
                                          : const_cast<SystemSoftwareUpdate::Version*>(core->get_version())];
}

- (void)setVersion:(YQDSystemSoftwareUpdateVersion)version {
  SystemSoftwareUpdate* core = yqd_config_core<SystemSoftwareUpdate>(self);
  if (core != nullptr) {
    core->set_version([YQDSystemSoftwareUpdateVersionWrapper unwrapSystemSoftwareUpdateVersion:version].get());
  }
}

- (void)orphanize:(YQDDomainObject*)parent root:(YQDDomainObject*)root {
  [super orphanize:parent root:root];
  [_bridgeSoftwareUpdate release];
  _bridgeSoftwareUpdate = nil;
  [_autoInstall release];
  _autoInstall = nil;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"bridgeSoftwareUpdate", @"updateState", @"autoInstall", @"install", @"checkForUpdate", @"lastChange", @"version"
  ]];
  return keys;
}

@end

@implementation YQDBridgeConfiguration

@dynamic networkConfiguration, portalConfiguration, timeConfiguration, bridgeVersion, systemSoftwareUpdate;
@dynamic linkButton, touchlink, reboot, factoryNew, replacesBridgeId, backup, homekitAttributes;
@dynamic internetServicesConfiguration, starterKitId;

- (id)init {
  return [self initWithCppBridgeConfiguration:std::make_shared<BridgeConfiguration>() withParent:nil];
}

- (id)initWithCppBridgeConfiguration:(std::shared_ptr<zubsdk::BridgeConfiguration>)configuration
                          withParent:(YQDDomainObject*)parent {
  return [self initWithCppDeviceConfiguration:std::static_pointer_cast<zubsdk::DeviceConfiguration>(configuration)
                                   withParent:parent];
}

- (std::shared_ptr<zubsdk::BridgeConfiguration>)cppBridgeConfiguration {
  return zubsdk_ios::core_view<zubsdk::BridgeConfiguration>(self);
}

+ (YQDBridgeConfiguration*)wrapBridgeConfiguration:(zubsdk::BridgeConfiguration*)configuration
                                        withParent:(YQDDomainObject*)parent
                                        disposable:(BOOL)disposable {
  if (configuration == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::BridgeConfiguration> shared = std::dynamic_pointer_cast<zubsdk::BridgeConfiguration>(
      [YQDDomainObject cppSharedPtr:configuration disposable:disposable]);
  return [[[YQDBridgeConfiguration alloc] initWithCppBridgeConfiguration:shared withParent:parent] autorelease];
}

- (void)dealloc {
  [self releaseCachedParts];
  [super dealloc];
}

- (void)releaseCachedParts {
  [_networkConfiguration release];
  _networkConfiguration = nil;
  [_portalConfiguration release];
  _portalConfiguration = nil;
  [_timeConfiguration release];
  _timeConfiguration = nil;
  [_bridgeVersion release];
  _bridgeVersion = nil;
  [_systemSoftwareUpdate release];
  _systemSoftwareUpdate = nil;
  [_backup release];
  _backup = nil;
  [_homekitAttributes release];
  _homekitAttributes = nil;
  [_internetServicesConfiguration release];
  _internetServicesConfiguration = nil;
}

- (BridgeConfiguration*)core {
  return yqd_config_core<BridgeConfiguration>(self);
}

- (YQDBridgeNetworkConfiguration*)networkConfiguration {
  BridgeConfiguration* core = [self core];
  return yqd_config_read_child(&_networkConfiguration, core == nullptr ? nullptr : core->get_network_configuration(),
                               [self](BridgeNetworkConfiguration* part) {
                                 return [YQDBridgeNetworkConfiguration wrapBridgeNetworkConfiguration:part
                                                                                           withParent:self
                                                                                           disposable:NO];
                               });
}

- (void)setNetworkConfiguration:(YQDBridgeNetworkConfiguration*)networkConfiguration {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    yqd_config_write_child(&_networkConfiguration, [core, networkConfiguration] {
      core->set_network_configuration([networkConfiguration cppBridgeNetworkConfiguration].get());
    });
  }
}

- (YQDBridgePortalConfiguration*)portalConfiguration {
  BridgeConfiguration* core = [self core];
  return yqd_config_read_child(&_portalConfiguration, core == nullptr ? nullptr : core->get_portal_configuration(),
                               [self](BridgePortalConfiguration* part) {
                                 return [YQDBridgePortalConfiguration wrapBridgePortalConfiguration:part
                                                                                         withParent:self
                                                                                         disposable:NO];
                               });
}

- (void)setPortalConfiguration:(YQDBridgePortalConfiguration*)portalConfiguration {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    yqd_config_write_child(&_portalConfiguration, [core, portalConfiguration] {
      core->set_portal_configuration([portalConfiguration cppBridgePortalConfiguration].get());
    });
  }
}

- (YQDBridgeTimeConfiguration*)timeConfiguration {
  BridgeConfiguration* core = [self core];
  return yqd_config_read_child(&_timeConfiguration, core == nullptr ? nullptr : core->get_time_configuration(),
                               [self](BridgeTimeConfiguration* part) {
                                 return [YQDBridgeTimeConfiguration wrapBridgeTimeConfiguration:part
                                                                                     withParent:self
                                                                                     disposable:NO];
                               });
}

- (void)setTimeConfiguration:(YQDBridgeTimeConfiguration*)timeConfiguration {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    yqd_config_write_child(&_timeConfiguration, [core, timeConfiguration] {
      core->set_time_configuration([timeConfiguration cppBridgeTimeConfiguration].get());
    });
  }
}

- (YQDBridgeVersion*)bridgeVersion {
  BridgeConfiguration* core = [self core];
  return yqd_config_read_child(&_bridgeVersion, core == nullptr ? nullptr : core->get_version(),
                               [self](BridgeVersion* part) {
                                 return [YQDBridgeVersion wrapBridgeVersion:part withParent:self disposable:NO];
                               });
}

- (YQDSystemSoftwareUpdate*)systemSoftwareUpdate {
  BridgeConfiguration* core = [self core];
  return yqd_config_read_child(&_systemSoftwareUpdate, core == nullptr ? nullptr : core->get_system_software_update(),
                               [self](SystemSoftwareUpdate* part) {
                                 return [YQDSystemSoftwareUpdate wrapSystemSoftwareUpdate:part
                                                                               withParent:self
                                                                                  andRoot:self
                                                                               disposable:NO];
                               });
}

- (void)setSystemSoftwareUpdate:(YQDSystemSoftwareUpdate*)systemSoftwareUpdate {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    yqd_config_write_child(&_systemSoftwareUpdate, [core, systemSoftwareUpdate] {
      core->set_system_software_update([systemSoftwareUpdate cppSystemSoftwareUpdate].get());
    });
  }
}

- (NSNumber*)linkButton {
  BridgeConfiguration* core = [self core];
  return core == nullptr ? nil : yqd_config_bool(core->get_link_button());
}

- (void)setLinkButton:(NSNumber*)linkButton {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    core->set_link_button([YQDClipTypesWrapper unwrapClipBool:linkButton].get());
  }
}

- (NSNumber*)touchlink {
  BridgeConfiguration* core = [self core];
  return core == nullptr ? nil : yqd_config_bool(core->get_touchlink());
}

- (void)setTouchlink:(NSNumber*)touchlink {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    core->set_touchlink([YQDClipTypesWrapper unwrapClipBool:touchlink].get());
  }
}

- (NSNumber*)reboot {
  BridgeConfiguration* core = [self core];
  return core == nullptr ? nil : yqd_config_bool(core->get_reboot());
}

- (void)setReboot:(NSNumber*)reboot {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    core->set_reboot([YQDClipTypesWrapper unwrapClipBool:reboot].get());
  }
}

- (NSNumber*)factoryNew {
  BridgeConfiguration* core = [self core];
  return core == nullptr ? nil : yqd_config_bool(core->get_factory_new());
}

- (NSString*)replacesBridgeId {
  BridgeConfiguration* core = [self core];
  return core == nullptr ? nil : yqd_config_string(core->get_replaces_bridge_id());
}

- (void)setReplacesBridgeId:(NSString*)replacesBridgeId {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    core->set_replaces_bridge_id([YQDClipTypesWrapper unwrapClipString:replacesBridgeId].get());
  }
}

- (YQDBridgeBackup*)backup {
  BridgeConfiguration* core = [self core];
  return yqd_config_read_child(&_backup, core == nullptr ? nullptr : core->get_backup(),
                               [self](zubsdk::BridgeBackup* part) {
                                 return [YQDBridgeBackup wrapBridgeBackup:part withParent:self disposable:NO];
                               });
}

- (void)setBackup:(YQDBridgeBackup*)backup {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    yqd_config_write_child(&_backup, [core, backup] { core->set_backup([backup cppBridgeBackup].get()); });
  }
}

- (YQDBridgeHomekitAttributes*)homekitAttributes {
  BridgeConfiguration* core = [self core];
  return yqd_config_read_child(&_homekitAttributes, core == nullptr ? nullptr : core->get_homekit_attributes(),
                               [self](BridgeHomekitAttributes* part) {
                                 return [YQDBridgeHomekitAttributes wrapBridgeHomekitAttributes:part
                                                                                     withParent:self
                                                                                     disposable:NO];
                               });
}

- (void)setHomekitAttributes:(YQDBridgeHomekitAttributes*)homekitAttributes {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    yqd_config_write_child(&_homekitAttributes, [core, homekitAttributes] {
      core->set_homekit_attributes([homekitAttributes cppBridgeHomekitAttributes].get());
    });
  }
}

- (YQDBridgeInternetServicesConfiguration*)internetServicesConfiguration {
  BridgeConfiguration* core = [self core];
  return yqd_config_read_child(
      &_internetServicesConfiguration, core == nullptr ? nullptr : core->get_internet_services_configuration(),
      [self](BridgeInternetServicesConfiguration* part) {
        return [YQDBridgeInternetServicesConfiguration wrapBridgeInternetServicesConfiguration:part
                                                                                    withParent:self
                                                                                    disposable:NO];
      });
}

- (NSString*)starterKitId {
  BridgeConfiguration* core = [self core];
  return core == nullptr ? nil : yqd_config_string(core->get_starter_kit_id());
}

- (void)setStarterKitId:(NSString*)starterKitId {
  BridgeConfiguration* core = [self core];
  if (core != nullptr) {
    core->set_starter_kit_id([YQDClipTypesWrapper unwrapClipString:starterKitId].get());
  }
}

// The parts are read afresh from the private copy.
- (void)orphanize:(YQDDomainObject*)parent root:(YQDDomainObject*)root {
  [super orphanize:parent root:root];
  [self releaseCachedParts];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"networkConfiguration", @"portalConfiguration", @"timeConfiguration", @"bridgeVersion", @"systemSoftwareUpdate",
    @"linkButton", @"touchlink", @"reboot", @"factoryNew", @"replacesBridgeId", @"backup", @"homekitAttributes",
    @"internetServicesConfiguration", @"starterKitId"
  ]];
  return keys;
}

@end
