// Runs the HTTP requests of one owner (a bridge or portal connection) on one
// worker thread. The executor keeps a registry of the requests it accepted,
// sends a request again at once after a transport failure while retries are
// left, lets the owner retry from a completion callback with add(info), and
// can be stopped so that the owner can wait until every accepted exchange has
// finished. The requests themselves belong to the owner.
//
// Threads: add, set_max_retries and start from any thread. Completion
// callbacks run on transport threads. stop and request_canceled block until
// completions have unregistered requests: never call them from inside a
// completion callback of this executor.
//
// Lifecycle: stop (registry empty) before destruction; destruction then drops
// worker tasks that never ran. Requests may outlive the executor.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "support/network/http/File.h"
#include "support/network/http/HttpRequestExecutorLink.h"
#include "support/network/http/HttpRequestError.h"
#include "support/network/http/IHttpResponse.h"
#include "support/threading/ThreadPool.h"

namespace zubsdk_lib {

class HttpRequest;

// One accepted exchange, as handed to its completion callback.
class IRequestInfo {
 public:
  virtual ~IRequestInfo() = default;
  virtual HttpRequest* get_request() const = 0;
  // The automatic retries still allowed.
  virtual int32_t retry_countdown() const = 0;
};

class HttpRequestExecutor {
 public:
  enum RequestType {
    REQUEST_TYPE_GET = 0,
    REQUEST_TYPE_PUT = 1,
    REQUEST_TYPE_POST = 2,
    REQUEST_TYPE_DELETE = 3,
  };

  // Called once per exchange with the last outcome (on a transport thread).
  using Callback = std::function<void(const HttpRequestError& error, const IHttpResponse& response,
                                      std::shared_ptr<IRequestInfo> info)>;

  explicit HttpRequestExecutor(int32_t max_retries);
  ~HttpRequestExecutor();

  HttpRequestExecutor(const HttpRequestExecutor&) = delete;
  HttpRequestExecutor& operator=(const HttpRequestExecutor&) = delete;

  // Applies to exchanges added afterwards.
  void set_max_retries(int32_t max_retries);

  // Registers request (not owned; it must stay alive until its callback has
  // run or it is cancelled) and schedules the exchange. path is only logged;
  // body may be null (sent as empty); file is borrowed and may be null.
  // callback may be empty.
  void add(HttpRequest* request, RequestType type, Callback callback, const char* path, const char* body,
           File* file);
  // Sends info's request once more: meant for the completion callback of
  // that very exchange. Uses up one of its retries.
  void add(const std::shared_ptr<IRequestInfo>& info);

  // Answers arriving from now on count as canceled (no retry; the callback
  // still gets the real error). Returns when the registry is empty.
  void stop();
  // Clears the stopped mark.
  void start();

  // Returns when request is no longer registered. Called by HttpRequest::cancel.
  void request_canceled(HttpRequest* request);

 private:
  class RequestInfo;

  void add_request(HttpRequest* request, const std::shared_ptr<RequestInfo>& info);  // registry mutex held
  void remove_request(HttpRequest* request);                                         // registry mutex held
  HttpRequest* get_request(const std::shared_ptr<RequestInfo>& info);
  void schedule(const std::shared_ptr<RequestInfo>& info);  // posts execute to the worker
  void execute(const std::shared_ptr<RequestInfo>& info);
  void handle_response(const HttpRequestError& error, const IHttpResponse& response,
                       const std::shared_ptr<RequestInfo>& info);

  // Handed to every registered request; detached by the destructor.
  const std::shared_ptr<HttpRequestExecutorLink> _link;
  ThreadPool _worker_pool;
  std::atomic<int32_t> _max_retries;
  std::atomic<bool> _stopped{false};
  std::mutex _registry_mutex;  // guards _registry, the add counts of its records and _executing
  // Signalled whenever a request leaves _registry or the worker leaves a request.
  std::condition_variable _registry_condition;
  std::map<HttpRequest*, std::shared_ptr<RequestInfo>> _registry;
  // The request the worker is calling into, or null. Waiters for a request
  // also wait for this: its answer can arrive, and unregister it, before
  // do_request has returned on the worker, and the owner must not destroy
  // the request while the worker still uses it.
  HttpRequest* _executing = nullptr;
};

}  // namespace zubsdk_lib
