// Options of a connection to a bridge on the local network: the bridge's IP
// address, and the defaults connect 4 s, receive 8 s, request 8 s, 3
// retries. The connection string is "http://<ip>/api/<user name>" ("nouser"
// while no user name is known, without the last segment while the user name
// is disabled); its root is "http://<ip>".
//
// Text getters answer null for an empty text. Threads: as
// BridgeConnectionOptions.
#pragma once

#include <string>

#include "src/connection/BridgeConnectionOptions.h"

namespace zubsdk {

class LocalBridgeConnectionOptions : public BridgeConnectionOptions {
 public:
  // Null texts are stored as "".
  LocalBridgeConnectionOptions(const char* ip_address, const char* app_name, const char* device_name);

  // A copy owned by the caller: IP address, names, user name (when set),
  // queue flag, timings, time-outs, retries and fast mode. The copy starts
  // with the user name enabled.
  LocalBridgeConnectionOptions* clone() const override;
  // IP address, application name and device name must be set, checked in
  // this order.
  bool is_valid() const override;
  void construct_connection_string() override;

  // The stored address, or null when it is empty.
  const char* get_ip_address() const;
  // Stores the address (null as "") and rebuilds the connection string.
  void set_ip_address(const char* ip_address);

  // First-generation bridges answer slower: receive and request time-outs
  // still at their default of 8 s become 12 s; values the application chose
  // stay. Each adjusted value is logged.
  void configure_default_timeouts_for_v1_bridge();

 private:
  std::string _ip_address;
};

}  // namespace zubsdk
