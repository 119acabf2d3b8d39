/*
 * Wakes a waiting thread through a local socket pair whose two calls never block.
 */
#include "support/network/http/curl/WakeUpPair.h"

#include <sys/socket.h>
#include <unistd.h>

#include "support/logging/Log.h"

namespace zubsdk_lib {

WakeUpPair::WakeUpPair() {
  // Filled locally first, so a failed socketpair leaves both members at -1.
  int descriptors[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, descriptors) != 0) {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_NETWORK
             << "CurlHttpClient: no wake-up socket pair; the transport polls instead" << log::endl;
    return;
  }
  _descriptors[0] = descriptors[0];
  _descriptors[1] = descriptors[1];
}

WakeUpPair::~WakeUpPair() {
  for (int descriptor : _descriptors) {
    if (descriptor != -1) {
      close(descriptor);
    }
  }
}

void WakeUpPair::wake_up() {
  if (!is_valid()) {
    return;
  }
  // MSG_NOSIGNAL prevents a SIGPIPE that would otherwise end the process if the other end were
  // closed.
  const char byte = 0;
  (void)send(_descriptors[0], &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
}

void WakeUpPair::drain() {
  if (!is_valid()) {
    return;
  }
  // With more than 8 bytes pending, the rest keep the descriptor readable and the next wait
  // returns at once.
  char bytes[8];
  (void)recv(_descriptors[1], bytes, sizeof(bytes), MSG_DONTWAIT);
}

}  // namespace zubsdk_lib
