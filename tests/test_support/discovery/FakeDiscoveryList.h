// FakeDiscoveryList stands in for the cloud list service: it serves
// "/api/nupnp" on 127.0.0.1 (plain HTTP, a free port), reached by setting
// the discovery URL to base_url(). Knobs: the body, status and content type
// of the answer, a delay, a hold until released, and the log of requests.
//
//   zub_test::FakeDiscoveryList list;
//   list.set_answer(R"([{"internalipaddress":"127.0.0.2"}])");
//   zubsdk::BridgeDiscoveryConfiguration::set_bridge_discovery_url(list.base_url().c_str());
//
// Threads: answers run on the server's threads; every operation from any
// thread. The destructor releases a hold, then stops the server.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "test_support/LoopbackHttpServer.h"

namespace zub_test {

class FakeDiscoveryList {
 public:
  // Starts serving an empty array.
  FakeDiscoveryList();
  ~FakeDiscoveryList();
  FakeDiscoveryList(const FakeDiscoveryList&) = delete;
  FakeDiscoveryList& operator=(const FakeDiscoveryList&) = delete;

  // "http://127.0.0.1:<port>", without the list's path.
  std::string base_url() const;

  void set_answer(std::string body, int status = 200, std::string content_type = "application/json");
  void set_delay(std::chrono::milliseconds delay);
  // Answers wait until release (or the destructor).
  void hold();
  void release();

  // "<method> <path>" of every request, in arrival order.
  std::vector<std::string> requests() const;
  bool wait_for_requests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;

 private:
  mutable std::mutex _mutex;  // guards every member below
  mutable std::condition_variable _changed;
  std::string _body = "[]";
  int _status = 200;
  std::string _content_type = "application/json";
  std::chrono::milliseconds _delay{0};
  bool _held = false;
  bool _ending = false;
  std::vector<std::string> _requests;
  LoopbackHttpServer _server;  // last: stops first, while the members above live
};

}  // namespace zub_test
