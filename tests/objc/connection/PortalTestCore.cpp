#include "objc/connection/PortalTestCore.h"

#include <atomic>
#include <chrono>
#include <utility>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "support/crypto/HTTPDigestMD5.h"
#include "support/network/http/HttpRequest.h"
#include "test_support/Gate.h"
#include "test_support/LogCapture.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/portal/FakePortal.h"

namespace zub_test {

struct ObjcFakePortal::Impl {
  FakePortal portal{CLIENT_ID, CLIENT_SECRET};
};

ObjcFakePortal::ObjcFakePortal() : _impl(std::make_unique<Impl>()) {}

ObjcFakePortal::~ObjcFakePortal() = default;

void ObjcFakePortal::start(const std::string& bridge_id, int bridge_port) {
  _impl->portal.set_token_prefix(TOKEN_PREFIX);
  _impl->portal.start();
  _impl->portal.use_as_remote_api();
  _impl->portal.set_bridge_list("[{\"id\":\"" + bridge_id + "\"}]");
  _impl->portal.forward_bridge_requests(bridge_port);
}

std::string ObjcFakePortal::base_url() const { return _impl->portal.get_base_url(); }

std::pair<std::string, std::string> ObjcFakePortal::issue_pair() { return _impl->portal.issue_pair(); }

std::string ObjcFakePortal::access_token() const { return _impl->portal.get_access_token(); }

std::string ObjcFakePortal::refresh_token() const { return _impl->portal.get_refresh_token(); }

std::vector<std::string> ObjcFakePortal::authorization_codes() const {
  return _impl->portal.get_authorization_codes();
}

std::vector<std::string> ObjcFakePortal::requests() const {
  std::vector<std::string> lines;
  for (const FakePortalRequest& request : _impl->portal.get_requests()) {
    lines.push_back(request.method + " " + request.path + " " + request.header("Authorization"));
  }
  return lines;
}

bool ObjcFakePortal::wait_for_requests(std::size_t count) const { return _impl->portal.wait_for_requests(count); }

void ObjcFakePortal::clear_requests() { _impl->portal.clear_requests(); }

void ObjcFakePortal::fail_next_token_call(int status, const std::string& error_code) {
  _impl->portal.inject_fault(FakePortal::TOKEN_PATH, FakePortalAnswer::fault(status, error_code));
}

struct ObjcLogCapture::Impl {
  LogCapture capture{zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL};
};

ObjcLogCapture::ObjcLogCapture() : _impl(std::make_unique<Impl>()) {}

ObjcLogCapture::~ObjcLogCapture() = default;

std::vector<std::string> ObjcLogCapture::messages() { return _impl->capture.messages(); }

long builtin_portal_digest(const char* user_name, const char* password, const char* realm, const char* method,
                           const char* uri, const char* nonce, char* output, unsigned long output_length) {
  return zubsdk_lib::HTTPDigestMD5::calculate_response(user_name, password, realm, method, uri, nonce, output,
                                                       output_length);
}

struct HeldHeartbeatConnection::Impl {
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
  manager->set_call_hook([impl](const std::string& /*call*/) {
    if (impl->held.exchange(true)) return;
    impl->inside.open();
    impl->finish.wait();
  });
  _impl->manager = manager;
}

HeldHeartbeatConnection::~HeldHeartbeatConnection() {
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
