// The project's main job: an application that links the SDK like any other.
// It starts the bundled bridge simulator (or uses a running bridge given with
// --bridge HOST:PORT), reads the bridge's public configuration through the
// SDK and prints it, then stops the simulator. Any failure, or a run longer
// than 60 s, ends it with a message and a non-zero status, the simulator
// stopped either way.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "src/Sdk.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/persistence/Persistence.h"
#include "support/Version.h"
#include "support/logging/Log.h"

#ifndef ZUB_BRIDGE_SIM_PATH
#define ZUB_BRIDGE_SIM_PATH "zubsdk-bridge-sim"
#endif

namespace {

constexpr std::chrono::seconds JOB_LIMIT(60);
constexpr std::chrono::seconds SIMULATOR_START_LIMIT(20);
constexpr std::chrono::seconds SIMULATOR_STOP_GRACE(5);
// An invented device id for the storage key.
constexpr const char* DEVICE_ID = "main-job-device-0001";

// The simulator child process, if one was started.
pid_t simulator_pid = -1;

// SIGTERM, then SIGKILL when it has not ended after the grace time.
void stop_simulator() {
  if (simulator_pid <= 0) return;
  kill(simulator_pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + SIMULATOR_STOP_GRACE;
  int status = 0;
  while (waitpid(simulator_pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(simulator_pid, SIGKILL);
      waitpid(simulator_pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  simulator_pid = -1;
}

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "main job: %s\n", message.c_str());
  stop_simulator();
  std::exit(1);
}

// Starts the simulator and answers its port, read from its first line.
int start_simulator(const std::string& program) {
  int output[2];
  if (pipe(output) != 0) fail("cannot make a pipe");
  simulator_pid = fork();
  if (simulator_pid < 0) fail("cannot start the simulator");
  if (simulator_pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    std::fprintf(stderr, "main job: cannot run %s\n", program.c_str());
    _exit(127);
  }
  close(output[1]);
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + SIMULATOR_START_LIMIT;
  while (line.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd descriptor{output[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) {
      fail("the simulator did not say where it listens");
    }
    char buffer[256];
    const ssize_t got = read(output[0], buffer, sizeof(buffer));
    if (got <= 0) fail("the simulator ended before it listened");
    line.append(buffer, static_cast<size_t>(got));
  }
  close(output[0]);
  const std::string prefix = "zubsdk-bridge-sim listening on http://127.0.0.1:";
  if (line.compare(0, prefix.size(), prefix) != 0) fail("the simulator's first line is not its address");
  return std::atoi(line.c_str() + prefix.size());
}

std::string text_of(const zubsdk::clip::String* text) {
  return text != nullptr && *text != zubsdk::clip::None() && text->get() != nullptr ? text->get() : "(none)";
}

}  // namespace

int main(int argc, char** argv) {
  std::string bridge;
  std::string simulator = ZUB_BRIDGE_SIM_PATH;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bridge") == 0 && i + 1 < argc) {
      bridge = argv[++i];
    } else if (std::strcmp(argv[i], "--simulator") == 0 && i + 1 < argc) {
      simulator = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--bridge HOST:PORT] [--simulator PATH]\n", argv[0]);
      return 2;
    }
  }

  // The whole job within its limit: a watchdog ends it otherwise.
  std::mutex watchdog_mutex;
  std::condition_variable watchdog_done;
  bool finished = false;
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(watchdog_mutex);
    if (!watchdog_done.wait_for(lock, JOB_LIMIT, [&] { return finished; })) {
      // The main thread is still inside the SDK: leave without running
      // destructors under its feet.
      std::fprintf(stderr, "main job: the job did not finish within 60 s\n");
      stop_simulator();
      _exit(1);
    }
  });
  const auto finish = [&](int status) {
    {
      std::lock_guard<std::mutex> lock(watchdog_mutex);
      finished = true;
    }
    watchdog_done.notify_all();
    watchdog.join();
    stop_simulator();
    return status;
  };

  namespace log = zubsdk_lib::log;
  log::log.set_console_log(log::LOG_LEVEL_WARNING, log::LOG_COMPONENT_ALL);
  std::printf("zubsdk %s\n", zubsdk_lib::get_library_version());
  if (zubsdk::Persistence::set_storage_location(":memory:", DEVICE_ID) != 0) {
    std::fprintf(stderr, "main job: the storage location was refused\n");
    return finish(1);
  }

  // 1. The bridge: the simulator, or the running one given.
  if (bridge.empty()) {
    const int port = start_simulator(simulator);
    bridge = "127.0.0.1:" + std::to_string(port);
    std::printf("simulator listening on %s\n", bridge.c_str());
  }

  // 2. Its public configuration, read without a user name.
  std::unique_ptr<zubsdk::BridgeConfiguration> configuration = zubsdk::Sdk::get_bridge_information(bridge.c_str());
  if (configuration == nullptr) {
    std::fprintf(stderr, "main job: no bridge configuration from %s\n", bridge.c_str());
    return finish(1);
  }
  std::printf("bridge \"%s\", id %s\n", text_of(configuration->get_name()).c_str(),
              text_of(configuration->get_unique_id()).c_str());

  std::printf("main job done\n");
  return finish(0);
}
