// Windows body of socket_set_nonblocking.
#include "support/network/sockets/SocketNonblocking.h"

#include <winsock2.h>

namespace zubsdk_lib {

// Answers ioctlsocket's result: 0, or SOCKET_ERROR (-1) for a handle that is
// not an open socket.
int socket_set_nonblocking(SocketDescriptor socket) {
  u_long non_blocking = 1;
  return ioctlsocket(static_cast<SOCKET>(socket), FIONBIO, &non_blocking);
}

}  // namespace zubsdk_lib
