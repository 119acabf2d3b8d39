// C++ side of the portal, provider and heartbeat tests of the connection
// wrappers (FakePortal and the log capture: objc/support/ObjcFakePortal.h):
// the built-in portal digest, a connection of the library's own kind whose
// heartbeat manager holds a call inside it, and a request whose cancel runs
// a hook.
// The core and test-support headers behind them do not compile in
// Objective-C++, so the tests reach them through these plain declarations.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "objc/support/ObjcFakePortal.h"

namespace zubsdk {
class IBridgeConnection;
}  // namespace zubsdk

namespace zubsdk_lib {
class IHttpRequest;
}  // namespace zubsdk_lib

namespace zub_test {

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
