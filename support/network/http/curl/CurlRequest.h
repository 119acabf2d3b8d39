// One transfer of the CurlHttpClient: an easy handle configured from the
// HttpRequestParams it was made from, the answer collected while it runs, and
// the delivery of that answer to the completion callback on a thread of the
// client's delivery pool.
//
// Ownership: created by CurlHttpClient::start_request and handed to the
// caller as the transfer's handle; deleted only by CurlHttpClient::
// stop_request, once the delivered mark is set and, when a stop message was
// sent for it, the completed mark too.
//
// Threads: once its easy handle is attached to the multi handle, only the
// client's worker touches the request, until finish; from then on only the
// pool thread that runs deliver. The marks may be waited for from any thread.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "support/network/http/HttpRequestError.h"
#include "support/network/http/HttpRequestParams.h"
#include "support/network/http/HttpResponse.h"
#include "support/network/http/IHttpClient.h"
#include "support/network/http/curl/CompletionMark.h"
#include "support/network/http/curl/SpareEasyHandles.h"

namespace zubsdk_lib {

class CurlRequest {
 public:
  // How many redirects a transfer follows before it fails.
  static constexpr long MAX_REDIRECTS = 5;
  // The TLS 1.2 suites offered (TLS 1.3 has its own, all of them strong).
  static constexpr const char* CIPHER_LIST =
      "ECDHE-RSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-SHA256:ECDHE-RSA-AES128-SHA:ECDHE-RSA-AES256-GCM-SHA384:"
      "ECDHE-RSA-AES256-SHA384:ECDHE-RSA-AES256-SHA:AES128-GCM-SHA256:AES128-SHA256:AES128-SHA:"
      "AES256-GCM-SHA384:AES256-SHA256:AES256-SHA";

  // Configures an easy handle from params (see the class comment). When
  // no easy handle can be made, or a header field's name or value holds a CR
  // or LF (which would let it add fields of its own; an error line names the
  // field, never the value), get_easy_handle() is null and the transfer ends
  // with HTTP_REQUEST_ERROR_OTHER once it is added, with nothing sent.
  // The easy handle is taken from spares and given back to them once the
  // answer is built; spares must outlive the request.
  CurlRequest(const HttpRequestParams& params, IHttpClient::Callback callback, SpareEasyHandles& spares);
  ~CurlRequest();
  CurlRequest(const CurlRequest&) = delete;
  CurlRequest& operator=(const CurlRequest&) = delete;

  // Null when the request was refused, and once deliver has run.
  CURL* get_easy_handle() const { return _easy_handle; }

  // Worker thread, once the easy handle is out of the multi handle (or was
  // never in it): records the outcome of the transfer and lets go of the
  // request. deliver must run next, on a pool thread.
  void finish(CURLcode result);

  // Pool thread, after finish: builds the answer from what the easy handle
  // collected, gives the easy handle back, calls the callback once and sets the
  // delivered mark. The work is done here rather than in finish to keep the
  // worker, which serves every transfer, short.
  void deliver();

  // Any thread: whether finish has run, so the worker has let go of the
  // request and only its delivery may still be under way.
  bool is_finished() const { return _finished.load(std::memory_order_acquire); }

  void mark_completed() { _completed.set(); }
  void wait_completed() { _completed.wait(); }
  void wait_delivered() { _delivered.wait(); }

  // What a transfer received of one part of its answer (the header block or
  // the body), and the most of it the transfer keeps.
  struct ReceivedText {
    std::string text;
    std::size_t limit = HTTP_MAX_ANSWER_SIZE;
    // Set by the write that would have taken text past limit; text is then
    // emptied, so a refused answer holds no memory and delivers no part.
    bool over_limit = false;
  };

  // The most of an answer's body a transfer made from params keeps: its
  // max_body_size when one is set below HTTP_MAX_ANSWER_SIZE, else that.
  static std::size_t body_limit(const HttpRequestParams& params);

  // Appends size * count bytes to the ReceivedText at target and reports
  // them all consumed, unless they would take it past its limit: then it
  // reports none, which ends the transfer with CURLE_WRITE_ERROR at once,
  // and marks the text over its limit. Called for every piece received: one
  // comparison beside the append.
  static size_t write_callback(char* data, size_t size, size_t count, void* target);

  // Stores the header fields of the last response in block (a transfer that
  // met a 100 answer or followed redirects received several) in response:
  // name up to the first ':' as received, value trimmed of blanks, tabs, CR
  // and LF. Lines without ':' (status lines) are skipped.
  static void process_response_headers(const std::string& block, HttpResponse& response);

 private:
  void set_tls_options(const std::string& url);
  void set_body_options(const HttpRequestParams& params);
  void cleanup();

  SpareEasyHandles* _spares;  // where the easy handle comes from and goes back to
  CURL* _easy_handle = nullptr;
  curl_slist* _header_list = nullptr;
  curl_mime* _form = nullptr;
  // The pinned root trusted by this transfer, kept alive while the transfer
  // runs even when the pin is removed meanwhile; null with the built-in roots.
  std::shared_ptr<const std::string> _pinned_root;
  ReceivedText _header_block;
  ReceivedText _body;
  IHttpClient::Callback _callback;
  HttpRequestError _error;
  HttpResponse _response;
  CURLcode _result = CURLE_OK;         // set by finish
  std::atomic<bool> _finished{false};  // set by finish, never cleared
  CompletionMark _completed;  // set by the worker once the stop message is handled
  CompletionMark _delivered;  // set by the pool thread once the callback returned
};

}  // namespace zubsdk_lib
