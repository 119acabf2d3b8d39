#import "wrappers/objc/device/YQDCompoundDevice+Private.h"

#include <memory>
#include <type_traits>
#include <utility>

#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/types/clip/String.h"
#include "support/std/UniqueVectorPtr.h"
#include "wrappers/objc/core/CoreView.h"

namespace {

// The connection types of the forms without them: local, then remote.
constexpr YQDBridgeConnectionType YQD_COMPOUND_DEFAULT_CONNECTION_TYPES = YQDBridgeConnectionTypeLocalRemote;

// Delivers RETURN_CODE_NULL_PARAMETER with one error to handler (may be nil),
// for a compound wrapper that holds no core object.
void yqd_compound_refuse(YQDCompletionHandler handler) {
  zubsdk_ios::BridgeResponseCallbackCompletionHandler* adapter = zubsdk_ios::make_completion_adapter(handler);
  if (adapter == nullptr) {
    return;
  }
  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors;
  errors.push_back(new zubsdk::SDKError(zubsdk::RETURN_CODE_NULL_PARAMETER, "Invalid method call!"));
  (*adapter)(nullptr, zubsdk::RETURN_CODE_NULL_PARAMETER, {}, std::move(errors));
}

YQDDevice* yqd_compound_member(const zubsdk::ICompoundDevice* compound, int type, NSString* identifier,
                               YQDDomainObject* parent) {
  if (compound == nullptr || identifier == nil) {
    return nil;
  }
  std::unique_ptr<zubsdk::clip::String> core_identifier = [YQDClipTypesWrapper unwrapClipString:identifier];
  std::unique_ptr<zubsdk::IDevice> member =
      compound->get_device(static_cast<zubsdk::DomainType>(type), core_identifier.get());
  if (member == nullptr) {
    return nil;
  }
  YQDDevice* wrapper = [YQDDevice wrapDevice:member.get() withParent:parent disposable:YES];
  if (wrapper != nil) {
    member.release();  // now owned by the wrapper
  }
  return wrapper;
}

// nil when the core answers no array.
NSArray* yqd_compound_members(std::unique_ptr<zubsdk::clip::Array<zubsdk::IDevice>> members,
                              YQDDomainObject* parent) {
  if (members == nullptr) {
    return nil;
  }
  return [YQDDevice wrapDeviceCollectionAndClone:members.get() withParent:parent disposable:YES];
}

// What both compound classes do with their core compound device (null for a
// wrapper without one): the compound's own class answers each call.

NSArray* yqd_compound_all_members(const zubsdk::CompoundDevice* compound, YQDDomainObject* parent) {
  return compound == nullptr ? @[] : yqd_compound_members(compound->get_devices(), parent);
}

NSArray* yqd_compound_members_of_type(const zubsdk::CompoundDevice* compound, YQDDomainType type,
                                      YQDDomainObject* parent) {
  return compound == nullptr
             ? @[]
             : yqd_compound_members(compound->get_devices(static_cast<zubsdk::DomainType>(type)), parent);
}

// Sends a state or a configuration through the compound's update (its
// class's override), or refuses the update of a wrapper without one.
template <typename CoreArgument>
void yqd_compound_update(zubsdk::CompoundDevice* compound,
                         void (zubsdk::CompoundDevice::*update)(const CoreArgument*, zubsdk::BridgeConnectionType,
                                                                zubsdk::IBridgeResponseCallback*, bool),
                         const std::common_type_t<CoreArgument>* argument, YQDBridgeConnectionType connectionTypes,
                         YQDCompletionHandler handler, BOOL useDelta) {
  if (compound == nullptr) {
    yqd_compound_refuse(handler);
    return;
  }
  (compound->*update)(argument, static_cast<zubsdk::BridgeConnectionType>(connectionTypes),
                      zubsdk_ios::make_completion_adapter(handler), useDelta == YES);
}

}  // namespace

