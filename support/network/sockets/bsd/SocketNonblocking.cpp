#include "support/network/sockets/SocketNonblocking.h"

#include <fcntl.h>

namespace zubsdk_lib {

int socket_set_nonblocking(SocketDescriptor socket) {
  const int descriptor = static_cast<int>(socket);
  const int flags = fcntl(descriptor, F_GETFL, 0);
  if (flags == -1) {
    // Writing back "-1 | O_NONBLOCK" would set every flag there is.
    return -1;
  }
  return fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
}

}  // namespace zubsdk_lib
