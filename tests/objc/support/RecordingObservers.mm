#import "objc/support/RecordingObservers.h"

#include <Block.h>

#include <algorithm>
#include <chrono>

#import "wrappers/objc/core/YQDError.h"

namespace zub_test {

std::vector<int> HeardRecord::events(HeardFrom source) const {
  std::vector<int> heard;
  for (const HeardCall& call : calls) {
    if (call.source == source) heard.push_back(call.event);
  }
  return heard;
}

std::vector<const void*> HeardRecord::senders(HeardFrom source) const {
  std::vector<const void*> heard;
  for (const HeardCall& call : calls) {
    if (call.source == source) heard.push_back(call.from);
  }
  return heard;
}

int HeardRecord::count(HeardFrom source) const {
  return static_cast<int>(
      std::count_if(calls.begin(), calls.end(), [source](const HeardCall& call) { return call.source == source; }));
}

int HeardRecord::count(HeardFrom source, int event) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [source, event](const HeardCall& call) {
    return call.source == source && call.event == event;
  }));
}

long HeardRecord::first(HeardFrom source, int event, size_t from) const {
  for (size_t i = from; i < calls.size(); ++i) {
    if (calls[i].source == source && calls[i].event == event) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

size_t MonitorRecord::responses_with_body(const std::string& body) const {
  std::lock_guard<std::mutex> lock(mutex);
  return static_cast<size_t>(std::count_if(responses.begin(), responses.end(),
                                           [&](const MonitorResponseSeen& seen) { return seen.body == body; }));
}

size_t MonitorRecord::requests_with_url_part(const std::string& part) const {
  std::lock_guard<std::mutex> lock(mutex);
  return requests_with_url_part_locked(part);
}

bool MonitorRecord::wait_for_requests_with_url_part(const std::string& part, size_t count) const {
  std::unique_lock<std::mutex> lock(mutex);
  return changed.wait_for(lock, std::chrono::seconds(20), [&] { return requests_with_url_part_locked(part) >= count; });
}

void MonitorRecord::release_kept() {
  std::lock_guard<std::mutex> lock(mutex);
  for (YQDHttpRequest* request : kept) [request release];
  kept.clear();
}

size_t MonitorRecord::requests_with_url_part_locked(const std::string& part) const {
  return static_cast<size_t>(std::count_if(requests.begin(), requests.end(), [&](const MonitorRequestSeen& seen) {
    return seen.url.find(part) != std::string::npos;
  }));
}

}  // namespace zub_test

namespace {

std::string recorded_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

}  // namespace

@implementation ZubRecordingObserver

- (id)initWithRecord:(zub_test::HeardRecord*)record {
  self = [super init];
  if (self != nil) {
    _record = record;
  }
  return self;
}

- (void)detach {
  _record = nullptr;
}

- (void)dealloc {
  if (_record != nullptr) {
    _record->deallocated = true;
  }
  [super dealloc];
}

- (void)note:(zub_test::HeardFrom)source event:(int)event from:(const void*)from {
  if (_record == nullptr) {
    return;
  }
  _record->calls.push_back(zub_test::HeardCall{source, event, from});
  _record->off_main = _record->off_main || std::this_thread::get_id() != _record->main_thread;
}

- (void)bridge:(YQDBridge*)bridge handleEvent:(YQDBridgeStateUpdatedEvent)event {
  [self note:zub_test::HEARD_STATE event:event from:bridge];
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleEvent:(YQDConnectionEvent)connectionEvent {
  [self note:zub_test::HEARD_CONNECTION event:connectionEvent from:bridgeConnection];
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleErrors:(NSArray*)connectionErrors {
  (void)bridgeConnection;
  if (_record == nullptr) {
    return;
  }
  _record->error_calls += 1;
  for (id error in connectionErrors) {
    _record->errors_seen += 1;
    _record->only_errors = _record->only_errors && [error isKindOfClass:[YQDError class]];
  }
}

@end

@implementation ZubRecordingMonitorObserver

- (id)initWithRecord:(zub_test::MonitorRecord*)record {
  self = [super init];
  if (self != nil) {
    _record = record;
  }
  return self;
}

- (void)dealloc {
  if (_onRequest != nullptr) {
    Block_release(_onRequest);
  }
  [super dealloc];
}

- (void)setOnRequest:(void (^)(ZubRecordingMonitorObserver* observer))onRequest {
  _onRequest = static_cast<void (^)(ZubRecordingMonitorObserver*)>(Block_copy(onRequest));
}

- (void)onRequestPerformed:(YQDHttpRequest*)request status:(int)status {
  @autoreleasepool {
    std::lock_guard<std::mutex> lock(_record->mutex);
    _record->requests.push_back(zub_test::MonitorRequestSeen{recorded_text([request url]),
                                                             recorded_text([request method]),
                                                             recorded_text([request body]), status});
    _record->kept.push_back([request retain]);
  }
  _record->changed.notify_all();
  if (_onRequest != nullptr) {
    _onRequest(self);
  }
}

- (void)onResponseReceived:(YQDHttpResponse*)response error:(YQDHttpRequestError*)error {
  @autoreleasepool {
    std::lock_guard<std::mutex> lock(_record->mutex);
    _record->responses.push_back(zub_test::MonitorResponseSeen{recorded_text([response body]), [response statusCode],
                                                               [error errorCode],
                                                               recorded_text([error errorMessage])});
  }
  _record->changed.notify_all();
}

@end
