// The adapter between the core's process-wide HTTP monitor and one
// Objective-C observer of YQDHttpMonitor. It retains its observer for its
// whole life and turns each notification into YQDHttpRequest, YQDHttpResponse
// and YQDHttpRequestError objects, on the notifying thread, inside an
// autorelease pool.
//
// Lifetime: owned through std::shared_ptr by the registry of YQDHttpMonitor
// (made with std::make_shared). A notification holds the adapter alive until
// it returns, so an adapter removed from inside its own notification is
// deleted when that notification returns. Counted in live_adapters().
// Objective-C++ only.
#pragma once

#import <Foundation/Foundation.h>

#include <memory>

#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"
#include "support/network/http/HttpMonitorObserver.h"

namespace zubsdk_ios {

class ConcreteHttpMonitorObserver : public zubsdk_lib::HttpMonitorObserver,
                                    public std::enable_shared_from_this<ConcreteHttpMonitorObserver> {
 public:
  explicit ConcreteHttpMonitorObserver(id<YQDHttpMonitorObserver> observer);
  virtual ~ConcreteHttpMonitorObserver();
  ConcreteHttpMonitorObserver(const ConcreteHttpMonitorObserver&) = delete;
  ConcreteHttpMonitorObserver& operator=(const ConcreteHttpMonitorObserver&) = delete;

  void on_request_performed(const zubsdk_lib::IHttpRequest& request, int32_t result) override;
  void on_response_received(const zubsdk_lib::IHttpResponse& response,
                            const zubsdk_lib::HttpRequestError& error) override;

 private:
  id<YQDHttpMonitorObserver> _observer;  // retained; never changes
};

}  // namespace zubsdk_ios
