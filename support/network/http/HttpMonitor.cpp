#include "support/network/http/HttpMonitor.h"

#include <memory>
#include <string>
#include <unordered_set>

#include "support/network/http/HttpResponse.h"
#include "support/network/http/util/HttpLogMasking.h"

#include "support/threading/Monitor.h"

namespace zubsdk_lib {

namespace {

using ObserverSet = std::unordered_set<HttpMonitorObserver*>;

// Never destroyed: transport threads may still deliver answers while the
// process exits.
Monitor<ObserverSet, std::recursive_mutex>& observers() {
  static auto* monitor = new Monitor<ObserverSet, std::recursive_mutex>();
  return *monitor;
}

// Iterates over a copy of the set, so observers may change the set from
// inside their call. An observer that an earlier one removed during this
// notification is skipped: it may already be destroyed. The lock stays held
// throughout, so no observer is called after remove_observer has returned.
template <typename Notify>
void notify_all(Notify&& notify) {
  observers().exec([&notify](ObserverSet& set) {
    if (set.empty()) return;
    const ObserverSet copy = set;
    for (HttpMonitorObserver* observer : copy) {
      if (set.count(observer) != 0) notify(*observer);
    }
  });
}

// What an observer is shown of a request: the exchange as the log shows it.
// The URL and body are masked, the authorization header hidden; the view
// cannot change or send the request.
class MaskedRequestView : public IHttpRequest {
 public:
  explicit MaskedRequestView(const IHttpRequest& request)
      : _request(request),
        _url(mask_url_for_log(request.get_url())),
        _body(body_for_log(request.get_body(), HTTP_REQUEST_SECURITY_LEVEL_NORMAL)) {}

  void cancel() override {}
  // The scheme of an authorization stays visible ("Bearer ***"), so an
  // observer can tell a signed portal request from a digest exchange; the
  // credential never is.
  std::string get_header_field_value(const std::string& name) const override {
    const std::string value = _request.get_header_field_value(name);
    if (name != "Authorization" || value.empty()) return value;
    static const std::string BEARER = "Bearer ";
    return value.compare(0, BEARER.size(), BEARER) == 0 ? BEARER + "***" : std::string("***");
  }
  std::string get_url() const override { return _url; }
  void set_url(const std::string& /*url*/) override {}
  std::string get_method() const override { return _request.get_method(); }
  std::string get_body() const override { return _body; }
  void set_executor_link(std::shared_ptr<HttpRequestExecutorLink> /*link*/) override {}
  int32_t get_connect_timeout() const override { return _request.get_connect_timeout(); }
  void set_connect_timeout(int32_t /*seconds*/) override {}
  int32_t get_receive_timeout() const override { return _request.get_receive_timeout(); }
  void set_receive_timeout(int32_t /*seconds*/) override {}
  int32_t get_request_timeout() const override { return _request.get_request_timeout(); }
  void set_request_timeout(int32_t /*seconds*/) override {}
  std::string get_proxy_address() const override { return _request.get_proxy_address(); }
  int32_t get_proxy_port() const override { return _request.get_proxy_port(); }
  void set_proxy(const std::string& /*address*/, int32_t /*port*/) override {}
  std::string get_content_type() const override { return _request.get_content_type(); }
  void set_content_type(const std::string& /*value*/) override {}
  void add_header_field(const std::string& /*name*/, const std::string& /*value*/) override {}
  void set_bearer_auth_header(const std::string& /*token*/) override {}
  void set_digest_auth_header(const std::string& /*user_name*/, const std::string& /*realm*/,
                              const std::string& /*nonce*/, const std::string& /*uri*/,
                              const std::string& /*response*/) override {}
  int32_t do_get(HttpRequestCallback /*callback*/) override { return 0; }
  int32_t do_post(const std::string& /*body*/, File* /*file*/, HttpRequestCallback /*callback*/) override {
    return 0;
  }
  int32_t do_put(const std::string& /*body*/, HttpRequestCallback /*callback*/) override { return 0; }
  int32_t do_delete(HttpRequestCallback /*callback*/) override { return 0; }
  int32_t do_request(const std::string& /*method*/, const std::string& /*body*/, File* /*file*/,
                     HttpRequestCallback /*callback*/) override {
    return 0;
  }
  int32_t do_request_internal(const std::string& /*method*/, const std::string& /*body*/, File* /*file*/,
                              HttpRequestCallback /*callback*/) override {
    return 0;
  }

 private:
  const IHttpRequest& _request;
  const std::string _url;
  const std::string _body;
};

// What an observer is shown of an answer: its body as the log shows it.
class MaskedResponseView : public IHttpResponse {
 public:
  explicit MaskedResponseView(const IHttpResponse& response)
      : _response(response),
        _body(body_for_log(std::string(response.get_body() != nullptr ? response.get_body() : "",
                                       response.get_body_size()),
                           HTTP_REQUEST_SECURITY_LEVEL_NORMAL)) {}

  uint32_t get_status_code() const override { return _response.get_status_code(); }
  const char* get_body() const override { return _body.c_str(); }
  size_t get_body_size() const override { return _body.size(); }
  const char* get_header_field_value(const char* name) const override {
    return _response.get_header_field_value(name);
  }
  // A copy of the masked view's contents lives on without the original.
  IHttpResponse* clone() const override;

 private:
  const IHttpResponse& _response;
  const std::string _body;
};

IHttpResponse* MaskedResponseView::clone() const {
  std::unique_ptr<IHttpResponse> copy(_response.clone());
  auto* response = dynamic_cast<HttpResponse*>(copy.get());
  if (response == nullptr) return new HttpResponse(get_status_code(), _body.data(), _body.size());
  response->set_body(_body);
  return copy.release();
}

}  // namespace

void HttpMonitor::add_observer(HttpMonitorObserver* observer) {
  observers().exec([observer](ObserverSet& set) { set.insert(observer); });
}

void HttpMonitor::remove_observer(HttpMonitorObserver* observer) {
  observers().exec([observer](ObserverSet& set) { set.erase(observer); });
}

void HttpMonitor::notify_request_performed(const IHttpRequest& request, int32_t result) {
  // The view is built only once an observer is there to see it.
  std::unique_ptr<MaskedRequestView> view;
  notify_all([&](HttpMonitorObserver& observer) {
    if (view == nullptr) view = std::make_unique<MaskedRequestView>(request);
    observer.on_request_performed(*view, result);
  });
}

void HttpMonitor::notify_response_received(const HttpRequestError& error, const IHttpResponse& response) {
  std::unique_ptr<MaskedResponseView> view;
  notify_all([&](HttpMonitorObserver& observer) {
    if (view == nullptr) view = std::make_unique<MaskedResponseView>(response);
    observer.on_response_received(*view, error);
  });
}

}  // namespace zubsdk_lib
