// POSIX sockets need no process-wide start-up.
#include "support/network/sockets/SocketInitializer.h"

namespace zubsdk_lib {

SocketInitializer::SocketInitializer() = default;
SocketInitializer::~SocketInitializer() = default;

}  // namespace zubsdk_lib
