#include "src/queue/BurstableQueue.h"

#include <algorithm>

namespace zubsdk {

BurstableQueue::BurstableQueue(int maximum_count, int window_ms)
    : _maximum_count(maximum_count), _window(window_ms) {}

void BurstableQueue::update(TimePoint now) {
  while (!_time_points.empty() && _time_points.front() + _window <= now) {
    _time_points.pop_front();
  }
}

bool BurstableQueue::calculate_wait_time(int count, TimePoint* out) const {
  const auto held = static_cast<long long>(_time_points.size());
  const long long free = static_cast<long long>(_maximum_count) - held;
  if (free >= count || held == 0) {
    // With nothing held, waiting would not help a batch above the maximum.
    return false;
  }
  // The batch fits once the (count - free) oldest points have aged out.
  const long long index = std::min<long long>(count - free, held) - 1;
  if (out != nullptr) {
    *out = _time_points[static_cast<std::size_t>(index)] + _window;
  }
  return true;
}

void BurstableQueue::push_timestamps(int count, TimePoint time) {
  for (int i = 0; i < count; ++i) {
    _time_points.push_back(time);
  }
}

}  // namespace zubsdk
