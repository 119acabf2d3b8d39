#include "support/network/NetworkInterface.h"

#include <cstddef>
#include <utility>

namespace zubsdk_lib {

namespace {

// The first two groups of an address that make it private; a group of one
// to three digits can reach 999, hence the wide "any" bound.
struct PrivateRange {
  int first;
  int second_min;
  int second_max;
};

constexpr PrivateRange PRIVATE_RANGES[] = {
    {10, 0, 999},
    {127, 0, 999},
    {172, 16, 31},
    {192, 168, 168},
};

// Reads text as exactly four dot-separated groups of one to three decimal
// digits, nothing before or after. Returns false for anything else.
bool parse_four_groups(const std::string& text, int (&groups)[4]) {
  std::size_t position = 0;
  for (int group = 0; group < 4; ++group) {
    if (group > 0) {
      if (position >= text.size() || text[position] != '.') {
        return false;
      }
      ++position;
    }
    int value = 0;
    std::size_t digits = 0;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
      if (++digits > 3) {
        return false;
      }
      value = value * 10 + (text[position] - '0');
      ++position;
    }
    if (digits == 0) {
      return false;
    }
    groups[group] = value;
  }
  return position == text.size();
}

}  // namespace

NetworkInterface::NetworkInterface(std::string ip, NetworkInetType inet_type, std::string name, bool up,
                                   bool loopback)
    : _name(std::move(name)), _ip(std::move(ip)), _inet_type(inet_type), _up(up), _loopback(loopback) {}

bool NetworkInterface::is_private() const {
  if (_inet_type != NETWORK_INET_TYPE_IPV4) {
    return false;
  }
  int groups[4];
  if (!parse_four_groups(_ip, groups)) {
    return false;
  }
  for (const PrivateRange& range : PRIVATE_RANGES) {
    if (groups[0] == range.first && groups[1] >= range.second_min && groups[1] <= range.second_max) {
      return true;
    }
  }
  return false;
}

}  // namespace zubsdk_lib
