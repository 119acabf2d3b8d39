// The Linux body of the URL transport: one libcurl easy transfer per task,
// driven through a multi handle on the task's own thread, so that cancel()
// can wake the transfer at once (curl_multi_wakeup).
#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cmath>
#include <mutex>
#include <thread>

#include "wrappers/objc/platform/UrlTask.h"

namespace zubsdk_ios {
namespace {

bool url_task_text_has_line_break(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

long url_task_milliseconds(double seconds) {
  return seconds > 0 ? static_cast<long>(std::ceil(seconds * 1000.0)) : 0L;
}

// The host part of url, without brackets around an IPv6 address; empty when
// the URL cannot be parsed.
std::string url_task_host(const std::string& url) {
  std::string host;
  CURLU* handle = curl_url();
  if (handle == nullptr) {
    return host;
  }
  char* part = nullptr;
  if (curl_url_set(handle, CURLUPART_URL, url.c_str(), CURLU_DEFAULT_SCHEME) == CURLUE_OK &&
      curl_url_get(handle, CURLUPART_HOST, &part, 0) == CURLUE_OK && part != nullptr) {
    host = part;
    curl_free(part);
  }
  curl_url_cleanup(handle);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  return host;
}

class CurlUrlTask : public IUrlTask {
 public:
  CurlUrlTask(UrlTaskRequest request, UrlTaskCompletion completion, ServerTrustHook hook)
      : _request(std::move(request)),
        _completion(std::move(completion)),
        _hook(std::move(hook)),
        _host(url_task_host(_request.url)) {}

  ~CurlUrlTask() override {
    cancel();
    if (_thread.joinable()) {
      _thread.join();
    }
  }

  void resume() override {
    std::lock_guard<std::mutex> lock(_mutex);
    start_locked();
  }

  void cancel() override {
    std::lock_guard<std::mutex> lock(_mutex);
    _cancelled = true;
    if (_multi != nullptr) {
      curl_multi_wakeup(_multi);
    }
    // A task cancelled before it started still reports, once.
    start_locked();
  }

 private:
  void start_locked() {
    if (!_started) {
      _started = true;
      _thread = std::thread([this] { run(); });
    }
  }

  void run() {
    UrlTaskResult result = perform();
    if (_completion) {
      _completion(std::move(result));
    }
  }

  UrlTaskResult perform() {
    UrlTaskResult result;
    result.error_code = URL_TASK_UNKNOWN_ERROR;
    if (_cancelled.load()) {
      result.error_code = URL_TASK_CANCELLED;
      return result;
    }
    for (const auto& header : _request.headers) {
      if (url_task_text_has_line_break(header.first) || url_task_text_has_line_break(header.second)) {
        return result;
      }
    }
    static std::once_flag curl_initialised;
    std::call_once(curl_initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    if (easy == nullptr || multi == nullptr) {
      curl_easy_cleanup(easy);
      curl_multi_cleanup(multi);
      return result;
    }
    for (const auto& header : _request.headers) {
      // "Name;" sends a header with an empty value; "Name:" would remove it.
      const std::string line =
          header.second.empty() ? header.first + ";" : header.first + ": " + header.second;
      headers = curl_slist_append(headers, line.c_str());
    }
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
    AnswerSink sink{&result, _request.max_answer_bytes, 0};
    configure(easy, headers, sink);

    CURLcode code = CURLE_OK;
    curl_multi_add_handle(multi, easy);
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _multi = multi;
    }
    for (;;) {
      if (_cancelled.load()) {
        break;
      }
      int running = 0;
      if (curl_multi_perform(multi, &running) != CURLM_OK) {
        code = CURLE_FAILED_INIT;
        break;
      }
      if (running == 0) {
        int left = 0;
        CURLMsg* message = curl_multi_info_read(multi, &left);
        code = (message != nullptr && message->msg == CURLMSG_DONE) ? message->data.result : CURLE_FAILED_INIT;
        break;
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _multi = nullptr;
    }

    if (_cancelled.load() || _hook_cancelled.load()) {
      result.error_code = URL_TASK_CANCELLED;
    } else {
      result.error_code = platform_error_code(code);
    }
    if (result.error_code == URL_TASK_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      result.status = static_cast<int>(status);
    } else {
      result.header_fields.clear();
      result.body.clear();
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
    return result;
  }

  static int platform_error_code(CURLcode code) {
    switch (code) {
      case CURLE_OK:
        return URL_TASK_OK;
      case CURLE_OPERATION_TIMEDOUT:
        return URL_TASK_TIMED_OUT;
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
        return URL_TASK_CANNOT_FIND_HOST;
      case CURLE_COULDNT_CONNECT:
        return URL_TASK_CANNOT_CONNECT;
      default:
        return URL_TASK_UNKNOWN_ERROR;
    }
  }

  // Where a transfer's answer goes, with what it may take of it.
  struct AnswerSink {
    UrlTaskResult* result;
    std::size_t limit;         // for the body and the header block each
    std::size_t header_bytes;  // of the header block so far
  };

  void configure(CURL* easy, curl_slist* headers, AnswerSink& sink) {
    curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (_request.method == "HEAD") {
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (_request.method != "GET" || !_request.body.empty()) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body.empty() ? "" : reinterpret_cast<const char*>(_request.body.data()));
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, url_task_milliseconds(_request.connect_timeout_seconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, url_task_milliseconds(_request.request_timeout_seconds));
    if (_request.receive_timeout_seconds > 0) {
      // Idle for that long (less than a byte a second) ends the transfer.
      curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                       static_cast<long>(std::ceil(_request.receive_timeout_seconds)));
    }
    if (!_request.proxy_address.empty()) {
      curl_easy_setopt(easy, CURLOPT_PROXY, _request.proxy_address.c_str());
      curl_easy_setopt(easy, CURLOPT_PROXYPORT, static_cast<long>(_request.proxy_port));
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlUrlTask::write_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlUrlTask::write_header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &sink);
    // A declared length past the limit ends the transfer before its body.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.limit));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    if (_hook) {
      // The hook decides; its default handling checks the host itself. The
      // system roots are looked up in the certificate directory as that
      // handling needs them, instead of parsing the whole bundle for every
      // task (a fresh handle per task has no cache, and a pinned server
      // needs no system root at all).
      curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
      curl_easy_setopt(easy, CURLOPT_CAPATH, X509_get_default_cert_dir());
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
      curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &CurlUrlTask::install_verify_callback);
      curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
    } else {
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    }
  }

  // Answering fewer bytes than given ends the transfer (a write error).
  static size_t write_body(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<AnswerSink*>(user);
    const size_t length = size * count;
    if (length > sink->limit - std::min(sink->limit, sink->result->body.size())) {
      return 0;
    }
    sink->result->body.insert(sink->result->body.end(), data, data + length);
    return length;
  }

  static size_t write_header(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<AnswerSink*>(user);
    UrlTaskResult* result = sink->result;
    if (size * count > sink->limit - std::min(sink->limit, sink->header_bytes)) {
      return 0;
    }
    sink->header_bytes += size * count;
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
      line.pop_back();
    }
    if (line.compare(0, 5, "HTTP/") == 0) {
      result->header_fields.clear();  // a new answer (after 100 Continue)
      return size * count;
    }
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
      size_t value_start = line.find_first_not_of(" \t", colon + 1);
      result->header_fields.emplace_back(line.substr(0, colon),
                                         value_start == std::string::npos ? "" : line.substr(value_start));
    }
    return size * count;
  }

