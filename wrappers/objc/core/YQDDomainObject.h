// YQDDomainObject is the base of every wrapper of a core model object. It
// holds the wrapped core object in a shared pointer, weak links to the
// wrappers that contain it (parent and root), and a keep-alive pointer that
// keeps the core object owning this one alive while the wrapper lives.
//
// Ownership of the wrapped core object, one of three cases per wrapper:
// - disposable (cppSharedPtr:disposable: with YES): the core object is
//   deleted when the last holder of the shared pointer lets go;
// - non-disposable (with NO): the shared pointer never deletes; the core
//   object belongs to the core object of the parent or root, which the
//   keep-alive pointer keeps alive;
// - application-made (an init of a concrete class): an ordinary owning
//   shared pointer.
// The keep-alive pointer shares ownership with whatever keeps the root's core
// object alive, up to the wrapper that owns it, so a grandchild stays valid
// after every outer wrapper is gone.
//
// A wrapper without a core object answers nil, 0 or NO and does nothing.
// Used on one thread at a time, normally the main thread; the fetch
// completion (loadAfterFetch included) runs on the main queue.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDClipResponse;
@class YQDError;

// The completion of an operation with a result: the CLIP responses, the
// errors and the return code, in that order. Runs on the main queue.
typedef void (^YQDCompletionHandler)(NSArray<YQDClipResponse*>* responses, NSArray<YQDError*>* errors,
                                     int returnCode);

@class YQDBridge;

struct YQDDomainObjectImpl;

@interface YQDDomainObject : YQDObject {
  __weak YQDDomainObject* _parent;
  __weak YQDDomainObject* _root;
  struct YQDDomainObjectImpl* _impl;
}

@property(nonatomic, weak, nullable) YQDDomainObject* parent;
@property(nonatomic, weak, nullable) YQDDomainObject* root;
@property(nonatomic, retain, nullable) NSString* identifier;
@property(nonatomic, readonly) YQDDomainType domainType;
// The wrapper of the core object's bridge (wrapBridge:, the same wrapper
// while one lives); nil for an object without a bridge. wrapBridge: owns a
// core bridge it has not wrapped before, so the bridge must be one the
// application got from the bridge provider or builder.
@property(nonatomic, readonly, nullable) YQDBridge* bridge;

// Fetches the object again through its bridge. The handler (may be nil) runs
// on the main queue after loadAfterFetch.
- (void)fetchWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes
                  completionHandler:(nullable YQDCompletionHandler)handler;
- (void)fetchWithBridge:(nullable YQDBridge*)bridge
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;

// Takes a private deep copy of the core object, so that the wrapper stays
// valid when the former owner replaces or deletes it. parent and root may be
// nil; root keeps its weak link as it was.
- (void)orphanize;
- (void)orphanize:(nullable YQDDomainObject*)parent root:(nullable YQDDomainObject*)root;

// Hooks of subclasses that cache child wrappers; nothing here.
- (void)orphanizeBeforeFetch;
- (void)loadAfterFetch;
@end

NS_ASSUME_NONNULL_END
