// Creates the discovery method for one option bit. The built-in factory
// makes the UPnP, N-UPnP and IP-scan methods; a process-wide factory of
// one's own (tests use fake methods) takes its place until an empty
// function restores the built-in one.
//
// Threads: any; the factory is swapped and read under one mutex, and it is
// called outside that mutex.
#pragma once

#include <functional>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryOption.h"
#include "modules/bridgediscovery/bridgediscovery/method/IBridgeDiscoveryMethod.h"

namespace zubsdk {

class BridgeDiscoveryMethodProvider {
 public:
  // Answers a new method the caller owns, or null.
  using Factory = std::function<IBridgeDiscoveryMethod*(BridgeDiscoveryOption)>;

  BridgeDiscoveryMethodProvider() = delete;

  // A new method for option (the caller owns it), or null for a value that
  // names no method or a method that is not available.
  static IBridgeDiscoveryMethod* get_discovery_method(BridgeDiscoveryOption option);

  // Replaces the factory for the whole process; an empty function restores
  // the built-in one.
  static void set_factory(Factory factory);
};

}  // namespace zubsdk
