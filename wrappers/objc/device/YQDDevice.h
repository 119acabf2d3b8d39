// YQDDevice is the common base of the wrappers of the bridge, lights and
// sensors; YQDDeviceState and YQDDeviceConfiguration are the bases of every
// device's state and configuration wrapper.
//
// A device caches three child wrappers: its state, its configuration and its
// software-update data. Each views the core device's own child (not a copy),
// with the device as parent, and keeps the device's core object alive. A
// getter loads its child on first use, and again on a later call as long as
// none is cached, so a state the core device gains later appears without a
// reload. Before a setter or a fetch lets the core replace a child, the
// cached wrapper is orphanized: an application that kept it holds a private
// copy with the old values and no parent. After a fetch the children are
// loaded afresh from the refreshed core device.
//
// Setters of the wrappers change the core objects in memory only. The update
// operations hand the given state or configuration to the core device, which
// checks it and queues the request on its bridge; the binding checks nothing
// itself. Their completion block (may be nil) runs once on the main queue,
// also for a refusal (-101 for a nil state, -103 for one of another kind,
// -107 for a device without bridge).
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/core/YQDDomainObject.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/types/clip/Array.h"
#include "support/std/UniqueVectorPtr.h"
#endif

@class YQDDeviceInfo;
@class YQDDeviceSoftwareUpdate;

@interface YQDDeviceState : YQDDomainObject
#ifdef __cplusplus
- (id)initWithCppDeviceState:(std::shared_ptr<zubsdk::IDeviceState>)state withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no device state.
- (std::shared_ptr<zubsdk::IDeviceState>)cppDeviceState;
// The wrapper of the state's kind (a light state, a sensor kind's state); nil
// for null and for a kind without a wrapper class (a plain sensor state).
+ (YQDDeviceState*)wrapDeviceState:(zubsdk::IDeviceState*)state
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable;
#endif
@end

// The five texts every device configuration has; nil when unset, and setting
// nil unsets.
@interface YQDDeviceConfiguration : YQDDomainObject
@property(nonatomic, retain) NSString* name;
@property(nonatomic, retain) NSString* swVersion;
@property(nonatomic, retain) NSString* modelId;
@property(nonatomic, retain) NSString* uniqueId;
@property(nonatomic, retain) NSString* manufacturerName;
#ifdef __cplusplus
- (id)initWithCppDeviceConfiguration:(std::shared_ptr<zubsdk::DeviceConfiguration>)configuration
                          withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no device configuration.
- (std::shared_ptr<zubsdk::DeviceConfiguration>)cppDeviceConfiguration;
// The wrapper of the configuration's kind (a light configuration, a sensor
// configuration, falling back to YQDSensorConfiguration for any sensor
// configuration); nil for null, for a plain device configuration and for a
// kind without a wrapper class.
+ (YQDDeviceConfiguration*)wrapDeviceConfiguration:(zubsdk::DeviceConfiguration*)configuration
                                        withParent:(YQDDomainObject*)parent
                                        disposable:(BOOL)disposable;
#endif
@end

@interface YQDDevice : YQDDomainObject {
  YQDDeviceState* _deviceState;
  YQDDeviceConfiguration* _deviceConfiguration;
  YQDDeviceSoftwareUpdate* _deviceSoftwareUpdate;
}

// nil when the device has no name. A new string on every call.
@property(nonatomic, readonly) NSString* name;
// A new object on every call, made from a copy of the catalogue entry of the
// device's model (a YQDLightInfo for a light's entry); nil when the device
// has none.
@property(nonatomic, readonly) YQDDeviceInfo* deviceInfo;
// Cached views of the core device's children (see above); nil while the
// device has none.
@property(nonatomic, readonly) YQDDeviceState* deviceState;
// Setting orphanizes the cached wrapper, gives the core device a copy of the
// configuration's core object (nil removes the configuration) and caches a
// view of what the device then holds. The argument itself is not cached.
@property(nonatomic, retain) YQDDeviceConfiguration* deviceConfiguration;
@property(nonatomic, readonly) YQDDeviceSoftwareUpdate* deviceSoftwareUpdate;

// Orphanizes the cached state wrapper, gives the core device a copy of the
// state's core object (nil removes the state, and the cache is cleared) and
// caches a view of the state the device then holds: the new one, or the old
// one when the core refused the argument. The argument itself is not cached.
// Answers the core's return code: 0, or for example -103 for a state of
// another kind.
- (int)setDeviceState:(YQDDeviceState*)state;

// Connection types are the core's numbers (1 local, 2 remote, 3 local then
// remote, 4 remote then local). The plain forms send the whole given object;
// with sendDeltasOnly YES a light or sensor sends only what differs from the
// state or configuration it holds. Note that a device's own cached deviceState
// is a view of the state it holds: sending an edit of it as a delta compares
// the state with itself, so nothing differs.
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(int)connectionTypes
         completionHandler:(YQDCompletionHandler)handler;
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(int)connectionTypes
         completionHandler:(YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(int)connectionTypes
          completionHandler:(YQDCompletionHandler)handler;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(int)connectionTypes
          completionHandler:(YQDCompletionHandler)handler
             sendDeltasOnly:(BOOL)sendDeltasOnly;

#ifdef __cplusplus
- (id)initWithCppDevice:(std::shared_ptr<zubsdk::IDevice>)device withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no device.
- (std::shared_ptr<zubsdk::IDevice>)cppDevice;

// The wrapper of the device's kind (a light, a sensor kind); nil for null, for
// the bridge and for a kind without a wrapper class.
+ (YQDDevice*)wrapDevice:(zubsdk::IDevice*)device withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable;

// Wrappers of copies of the members, in order, each owning its copy; null
// members and members without a wrapper (the bridge) are left out. The
// collection stays with the caller. nil for a null collection.
+ (NSArray*)wrapDeviceCollectionAndClone:(const zubsdk::clip::Array<zubsdk::IDevice>*)devices
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable;
+ (NSArray*)wrapDeviceCollectionWithUniqueVectorPtr:(const zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice>&)devices
                                         withParent:(YQDDomainObject*)parent;

// For subclasses, after the receiver took a private copy of its core device:
// makes child (one of the cached child wrappers, may be nil) view core, the
// copy's own child (not owned; null when the copy has none, in which case
// child takes a private copy of its own), with the receiver as parent and
// root, keeping the receiver's core object alive.
- (void)repointChild:(YQDDomainObject*)child toCore:(zubsdk::IDomainObject*)core;
#endif

@end
