// YQDLightConfiguration wraps a light's configuration: the five texts of every
// device configuration and the unique id of the luminaire the light belongs
// to. A configuration made with init owns a new, empty core configuration.
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "wrappers/objc/device/YQDDevice.h"

#ifdef __cplusplus
#include <memory>

#include "src/domain/object/device/light/LightConfiguration.h"
#endif

@interface YQDLightConfiguration : YQDDeviceConfiguration

// nil when the light belongs to no luminaire.
@property(nonatomic, readonly) NSString* luminaireUniqueId;

- (id)init;

#ifdef __cplusplus
- (id)initWithCppLightConfiguration:(std::shared_ptr<zubsdk::LightConfiguration>)configuration
                         withParent:(YQDDomainObject*)parent;
// Empty when the wrapped object is no light configuration.
- (std::shared_ptr<zubsdk::LightConfiguration>)cppLightConfiguration;
// nil for null.
+ (YQDLightConfiguration*)wrapLightConfiguration:(zubsdk::LightConfiguration*)configuration
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable;
#endif

@end
