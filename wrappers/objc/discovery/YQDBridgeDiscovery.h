// Searches the network for bridges with the core's discovery and hands the
// bridges found, keyed by unique id, to a completion handler on the main
// queue. A search already running answers a new caller at once, on the
// caller's thread, with an empty dictionary and RETURN_CODE_BUSY.
//
// Lifetime: a search's callback holds this object weakly and a copy of the
// handler; it lives until its own report has run, whatever later searches
// do. Releasing the object stops the core search and waits for it; a report
// for an object that is gone is dropped. The last release never happens on
// the search thread: a report hands its reference to the main queue.
//
// Lock: searchLock guards only `searching` and the current search's
// callback; it is never held across a call into the core, so a report the
// core gives during its search call (busy, no method) ends like a late one.
#pragma once

#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

struct YQDBridgeDiscoveryCppFields;

@class YQDBridgeDiscoveryResult;

typedef void (^YQDBridgeDiscoveryCompletionHandler)(NSDictionary<NSString*, YQDBridgeDiscoveryResult*>* results,
                                                   int returnCode);

@interface YQDBridgeDiscovery : NSObject {
  BOOL _searching;
  NSLock* _searchLock;
  struct YQDBridgeDiscoveryCppFields* _cpp;  // owned
}

@property(nonatomic) BOOL searching;
@property(nonatomic, strong, nullable) NSLock* searchLock;

// options: 1 UPnP, 2 IP scan, 4 N-UPnP. handler gets unique id to
// YQDBridgeDiscoveryResult and the return code, on the main queue (the busy
// answer excepted).
- (void)search:(int)options withCompletionHandler:(nullable YQDBridgeDiscoveryCompletionHandler)handler;
// YES when the core searches or `searching` is set.
- (BOOL)isSearching;
// Ends the running search; its handler gets RETURN_CODE_STOPPED with what was
// found so far.
- (void)stop;
@end

NS_ASSUME_NONNULL_END
