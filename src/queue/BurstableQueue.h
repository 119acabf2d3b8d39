// BurstableQueue is a sliding window of send time points: at most
// maximum_count messages may lie within any window of window_ms. It says
// how long a new batch of messages must wait to keep that, and records the
// batches sent. Time points are the steady readings of the queue's clock.
//
// A time point counts while it is less than a whole window old: one sent at
// t no longer counts at t + window. So the earliest time calculate_wait_time
// answers is a fixed point: asked again at that time (after update), it
// answers that nothing need wait.
//
// Not locked: its owner (the queue's rate limiter, under the queue mutex)
// guards it.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>

#include "support/chrono/Clock.h"

namespace zubsdk {

class BurstableQueue {
 public:
  using TimePoint = zubsdk_lib::Clock::SteadyTimePoint;

  BurstableQueue(int maximum_count, int window_ms);

  // Drops the time points that are a whole window old or older at now.
  void update(TimePoint now);

  // Whether count more messages would overfill the window as it stands (call
  // update first). When they would, *out becomes the earliest time point at
  // which they fit: when enough of the oldest points have aged out.
  bool calculate_wait_time(int count, TimePoint* out) const;

  // Records count messages sent at time.
  void push_timestamps(int count, TimePoint time);

  std::size_t size() const { return _time_points.size(); }
  int get_maximum_count() const { return _maximum_count; }
  std::chrono::milliseconds get_window() const { return _window; }

 private:
  std::deque<TimePoint> _time_points;  // oldest first
  int _maximum_count;
  std::chrono::milliseconds _window;
};

}  // namespace zubsdk
