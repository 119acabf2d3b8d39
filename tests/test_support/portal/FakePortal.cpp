/*
 * Runs a loopback HTTP server whose handlers act out a token exchange, a bridge listing and a
 * relay to a local bridge, as a test directs. Each handler first goes through arrive, which
 * records the request and waits out the delay, and then meets authorization and injected faults in
 * an order that depends on the route. The pair that answer_pair issues is the one check_bearer
 * later demands. One mutex guards the state shared by the test's threads and the server's threads.
 * It is not recursive, so a helper that locks it must be called with it free.
 */
#include "test_support/portal/FakePortal.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdio>

#include "src/Sdk.h"

namespace zub_test {

namespace {

std::string to_lower(std::string text) {
  for (char& c : text) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 may
    // become, hence the cast to unsigned char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return text;
}

// The digest as lower-case hex, two digits a byte: the 16 bytes of MD5 give 32 characters. The
// Digest check compares such strings exactly, so the case matters.
std::string md5_hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  std::string hex;
  // Two hex digits and the terminating null that snprintf writes.
  char pair[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

// The parameters of "Digest name="value", ..." (quoted values may escape
// characters with a backslash). Empty when the scheme is not Digest.
std::map<std::string, std::string> parse_digest(const std::string& header) {
  std::map<std::string, std::string> values;
  const std::string scheme = "Digest ";
  if (header.compare(0, scheme.size(), scheme) != 0) {
    return values;
  }
  size_t i = scheme.size();
  // Each round takes one name=value pair. From 'Digest realm="a\"b", uri=/x' the first round
  // stores realm as a"b, the second skips the comma and space and stores uri as /x. Text without a
  // further '=' ends the loop.
  while (i < header.size()) {
    while (i < header.size() && (header[i] == ' ' || header[i] == ',')) {
      ++i;
    }
    const size_t equals = header.find('=', i);
    if (equals == std::string::npos) {
      break;
    }
    const std::string name = header.substr(i, equals - i);
    i = equals + 1;
    std::string value;
    if (i < header.size() && header[i] == '"') {
      ++i;
      while (i < header.size() && header[i] != '"') {
        // The backslash is dropped and the character after it taken as it is, so an escaped quote
        // does not end the value.
        if (header[i] == '\\' && i + 1 < header.size()) {
          ++i;
        }
        value += header[i++];
      }
      // For a value whose closing quote is missing this moves i past the end, which the loop
      // conditions tolerate.
      ++i;  // closing quote
    } else {
      while (i < header.size() && header[i] != ',') {
        value += header[i++];
      }
    }
    values[name] = value;
  }
  return values;
}

void set_json(httplib::Response& response, int status, const std::string& body) {
  response.status = status;
  response.set_content(body, "application/json");
}

}  // namespace

// Lowers both sides for each comparison, since HTTP header names ignore case. An absent header and
// one with an empty value both give "".
std::string FakePortalRequest::header(const std::string& name) const {
  const std::string wanted = to_lower(name);
  for (const auto& field : headers) {
    if (to_lower(field.first) == wanted) {
      return field.second;
    }
  }
  return std::string();
}

FakePortalAnswer FakePortalAnswer::invalid_refresh_token() {
  return {400, R"({"ErrorCode":"invalid_request","Error":"Invalid Refresh Token"})", "application/json"};
}

// The code is pasted into the JSON text as it is, so it must not contain characters that JSON
// would need escaped.
FakePortalAnswer FakePortalAnswer::fault(int status, const std::string& error_code) {
  return {status,
          R"({"fault":{"faultstring":"Refused by the fake portal","detail":{"errorcode":")" + error_code + R"("}}})",
          "application/json"};
}

FakePortal::FakePortal(std::string client_id, std::string client_secret)
    : _client_id(std::move(client_id)), _client_secret(std::move(client_secret)) {}

FakePortal::~FakePortal() { stop(); }

// Handlers are registered before the server starts, so the first request already finds its route.
// The port is 0 on the first start; the port then bound is stored and passed again on later
// starts, which keeps get_base_url valid across a stop.
void FakePortal::start() {
  auto server = std::make_unique<LoopbackHttpServer>();
  register_handlers(server->get_server());
  int port = 0;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    // Must be cleared before serving begins: while it is set, arrive turns every request away.
    _stopping = false;
    port = _port;
  }
  server->start(port);
  std::lock_guard<std::mutex> lock(_mutex);
  _port = server->get_port();
  _server = std::move(server);
}

// Sets the flag, wakes handlers waiting in arrive, then destroys the server. Taking the server out
// under the lock makes a second stop, or the destructor after a stop, find null and do nothing
// more.
void FakePortal::stop() {
  std::unique_ptr<LoopbackHttpServer> server;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
    server = std::move(_server);
  }
  _changed.notify_all();
  // The handlers take _mutex: stop without holding it.
  server.reset();
}

