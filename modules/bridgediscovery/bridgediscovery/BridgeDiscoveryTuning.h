// Internal knobs of bridge discovery, process-wide, for tests that run
// discovery against servers of their own: the port of the address checks
// and the time-outs of their requests, the SSDP search's window and target,
// and the IP scan's probe deadline. The defaults are the values
// discovery uses; the library itself never changes them.
//
// Threads: any; every value is read and written under one mutex.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zubsdk {

class BridgeDiscoveryTuning {
 public:
  // Connect, receive and whole-request time-outs of one request, in seconds.
  struct Timeouts {
    int32_t connect_timeout;
    int32_t receive_timeout;
    int32_t request_timeout;
  };

  // The most an address check or the cloud list reads of an answer body:
  // a bridge's configuration and description are a few KB, and any host on
  // the LAN may answer.
  static constexpr std::size_t MAX_BODY_SIZE = 1024 * 1024;

  BridgeDiscoveryTuning() = delete;

  // 80. With any other port the address checks ask "http://ip:port/...".
  static unsigned int get_ip_check_port();
  static void set_ip_check_port(unsigned int port);

  // 2 / 2 / 15: the requests of BridgeDiscoveryMethodUtil::check_ip.
  static Timeouts get_check_ip_timeouts();
  static void set_check_ip_timeouts(Timeouts timeouts);

  // 15 / 8 / 15: the requests of CheckIPTask (http_options).
  static Timeouts get_http_options_timeouts();
  static void set_http_options_timeouts(Timeouts timeouts);

  // 8000: how long the SSDP search collects answers, in milliseconds.
  static uint32_t get_upnp_window_ms();
  static void set_upnp_window_ms(uint32_t window_ms);

  // Where the SSDP search datagram goes: "239.255.255.250", 1900. Any other
  // target is sent to as a plain unicast address (answerers on loopback).
  static std::string get_ssdp_target_ip();
  static unsigned int get_ssdp_target_port();
  static void set_ssdp_target(const std::string& ip, unsigned int port);

  // 2000: how long the IP scan's pre-check waits for one port probe to
  // connect, in milliseconds. The probes go to the address-check port.
  static uint32_t get_probe_timeout_ms();
  static void set_probe_timeout_ms(uint32_t timeout_ms);

  // Every knob back to its default.
  static void reset();
};

}  // namespace zubsdk
