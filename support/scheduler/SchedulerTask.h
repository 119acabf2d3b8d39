// A SchedulerTask is work a Scheduler runs by id: a method, an interval and
// whether it runs again after each interval. A plain value; the scheduler
// keeps its own copy.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace zubsdk_lib {

class SchedulerTask {
 public:
  // Id 0, interval 0, one-shot, no method.
  SchedulerTask() = default;
  // A recurring task.
  SchedulerTask(std::int32_t id, std::uint32_t interval_ms, std::function<void()> method)
      : _id(id), _interval_ms(interval_ms), _recurring(true), _method(std::move(method)) {}

  std::int32_t get_id() const { return _id; }
  void set_id(std::int32_t id) { _id = id; }
  std::uint32_t get_interval_ms() const { return _interval_ms; }
  void set_interval_ms(std::uint32_t interval_ms) { _interval_ms = interval_ms; }
  bool is_recurring() const { return _recurring; }
  void set_recurring(bool recurring) { _recurring = recurring; }
  std::function<void()> get_method() const { return _method; }
  void set_method(std::function<void()> method) { _method = std::move(method); }

  // Runs the method; a task without one does nothing.
  void operator()() const {
    if (_method) {
      _method();
    }
  }

 private:
  std::int32_t _id = 0;
  std::uint32_t _interval_ms = 0;
  bool _recurring = false;
  std::function<void()> _method;
};

}  // namespace zubsdk_lib
