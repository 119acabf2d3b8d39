// FakePortal stands in for the cloud portal in tests: an HTTP server on
// 127.0.0.1 that answers the OAuth token and refresh calls with the portal's
// two-step HTTP Digest exchange and records every request it receives.
// Point the library at it with use_as_remote_api() (Sdk::set_remote_api_url).
//
//   FakePortal portal("client-id", "client-secret");
//   portal.start();
//   portal.use_as_remote_api();
//   ... token calls ...
//   portal.wait_for_requests(2);
//   portal.get_requests()[1].header("Authorization");
//
// Token routes ("/oauth2/token", "/oauth2/refresh"), both POST:
// - A request without a Digest authorization, or with an empty one (all five
//   values empty), is answered 401 with "WWW-Authenticate: Digest realm=...,
//   nonce=..." and a fresh nonce each time.
// - Otherwise the header must carry the client id as user name, the request
//   path without its query as uri, a nonce the portal issued and not used yet,
//   and the MD5 digest response (RFC 2617 without qop) made with the client
//   secret; else 401 with the fault "invalid_client".
// - "/oauth2/token" needs exactly one grant_type "authorization_code" and one
//   non-empty code in its query; "/oauth2/refresh" the grant_type
//   "refresh_token" and a form body "refresh_token=<the current refresh
//   token>" (400 "Invalid Refresh Token" otherwise). A good request is
//   answered with a new pair: A1/R1, then A2/R2 ... (after the prefix set
//   with set_token_prefix, "" unless set); only the newest pair is current.
//
// Bridge listing (GET "/v2/bridges"): needs "Authorization: Bearer <the
// current access token>", else 401 with the fault
// "oauth.v2.InvalidAccessToken" (after expire_access_token, the current
// token gets 401 "keymanagement.service.access_token_expired" until a
// refresh issues the next pair); answers the body set with set_bridge_list
// ("[]" unless set). Faults injected for the path come first.
//
// Bridge routes: "/v2/bridges/<id>/<user or nouser>/<rest>" (any method) and
// POST "/v2/bridges/<id>/" (pairing) are forwarded, once their bearer
// passed the same check, to the bridge set with forward_bridge_requests, as
// "/api/<user>/<rest>" and POST "/api"; the bridge's answer comes back as it
// is. A fault injected for BRIDGE_ROUTES answers the next forwarded request
// instead.
//
// Knobs: leave out the challenge header; answer only "access_token", or a
// body that is not JSON; any answer injected for the next N answers of a path
// (on token routes the challenge is not counted: a fault replaces the answer
// to the authorized request); a delay before every answer; stop and start
// again on the same port; revoke the issued tokens.
//
// Threads: every operation may be called from any thread; the portal's
// handlers run on the server's threads. Destroy clients before the portal.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "test_support/LoopbackHttpServer.h"

namespace zub_test {

// One request as the portal received it.
struct FakePortalRequest {
  std::string method;
  std::string path;    // without query
  std::string target;  // path and query as sent
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The first header of that name (ignoring case), "" when absent.
  std::string header(const std::string& name) const;
};

// A canned answer.
struct FakePortalAnswer {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";

  // 400 {"ErrorCode": "invalid_request", "Error": "Invalid Refresh Token"}.
  static FakePortalAnswer invalid_refresh_token();
  // status with {"fault": {"faultstring": ..., "detail": {"errorcode": error_code}}}.
  static FakePortalAnswer fault(int status, const std::string& error_code);
};

class FakePortal {
 public:
  enum TokenAnswer {
    TOKEN_ANSWER_PAIR,               // access and refresh token
    TOKEN_ANSWER_ACCESS_TOKEN_ONLY,  // {"access_token": ...} (the pair is still issued)
    TOKEN_ANSWER_NOT_JSON,           // 200 with a text that is not JSON
  };

  static constexpr const char* TOKEN_PATH = "/oauth2/token";
  static constexpr const char* REFRESH_PATH = "/oauth2/refresh";
  static constexpr const char* BRIDGES_PATH = "/v2/bridges";
  // The fault key of every forwarded bridge request.
  static constexpr const char* BRIDGE_ROUTES = "/v2/bridges/*";
  static constexpr const char* REALM = "oauth2-client@portal.example.com";

