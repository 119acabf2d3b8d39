// The C++ side of YQDCompoundDevice.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/device/YQDCompoundDevice.h"
#import "wrappers/objc/device/YQDDevice+Private.h"
#import "wrappers/objc/sensor/YQDSensor+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"

#include <memory>

#include "src/domain/object/device/light/CompoundLight.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/device/sensor/CompoundSensor.h"

@interface YQDCompoundLight ()
- (id)initWithCppCompoundLight:(std::shared_ptr<zubsdk::CompoundLight>)light withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no compound light.
- (std::shared_ptr<zubsdk::CompoundLight>)cppCompoundLight;
// nil for null; a YQDMultiSourceLuminaire for a luminaire (251), else a
// YQDLightSource.
+ (YQDCompoundLight*)wrapCompoundLight:(zubsdk::CompoundLight*)light
                            withParent:(YQDDomainObject*)parent
                            disposable:(BOOL)disposable;
@end

@interface YQDLightSource ()
- (id)initWithCppLightSource:(std::shared_ptr<zubsdk::LightSource>)light withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::LightSource>)cppLightSource;
+ (YQDLightSource*)wrapLightSource:(zubsdk::LightSource*)light
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable;
@end

@interface YQDMultiSourceLuminaire ()
- (id)initWithCppMultiSourceLuminaire:(std::shared_ptr<zubsdk::MultiSourceLuminaire>)light
                           withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::MultiSourceLuminaire>)cppMultiSourceLuminaire;
+ (YQDMultiSourceLuminaire*)wrapMultiSourceLuminaire:(zubsdk::MultiSourceLuminaire*)light
                                          withParent:(YQDDomainObject*)parent
                                          disposable:(BOOL)disposable;
@end

@interface YQDCompoundSensor ()
- (id)initWithCppCompoundSensor:(std::shared_ptr<zubsdk::CompoundSensor>)sensor withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no compound sensor.
- (std::shared_ptr<zubsdk::CompoundSensor>)cppCompoundSensor;
// nil for null.
+ (YQDCompoundSensor*)wrapCompoundSensor:(zubsdk::CompoundSensor*)sensor
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable;
@end
