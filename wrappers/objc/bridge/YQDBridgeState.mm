#import "wrappers/objc/bridge/YQDBridgeState+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/bridge/BridgeStateUpdatedCallbackObserver.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/resource/YQDBridgeCapabilities+Private.h"
#include "wrappers/objc/bridge/BridgeStateCalls.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/device/YQDDeviceSearchStatus+Private.h"
#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/resource/IBridgeResource.h"

// The C++ state of a bridge-state wrapper.
struct YQDBridgeStateImpl {
  // The adapters made by addStateUpdateObserver: and not yet removed, in
  // order; each registered with registered.
  zubsdk_lib::UniqueVectorPtr<zubsdk_ios::BridgeStateUpdatedCallbackObserver> callbacks;
  // The core state the adapters register with, sharing ownership with what
  // keeps it alive (the core bridge, or the state itself): an orphanize
  // empties the wrapped object, never this.
  std::shared_ptr<zubsdk::IBridgeState> registered;
};

namespace {

// The devices of a core getter's list as wrappers of copies under parent.
NSArray* yqd_state_devices(const zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice>& devices, YQDBridgeState* parent) {
  return [YQDDevice wrapDeviceCollectionWithUniqueVectorPtr:devices withParent:parent];
}

}  // namespace

@implementation YQDBridgeState

@dynamic bridgeConfiguration;

- (id)initWithCppBridgeState:(std::shared_ptr<zubsdk::IBridgeState>)state withParent:(YQDDomainObject*)parent {
  zubsdk::IBridgeState* raw = state.get();
  self = [super initWithCppDeviceState:std::static_pointer_cast<zubsdk::IDeviceState>(std::move(state))
                            withParent:parent];
  if (self == nil) {
    return nil;
  }
  _bridgeStateImpl = new YQDBridgeStateImpl();
  _bridgeStateImpl->callbacks.reserve(5);
  if (raw != nullptr) {
    // An aliasing pointer: shares the ownership of the state's keeper (an
    // empty keeper leaves a plain view).
    _bridgeStateImpl->registered = std::shared_ptr<zubsdk::IBridgeState>([self cppKeepAlive], raw);
  }
  return self;
}

- (void)dealloc {
  if (_bridgeStateImpl != nullptr) {
    zubsdk::IBridgeState* registered = _bridgeStateImpl->registered.get();
    for (zubsdk_ios::BridgeStateUpdatedCallbackObserver* adapter : _bridgeStateImpl->callbacks) {
      // Returns once no delivery to the adapter runs; pending ones are dropped.
      if (registered != nullptr) {
        registered->remove_updated_callback(adapter);
      }
    }
    _bridgeStateImpl->callbacks.clear();
    _bridgeStateImpl->registered.reset();
    delete _bridgeStateImpl;
    _bridgeStateImpl = nullptr;
  }
  [super dealloc];
}

- (std::shared_ptr<zubsdk::IBridgeState>)cppBridgeState {
  return zubsdk_ios::core_view<zubsdk::IBridgeState>(self);
}

- (const zubsdk_lib::UniqueVectorPtr<zubsdk_ios::BridgeStateUpdatedCallbackObserver>*)cppBridgeStateUpdatedCallbacks {
  return _bridgeStateImpl == nullptr ? nullptr : &_bridgeStateImpl->callbacks;
}

+ (YQDBridgeState*)wrapBridgeState:(zubsdk::IBridgeState*)state
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable {
  if (state == nullptr) {
    return nil;
  }
  std::shared_ptr<zubsdk::IBridgeState> held = zubsdk_ios::shared_core(state, disposable);
  return [[[YQDBridgeState alloc] initWithCppBridgeState:held withParent:parent] autorelease];
}

// ----------------------------------------------------------------- getters

- (NSArray*)getDevices {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  return state == nullptr ? @[] : yqd_state_devices(state->get_devices(), self);
}

- (NSArray*)getDevicesOfType:(YQDDomainType)type {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  return state == nullptr ? @[] : yqd_state_devices(state->get_devices(static_cast<zubsdk::DomainType>(type)), self);
}

- (NSArray*)getDevicesWithFeature:(NSString*)feature {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  return state == nullptr ? @[]
                          : yqd_state_devices(state->get_devices([YQDClipTypesWrapper unwrapString:feature]), self);
}

- (NSArray*)getDevicesWithFeatures:(NSArray*)features {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  if (state == nullptr) {
    return @[];
  }
  // The texts live until the current pool drains.
  const zubsdk_lib::Vector<const char*> texts = [YQDClipTypesWrapper unwrapStringArray:features];
  return yqd_state_devices(state->get_devices(texts), self);
}

- (YQDDevice*)getDeviceOfType:(YQDDomainType)type withIdentifier:(NSString*)identifier {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  if (state == nullptr) {
    return nil;
  }
  std::unique_ptr<zubsdk::clip::String> key = [YQDClipTypesWrapper unwrapClipString:identifier];
  std::unique_ptr<zubsdk::IDevice> copy = state->get_device(static_cast<zubsdk::DomainType>(type), key.get());
  YQDDevice* wrapper = [YQDDevice wrapDevice:copy.get() withParent:self disposable:YES];
  if (wrapper != nil) {
    copy.release();  // the wrapper's from here on
  }
  return wrapper;
}

- (NSArray*)getBridgeResources {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  return state == nullptr ? @[]
                          : [YQDBridgeResource wrapBridgeResourceCollectionWithVector:state->get_resources()
                                                                           withParent:self];
}

