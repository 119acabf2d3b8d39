// The C++ side of YQDGroup.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/resource/YQDGroup.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/core/YQDEnumerationWrappers+Private.h"

#include <memory>

#include "src/domain/object/resource/Group.h"
#include "src/domain/types/clip/Array.h"

@interface YQDGroup ()
- (id)initWithCppGroup:(std::shared_ptr<zubsdk::Group>)group withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no group.
- (std::shared_ptr<zubsdk::Group>)cppGroup;
// nil for null; otherwise a new autoreleased wrapper under the disposable
// rule.
+ (YQDGroup*)wrapGroup:(zubsdk::Group*)group withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable;
@end

@interface YQDGroupState ()
- (id)initWithCppGroupState:(std::shared_ptr<zubsdk::GroupState>)state withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::GroupState>)cppGroupState;
+ (YQDGroupState*)wrapGroupState:(zubsdk::GroupState*)state
                      withParent:(YQDDomainObject*)parent
                      disposable:(BOOL)disposable;
@end

@interface YQDGroupStream ()
- (id)initWithCppGroupStream:(std::shared_ptr<zubsdk::GroupStream>)stream withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::GroupStream>)cppGroupStream;
+ (YQDGroupStream*)wrapGroupStream:(zubsdk::GroupStream*)stream
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable;
@end

@interface YQDGroupLightLocation ()
- (id)initWithCppGroupLightLocation:(std::shared_ptr<zubsdk::GroupLightLocation>)location
                         withParent:(YQDDomainObject*)parent;
- (std::shared_ptr<zubsdk::GroupLightLocation>)cppGroupLightLocation;
+ (YQDGroupLightLocation*)wrapGroupLightLocation:(zubsdk::GroupLightLocation*)location
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable;
// nil for null; otherwise a new mutable dictionary from light identifier to
// a wrapper of each location (parent and flag as given), in array order, a
// later location of one identifier replacing the earlier. A location without
// light identifier is left out (with a debug line).
+ (NSMutableDictionary*)wrapGroupLightLocationsArray:(const zubsdk::clip::Array<zubsdk::GroupLightLocation>*)locations
                                          withParent:(YQDDomainObject*)parent
                                          disposable:(BOOL)disposable;
@end
