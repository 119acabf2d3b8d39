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
// also for a refusal (RETURN_CODE_NULL_PARAMETER for a nil state,
// RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for one of another kind,
// RETURN_CODE_BRIDGE_NOT_SET for a device without bridge).
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDomainObject.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDDeviceInfo;
@class YQDDeviceSoftwareUpdate;

@interface YQDDeviceState : YQDDomainObject
@end

// The five texts every device configuration has; nil when unset, and setting
// nil unsets.
@interface YQDDeviceConfiguration : YQDDomainObject
@property(nonatomic, retain, nullable) NSString* name;
@property(nonatomic, retain, nullable) NSString* swVersion;
@property(nonatomic, retain, nullable) NSString* modelId;
@property(nonatomic, retain, nullable) NSString* uniqueId;
@property(nonatomic, retain, nullable) NSString* manufacturerName;
@end

@interface YQDDevice : YQDDomainObject {
  YQDDeviceState* _deviceState;
  YQDDeviceConfiguration* _deviceConfiguration;
  YQDDeviceSoftwareUpdate* _deviceSoftwareUpdate;
}

// nil when the device has no name. A new string on every call.
@property(nonatomic, readonly, nullable) NSString* name;
// A new object on every call, made from a copy of the catalogue entry of the
// device's model (a YQDLightInfo for a light's entry); nil when the device
// has none.
@property(nonatomic, readonly, nullable) YQDDeviceInfo* deviceInfo;
// Cached views of the core device's children (see above); nil while the
// device has none.
@property(nonatomic, readonly, nullable) YQDDeviceState* deviceState;
// Setting orphanizes the cached wrapper, gives the core device a copy of the
// configuration's core object (nil removes the configuration) and caches a
// view of what the device then holds. The argument itself is not cached.
@property(nonatomic, retain, nullable) YQDDeviceConfiguration* deviceConfiguration;
@property(nonatomic, readonly, nullable) YQDDeviceSoftwareUpdate* deviceSoftwareUpdate;

// Orphanizes the cached state wrapper, gives the core device a copy of the
// state's core object (nil removes the state, and the cache is cleared) and
// caches a view of the state the device then holds: the new one, or the old
// one when the core refused the argument. The argument itself is not cached.
// Answers the core's return code: 0, or for example
// RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for a state of another kind.
- (int)setDeviceState:(nullable YQDDeviceState*)state;

// nil is refused (RETURN_CODE_NULL_PARAMETER delivered to the handler). The
// plain forms send the whole given object; with sendDeltasOnly YES a light or
// sensor sends only what differs from the state or configuration it holds. Note
// that a device's own cached deviceState is a view of the state it holds:
// sending an edit of it as a delta compares the state with itself, so nothing
// differs.
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateState:(YQDDeviceState*)state
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
          completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateConfiguration:(YQDDeviceConfiguration*)configuration
     allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
          completionHandler:(nullable YQDCompletionHandler)handler
             sendDeltasOnly:(BOOL)sendDeltasOnly;
@end

NS_ASSUME_NONNULL_END
