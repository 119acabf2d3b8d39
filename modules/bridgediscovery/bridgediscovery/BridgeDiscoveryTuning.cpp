/*
 * Holds the single process-wide set of knobs and its mutex as function-local statics, built on
 * first use.
 */
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"

#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"

namespace zubsdk {

BridgeDiscoveryKnobs::BridgeDiscoveryKnobs()
    : ssdp_target{bridge_discovery_const::UDP_SOCKET_IP, bridge_discovery_const::UDP_SOCKET_PORT} {}

void BridgeDiscoveryTuning::reset() {
  std::lock_guard<std::mutex> lock(mutex());
  // A newly built object carries every initial value, so a knob added to the struct is reset
  // without a change here.
  knobs() = BridgeDiscoveryKnobs();
}

std::mutex& BridgeDiscoveryTuning::mutex() {
  static std::mutex guard;
  return guard;
}

BridgeDiscoveryKnobs& BridgeDiscoveryTuning::knobs() {
  static BridgeDiscoveryKnobs values;
  return values;
}

}  // namespace zubsdk
