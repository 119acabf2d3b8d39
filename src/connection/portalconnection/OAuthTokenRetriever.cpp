/*
 * Obtains or renews a portal token pair with two blocking POSTs to the same URL. retrieve and
 * refresh differ only in the URL and body they build; common then fetches the digest challenge,
 * computes the response from it and sends the real request. Each POST runs through post_and_wait,
 * where the transport's callback fills a shared Answer and wakes the caller. Failures come back as
 * a code, in some cases with error objects, in the Result, and the caller's pair is written only
 * after both tokens have been found.
 */
#include "src/connection/portalconnection/OAuthTokenRetriever.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>

#include "src/Sdk.h"
#include "src/connection/httperrorparser/PortalConnectionErrorParser.h"
#include "src/connection/portalconnection/DigestFunction.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONValidator.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"
#include "support/network/http/HttpRequest.h"
#include "support/network/http/IHttpResponse.h"
#include "support/network/http/util/URLEncoder.h"

namespace zubsdk {

namespace {

namespace log = zubsdk_lib::log;

constexpr const char* CONTENT_TYPE_FORM = "application/x-www-form-urlencoded";

// A wait for an answer ends at the request's own time-outs plus this much,
// even when the transport never calls back.
constexpr std::chrono::seconds WAIT_MARGIN{2};

// Each value is atomic by itself, but the three are not changed as one: a get_timeouts that runs
// during set_timeouts can return a mix of old and new.
std::atomic<int> g_connect_timeout{OAuthTokenRetriever::CONNECT_TIMEOUT};
std::atomic<int> g_receive_timeout{OAuthTokenRetriever::RECEIVE_TIMEOUT};
std::atomic<int> g_request_timeout{OAuthTokenRetriever::REQUEST_TIMEOUT};

std::string retriever_text_or_empty(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

// One exchange's answer, handed from the transport thread to the waiting
// caller. Shared with the callback, so a caller that stops waiting leaves
// nothing dangling.
struct Answer {
  std::mutex mutex;  // guards every member below
  std::condition_variable arrived;
  // The condition the caller waits on. It covers spurious wake-ups and also an answer that arrives
  // before the wait has begun.
  bool done = false;
  zubsdk_lib::HttpRequestError error;
  uint32_t status = 0;
  std::string body;
  std::string www_authenticate;
};

// Sends body as a POST and waits for the answer. False when none came within
// the time-outs plus the margin; the transfer is then cancelled.
bool post_and_wait(zubsdk_lib::HttpRequest& request, const std::string& body,
                   const OAuthTokenRetriever::Timeouts& timeouts, const std::shared_ptr<Answer>& answer) {
  request.do_post(body, nullptr,
                  [answer](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
                    std::lock_guard<std::mutex> lock(answer->mutex);
                    answer->error = error;
                    answer->status = response.get_status_code();
                    // Body and header are copied out here, so the caller needs nothing from
                    // response once the callback has returned.
                    answer->body.assign(response.get_body(), response.get_body_size());
                    answer->www_authenticate = response.get_header_field_value(
                        OAuthTokenRetriever::HEADER_DIGEST_FIELD_WWW_AUTHENTICATE);
                    answer->done = true;
                    answer->arrived.notify_all();
                  });
  // With 5 seconds to connect and 20 for the request, the wait ends after 27. The receive time-out
  // is not added.
  const auto limit =
      std::chrono::seconds(timeouts.connect_seconds + timeouts.request_seconds) + WAIT_MARGIN;
  bool done = false;
  {
    std::unique_lock<std::mutex> lock(answer->mutex);
    done = answer->arrived.wait_for(lock, limit, [&] { return answer->done; });
  }
  if (!done) {
    // Waits for a callback in progress; the callback takes answer->mutex,
    // which is not held here.
    request.cancel();
  }
  return done;
}

// Both steps build their request here, so challenge and token request share the same time-outs,
// security level, content type and proxy.
std::unique_ptr<zubsdk_lib::HttpRequest> make_request(const std::string& url,
                                                      const OAuthTokenRetriever::Timeouts& timeouts) {
  auto request = std::make_unique<zubsdk_lib::HttpRequest>(url, timeouts.connect_seconds, timeouts.receive_seconds,
                                                           timeouts.request_seconds, true,
                                                           zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_HIGH);
  request->set_content_type(CONTENT_TYPE_FORM);
  if (Sdk::proxy_is_set()) {
    const std::unique_ptr<char[]> address = Sdk::get_proxy_address();
    request->set_proxy(address.get(), static_cast<int32_t>(Sdk::get_proxy_port()));
  }
  return request;
}

// The text after the first occurrence of parameter up to the next double
// quote (or the end); "" when parameter does not occur.
std::string digest_parameter(const std::string& header, const char* parameter) {
  // The parameter has to include the opening quote. For the header Digest realm="abc", nonce="xyz"
  // and the parameter realm=" the match starts at 7, the value at 14 and the closing quote is at
  // 17, which gives abc.
  const size_t start = header.find(parameter);
  if (start == std::string::npos) {
    return std::string();
  }
  const size_t value_start = start + std::char_traits<char>::length(parameter);
  const size_t end = header.find('"', value_start);
  return header.substr(value_start, end == std::string::npos ? std::string::npos : end - value_start);
}

struct DigestInfo {
  // Tells silence from failure: it stays false only when the wait ran out, and then common gives
  // up. After a transport error it is true with realm and nonce empty, and common carries on.
  bool answered = false;
  std::string realm;
  std::string nonce;
};

// The first step: a POST with an empty Digest header, whose answer carries
// the challenge. Its status does not matter; a transport failure leaves realm
// and nonce empty.
DigestInfo get_digest_info(const std::string& url, const OAuthTokenRetriever::Timeouts& timeouts) {
  DigestInfo info;
  std::unique_ptr<zubsdk_lib::HttpRequest> request = make_request(url, timeouts);
  request->set_digest_auth_header("", "", "", "", "");
  auto answer = std::make_shared<Answer>();
  if (!post_and_wait(*request, "", timeouts, answer)) {
    return info;
  }
  info.answered = true;
  std::lock_guard<std::mutex> lock(answer->mutex);
  if (answer->error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "OAuthTokenRetriever: Error in get_digest_info while performing do_post: "
             << static_cast<int64_t>(answer->error.get_code()) << " - " << answer->error.get_message() << log::endl;
    return info;
  }
  info.realm = digest_parameter(answer->www_authenticate, OAuthTokenRetriever::HEADER_DIGEST_PARAMETER_REALM);
  info.nonce = digest_parameter(answer->www_authenticate, OAuthTokenRetriever::HEADER_DIGEST_PARAMETER_NONCE);
  return info;
}

// Used for both steps; step only names the one that got no answer in the log, the error object is
// the same.
void add_timed_out(OAuthTokenRetriever::Result* result, const char* step) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << "OAuthTokenRetriever: no answer to the "
           << step << " within its time-outs" << log::endl;
  result->code = RETURN_CODE_ERROR;
  result->errors.push_back(
      new HttpRequestError(HttpRequestError::HTTP_REQUEST_ERROR_TIMED_OUT, "OAuthTokenRetriever: no answer in time"));
}

}  // namespace

void OAuthTokenRetriever::set_timeouts(const Timeouts& timeouts) {
  // Zero and negative values become 1, so {0, -5, 30} is stored as 1, 1 and 30 seconds.
  g_connect_timeout = std::max(1, timeouts.connect_seconds);
  g_receive_timeout = std::max(1, timeouts.receive_seconds);
  g_request_timeout = std::max(1, timeouts.request_seconds);
}

OAuthTokenRetriever::Timeouts OAuthTokenRetriever::get_timeouts() {
  Timeouts timeouts;
  timeouts.connect_seconds = g_connect_timeout;
  timeouts.receive_seconds = g_receive_timeout;
  timeouts.request_seconds = g_request_timeout;
  return timeouts;
}

OAuthTokenRetriever::Result OAuthTokenRetriever::retrieve(const char* client_id, const char* client_secret,
                                                          const char* code, OAuthTokenPair* pair) {
  // The authorization code travels in the URL, which is why the body passed on below is empty. A
  // null code leaves the path with nothing appended.
  const std::string url = std::string(Sdk::get_remote_api_url()) + TOKEN_REQUEST_URL_PATH +
                          zubsdk_lib::URLEncoder::url_encode_keeping_escapes(retriever_text_or_empty(code));
  return common(retriever_text_or_empty(client_id), retriever_text_or_empty(client_secret), url, std::string(), pair);
}

OAuthTokenRetriever::Result OAuthTokenRetriever::refresh(const char* client_id, const char* client_secret,
                                                         OAuthTokenPair* pair) {
  const std::string url = std::string(Sdk::get_remote_api_url()) + REFRESH_REQUEST_URL_PATH;
  // pair is both input and output: its refresh token is copied into the body before common
  // replaces it. With a null pair an empty token is sent and the new tokens are dropped.
  const std::string refresh_token = pair != nullptr ? pair->get_refresh_token() : "";
  const std::string body = "refresh_token=" + zubsdk_lib::URLEncoder::url_encode(refresh_token);
  return common(retriever_text_or_empty(client_id), retriever_text_or_empty(client_secret), url, body, pair);
}

OAuthTokenRetriever::Result OAuthTokenRetriever::common(const std::string& client_id,
                                                        const std::string& client_secret, const std::string& url,
                                                        const std::string& body, OAuthTokenPair* pair) {
  Result result;
  // Read once, so a set_timeouts call in between cannot give the two steps different limits. Since
  // each step waits on its own, 5 seconds to connect and 20 for the request allow up to 2 * 27 =
  // 54 seconds of waiting.
  const Timeouts timeouts = get_timeouts();

  const DigestInfo digest = get_digest_info(url, timeouts);
  if (!digest.answered) {
    add_timed_out(&result, "digest challenge");
    return result;
  }
  // This is logged but does not end the exchange: the token request still goes out, and its
  // outcome decides the result.
  if (digest.realm.empty() || digest.nonce.empty()) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "OAuthTokenRetriever::common: No realm or nonce were received for digest authentication"
             << log::endl;
  }

