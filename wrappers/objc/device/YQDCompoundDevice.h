// Devices made of member devices. YQDCompoundLight and its kinds
// YQDLightSource (a light made of member lights, backed by a bridge group)
// and YQDMultiSourceLuminaire (a luminaire made of light sources) wrap core
// compound lights; YQDCompoundSensor wraps a core compound sensor (one sensor
// made of the sensors of one product); the protocol YQDCompoundDevice is
// what every compound device answers.
//
// Members are handed out as copies of copies: the core copies the member (or
// the member list), and each wrapper owns one more copy of its own, made when
// it is wrapped. Every call so gives new wrappers of new copies, and changing
// a member wrapper never changes the compound device. The cost is one extra
// copy per member and call.
//
// Updates of a compound light follow its update mode, kept in the core object
// until changed: 0 sends a state as one action of the backing group, any
// other value updates each member light. The use-delta flag differs by form:
// - the compound light's own forms (with updateMode:, and the configuration
//   forms) send only the differences;
// - the state forms inherited from YQDDevice leave the mode as it is and
//   send the whole state;
// - updateState:completionHandler: resets the mode to 0 first;
// - updateState:updateMode: reports nothing: no result reaches the caller.
//
// A multi-source luminaire answers getDevicesOfType: 202 with the lights of
// all its light sources, 252 with its light sources, and nil for any other
// kind.
//
// Updates of a compound sensor are never sent: the core answers
// RETURN_CODE_NOT_SUPPORTED with one error "Invalid method call!", delivered to
// the block on the main queue after the call returned. The forms without
// connection types use 3 (local, then remote); unlike the forms inherited from
// YQDDevice, every form of the compound sensor's without sendDeltasOnly: sends
// only the differences.
//
// A compound wrapper without its core object (the bare inherited init)
// answers nil for one member, @[] for member lists, NO for isComplete, and
// RETURN_CODE_NULL_PARAMETER to update blocks.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDevice.h"
#import "YQDSensor.h"

#import "YQDLightPoint.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDGroup;

@protocol YQDCompoundDevice <NSObject>
@required
// A new wrapper of a copy of the member of that kind whose identifier or
// unique id equals identifier; nil for none and for a nil identifier.
- (nullable YQDDevice*)getDeviceOfType:(YQDDomainType)type withIdentifier:(nullable NSString*)identifier;
// New wrappers of copies of the members of that kind, in member order.
- (nullable NSArray<__kindof YQDDevice*>*)getDevicesOfType:(YQDDomainType)type;
- (nullable NSArray<__kindof YQDDevice*>*)getDevices;
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly;
- (void)updateState:(YQDDeviceState*)state completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
          completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
          completionHandler:(nullable YQDCompletionHandler)handler
             sendDeltasOnly:(BOOL)sendDeltasOnly;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
          completionHandler:(nullable YQDCompletionHandler)handler;
- (BOOL)isComplete;
- (YQDDomainType)domainType;
@end

@interface YQDCompoundLight : YQDLightPoint <YQDCompoundDevice> {
  YQDGroup* _group;
}
// The core's update mode: 0 group action, other values per member light.
@property(nonatomic) int updateMode;
// A non-disposable view of the compound light's own copy of its backing
// group, made on first use and kept; nil (and asked again) without a group.
// By the keep-alive chain it stays valid after the compound wrapper is gone.
@property(nonatomic, readonly, nullable) YQDGroup* group;

- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
                updateMode:(int)updateMode
         completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
                updateMode:(int)updateMode
         completionHandler:(nullable YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly;
- (void)updateState:(YQDDeviceState*)state
           updateMode:(int)updateMode
    completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateState:(YQDDeviceState*)state updateMode:(int)updateMode;
@end

@interface YQDLightSource : YQDCompoundLight
@end

@interface YQDMultiSourceLuminaire : YQDCompoundLight
@end

@interface YQDCompoundSensor : YQDSensor <YQDCompoundDevice>
@end

NS_ASSUME_NONNULL_END
