/*
 * Swaps the process's URL task factory for one that logs each request under a lock and returns a
 * task with its own copy of the scripted result. The first resume or cancel on a task starts a
 * thread that hands one result to the completion; later calls change nothing.
 */
#include "objc/support/FakeUrlTask.h"

#include <atomic>
#include <thread>

namespace zub_test {
namespace {

class FakeUrlTask : public zubsdk_ios::IUrlTask {
 public:
  FakeUrlTask(zubsdk_ios::UrlTaskCompletion completion, zubsdk_ios::UrlTaskResult scripted)
      : _completion(std::move(completion)), _scripted(std::move(scripted)) {}

  // A task that was never started still reports: cancel runs the completion with
  // URL_TASK_CANCELLED, and the join waits until it has returned. After resume, cancel is a no-op
  // and the scripted result stands.
  ~FakeUrlTask() override {
    cancel();
    if (_thread.joinable()) {
      _thread.join();
    }
  }

  void resume() override { start(false); }
  void cancel() override { start(true); }

 private:
  void start(bool cancelled) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_started) {
      return;
    }
    _started = true;
    zubsdk_ios::UrlTaskResult result = _scripted;
    if (cancelled) {
      result = zubsdk_ios::UrlTaskResult();
      result.error_code = zubsdk_ios::URL_TASK_CANCELLED;
    }
    // The thread owns its copy of result; mutable lets it move that copy into the completion.
    _thread = std::thread([this, result]() mutable {
      if (_completion) {
        _completion(std::move(result));
      }
    });
  }

  const zubsdk_ios::UrlTaskCompletion _completion;
  const zubsdk_ios::UrlTaskResult _scripted;
  std::mutex _mutex;  // guards _started and starting _thread
  bool _started = false;
  std::thread _thread;
};

}  // namespace

FakeUrlTransport::FakeUrlTransport(zubsdk_ios::UrlTaskResult scripted) : _scripted(std::move(scripted)) {
  zubsdk_ios::set_url_task_factory([this](zubsdk_ios::UrlTaskRequest request,
                                          zubsdk_ios::UrlTaskCompletion completion,
                                          zubsdk_ios::ServerTrustHook) -> std::unique_ptr<zubsdk_ios::IUrlTask> {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _requests.push_back(std::move(request));
    }
    return std::make_unique<FakeUrlTask>(std::move(completion), _scripted);
  });
}

FakeUrlTransport::~FakeUrlTransport() {
  // The factory captured this, so it is removed before the members it uses are destroyed.
  zubsdk_ios::set_url_task_factory(nullptr);
}

std::vector<zubsdk_ios::UrlTaskRequest> FakeUrlTransport::requests() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _requests;
}

}  // namespace zub_test
