#import "wrappers/objc/knownbridges/YQDKnownBridges.h"

#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/bridge/BridgeStateCalls.h"
#import "wrappers/objc/knownbridges/YQDKnownBridge+Private.h"

#include "src/knownbridges/KnownBridges.h"

@implementation YQDKnownBridges

+ (NSArray*)getAll {
  zubsdk_lib::Vector<zubsdk::KnownBridge> knownBridges = zubsdk::KnownBridges::get_all();
  NSArray* list = [YQDKnownBridge wrapKnownBridgesVector:knownBridges];
  knownBridges.clear();
  return list;
}

+ (int)forgetBridge:(NSString*)bridgeId {
  return static_cast<int>(zubsdk::KnownBridges::forget_bridge([YQDClipTypesWrapper unwrapString:bridgeId]));
}

+ (int)forgetAllBridges {
  return static_cast<int>(zubsdk::KnownBridges::forget_all_bridges());
}

+ (NSString*)retrieveWhitelistEntry:(NSString*)bridgeId {
  const char* bridgeIdText = [YQDClipTypesWrapper unwrapString:bridgeId];
  if (bridgeIdText == nullptr) {
    return nil;
  }
  std::unique_ptr<char[]> userName = zubsdk::KnownBridges::retrieve_whitelist_entry(bridgeIdText);
  return userName ? [YQDClipTypesWrapper wrapString:userName.get()] : nil;
}

+ (YQDBridgeState*)retrieveBridgeState:(NSString*)bridgeId {
  const char* bridgeIdText = [YQDClipTypesWrapper unwrapString:bridgeId];
  if (bridgeIdText == nullptr) {
    return nil;
  }
  // The wrapper owns the restored state (nil, and nothing to own, for null).
  return [YQDBridgeState wrapBridgeState:zubsdk_ios::retrieve_known_bridge_state(bridgeIdText)
                              withParent:nil
                              disposable:YES];
}

+ (int)removeBridgeState:(NSString*)bridgeId {
  const char* bridgeIdText = [YQDClipTypesWrapper unwrapString:bridgeId];
  if (bridgeIdText == nullptr) {
    return static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER);
  }
  return static_cast<int>(zubsdk::KnownBridges::remove_bridge_state(bridgeIdText));
}

+ (int)removeWhitelistEntry:(NSString*)bridgeId {
  const char* bridgeIdText = [YQDClipTypesWrapper unwrapString:bridgeId];
  if (bridgeIdText == nullptr) {
    return static_cast<int>(zubsdk::RETURN_CODE_NULL_PARAMETER);
  }
  return static_cast<int>(zubsdk::KnownBridges::remove_whitelist_entry(bridgeIdText));
}

@end
