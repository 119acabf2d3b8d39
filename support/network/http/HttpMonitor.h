// The process-wide register of HttpMonitorObservers. Every observer is told
// of every request an HttpRequest performs and of every answer, except the
// exchanges of security level HIGH (token calls), which observers never see.
// Observers see an exchange as the log shows it: a masked view of the
// request (URL and body without user names, no authorization value) and of
// the answer (body without user names), built only while an observer is
// registered.
//
// Threads: any. Notifications come from the threads that start requests and
// from transport threads; one process-wide recursive lock serialises them
// with add_observer and remove_observer, so once remove_observer returns the
// observer is not called again and may be destroyed. Observers are called
// with that lock held: an observer may add or remove observers (itself
// included) from inside its call, but one that blocks delays every HTTP
// request and completion of the process.
#pragma once

#include <cstdint>

#include "support/network/http/HttpMonitorObserver.h"

namespace zubsdk_lib {

class HttpMonitor {
 public:
  HttpMonitor() = delete;

  // Registers observer (not owned) once; adding it again changes nothing.
  static void add_observer(HttpMonitorObserver* observer);
  // Unregisters observer; removing an unknown one changes nothing.
  static void remove_observer(HttpMonitorObserver* observer);

  // Called by HttpRequestBase. Observers registered when the notification
  // starts are called, in no defined order.
  static void notify_request_performed(const IHttpRequest& request, int32_t result);
  static void notify_response_received(const HttpRequestError& error, const IHttpResponse& response);
};

}  // namespace zubsdk_lib
