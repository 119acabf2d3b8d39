// Recording observers of the binding's observer protocols, for tests.
//
// ZubRecordingObserver is a connection observer and a bridge-state observer:
// it records each call into a HeardRecord the test owns. The binding calls
// these observers on the main queue, so the record is written there only and
// read by the test between drains. detach stops the recording: events still
// on their way may reach an observer after its test's record is gone.
//
// ZubRecordingMonitorObserver is an HTTP monitor observer: it records what
// it is shown of each request and answer into a MonitorRecord, from the HTTP
// threads, under the record's lock; it retains each request (released by
// release_kept) and may run a block inside each request notification.
#pragma once

#import <Foundation/Foundation.h>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#import "wrappers/objc/connection/YQDBridgeConnection.h"
#import "wrappers/objc/bridge/YQDBridgeState.h"
#import "wrappers/objc/monitor/YQDHttpMonitor.h"

namespace zub_test {

// Where a heard event came from.
enum HeardFrom { HEARD_CONNECTION, HEARD_STATE };

struct HeardCall {
  HeardFrom source;
  int event;
  const void* from;  // the connection wrapper or the bridge; compared only, never retained
};

struct HeardRecord {
  std::vector<HeardCall> calls;  // the events, in order
  int error_calls = 0;           // handleErrors: calls
  int errors_seen = 0;           // the elements of their arrays
  bool only_errors = true;       // every one of those a YQDError
  bool off_main = false;         // a call came on another thread than the record's maker
  bool deallocated = false;      // the observer ended while recording
  std::thread::id main_thread = std::this_thread::get_id();

  // The events from source, in order, and who sent each.
  std::vector<int> events(HeardFrom source) const;
  std::vector<const void*> senders(HeardFrom source) const;
  // How many events from source there were (of that event).
  int count(HeardFrom source) const;
  int count(HeardFrom source, int event) const;
  // The position in calls of the first such event at from or later; -1 when
  // none.
  long first(HeardFrom source, int event, size_t from = 0) const;
  bool heard(HeardFrom source, int event) const { return first(source, event) >= 0; }
};

struct MonitorRequestSeen {
  std::string url;
  std::string method;
  std::string body;
  int status;
};

struct MonitorResponseSeen {
  std::string body;
  int status;
  int error_code;
  std::string error_message;
};

// What one monitor observer saw. "<nil>" stands for a nil text.
struct MonitorRecord {
  MonitorRecord() = default;
  MonitorRecord(const MonitorRecord&) = delete;
  MonitorRecord& operator=(const MonitorRecord&) = delete;
  ~MonitorRecord() { release_kept(); }

  mutable std::mutex mutex;  // guards everything below
  mutable std::condition_variable changed;
  std::vector<MonitorRequestSeen> requests;
  std::vector<MonitorResponseSeen> responses;
  std::vector<YQDHttpRequest*> kept;  // retained, released by release_kept

  size_t responses_with_body(const std::string& body) const;
  size_t requests_with_url_part(const std::string& part) const;
  // A request is reported once its sending call has returned, which may be
  // after its completion ran: true once count requests whose URL contains
  // part were seen (up to 20 s).
  bool wait_for_requests_with_url_part(const std::string& part, size_t count) const;
  void release_kept();

 private:
  size_t requests_with_url_part_locked(const std::string& part) const;
};

}  // namespace zub_test

@interface ZubRecordingObserver : NSObject <YQDBridgeConnectionObserver, YQDBridgeStateUpdateObserver> {
  zub_test::HeardRecord* _record;
}
- (id)initWithRecord:(zub_test::HeardRecord*)record;
- (void)detach;
@end

@interface ZubRecordingMonitorObserver : NSObject <YQDHttpMonitorObserver> {
  zub_test::MonitorRecord* _record;
  void (^_onRequest)(ZubRecordingMonitorObserver* observer);
}
- (id)initWithRecord:(zub_test::MonitorRecord*)record;
// Runs onRequest inside each request notification, after recording it.
- (void)setOnRequest:(void (^)(ZubRecordingMonitorObserver* observer))onRequest;
@end