- (NSArray*)getBridgeResourcesOfType:(YQDDomainType)type {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  return state == nullptr ? @[]
                          : [YQDBridgeResource
                                wrapBridgeResourceCollectionWithVector:state->get_resources(
                                                                           static_cast<zubsdk::DomainType>(type))
                                                            withParent:self];
}

- (YQDBridgeResource*)getBridgeResourceOfType:(YQDDomainType)type withIdentifier:(NSString*)identifier {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  if (state == nullptr) {
    return nil;
  }
  std::unique_ptr<zubsdk::clip::String> key = [YQDClipTypesWrapper unwrapClipString:identifier];
  std::unique_ptr<zubsdk::IBridgeResource> copy =
      state->get_resource(static_cast<zubsdk::DomainType>(type), key.get());
  YQDBridgeResource* wrapper = [YQDBridgeResource wrapBridgeResource:copy.get() withParent:self disposable:YES];
  if (wrapper != nil) {
    copy.release();  // the wrapper's from here on
  }
  return wrapper;
}

- (BOOL)hasResourceOfType:(YQDDomainType)type withIdentifier:(NSString*)identifier {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  if (state == nullptr) {
    return NO;
  }
  std::unique_ptr<zubsdk::clip::String> key = [YQDClipTypesWrapper unwrapClipString:identifier];
  return state->has_resource(static_cast<zubsdk::DomainType>(type), key.get()) ? YES : NO;
}

- (YQDBridgeConfiguration*)bridgeConfiguration {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  if (state == nullptr) {
    return nil;
  }
  std::unique_ptr<zubsdk::BridgeConfiguration> copy = state->get_bridge_config();
  YQDBridgeConfiguration* wrapper = [YQDBridgeConfiguration wrapBridgeConfiguration:copy.get()
                                                                         withParent:self
                                                                         disposable:YES];
  if (wrapper != nil) {
    copy.release();  // the wrapper's from here on
  }
  return wrapper;
}

- (YQDBridgeCapabilities*)getCapabilities {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  if (state == nullptr) {
    return nil;
  }
  std::unique_ptr<zubsdk::BridgeCapabilities> copy = state->get_capabilities();
  YQDBridgeCapabilities* wrapper = [YQDBridgeCapabilities wrapBridgeCapabilities:copy.get()
                                                                      withParent:self
                                                                      disposable:YES];
  if (wrapper != nil) {
    copy.release();  // the wrapper's from here on
  }
  return wrapper;
}

- (YQDDeviceSearchStatus*)getDeviceSearchStatus {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  if (state == nullptr) {
    return nil;
  }
  std::unique_ptr<zubsdk::DeviceSearchStatus> copy = state->get_device_search_status();
  YQDDeviceSearchStatus* wrapper = [YQDDeviceSearchStatus wrapDeviceSearchStatus:copy.get()
                                                                      withParent:self
                                                                      disposable:YES];
  if (wrapper != nil) {
    copy.release();  // the wrapper's from here on
  }
  return wrapper;
}

- (NSString*)jsonString {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  std::unique_ptr<char[]> text = zubsdk_ios::bridge_state_json_text(state.get());
  return text == nullptr ? nil : [YQDClipTypesWrapper wrapString:text.get()];
}

- (int)refresh:(YQDBridgeStateCacheType)cacheType withConnectionType:(YQDBridgeConnectionType)connectionType {
  std::shared_ptr<zubsdk::IBridgeState> state = [self cppBridgeState];
  if (state == nullptr) {
    return static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER);
  }
  return static_cast<int>(state->refresh(static_cast<zubsdk::BridgeStateCacheType>(cacheType),
                                         static_cast<zubsdk::BridgeConnectionType>(connectionType)));
}

// --------------------------------------------------------------- observers

- (void)addStateUpdateObserver:(id<YQDBridgeStateUpdateObserver>)observer {
  zubsdk::IBridgeState* registered = _bridgeStateImpl == nullptr ? nullptr : _bridgeStateImpl->registered.get();
  if (registered == nullptr) {
    return;
  }
  YQDDomainObject* parent = [self parent];
  YQDBridge* bridge = [parent isKindOfClass:[YQDBridge class]] ? static_cast<YQDBridge*>(parent) : nil;
  auto* adapter = new zubsdk_ios::BridgeStateUpdatedCallbackObserver(observer, bridge);
  registered->add_updated_callback(adapter);
  _bridgeStateImpl->callbacks.push_back(adapter);
}

- (void)removeStateUpdateObserver:(id<YQDBridgeStateUpdateObserver>)observer {
  if (_bridgeStateImpl == nullptr || observer == nil) {
    return;
  }
  zubsdk::IBridgeState* registered = _bridgeStateImpl->registered.get();
  zubsdk_lib::UniqueVectorPtr<zubsdk_ios::BridgeStateUpdatedCallbackObserver>& callbacks =
      _bridgeStateImpl->callbacks;
  for (auto it = callbacks.begin(); it != callbacks.end();) {
    zubsdk_ios::BridgeStateUpdatedCallbackObserver* adapter = *it;
    if (!adapter->observes(observer)) {
      ++it;
      continue;
    }
    // Silenced first, so a delivery that runs until the core lets go of it
    // carries no observer; the core then waits for that delivery.
    adapter->set_observer(nil);
    if (registered != nullptr) {
      registered->remove_updated_callback(adapter);
    }
    it = callbacks.erase(it);
    delete adapter;
  }
}

- (void)forgetBridgeWrapper {
  if (_bridgeStateImpl == nullptr) {
    return;
  }
  for (zubsdk_ios::BridgeStateUpdatedCallbackObserver* adapter : _bridgeStateImpl->callbacks) {
    adapter->clear_bridge();
  }
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"bridgeConfiguration"];
  return keys;
}

@end
