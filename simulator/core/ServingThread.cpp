#include "simulator/core/ServingThread.h"

#include <pthread.h>
#include <sys/socket.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zubsim {

namespace {

constexpr size_t KEEP_ALIVE_MAX_COUNT = 1000000;
// How long start waits for the server to serve before giving up.
constexpr std::chrono::seconds START_TIMEOUT(120);

}  // namespace

// The server's task queue: one task per accepted connection, which runs
// until the connection ends. It starts with the base number of threads and
// adds one whenever a task arrives while none is idle, up to the maximum, so
// a connection held open by a slow client never keeps another waiting. A
// thread above the base that finds no task for the idle time ends; the next
// one to end (or shutdown) joins it. Shutdown finishes the queued tasks and
// joins every thread.
class ServingThreadTaskQueue : public httplib::TaskQueue {
 public:
  explicit ServingThreadTaskQueue(const ServingThreadLimits& limits) : _limits(limits) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (size_t i = 0; i < _limits.base; ++i) add_thread_locked();
  }
  ~ServingThreadTaskQueue() override { shutdown(); }

  void enqueue(std::function<void()> task) override {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_stopping) return;
    _tasks.push_back(std::move(task));
    if (_idle < _tasks.size() && _threads.size() < _limits.max) add_thread_locked();
    _wake.notify_one();
  }

  void shutdown() override {
    std::vector<std::thread> threads;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _stopping = true;
      // Threads end themselves only while not stopping: once the list is
      // taken no thread touches it again.
      for (auto& entry : _threads) threads.push_back(std::move(entry.second));
      _threads.clear();
      if (_ended.joinable()) threads.push_back(std::move(_ended));
    }
    _wake.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

 private:
  void add_thread_locked() {
    const size_t id = _next_id++;
    _threads.emplace(id, std::thread([this, id] { work(id); }));
  }

  void work(size_t id) {
    // Named, so tests that count a process's threads can leave the
    // simulator's own out: the pool grows with the load.
    pthread_setname_np(pthread_self(), ServingThread::THREAD_NAME);
    std::unique_lock<std::mutex> lock(_mutex);
    const auto has_work = [this] { return _stopping || !_tasks.empty(); };
    for (;;) {
      ++_idle;
      bool woken = true;
      if (_threads.size() > _limits.base) {
        woken = _wake.wait_for(lock, _limits.idle, has_work);
      } else {
        _wake.wait(lock, has_work);
      }
      --_idle;
      if (!woken) {
        if (_threads.size() > _limits.base) return end_locked(id, lock);
        continue;
      }
      if (_tasks.empty()) return;  // stopping, nothing left
      std::function<void()> task = std::move(_tasks.front());
      _tasks.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  // The calling thread leaves the pool: it takes its own place as the
  // thread that ended last and joins the one before it.
  void end_locked(size_t id, std::unique_lock<std::mutex>& lock) {
    auto self = _threads.find(id);
    std::thread previous = std::move(_ended);
    _ended = std::move(self->second);
    _threads.erase(self);
    lock.unlock();
    if (previous.joinable()) previous.join();
  }

  const ServingThreadLimits _limits;
  std::mutex _mutex;  // guards every member below
  std::condition_variable _wake;
  std::deque<std::function<void()>> _tasks;
  std::map<size_t, std::thread> _threads;  // by id, in the pool now
  std::thread _ended;                      // the last to leave the pool, not yet joined
  size_t _next_id = 0;
  size_t _idle = 0;
  bool _stopping = false;
};

ServingThread::~ServingThread() { stop(); }

int ServingThread::start(httplib::Server& server, const std::string& address, int port, std::string* error,
                         time_t read_timeout_seconds, ServingThreadLimits threads) {
  stop();
  // A connection left open by a client holds a server thread this long at
  // most, which bounds how long stop() can take.
  server.set_keep_alive_timeout(1);
  // A client keeps its connection for as many requests as it likes; the
  // library's default closes it after 5, which a client reusing connections
  // would meet as a closed connection now and then.
  server.set_keep_alive_max_count(KEEP_ALIVE_MAX_COUNT);
  // A client that stops sending in the middle of a request gives up its
  // connection after this long.
  server.set_read_timeout(read_timeout_seconds);
  // An answer goes out in more than one write; with Nagle's algorithm the
  // later writes wait for the client's delayed acknowledgement (about 40 ms
  // on loopback), which every request would pay.
  server.set_tcp_nodelay(true);
  // The server makes its threads before it accepts the first connection,
  // which in a sanitized build on a busy machine takes seconds: start waits
  // for them, so that a client's first request does not spend its own
  // time-outs on them.
  {
    std::lock_guard<std::mutex> lock(_ready_mutex);
    _threads_ready = false;
  }
  server.new_task_queue = [this, threads] {
    auto* pool = new ServingThreadTaskQueue(threads);
    std::lock_guard<std::mutex> lock(_ready_mutex);
    _threads_ready = true;
    _ready.notify_all();
    return pool;
  };
  int listen_descriptor = -1;
  server.set_socket_options([&listen_descriptor](socket_t descriptor) {
    httplib::default_socket_options(descriptor);
    listen_descriptor = descriptor;
  });
  const int bound = port > 0 ? (server.bind_to_port(address, port) ? port : -1) : server.bind_to_any_port(address);
  server.set_socket_options(httplib::default_socket_options);
  if (bound <= 0) {
    if (error != nullptr) *error = "cannot listen on " + address + ":" + std::to_string(port);
    return -1;
  }
  // The library listens with a backlog of 5: parallel clients connecting at
  // once would overflow it and wait a second for their retry. Listening again
  // sets a larger one.
  if (listen_descriptor < 0 || ::listen(listen_descriptor, SOMAXCONN) != 0) {
    if (error != nullptr) *error = "cannot enlarge the listen backlog";
    server.stop();
    return -1;
  }
  _server = &server;
  _thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop before the accept loop runs would be lost; connections made
  // meanwhile already wait in the listen backlog. The accept loop follows
  // right after the threads are made.
  std::unique_lock<std::mutex> lock(_ready_mutex);
  if (!_ready.wait_for(lock, START_TIMEOUT, [this] { return _threads_ready; })) {
    lock.unlock();
    stop();
    if (error != nullptr) *error = "the server did not start in time";
    return -1;
  }
  return bound;
}

void ServingThread::stop() {
  if (_thread.joinable()) {
    _server->stop();
    _thread.join();
  }
  _server = nullptr;
}

}  // namespace zubsim
