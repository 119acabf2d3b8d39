// A KnownBridge is one bridge this device has been connected to, as the
// known-bridges list remembers it: its unique id (as its configuration
// reports it, no case change), the IP address and name at the latest
// recorded connection, and the times of the first and the latest recorded
// connection. A plain value: copy it freely; no setters.
#pragma once

#include <string>

#include "support/date/Date.h"

namespace zubsdk {

class KnownBridge {
 public:
  // A null text is taken as "".
  KnownBridge(const char* unique_id, const char* ip_address, const char* name,
              const zubsdk_lib::Date& first_connected, const zubsdk_lib::Date& last_connected);

  // Texts point into the object: valid while it lives and is not assigned.
  const char* get_unique_id() const { return _unique_id.c_str(); }
  const char* get_ip_address() const { return _ip_address.c_str(); }
  const char* get_name() const { return _name.c_str(); }
  zubsdk_lib::Date get_first_connected() const { return _first_connected; }
  zubsdk_lib::Date get_last_connected() const { return _last_connected; }

 private:
  std::string _unique_id;
  std::string _ip_address;
  std::string _name;
  zubsdk_lib::Date _first_connected;
  zubsdk_lib::Date _last_connected;
};

}  // namespace zubsdk
