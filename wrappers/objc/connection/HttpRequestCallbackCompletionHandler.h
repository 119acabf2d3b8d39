// The adapter of one raw request of a connection (doGet: and its siblings).
// The core calls it once with the outcome, on the thread that finished the
// request (or at once on the caller's thread for a request it refused); it
// converts the errors and the response there and posts one block to the main
// queue, which runs the application's block (if any) and then deletes the
// adapter.
//
// Every raw request gets one, also without an application block: it shares
// the core request with the YQDHttpRequest answered to the application and
// keeps it alive until the outcome has been delivered, so dropping that
// YQDHttpRequest does not end the request.
//
// Lifetime: made with new per request, never deleted by the core; it deletes
// itself on the main queue after delivering. Counted in live_adapters().
// Objective-C++ only.
#pragma once

#import <Foundation/Foundation.h>

#include <memory>
#include <mutex>

#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"
#include "src/connection/IRequestCallback.h"

namespace zubsdk_ios {

class HttpRequestCallbackCompletionHandler : public zubsdk::IRequestCallback {
 public:
  // block may be nil: the outcome is then only awaited, not delivered.
  explicit HttpRequestCallbackCompletionHandler(YQDHttpRequestCompletionHandler block);
  ~HttpRequestCallbackCompletionHandler() override;
  HttpRequestCallbackCompletionHandler(const HttpRequestCallbackCompletionHandler&) = delete;
  HttpRequestCallbackCompletionHandler& operator=(const HttpRequestCallbackCompletionHandler&) = delete;

  // Keeps request alive until the outcome has been delivered (nothing once
  // it has been). Any thread.
  void hold_request(std::shared_ptr<zubsdk_lib::IHttpRequest> request);

  void operator()(zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors,
                  const zubsdk_lib::IHttpResponse& response) override;

 private:
  // Shared with the posted block, which may run before the caller of the
  // request has handed the request over.
  struct Held {
    std::mutex mutex;  // guards request and delivered
    std::shared_ptr<zubsdk_lib::IHttpRequest> request;
    bool delivered = false;
  };

  YQDHttpRequestCompletionHandler _block;  // a copy, owned; nil without one
  std::shared_ptr<Held> _held;
};

}  // namespace zubsdk_ios
