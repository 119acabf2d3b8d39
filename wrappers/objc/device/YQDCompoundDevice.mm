#import "wrappers/objc/device/YQDCompoundDevice.h"

#include <memory>
#include <utility>

#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#import "wrappers/objc/core/YQDClipTypesWrapper.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/types/clip/String.h"
#include "support/std/UniqueVectorPtr.h"
#include "wrappers/objc/core/CoreView.h"

namespace {

// The connection types of the forms without them: local, then remote.
constexpr int YQD_COMPOUND_DEFAULT_CONNECTION_TYPES = 3;

// Delivers -101 with one error to handler (may be nil), for a compound
// wrapper that holds no core object.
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

}  // namespace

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

- (YQDDevice*)getDeviceOfType:(int)type withIdentifier:(NSString*)identifier {
  return yqd_compound_member([self cppCompoundSensor].get(), type, identifier, self);
}

- (NSArray*)getDevicesOfType:(int)type {
  std::shared_ptr<zubsdk::CompoundSensor> compound = [self cppCompoundSensor];
  if (compound == nullptr) {
    return @[];
  }
  return yqd_compound_members(compound->get_devices(static_cast<zubsdk::DomainType>(type)), self);
}

- (NSArray*)getDevices {
  std::shared_ptr<zubsdk::CompoundSensor> compound = [self cppCompoundSensor];
  if (compound == nullptr) {
    return @[];
  }
  return yqd_compound_members(compound->get_devices(), self);
}

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(int)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  [self updateState:state allowedConnectionTypes:connectionTypes completionHandler:handler sendDeltasOnly:YES];
}

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(int)connectionTypes
         completionHandler:(YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly {
  std::shared_ptr<zubsdk::CompoundSensor> compound = [self cppCompoundSensor];
  if (compound == nullptr) {
    yqd_compound_refuse(handler);
    return;
  }
  std::shared_ptr<zubsdk::IDeviceState> core_state = [state cppDeviceState];
  compound->update_state(core_state.get(), static_cast<zubsdk::BridgeConnectionType>(connectionTypes),
                         zubsdk_ios::make_completion_adapter(handler), sendDeltasOnly == YES);
}

- (void)updateState:(YQDDeviceState*)state completionHandler:(YQDCompletionHandler)handler {
  [self updateState:state
      allowedConnectionTypes:YQD_COMPOUND_DEFAULT_CONNECTION_TYPES
           completionHandler:handler
              sendDeltasOnly:YES];
}

- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(int)connectionTypes
          completionHandler:(YQDCompletionHandler)handler {
  [self updateConfiguration:configuration
      allowedConnectionTypes:connectionTypes
           completionHandler:handler
              sendDeltasOnly:YES];
}

- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(int)connectionTypes
          completionHandler:(YQDCompletionHandler)handler
             sendDeltasOnly:(BOOL)sendDeltasOnly {
  std::shared_ptr<zubsdk::CompoundSensor> compound = [self cppCompoundSensor];
  if (compound == nullptr) {
    yqd_compound_refuse(handler);
    return;
  }
  std::shared_ptr<zubsdk::DeviceConfiguration> core_configuration = [configuration cppDeviceConfiguration];
  compound->update_configuration(core_configuration.get(), static_cast<zubsdk::BridgeConnectionType>(connectionTypes),
                                 zubsdk_ios::make_completion_adapter(handler), sendDeltasOnly == YES);
}

- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration completionHandler:(YQDCompletionHandler)handler {
  [self updateConfiguration:configuration
      allowedConnectionTypes:YQD_COMPOUND_DEFAULT_CONNECTION_TYPES
           completionHandler:handler
              sendDeltasOnly:YES];
}

- (BOOL)isComplete {
  std::shared_ptr<zubsdk::CompoundSensor> compound = [self cppCompoundSensor];
  return compound != nullptr && compound->is_complete() ? YES : NO;
}

@end