  static CURLcode install_verify_callback(CURL*, void* ssl_context, void* user) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(ssl_context), &CurlUrlTask::verify_peer, user);
    return CURLE_OK;
  }

  // Runs during the handshake, on the task's thread.
  static int verify_peer(X509_STORE_CTX* context, void* user) {
    auto* task = static_cast<CurlUrlTask*>(user);
    std::vector<DerBytes> chain;
    X509* leaf = X509_STORE_CTX_get0_cert(context);
    append_der(chain, leaf);
    STACK_OF(X509)* sent = X509_STORE_CTX_get0_untrusted(context);
    for (int i = 0; sent != nullptr && i < sk_X509_num(sent); ++i) {
      X509* certificate = sk_X509_value(sent, i);
      if (leaf == nullptr || X509_cmp(certificate, leaf) != 0) {
        append_der(chain, certificate);
      }
    }
    ServerTrustDisposition disposition = ServerTrustDisposition::CANCEL;
    try {
      disposition = task->_hook(task->_host, chain);
    } catch (...) {
      // A hook that fails refuses the server.
    }
    switch (disposition) {
      case ServerTrustDisposition::USE_CREDENTIAL:
        X509_STORE_CTX_set_error(context, X509_V_OK);
        return 1;
      case ServerTrustDisposition::DEFAULT_HANDLING:
        return default_verify(context, task->_host);
      case ServerTrustDisposition::CANCEL:
        break;
    }
    task->_hook_cancelled = true;
    return 0;
  }

  static int default_verify(X509_STORE_CTX* context, const std::string& host) {
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context);
    unsigned char address[16];
    const bool is_ip = inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
    const int host_set = is_ip ? X509_VERIFY_PARAM_set1_ip_asc(parameters, host.c_str())
                               : X509_VERIFY_PARAM_set1_host(parameters, host.c_str(), host.size());
    return host_set == 1 && X509_verify_cert(context) == 1 ? 1 : 0;
  }

  static void append_der(std::vector<DerBytes>& chain, X509* certificate) {
    if (certificate == nullptr) {
      return;
    }
    unsigned char* der = nullptr;
    const int length = i2d_X509(certificate, &der);
    if (length > 0) {
      chain.emplace_back(der, der + length);
    }
    OPENSSL_free(der);
  }

  const UrlTaskRequest _request;
  const UrlTaskCompletion _completion;
  const ServerTrustHook _hook;
  const std::string _host;
  std::atomic<bool> _cancelled{false};
  std::atomic<bool> _hook_cancelled{false};  // written by the handshake on the task's thread
  std::mutex _mutex;         // guards _started, _thread (starting it) and _multi
  bool _started = false;
  CURLM* _multi = nullptr;   // the running transfer's multi handle, for cancel's wake-up
  std::thread _thread;
};

}  // namespace

std::unique_ptr<IUrlTask> create_platform_url_task(UrlTaskRequest request, UrlTaskCompletion completion,
                                                   ServerTrustHook hook) {
  return std::make_unique<CurlUrlTask>(std::move(request), std::move(completion), std::move(hook));
}

}  // namespace zubsdk_ios
