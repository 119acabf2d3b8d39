// C++ side of the Objective-C remote road: FakePortal on loopback forwarding
// the bridge routes to the simulator, set as the process's remote API, and a
// capture of the console log. Their headers do not compile in
// Objective-C++, hence these plain declarations.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zubsdk {
class BridgeConnectionOptions;
}  // namespace zubsdk

namespace zub_test {

class ObjcRemoteRoad {
 public:
  static constexpr const char* CLIENT_ID = "objc-road-client-5d2";
  static constexpr const char* CLIENT_SECRET = "objc-road-secret-8e4";

  ObjcRemoteRoad();
  ~ObjcRemoteRoad();
  ObjcRemoteRoad(const ObjcRemoteRoad&) = delete;
  ObjcRemoteRoad& operator=(const ObjcRemoteRoad&) = delete;

  // Starts the portal in front of the simulator listening on host
  // ("127.0.0.1:<port>"), makes it the remote API and starts capturing the
  // console log (debug, every component).
  bool start(const std::string& simulator_host);
  void stop();

  // A new token pair, the portal's only current one.
  std::pair<std::string, std::string> issue_pair();
  void expire_access_token();
  std::string access_token() const;
  std::string refresh_token() const;
  int issued_pairs() const;
  void clear_requests();
  // The Authorization headers of the portal's logged requests of method to
  // path, in order.
  std::vector<std::string> authorizations(const std::string& method, const std::string& path) const;
  // Ends the capture: every captured log message, one per line.
  std::string captured_log();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// The remote connection timings of the roads: answers within 2/5/5 s, a
// request the portal asks to be sent again (after a token refresh) sent
// again up to three times.
void shorten_remote_timings(zubsdk::BridgeConnectionOptions* options);

// True when text holds word as a whole word (token texts are short).
bool holds_word(const std::string& text, const std::string& word);

}  // namespace zub_test
