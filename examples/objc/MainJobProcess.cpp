/*
 * Runs a simulator program as a child process and talks to it over loopback. start_simulator forks
 * it with stdout tied to a pipe and takes the port from the first line printed there; that port
 * goes into the address press_link_button posts to. The child's pid is the one piece of shared
 * state: start_simulator stores it and stop_simulator takes it back to end and reap the child.
 */
#include "MainJobProcess.h"

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace zub_main_job {

namespace {

constexpr std::chrono::seconds OBJC_JOB_SIMULATOR_START_LIMIT(20);
constexpr std::chrono::seconds OBJC_JOB_SIMULATOR_STOP_GRACE(5);

// The simulator child; -1 when none runs. Taken by exchange, so exactly one
// caller stops it.
std::atomic<pid_t> objc_job_simulator_pid{-1};

}  // namespace

int start_simulator(const std::string& program, std::string* problem) {
  int output[2];
  if (pipe(output) != 0) {
    *problem = "cannot make a pipe";
    return 0;
  }
  const pid_t child = fork();
  if (child < 0) {
    *problem = "cannot start the simulator";
    return 0;
  }
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    // Returns only on failure; stderr is not redirected, so the message below stays out of the
    // pipe the parent parses.
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    std::fprintf(stderr, "main job: cannot run %s\n", program.c_str());
    // _exit skips the exit handlers and stdio buffers inherited from the parent, which exit would
    // run and flush a second time.
    _exit(127);
  }
  // Stored before the wait for the address, so after a failure further down stop_simulator can
  // still end and reap the child.
  objc_job_simulator_pid.store(child);
  // While the parent held this write end open, read could not report end of file when the child
  // exits.
  close(output[1]);
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + OBJC_JOB_SIMULATOR_START_LIMIT;
  // The line may arrive in pieces; one deadline covers them all, so slow output does not extend
  // the limit.
  while (line.find('\n') == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd descriptor{output[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) {
      *problem = "the simulator did not say where it listens";
      close(output[0]);
      return 0;
    }
    char buffer[256];
    const ssize_t got = read(output[0], buffer, sizeof(buffer));
    if (got <= 0) {
      *problem = "the simulator ended before it listened";
      close(output[0]);
      return 0;
    }
    line.append(buffer, static_cast<size_t>(got));
  }
  close(output[0]);
  const std::string prefix = "zubsdk-bridge-sim listening on http://127.0.0.1:";
  if (line.compare(0, prefix.size(), prefix) != 0) {
    *problem = "the simulator's first line is not its address";
    return 0;
  }
  // atoi stops at the newline: a line ending in ":8080\n" gives 8080.
  return std::atoi(line.c_str() + prefix.size());
}

void stop_simulator() {
  const pid_t child = objc_job_simulator_pid.exchange(-1);
  if (child <= 0) {
    return;
  }
  kill(child, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + OBJC_JOB_SIMULATOR_STOP_GRACE;
  int status = 0;
  // Zero means the child is still running; its pid, once reaped, or an error ends the loop.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // Blocks until the killed child is reaped, so no zombie remains.
      waitpid(child, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool press_link_button(const std::string& bridge) {
  const size_t colon = bridge.find(':');
  if (colon == std::string::npos || bridge.substr(0, colon) != "127.0.0.1") {
    return false;
  }
  const int port = std::atoi(bridge.c_str() + colon + 1);
  const int socket_fd = socket(AF_INET, SOCK_STREAM, 0);
  if (socket_fd < 0) {
    return false;
  }
  // Five seconds for each blocking send or receive, not for the whole exchange.
  timeval limit{5, 0};
  setsockopt(socket_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  setsockopt(socket_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool pressed = false;
  if (connect(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
    const std::string request =
        "POST /sim/linkbutton HTTP/1.1\r\nHost: " + bridge + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    if (send(socket_fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
      char answer[64] = {};
      const ssize_t got = recv(socket_fd, answer, sizeof(answer) - 1, 0);
      // Twelve bytes reach through the status code, as in "HTTP/1.1 204"; the first ten decide, so
      // 204 passes and 404 does not.
      pressed = got >= 12 && std::strncmp(answer, "HTTP/1.1 2", 10) == 0;
    }
  }
  close(socket_fd);
  return pressed;
}

}  // namespace zub_main_job
