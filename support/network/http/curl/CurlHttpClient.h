// The IHttpClient on libcurl. One worker thread drives every transfer of the
// client through one multi handle; other threads reach the worker only
// through the message queue and a wake-up byte on a socket pair, so the
// worker sleeps until there is something to do and reacts at once. Each pass
// of the worker hands the transfers it finished to the delivery pool at once;
// building their answers and giving their easy handles back for reuse is left to the pool
// threads, so the worker, which serves every transfer, stays short.
//
// TLS: TLS 1.2 at least with a fixed list of TLS 1.2 suites, trusting only
// the root pinned for the URL's host or else the built-in roots (CABUNDLE),
// unless NetworkConfiguration switches verification off. TLS sessions are
// shared between transfers; connections are reused unless switched off.
//
// Threads: start_request and stop_request from any thread. Each completion
// runs on a thread of the client's delivery pool, never on the worker and
// never inside start_request: an idle pool thread when there is one, a new
// one otherwise, so completions of different transfers run concurrently and
// in no fixed order, and a completion that blocks holds up no other.
// stop_request blocks until the transfer's completion has returned: never
// call it from inside that completion.
//
// Lifetime: the process-wide client is never destroyed. A client that is
// destroyed drops the transfers still running without calling their
// completions, and waits for the completions already under way to return;
// give every handle back with stop_request first.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "support/network/http/IHttpClient.h"
#include "support/network/http/curl/CurlRequest.h"
#include "support/network/http/curl/DeliveryPool.h"
#include "support/network/http/curl/LookBeforeSleep.h"
#include "support/network/http/curl/SpareEasyHandles.h"
#include "support/network/http/curl/WakeUpPair.h"
#include "support/threading/BlockingQueue.h"
#include "support/threading/Thread.h"

namespace zubsdk_lib {

class CurlHttpClient : public IHttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  // Starts the transfer params describe and returns its handle (a
  // CurlRequest) at once. The callback comes exactly once, on a pool thread.
  Handle start_request(const HttpRequestParams& params, Callback callback) override;
  // Aborts the transfer if it still runs (its callback then gets
  // HTTP_REQUEST_ERROR_CANCELED), waits until its callback has returned and
  // frees it. A null handle is ignored.
  void stop_request(Handle handle) override;

  // How long a worker without transfers looks for a message before it waits.
  static constexpr std::chrono::microseconds LOOK_FOR_MESSAGE_TIME{100};

  // The threads that run the completions, for tests of their number.
  const DeliveryPool& get_delivery_pool() const { return *_delivery_pool; }

  // Transfers started and not yet given back with stop_request: zero once
  // every caller has let go of its handles, so a test can tell a leaked one.
  int64_t get_open_transfer_count() const { return _open_transfers.load(); }
  // Waits until no transfer is open or timeout has passed; answers whether
  // none is open.
  bool wait_until_no_transfer_open(std::chrono::milliseconds timeout) const;

 private:
  struct Message {
    enum MessageType : int32_t {
      MESSAGE_TYPE_NONE = 0,  // what pop_front of an empty queue yields
      MESSAGE_TYPE_ADD = 1,   // attach the request's easy handle
      MESSAGE_TYPE_STOP = 2,  // abort the request if still running, then mark it completed
      MESSAGE_TYPE_EXIT = 3,  // end the worker loop
    };
    MessageType type = MESSAGE_TYPE_NONE;
    CurlRequest* request = nullptr;
  };

  void post(Message message);
  void wake_up_executor();
  void thread_method();
  // Worker: handles the queued messages; false once the exit message came.
  bool handle_messages();
  // Worker without transfers: whether a message is queued, or one comes
  // within a short time.
  bool look_for_message();
  // Worker without transfers: waits until a message is queued.
  void wait_for_messages();
  void wait_for_activity();
  // Worker: hands the transfers curl reports done to finish.
  void collect_finished_transfers();
  // Worker: lets go of request with result and queues its delivery for the
  // hand-off at the end of the pass.
  void finish(CurlRequest* request, CURLcode result);

  static void share_lock(CURL* easy, curl_lock_data data, curl_lock_access access, void* user);
  static void share_unlock(CURL* easy, curl_lock_data data, void* user);

  CURLSH* _share_handle = nullptr;
  CURLM* _multi_handle = nullptr;  // worker thread only, once the worker runs
  BlockingQueue<Message> _messages;
  WakeUpPair _wake_up_pair;
  int _running_transfers = 0;  // worker thread only
  // The deliveries of the transfers finished in the worker's current pass;
  // worker thread only, emptied by each hand-off, its room kept.
  std::vector<std::function<void()>> _deliveries;
  // Raised by the worker while it is in (or about to enter) the multi wait,
  // where only a byte on the pair wakes it.
  std::atomic<bool> _worker_in_wait{false};
  // Counts the messages posted, so an idle worker sees a new one without
  // taking the queue's lock.
  std::atomic<uint32_t> _posted{0};
  // Easy handles of finished transfers, reset for the next ones; emptied by
  // the destructor once every delivery has given its handle back.
  SpareEasyHandles _spare_easy_handles;
  // Whether the worker looks for a message before it waits; worker only.
  LookBeforeSleep _look_for_message{LOOK_FOR_MESSAGE_TIME};
  // The threads that run the completions; emptied by the destructor right
  // after the worker has ended, so no delivery outlives the client.
  std::unique_ptr<DeliveryPool> _delivery_pool = std::make_unique<DeliveryPool>();
  // Raised by start_request, lowered by stop_request once the handle is freed.
  std::atomic<int64_t> _open_transfers{0};
  // Told when the count of open transfers reaches zero; the mutex guards
  // nothing but the wait on it.
  mutable std::mutex _none_open_mutex;
  mutable std::condition_variable _none_open;
  // Started last, joined first: everything above exists while it runs.
  Thread _worker;
};

}  // namespace zubsdk_lib
