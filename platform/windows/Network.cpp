// Windows body of Network: lists the adapters of the IP Helper interface.
//
// Only adapters with a default gateway are listed, each with its first IPv4
// address, named by its description ("Gigabit Network Connection"); further
// addresses of an adapter are not listed. So an isolated bridge network
// without a router, reached through an adapter without a gateway, is not
// searched by discovery.
#include "support/network/Network.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/NetworkAdapters.h"

namespace zubsdk_lib {

std::mutex Network::_default_mutex;
NetworkInterface Network::_default_network_interface;
bool Network::_default_network_interface_set = false;

namespace {

constexpr char WINDOWS_NO_GATEWAY[] = "0.0.0.0";

std::atomic<windows_network::GetAdaptersInfoFunction> windows_get_adapters_info{&GetAdaptersInfo};

// The text of a fixed-size character field of an adapter record, which ends
// at its first NUL or at the end of the field.
template <std::size_t N>
std::string windows_adapter_text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

namespace windows_network {

void set_get_adapters_info(GetAdaptersInfoFunction function) {
  windows_get_adapters_info.store(function != nullptr ? function : &GetAdaptersInfo);
}

}  // namespace windows_network

Vector<NetworkInterface> Network::get_network_interfaces() {
  Vector<NetworkInterface> result;
  {
    // The override's texts are copied under the lock: a concurrent
    // set_default_network_interface would otherwise race with the copy.
    std::lock_guard<std::mutex> lock(_default_mutex);
    if (_default_network_interface_set) {
      result.push_back(_default_network_interface);
      return result;
    }
  }

  const windows_network::GetAdaptersInfoFunction get_adapters_info = windows_get_adapters_info.load();
  // IP_ADAPTER_INFO records are read through this buffer, so it is kept in
  // records, which keeps it aligned for them.
  ULONG size = windows_network::INITIAL_ADAPTER_BUFFER_SIZE;
  std::vector<IP_ADAPTER_INFO> buffer(1);
  ULONG answer = get_adapters_info(buffer.data(), &size);
  if (answer == ERROR_BUFFER_OVERFLOW) {
    // Grown once to the size reported; the second answer is final.
    buffer.assign((size + sizeof(IP_ADAPTER_INFO) - 1) / sizeof(IP_ADAPTER_INFO), IP_ADAPTER_INFO{});
    answer = get_adapters_info(buffer.data(), &size);
  }
  if (answer != ERROR_SUCCESS) {
    return result;
  }
  for (const IP_ADAPTER_INFO* adapter = buffer.data(); adapter != nullptr; adapter = adapter->Next) {
    if (windows_adapter_text(adapter->GatewayList.IpAddress.String) == WINDOWS_NO_GATEWAY) {
      continue;
    }
    result.push_back(NetworkInterface(windows_adapter_text(adapter->IpAddressList.IpAddress.String),
                                      NETWORK_INET_TYPE_IPV4, windows_adapter_text(adapter->Description), true,
                                      false));
  }
  return result;
}

void Network::set_default_network_interface(const std::string& ip, const std::string& name,
                                            NetworkInetType inet_type) {
  std::lock_guard<std::mutex> lock(_default_mutex);
  _default_network_interface = NetworkInterface(ip, inet_type, name, true, false);
  _default_network_interface_set = true;
}

}  // namespace zubsdk_lib
