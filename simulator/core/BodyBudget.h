// BodyBudget is what the bodies of all the requests one server has in hand
// may hold together, so that many clients at once cannot multiply the bound
// of a single body. Each request takes a Charge and covers what its body
// holds as it grows; the charge goes back when the Charge ends (once the
// request is answered). A body of at most SMALL_BYTES is always covered, even
// past the budget: ordinary requests are served whatever large ones are in
// hand, and a thousand small ones hold little.
//
// Threads: any; the budget outlives its charges.
#pragma once

#include <cstddef>
#include <mutex>

namespace zubsim {

class BodyBudget {
 public:
  static constexpr std::size_t SMALL_BYTES = 64 * 1024;

  explicit BodyBudget(std::size_t bytes) : _bytes(bytes) {}
  BodyBudget(const BodyBudget&) = delete;
  BodyBudget& operator=(const BodyBudget&) = delete;

  // What one request's body holds, charged against the budget.
  class Charge {
   public:
    explicit Charge(BodyBudget& budget) : _budget(budget) {}
    ~Charge() { _budget.give_back(_charged); }
    Charge(const Charge&) = delete;
    Charge& operator=(const Charge&) = delete;

    // Makes the charge bytes (it never shrinks): false, and nothing more
    // charged, when the budget lacks room for a body of more than
    // SMALL_BYTES.
    bool cover(std::size_t bytes);

   private:
    BodyBudget& _budget;
    std::size_t _charged = 0;
  };

 private:
  bool take(std::size_t more, bool always);
  void give_back(std::size_t bytes);

  const std::size_t _bytes;
  std::mutex _mutex;  // guards _charged
  std::size_t _charged = 0;
};

}  // namespace zubsim
