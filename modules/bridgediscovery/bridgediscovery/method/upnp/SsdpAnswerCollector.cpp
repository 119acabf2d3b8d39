/*
 * Gathers the bridges named by a series of datagrams and puts them in their reporting order. add
 * has each datagram read at once and keeps its two answer lists; bridges later joins those lists
 * without parsing anything again, and can be called repeatedly because it changes no member.
 */
#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerCollector.h"

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

bool SsdpAnswerCollector::add(const std::string& datagram) {
  if (datagram.empty()) return true;
  if (_answers.size() >= MAX_DATAGRAMS) {
    if (_dropped == 0) {
      log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE
               << "BridgeDiscoveryUpnp: more than " << static_cast<int64_t>(MAX_DATAGRAMS)
               << " answers in one search; dropping the rest" << log::endl;
    }
    ++_dropped;
    return false;
  }
  if (!_text.empty()) _text.push_back('\n');
  _text += datagram;
  _answers.push_back(SsdpAnswerReader::read(datagram));
  return true;
}

std::vector<SsdpBridgeAnswer> SsdpAnswerCollector::bridges() const {
  std::vector<SsdpBridgeAnswer> bridges;
  std::size_t last_root_device = 0;  // the datagram holding the last root-device answer, or 0
  for (std::size_t index = 0; index < _answers.size(); ++index) {
    const std::vector<SsdpBridgeAnswer>& root_device = _answers[index].root_device;
    bridges.insert(bridges.end(), root_device.begin(), root_device.end());
    if (!root_device.empty()) last_root_device = index;
  }
  // Datagrams after the last root-device answer hold none, so everything
  // their second pass found follows it.
  for (std::size_t index = last_root_device; index < _answers.size(); ++index) {
    // With root-device answers in datagrams 0 and 2 of four, this pass takes from 2 and 3 only;
    // with none at all it starts at 0 and covers every kept datagram.
    const std::vector<SsdpBridgeAnswer>& id_after_server = _answers[index].id_after_server;
    bridges.insert(bridges.end(), id_after_server.begin(), id_after_server.end());
  }
  return bridges;
}

}  // namespace zubsdk
