#include "support/network/http/curl/CurlRequest.h"

#include <utility>

#include "support/logging/Log.h"
#include "support/network/NetworkConfiguration.h"
#include "support/network/http/curl/CABundle.h"
#include "support/network/http/curl/CurlErrorCode.h"
#include "support/std/util/StringUtil.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk_lib {

namespace {

const char* const HEADER_VALUE_BLANKS = " \t\r\n";
const char* const ALLOWED_PROTOCOLS = "http,https";
const char* const ERROR_MESSAGE_PREFIX = "request finished with curl code ";

// The form field and file name a bridge's updater expects for an upload.
const char* const UPLOAD_FIELD_NAME = "file";
const char* const UPLOAD_FILE_NAME = "file.fw";

bool holds_line_break(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Whether url starts with "http://" in any case of its letters.
bool is_plain_http(const std::string& url) {
  static const char PLAIN_HTTP[] = "http://";
  const size_t length = sizeof(PLAIN_HTTP) - 1;
  if (url.size() < length) return false;
  for (size_t i = 0; i < length; ++i) {
    const char c = url[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != PLAIN_HTTP[i]) return false;
  }
  return true;
}

}  // namespace

CurlRequest::CurlRequest(const HttpRequestParams& params, IHttpClient::Callback callback,
                         SpareEasyHandles& spares)
    : _spares(&spares), _easy_handle(spares.take()), _callback(std::move(callback)) {
  if (_easy_handle == nullptr) {
    return;
  }
  CURL* easy = _easy_handle;
  curl_easy_setopt(easy, CURLOPT_URL, params.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlRequest::write_callback);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &_header_block);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::write_callback);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
  // The write callback bounds what is kept while it arrives; a declared
  // length past the bound is refused before any of the body is read.
  _body.limit = body_limit(params);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_body.limit));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(params.connect_timeout));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(params.request_timeout));
  if (params.receive_timeout > 0) {
    // A peer that goes silent ends the transfer with a time-out instead of
    // holding it open for ever: no byte for that many seconds is too slow.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(params.receive_timeout));
  }
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // This transport is for HTTP only: a URL of any other scheme (file://,
  // for instance, which would hand out a local file as the answer) fails
  // before anything is read or sent, and so does a redirect to one. A
  // redirect must not loop for ever either.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
  if (!NetworkConfiguration::get_reuse_connections()) {
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  }

  set_tls_options(params.url);

  if (!params.proxy_address.empty()) {
    curl_easy_setopt(easy, CURLOPT_PROXY, params.proxy_address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXYPORT, static_cast<long>(params.proxy_port));
  }

  for (const auto& field : params.header_fields) {
    if (holds_line_break(field.first) || holds_line_break(field.second)) {
      // A line break would end the field and let the rest of the text add
      // header fields (or a body) of its own: the transfer is refused and
      // fails once added, with nothing sent. The value may be a secret (a
      // bearer token), so only the name is logged, and only when it is clean.
      log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << "CurlHttpClient: header field "
               << (holds_line_break(field.first) ? std::string("(name with a line break)") : field.first)
               << " holds a line break; request refused" << log::endl;
      cleanup();
      return;
    }
    _header_list = curl_slist_append(_header_list, (field.first + ": " + field.second).c_str());
  }
  if (_header_list != nullptr) {
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _header_list);
  }

  set_body_options(params);
}

CurlRequest::~CurlRequest() { cleanup(); }

