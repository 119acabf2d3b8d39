// The C++ side of YQDBridgeCapabilities.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/resource/YQDBridgeCapabilities.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"

#include <map>
#include <memory>

#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeResourceCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeRuleCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSceneCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"

@interface YQDBridgeCapabilities ()
- (id)initWithCppBridgeCapabilities:(std::shared_ptr<zubsdk::BridgeCapabilities>)capabilities
                         withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is of another kind.
- (std::shared_ptr<zubsdk::BridgeCapabilities>)cppBridgeCapabilities;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDBridgeCapabilities*)wrapBridgeCapabilities:(zubsdk::BridgeCapabilities*)capabilities
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable;
@end

@interface YQDBridgeResourceCapabilities ()
- (id)initWithCppBridgeResourceCapabilities:(std::shared_ptr<zubsdk::BridgeResourceCapabilities>)capabilities
                                 withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is of another kind.
- (std::shared_ptr<zubsdk::BridgeResourceCapabilities>)cppBridgeResourceCapabilities;
+ (YQDBridgeResourceCapabilities*)wrapBridgeResourceCapabilities:(zubsdk::BridgeResourceCapabilities*)capabilities
                                                      withParent:(YQDDomainObject*)parent
                                                      disposable:(BOOL)disposable;
// A new dictionary: for each entry of map in ascending kind, the kind as an
// NSNumber -> the wrapper of the class the entry's kind asks for (scene,
// sensor, rule, else the plain class), each with parent and disposable.
+ (NSMutableDictionary*)
    wrapBridgeResourceCapabilitiesWithMap:(const std::map<zubsdk::DomainType, zubsdk::BridgeResourceCapabilities*>&)map
                               withParent:(YQDDomainObject*)parent
                               disposable:(BOOL)disposable;
@end

@interface YQDBridgeSceneCapabilities ()
- (id)initWithCppBridgeSceneCapabilities:(std::shared_ptr<zubsdk::BridgeSceneCapabilities>)capabilities
                              withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeSceneCapabilities>)cppBridgeSceneCapabilities;
+ (YQDBridgeSceneCapabilities*)wrapBridgeSceneCapabilities:(zubsdk::BridgeSceneCapabilities*)capabilities
                                                withParent:(YQDDomainObject*)parent
                                                disposable:(BOOL)disposable;
@end

@interface YQDBridgeSensorCapabilities ()
- (id)initWithCppBridgeSensorCapabilities:(std::shared_ptr<zubsdk::BridgeSensorCapabilities>)capabilities
                               withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeSensorCapabilities>)cppBridgeSensorCapabilities;
+ (YQDBridgeSensorCapabilities*)wrapBridgeSensorCapabilities:(zubsdk::BridgeSensorCapabilities*)capabilities
                                                  withParent:(YQDDomainObject*)parent
                                                  disposable:(BOOL)disposable;
@end

@interface YQDBridgeRuleCapabilities ()
- (id)initWithCppBridgeRuleCapabilities:(std::shared_ptr<zubsdk::BridgeRuleCapabilities>)capabilities
                             withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::BridgeRuleCapabilities>)cppBridgeRuleCapabilities;
+ (YQDBridgeRuleCapabilities*)wrapBridgeRuleCapabilities:(zubsdk::BridgeRuleCapabilities*)capabilities
                                              withParent:(YQDDomainObject*)parent
                                              disposable:(BOOL)disposable;
@end
