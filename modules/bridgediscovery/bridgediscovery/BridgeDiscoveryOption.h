// The discovery methods a search may use, as bits of an int: several may be
// combined; other bits are ignored. Whatever bits are set, the methods run
// in the order UPnP, N-UPnP, IP scan.
#pragma once

namespace zubsdk {

enum BridgeDiscoveryOption {
  BRIDGE_DISCOVERY_OPTION_UPNP = 1,    // SSDP multicast search on the LAN
  BRIDGE_DISCOVERY_OPTION_IPSCAN = 2,  // probes every address of the local /24 network
  BRIDGE_DISCOVERY_OPTION_NUPNP = 4,   // the cloud list of bridges seen from this network
};

// UPnP and N-UPnP.
constexpr int BRIDGE_DISCOVERY_DEFAULT_OPTIONS = BRIDGE_DISCOVERY_OPTION_UPNP | BRIDGE_DISCOVERY_OPTION_NUPNP;

}  // namespace zubsdk
