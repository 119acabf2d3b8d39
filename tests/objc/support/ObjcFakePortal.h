// FakePortal and the SDK log capture for the Objective-C tests. Their
// headers do not compile in Objective-C++, so the tests reach them through
// these plain declarations.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zub_test {

// FakePortal on 127.0.0.1 as the process's remote API, forwarding the bridge
// routes to a bridge (the simulator) on loopback.
class ObjcFakePortal {
 public:
  // client_id and client_secret are the application's at the portal; the
  // tokens it issues start with token_prefix (empty: FakePortal's own), so
  // that a search for them finds no other text.
  ObjcFakePortal(const char* client_id, const char* client_secret, const char* token_prefix = "");
  ~ObjcFakePortal();
  ObjcFakePortal(const ObjcFakePortal&) = delete;
  ObjcFakePortal& operator=(const ObjcFakePortal&) = delete;

  // Starts it, makes it the remote API and forwards the bridge routes to
  // 127.0.0.1:bridge_port. bridge_id, when not empty, is the one bridge it
  // lists.
  void start(int bridge_port, const std::string& bridge_id = "");
  void stop();
  // "http://127.0.0.1:<port>".
  std::string base_url() const;

  // A new current pair without the OAuth exchange: {access, refresh}.
  std::pair<std::string, std::string> issue_pair();
  void expire_access_token();
  std::string access_token() const;
  std::string refresh_token() const;
  int issued_pairs() const;
  std::vector<std::string> authorization_codes() const;
  // The next authorized token call is answered status with the fault
  // error_code.
  void fail_next_token_call(int status, const std::string& error_code);

  // "<method> <path> <Authorization header>" of every request received.
  std::vector<std::string> requests() const;
  // The Authorization headers of the requests of method to path, in order.
  std::vector<std::string> authorizations(const std::string& method, const std::string& path) const;
  // True once count requests have arrived (up to 20 s).
  bool wait_for_requests(std::size_t count) const;
  void clear_requests();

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

}  // namespace zub_test