  FakePortal(std::string client_id, std::string client_secret);
  ~FakePortal();
  FakePortal(const FakePortal&) = delete;
  FakePortal& operator=(const FakePortal&) = delete;

  // The first start binds a free port; a start after stop binds the same one.
  void start();
  // Ends a waiting delay, stops serving and joins the server; connections are
  // refused until start.
  void stop();

  // "http://127.0.0.1:<port>".
  std::string get_base_url() const;
  // Sdk::set_remote_api_url(get_base_url()).
  void use_as_remote_api() const;

  void set_send_challenge_header(bool send);
  void set_token_answer(TokenAnswer answer);
  // The next count answers on path are answer instead.
  void inject_fault(const std::string& path, const FakePortalAnswer& answer, int count = 1);
  // Every answer waits this long first (stop ends the wait).
  void set_delay(std::chrono::milliseconds delay);
  // No issued pair is current any more: refresh calls are refused.
  void revoke_tokens();
  // The current access token expires: bearer requests with it are refused
  // as expired until the next pair is issued (a refresh still works).
  void expire_access_token();
  // Issues a new current pair without the OAuth exchange (for a test that
  // signs in with set_access_tokens): {access token, refresh token}.
  std::pair<std::string, std::string> issue_pair();
  // Later pairs are <prefix>A<n>/<prefix>R<n>: a test that looks for the
  // tokens in logs or texts gives them a prefix no other text contains.
  void set_token_prefix(const std::string& prefix);
  // The body of later bridge listings.
  void set_bridge_list(const std::string& body);
  // Later bridge requests go to the loopback server at 127.0.0.1:port.
  void forward_bridge_requests(int port);

  // The newest pair ("" before any was issued or after revoke_tokens).
  std::string get_access_token() const;
  std::string get_refresh_token() const;
  // Number of pairs issued so far.
  int get_issued_pair_count() const;
  // The authorization codes exchanged by "/oauth2/token", decoded, in order.
  std::vector<std::string> get_authorization_codes() const;

  // Every request received, in order of arrival (recorded before any delay).
  std::vector<FakePortalRequest> get_requests() const;
  // Waits until at least count requests have arrived; false on time-out.
  bool wait_for_requests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  void clear_requests();

 private:
  void register_handlers(httplib::Server& server);
  void handle_token_route(const httplib::Request& request, httplib::Response& response);
  // Records the request and waits for the delay; false when stopping.
  bool arrive(const httplib::Request& request);
  // Fills response with a pending fault of path, if any.
  bool take_fault(const std::string& path, httplib::Response& response);
  // True when the Digest authorization is good; otherwise response holds the
  // challenge or the refusal.
  bool check_digest(const httplib::Request& request, httplib::Response& response);
  void answer_pair(httplib::Response& response);
  // Makes "A<n>"/"R<n>" the current pair. Called with _mutex held.
  void next_pair_locked();
  void handle_bridge_list(const httplib::Request& request, httplib::Response& response);
  void handle_bridge_route(const httplib::Request& request, httplib::Response& response);
  // True when the request carries the current bearer; else response holds
  // the refusal. Called with _mutex held.
  bool check_bearer(const httplib::Request& request, httplib::Response& response);

  const std::string _client_id;
  const std::string _client_secret;

  mutable std::mutex _mutex;                  // guards every member below
  mutable std::condition_variable _changed;   // a request arrived, or stopping
  std::unique_ptr<LoopbackHttpServer> _server;
  int _port = 0;
  bool _stopping = false;
  bool _send_challenge_header = true;
  TokenAnswer _token_answer = TOKEN_ANSWER_PAIR;
  std::map<std::string, std::deque<FakePortalAnswer>> _faults;
  std::chrono::milliseconds _delay{0};
  std::set<std::string> _open_nonces;
  int _nonce_counter = 0;
  int _pair_counter = 0;
  std::string _token_prefix;
  std::string _access_token;
  std::string _refresh_token;
  bool _access_token_expired = false;
  std::vector<std::string> _codes;
  std::string _bridge_list = "[]";
  int _bridge_port = 0;
  std::vector<FakePortalRequest> _requests;
};

}  // namespace zub_test
