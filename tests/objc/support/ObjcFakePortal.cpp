/*
 * Forwards plain C++ calls to a FakePortal and a LogCapture, each held in an Impl defined only
 * here, so their headers stay out of the including tests. Request records are flattened to strings
 * on the way out, which spares callers the portal's own types.
 */
#include "objc/support/ObjcFakePortal.h"

#include "test_support/LogCapture.h"
#include "test_support/portal/FakePortal.h"

namespace zub_test {

struct ObjcFakePortal::Impl {
  Impl(const char* client_id, const char* client_secret) : portal(client_id, client_secret) {}
  FakePortal portal;
};

ObjcFakePortal::ObjcFakePortal(const char* client_id, const char* client_secret, const char* token_prefix)
    : _impl(std::make_unique<Impl>(client_id, client_secret)) {
  _impl->portal.set_token_prefix(token_prefix);
}

// Defaulted here because unique_ptr can delete Impl only where its definition is visible.
ObjcFakePortal::~ObjcFakePortal() = default;

void ObjcFakePortal::start(int bridge_port, const std::string& bridge_id) {
  _impl->portal.start();
  _impl->portal.use_as_remote_api();
  // The id is wrapped in a JSON array of one object: bridge_id abc gives [{"id":"abc"}]. With an
  // empty id the portal's bridge list is left as it was.
  if (!bridge_id.empty()) _impl->portal.set_bridge_list("[{\"id\":\"" + bridge_id + "\"}]");
  _impl->portal.forward_bridge_requests(bridge_port);
}

void ObjcFakePortal::stop() { _impl->portal.stop(); }

std::string ObjcFakePortal::base_url() const { return _impl->portal.get_base_url(); }

std::pair<std::string, std::string> ObjcFakePortal::issue_pair() { return _impl->portal.issue_pair(); }

void ObjcFakePortal::expire_access_token() { _impl->portal.expire_access_token(); }

std::string ObjcFakePortal::access_token() const { return _impl->portal.get_access_token(); }

std::string ObjcFakePortal::refresh_token() const { return _impl->portal.get_refresh_token(); }

int ObjcFakePortal::issued_pairs() const { return _impl->portal.get_issued_pair_count(); }

std::vector<std::string> ObjcFakePortal::authorization_codes() const {
  return _impl->portal.get_authorization_codes();
}

void ObjcFakePortal::fail_next_token_call(int status, const std::string& error_code) {
  // The fault is tied to the token path, so requests to other paths do not use it up.
  _impl->portal.inject_fault(FakePortal::TOKEN_PATH, FakePortalAnswer::fault(status, error_code));
}

std::vector<std::string> ObjcFakePortal::requests() const {
  std::vector<std::string> lines;
  for (const FakePortalRequest& request : _impl->portal.get_requests()) {
    // The three parts are joined by single spaces, so a GET of /a with the header Bearer t reads
    // "GET /a Bearer t".
    lines.push_back(request.method + " " + request.path + " " + request.header("Authorization"));
  }
  return lines;
}

std::vector<std::string> ObjcFakePortal::authorizations(const std::string& method, const std::string& path) const {
  std::vector<std::string> found;
  for (const FakePortalRequest& request : _impl->portal.get_requests()) {
    // Method and path must both match exactly, case included; a request that matches adds one
    // entry, so the size of the result is also the number of such requests.
    if (request.method == method && request.path == path) found.push_back(request.header("Authorization"));
  }
  return found;
}

bool ObjcFakePortal::wait_for_requests(std::size_t count) const { return _impl->portal.wait_for_requests(count); }

void ObjcFakePortal::clear_requests() { _impl->portal.clear_requests(); }

struct ObjcLogCapture::Impl {
  // Capturing begins when this member is constructed, so an ObjcLogCapture has to exist before the
  // code whose messages the test wants.
  LogCapture capture{zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL};
};

ObjcLogCapture::ObjcLogCapture() : _impl(std::make_unique<Impl>()) {}

ObjcLogCapture::~ObjcLogCapture() = default;

std::vector<std::string> ObjcLogCapture::messages() { return _impl->capture.messages(); }

}  // namespace zub_test
