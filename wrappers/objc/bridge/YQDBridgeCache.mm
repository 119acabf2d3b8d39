#import "wrappers/objc/bridge/YQDBridgeCache+Private.h"

#include <map>
#include <mutex>

#import "wrappers/objc/bridge/YQDBridge+Private.h"

namespace {

struct YQDBridgeCacheEntry {
  __weak YQDBridge* wrapper = nil;  // zeroed before its dealloc starts
  std::weak_ptr<zubsdk::IDomainObject> owner;
};

}  // namespace

struct YQDBridgeCacheImpl {
  std::mutex mutex;                                  // guards entries
  std::map<const void*, YQDBridgeCacheEntry> entries;  // by core bridge address
};

@implementation YQDBridgeCache

- (id)init {
  self = [super init];
  if (self != nil) {
    _impl = new YQDBridgeCacheImpl();
  }
  return self;
}

- (void)dealloc {
  delete _impl;
  _impl = nullptr;
  [super dealloc];
}

- (YQDBridge*)bridgeForCppBridge:(void*)cppBridge {
  if (_impl == nullptr) {
    return nil;
  }
  YQDBridge* live = nil;
  {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    auto found = _impl->entries.find(cppBridge);
    if (found == _impl->entries.end()) {
      return nil;
    }
    live = [found->second.wrapper retain];
    if (live == nil && found->second.owner.expired()) {
      _impl->entries.erase(found);
    }
  }
  return [live autorelease];
}

- (std::shared_ptr<zubsdk::IDomainObject>)ownerOfCppBridge:(void*)cppBridge {
  if (_impl == nullptr) {
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(_impl->mutex);
  auto found = _impl->entries.find(cppBridge);
  return found == _impl->entries.end() ? nullptr : found->second.owner.lock();
}

- (void)addBridge:(YQDBridge*)bridge forCppBridge:(void*)cppBridge {
  if (_impl == nullptr) {
    return;
  }
  std::shared_ptr<zubsdk::IDomainObject> owner = bridge == nil ? nullptr : [bridge cppDomainObject];
  std::lock_guard<std::mutex> lock(_impl->mutex);
  YQDBridgeCacheEntry& entry = _impl->entries[cppBridge];
  entry.wrapper = bridge;
  entry.owner = owner;
}

- (NSDictionary*)bridges {
  NSMutableDictionary* live = [NSMutableDictionary dictionary];
  if (_impl == nullptr) {
    return live;
  }
  std::lock_guard<std::mutex> lock(_impl->mutex);
  for (auto& entry : _impl->entries) {
    YQDBridge* wrapper = [entry.second.wrapper retain];
    if (wrapper != nil) {
      [live setObject:wrapper forKey:[NSValue valueWithPointer:entry.first]];
      [wrapper release];
    }
  }
  return live;
}

@end
