// Whether another thread of this process has reached a blocking wait, as the
// kernel reports it in /proc. For tests that must know a thread is parked in
// a lock (or a condition variable) that only the test will let go: nothing
// can signal that moment, and a fixed pause proves nothing on a loaded
// machine. Linux only, as the tests are.
//
//   std::atomic<pid_t> stopper_id{0};
//   std::thread stopper([&] { stopper_id = zub_test::current_thread_id(); object.stop(); });
//   ASSERT_TRUE(zub_test::wait_until([&] { return stopper_id.load() != 0; }));
//   ASSERT_TRUE(zub_test::wait_until_blocked_in_futex(stopper_id));  // stop() waits for the lock
//
// process_threads lists the threads alive now, by id with their names, so a
// test can tell the threads started after a moment from those before it;
// process_thread_count only counts them, cheaply enough to sample often.
#pragma once

#include <dirent.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <map>
#include <string>

#include "test_support/WaitUntil.h"

namespace zub_test {

// The kernel's id of the calling thread.
inline pid_t current_thread_id() { return static_cast<pid_t>(syscall(SYS_gettid)); }

// True while thread id of this process sleeps in a futex wait (how a mutex,
// a condition variable or a join blocks).
inline bool is_blocked_in_futex(pid_t id) {
  const std::string task = "/proc/self/task/" + std::to_string(id);
  std::ifstream stat(task + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // "<id> (<name>) <state> ...": the name may hold spaces and parentheses.
  const std::string::size_type name_end = line.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= line.size() || line[name_end + 2] != 'S') return false;
  std::ifstream call(task + "/syscall");
  long number = -1;
  call >> number;  // "running" while on a core: no number
  return number == SYS_futex;
}

// Waits until thread id blocks in a futex wait; false after bound.
inline bool wait_until_blocked_in_futex(pid_t id, std::chrono::milliseconds bound = std::chrono::seconds(20)) {
  return wait_until([id] { return is_blocked_in_futex(id); }, bound);
}

// The threads of this process as the kernel lists them: id -> name (the name
// a thread gave itself, else the executable's). A thread that ends while the
// list is read may be missing or have an empty name.
inline std::map<pid_t, std::string> process_threads() {
  std::map<pid_t, std::string> threads;
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return threads;
  while (dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::string name;
    std::getline(std::ifstream(std::string("/proc/self/task/") + entry->d_name + "/comm"), name);
    threads.emplace(static_cast<pid_t>(std::stol(entry->d_name)), name);
  }
  closedir(tasks);
  return threads;
}

// How many threads this process has now (cheaper than process_threads: no
// names are read).
inline size_t process_thread_count() {
  size_t count = 0;
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) return 0;
  while (dirent* entry = readdir(tasks)) count += entry->d_name[0] == '.' ? 0 : 1;
  closedir(tasks);
  return count;
}

}  // namespace zub_test
