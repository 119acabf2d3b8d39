#import "wrappers/objc/connection/HttpRequestCallbackCompletionHandler.h"

#include <Block.h>

#include <string>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace zubsdk_ios {

HttpRequestCallbackCompletionHandler::HttpRequestCallbackCompletionHandler(YQDHttpRequestCompletionHandler block)
    : _block(block == nil ? static_cast<YQDHttpRequestCompletionHandler>(nullptr)
                          : static_cast<YQDHttpRequestCompletionHandler>(Block_copy(block))),
      _held(std::make_shared<Held>()) {
  count_adapter_created();
}

HttpRequestCallbackCompletionHandler::~HttpRequestCallbackCompletionHandler() {
  if (_block != nil) {
    Block_release(_block);
  }
  count_adapter_destroyed();
}

void HttpRequestCallbackCompletionHandler::hold_request(std::shared_ptr<zubsdk_lib::IHttpRequest> request) {
  std::lock_guard<std::mutex> lock(_held->mutex);
  if (!_held->delivered) {
    _held->request = std::move(request);
  }
}

void HttpRequestCallbackCompletionHandler::operator()(zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors,
                                                      const zubsdk_lib::IHttpResponse& response) {
  NSMutableArray* error_wrappers = nil;
  YQDHttpResponse* answer = nil;
  if (_block != nil) {
    @autoreleasepool {
      // Retained here, released on the main queue after the block ran.
      error_wrappers = [[YQDError wrapErrorVector:errors] retain];
      const char* bytes = response.get_body();
      const std::string body(bytes == nullptr ? "" : bytes, bytes == nullptr ? 0 : response.get_body_size());
      answer = [[YQDHttpResponse alloc] initWithBody:[YQDClipTypesWrapper wrapString:body.c_str()]
                                          statusCode:static_cast<int>(response.get_status_code())];
    }
  }
  std::shared_ptr<Held> held = _held;
  post_to_main([this, held, answer, error_wrappers] {
    @autoreleasepool {
      if (_block != nil) {
        _block(answer, error_wrappers);
      }
      [answer release];
      [error_wrappers release];
    }
    std::shared_ptr<zubsdk_lib::IHttpRequest> request;
    {
      std::lock_guard<std::mutex> lock(held->mutex);
      held->delivered = true;
      request = std::move(held->request);
    }
    // The request may end here, on the main queue, after its outcome.
    request.reset();
    delete this;
  });
}

}  // namespace zubsdk_ios
