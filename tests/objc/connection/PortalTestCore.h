// C++ side of the portal, provider and heartbeat tests of the connection
// wrappers: FakePortal on loopback as the process's portal, a capture of
// the SDK log, a connection of the library's own kind whose heartbeat
// manager holds a call inside it, and a request whose cancel runs a hook.
// The core and test-support headers behind them do not compile in
// Objective-C++, so the tests reach them through these plain declarations.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zubsdk {
class IBridgeConnection;
}  // namespace zubsdk

namespace zubsdk_lib {
class IHttpRequest;
}  // namespace zubsdk_lib

namespace zub_test {

// FakePortal on 127.0.0.1 as the process's remote API. It lists one bridge
// (bridge_id) and forwards that bridge's requests to 127.0.0.1:bridge_port.
// Its tokens start with TOKEN_PREFIX, so that a search for them finds no
// other text.
class ObjcFakePortal {
 public:
  static constexpr const char* CLIENT_ID = "objc-client-4e2d";
  static constexpr const char* CLIENT_SECRET = "objc-secret-b71f";
  static constexpr const char* TOKEN_PREFIX = "tok-c93a-";

  ObjcFakePortal();
  ~ObjcFakePortal();
  ObjcFakePortal(const ObjcFakePortal&) = delete;
  ObjcFakePortal& operator=(const ObjcFakePortal&) = delete;

  void start(const std::string& bridge_id, int bridge_port);
  // "http://127.0.0.1:<port>".
  std::string base_url() const;
  // A new current pair without the OAuth exchange: {access, refresh}.
  std::pair<std::string, std::string> issue_pair();
  std::string access_token() const;
  std::string refresh_token() const;
  std::vector<std::string> authorization_codes() const;
  // "<method> <path> <Authorization header>" of every request received.
  std::vector<std::string> requests() const;
  // True once count requests have arrived (up to 20 s).
  bool wait_for_requests(std::size_t count) const;
  void clear_requests();
  // The next authorized token call is answered status with the fault
  // error_code.
  void fail_next_token_call(int status, const std::string& error_code);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Captures the SDK log at debug level, every component, while it lives.
class ObjcLogCapture {
 public:
  ObjcLogCapture();
  ~ObjcLogCapture();
  ObjcLogCapture(const ObjcLogCapture&) = delete;
  ObjcLogCapture& operator=(const ObjcLogCapture&) = delete;
  // Ends the capture; the messages in the order written.
  std::vector<std::string> messages();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// The built-in digest of the portal's token requests.
long builtin_portal_digest(const char* user_name, const char* password, const char* realm, const char* method,
                           const char* uri, const char* nonce, char* output, unsigned long output_length);

// A connection of the library's own kind, never linked to a bridge, whose
// heartbeat manager (a recording fake) holds the first call made on it
// inside the manager until let_call_finish. The fixture keeps no reference
// to the manager: drop_manager makes the connection let it go, as a
// disconnect does, and manager_alive tells whether anything still holds it.
class HeldHeartbeatConnection {
 public:
  HeldHeartbeatConnection();
  ~HeldHeartbeatConnection();
  HeldHeartbeatConnection(const HeldHeartbeatConnection&) = delete;
  HeldHeartbeatConnection& operator=(const HeldHeartbeatConnection&) = delete;

  std::shared_ptr<zubsdk::IBridgeConnection> connection() const;
  // True once a call is held inside the manager (up to 10 s).
  bool wait_until_call_inside() const;
  void drop_manager();
  bool manager_alive() const;
  void let_call_finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// A real request of url that nothing sends; its cancel runs hook first (on
// the cancelling thread) and then cancels as the library's requests do.
std::shared_ptr<zubsdk_lib::IHttpRequest> make_request_calling_on_cancel(const std::string& url,
                                                                         std::function<void()> hook);

}  // namespace zub_test
