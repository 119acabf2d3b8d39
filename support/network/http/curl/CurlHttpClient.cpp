#include "support/network/http/curl/CurlHttpClient.h"

#include <chrono>
#include <mutex>

#include "support/logging/Log.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk_lib {

namespace {

// Guards the data every client's share handle shares (TLS sessions), for
// every lock request libcurl makes, whatever data and access kind it names.
std::mutex curl_mutex;

// How long the worker sleeps at most: long with a wake-up pair, which wakes
// it at once, short without one, where polling is all it has.
constexpr int WAIT_WITH_WAKE_UP_MS = 10000;
constexpr int WAIT_WITHOUT_WAKE_UP_MS = 100;

}  // namespace

CurlHttpClient::CurlHttpClient() {
  curl_global_init(CURL_GLOBAL_ALL);
  _share_handle = curl_share_init();
  curl_share_setopt(_share_handle, CURLSHOPT_LOCKFUNC, &CurlHttpClient::share_lock);
  curl_share_setopt(_share_handle, CURLSHOPT_UNLOCKFUNC, &CurlHttpClient::share_unlock);
  curl_share_setopt(_share_handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  _multi_handle = curl_multi_init();
  // Libcurl versions that dropped HTTP/1.1 pipelining ignore this; connection
  // reuse still applies.
  curl_multi_setopt(_multi_handle, CURLMOPT_PIPELINING, 1L);
  _worker = Thread(&CurlHttpClient::thread_method, this);
}

CurlHttpClient::~CurlHttpClient() {
  post({Message::MESSAGE_TYPE_EXIT, nullptr});
  _worker.join();
  // No delivery starts any more: wait for those under way.
  _delivery_pool.reset();
  // The kept handles are attached to the share handle.
  _spare_easy_handles.clear();
  curl_multi_cleanup(_multi_handle);
  curl_share_cleanup(_share_handle);
  curl_global_cleanup();
}

IHttpClient::Handle CurlHttpClient::start_request(const HttpRequestParams& params, Callback callback) {
  _open_transfers.fetch_add(1);
  auto* request = new CurlRequest(params, std::move(callback), _spare_easy_handles);
  if (request->get_easy_handle() != nullptr) {
    curl_easy_setopt(request->get_easy_handle(), CURLOPT_SHARE, _share_handle);
    curl_easy_setopt(request->get_easy_handle(), CURLOPT_PRIVATE, request);
  }
  post({Message::MESSAGE_TYPE_ADD, request});
  return request;
}

void CurlHttpClient::stop_request(Handle handle) {
  if (handle == nullptr) {
    return;
  }
  auto* request = static_cast<CurlRequest*>(handle);
  // A finished transfer is out of the worker's hands: the stop message would
  // only mark it completed, so the round trip through the worker is skipped.
  // Usually the handle comes back from a completion, so this is the common case.
  if (!request->is_finished()) {
    post({Message::MESSAGE_TYPE_STOP, request});
    request->wait_completed();
  }
  request->wait_delivered();
  delete request;
  if (_open_transfers.fetch_sub(1) == 1) {
    // Under the lock, so a waiter that has just seen a count above zero is
    // already waiting when told.
    std::lock_guard<std::mutex> lock(_none_open_mutex);
    _none_open.notify_all();
  }
}

bool CurlHttpClient::wait_until_no_transfer_open(std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_none_open_mutex);
  return _none_open.wait_for(lock, timeout, [this] { return _open_transfers.load() == 0; });
}

void CurlHttpClient::post(Message message) {
  _messages.push_back(message);
  _posted.fetch_add(1, std::memory_order_release);
  // Only a worker inside the multi wait needs the byte; one blocked on the
  // queue wakes from the push itself. The flag is raised before the worker
  // looks at the queue, and both sides pass the queue's lock, so a message the
  // worker's look missed always sees the flag raised.
  if (_worker_in_wait.load()) {
    wake_up_executor();
  }
}

void CurlHttpClient::wake_up_executor() { _wake_up_pair.wake_up(); }

void CurlHttpClient::share_lock(CURL*, curl_lock_data, curl_lock_access, void*) { curl_mutex.lock(); }

void CurlHttpClient::share_unlock(CURL*, curl_lock_data, void*) { curl_mutex.unlock(); }

