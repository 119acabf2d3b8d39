// The C++ side of YQDDevice.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/device/YQDDevice.h"
#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>

#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/IDeviceState.h"
#include "src/domain/types/clip/Array.h"
#include "support/std/UniqueVectorPtr.h"

@interface YQDDeviceState ()
- (id)initWithCppDeviceState:(std::shared_ptr<zubsdk::IDeviceState>)state withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no device state.
- (std::shared_ptr<zubsdk::IDeviceState>)cppDeviceState;
// The wrapper of the state's kind (a light state, a sensor kind's state); nil
// for null and for a kind without a wrapper class (a plain sensor state).
+ (YQDDeviceState*)wrapDeviceState:(zubsdk::IDeviceState*)state
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable;
@end

@interface YQDDeviceConfiguration ()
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
@end

@interface YQDDevice ()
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
@end
