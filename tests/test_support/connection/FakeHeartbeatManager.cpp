/*
 * Records each heartbeat call as text and, when it has a connection, runs real retrievers on
 * threads it owns. A call first goes through note, which yields the answer to return, and may then
 * add a thread that ends up in poll. One mutex guards the records, the flags and the thread list,
 * and one condition variable reports both finished polls and a stopped recovery.
 */
#include "test_support/connection/FakeHeartbeatManager.h"

#include <memory>

#include "src/retrieverprovider/RetrieverProvider.h"

namespace zub_test {

namespace {

// The retriever a heartbeat of each cache type runs, indexed by cache type.
constexpr zubsdk::RetrieverType RETRIEVER_OF_CACHE_TYPE[] = {
    zubsdk::RETRIEVER_TYPE_FULL_CONFIG,         zubsdk::RETRIEVER_TYPE_BRIDGE_CONFIGURATION,
    zubsdk::RETRIEVER_TYPE_LIGHTS_AND_GROUPS,   zubsdk::RETRIEVER_TYPE_SCENES,
    zubsdk::RETRIEVER_TYPE_SENSORS_AND_SWITCHES, zubsdk::RETRIEVER_TYPE_RULES,
    zubsdk::RETRIEVER_TYPE_SCHEDULES,           zubsdk::RETRIEVER_TYPE_RESOURCE_LINKS,
    zubsdk::RETRIEVER_TYPE_DEVICE_SEARCH_STATUS,
};

}  // namespace

FakeHeartbeatManager::~FakeHeartbeatManager() {
  // The threads are moved out under the lock but joined without it, since poll and run_recovery
  // need the mutex to finish and would deadlock against a join that held it. With _ending set, no
  // later call can add a thread that nobody joins.
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _ending = true;
    _recovering = false;
    _changed.notify_all();
    threads.swap(_threads);
  }
  for (std::thread& thread : threads) thread.join();
}

zubsdk::ReturnCode FakeHeartbeatManager::perform_one_heartbeat(zubsdk::BridgeStateCacheType cache_type) {
  const zubsdk::ReturnCode answer = note("perform_one " + std::to_string(cache_type));
  if (_connection == nullptr) return answer;
  // A negative type becomes index 0, and one past the table falls back to the full configuration:
  // 3 picks the scenes retriever, while 9 is beyond the nine entries.
  const std::size_t index = cache_type >= 0 ? static_cast<std::size_t>(cache_type) : 0;
  const zubsdk::RetrieverType type = index < std::size(RETRIEVER_OF_CACHE_TYPE)
                                         ? RETRIEVER_OF_CACHE_TYPE[index]
                                         : zubsdk::RETRIEVER_TYPE_FULL_CONFIG;
  std::lock_guard<std::mutex> lock(_mutex);
  if (!_ending) _threads.emplace_back([this, type] { poll(type); });
  return answer;
}

zubsdk::ReturnCode FakeHeartbeatManager::start_heartbeat(zubsdk::HeartbeatType type, unsigned int interval_ms,
                                                         bool internal) {
  const zubsdk::ReturnCode answer =
      note("start " + std::to_string(type) + " " + std::to_string(interval_ms) + side(internal));
  if (_connection == nullptr || type != zubsdk::HEARTBEAT_TYPE_CONNECTION_RECOVERY) return answer;
  std::lock_guard<std::mutex> lock(_mutex);
  // A start while recovery is already running is recorded but changes nothing, so the first
  // interval stays in force.
  if (_ending || _recovering) return answer;
  _recovering = true;
  // Suppose the first start gets 1, and a stop and a second start (2) follow before the old loop
  // wakes. It finds _recovering true again, but its 1 no longer matches 2, so it ends.
  const unsigned int generation = ++_recovery_generation;
  _threads.emplace_back([this, interval_ms, generation] { run_recovery(interval_ms, generation); });
  return answer;
}

zubsdk::ReturnCode FakeHeartbeatManager::stop_heartbeat(zubsdk::HeartbeatType type, bool internal) {
  const zubsdk::ReturnCode answer = note("stop " + std::to_string(type) + side(internal));
  if (type == zubsdk::HEARTBEAT_TYPE_CONNECTION_RECOVERY) {
    // Locked only after note has returned, because note takes the same non-recursive mutex.
    std::lock_guard<std::mutex> lock(_mutex);
    _recovering = false;
    _changed.notify_all();
  }
  return answer;
}

// The count runs from construction and is never reset, so a test waiting for further polls adds
// them to polls().
bool FakeHeartbeatManager::wait_for_polls(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(_mutex);
  return _changed.wait_for(lock, timeout, [&] { return _polls >= count; });
}

// The retriever runs without the lock, so other calls can be recorded meanwhile. The poll is
// counted after retrieve returns, and also when no retriever was found.
void FakeHeartbeatManager::poll(int retriever_type) {
  std::unique_ptr<zubsdk::IRetriever> retriever =
      zubsdk::RetrieverProvider::get_retriever(static_cast<zubsdk::RetrieverType>(retriever_type), _connection);
  if (retriever != nullptr) retriever->retrieve();
  std::lock_guard<std::mutex> lock(_mutex);
  ++_polls;
  _changed.notify_all();
}

void FakeHeartbeatManager::run_recovery(unsigned int interval_ms, unsigned int generation) {
  // Reads guarded members, so call it only with _mutex held.
  auto current = [&] { return _recovering && !_ending && _recovery_generation == generation; };
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      if (!current()) return;
    }
    poll(zubsdk::RETRIEVER_TYPE_HEARTBEAT_BRIDGE_CONFIGURATION);
    std::unique_lock<std::mutex> lock(_mutex);
    // The pause starts when a poll ends: with an interval of 1000 ms and polls of 200 ms, starts
    // are about 1200 ms apart. A finished poll's notification does not shorten it, but a stop
    // does.
    _changed.wait_for(lock, std::chrono::milliseconds(interval_ms), [&] { return !current(); });
  }
}

}  // namespace zub_test