// The port is 0 until start has run once, so take the URL only after that.
std::string FakePortal::get_base_url() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return "http://127.0.0.1:" + std::to_string(_port);
}

void FakePortal::use_as_remote_api() const { zubsdk::Sdk::set_remote_api_url(get_base_url().c_str()); }

void FakePortal::set_send_challenge_header(bool send) {
  std::lock_guard<std::mutex> lock(_mutex);
  _send_challenge_header = send;
}

void FakePortal::set_token_answer(TokenAnswer answer) {
  std::lock_guard<std::mutex> lock(_mutex);
  _token_answer = answer;
}

// Faults queue up per path and are used in the order injected; a second call adds behind the
// first. A count of 0 adds nothing.
void FakePortal::inject_fault(const std::string& path, const FakePortalAnswer& answer, int count) {
  std::lock_guard<std::mutex> lock(_mutex);
  for (int i = 0; i < count; ++i) {
    _faults[path].push_back(answer);
  }
}

// Applies to requests that arrive later; one already waiting keeps the deadline it began with.
void FakePortal::set_delay(std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(_mutex);
  _delay = delay;
}

// The pair counter stays, so after A1/R1 is revoked the next pair is A2/R2 and an old token cannot
// become valid again.
void FakePortal::revoke_tokens() {
  std::lock_guard<std::mutex> lock(_mutex);
  _access_token.clear();
  _refresh_token.clear();
}

void FakePortal::expire_access_token() {
  std::lock_guard<std::mutex> lock(_mutex);
  _access_token_expired = true;
}

std::pair<std::string, std::string> FakePortal::issue_pair() {
  std::lock_guard<std::mutex> lock(_mutex);
  next_pair_locked();
  return {_access_token, _refresh_token};
}

void FakePortal::set_token_prefix(const std::string& prefix) {
  std::lock_guard<std::mutex> lock(_mutex);
  _token_prefix = prefix;
}

// Replaces both tokens at once, so the previous pair stops working, and clears the expiry mark
// that belonged to the old access token. With prefix "x-" and two pairs issued before, the result
// is x-A3 and x-R3.
void FakePortal::next_pair_locked() {
  ++_pair_counter;
  _access_token = _token_prefix + "A" + std::to_string(_pair_counter);
  _refresh_token = _token_prefix + "R" + std::to_string(_pair_counter);
  _access_token_expired = false;
}

void FakePortal::forward_bridge_requests(int port) {
  std::lock_guard<std::mutex> lock(_mutex);
  _bridge_port = port;
}

void FakePortal::set_bridge_list(const std::string& body) {
  std::lock_guard<std::mutex> lock(_mutex);
  _bridge_list = body;
}

std::string FakePortal::get_access_token() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _access_token;
}

std::string FakePortal::get_refresh_token() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _refresh_token;
}

int FakePortal::get_issued_pair_count() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _pair_counter;
}

std::vector<std::string> FakePortal::get_authorization_codes() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _codes;
}

std::vector<FakePortalRequest> FakePortal::get_requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests;
}

// Counts the requests recorded since the last clear_requests, including those answered with a
// challenge: one full Digest exchange adds two.
bool FakePortal::wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

void FakePortal::clear_requests() {
  std::lock_guard<std::mutex> lock(_mutex);
  _requests.clear();
}

// The handlers capture this, so the server must not outlive the portal; the destructor's stop sees
// to that.
void FakePortal::register_handlers(httplib::Server& server) {
  for (const char* path : {TOKEN_PATH, REFRESH_PATH}) {
    server.Post(path, [this](const httplib::Request& request, httplib::Response& response) {
      handle_token_route(request, response);
    });
  }
  server.Get(BRIDGES_PATH, [this](const httplib::Request& request, httplib::Response& response) {
    handle_bridge_list(request, response);
  });
  const auto bridge_route = [this](const httplib::Request& request, httplib::Response& response) {
    handle_bridge_route(request, response);
  };
  // The pattern needs a slash and at least one more character after it, so the plain listing path
  // does not match it.
  const std::string bridge_pattern = std::string(BRIDGES_PATH) + "/.+";
  server.Get(bridge_pattern, bridge_route);
  server.Put(bridge_pattern, bridge_route);
  server.Post(bridge_pattern, bridge_route);
  server.Delete(bridge_pattern, bridge_route);
}

