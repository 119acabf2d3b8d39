#include "support/chrono/Clock.h"

namespace zubsdk_lib {

namespace {
// The system clock needs nothing beyond the base's bodies.
class SystemClock final : public Clock {};
}  // namespace

Date Clock::now() const { return Date(); }

Clock::SteadyTimePoint Clock::steady_now() const { return std::chrono::steady_clock::now(); }

bool Clock::wait_until(std::unique_lock<std::mutex>& lock, std::condition_variable& condition,
                       SteadyTimePoint deadline, const std::function<bool()>& stop_waiting) const {
  return condition.wait_until(lock, deadline, stop_waiting);
}

const std::shared_ptr<Clock>& Clock::system() {
  // Deliberately leaked: threads still keeping time at exit may use it.
  static const auto* const clock = new std::shared_ptr<Clock>(std::make_shared<SystemClock>());
  return *clock;
}

}  // namespace zubsdk_lib
