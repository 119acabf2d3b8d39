// The way back from a request to the executor that registered it. A request
// may outlive its executor (its owner deletes it after the connection is
// gone): the executor detaches the link when it is destroyed, and a request
// canceled afterwards finds no executor instead of a dangling one.
//
// Threads: any. request_canceled calls may run side by side; detach waits
// for them to return.
#pragma once

#include <shared_mutex>

namespace zubsdk_lib {

class HttpRequest;
class HttpRequestExecutor;

class HttpRequestExecutorLink {
 public:
  explicit HttpRequestExecutorLink(HttpRequestExecutor* executor) : _executor(executor) {}

  // HttpRequestExecutor::request_canceled while attached; nothing afterwards.
  void request_canceled(HttpRequest* request);
  // Called by the executor's destructor.
  void detach();

 private:
  std::shared_mutex _mutex;  // guards _executor: shared while it is used, exclusive to detach
  HttpRequestExecutor* _executor;
};

}  // namespace zubsdk_lib
