/*
 * Keeps one mutex-guarded total that charges raise as bodies grow and lower when they end.
 */
#include "simulator/core/BodyBudget.h"

namespace zubsim {

bool BodyBudget::Charge::cover(std::size_t bytes) {
  if (bytes <= _charged) return true;
  // Growing from 60,000 to 70,000 bytes asks for 10,000 more, refusable because 70,000 exceeds
  // SMALL_BYTES.
  if (!_budget.take(bytes - _charged, bytes <= SMALL_BYTES)) return false;
  _charged = bytes;
  return true;
}

bool BodyBudget::take(std::size_t more, bool always) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (!always && _charged + more > _bytes) return false;
  _charged += more;
  return true;
}

void BodyBudget::give_back(std::size_t bytes) {
  std::lock_guard<std::mutex> lock(_mutex);
  _charged -= bytes;
}

}  // namespace zubsim
