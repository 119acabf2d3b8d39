// YQDBridgeState is the Objective-C view of a bridge's model: its devices,
// resources, configuration and device-search status, and the events the core
// raises when that model changes.
//
// Getters answer wrappers of new copies that the caller owns (disposable,
// with this state as parent, so they keep the core bridge alive); nothing
// answered follows later changes. Single objects are nil when the core has
// none, lists empty; elements without a wrapper class are left out. A
// wrapper without a core state answers nil, empty lists, NO and
// RETURN_CODE_NULL_PARAMETER.
//
// Observers: addStateUpdateObserver: registers a new adapter with the core
// state for the observer (held weakly), so adding twice delivers twice.
// Events reach bridge:handleEvent: on the main queue, in the core's order,
// with the bridge wrapper that was this state's parent when the observer was
// added; an event is dropped when that wrapper is gone, and a state made
// without a parent bridge wrapper delivers nothing. removeStateUpdateObserver:
// unregisters and deletes that observer's adapters: once it returns no new
// event carries the observer (one already posted is still delivered once).
// The wrapper keeps the core state it registered with, and the core bridge
// that owns it, until its dealloc unregisters the rest, also after an
// orphanize left it without a core object.
//
// Used on one thread at a time, normally the main thread; never released on
// an SDK thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDDevice.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridge;
@class YQDBridgeCapabilities;
@class YQDBridgeConfiguration;
@class YQDBridgeResource;
@class YQDDeviceSearchStatus;

// The observer of a bridge state; called on the main queue.
@protocol YQDBridgeStateUpdateObserver <NSObject>
// event: the core's event number (0 initialised, then one per cache type).
- (void)bridge:(YQDBridge*)bridge handleEvent:(YQDBridgeStateUpdatedEvent)event;
@end

struct YQDBridgeStateImpl;

@interface YQDBridgeState : YQDDeviceState {
  struct YQDBridgeStateImpl* _bridgeStateImpl;
}

// A wrapper of a copy of the core state's configuration; nil when it holds
// none.
@property(nonatomic, readonly, nullable) YQDBridgeConfiguration* bridgeConfiguration;

- (NSArray<__kindof YQDDevice*>*)getDevices;
// type: a domain type; a kind includes the kinds derived from it.

- (NSArray<__kindof YQDDevice*>*)getDevicesOfType:(YQDDomainType)type;
// feature: a supported-feature text such as YQDSUPPORTEDFEATURE_SCENES.
- (NSArray<__kindof YQDDevice*>*)getDevicesWithFeature:(nullable NSString*)feature;
// The devices that support every listed feature (nil is the empty list).
- (NSArray<__kindof YQDDevice*>*)getDevicesWithFeatures:(nullable NSArray<NSString*>*)features;
- (nullable YQDDevice*)getDeviceOfType:(YQDDomainType)type withIdentifier:(nullable NSString*)identifier;
- (NSArray<__kindof YQDBridgeResource*>*)getBridgeResources;
- (NSArray<__kindof YQDBridgeResource*>*)getBridgeResourcesOfType:(YQDDomainType)type;

- (nullable YQDBridgeResource*)getBridgeResourceOfType:(YQDDomainType)type
                                        withIdentifier:(nullable NSString*)identifier;
- (BOOL)hasResourceOfType:(YQDDomainType)type withIdentifier:(nullable NSString*)identifier;
// A wrapper of a new copy of the capabilities the state holds (nil when it
// holds none); a new wrapper on each call.
- (nullable YQDBridgeCapabilities*)getCapabilities;
// nil before any search.
- (nullable YQDDeviceSearchStatus*)getDeviceSearchStatus;
// The model as JSON text. It holds the bridge's user names: never log it.
- (nullable NSString*)jsonString;
// Asks the bridge's connection of connectionType to poll cacheType now: 0,
// RETURN_CODE_NO_PARENT_SET without a bridge,
// RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED without such a connection,
// RETURN_CODE_CONNECTION_FAILED when it is not connected.
- (int)refresh:(YQDBridgeStateCacheType)cacheType withConnectionType:(YQDBridgeConnectionType)connectionType;

// From the moment this returns, every event the bridge state raises reaches
// observer's bridge:handleEvent: (once for each time it was added) on the
// main queue, in the order raised, until the observer is removed or the
// bridge wrapper is gone. No time is promised: delivery is asynchronous, and
// an event comes after every event raised before it for this state's other
// observers and listeners, and after the main queue's earlier work. An event
// raised while this call runs may or may not reach it.
- (void)addStateUpdateObserver:(id<YQDBridgeStateUpdateObserver>)observer;
- (void)removeStateUpdateObserver:(id<YQDBridgeStateUpdateObserver>)observer;
@end

NS_ASSUME_NONNULL_END
