#include "modules/bridgediscovery/bridgediscovery/method/upnp/BridgeDiscoveryUpnp.h"

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryConst.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodUtil.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerReader.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerCollector.h"
#include "support/chrono/Timer.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

enum UpnpSendState { UPNP_SEND_WAITING = 0, UPNP_SEND_SENT = 1, UPNP_SEND_FAILED = 2 };

void log_upnp_debug(const char* text) {
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

void log_upnp_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// New results the caller owns, one per bridge, each logged.
zubsdk_lib::Vector<BridgeDiscoveryResult*> upnp_results(const SsdpAnswerCollector& collector) {
  zubsdk_lib::Vector<BridgeDiscoveryResult*> results;
  for (const SsdpBridgeAnswer& bridge : collector.bridges()) {
    results.push_back(
        new BridgeDiscoveryResult(bridge.unique_id.c_str(), bridge.ip.c_str(), bridge.api_version.c_str()));
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryUpnp: parsed result -> unique id: " << bridge.unique_id << ", ip: " << bridge.ip
             << ", api version: " << bridge.api_version << log::endl;
  }
  return results;
}

}  // namespace

BridgeDiscoveryUpnp::~BridgeDiscoveryUpnp() {
  log_upnp_debug("BridgeDiscoveryUpnp: destructor");
  stop();
}

std::unique_ptr<zubsdk_lib::SocketUdp> BridgeDiscoveryUpnp::init_socket() {
  log_upnp_debug("BridgeDiscoveryUpnp: initialize socket");
  log_upnp_debug("BridgeDiscoveryUpnp: get network interface");
  std::unique_ptr<zubsdk_lib::NetworkInterface> interface =
      BridgeDiscoveryMethodUtil::get_first_private_network_interface();
  std::unique_ptr<zubsdk_lib::SocketUdp> socket;
  if (!interface) {
    log_upnp_error("BridgeDiscoveryUpnp: no valid network interface available");
  } else {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryUpnp: binding to ip: " << interface->get_ip() << log::endl;
    socket = std::make_unique<zubsdk_lib::SocketUdp>(zubsdk_lib::SocketAddress(interface->get_ip(), 0));
    // Failures of these three are not fatal: without the group membership
    // (no multicast route, for one) the search still goes out from the
    // bound address and the answers come back to it.
    //
    // No address reuse: the port is the system's choice, and with reuse the
    // system may choose a port that another socket allowing reuse holds on
    // this address or on any. The answers to the search would then reach
    // only one of the two sockets, and any local program could bind the
    // search's port beside it and read them.
    socket->set_broadcast(1);
    socket->set_receive_buffer_size(static_cast<int32_t>(RECEIVE_BUFFER_SIZE));
    socket->join_group(zubsdk_lib::SocketAddress(bridge_discovery_const::UDP_SOCKET_IP, 0));
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryUpnp: initialize socket -> join group: " << bridge_discovery_const::UDP_SOCKET_IP
             << log::endl;
    if (socket->bind() != 0) socket.reset();
  }
  log_upnp_debug("BridgeDiscoveryUpnp: socket initialized");
  return socket;
}

zubsdk_lib::Vector<BridgeDiscoveryResult*> BridgeDiscoveryUpnp::parse_results(
    const std::vector<std::string>& datagrams) {
  SsdpAnswerCollector collector;
  for (const std::string& datagram : datagrams) collector.add(datagram);
  return upnp_results(collector);
}

