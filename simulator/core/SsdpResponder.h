// SsdpResponder answers SSDP searches as a bridge does: an M-SEARCH for
// "ssdp:all" gets the bridge's root-device answer, then its uuid and
// device-type answers; one for "upnp:rootdevice" gets the root-device
// answer only. Every answer is one datagram, sent to the searcher's address.
//
// The root-device answer carries, in this order, the lines a searcher reads:
//   LOCATION: http://<address>:<port>/description.xml
//   SERVER: ... Lumiport/<api version>
//   ST: upnp:rootdevice
//   USN: uuid:<...>-<serial>::upnp:rootdevice
//   zub-bridgeid: <bridge id>
//
// Multicast (the default): it binds the SSDP port on every address and joins
// 239.255.255.250 on the interface of its address, as a bridge on a LAN.
// Unicast: it binds its address and port only and joins nothing, for trials
// on loopback, where searches are sent to it directly.
//
// Knobs: scripted raw datagrams (sent in place of or after its own answers),
// how many times a search is answered, silence, and the log of every
// datagram it received.
//
//   SsdpResponder::Bridge bridge{"10.77.0.2", 80, "1.40.0", "00AA11FFFEBB22CC"};
//   SsdpResponder responder(bridge);
//   responder.start();     // UDP 1900, joined on 10.77.0.2
//
// Threads: one serving thread of its own; every operation from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zubsim {

class SsdpResponder {
 public:
  struct Bridge {
    std::string address = "127.0.0.1";  // named in LOCATION; the interface joined
    int port = 80;                      // named in LOCATION
    std::string api_version = "1.40.0";
    std::string bridge_id = "00AA11FFFEBB22CC";
    // The last 12 characters of the uuid; empty: the id without its
    // "FFFE" infix, in lower case.
    std::string serial;
  };

  struct Received {
    std::string text;
    std::string source;  // "<address>:<port>"
  };

  static constexpr int SSDP_PORT = 1900;

  explicit SsdpResponder(Bridge bridge);
  ~SsdpResponder();
  SsdpResponder(const SsdpResponder&) = delete;
  SsdpResponder& operator=(const SsdpResponder&) = delete;

  // Starts answering on port (0: a free one). False with the reason in
  // *error when it cannot bind or join.
  bool start(int port = SSDP_PORT, bool multicast = true, std::string* error = nullptr);
  // Stops answering and joins the serving thread.
  void stop();
  int get_port() const;

  // The bridge's own answers to a search of target ("ssdp:all" or
  // "upnp:rootdevice"; nothing for any other).
  std::vector<std::string> answers_for(const std::string& target) const;

  // --- knobs ------------------------------------------------------------------
  // Datagrams sent for every search, after the own answers or in their place.
  void set_script(std::vector<std::string> datagrams, bool replace_own);
  // Each search is answered this many times (1 by default).
  void set_answer_count(int count);
  // Received searches are logged but not answered.
  void set_silent(bool silent);

  // --- log --------------------------------------------------------------------
  std::vector<Received> get_received() const;
  // Waits until count datagrams have arrived; false on time-out.
  bool wait_for_received(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  // How many datagrams it has sent.
  std::size_t get_sent_count() const;

 private:
  void serve();
  void handle(const std::string& text, const void* source, unsigned source_length);

  const Bridge _bridge;
  int _descriptor = -1;   // set by start, closed by stop
  int _wake_pipe[2] = {-1, -1};  // a byte on [1] ends serve
  int _port = -1;
  std::thread _thread;

  mutable std::mutex _mutex;  // guards every member below
  mutable std::condition_variable _changed;
  std::vector<std::string> _script;
  bool _script_replaces_own = false;
  int _answer_count = 1;
  bool _silent = false;
  std::vector<Received> _received;
  std::size_t _sent = 0;
};

}  // namespace zubsim
