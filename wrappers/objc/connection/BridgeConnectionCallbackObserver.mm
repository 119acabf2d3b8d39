#import "wrappers/objc/connection/BridgeConnectionCallbackObserver.h"

#include <map>
#include <mutex>

#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

extern "C" id objc_loadWeakRetained(id* slot);

namespace {

// A retaining load of a weak slot without autorelease: an autoreleased
// object could see its last release when this SDK thread's pool drains.
id yqd_retaining_weak_load(void* slot) { return objc_loadWeakRetained(static_cast<id*>(slot)); }

struct YQDInstalledConnectionAdapter {
  zubsdk_ios::BridgeConnectionCallbackObserver* adapter;
  // The wrapper that made it. A wrapper removes its entry before it ends, so
  // an entry's owner is alive and no other live wrapper has its address.
  const void* owner;
};

struct YQDConnectionAdapterMap {
  // Guards entries. Held while the core installs or uninstalls an adapter,
  // which waits for the replaced adapter's calls; adapters never take it.
  std::mutex mutex;
  std::map<const zubsdk::IBridgeConnection*, YQDInstalledConnectionAdapter> entries;
};

// Made on first use and never destroyed.
YQDConnectionAdapterMap& yqd_connection_adapters() {
  static YQDConnectionAdapterMap* map = new YQDConnectionAdapterMap();
  return *map;
}

}  // namespace

namespace zubsdk_ios {

BridgeConnectionCallbackObserver::BridgeConnectionCallbackObserver(YQDBridgeConnection* connection) {
  _observer = nil;
  _connection = connection;
  count_adapter_created();
}

BridgeConnectionCallbackObserver::~BridgeConnectionCallbackObserver() {
  _observer = nil;
  _connection = nil;
  count_adapter_destroyed();
}

void BridgeConnectionCallbackObserver::set_observer(id<YQDBridgeConnectionObserver> observer) { _observer = observer; }

void BridgeConnectionCallbackObserver::clear_connection() { _connection = nil; }

void BridgeConnectionCallbackObserver::on_connection_event(zubsdk::IBridgeConnection* /*connection*/,
                                                           zubsdk::ConnectionEvent event) {
  @autoreleasepool {
    post(static_cast<int>(event), nil);
  }
}

void BridgeConnectionCallbackObserver::on_connection_error(zubsdk::IBridgeConnection* /*connection*/,
                                                           zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) {
  @autoreleasepool {
    post(0, [YQDError wrapErrorVector:errors]);
  }
}

void BridgeConnectionCallbackObserver::post(int event, NSArray* errors) {
  // Retaining loads: the block holds all three until it has run on the main
  // queue, where their last release happens.
  id<YQDBridgeConnectionObserver> observer = yqd_retaining_weak_load(static_cast<void*>(&_observer));
  YQDBridgeConnection* connection = yqd_retaining_weak_load(static_cast<void*>(&_connection));
  YQDBridge* bridge = connection == nil ? nil : [connection retainedBridge];
  NSArray* held_errors = [errors retain];
  post_to_main([observer, connection, bridge, held_errors, event] {
    @autoreleasepool {
      if (connection != nil && bridge != nil) {
        if (held_errors != nil) {
          [observer bridgeConnection:connection handleErrors:held_errors];
        } else {
          [observer bridgeConnection:connection handleEvent:static_cast<YQDConnectionEvent>(event)];
        }
      }
      [held_errors release];
      [bridge release];
      [connection release];
      [observer release];
    }
  });
}

BridgeConnectionCallbackObserver* install_connection_adapter(zubsdk::IBridgeConnection* core,
                                                             YQDBridgeConnection* wrapper) {
  if (core == nullptr) {
    return nullptr;
  }
  auto* adapter = new BridgeConnectionCallbackObserver(wrapper);
  BridgeConnectionCallbackObserver* replaced = nullptr;
  {
    YQDConnectionAdapterMap& map = yqd_connection_adapters();
    std::lock_guard<std::mutex> lock(map.mutex);
    auto found = map.entries.find(core);
    if (found != map.entries.end()) {
      replaced = found->second.adapter;
    }
    // Returns once the replaced adapter's calls have ended.
    core->set_bridge_connection_callback(adapter);
    map.entries[core] = YQDInstalledConnectionAdapter{adapter, static_cast<const void*>(wrapper)};
  }
  delete replaced;
  return adapter;
}

namespace {

// Uninstalls the adapter of core when its owner is owner (any owner for
// null).
void yqd_uninstall_connection_adapter(zubsdk::IBridgeConnection* core, const void* owner) {
  if (core == nullptr) {
    return;
  }
  BridgeConnectionCallbackObserver* installed = nullptr;
  {
    YQDConnectionAdapterMap& map = yqd_connection_adapters();
    std::lock_guard<std::mutex> lock(map.mutex);
    auto found = map.entries.find(core);
    if (found == map.entries.end() || (owner != nullptr && found->second.owner != owner)) {
      return;
    }
    installed = found->second.adapter;
    map.entries.erase(found);
    installed->clear_connection();
    // Null is never called; installing it waits for the adapter's calls.
    core->set_bridge_connection_callback(nullptr);
  }
  delete installed;
}

}  // namespace

void uninstall_connection_adapter(zubsdk::IBridgeConnection* core, YQDBridgeConnection* wrapper) {
  if (wrapper != nil) {
    yqd_uninstall_connection_adapter(core, static_cast<const void*>(wrapper));
  }
}

void uninstall_any_connection_adapter(zubsdk::IBridgeConnection* core) {
  yqd_uninstall_connection_adapter(core, nullptr);
}

void set_connection_adapter_observer(zubsdk::IBridgeConnection* core, YQDBridgeConnection* wrapper,
                                     id<YQDBridgeConnectionObserver> observer) {
  if (core == nullptr) {
    return;
  }
  YQDConnectionAdapterMap& map = yqd_connection_adapters();
  std::lock_guard<std::mutex> lock(map.mutex);
  auto found = map.entries.find(core);
  if (found != map.entries.end() && found->second.owner == static_cast<const void*>(wrapper)) {
    found->second.adapter->set_observer(observer);
  }
}

bool connection_adapter_installed(zubsdk::IBridgeConnection* core, YQDBridgeConnection* wrapper) {
  YQDConnectionAdapterMap& map = yqd_connection_adapters();
  std::lock_guard<std::mutex> lock(map.mutex);
  auto found = map.entries.find(core);
  return found != map.entries.end() && found->second.owner == static_cast<const void*>(wrapper);
}

}  // namespace zubsdk_ios
