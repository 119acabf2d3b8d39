// YQDLightConfiguration wraps a light's configuration: the five texts of every
// device configuration and the unique id of the luminaire the light belongs
// to. A configuration made with init owns a new, empty core configuration.
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDevice.h"

NS_ASSUME_NONNULL_BEGIN

@interface YQDLightConfiguration : YQDDeviceConfiguration

// nil when the light belongs to no luminaire.
@property(nonatomic, readonly, nullable) NSString* luminaireUniqueId;

- (id)init;
@end

NS_ASSUME_NONNULL_END
