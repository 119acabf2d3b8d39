/*
 * Turns requests into message counts and holds those counts against two sliding windows of send
 * times. Counting is static and touches no state; fits asks whether a count has room without
 * recording it, while add records it even over the limit. Both take the time from their caller and
 * drop expired entries first. A queue holds one time per message, so its size is the window's
 * load.
 */
#include "simulator/core/RateGuard.h"

#include <algorithm>

#include "simulator/core/ClipRoutes.h"

namespace zubsim {

constexpr std::chrono::milliseconds RateGuard::UNICAST_WINDOW;
constexpr std::chrono::milliseconds RateGuard::GROUP_WINDOW;

namespace {

// Attributes that each cost one message; "hue" and "sat" share one.
constexpr const char* SINGLE_MESSAGE_ATTRIBUTES[] = {"on", "bri", "xy", "ct"};

// A null attribute counts as absent, and a body that is no object costs nothing:
// {"on":true,"bri":null,"hue":5,"sat":9} gives 2.
int state_messages(const Json& body) {
  if (!body.is_object()) return 0;
  int messages = 0;
  for (const char* name : SINGLE_MESSAGE_ATTRIBUTES) {
    auto found = body.find(name);
    if (found != body.end() && !found->is_null()) ++messages;
  }
  auto hue = body.find("hue");
  auto sat = body.find("sat");
  if ((hue != body.end() && !hue->is_null()) || (sat != body.end() && !sat->is_null())) ++messages;
  return messages;
}

}  // namespace

MessageCount RateGuard::count(const std::string& method, const std::string& path, const std::string& body) {
  if (method != "PUT" || too_costly_to_parse(measure_json(body))) return MessageCount();
  // Without exceptions, malformed text parses to a discarded value, which counts as no messages.
  return count_parsed(method, path, Json::parse(body, nullptr, false));
}

MessageCount RateGuard::count_parsed(const std::string& method, const std::string& path, const Json& body) {
  MessageCount messages;
  if (method != "PUT") return messages;
  std::map<std::string, std::string> params;
  if (match_pattern("/api/:user/lights/:id/state", path, &params)) {
    messages.unicast = state_messages(body);
  } else if (match_pattern("/api/:user/groups/:id/action", path, &params)) {
    // A scene key settles the cost at 1 whatever stands beside it.
    messages.group = body.is_object() && body.contains("scene") ? 1 : state_messages(body);
  }
  return messages;
}

void RateGuard::drop_old(Clock::time_point now) {
  // Stops at the first entry young enough, so times must be added in ascending order.
  const auto drop = [now](std::deque<Clock::time_point>* window, Clock::duration length) {
    while (!window->empty() && window->front() <= now - length) window->pop_front();
  };
  // With the default tolerance a unicast message sent at 0 ms is gone at 980 ms.
  drop(&_unicast, UNICAST_WINDOW - _tolerance);
  drop(&_group, GROUP_WINDOW - _tolerance);
}

bool RateGuard::fits(const MessageCount& messages, Clock::time_point now) {
  drop_old(now);
  // With 23 unicast messages held, 2 more fit and 3 do not.
  return static_cast<int>(_unicast.size()) + messages.unicast <= UNICAST_LIMIT &&
         static_cast<int>(_group.size()) + messages.group <= GROUP_LIMIT;
}

void RateGuard::add(const MessageCount& messages, Clock::time_point now) {
  if (messages.unicast == 0 && messages.group == 0) return;
  drop_old(now);
  _unicast.insert(_unicast.end(), messages.unicast, now);
  _group.insert(_group.end(), messages.group, now);
  const int unicast = static_cast<int>(_unicast.size());
  const int group = static_cast<int>(_group.size());
  _unicast_peak = std::max(_unicast_peak, unicast);
  _group_peak = std::max(_group_peak, group);
  // One request records at most one violation per window, and only for a window it adds to: 24
  // held plus 4 gives a single entry with 28.
  if (messages.unicast > 0 && unicast > UNICAST_LIMIT) {
    _violations.push_back({now, "unicast", unicast, UNICAST_LIMIT});
  }
  if (messages.group > 0 && group > GROUP_LIMIT) _violations.push_back({now, "group", group, GROUP_LIMIT});
}

// The tolerance stays as set.
void RateGuard::reset() {
  _unicast.clear();
  _group.clear();
  _violations.clear();
  _unicast_peak = 0;
  _group_peak = 0;
}

}  // namespace zubsim
