// RateGuard counts the radio messages the requests of a client would cause on
// a bridge and records every moment a sliding window holds more than a bridge
// can take: 25 unicast messages per 1000 ms, 9 group messages per 3000 ms.
//
// Counting follows the client's own rules: a PUT of a light's state causes one
// unicast message for each of "on", "bri", "xy" and "ct" and one for "hue"
// and "sat" together; a PUT of a group's action as many group messages (one
// for a scene recall); everything else none.
//
// Requests arrive a little later than their client sent them, by a varying
// amount: the windows are shortened by a tolerance (20 ms by default), so
// that a client that keeps the limits is never reported for that jitter.
//
// Not thread-safe: the simulator calls it under its lock.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "simulator/core/Json.h"

namespace zubsim {

struct MessageCount {
  int unicast = 0;
  int group = 0;
};

struct RateViolation {
  std::chrono::steady_clock::time_point time;
  std::string kind;  // "unicast" or "group"
  int in_window;     // messages in the window with this request's
  int limit;
};

class RateGuard {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int UNICAST_LIMIT = 25;
  static constexpr int GROUP_LIMIT = 9;
  static constexpr std::chrono::milliseconds UNICAST_WINDOW{1000};
  static constexpr std::chrono::milliseconds GROUP_WINDOW{3000};

  // The messages method on path (a CLIP path "/api/<user>/...") with body
  // would cause.
  static MessageCount count(const std::string& method, const std::string& path, const std::string& body);
  // The same for a body already parsed (discarded when it is not JSON).
  static MessageCount count_parsed(const std::string& method, const std::string& path, const Json& body);

  void set_tolerance(std::chrono::milliseconds tolerance) { _tolerance = tolerance; }

  // True when messages sent at now stay within both windows.
  bool fits(const MessageCount& messages, Clock::time_point now);
  // Adds messages at now, recording a violation for each window they overfill.
  void add(const MessageCount& messages, Clock::time_point now);

  const std::vector<RateViolation>& violations() const { return _violations; }
  // The most messages a window held so far.
  int unicast_peak() const { return _unicast_peak; }
  int group_peak() const { return _group_peak; }
  void reset();

 private:
  void drop_old(Clock::time_point now);

  std::chrono::milliseconds _tolerance{20};
  std::deque<Clock::time_point> _unicast;
  std::deque<Clock::time_point> _group;
  std::vector<RateViolation> _violations;
  int _unicast_peak = 0;
  int _group_peak = 0;
};

}  // namespace zubsim
