// YQDBridge is the application's one handle per core bridge: connecting,
// creating, updating and deleting devices and resources, the search for new
// devices, firmware update, backup and restore, the bridge's connections and
// the request queue's settings.
//
// One wrapper per core bridge: wrapBridge: answers the live wrapper of a core
// bridge while one exists. A wrapper made by wrapBridge: owns its core
// bridge (disposable): the core bridge is deleted when the last holder of
// that shared pointer lets go, the wrapper or a child wrapper or connection
// wrapper that keeps it alive. When no wrapper is alive but such a holder
// is, wrapBridge: answers a new wrapper that shares the surviving owner; only
// a core bridge nobody holds gets a new owner.
//
// Operations with a completion block never answer a code themselves: the
// outcome, refusals included, reaches the block on the main queue after the
// call has returned (a nil block: the operation runs, nothing is delivered).
// The short forms use connection types 3 (local, then remote). Operations
// with a code hand on the core's code. A wrapper without a core bridge (a
// bare init) answers RETURN_CODE_NULL_PARAMETER, nil or NO and delivers
// RETURN_CODE_NULL_PARAMETER to blocks.
//
// Connections: bridgeConnections is the live array of connection wrappers,
// one per core connection. removeBridgeConnection: and the wrapper's end
// block the calling thread while the core disconnects (up to 30 s each).
//
// Search results reach the observer of the last search call on the main
// queue, and are dropped once the wrapper is gone.
//
// Used on one thread at a time, normally the main thread; never released on
// an SDK thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"
#import "YQDDevice.h"
#import "YQDDomainObject.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridge;
@class YQDBridgeBuilder;
@class YQDBridgeState;
@class YQDBridgeConfiguration;
@class YQDBridgeConnection;
@class YQDError;
@class YQDQueueOptions;
@protocol YQDBridgeConnectionObserver;

// The observer of a device search; called on the main queue.
@protocol YQDFindNewDevicesCallback <NSObject>
// The devices found so far and the errors.
- (void)bridge:(YQDBridge*)bridge
    didFindDevices:(NSArray<__kindof YQDDevice*>*)devices
            errors:(NSArray<YQDError*>*)errors;
- (void)bridge:(YQDBridge*)bridge didFinishSearch:(NSArray<YQDError*>*)errors;
@end

@interface YQDBridge : YQDDevice {
  void* _cppFoundDevicesCallback;  // the binding's device-search adapter, kept with the core bridge
  NSMutableArray<YQDBridgeConnection*>* _mutableBridgeConnections;
}

// Makes a builder with the two names, hands it to block, answers its build.
+ (nullable YQDBridge*)bridgeWithBlock:(nullable void (^)(YQDBridgeBuilder* builder))block
                           withAppName:(nullable NSString*)appName
                        withDeviceName:(nullable NSString*)deviceName;

@property(nonatomic, retain, nullable) NSMutableArray<YQDBridgeConnection*>* mutableBridgeConnections;
// The device's state (deviceState): the cached wrapper of the core bridge's
// own model, the same object for the wrapper's whole life (a fetch or
// setDeviceState: leaves it, and its observers, in place).
@property(nonatomic, readonly, nullable) YQDBridgeState* bridgeState;
// The device's configuration (deviceConfiguration): the cached view of the
// core bridge's own configuration, or nil while it has none.
@property(nonatomic, readonly, nullable) YQDBridgeConfiguration* bridgeConfiguration;

- (int)connect;
- (int)connectWithConnectionTypes:(YQDBridgeConnectionType)connectionTypes;
- (void)disconnect;
- (void)disconnectWithConnectionTypes:(YQDBridgeConnectionType)connectionTypes;
- (BOOL)isConnected;

// nil is refused with RETURN_CODE_NULL_PARAMETER (delivered to the handler).
- (void)createDevice:(YQDDevice*)device
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;
- (void)createDevice:(YQDDevice*)device completionHandler:(nullable YQDCompletionHandler)handler;
- (void)deleteDevice:(YQDDevice*)device
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;
- (void)deleteDevice:(YQDDevice*)device completionHandler:(nullable YQDCompletionHandler)handler;