bool FakePortal::check_bearer(const httplib::Request& request, httplib::Response& response) {
  // The test for an empty token refuses every bearer while no pair is current, rather than
  // comparing against "Bearer " with nothing behind it.
  if (_access_token.empty() || request.get_header_value("Authorization") != "Bearer " + _access_token) {
    set_json(response, 401, FakePortalAnswer::fault(401, "oauth.v2.InvalidAccessToken").body);
    return false;
  }
  if (_access_token_expired) {
    set_json(response, 401, FakePortalAnswer::fault(401, "keymanagement.service.access_token_expired").body);
    return false;
  }
  return true;
}

void FakePortal::handle_bridge_list(const httplib::Request& request, httplib::Response& response) {
  // An injected fault is used up before the bearer is looked at, so it also answers a request with
  // a bad token. Both helpers lock the mutex themselves and therefore run before the lock below.
  if (!arrive(request) || take_fault(request.path, response)) {
    return;
  }
  std::lock_guard<std::mutex> lock(_mutex);
  if (check_bearer(request, response)) {
    set_json(response, 200, _bridge_list);
  }
}

void FakePortal::handle_bridge_route(const httplib::Request& request, httplib::Response& response) {
  if (!arrive(request) || take_fault(BRIDGE_ROUTES, response)) {
    return;
  }
  // The port is copied out under the lock and the lock released before forwarding, because the
  // call to the bridge may take many seconds and would block every other handler and the test.
  int port = 0;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!check_bearer(request, response)) {
      return;
    }
    port = _bridge_port;
  }
  // "/v2/bridges/<id>/<rest>": <rest> is "<user>/..." or "" (pairing).
  const std::string prefix = std::string(BRIDGES_PATH) + "/";
  // For "/v2/bridges/abc/user1/lights" the search starts after the prefix and finds the slash
  // behind "abc"; rest is "user1/lights" and target "/api/user1/lights". For "/v2/bridges/abc/"
  // rest is empty and target is "/api".
  const size_t id_end = request.path.find('/', prefix.size());
  const std::string rest = id_end == std::string::npos ? std::string() : request.path.substr(id_end + 1);
  const std::string target = rest.empty() ? "/api" : "/api/" + rest;
  if (port == 0) {
    set_json(response, 404, R"({"message":"no bridge behind the fake portal"})");
    return;
  }
  httplib::Client bridge("127.0.0.1", port);
  bridge.set_connection_timeout(std::chrono::seconds(5));
  bridge.set_read_timeout(std::chrono::seconds(30));
  httplib::Result answer = request.method == "GET"    ? bridge.Get(target)
                           : request.method == "PUT"  ? bridge.Put(target, request.body, "application/json")
                           : request.method == "POST" ? bridge.Post(target, request.body, "application/json")
                                                      : bridge.Delete(target);
  // No HTTP answer came from the bridge at all, for example a refused connection or a time-out. An
  // error status sent by the bridge itself is passed on below instead.
  if (!answer) {
    response.status = 504;
    response.set_content("<html>bridge not reached</html>", "text/html");
    return;
  }
  response.status = answer->status;
  response.set_content(answer->body, "application/json");
}

// Recording comes before the delay, so wait_for_requests can see a request while its answer is
// still held back.
bool FakePortal::arrive(const httplib::Request& request) {
  FakePortalRequest recorded;
  recorded.method = request.method;
  recorded.path = request.path;
  recorded.target = request.target;
  for (const auto& field : request.headers) {
    recorded.headers.emplace_back(field.first, field.second);
  }
  recorded.body = request.body;
  std::unique_lock<std::mutex> lock(_mutex);
  _requests.push_back(std::move(recorded));
  _changed.notify_all();
  if (_delay.count() > 0) {
    // The wait releases the mutex, so other requests and the test go on meanwhile. Arrivals notify
    // the same condition variable; the predicate makes such wake-ups continue the wait until the
    // delay is over or stop is called.
    _changed.wait_for(lock, _delay, [&] { return _stopping; });
  }
  return !_stopping;
}

bool FakePortal::take_fault(const std::string& path, httplib::Response& response) {
  std::lock_guard<std::mutex> lock(_mutex);
  auto found = _faults.find(path);
  if (found == _faults.end() || found->second.empty()) {
    return false;
  }
  // A copy, since pop_front destroys the queued element.
  const FakePortalAnswer answer = found->second.front();
  found->second.pop_front();
  response.status = answer.status;
  response.set_content(answer.body, answer.content_type.c_str());
  return true;
}

