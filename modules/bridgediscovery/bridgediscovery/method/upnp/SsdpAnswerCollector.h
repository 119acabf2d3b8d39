// The text an SSDP search reads its answers from: every non-empty datagram,
// in arrival order, each on a line of its own (joined with one "\n").
//
// Why the line ends: the answer expressions are matched by a backtracking
// engine that recurses once per character a ".+" takes, and "." never
// crosses a line end. Datagrams run together without a separator would let
// any host of the LAN send one line long enough (64 datagrams of 512 bytes
// without CR/LF) to exhaust the search thread's stack. With the separator
// no match can be longer than one datagram, and a real answer, which is one
// datagram, reads exactly as before.
//
// At most MAX_DATAGRAMS are kept per search; later ones are dropped, with
// one log line at the first drop, and counted.
//
// Threads: not synchronised. The search's receive step adds; the search
// thread reads once the socket's threads were joined.
#pragma once

#include <cstddef>
#include <string>

namespace zubsdk {

class SsdpAnswerCollector {
 public:
  static constexpr std::size_t MAX_DATAGRAMS = 1024;

  // Appends datagram (an empty one adds nothing). False when it was dropped
  // because MAX_DATAGRAMS are kept already.
  bool add(const std::string& datagram);

  const std::string& text() const { return _text; }
  std::size_t kept() const { return _kept; }
  std::size_t dropped() const { return _dropped; }

 private:
  std::string _text;
  std::size_t _kept = 0;
  std::size_t _dropped = 0;
};

}  // namespace zubsdk
