#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#import "wrappers/objc/monitor/ConcreteHttpMonitorObserver.h"
#include "src/domain/object/error/HttpRequestError.h"
#include "support/network/http/HttpMonitor.h"
#include "wrappers/objc/platform/LiveCounters.h"

struct YQDHttpRequestImpl {
  std::mutex mutex;  // guards request, borrowed and calls_on_borrowed
  std::condition_variable calls_ended;  // calls_on_borrowed fell to 0
  std::shared_ptr<zubsdk_lib::IHttpRequest> request;
  // A borrowed request is only valid until it is cleared or replaced, so
  // clearing waits until no call on it runs; an owned one is reached through
  // a copy of the pointer. Either way no call runs with the mutex held: a
  // core call may call back into this wrapper (a cancel waits for the
  // request's completion, whose code may read the request).
  bool borrowed = false;
  int calls_on_borrowed = 0;
};

namespace {

// Runs action on the wrapped request, or answers fallback when there is none.
template <typename Result, typename Action>
Result yqd_with_http_request(YQDHttpRequestImpl* impl, Result fallback, Action&& action) {
  if (impl == nullptr) {
    return fallback;
  }
  std::shared_ptr<zubsdk_lib::IHttpRequest> request;
  bool borrowed = false;
  {
    std::lock_guard<std::mutex> lock(impl->mutex);
    request = impl->request;
    borrowed = impl->borrowed;
    if (request == nullptr) {
      return fallback;
    }
    if (borrowed) {
      ++impl->calls_on_borrowed;
    }
  }
  Result result = action(*request);
  if (borrowed) {
    std::lock_guard<std::mutex> lock(impl->mutex);
    if (--impl->calls_on_borrowed == 0) {
      impl->calls_ended.notify_all();
    }
  }
  return result;
}

NSString* yqd_http_text(const std::string& text) { return [YQDClipTypesWrapper wrapString:text.c_str()]; }

}  // namespace

@implementation YQDHttpRequest

- (id)init {
  return [self initWithSharedCppHttpRequest:nullptr];
}

- (id)initWithCppHttpRequest:(zubsdk_lib::IHttpRequest*)request {
  self = [self initWithSharedCppHttpRequest:nullptr];
  if (self != nil) {
    [self setCppHttpRequest:request];
  }
  return self;
}

- (id)initWithSharedCppHttpRequest:(std::shared_ptr<zubsdk_lib::IHttpRequest>)request {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDHttpRequestImpl();
  _impl->request = std::move(request);
  return self;
}

- (void)dealloc {
  delete _impl;
  _impl = nullptr;
  [super dealloc];
}

- (zubsdk_lib::IHttpRequest*)cppHttpRequest {
  if (_impl == nullptr) {
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(_impl->mutex);
  return _impl->request.get();
}

- (void)setCppHttpRequest:(zubsdk_lib::IHttpRequest*)request {
  if (_impl == nullptr) {
    return;
  }
  YQDHttpRequestImpl* impl = _impl;
  std::unique_lock<std::mutex> lock(impl->mutex);
  // The borrowed request may end once this returns: calls on it finish first.
  impl->calls_ended.wait(lock, [impl] { return impl->calls_on_borrowed == 0; });
  // A pointer that owns nothing: the caller keeps the request.
  _impl->request = std::shared_ptr<zubsdk_lib::IHttpRequest>(std::shared_ptr<zubsdk_lib::IHttpRequest>(), request);
  _impl->borrowed = true;
  if (request == nullptr) {
    _impl->request.reset();
  }
}

- (NSString*)url {
  return yqd_http_text(yqd_with_http_request(_impl, std::string(),
                                             [](zubsdk_lib::IHttpRequest& request) { return request.get_url(); }));
}

- (NSString*)method {
  return yqd_http_text(yqd_with_http_request(_impl, std::string(),
                                             [](zubsdk_lib::IHttpRequest& request) { return request.get_method(); }));
}

- (NSString*)body {
  return yqd_http_text(yqd_with_http_request(_impl, std::string(),
                                             [](zubsdk_lib::IHttpRequest& request) { return request.get_body(); }));
}

- (void)cancel {
  yqd_with_http_request(_impl, 0, [](zubsdk_lib::IHttpRequest& request) {
    request.cancel();
    return 0;
  });
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"url"];
  return keys;
}

@end

@implementation YQDHttpResponse

@synthesize body = _body;
@synthesize statusCode = _statusCode;

- (id)initWithBody:(NSString*)body statusCode:(int)statusCode {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  [self setBody:body];
  [self setStatusCode:statusCode];
  return self;
}

- (void)dealloc {
  [_body release];
  _body = nil;
  [super dealloc];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"body"];
  [keys addObject:@"statusCode"];
  return keys;
}

@end

