// The SSDP search (option bit 1): one M-SEARCH datagram to the UPnP group
// from the chosen interface, every answer collected for a window (the
// tuning's upnp_window) and read as it arrives: the bridges come from the
// answers themselves (address, API version and id; no HTTP request). An
// answer is taken at its word; the port of its LOCATION is not kept, so a
// bridge is reported by its address only.
//
// One search at a time (BridgeDiscoveryMethodBase). A search ends at the
// end of its window (code 0) or on stop (code RETURN_CODE_STOPPED, with what
// the answers received so far give); either way the answers have been read by
// then, so a stop never waits for the reading of what a peer sent.
//
// Any host of the LAN may answer, as often as it likes: the socket asks
// for a large receive buffer and the answers are taken from it one after
// another as they come, so that a burst from one host does not crowd out a
// bridge's answer.
//
// Threads of one search: the search thread; the window timer's thread; the
// socket's send and receive threads. _mutex (of the base) guards the state
// and the send state; the search thread waits on _condition, which the
// timer, the send step and stop notify. The receive step runs for every
// datagram until the socket is closed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryResult.h"
#include "modules/bridgediscovery/bridgediscovery/method/BridgeDiscoveryMethodBase.h"
#include "support/network/sockets/SocketUdp.h"
#include "support/std/Vector.h"

namespace zubsdk {

class BridgeDiscoveryUpnp : public BridgeDiscoveryMethodBase {
 public:
  // The most one receive takes of a datagram; the rest is lost.
  static constexpr uint32_t RECEIVE_SIZE = 512;
  // The receive buffer the socket asks for (the system may give less): room
  // for a few hundred answers waiting to be read.
  static constexpr uint32_t RECEIVE_BUFFER_SIZE = 1024 * 1024;

  BridgeDiscoveryUpnp() = default;
  // Logs "BridgeDiscoveryUpnp: destructor" and stops a running search.
  ~BridgeDiscoveryUpnp() override;

  int get_type() const override { return 1; }

  // A socket on the chosen interface's address (a port of the system's
  // choice, never shared: the socket does not allow address reuse) with a
  // receive buffer of RECEIVE_BUFFER_SIZE that has joined the SSDP group;
  // null when no interface qualifies or the bind fails.
  static std::unique_ptr<zubsdk_lib::SocketUdp> init_socket();

  // The bridges of the answer datagrams, in arrival order, as a search
  // reports them (see SsdpAnswerCollector): first every root-device answer,
  // then, in what follows the last of them, answers whose bridge-id line
  // follows the SERVER line. New objects the caller owns.
  static zubsdk_lib::Vector<BridgeDiscoveryResult*> parse_results(const std::vector<std::string>& datagrams);

 protected:
  void thread_search(IBridgeDiscoveryCallback* callback) override;
};

}  // namespace zubsdk