  std::unique_ptr<zubsdk_lib::HttpRequest> request = make_request(url, timeouts);
  // The same uri goes into the digest calculation and into the header; the server computes its own
  // digest from the header's value, so the two must not differ.
  const std::string uri = get_relative_path_uri_form_url(url.c_str());
  // An MD5 digest is 32 hexadecimal characters, plus one for the terminator.
  char response[33] = {0};
  // The function may be one installed by an embedding binding. A negative result means nothing
  // usable was written, so the response is sent empty.
  if (DigestFunction::get_digest_function()(client_id.c_str(), client_secret.c_str(), digest.realm.c_str(),
                                            HTTP_REQUEST_METHOD_POST, uri.c_str(), digest.nonce.c_str(), response,
                                            sizeof response) < 0) {
    response[0] = '\0';
  }
  // Ends the text even if an installed function filled all 33 bytes without a terminator.
  response[sizeof response - 1] = '\0';
  request->set_digest_auth_header(client_id, digest.realm, digest.nonce, uri, response);

  auto answer = std::make_shared<Answer>();
  if (!post_and_wait(*request, body, timeouts, answer)) {
    add_timed_out(&result, "token request");
    return result;
  }
  std::lock_guard<std::mutex> lock(answer->mutex);
  // Checked before the status, because a transport failure has no HTTP answer to judge.
  if (answer->error.get_code() != zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE) {
    result.code = RETURN_CODE_ERROR;
    // release() hands the new error object over to result.errors; the temporary unique_ptr would
    // otherwise delete it at the end of the statement.
    result.errors.push_back(HttpRequestError::import(answer->error).release());
    return result;
  }
  // Statuses below 400 go on to the JSON step, so a redirect answer without a JSON body ends as a
  // corrupt response.
  if (answer->status >= 400) {
    result.code = RETURN_CODE_ERROR;
    result.errors.push_back(PortalConnectionErrorParser().parse(answer->status, answer->body.c_str()).release());
    return result;
  }
  std::unique_ptr<zubsdk_lib::JSONNode> root;
  // An oversized body is not parsed at all; root stays null and it is reported like invalid JSON.
  if (answer->body.size() <= zubsdk_lib::JSONValidator::MAX_TEXT_LENGTH) {
    root = zubsdk_lib::JSONWorker::parse(std::string_view(answer->body));
  }
  if (root == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK << "OAuthTokenRetriever: invalid json"
             << log::endl;
    result.code = RETURN_CODE_RESPONSE_CORRUPT;
    return result;
  }
  const zubsdk_lib::JSONNode* access_token = root->find("access_token");
  const zubsdk_lib::JSONNode* refresh_token = root->find("refresh_token");
  // Both tokens are required before either is stored, so a partial answer cannot pair a new access
  // token with an old refresh token.
  if (access_token == nullptr || refresh_token == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_NETWORK
             << "OAuthTokenRetriever: missing json node(s)" << log::endl;
    result.code = RETURN_CODE_INTERNAL;
    return result;
  }
  if (pair != nullptr) {
    pair->set_access_token(access_token->as_string().c_str());
    pair->set_refresh_token(refresh_token->as_string().c_str());
  }
  return result;
}

std::string OAuthTokenRetriever::get_relative_path_uri_form_url(const char* url) {
  if (url == nullptr) {
    return std::string();
  }
  const std::string text(url);
  size_t start = std::string::npos;
  // A text that starts with a slash and has no colon is already a path, so only its query is cut.
  if (text.find(':') == std::string::npos && !text.empty() && text[0] == '/') {
    start = 0;
  } else {
    size_t slash = std::string::npos;
    // The first two slashes belong to "://" and the third begins the path; slash is npos when the
    // text runs out before that.
    for (int count = 0; count < 3; ++count) {
      slash = text.find('/', slash == std::string::npos ? 0 : slash + 1);
      if (slash == std::string::npos) {
        break;
      }
    }
    start = slash;
  }
  if (start == std::string::npos) {
    return text;
  }
  const size_t query = text.find('?', start);
  return text.substr(start, query == std::string::npos ? std::string::npos : query - start);
}

}  // namespace zubsdk