// The members of YQDCompoundDevice that both compound classes answer alike,
// over the core compound device CORE answers: the member lookups, the
// configuration updates (only the differences unless sendDeltasOnly: says
// otherwise; the forms without connection types use local, then remote) and
// isComplete.
#define YQD_COMPOUND_DEVICE_MEMBERS(CORE)                                                                        \
  -(YQDDevice*)getDeviceOfType : (YQDDomainType)type withIdentifier : (NSString*)identifier {                   \
    return yqd_compound_member([self CORE].get(), type, identifier, self);                                     \
  }                                                                                                            \
  -(NSArray*)getDevicesOfType : (YQDDomainType)type {                                                          \
    return yqd_compound_members_of_type([self CORE].get(), type, self);                                        \
  }                                                                                                            \
  -(NSArray*)getDevices {                                                                                      \
    return yqd_compound_all_members([self CORE].get(), self);                                                  \
  }                                                                                                            \
  -(void)updateConfiguration : (YQDDeviceConfiguration*)configuration allowedConnectionTypes                   \
      : (YQDBridgeConnectionType)connectionTypes completionHandler : (YQDCompletionHandler)handler {            \
    [self updateConfiguration:configuration                                                                    \
        allowedConnectionTypes:connectionTypes                                                                 \
             completionHandler:handler                                                                         \
                sendDeltasOnly:YES];                                                                           \
  }                                                                                                            \
  -(void)updateConfiguration : (YQDDeviceConfiguration*)configuration allowedConnectionTypes                   \
      : (YQDBridgeConnectionType)connectionTypes completionHandler : (YQDCompletionHandler)handler sendDeltasOnly \
      : (BOOL)sendDeltasOnly {                                                                                 \
    yqd_compound_update([self CORE].get(), &zubsdk::CompoundDevice::update_configuration,                      \
                        [configuration cppDeviceConfiguration].get(), connectionTypes, handler, sendDeltasOnly); \
  }                                                                                                            \
  -(void)updateConfiguration : (YQDDeviceConfiguration*)configuration completionHandler                        \
      : (YQDCompletionHandler)handler {                                                                        \
    [self updateConfiguration:configuration                                                                    \
        allowedConnectionTypes:YQD_COMPOUND_DEFAULT_CONNECTION_TYPES                                           \
             completionHandler:handler                                                                         \
                sendDeltasOnly:YES];                                                                           \
  }                                                                                                            \
  -(BOOL)isComplete {                                                                                          \
    std::shared_ptr<zubsdk::CompoundDevice> compound = [self CORE];                                            \
    return compound != nullptr && compound->is_complete() ? YES : NO;                                          \
  }

@implementation YQDCompoundLight

@dynamic updateMode, group;

- (id)initWithCppCompoundLight:(std::shared_ptr<zubsdk::CompoundLight>)light withParent:(YQDDomainObject*)parent {
  return [self initWithCppLightPoint:std::static_pointer_cast<zubsdk::LightPoint>(light) withParent:parent];
}

- (void)dealloc {
  [_group release];
  _group = nil;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::CompoundLight>)cppCompoundLight {
  return zubsdk_ios::core_view<zubsdk::CompoundLight>(self);
}

+ (YQDCompoundLight*)wrapCompoundLight:(zubsdk::CompoundLight*)light
                            withParent:(YQDDomainObject*)parent
                            disposable:(BOOL)disposable {
  if (light == nullptr) {
    return nil;
  }
  if (light->is_of_type(zubsdk::DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE)) {
    return [YQDMultiSourceLuminaire wrapMultiSourceLuminaire:dynamic_cast<zubsdk::MultiSourceLuminaire*>(light)
                                                  withParent:parent
                                                  disposable:disposable];
  }
  return [YQDLightSource wrapLightSource:dynamic_cast<zubsdk::LightSource*>(light)
                              withParent:parent
                              disposable:disposable];
}

- (int)updateMode {
  std::shared_ptr<zubsdk::CompoundLight> compound = [self cppCompoundLight];
  return compound == nullptr ? zubsdk::COMPOUND_LIGHT_UPDATE_MODE_GROUP : compound->get_update_mode();
}

- (void)setUpdateMode:(int)updateMode {
  std::shared_ptr<zubsdk::CompoundLight> compound = [self cppCompoundLight];
  if (compound != nullptr) {
    compound->set_update_mode(updateMode);
  }
}

- (YQDGroup*)group {
  std::shared_ptr<zubsdk::CompoundLight> compound = [self cppCompoundLight];
  if (_group == nil && compound != nullptr && compound->get_group() != nullptr) {
    _group = [[YQDGroup wrapGroup:const_cast<zubsdk::Group*>(compound->get_group()) withParent:self disposable:NO]
        retain];
  }
  return _group;
}

YQD_COMPOUND_DEVICE_MEMBERS(cppCompoundLight)

