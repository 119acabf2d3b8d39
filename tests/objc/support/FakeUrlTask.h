// A scripted URL transport for unit tests. While a FakeUrlTransport lives,
// create_url_task makes FakeUrlTasks: each records its request and, once
// resumed, reports the scripted result on a thread of its own (cancel() before
// that reports URL_TASK_CANCELLED instead). Errors no loopback server can
// produce, such as a failed name lookup, are shown this way. One transport at
// a time per process.
#pragma once

#include <mutex>
#include <vector>

#include "wrappers/objc/platform/UrlTask.h"

namespace zub_test {

class FakeUrlTransport {
 public:
  explicit FakeUrlTransport(zubsdk_ios::UrlTaskResult scripted);
  ~FakeUrlTransport();  // restores the platform's transport
  FakeUrlTransport(const FakeUrlTransport&) = delete;
  FakeUrlTransport& operator=(const FakeUrlTransport&) = delete;

  // The requests of the tasks made so far, in order.
  std::vector<zubsdk_ios::UrlTaskRequest> requests() const;

 private:
  const zubsdk_ios::UrlTaskResult _scripted;
  mutable std::mutex _mutex;  // guards _requests
  std::vector<zubsdk_ios::UrlTaskRequest> _requests;
};

}  // namespace zub_test
