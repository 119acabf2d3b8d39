#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerCollector.h"

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

bool SsdpAnswerCollector::add(const std::string& datagram) {
  if (datagram.empty()) return true;
  if (_kept >= MAX_DATAGRAMS) {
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
  ++_kept;
  return true;
}

}  // namespace zubsdk
