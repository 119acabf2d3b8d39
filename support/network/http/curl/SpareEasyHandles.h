// Easy handles kept between the transfers of one CurlHttpClient. A new
// handle costs allocations on the way in (its state, and the receive buffer
// its first transfer allocates on the worker) and frees on the way out; a
// handle given back is reset to its defaults and kept for the next transfer.
// The reset clears every option and the answer's information (status code
// included) and the authentication state; what a handle keeps is its buffers
// and the share handle it was attached to. Connections belong to the multi
// handle either way.
//
// Threads: take and give_back from any thread; clear when no handle is in use
// any more.
#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <mutex>
#include <vector>

namespace zubsdk_lib {

class SpareEasyHandles {
 public:
  // Handles kept at most; one given back beyond that is cleaned up.
  static constexpr size_t MAX_SPARE = 16;

  SpareEasyHandles() = default;
  ~SpareEasyHandles() { clear(); }
  SpareEasyHandles(const SpareEasyHandles&) = delete;
  SpareEasyHandles& operator=(const SpareEasyHandles&) = delete;

  // A handle with default options: a kept one, or else a new one; null when
  // none can be made. The caller owns it until it gives it back.
  CURL* take();
  // Resets easy, which no multi handle may hold, and keeps it, or cleans it
  // up when MAX_SPARE are kept already. A null handle is ignored.
  void give_back(CURL* easy);
  // Cleans up every kept handle: before the share handle they may still be
  // attached to is cleaned up.
  void clear();

 private:
  std::mutex _mutex;  // guards _handles
  std::vector<CURL*> _handles;
};

}  // namespace zubsdk_lib
