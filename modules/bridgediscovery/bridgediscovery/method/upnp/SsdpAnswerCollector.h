// The answers of one SSDP search: every non-empty datagram, in arrival
// order, read on arrival (SsdpAnswerReader), so that when the search ends
// nothing is left to read and a stop waits for no parsing.
//
// The bridges are those of the two passes over all answers: first the
// root-device answers of every datagram, then the answers whose bridge-id
// line follows the SERVER line, in what follows the last root-device answer
// of the search (the rest of that datagram and every datagram after it).
// Each datagram is read on its own: no answer is made of two datagrams.
//
// At most MAX_DATAGRAMS are kept per search; later ones are dropped, with
// one log line at the first drop, and counted. The text of the kept ones
// (each on a line of its own, joined with one "\n") is kept for the log.
//
// Threads: not synchronised. The search's receive step adds; the search
// thread reads once the socket's threads were joined.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerReader.h"

namespace zubsdk {

class SsdpAnswerCollector {
 public:
  static constexpr std::size_t MAX_DATAGRAMS = 1024;

  // Reads and keeps datagram (an empty one adds nothing). False when it was
  // dropped because MAX_DATAGRAMS are kept already.
  bool add(const std::string& datagram);

  // The bridges of the kept answers, in the order of the two passes.
  std::vector<SsdpBridgeAnswer> bridges() const;

  const std::string& text() const { return _text; }
  std::size_t kept() const { return _answers.size(); }
  std::size_t dropped() const { return _dropped; }

 private:
  std::string _text;
  std::vector<SsdpDatagramAnswers> _answers;  // one per kept datagram
  std::size_t _dropped = 0;
};

}  // namespace zubsdk
