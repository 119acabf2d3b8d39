// One HTTP request on the platform's URL transport: the seam under the watch
// build's HTTP client. A task is made with its request, its completion and an
// optional server-trust hook; resume() starts it, cancel() ends it early. The
// completion is called exactly once, on a transport thread, with the
// platform's error code, and for an answer its status, header fields and body.
//
// Apple body: an ephemeral URL session per task, one data task and a session
// delegate whose server-trust challenge calls the hook. Linux body: a libcurl
// transfer on a thread of its own; the hook is called during the TLS
// handshake, so nothing is sent to a server the hook rejects.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/network/http/HttpRequestParams.h"
#include "wrappers/objc/platform/ServerTrust.h"

namespace zubsdk_ios {

// Platform error codes of a finished task.
constexpr int URL_TASK_OK = 0;
constexpr int URL_TASK_UNKNOWN_ERROR = -1;  // any failure not listed here
constexpr int URL_TASK_CANCELLED = -999;    // cancel(), or the hook cancelled
constexpr int URL_TASK_TIMED_OUT = -1001;
constexpr int URL_TASK_CANNOT_FIND_HOST = -1003;
constexpr int URL_TASK_CANNOT_CONNECT = -1004;

struct UrlTaskRequest {
  std::string method = "GET";
  std::string url;
  // Sent in this order. A name or value holding CR or LF fails the task with
  // URL_TASK_UNKNOWN_ERROR before anything is sent.
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<uint8_t> body;
  // Seconds; 0 leaves the platform's default. The receive time-out ends a
  // transfer that stays idle that long; the request time-out bounds the
  // whole transfer.
  double connect_timeout_seconds = 0;
  double receive_timeout_seconds = 0;
  double request_timeout_seconds = 0;
  // Empty: the platform's proxy settings apply.
  std::string proxy_address;
  int proxy_port = 0;
  // The most bytes of the answer's body, and of its header block, the task
  // takes: an answer that would pass it fails the task with
  // URL_TASK_UNKNOWN_ERROR while it arrives, and a declared length past it
  // before its body is read, so a peer that never ends its answer cannot fill
  // the host's memory. (Apple body: the data delegate cancels the task once
  // the bytes received pass it, and at the response when its expected length
  // does.)
  std::size_t max_answer_bytes = zubsdk_lib::HTTP_MAX_ANSWER_SIZE;
};

struct UrlTaskResult {
  int error_code = URL_TASK_OK;
  int status = 0;  // 0 unless error_code is URL_TASK_OK
  std::vector<std::pair<std::string, std::string>> header_fields;  // as received
  std::vector<uint8_t> body;
};

enum class ServerTrustDisposition {
  USE_CREDENTIAL,   // accept this server
  DEFAULT_HANDLING, // the platform's own evaluation (system roots, host name)
  CANCEL            // refuse: the task ends with URL_TASK_CANCELLED
};

// Called on a transport thread during the handshake of an HTTPS task, with
// the host of the URL and the peer's chain (leaf first, DER).
using ServerTrustHook =
    std::function<ServerTrustDisposition(const std::string& host, const std::vector<DerBytes>& chain_der)>;
using UrlTaskCompletion = std::function<void(UrlTaskResult result)>;

class IUrlTask {
 public:
  // Destroying a task cancels it and waits until its completion has run; so
  // never destroy a task from inside its own completion or hook.
  virtual ~IUrlTask() = default;
  // Starts the task; further calls do nothing.
  virtual void resume() = 0;
  // Ends a running or not yet started task with URL_TASK_CANCELLED; does
  // nothing once the completion was called. Returns without waiting.
  virtual void cancel() = 0;
};

using UrlTaskFactory =
    std::function<std::unique_ptr<IUrlTask>(UrlTaskRequest, UrlTaskCompletion, ServerTrustHook)>;

// Makes a task, not yet started, through the installed factory (the
// platform's transport unless a test installed another). hook may be empty:
// the platform's own evaluation then applies. Thread-safe.
std::unique_ptr<IUrlTask> create_url_task(UrlTaskRequest request, UrlTaskCompletion completion,
                                          ServerTrustHook hook);

// Installs factory for every later create_url_task; an empty function restores
// the platform's transport. For tests.
void set_url_task_factory(UrlTaskFactory factory);

// The platform's transport itself (the Linux body: libcurl).
std::unique_ptr<IUrlTask> create_platform_url_task(UrlTaskRequest request, UrlTaskCompletion completion,
                                                   ServerTrustHook hook);

}  // namespace zubsdk_ios
