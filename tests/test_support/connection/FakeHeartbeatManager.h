// An IHeartbeatManager that records its calls ("start 2 1000 external",
// "stop 0 internal", "perform_one 0", ...) and answers a settable code.
//
// Made with a connection, it also polls for real, so that the verdicts a
// connection's states wait for come from the bridge behind it: a one-shot
// poll (perform_one_heartbeat) runs the retriever of that cache type once,
// and a started CONNECTION_RECOVERY heartbeat runs the heartbeat
// bridge-configuration retriever every interval until it is stopped, each
// on a thread of the manager's own. The retrievers' errors reach the
// connection's current state as a real manager's do; their results are
// dropped (the model is not updated).
//
// Ownership: the connection is borrowed and must outlive the manager; the
// destructor ends the polls and joins their threads (each poll ends within
// the connection's answer-wait limit).
// Threads: any.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"

namespace zub_test {

class FakeHeartbeatManager : public zubsdk::IHeartbeatManager {
 public:
  // Records only.
  FakeHeartbeatManager() = default;
  // Records and polls through connection (borrowed).
  explicit FakeHeartbeatManager(zubsdk::IBridgeConnection* connection) : _connection(connection) {}
  ~FakeHeartbeatManager() override;

  zubsdk::ReturnCode start_heartbeat(zubsdk::BridgeStateCacheType cache_type, unsigned int interval_ms) override {
    return start_heartbeat(static_cast<zubsdk::HeartbeatType>(cache_type + 1), interval_ms, false);
  }
  zubsdk::ReturnCode stop_heartbeat(zubsdk::BridgeStateCacheType cache_type) override {
    return stop_heartbeat(static_cast<zubsdk::HeartbeatType>(cache_type + 1), false);
  }
  zubsdk::ReturnCode stop_all_heartbeats() override { return note("stop_all"); }
  zubsdk::ReturnCode perform_one_heartbeat(zubsdk::BridgeStateCacheType cache_type) override;
  void set_should_update_bridge_state(bool should_update) override {
    note(std::string("should_update ") + (should_update ? "true" : "false"));
  }
  zubsdk::ReturnCode start_heartbeat(zubsdk::HeartbeatType type, unsigned int interval_ms, bool internal) override;
  zubsdk::ReturnCode stop_heartbeat(zubsdk::HeartbeatType type, bool internal) override;

  // Called with each call's record ("perform_one 0", ...) on the calling
  // thread, before it is recorded and without the manager's lock, so a test
  // can hold a call inside the manager. Null removes it.
  void set_call_hook(std::function<void(const std::string& call)> hook) {
    std::lock_guard<std::mutex> lock(_mutex);
    _call_hook = std::move(hook);
  }

  std::vector<std::string> calls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
  }
  void set_answer(zubsdk::ReturnCode answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _answer = answer;
  }
  // True once count polls (one-shot and recovery together) have ended;
  // false when timeout passes first.
  bool wait_for_polls(std::size_t count, std::chrono::milliseconds timeout) const;
  std::size_t polls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _polls;
  }

 private:
  static std::string side(bool internal) { return internal ? " internal" : " external"; }
  zubsdk::ReturnCode note(std::string call) {
    std::function<void(const std::string&)> hook;
    {
      std::lock_guard<std::mutex> lock(_mutex);
      hook = _call_hook;
    }
    if (hook) hook(call);
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.push_back(std::move(call));
    return _answer;
  }
  // Runs one retriever of retriever_type; counts the poll.
  void poll(int retriever_type);
  void run_recovery(unsigned int interval_ms, unsigned int generation);

  zubsdk::IBridgeConnection* const _connection = nullptr;  // borrowed; null: records only
  mutable std::mutex _mutex;                               // guards every member below
  mutable std::condition_variable _changed;                // a poll ended, or recovery stopped
  std::vector<std::string> _calls;
  std::function<void(const std::string&)> _call_hook;
  zubsdk::ReturnCode _answer = zubsdk::RETURN_CODE_SUCCESS;
  std::size_t _polls = 0;
  bool _recovering = false;
  unsigned int _recovery_generation = 0;  // a stop and a new start end the older loop
  bool _ending = false;
  std::vector<std::thread> _threads;
};

}  // namespace zub_test
