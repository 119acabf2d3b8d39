// SocketInitializer performs the process-wide start-up of the platform's
// socket layer: its constructor starts it, its destructor shuts it down. On
// POSIX systems both do nothing; other platforms give them bodies of their
// own. Sockets call init() before their first system call; it creates the one
// instance on first use (thread-safe) and keeps it until the process exits.
#pragma once

namespace zubsdk_lib {

class SocketInitializer {
 public:
  SocketInitializer();
  ~SocketInitializer();
  SocketInitializer(const SocketInitializer&) = delete;
  SocketInitializer& operator=(const SocketInitializer&) = delete;

  // Makes sure the process-wide instance exists. Any thread may call it.
  static void init();
};

}  // namespace zubsdk_lib
