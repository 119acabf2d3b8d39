/*
 * Gives tests a pass-through to the digest, a connection whose heartbeat manager stops its first
 * call between two gates, and a request with a hook before its cancel. The stopped call opens
 * inside and then waits on finish. A test waits on inside, may drop the manager meanwhile, and
 * then opens finish so that the call can return.
 */
#include "objc/connection/PortalTestCore.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "support/crypto/HTTPDigestMD5.h"
#include "support/network/http/HttpRequest.h"
#include "test_support/Gate.h"
#include "test_support/connection/TestBridgeConnection.h"

namespace zub_test {

long builtin_portal_digest(const char* user_name, const char* password, const char* realm, const char* method,
                           const char* uri, const char* nonce, char* output, unsigned long output_length) {
  return zubsdk_lib::HTTPDigestMD5::calculate_response(user_name, password, realm, method, uri, nonce, output,
                                                       output_length);
}

struct HeldHeartbeatConnection::Impl {
  // Declared before connection, which is given its address, so that it is destroyed after it.
  zubsdk::LocalBridgeConnectionOptions options{"127.0.0.1", "app", "device"};
  std::shared_ptr<TestBridgeConnection> connection;
  std::weak_ptr<FakeHeartbeatManager> manager;
  std::atomic<bool> held{false};
  Gate inside;
  Gate finish;
};

HeldHeartbeatConnection::HeldHeartbeatConnection() : _impl(std::make_unique<Impl>()) {
  _impl->connection = std::make_shared<TestBridgeConnection>(&_impl->options);
  std::shared_ptr<FakeHeartbeatManager> manager = _impl->connection->install_heartbeat_manager();
  Impl* impl = _impl.get();
  // Captures the plain Impl pointer, not manager: a hook owning its own manager would keep it
  // alive, and manager_alive could not turn false.
  manager->set_call_hook([impl](const std::string& /*call*/) {
    // exchange answers the old value, so the first call gets false and goes on to the gates, while
    // later calls get true and return at once.
    if (impl->held.exchange(true)) return;
    impl->inside.open();
    impl->finish.wait();
  });
  _impl->manager = manager;
}

HeldHeartbeatConnection::~HeldHeartbeatConnection() {
  // Opened first so that a call still held in the hook can return. The connection then goes while
  // the gates the hook uses still exist.
  _impl->finish.open();
  _impl->connection.reset();
}

std::shared_ptr<zubsdk::IBridgeConnection> HeldHeartbeatConnection::connection() const { return _impl->connection; }

bool HeldHeartbeatConnection::wait_until_call_inside() const { return _impl->inside.wait(); }

void HeldHeartbeatConnection::drop_manager() { _impl->connection->set_heartbeat_manager(nullptr); }

bool HeldHeartbeatConnection::manager_alive() const { return !_impl->manager.expired(); }

void HeldHeartbeatConnection::let_call_finish() { _impl->finish.open(); }

namespace {

// Runs its hook before every cancel, as a test's stand-in for what waits
// inside a cancel (the executor waiting for the exchange's completion).
class CancelHookRequest : public zubsdk_lib::HttpRequest {
 public:
  CancelHookRequest(const std::string& url, std::function<void()> hook)
      : HttpRequest(url, 1, 1, 1, false), _hook(std::move(hook)) {}

  void cancel() override {
    if (_hook) _hook();
    HttpRequest::cancel();
  }

 private:
  const std::function<void()> _hook;
};

}  // namespace

std::shared_ptr<zubsdk_lib::IHttpRequest> make_request_calling_on_cancel(const std::string& url,
                                                                         std::function<void()> hook) {
  return std::make_shared<CancelHookRequest>(url, std::move(hook));
}

}  // namespace zub_test
