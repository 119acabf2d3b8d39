// A connected pair of local stream sockets that lets any thread wake the
// transport's worker out of its wait: writers send a byte on the first
// descriptor, the worker waits for the second to become readable and drains
// it. Where no pair can be made both descriptors are -1 and the worker polls.
//
// Threads: wake_up from any thread; drain only from the waiting thread.
#pragma once

namespace zubsdk_lib {

class WakeUpPair {
 public:
  // Creates the pair; is_valid() tells whether that worked.
  WakeUpPair();
  ~WakeUpPair();
  WakeUpPair(const WakeUpPair&) = delete;
  WakeUpPair& operator=(const WakeUpPair&) = delete;

  bool is_valid() const { return _descriptors[0] != -1; }
  // The descriptor to wait on for readability; -1 without a pair.
  int get_wait_descriptor() const { return _descriptors[1]; }

  // Sends one byte of value 0 without blocking; a full socket buffer already
  // holds enough wake-ups. Does nothing without a pair.
  void wake_up();
  // Reads and discards up to 8 pending bytes.
  void drain();

 private:
  int _descriptors[2] = {-1, -1};
};

}  // namespace zubsdk_lib
