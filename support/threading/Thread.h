// A Thread owns one platform thread and joins it when the Thread is
// destroyed, so a thread never outlives the object that started it unless it
// was detached on purpose. Move-only.
//
// The thread runs its function through run_guarded (ThreadGuard.h): an
// exception the function lets escape is logged as "Thread: ..." and ends the
// thread quietly instead of the process. Owners whose thread loops over
// pieces of work guard each piece themselves, so the loop goes on.
//
// Threads: a Thread object itself is not synchronised; one owner starts,
// joins and destroys it. A Thread must not be joined or destroyed from the
// thread it runs: where that happens anyway (the last owner of an object is
// dropped on that object's own thread) the thread is detached instead, since
// the join could never finish.
#pragma once

#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

#include "support/threading/ThreadGuard.h"

namespace zubsdk_lib {

class Thread {
 public:
  // An empty Thread: nothing attached, joinable() is false.
  Thread() = default;

  // Starts a platform thread that runs function(args...), guarded. The
  // function and the arguments are copied (moved) as std::thread does.
  template <typename Function, typename... Args,
            typename = std::enable_if_t<!std::is_same_v<std::decay_t<Function>, Thread>>>
  explicit Thread(Function&& function, Args&&... args)
      : _thread([function = std::decay_t<Function>(std::forward<Function>(function)),
                 arguments = std::tuple<std::decay_t<Args>...>(std::forward<Args>(args)...)]() mutable {
          run_guarded("Thread", [&] { std::apply(std::move(function), std::move(arguments)); });
        }) {}

  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  Thread(Thread&& other) noexcept = default;

  // Joins the thread attached here (if any) before taking over other's.
  Thread& operator=(Thread&& other) noexcept;

  // Joins the attached thread (see the class comment for the own-thread case).
  ~Thread();

  // Waits until the attached thread has ended; does nothing when none is
  // attached. Called on the thread itself, it detaches instead.
  void join();

  // Lets the attached thread run on unowned; does nothing when none is attached.
  void detach();

  // Whether a thread is attached (started and neither joined nor detached).
  bool joinable() const;

  // Whether the calling thread is the attached thread.
  bool is_current_thread() const;

 private:
  std::thread _thread;
};

}  // namespace zubsdk_lib
