/*
 * Keeps reset curl easy handles in a list used as a stack, holding the mutex only while the list
 * changes, so curl's own calls run outside it.
 */
#include "support/network/http/curl/SpareEasyHandles.h"

namespace zubsdk_lib {

CURL* SpareEasyHandles::take() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_handles.empty()) {
      CURL* easy = _handles.back();
      _handles.pop_back();
      return easy;
    }
  }
  return curl_easy_init();
}

void SpareEasyHandles::give_back(CURL* easy) {
  if (easy == nullptr) {
    return;
  }
  // Reset outside the lock: it frees what the last transfer set.
  curl_easy_reset(easy);
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_handles.size() < MAX_SPARE) {
      _handles.push_back(easy);
      return;
    }
  }
  curl_easy_cleanup(easy);
}

void SpareEasyHandles::clear() {
  // Swapping leaves _handles empty, so a repeated call, such as the destructor's, cleans up no
  // handle twice.
  std::vector<CURL*> handles;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    handles.swap(_handles);
  }
  for (CURL* easy : handles) {
    curl_easy_cleanup(easy);
  }
}

}  // namespace zubsdk_lib
