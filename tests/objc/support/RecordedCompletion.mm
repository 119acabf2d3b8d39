#import "objc/support/RecordedCompletion.h"

#include <Block.h>

#include <atomic>

namespace zub_test {
namespace {

// Whether the starting call of the running test has returned.
std::atomic<bool> recorded_start_returned{true};

}  // namespace

RecordedCompletion::RecordedCompletion() {
  RecordedCompletion* recorder = this;
  _block = static_cast<YQDCompletionHandler>(Block_copy(^(NSArray* responses, NSArray* errors, int code) {
    recorder->record(responses, errors, code);
  }));
}

RecordedCompletion::~RecordedCompletion() {
  Block_release(_block);
  for (const CompletionCall& call : _calls) {
    [call.responses release];
    [call.errors release];
  }
}

void RecordedCompletion::record(NSArray* responses, NSArray* errors, int code) {
  std::lock_guard<std::mutex> lock(_mutex);
  _calls.push_back(
      {[responses retain], [errors retain], code, std::this_thread::get_id(), recorded_start_returned.load()});
}

std::vector<CompletionCall> RecordedCompletion::calls() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _calls;
}

void started_and_returned(void (^start)(void)) {
  recorded_start_returned = false;
  start();
  recorded_start_returned = true;
}

void core_thread(size_t n, const std::function<void(size_t)>& fn) {
  std::vector<std::thread> threads;
  threads.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    threads.emplace_back([&fn, i] {
      @autoreleasepool {
        fn(i);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
}

}  // namespace zub_test
