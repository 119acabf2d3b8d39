// A Thread owns one platform thread and joins it when the Thread is
// destroyed, so a thread never outlives the object that started it unless it
// was detached on purpose. Move-only.
//
// Threads: a Thread object itself is not synchronised; one owner starts,
// joins and destroys it. A Thread must not be joined or destroyed from the
// thread it runs: where that happens anyway (the last owner of an object is
// dropped on that object's own thread) the thread is detached instead, since
// the join could never finish.
#pragma once

#include <thread>
#include <utility>

namespace zubsdk_lib {

class Thread {
 public:
  // An empty Thread: nothing attached, joinable() is false.
  Thread() = default;

  // Starts a platform thread that runs function(args...).
  template <typename Function, typename... Args>
  explicit Thread(Function&& function, Args&&... args)
      : _thread(std::forward<Function>(function), std::forward<Args>(args)...) {}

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
