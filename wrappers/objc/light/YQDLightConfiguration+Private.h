// The C++ side of YQDLightConfiguration.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/light/YQDLightConfiguration.h"
#import "wrappers/objc/device/YQDDevice+Private.h"

#include <memory>

#include "src/domain/object/device/light/LightConfiguration.h"

@interface YQDLightConfiguration ()
- (id)initWithCppLightConfiguration:(std::shared_ptr<zubsdk::LightConfiguration>)configuration
                         withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no light configuration.
- (std::shared_ptr<zubsdk::LightConfiguration>)cppLightConfiguration;
// nil for null.
+ (YQDLightConfiguration*)wrapLightConfiguration:(zubsdk::LightConfiguration*)configuration
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable;
@end
