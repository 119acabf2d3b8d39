// An IHeartbeatManager that only records its calls ("start 2 1000 external",
// "stop 0 internal", ...) and answers a settable code.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "src/heartbeatmanager/IHeartbeatManager.h"

namespace zub_test {

class FakeHeartbeatManager : public zubsdk::IHeartbeatManager {
 public:
  zubsdk::ReturnCode start_heartbeat(zubsdk::BridgeStateCacheType cache_type, unsigned int interval_ms) override {
    return start_heartbeat(static_cast<zubsdk::HeartbeatType>(cache_type + 1), interval_ms, false);
  }
  zubsdk::ReturnCode stop_heartbeat(zubsdk::BridgeStateCacheType cache_type) override {
    return stop_heartbeat(static_cast<zubsdk::HeartbeatType>(cache_type + 1), false);
  }
  zubsdk::ReturnCode stop_all_heartbeats() override { return note("stop_all"); }
  zubsdk::ReturnCode perform_one_heartbeat(zubsdk::BridgeStateCacheType cache_type) override {
    return note("perform_one " + std::to_string(cache_type));
  }
  void set_should_update_bridge_state(bool should_update) override {
    note(std::string("should_update ") + (should_update ? "true" : "false"));
  }
  zubsdk::ReturnCode start_heartbeat(zubsdk::HeartbeatType type, unsigned int interval_ms, bool internal) override {
    return note("start " + std::to_string(type) + " " + std::to_string(interval_ms) + side(internal));
  }
  zubsdk::ReturnCode stop_heartbeat(zubsdk::HeartbeatType type, bool internal) override {
    return note("stop " + std::to_string(type) + side(internal));
  }

  std::vector<std::string> calls() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
  }
  void set_answer(zubsdk::ReturnCode answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _answer = answer;
  }

 private:
  static std::string side(bool internal) { return internal ? " internal" : " external"; }
  zubsdk::ReturnCode note(std::string call) {
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.push_back(std::move(call));
    return _answer;
  }

  mutable std::mutex _mutex;  // guards _calls and _answer
  std::vector<std::string> _calls;
  zubsdk::ReturnCode _answer = zubsdk::RETURN_CODE_SUCCESS;
};

}  // namespace zub_test
