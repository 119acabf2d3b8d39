// Windows body of SocketInitializer: Windows Sockets 2.2 for the process.
#include "support/network/sockets/SocketInitializer.h"

#include <winsock2.h>

#include <string>

#include "support/logging/Log.h"

namespace zubsdk_lib {

SocketInitializer::SocketInitializer() {
  WSADATA data;
  const int answer = WSAStartup(MAKEWORD(2, 2), &data);
  if (answer != 0) {
    // Nothing more is done about it: every later socket call fails with its
    // own error, which its caller reports.
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "SocketInitializer: WSAStartup failed with error " << std::to_string(answer) << log::endl;
  }
}

SocketInitializer::~SocketInitializer() { WSACleanup(); }

}  // namespace zubsdk_lib
