#include "support/network/http/HttpMonitor.h"

#include <unordered_set>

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

}  // namespace

void HttpMonitor::add_observer(HttpMonitorObserver* observer) {
  observers().exec([observer](ObserverSet& set) { set.insert(observer); });
}

void HttpMonitor::remove_observer(HttpMonitorObserver* observer) {
  observers().exec([observer](ObserverSet& set) { set.erase(observer); });
}

void HttpMonitor::notify_request_performed(const IHttpRequest& request, int32_t result) {
  notify_all([&](HttpMonitorObserver& observer) { observer.on_request_performed(request, result); });
}

void HttpMonitor::notify_response_received(const HttpRequestError& error, const IHttpResponse& response) {
  notify_all([&](HttpMonitorObserver& observer) { observer.on_response_received(response, error); });
}

}  // namespace zubsdk_lib