void CurlHttpClient::thread_method() {
  for (;;) {
    if (_running_transfers == 0) {
      wait_for_messages();
    }
    bool go_on = true;
    // A pass that throws is logged and the worker goes on: every transfer
    // and every caller waiting for one depends on this thread.
    run_guarded(
        "CurlHttpClient",
        [this, &go_on] {
          go_on = handle_messages();
          if (go_on) {
            // Performing first starts newly added transfers at once and finds
            // the stopped ones gone; waiting only while transfers run keeps an
            // idle worker on the queue, where a message wakes it without a
            // byte on the pair.
            curl_multi_perform(_multi_handle, &_running_transfers);
            collect_finished_transfers();
          }
          // Every transfer this pass finished goes to the pool in one hand-off.
          _delivery_pool->run_all(_deliveries);
        },
        log::LOG_COMPONENT_TYPE_NETWORK);
    if (!go_on) {
      return;
    }
    // With transfers running the worker goes straight back to their sockets:
    // looking for a caller's next transfer here would leave the answers of
    // the others unread meanwhile, and make every pass wait for one caller's
    // round trip through its completion. A message posted during the wait
    // comes with a byte on the pair.
    if (_running_transfers > 0) {
      wait_for_activity();
    }
  }
}

void CurlHttpClient::finish(CurlRequest* request, CURLcode result) {
  request->finish(result);
  _deliveries.emplace_back([request] { request->deliver(); });
}

bool CurlHttpClient::handle_messages() {
  for (Message message = _messages.pop_front(); message.type != Message::MESSAGE_TYPE_NONE;
       message = _messages.pop_front()) {
    CurlRequest* request = message.request;
    switch (message.type) {
      case Message::MESSAGE_TYPE_ADD:
        if (request->get_easy_handle() == nullptr ||
            curl_multi_add_handle(_multi_handle, request->get_easy_handle()) != CURLM_OK) {
          finish(request, CURLE_FAILED_INIT);
        }
        break;
      case Message::MESSAGE_TYPE_STOP:
        // A finished request belongs to its delivery: only the mark is left.
        if (!request->is_finished()) {
          curl_multi_remove_handle(_multi_handle, request->get_easy_handle());
          finish(request, CURLE_ABORTED_BY_CALLBACK);
        }
        request->mark_completed();
        break;
      case Message::MESSAGE_TYPE_EXIT:
        return false;
      default:
        break;
    }
  }
  return true;
}

bool CurlHttpClient::look_for_message() {
  // A message queued after the count was read changes it; one queued before
  // is found in the queue.
  const uint32_t seen = _posted.load(std::memory_order_acquire);
  if (!_messages.empty()) {
    return true;
  }
  const std::chrono::microseconds look = _look_for_message.next();
  if (look.count() == 0) {
    return false;
  }
  const auto until = std::chrono::steady_clock::now() + look;
  bool found = false;
  while (!found && std::chrono::steady_clock::now() < until) {
    found = _posted.load(std::memory_order_relaxed) != seen;
  }
  _look_for_message.record(found);
  return found;
}

void CurlHttpClient::wait_for_messages() {
  // A caller answering a completion often starts its next transfer at once:
  // looking for it before sleeping spares that transfer the wake-up.
  if (!look_for_message()) {
    _messages.wait_for_data();
  }
}

void CurlHttpClient::wait_for_activity() {
  if (!_wake_up_pair.is_valid()) {
    curl_multi_wait(_multi_handle, nullptr, 0, WAIT_WITHOUT_WAKE_UP_MS, nullptr);
    return;
  }
  curl_waitfd wake_up{};
  wake_up.fd = _wake_up_pair.get_wait_descriptor();
  wake_up.events = CURL_WAIT_POLLIN;
  _worker_in_wait.store(true);
  // A message queued before the flag was raised got no byte: handle it now.
  if (_messages.empty()) {
    curl_multi_wait(_multi_handle, &wake_up, 1, WAIT_WITH_WAKE_UP_MS, nullptr);
  }
  _worker_in_wait.store(false);
  if ((wake_up.revents & CURL_WAIT_POLLIN) != 0) {
    _wake_up_pair.drain();
  }
}

void CurlHttpClient::collect_finished_transfers() {
  int remaining = 0;
  while (CURLMsg* message = curl_multi_info_read(_multi_handle, &remaining)) {
    if (message->msg != CURLMSG_DONE) {
      continue;
    }
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    curl_multi_remove_handle(_multi_handle, easy);
    CurlRequest* request = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
    if (request != nullptr) {
      finish(request, result);
    }
  }
}

}  // namespace zubsdk_lib