// The compound light's own update: with use-delta as given.
- (void)sendCompoundState:(YQDDeviceState*)state
          connectionTypes:(YQDBridgeConnectionType)connectionTypes
                  handler:(YQDCompletionHandler)handler
                 useDelta:(BOOL)useDelta {
  yqd_compound_update([self cppCompoundLight].get(), &zubsdk::CompoundDevice::update_state,
                      [state cppDeviceState].get(), connectionTypes, handler, useDelta);
}

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
                updateMode:(int)updateMode
         completionHandler:(YQDCompletionHandler)handler {
  [self setUpdateMode:updateMode];
  [self sendCompoundState:state connectionTypes:connectionTypes handler:handler useDelta:YES];
}

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
                updateMode:(int)updateMode
         completionHandler:(YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly {
  [self setUpdateMode:updateMode];
  [self sendCompoundState:state connectionTypes:connectionTypes handler:handler useDelta:sendDeltasOnly];
}

- (void)updateState:(YQDDeviceState*)state updateMode:(int)updateMode completionHandler:(YQDCompletionHandler)handler {
  [self setUpdateMode:updateMode];
  [self sendCompoundState:state
          connectionTypes:YQD_COMPOUND_DEFAULT_CONNECTION_TYPES
                  handler:handler
                 useDelta:YES];
}

- (void)updateState:(YQDDeviceState*)state completionHandler:(YQDCompletionHandler)handler {
  [self setUpdateMode:zubsdk::COMPOUND_LIGHT_UPDATE_MODE_GROUP];
  [self sendCompoundState:state
          connectionTypes:YQD_COMPOUND_DEFAULT_CONNECTION_TYPES
                  handler:handler
                 useDelta:YES];
}

- (void)updateState:(YQDDeviceState*)state updateMode:(int)updateMode {
  [self updateState:state updateMode:updateMode completionHandler:nil];
}

@end

@implementation YQDLightSource

- (id)initWithCppLightSource:(std::shared_ptr<zubsdk::LightSource>)light withParent:(YQDDomainObject*)parent {
  return [self initWithCppCompoundLight:std::static_pointer_cast<zubsdk::CompoundLight>(light) withParent:parent];
}

- (std::shared_ptr<zubsdk::LightSource>)cppLightSource {
  return zubsdk_ios::core_view<zubsdk::LightSource>(self);
}

+ (YQDLightSource*)wrapLightSource:(zubsdk::LightSource*)light
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable {
  if (light == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::LightSource> held = zubsdk_ios::shared_core(light, disposable);
  return [[[YQDLightSource alloc] initWithCppLightSource:held withParent:parent] autorelease];
}

@end

@implementation YQDMultiSourceLuminaire

- (id)initWithCppMultiSourceLuminaire:(std::shared_ptr<zubsdk::MultiSourceLuminaire>)light
                           withParent:(YQDDomainObject*)parent {
  return [self initWithCppCompoundLight:std::static_pointer_cast<zubsdk::CompoundLight>(light) withParent:parent];
}

- (std::shared_ptr<zubsdk::MultiSourceLuminaire>)cppMultiSourceLuminaire {
  return zubsdk_ios::core_view<zubsdk::MultiSourceLuminaire>(self);
}

+ (YQDMultiSourceLuminaire*)wrapMultiSourceLuminaire:(zubsdk::MultiSourceLuminaire*)light
                                          withParent:(YQDDomainObject*)parent
                                          disposable:(BOOL)disposable {
  if (light == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::MultiSourceLuminaire> held = zubsdk_ios::shared_core(light, disposable);
  return [[[YQDMultiSourceLuminaire alloc] initWithCppMultiSourceLuminaire:held withParent:parent] autorelease];
}

@end

@implementation YQDCompoundSensor

- (id)initWithCppCompoundSensor:(std::shared_ptr<zubsdk::CompoundSensor>)sensor withParent:(YQDDomainObject*)parent {
  return [self initWithCppSensor:std::static_pointer_cast<zubsdk::Sensor>(sensor) withParent:parent];
}

- (std::shared_ptr<zubsdk::CompoundSensor>)cppCompoundSensor {
  return zubsdk_ios::core_view<zubsdk::CompoundSensor>(self);
}

+ (YQDCompoundSensor*)wrapCompoundSensor:(zubsdk::CompoundSensor*)sensor
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable {
  if (sensor == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::CompoundSensor> held = zubsdk_ios::shared_core(sensor, disposable);
  return [[[YQDCompoundSensor alloc] initWithCppCompoundSensor:held withParent:parent] autorelease];
}

YQD_COMPOUND_DEVICE_MEMBERS(cppCompoundSensor)

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  [self updateState:state allowedConnectionTypes:connectionTypes completionHandler:handler sendDeltasOnly:YES];
}

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly {
  yqd_compound_update([self cppCompoundSensor].get(), &zubsdk::CompoundDevice::update_state,
                      [state cppDeviceState].get(), connectionTypes, handler, sendDeltasOnly);
}

- (void)updateState:(YQDDeviceState*)state completionHandler:(YQDCompletionHandler)handler {
  [self updateState:state
      allowedConnectionTypes:YQD_COMPOUND_DEFAULT_CONNECTION_TYPES
           completionHandler:handler
              sendDeltasOnly:YES];
}

@end
