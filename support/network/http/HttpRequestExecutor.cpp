#include "support/network/http/HttpRequestExecutor.h"

#include <string>

#include "support/logging/Log.h"
#include "support/network/http/HttpRequest.h"
#include "support/network/http/util/HttpLogMasking.h"

namespace zubsdk_lib {

namespace {

// Indexed by RequestType, whose values are exactly the indices 0 to 3.
const std::string REQUEST_METHOD[] = {"GET", "PUT", "POST", "DELETE"};
static_assert(sizeof(REQUEST_METHOD) / sizeof(REQUEST_METHOD[0]) == HttpRequestExecutor::REQUEST_TYPE_DELETE + 1,
              "one method per request type");

}  // namespace

// Shared by the registry, queued worker tasks and transfers in flight.
class HttpRequestExecutor::RequestInfo : public IRequestInfo {
 public:
  RequestInfo(HttpRequest* request, RequestType type, int32_t retries_left, Callback callback, std::string path,
              std::string body, File* file)
      : _request(request),
        _type(type),
        _retries_left(retries_left),
        _callback(std::move(callback)),
        _path(std::move(path)),
        _body(std::move(body)),
        _file(file) {}

  HttpRequest* get_request() const override { return _request; }
  int32_t retry_countdown() const override { return _retries_left.load(); }

  // Lowers the retries left by one, not below 0; returns whether one was left.
  bool use_retry() {
    int32_t left = _retries_left.load();
    while (left > 0) {
      if (_retries_left.compare_exchange_weak(left, left - 1)) return true;
    }
    return false;
  }

  HttpRequest* const _request;  // not owned
  const RequestType _type;
  std::atomic<int32_t> _retries_left;
  const Callback _callback;
  const std::string _path;  // for the log only
  const std::string _body;
  File* const _file;  // borrowed, may be null
  int32_t _add_count = 1;  // guarded by the executor's registry mutex
};

HttpRequestExecutor::HttpRequestExecutor(int32_t max_retries)
    : _link(std::make_shared<HttpRequestExecutorLink>(this)), _worker_pool(1, false), _max_retries(max_retries) {}

HttpRequestExecutor::~HttpRequestExecutor() {
  // Requests canceled or deleted from now on no longer reach this executor.
  _link->detach();
  // The worker must be gone before the registry it uses.
  _worker_pool.close();
}

void HttpRequestExecutor::set_max_retries(int32_t max_retries) { _max_retries.store(max_retries); }

void HttpRequestExecutor::add(HttpRequest* request, RequestType type, Callback callback, const char* path,
                              const char* body, File* file) {
  std::lock_guard<std::mutex> lock(_registry_mutex);
  auto info = std::make_shared<RequestInfo>(request, type, _max_retries.load(), std::move(callback),
                                            path != nullptr ? path : "", body != nullptr ? body : "", file);
  add_request(request, info);
  request->set_executor_link(_link);
  schedule(info);
}

void HttpRequestExecutor::add(const std::shared_ptr<IRequestInfo>& info) {
  auto record = std::static_pointer_cast<RequestInfo>(info);
  std::lock_guard<std::mutex> lock(_registry_mutex);
  record->use_retry();
  add_request(record->_request, record);
  schedule(record);
}

void HttpRequestExecutor::stop() {
  std::unique_lock<std::mutex> lock(_registry_mutex);
  _stopped.store(true);
  _registry_condition.wait(lock, [this] { return _registry.empty() && _executing == nullptr; });
}

void HttpRequestExecutor::start() { _stopped.store(false); }

void HttpRequestExecutor::request_canceled(HttpRequest* request) {
  std::unique_lock<std::mutex> lock(_registry_mutex);
  _registry_condition.wait(lock,
                           [this, request] { return _registry.count(request) == 0 && _executing != request; });
}

void HttpRequestExecutor::add_request(HttpRequest* request, const std::shared_ptr<RequestInfo>& info) {
  auto inserted = _registry.emplace(request, info);
  if (!inserted.second) {
    ++inserted.first->second->_add_count;
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
             << "HttpRequestExecutor: add_request called more than once on the same request" << log::endl;
  }
}

void HttpRequestExecutor::remove_request(HttpRequest* request) {
  auto found = _registry.find(request);
  if (found == _registry.end()) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK
             << "HttpRequestExecutor: remove_request called on unknown request" << log::endl;
    return;
  }
  if (found->second->_add_count == 1) {
    _registry.erase(found);
    _registry_condition.notify_all();
  } else {
    --found->second->_add_count;
  }
}

HttpRequest* HttpRequestExecutor::get_request(const std::shared_ptr<RequestInfo>& info) {
  if (_registry.count(info->_request) == 0) return nullptr;
  return info->_request;
}

void HttpRequestExecutor::schedule(const std::shared_ptr<RequestInfo>& info) {
  // A closed pool queues nothing: the executor is being destroyed.
  _worker_pool.add_task([this, info] { execute(info); });
}

void HttpRequestExecutor::execute(const std::shared_ptr<RequestInfo>& info) {
  HttpRequest* request = nullptr;
  {
    std::lock_guard<std::mutex> lock(_registry_mutex);
    request = get_request(info);
    if (request == nullptr) return;  // canceled or finished meanwhile: dropped silently
    _executing = request;
  }
  request->do_request(REQUEST_METHOD[info->_type], info->_body, info->_file,
                      [this, info](const HttpRequestError& error, const IHttpResponse& response) {
                        handle_response(error, response, info);
                      });
  std::lock_guard<std::mutex> lock(_registry_mutex);
  _executing = nullptr;
  _registry_condition.notify_all();
}

void HttpRequestExecutor::handle_response(const HttpRequestError& error, const IHttpResponse& response,
                                          const std::shared_ptr<RequestInfo>& info) {
  // The request stays registered, and so alive, until the end of this call.
  const std::string path_for_log = url_for_log(info->_path, info->_request->get_security_level());
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_NETWORK << "HttpRequestExecutor: handle_response "
           << path_for_log << log::endl;

  const HttpRequestError::ErrorCode code =
      _stopped.load() ? HttpRequestError::HTTP_REQUEST_ERROR_CANCELED : error.get_code();
  const bool transport_failure =
      code != HttpRequestError::HTTP_REQUEST_ERROR_NONE && code != HttpRequestError::HTTP_REQUEST_ERROR_CANCELED;
  if (transport_failure && info->use_retry()) {
    schedule(info);
    return;
  }

  if (info->_callback) {
    info->_callback(error, response, info);
  } else {
    log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_NETWORK
             << "HttpRequestExecutor: no callback defined " << path_for_log << log::endl;
  }

  // The last use of this executor: once the registry empties, stop() may
  // return and the owner destroy the executor.
  std::lock_guard<std::mutex> lock(_registry_mutex);
  remove_request(info->_request);
  if (code == HttpRequestError::HTTP_REQUEST_ERROR_CANCELED) {
    // A stopped or canceled exchange leaves no registration behind, not even
    // one its callback added.
    while (_registry.count(info->_request) != 0) remove_request(info->_request);
  }
}

void HttpRequestExecutorLink::request_canceled(HttpRequest* request) {
  std::shared_lock<std::shared_mutex> lock(_mutex);
  if (_executor != nullptr) _executor->request_canceled(request);
}

void HttpRequestExecutorLink::detach() {
  std::unique_lock<std::shared_mutex> lock(_mutex);
  _executor = nullptr;
}

}  // namespace zubsdk_lib
