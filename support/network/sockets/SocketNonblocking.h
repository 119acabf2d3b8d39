// Switches a socket descriptor to non-blocking mode. The platform gives the
// body (fcntl on POSIX systems).
#pragma once

#include <cstdint>

namespace zubsdk_lib {

// A socket as the platform names it: a file descriptor on POSIX systems, a
// socket handle elsewhere; wide enough for both.
using SocketDescriptor = std::intptr_t;

// Adds non-blocking mode to the descriptor, keeping its other status flags.
// Returns 0 on success and -1 when the flags cannot be read or written (for
// example for a descriptor that is not open); the flags are left unchanged
// when they cannot be read.
int socket_set_nonblocking(SocketDescriptor socket);

}  // namespace zubsdk_lib