namespace zubsdk_ios {

ConcreteHttpMonitorObserver::ConcreteHttpMonitorObserver(id<YQDHttpMonitorObserver> observer)
    : _observer([observer retain]) {
  count_adapter_created();
}

ConcreteHttpMonitorObserver::~ConcreteHttpMonitorObserver() {
  @autoreleasepool {
    [_observer release];
  }
  count_adapter_destroyed();
}

void ConcreteHttpMonitorObserver::on_request_performed(const zubsdk_lib::IHttpRequest& request, int32_t result) {
  // Keeps this adapter alive should the observer remove itself.
  std::shared_ptr<ConcreteHttpMonitorObserver> self = weak_from_this().lock();
  @autoreleasepool {
    // The monitor's view cannot send the request; the wrapper only borrows
    // it for the notification.
    YQDHttpRequest* wrapper =
        [[YQDHttpRequest alloc] initWithCppHttpRequest:const_cast<zubsdk_lib::IHttpRequest*>(&request)];
    [_observer onRequestPerformed:wrapper status:static_cast<int>(result)];
    [wrapper setCppHttpRequest:nullptr];
    [wrapper release];
  }
}

void ConcreteHttpMonitorObserver::on_response_received(const zubsdk_lib::IHttpResponse& response,
                                                       const zubsdk_lib::HttpRequestError& error) {
  std::shared_ptr<ConcreteHttpMonitorObserver> self = weak_from_this().lock();
  @autoreleasepool {
    const char* bytes = response.get_body();
    const std::string body(bytes == nullptr ? "" : bytes, bytes == nullptr ? 0 : response.get_body_size());
    YQDHttpResponse* answer = [[YQDHttpResponse alloc] initWithBody:yqd_http_text(body)
                                                         statusCode:static_cast<int>(response.get_status_code())];
    auto core_error = std::make_shared<zubsdk::HttpRequestError>(
        static_cast<zubsdk::HttpRequestError::ErrorCode>(error.get_code()), error.get_message().c_str());
    YQDHttpRequestError* wrapped_error = [[YQDHttpRequestError alloc] initWithCppHttpRequestError:core_error];
    [_observer onResponseReceived:answer error:wrapped_error];
    [answer release];
    [wrapped_error release];
  }
}

}  // namespace zubsdk_ios

namespace {

// The observers of YQDHttpMonitor, keyed by the observer's address. Its lock
// guards only the map: the core monitor is called without it, since a
// notification holds the core monitor's lock while an observer may come back
// here.
struct YQDHttpMonitorRegistry {
  std::mutex mutex;  // guards adapters
  std::map<const void*, std::shared_ptr<zubsdk_ios::ConcreteHttpMonitorObserver>> adapters;
};

// Made on first use and never destroyed: HTTP threads may still notify while
// the process exits.
YQDHttpMonitorRegistry& yqd_http_monitor_registry() {
  static YQDHttpMonitorRegistry* registry = new YQDHttpMonitorRegistry();
  return *registry;
}

}  // namespace

@implementation YQDHttpMonitor

+ (void)addObserver:(id<YQDHttpMonitorObserver>)observer {
  if (observer == nil) {
    return;
  }
  YQDHttpMonitorRegistry& registry = yqd_http_monitor_registry();
  const void* key = static_cast<const void*>(observer);
  std::shared_ptr<zubsdk_ios::ConcreteHttpMonitorObserver> adapter;
  {
    std::lock_guard<std::mutex> lock(registry.mutex);
    if (registry.adapters.count(key) != 0) {
      return;
    }
    adapter = std::make_shared<zubsdk_ios::ConcreteHttpMonitorObserver>(observer);
    registry.adapters.emplace(key, adapter);
  }
  zubsdk_lib::HttpMonitor::add_observer(adapter.get());
  // A removal on another thread between the insertion and the registration
  // found nothing to unregister yet; undo the registration for it.
  bool still_listed = false;
  {
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto found = registry.adapters.find(key);
    still_listed = found != registry.adapters.end() && found->second == adapter;
  }
  if (!still_listed) {
    zubsdk_lib::HttpMonitor::remove_observer(adapter.get());
  }
}

+ (void)removeObserver:(id<YQDHttpMonitorObserver>)observer {
  if (observer == nil) {
    return;
  }
  YQDHttpMonitorRegistry& registry = yqd_http_monitor_registry();
  std::shared_ptr<zubsdk_ios::ConcreteHttpMonitorObserver> adapter;
  {
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto found = registry.adapters.find(static_cast<const void*>(observer));
    if (found == registry.adapters.end()) {
      return;
    }
    adapter = std::move(found->second);
    registry.adapters.erase(found);
  }
  zubsdk_lib::HttpMonitor::remove_observer(adapter.get());
  // The adapter goes with the last holder: here, or at the end of the
  // notification that is running it.
}

@end