void BridgeDiscoveryUpnp::thread_search(IBridgeDiscoveryCallback* callback) {
  zubsdk_lib::Vector<BridgeDiscoveryResult*> results;
  std::unique_ptr<zubsdk_lib::SocketUdp> socket = init_socket();
  if (!socket) {
    log_upnp_error("BridgeDiscoveryUpnp: socket could not be initialized");
    finish_search(callback, results);
    return;
  }

  // Written by the receive step while this thread waits, read after the
  // socket's threads were joined.
  SsdpAnswerCollector collector;
  int send_state = UPNP_SEND_WAITING;  // guarded by _mutex

  // The end of the window is not a stop request: the search reports 0.
  const std::chrono::milliseconds window_length = BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::upnp_window);
  zubsdk_lib::Timer window(static_cast<uint32_t>(window_length.count()), [this] {
    std::lock_guard<std::mutex> lock(_mutex);
    log_upnp_debug("BridgeDiscoveryUpnp: timeout timer expired, so stop searching");
    _state = STATE_STOPPING;
    _condition.notify_all();
  });
  window.start();

  if (_state.load() != STATE_STOPPING) {
    const BridgeDiscoveryKnobs::SsdpTarget target = BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ssdp_target);
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeDiscoveryUpnp: sending discovery message -> ip: " << target.ip
             << ",port: " << static_cast<int64_t>(target.port) << log::endl;
    const int32_t started = socket->async_send(
        bridge_discovery_const::UPNP_REQUEST_MESSAGE, zubsdk_lib::SocketAddress(target.ip, target.port),
        [this, &send_state](const zubsdk_lib::SocketError& error, uint32_t bytes) {
          std::lock_guard<std::mutex> lock(_mutex);
          if (error.get_code() == 0) {
            send_state = UPNP_SEND_SENT;
            log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
                     << "BridgeDiscoveryUpnp: callback called; sending ok, bytes:" << static_cast<int64_t>(bytes)
                     << log::endl;
          } else {
            send_state = UPNP_SEND_FAILED;
            log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
                     << "BridgeDiscoveryUpnp: callback called; sending failed, bytes:" << static_cast<int64_t>(bytes)
                     << log::endl;
          }
          _condition.notify_all();
        });
    std::unique_lock<std::mutex> lock(_mutex);
    if (started != 0) {
      // No callback will come.
      send_state = UPNP_SEND_FAILED;
      log_upnp_error("BridgeDiscoveryUpnp: callback called; sending failed, bytes:0");
    }
    log_upnp_debug("BridgeDiscoveryUpnp: block until callback received or search has been stopped");
    _condition.wait(lock, [&] { return send_state != UPNP_SEND_WAITING || _state.load() == STATE_STOPPING; });
  }

  bool sent;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    sent = send_state == UPNP_SEND_SENT;
  }
  if (sent) {
    log_upnp_debug("BridgeDiscoveryUpnp: receiving responses");
    // Every datagram is taken from the socket as soon as it is there and
    // read at once, on the receive thread, until the close.
    const int32_t started = socket->async_receive_each(
        RECEIVE_SIZE, [&collector](const zubsdk_lib::SocketError& error, const std::string& datagram) {
          if (error.get_code() == 0) {
            if (!datagram.empty()) {
              log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
                       << "BridgeDiscoveryUpnp: received response: " << datagram
                       << ", bytes:" << static_cast<int64_t>(datagram.size()) << log::endl;
              collector.add(datagram);
            }
          } else {
            log_upnp_debug("BridgeDiscoveryUpnp: receiving responses failed, bytes:0");
          }
        });
    if (started != 0) log_upnp_error("BridgeDiscoveryUpnp: receiving responses failed, bytes:0");
    // Receiving or not, the search lasts until the end of the window or a stop.
    std::unique_lock<std::mutex> lock(_mutex);
    _condition.wait(lock, [&] { return _state.load() == STATE_STOPPING; });
  }

  log_upnp_debug("BridgeDiscoveryUpnp: close socket");
  socket->close();  // joins the send and receive threads
  log_upnp_debug("BridgeDiscoveryUpnp: stop timer");
  window.stop();
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeDiscoveryUpnp: parse results: " << collector.text() << log::endl;
  results = upnp_results(collector);
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE
           << "BridgeDiscoveryUpnp: done searching; calling callback -> " << static_cast<int64_t>(results.size())
           << " results found" << log::endl;
  finish_search(callback, results);
}

}  // namespace zubsdk
