#include "wrappers/objc/platform/PlatformLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace zubsdk_ios {
namespace {

struct LinuxPlatformLog {
  std::mutex mutex;  // guards sink and serialises entries
  std::function<void(const std::string&)> sink;
};

// Never destroyed: SDK threads may still log while the process ends.
LinuxPlatformLog& linux_platform_log() {
  static LinuxPlatformLog* log = new LinuxPlatformLog();
  return *log;
}

}  // namespace

void platform_log(const std::string& entry) {
  LinuxPlatformLog& log = linux_platform_log();
  std::lock_guard<std::mutex> lock(log.mutex);
  if (log.sink) {
    log.sink(entry);
    return;
  }
  std::fwrite(entry.data(), 1, entry.size(), stderr);
  std::fputc('\n', stderr);
}

void set_platform_log_sink(std::function<void(const std::string&)> sink) {
  LinuxPlatformLog& log = linux_platform_log();
  std::lock_guard<std::mutex> lock(log.mutex);
  log.sink = std::move(sink);
}

}  // namespace zubsdk_ios
