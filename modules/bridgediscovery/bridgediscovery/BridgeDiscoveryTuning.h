// Internal knobs of bridge discovery, process-wide, for tests that run
// discovery against servers of their own: the port of the address checks
// and the time-outs of their requests, the SSDP search's window and target,
// and the IP scan's probe deadline. Each knob is one member of
// BridgeDiscoveryKnobs, whose initial value is the one discovery uses; the
// library itself never changes them.
//
//   BridgeDiscoveryTuning::set(&BridgeDiscoveryKnobs::upnp_window, std::chrono::seconds(2));
//
// Threads: any; every knob is read and written under one mutex.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>

namespace zubsdk {

struct BridgeDiscoveryKnobs {
  // The time-outs of one HTTP request.
  struct RequestTimeouts {
    std::chrono::seconds connect;  // to open the connection
    std::chrono::seconds receive;  // without a byte of the answer
    std::chrono::seconds request;  // for the whole request
  };

  // Where the SSDP search datagram goes.
  struct SsdpTarget {
    std::string ip;
    unsigned int port;
  };

  // Every knob with the value discovery uses.
  BridgeDiscoveryKnobs();

  // The port of the address checks and of the IP scan's probes. With any
  // other port than 80 the checks ask "http://ip:port/...".
  unsigned int ip_check_port = 80;
  // The requests of BridgeDiscoveryMethodUtil::check_ip, the IP scan's
  // address checks.
  RequestTimeouts check_ip_timeouts = {std::chrono::seconds(2), std::chrono::seconds(2), std::chrono::seconds(15)};
  // Every request of the cloud-list search: the list itself and the address
  // checks of its entries (CheckIPTask), both through http_options.
  RequestTimeouts nupnp_request_timeouts = {std::chrono::seconds(15), std::chrono::seconds(8),
                                            std::chrono::seconds(15)};
  // How long the SSDP search collects answers.
  std::chrono::milliseconds upnp_window = std::chrono::seconds(8);
  // The UPnP multicast group (bridge_discovery_const). Any other target is
  // sent to as a plain unicast address (answerers on loopback).
  SsdpTarget ssdp_target;
  // How long the IP scan's pre-check waits for one port probe to connect.
  std::chrono::milliseconds ipscan_probe_timeout = std::chrono::seconds(2);
};

class BridgeDiscoveryTuning {
  // The type of set's value, kept out of template deduction so that a knob
  // of milliseconds takes seconds and a target takes a braced list.
  template <typename T>
  struct KnobValue {
    using Type = T;
  };

 public:
  // The most an address check or the cloud list reads of an answer body:
  // a bridge's configuration and description are a few KB, and any host on
  // the LAN may answer.
  static constexpr std::size_t MAX_BODY_SIZE = 1024 * 1024;

  BridgeDiscoveryTuning() = delete;

  // The knob's value now.
  template <typename T>
  static T get(T BridgeDiscoveryKnobs::*knob) {
    std::lock_guard<std::mutex> lock(mutex());
    return knobs().*knob;
  }

  // Replaces the knob's value (a target's address and port together).
  template <typename T>
  static void set(T BridgeDiscoveryKnobs::*knob, typename KnobValue<T>::Type value) {
    std::lock_guard<std::mutex> lock(mutex());
    knobs().*knob = std::move(value);
  }

  // Every knob back to its initial value.
  static void reset();

 private:
  static std::mutex& mutex();  // guards knobs()
  static BridgeDiscoveryKnobs& knobs();
};

}  // namespace zubsdk
