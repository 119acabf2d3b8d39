/*
 * Finds reachable addresses by starting non-blocking TCP connects and watching them together with
 * poll, on the caller's thread alone. Each round tops up the pending probes to MAX_PENDING_PROBES,
 * waits at most one slice, decides which probes have connected, failed or run out of time, reports
 * the connected ones and closes all that are decided. The rounds end when no address is left to
 * open and no probe is pending.
 */
#include "modules/bridgediscovery/bridgediscovery/method/ipscan/posix/BridgeDiscoveryIpscanPreCheckProbe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryTuning.h"
#include "support/logging/Log.h"
#include "support/network/sockets/SocketNonblocking.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// Starts the connect of probe to port; sets its state.
void start_ipscan_probe(AsyncSocket& probe, unsigned int port) {
  // Must come before the connect, which would otherwise hold up the whole loop until this one
  // address answered or timed out.
  if (zubsdk_lib::socket_set_nonblocking(probe.descriptor) == -1) {
    probe.state = AsyncSocket::PROBE_SOCKET_ERROR;
    return;
  }
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<uint16_t>(port));
  // Only a dotted IPv4 address gives 1; a host name or malformed text is refused here and never
  // looked up.
  if (inet_pton(AF_INET, probe.address.c_str(), &target.sin_addr) != 1) {
    probe.state = AsyncSocket::PROBE_SOCKET_ERROR;
    return;
  }
  // A connect may succeed at once, for instance to an address of this host; EINPROGRESS is the
  // usual answer and leaves the decision to poll.
  if (::connect(probe.descriptor, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) == 0) {
    probe.state = AsyncSocket::PROBE_CONNECTED;
  } else if (errno == EINPROGRESS) {
    probe.state = AsyncSocket::PROBE_CONNECTING;
  } else {
    probe.state = AsyncSocket::PROBE_SOCKET_ERROR;
  }
}

}  // namespace

// Ties the descriptor to the life of the probe: dropping the pointer closes the socket, so no path
// of the loop closes one by hand.
void AsyncSocketCloser::operator()(AsyncSocket* probe) const {
  if (probe == nullptr) return;
  if (probe->descriptor >= 0) ::close(probe->descriptor);
  delete probe;
}

void BridgeDiscoveryIpscanPreCheckProbe::filter_reachable_ips(std::vector<std::string> ips,
                                                              const OnReachable& on_reachable) {
  const unsigned int port = BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ip_check_port);
  const std::chrono::milliseconds probe_timeout =
      BridgeDiscoveryTuning::get(&BridgeDiscoveryKnobs::ipscan_probe_timeout);
  std::vector<AsyncSocketPtr> pending;
  std::vector<pollfd> watched;
  while (!ips.empty() || !pending.empty()) {
    // Opening.
    while (!ips.empty() && pending.size() < MAX_PENDING_PROBES) {
      // The socket is made before an address is taken from the list. When that fails while probes
      // are pending, the address stays in ips and is tried again in a later round, after decided
      // probes have given descriptors back.
      const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
      if (descriptor < 0) {
        if (pending.empty()) {
          // Nothing pending will free a descriptor: waiting cannot help.
          log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
                   << "BridgeDiscoveryIpscan: no socket can be created (" << std::strerror(errno)
                   << "), counting the remaining " << static_cast<int64_t>(ips.size())
                   << " addresses unreachable" << log::endl;
          ips.clear();
        }
        break;
      }
      AsyncSocketPtr probe(new AsyncSocket());
      probe->descriptor = descriptor;
      // Taken from the back, which is cheap for a vector; a list from .1 to .254 is therefore
      // probed from .254 downwards.
      probe->address = std::move(ips.back());
      ips.pop_back();
      // Counted from the probe's own start, so one opened in a later round gets the full time too.
      probe->deadline = std::chrono::steady_clock::now() + probe_timeout;
      start_ipscan_probe(*probe, port);
      if (probe->state == AsyncSocket::PROBE_SOCKET_ERROR) {
        log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
                 << "BridgeDiscoveryIpscan: socket error, skipping " << probe->address << log::endl;
        continue;  // closed here
      }
      pending.push_back(std::move(probe));
    }
    // Happens when every connect of this round failed at once or the list was just cleared; the
    // loop condition then decides whether to go on.
    if (pending.empty()) continue;

    // Waiting.
    watched.clear();
    // watched[i] belongs to pending[i], so pending must keep its order and size until the events
    // have been read.
    for (const AsyncSocketPtr& probe : pending) {
      watched.push_back(pollfd{probe->descriptor, static_cast<short>(POLLIN | POLLPRI | POLLOUT), 0});
    }
    // The short slice brings the loop back to check deadlines even when no socket reports
    // anything.
    const int ready = ::poll(watched.data(), static_cast<nfds_t>(watched.size()), POLL_SLICE_MS);
    const auto now = std::chrono::steady_clock::now();
    for (size_t i = 0; i < pending.size(); ++i) {
      AsyncSocket& probe = *pending[i];
      if (probe.state != AsyncSocket::PROBE_CONNECTING) continue;
      // A failed poll says nothing of readiness; the deadlines still hold.
      const short events = ready > 0 ? watched[i].revents : 0;
      // Failure is tested before POLLOUT because a refused connect can report POLLOUT together
      // with POLLERR and POLLHUP. The deadline comes last, so a connect seen complete in this
      // round counts even if its time has just run out.
      if ((events & (POLLIN | POLLPRI | POLLERR | POLLHUP | POLLNVAL)) != 0) {
        probe.state = AsyncSocket::PROBE_FAILED;
      } else if ((events & POLLOUT) != 0) {
        probe.state = AsyncSocket::PROBE_CONNECTED;
      } else if (now >= probe.deadline) {
        probe.state = AsyncSocket::PROBE_FAILED;
      }
    }
    // Reports before the clean-up below, which destroys the decided probes and their addresses.
    // Since a connected probe is dropped in the same round, it is reported once.
    for (const AsyncSocketPtr& probe : pending) {
      if (probe->state == AsyncSocket::PROBE_CONNECTED && on_reachable) on_reachable(probe->address);
    }
    std::vector<AsyncSocketPtr> still_pending;
    for (AsyncSocketPtr& probe : pending) {
      if (probe->state == AsyncSocket::PROBE_CONNECTING) still_pending.push_back(std::move(probe));
    }
    pending = std::move(still_pending);  // the others are closed here
  }
}

// The get_instance body for builds with this probe; the lambda captures nothing, as it must to
// convert to the plain function pointer make.
std::shared_ptr<BridgeDiscoveryIpscanPreCheck> BridgeDiscoveryIpscanPreCheck::get_instance() {
  return get_or_make_instance(
      []() -> std::shared_ptr<BridgeDiscoveryIpscanPreCheck> {
        return std::make_shared<BridgeDiscoveryIpscanPreCheckProbe>();
      });
}

}  // namespace zubsdk
