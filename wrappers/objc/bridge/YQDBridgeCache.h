// The process-wide record of bridge wrappers: per core bridge, its live
// wrapper (weak) and the owning pointer of the core bridge (weak), so that
// wrapBridge: answers the live wrapper, or shares an owner a child wrapper
// still holds. Entries never keep a wrapper or a core bridge alive; an entry
// whose wrapper and owner are both gone is dropped, so a core bridge that
// reuses a freed address gets a wrapper of its own.
//
// One instance is made on first use by wrapBridge: and never released.
// Thread-safe (one mutex guards the entries); the binding uses it from the
// application's calls only.
#pragma once

#import <Foundation/Foundation.h>

NS_ASSUME_NONNULL_BEGIN

@class YQDBridge;

struct YQDBridgeCacheImpl;

@interface YQDBridgeCache : NSObject {
  struct YQDBridgeCacheImpl* _impl;
}

// The live wrapper stored for the core bridge at that address, or nil.
- (nullable YQDBridge*)bridgeForCppBridge:(nullable void*)cppBridge;
// Stores bridge (weakly) and its owning pointer (weakly) under the address,
// replacing the entry there.
- (void)addBridge:(nullable YQDBridge*)bridge forCppBridge:(nullable void*)cppBridge;
// A snapshot of the live entries: NSValue of the address -> wrapper.
- (nullable NSDictionary<NSValue*, YQDBridge*>*)bridges;
@end

NS_ASSUME_NONNULL_END
