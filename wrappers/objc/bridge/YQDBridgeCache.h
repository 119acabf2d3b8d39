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

@class YQDBridge;

struct YQDBridgeCacheImpl;

@interface YQDBridgeCache : NSObject {
  struct YQDBridgeCacheImpl* _impl;
}

// The live wrapper stored for the core bridge at that address, or nil.
- (YQDBridge*)bridgeForCppBridge:(void*)cppBridge;
// Stores bridge (weakly) and its owning pointer (weakly) under the address,
// replacing the entry there.
- (void)addBridge:(YQDBridge*)bridge forCppBridge:(void*)cppBridge;
// A snapshot of the live entries: NSValue of the address -> wrapper.
- (NSDictionary*)bridges;
@end