// Sorts a request into three cases: nothing filled in gets a challenge, a correct answer to an
// open nonce passes, anything else is refused without a new nonce. A single non-empty value among
// the five is enough to be judged as an attempt.
bool FakePortal::check_digest(const httplib::Request& request, httplib::Response& response) {
  const std::map<std::string, std::string> digest = parse_digest(request.get_header_value("Authorization"));
  bool empty = true;
  for (const char* name : {"username", "realm", "nonce", "uri", "response"}) {
    auto found = digest.find(name);
    if (found != digest.end() && !found->second.empty()) {
      empty = false;
    }
  }
  std::lock_guard<std::mutex> lock(_mutex);
  if (empty) {
    response.status = 401;
    if (_send_challenge_header) {
      const std::string count = std::to_string(++_nonce_counter);
      // The counter makes each nonce unique: the first is "n1-" followed by the MD5 hex of "1".
      const std::string nonce = "n" + count + "-" + md5_hex(count);
      _open_nonces.insert(nonce);
      response.set_header("WWW-Authenticate",
                          std::string("Digest realm=\"") + REALM + "\", nonce=\"" + nonce + "\", opaque=\"0\"");
    }
    return false;
  }
  auto value = [&](const char* name) {
    auto found = digest.find(name);
    return found != digest.end() ? found->second : std::string();
  };
  const std::string nonce = value("nonce");
  // The digest is MD5(ha1:nonce:ha2), with ha1 made from id, realm and secret and ha2 from method
  // and uri, such as "POST:/oauth2/token". Realm and uri come from the header here, but are also
  // compared with the expected ones below.
  const std::string ha1 = md5_hex(_client_id + ":" + value("realm") + ":" + _client_secret);
  const std::string ha2 = md5_hex(request.method + ":" + value("uri"));
  const std::string expected = md5_hex(ha1 + ":" + nonce + ":" + ha2);
  // The order matters: erase uses up the nonce, and is reached only when user name, realm and uri
  // fit. It runs before the response is compared, so a wrong response also spends its nonce and a
  // replayed header fails.
  const bool good = value("username") == _client_id && value("realm") == REALM && value("uri") == request.path &&
                    _open_nonces.erase(nonce) == 1 && value("response") == expected;
  if (!good) {
    set_json(response, 401, FakePortalAnswer::fault(401, "invalid_client").body);
  }
  return good;
}

void FakePortal::answer_pair(httplib::Response& response) {
  std::lock_guard<std::mutex> lock(_mutex);
  // Issued before the answer's form is chosen, so the pair moves on even when the client is sent
  // only part of it or no JSON.
  next_pair_locked();
  switch (_token_answer) {
    case TOKEN_ANSWER_PAIR:
      set_json(response, 200,
               R"({"access_token":")" + _access_token + R"(","refresh_token":")" + _refresh_token +
                   R"(","access_token_expires_in":"604799","refresh_token_expires_in":"9676799","token_type":"BearerToken"})");
      break;
    case TOKEN_ANSWER_ACCESS_TOKEN_ONLY:
      set_json(response, 200, R"({"access_token":")" + _access_token + R"("})");
      break;
    case TOKEN_ANSWER_NOT_JSON:
      response.status = 200;
      response.set_content("<html>token</html>", "text/html");
      break;
  }
}

void FakePortal::handle_token_route(const httplib::Request& request, httplib::Response& response) {
  // The Digest check precedes the fault, so a challenge does not use up an injected fault. A fault
  // then replaces the answer before any code is recorded or pair issued.
  if (!arrive(request) || !check_digest(request, response) || take_fault(request.path, response)) {
    return;
  }
  const bool token_call = request.path == TOKEN_PATH;
  const char* grant_type = token_call ? "authorization_code" : "refresh_token";
  const bool one_grant = request.get_param_value_count("grant_type") == 1 &&
                         request.get_param_value("grant_type") == grant_type;
  if (token_call) {
    const std::string code = request.get_param_value("code");
    if (!one_grant || request.get_param_value_count("code") != 1 || code.empty()) {
      set_json(response, 400, R"({"ErrorCode":"invalid_request","Error":"Invalid authorization request"})");
      return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _codes.push_back(code);
  } else {
    httplib::Params form;
    // The token is read from the body alone, so one placed in the query is not accepted.
    httplib::detail::parse_query_text(request.body, form);
    std::lock_guard<std::mutex> lock(_mutex);
    // The count is tested before find is dereferenced, which guarantees an element. The test for
    // an empty current token refuses an empty one sent after revoke_tokens.
    if (!one_grant || form.count("refresh_token") != 1 || _refresh_token.empty() ||
        form.find("refresh_token")->second != _refresh_token) {
      const FakePortalAnswer refused = FakePortalAnswer::invalid_refresh_token();
      set_json(response, refused.status, refused.body);
      return;
    }
  }
  // Both branches have released the mutex by now, which answer_pair needs because it locks it
  // again.
  answer_pair(response);
}

}  // namespace zub_test
