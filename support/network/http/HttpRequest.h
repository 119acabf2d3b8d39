// An HTTP request sent through the process-wide IHttpClient. A request object
// is reused: each verb gives the previous transfer's handle back to the
// client (aborting that transfer if it still runs, and waiting for its
// callback) and starts a new one. At most one transfer is in progress.
//
// Threads: the verbs, cancel and destruction may come from any thread, one
// at a time per request, but never from inside the request's own completion
// callback (they wait for that callback to return). Completion callbacks run
// on a transport thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "support/network/http/HttpRequestBase.h"
#include "support/network/http/IHttpClient.h"

namespace zubsdk_lib {

// The process-wide client: the installed one, else the default transport,
// created on first use and never destroyed. Null only when no client is
// installed and no default transport can be created.
IHttpClient* get_http_client();

class HttpRequest : public HttpRequestBase {
 public:
  HttpRequest(const std::string& url, int32_t connect_timeout, int32_t receive_timeout, int32_t request_timeout,
              bool log = true, HttpRequestSecurityLevel security_level = HTTP_REQUEST_SECURITY_LEVEL_NORMAL);
  // Cancels: a running transfer is aborted and its callback has returned
  // before the object goes.
  ~HttpRequest() override;

  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // Installs embedding code's own client (not owned; it must outlive every
  // request). Allowed once, before the first request of the process: when a
  // client already exists, logs "An http client was already defined." and
  // keeps the existing one.
  static void set_http_client(IHttpClient* client);

  void cancel() override;
  // Always returns 0. Without any client the callback is called at once, on
  // the calling thread, with HTTP_REQUEST_ERROR_OTHER.
  int32_t do_request_internal(const std::string& method, const std::string& body, File* file,
                              HttpRequestCallback callback) override;

 private:
  std::mutex _mutex;  // guards _handle: starting and stopping this request's transfer
  IHttpClient::Handle _handle = nullptr;  // the current transfer, given back on the next verb, cancel or destruction
};

}  // namespace zubsdk_lib
