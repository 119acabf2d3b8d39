// Recording completion blocks and small helpers for tests of completion
// delivery.
//
// RecordedCompletion hands out one completion block (owned by the recorder,
// valid while it lives) that records each call: the two arrays (retained
// until the recorder goes), the code, the calling thread, and whether the
// starting call had returned (see started_and_returned). Calls may come from
// any thread; the record is locked.
#pragma once

#import <Foundation/Foundation.h>

#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#import "wrappers/objc/core/YQDDomainObject+Private.h"

namespace zub_test {

struct CompletionCall {
  NSArray* responses;  // retained by the recorder
  NSArray* errors;     // retained by the recorder
  int code;
  std::thread::id thread;
  bool start_returned;  // the starting call had returned when this ran
};

class RecordedCompletion {
 public:
  RecordedCompletion();
  ~RecordedCompletion();
  RecordedCompletion(const RecordedCompletion&) = delete;
  RecordedCompletion& operator=(const RecordedCompletion&) = delete;

  // The recording block; borrowed, valid while the recorder lives.
  YQDCompletionHandler block() const { return _block; }

  // A copy of the calls so far, in order (the arrays stay owned by the
  // recorder).
  std::vector<CompletionCall> calls() const;

 private:
  void record(NSArray* responses, NSArray* errors, int code);

  YQDCompletionHandler _block;  // Block_copy'd, released by the destructor
  mutable std::mutex _mutex;    // guards _calls
  std::vector<CompletionCall> _calls;
};

// Runs start (the call that starts an operation) and marks the moment it
// returns: blocks recorded before that moment say start_returned false.
void started_and_returned(void (^start)(void));

// Runs fn(0) … fn(n - 1), each on a std::thread of its own inside an
// autorelease pool, and joins them all.
void core_thread(size_t n, const std::function<void(size_t)>& fn);

}  // namespace zub_test
