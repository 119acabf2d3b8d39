// Devices made of member devices. YQDCompoundSensor wraps a core compound
// sensor (one sensor made of the sensors of one product); the protocol
// YQDCompoundDevice is what every compound device answers.
//
// Members are handed out as copies of copies: the core copies the member (or
// the member list), and each wrapper owns one more copy of its own, made when
// it is wrapped. Every call so gives new wrappers of new copies, and changing
// a member wrapper never changes the compound device. The cost is one extra
// copy per member and call.
//
// Updates of a compound sensor are never sent: the core answers -4 with one
// error "Invalid method call!", delivered to the block on the main queue
// after the call returned. The forms without connection types use 3 (local,
// then remote); unlike the forms inherited from YQDDevice, every form of the
// compound sensor's without sendDeltasOnly: sends only the differences.
//
// A compound wrapper without its core object (the bare inherited init)
// answers nil for one member, @[] for member lists, NO for isComplete, and
// -101 to update blocks.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/device/YQDDevice.h"
#import "wrappers/objc/sensor/YQDSensor.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/device/sensor/CompoundSensor.h"
#endif

@protocol YQDCompoundDevice <NSObject>
@required
// A new wrapper of a copy of the member of that kind whose identifier or
// unique id equals identifier; nil for none and for a nil identifier.
- (YQDDevice*)getDeviceOfType:(int)type withIdentifier:(NSString*)identifier;
// New wrappers of copies of the members of that kind, in member order.
- (NSArray*)getDevicesOfType:(int)type;
- (NSArray*)getDevices;
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(int)connectionTypes
         completionHandler:(YQDCompletionHandler)handler;
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(int)connectionTypes
         completionHandler:(YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly;
- (void)updateState:(YQDDeviceState*)state completionHandler:(YQDCompletionHandler)handler;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(int)connectionTypes
          completionHandler:(YQDCompletionHandler)handler;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(int)connectionTypes
          completionHandler:(YQDCompletionHandler)handler
             sendDeltasOnly:(BOOL)sendDeltasOnly;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration completionHandler:(YQDCompletionHandler)handler;
- (BOOL)isComplete;
- (int)domainType;
@end

@interface YQDCompoundSensor : YQDSensor <YQDCompoundDevice>
#ifdef __cplusplus
- (id)initWithCppCompoundSensor:(std::shared_ptr<zubsdk::CompoundSensor>)sensor withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no compound sensor.
- (std::shared_ptr<zubsdk::CompoundSensor>)cppCompoundSensor;
// nil for null.
+ (YQDCompoundSensor*)wrapCompoundSensor:(zubsdk::CompoundSensor*)sensor
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable;
#endif
@end