void CurlRequest::set_tls_options(const std::string& url) {
  if (NetworkConfiguration::is_ssl_check_disabled()) {
    // Only the chain check goes; the host name is still checked.
    curl_easy_setopt(_easy_handle, CURLOPT_SSL_VERIFYPEER, 0L);
    return;
  }
  // The minimum is TLS 1.2; TLS 1.3 may be negotiated.
  curl_easy_setopt(_easy_handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(_easy_handle, CURLOPT_SSL_CIPHER_LIST, CIPHER_LIST);

  // A plain-HTTP URL opens no TLS connection of its own: no pin applies to
  // it, so the look-up is skipped.
  if (!is_plain_http(url)) {
    _pinned_root = NetworkConfiguration::get_pinned_certificate(url);
  }
  curl_blob roots{};
  if (_pinned_root) {
    roots.data = const_cast<char*>(_pinned_root->data());
    roots.len = _pinned_root->size();
  } else {
    const char* bundle = get_ca_bundle_pem();
    roots.data = const_cast<char*>(bundle);
    roots.len = std::char_traits<char>::length(bundle);
  }
  // Both texts outlive the transfer (_pinned_root is held here, the bundle is
  // static), so libcurl need not copy them.
  roots.flags = CURL_BLOB_NOCOPY;
  curl_easy_setopt(_easy_handle, CURLOPT_CAINFO_BLOB, &roots);
  // Only these roots: not the system's file or folder libcurl would add.
  curl_easy_setopt(_easy_handle, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(_easy_handle, CURLOPT_CAPATH, nullptr);
}

void CurlRequest::set_body_options(const HttpRequestParams& params) {
  if (params.file != nullptr) {
    // The bytes stay borrowed from the caller's File until the callback ran.
    _form = curl_mime_init(_easy_handle);
    curl_mimepart* part = curl_mime_addpart(_form);
    curl_mime_name(part, UPLOAD_FIELD_NAME);
    curl_mime_filename(part, UPLOAD_FILE_NAME);
    curl_mime_data(part, params.file->get_data().data(), params.file->get_length());
    curl_easy_setopt(_easy_handle, CURLOPT_MIMEPOST, _form);
    return;
  }
  curl_easy_setopt(_easy_handle, CURLOPT_CUSTOMREQUEST, params.method.c_str());
  // POST and PUT always carry a body, if an empty one: "Content-Length: 0"
  // tells the server so; without it some servers wait for a body that never
  // comes.
  if (!params.body.empty() || params.method == "POST" || params.method == "PUT") {
    curl_easy_setopt(_easy_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(params.body.size()));
    curl_easy_setopt(_easy_handle, CURLOPT_COPYPOSTFIELDS, params.body.data());
  }
}

std::size_t CurlRequest::body_limit(const HttpRequestParams& params) {
  if (params.max_body_size != 0 && params.max_body_size < HTTP_MAX_ANSWER_SIZE) return params.max_body_size;
  return HTTP_MAX_ANSWER_SIZE;
}

size_t CurlRequest::write_callback(char* data, size_t size, size_t count, void* target) {
  const size_t length = size * count;
  auto* received = static_cast<ReceivedText*>(target);
  if (length > received->limit - received->text.size()) {
    received->over_limit = true;
    std::string().swap(received->text);
    return 0;
  }
  received->text.append(data, length);
  return length;
}

void CurlRequest::process_response_headers(const std::string& block, HttpResponse& response) {
  // Fields of one response, in order; a status line starts a new response.
  std::vector<std::pair<std::string, std::string>> fields;
  size_t line_start = 0;
  while (line_start < block.size()) {
    size_t line_end = block.find('\n', line_start);
    if (line_end == std::string::npos) {
      line_end = block.size();
    }
    const std::string line = block.substr(line_start, line_end - line_start);
    line_start = line_end + 1;
    if (line.compare(0, 5, "HTTP/") == 0) {
      fields.clear();
      continue;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos) {
      continue;
    }
    fields.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1), HEADER_VALUE_BLANKS));
  }
  for (const auto& field : fields) {
    response.add_header_field(field.first, field.second);
  }
}

void CurlRequest::finish(CURLcode result) {
  _result = result;
  _finished.store(true, std::memory_order_release);
}

void CurlRequest::deliver() {
  long status = 0;
  if (_easy_handle != nullptr) {
    curl_easy_getinfo(_easy_handle, CURLINFO_RESPONSE_CODE, &status);
  }
  if (_body.over_limit || _header_block.over_limit || _result == CURLE_FILESIZE_EXCEEDED) {
    // The URL may carry a user name: it stays out of the line.
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_NETWORK
             << "CurlHttpClient: answer larger than " << static_cast<int64_t>(_body.limit)
             << " bytes refused" << log::endl;
  }
  _response.set_status_code(static_cast<uint32_t>(status));
  const bool body_empty = _body.text.empty();
  // Moved, not copied: an answer may be as large as the limit.
  _response.set_body(std::move(_body.text));
  process_response_headers(_header_block.text, _response);
  _error.set_message(ERROR_MESSAGE_PREFIX + std::to_string(static_cast<int>(_result)));
  _error.set_code(parse_error_code(_result, _response.get_status_code(), body_empty));
  // Given back before the callback: a caller that gives the request back as
  // soon as the callback has signalled it then finds the delivered mark set.
  cleanup();
  // A throwing callback is logged: the delivered mark below must be set, or
  // whoever waits for it would wait for ever.
  run_guarded("CurlHttpClient", [this] { _callback(_error, _response); }, log::LOG_COMPONENT_TYPE_NETWORK);
  // The request may be deleted as soon as this mark is set: touch nothing after.
  _delivered.set();
}

void CurlRequest::cleanup() {
  // The handle first: the reset lets go of the form and header list it
  // points to.
  _spares->give_back(_easy_handle);
  _easy_handle = nullptr;
  if (_form != nullptr) {
    curl_mime_free(_form);
    _form = nullptr;
  }
  if (_header_list != nullptr) {
    curl_slist_free_all(_header_list);
    _header_list = nullptr;
  }
}

}  // namespace zubsdk_lib
