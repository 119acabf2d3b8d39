// A pre-check for IP-scan tests: it records every address list it is given
// and reports either a scripted list of reachable addresses (in that order,
// whatever it was given) or what a delegate pre-check reports.
//
//   auto pre_check = std::make_shared<zub_test::RecordingPreCheck>(
//       std::vector<std::string>{"127.0.0.3", "127.0.0.2"});
//   zub_test::InstalledPreCheck installed(pre_check);   // until scope end
//
// Threads: filter_reachable_ips on the scan's thread; the getters from any.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/ipscan/BridgeDiscoveryIpscanPreCheck.h"

namespace zub_test {

class RecordingPreCheck : public zubsdk::BridgeDiscoveryIpscanPreCheck {
 public:
  explicit RecordingPreCheck(std::vector<std::string> reachable) : _reachable(std::move(reachable)) {}
  explicit RecordingPreCheck(std::shared_ptr<zubsdk::BridgeDiscoveryIpscanPreCheck> delegate)
      : _delegate(std::move(delegate)) {}

  void filter_reachable_ips(std::vector<std::string> ips, const OnReachable& on_reachable) override {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _given.push_back(ips);
    }
    if (_delegate) {
      _delegate->filter_reachable_ips(std::move(ips), [&](const std::string& ip) {
        {
          std::lock_guard<std::mutex> lock(_mutex);
          _reported.push_back(ip);
        }
        on_reachable(ip);
      });
      return;
    }
    for (const std::string& ip : _reachable) {
      {
        std::lock_guard<std::mutex> lock(_mutex);
        _reported.push_back(ip);
      }
      on_reachable(ip);
    }
  }

  // Every list given, in call order.
  std::vector<std::vector<std::string>> given() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _given;
  }
  // Every address reported, in order.
  std::vector<std::string> reported() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _reported;
  }

 private:
  const std::vector<std::string> _reachable;
  const std::shared_ptr<zubsdk::BridgeDiscoveryIpscanPreCheck> _delegate;
  mutable std::mutex _mutex;  // guards _given and _reported
  std::vector<std::vector<std::string>> _given;
  std::vector<std::string> _reported;
};

// Installs a pre-check for its lifetime; the default is made again after.
class InstalledPreCheck {
 public:
  explicit InstalledPreCheck(std::shared_ptr<zubsdk::BridgeDiscoveryIpscanPreCheck> pre_check) {
    zubsdk::BridgeDiscoveryIpscanPreCheck::set_instance(std::move(pre_check));
  }
  ~InstalledPreCheck() { zubsdk::BridgeDiscoveryIpscanPreCheck::set_instance(nullptr); }
  InstalledPreCheck(const InstalledPreCheck&) = delete;
  InstalledPreCheck& operator=(const InstalledPreCheck&) = delete;
};

}  // namespace zub_test