// nil is refused with RETURN_CODE_NULL_PARAMETER (delivered to the handler).
- (void)createResource:(YQDBridgeResource*)resource
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;
- (void)createResource:(YQDBridgeResource*)resource completionHandler:(nullable YQDCompletionHandler)handler;
// With sendDeltasOnly YES only what differs from the bridge state's copy is
// sent; the other forms send the whole resource.
- (void)updateResource:(YQDBridgeResource*)resource
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler
            sendDeltasOnly:(BOOL)sendDeltasOnly;
- (void)updateResource:(YQDBridgeResource*)resource
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateResource:(YQDBridgeResource*)resource completionHandler:(nullable YQDCompletionHandler)handler;
- (void)deleteResource:(YQDBridgeResource*)resource
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;
- (void)deleteResource:(YQDBridgeResource*)resource completionHandler:(nullable YQDCompletionHandler)handler;

// Searches; each call makes callback (held weakly) the one observer.
- (void)findNewDevices:(nullable NSArray<NSString*>*)serialNumbers
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
                  callback:(nullable id<YQDFindNewDevicesCallback>)callback;
- (void)findNewDevices:(nullable NSArray<NSString*>*)serialNumbers callback:(nullable id<YQDFindNewDevicesCallback>)callback;
- (void)findNewDevicesWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes
                                    callback:(nullable id<YQDFindNewDevicesCallback>)callback;
- (void)findNewDevices:(nullable id<YQDFindNewDevicesCallback>)callback;
// RETURN_CODE_NOT_ALLOWED before a search was started.
- (int)extendFindNewDevices:(nullable NSArray<NSString*>*)serialNumbers;
- (int)extendFindNewDevices;

- (void)updateFirmwareWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes
                           completionHandler:(nullable YQDCompletionHandler)handler;
- (void)updateFirmwareWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes;
// nil or no bytes is refused (delivered to the handler).
- (void)updateFirmwareFile:(NSData*)file completionHandler:(nullable YQDCompletionHandler)handler;
- (void)startBackup:(nullable YQDCompletionHandler)handler;
- (void)startBackupWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes
                        completionHandler:(nullable YQDCompletionHandler)handler;
- (void)backup:(nullable YQDCompletionHandler)handler;
- (void)backupWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes
                   completionHandler:(nullable YQDCompletionHandler)handler;
- (void)restore:(NSString*)bridgeId completionHandler:(nullable YQDCompletionHandler)handler;
- (void)restore:(NSString*)bridgeId
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;

// The live array of connection wrappers (no copy).
- (nullable NSArray<YQDBridgeConnection*>*)bridgeConnections;
// Appends the wrapper unless a wrapper of its core connection is listed.
- (void)addBridgeConnection:(nullable YQDBridgeConnection*)connection;
// Orphanizes the connection's options, empties the wrapper, lets the core
// disconnect and delete the connection, takes the wrapper out of the array
// and sets *connection to nil. When the core could not disconnect in time
// the wrapper takes the connection over (destroyed at its last release).
- (void)removeBridgeConnection:(YQDBridgeConnection* _Nullable* _Nullable)connection;
// The first listed wrapper whose options have that connection type; nil.
- (nullable YQDBridgeConnection*)getBridgeConnection:(YQDBridgeConnectionType)connectionType;

// RETURN_CODE_NOT_IMPLEMENTED: the queue kind cannot be changed.
- (int)setQueueType:(int)queueType;
// 0, RETURN_CODE_NOT_SUPPORTED without a queue, RETURN_CODE_NULL_PARAMETER for
// nil options.
- (int)setQueueOptions:(YQDQueueOptions*)options;
- (int)setQueueOptions:(YQDBridgeConnectionType)connectionType options:(YQDQueueOptions*)options;

// Forwarded to bridgeState (see YQDBridgeState.h).
- (void)addStateUpdateObserver:(id)observer;
- (void)removeStateUpdateObserver:(id)observer;
// Given to each connection wrapper listed now, in order (nil clears it).

- (void)setBridgeConnectionObserver:(nullable id<YQDBridgeConnectionObserver>)observer;
@end

NS_ASSUME_NONNULL_END
