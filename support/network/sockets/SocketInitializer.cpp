#include "support/network/sockets/SocketInitializer.h"

namespace zubsdk_lib {

void SocketInitializer::init() {
  // A function-level static: constructed once, thread-safely, on first use and
  // destroyed at process exit, after the sockets that needed it.
  static SocketInitializer instance;
  (void)instance;
}

}  // namespace zubsdk_lib
