// zubsdk-bridge-sim: a stand-in bridge on loopback for developing and testing
// applications on the SDK without a bridge. See --help.
#include <malloc.h>
#include <signal.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/DeviceDescription.h"
#include "simulator/core/SsdpResponder.h"

namespace {

// parse prints this with fputs, so a percent sign needs no doubling, but a closing parenthesis
// followed directly by a double quote would end the raw string. Several figures repeat constants
// below and must change with them: the 10000 requests, 65536 bytes and 8388608 bytes of
// REQUEST_LOG_LIMITS, and the promise to stop within a second, which rests on STOP_TIME.
constexpr const char* HELP = R"(Usage: zubsdk-bridge-sim [options]

A stand-in bridge that answers the CLIP requests of the SDK from a model held
in memory. It listens on 127.0.0.1 only, on a free port unless --port is
given, and prints "zubsdk-bridge-sim listening on http://<address>:<port>" as
its first line. It runs until SIGINT or SIGTERM, then ends every connection
and prints its statistics, within a second whatever its clients are doing.

Options:
  --port=N                 listen on port N (default: a free port)
  --address=A              listen on address A instead of 127.0.0.1; any
                           address that is not loopback is warned about, as
                           the simulator has no authentication of its own
  --model=small|large      the bridge's content (default: small): small has 4
                           lights, group 0 and 2 rooms, 3 scenes, 4 sensors, a
                           rule, a schedule, a resource link, capabilities and
                           time zones; large has hundreds of each
  --link-button=pressed    start with the link button pressed (for 30 s)
  --legacy-config          answer as a bridge of older firmware: the public
                           configuration holds only "name" and "swversion",
                           the full one reports no "bridgeid" (its "mac"
                           only), and there is no device description
  --names-only-lists       answer GET /lights and /groups with each entry's
                           name only, as the first generation of bridges
                           does (the full state stays whole)
  --enforce-rate-limits    answer CLIP error 901 to a request that would send
                           more than 25 radio messages in 1000 ms or 9 group
                           messages in 3000 ms (otherwise such requests are
                           served and only recorded)
  --bridge-id=HEX16         the bridge id (16 hexadecimal digits, default
                           00AA11FFFEBB22CC); the MAC address and the device
                           description's serial number follow it
  --name=TEXT              the bridge's name (default "Test bridge")
  --ssdp                   answer SSDP searches (M-SEARCH for "ssdp:all" or
                           "upnp:rootdevice"): joins 239.255.255.250 on the
                           interface of --address, listens on UDP 1900 and
                           names this address and port in its answers
  --ssdp-port=N            the UDP port of --ssdp (default 1900), for trials
                           on loopback
  --help                   this text

Discovery: the SDK takes a bridge's address from an SSDP answer, a cloud-list
entry or its scan of the local /24, and always asks port 80 there, so
discovery finds the simulator only when it listens on port 80 (--port=80).
Outside a network namespace of its own that needs root. With the default
address 127.0.0.1 only searches sent on loopback reach it; with a LAN address
it answers the LAN (the warning below applies). The controls under /sim/ stay
loopback-only: where the SDK is not on loopback to the simulator, start it
with --link-button=pressed.

Pairing: POST /api with {"devicetype":"app#device"} while the link button is
pressed answers a new user name (and a "clientkey" when the body also holds
"generateclientkey":true); otherwise CLIP error 101. The whitelist lists the
user under its devicetype.

Clients: a connection may idle for a second between requests; a request must
arrive whole, and its answer be taken, within ten seconds each. It serves
GET, HEAD, OPTIONS, POST, PUT, PATCH and DELETE; another method gets 405
(400 for one it cannot parse). Limits, whatever the method:
- a request's head (request line and header fields) may hold 64 KiB (400
  otherwise), and the whole request as sent 32 MiB;
- a body is framed by its Content-Length or by chunked Transfer-Encoding
  alone; other framing (both, another coding, two lengths) gets 400;
- a body may hold 16 MiB (413 otherwise) as it arrives once chunking and
  its Content-Encoding (gzip, deflate or br; another gets 415) are undone; a
  multipart form counts whole, and only its part named "file" is kept. GET,
  HEAD and OPTIONS read a body to its end and drop it, undecoded;
- the bodies of all requests in hand may hold 32 MiB together; one that
  finds no room gets 503 with "Retry-After: 1" (a body of up to 64 KiB
  always fits);
- a request answered with its body unread ends its connection once the
  client stops sending; a body's bytes never run as a request;
- a JSON body may nest 64 levels and hold 10000 values (CLIP error 2
  otherwise, 400 for a control); a string in it past 64 KiB is read cut to
  that (a control's is refused with 400).
Texts are stored up to the lengths the API allows (names 32 characters);
longer ones get CLIP error 7. What a request takes is given back to the
system once it is answered.

Address check: GET /api/config (and /api/<name>/config for a name that is not
whitelisted) answers the public configuration (name, bridge id, MAC, API
version) to anyone; GET /description.xml answers the
device description (XML) whose serial number is the bridge id without its
"fffe" infix (or the MAC without colons when the bridge reports no id).
With --legacy-config the public configuration tells no id, and
/description.xml answers 404: the id is only in the full configuration.

Controls, served to loopback clients only (JSON bodies, {"ok":true} answers):
  POST   /sim/linkbutton                 press the link button for 30 s
                                         ({"seconds":n} for another time)
  DELETE /sim/linkbutton                 release it
  PUT    /sim/lights/<id>/state          change a light behind the SDK's back
  PUT    /sim/<collection>/<id>[/<part>] merge the body into a resource
  DELETE /sim/<collection>/<id>          remove a resource
  DELETE /sim/users/<user>               deauthorise a user
  POST   /sim/faults                     {"kind":"status"|"notjson"|"queuefull",
                                          "count":n,"status":s}: the next n
                                         requests get that answer instead
  PUT    /sim/delay                      {"ms":n}: every answer waits n ms
  POST   /sim/restart                    {"down_ms":n}: stop listening, listen
                                         again on the same port after n ms
  GET    /sim/requests                   the request log (DELETE clears it),
                                         see below
  GET    /sim/stats                      requests, rate-window peaks and every
                                         rate-limit violation

Request log: GET /sim/requests answers the CLIP requests received, oldest
first, as [{"method":"PUT","target":"/api/<user>/lights/1","body":"..."},...].
Each entry keeps the first 64 KiB (65536 bytes) of its body; an entry cut so
adds "body_cut":true and "body_length":<the body's whole length in bytes>.
The log keeps the newest 10000 requests within 8 MiB (8388608 bytes),
dropping the oldest first: the answer is never longer than that.

Example:
  zubsdk-bridge-sim --port=8080 &
  curl -X POST http://127.0.0.1:8080/sim/linkbutton
  curl -X POST -d '{"devicetype":"demo#laptop"}' http://127.0.0.1:8080/api
)";

// What the request log keeps in a long run (as --help tells): the newest
// 10000 requests, each body cut to 64 KiB, all within 8 MiB.
constexpr zubsim::RequestLogLimits REQUEST_LOG_LIMITS{10000, 64 * 1024, 8 * 1024 * 1024};

// Blocks from this size up are mapped for themselves and given back to the
// system when freed. By default the allocator raises this bound to the
// largest block freed so far, so after one large body every later one came
// from the arenas of the serving threads, which keep what is freed: each
// request of a burst of large ones left its copies behind for good.
constexpr int MAPPED_BLOCK_BYTES = 128 * 1024;

// How long the simulator may take to stop after SIGINT or SIGTERM. Stopping
// ends every connection at once; only a route under way is waited for, and
// past this the process ends without it.
constexpr std::chrono::milliseconds STOP_TIME(900);

// Filled by parse and read by main. Port 0 means a free port and comes only from this default, as
// parse_port refuses 0. The two optionals tell "not given", which leaves the model's own value
// alone, from "given", so "--name=" sets an empty name.
struct Options {
  std::string address = "127.0.0.1";
  int port = 0;
  std::string model = "small";
  bool link_button = false;
  bool enforce_rate_limits = false;
  bool legacy_config = false;
  bool names_only_lists = false;
  std::optional<std::string> bridge_id;
  std::optional<std::string> name;
  bool ssdp = false;
  int ssdp_port = zubsim::SsdpResponder::SSDP_PORT;
};

// mac_of_bridge_id relies on this check: its substr(10) would throw for a text shorter than ten
// characters. Both letter cases pass, and the middle four digits need not be FFFE.
bool is_bridge_id(const std::string& text) {
  if (text.size() != 16) return false;
  for (const char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// "00:aa:11:bb:22:cc" of "00AA11FFFEBB22CC": the id without its middle four
// digits, in lower case, in pairs.
std::string mac_of_bridge_id(const std::string& id) {
  // Keeps positions 0 to 5 and 10 to 15. The four digits between are dropped unseen, so two ids
  // that differ only there give the same MAC.
  const std::string digits = id.substr(0, 6) + id.substr(10);
  std::string mac;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A colon goes before each even position except the first, so twelve digits become six pairs
    // with five colons, 17 characters in all.
    if (i > 0 && i % 2 == 0) mac += ':';
    mac += static_cast<char>(std::tolower(static_cast<unsigned char>(digits[i])));
  }
  return mac;
}

// Stops the simulator; false when that takes longer than STOP_TIME (the
// stop then goes on on a thread of its own, which the caller must not wait
// for).
bool stop_in_time(zubsim::BridgeSimulator& simulator) {
  struct Stop {
    std::mutex mutex;  // guards done
    std::condition_variable ended;
    bool done = false;
  };
  // Shared ownership is needed because on a time-out this function returns while the thread still
  // runs; a Stop on this stack would be gone by the time the thread locks its mutex and sets done.
  auto stop = std::make_shared<Stop>();
  // The simulator is held by reference only, so after a false return it must outlive the detached
  // thread. main ensures that by leaving through _Exit, which destroys nothing.
  std::thread stopper([&simulator, stop] {
    simulator.stop();
    // Setting done under the mutex keeps the change from falling between the waiter's check of
    // done and its going to sleep, where the notification would be lost.
    std::lock_guard<std::mutex> lock(stop->mutex);
    stop->done = true;
    stop->ended.notify_all();
  });
  std::unique_lock<std::mutex> lock(stop->mutex);
  // The predicate covers a stop that ended before the wait began, and it keeps a spurious wake-up
  // from passing for the end.
  if (!stop->ended.wait_for(lock, STOP_TIME, [&stop] { return stop->done; })) {
    stopper.detach();
    return false;
  }
  lock.unlock();
  // done is already set, so the thread has only its last steps left and this join is brief.
  stopper.join();
  return true;
}

bool is_loopback(const std::string& address) {
  return address.compare(0, 4, "127.") == 0 || address == "::1" || address == "localhost";
}

// The value of "--name=value" in argument; nullopt for another option.
std::optional<std::string> value_of(const char* argument, const char* name) {
  const size_t length = std::strlen(name);
  // Once the first length characters are equal, argument[length] is at worst the terminating null,
  // so the read stays in bounds. The "=" must follow directly: a bare "--port" does not match and
  // ends as an unknown option in parse. An empty value gives an empty string, not nullopt.
  if (std::strncmp(argument, name, length) != 0 || argument[length] != '=') return std::nullopt;
  return std::string(argument + length + 1);
}

bool parse_port(const std::string& text, int* port) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Empty text needs its own test, since strtol leaves end on the terminator there as it does
  // after a good number. "80x" stops at the x and is refused, and an overflowing number comes back
  // as the largest or smallest long, outside the range. On failure *port keeps its value.
  if (text.empty() || *end != '\0' || value < 1 || value > 65535) return false;
  *port = static_cast<int>(value);
  return true;
}

// Returns 0 to run, 1 for a usage error, 2 when --help was shown.
int parse(int argc, char** argv, Options* options) {
  // Arguments are taken from left to right and a later one overrides an earlier: "--port=80
  // --port=81" leaves 81. Parsing ends at the first error or --help, so whichever comes first
  // decides the result.
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    // The branches below assign to this and test whether it holds a value, not whether the text is
    // empty. "--name=" therefore enters its branch, and "--port=" enters its own and is refused by
    // parse_port.
    std::optional<std::string> value;
    if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
      std::fputs(HELP, stdout);
      return 2;
    } else if (std::strcmp(argument, "--enforce-rate-limits") == 0) {
      options->enforce_rate_limits = true;
    } else if (std::strcmp(argument, "--legacy-config") == 0) {
      options->legacy_config = true;
    } else if (std::strcmp(argument, "--names-only-lists") == 0) {
      options->names_only_lists = true;
    } else if (std::strcmp(argument, "--ssdp") == 0) {
      options->ssdp = true;
    } else if ((value = value_of(argument, "--ssdp-port"))) {
      if (!parse_port(*value, &options->ssdp_port)) {
        std::fprintf(stderr, "zubsdk-bridge-sim: --ssdp-port wants a number from 1 to 65535\n");
        return 1;
      }
    } else if ((value = value_of(argument, "--bridge-id"))) {
      if (!is_bridge_id(*value)) {
        std::fprintf(stderr, "zubsdk-bridge-sim: --bridge-id wants 16 hexadecimal digits\n");
        return 1;
      }
      // Kept in the letter case it was typed in; only the MAC derived from it is lowered.
      options->bridge_id = *value;
    } else if ((value = value_of(argument, "--name"))) {
      options->name = *value;
    } else if ((value = value_of(argument, "--port"))) {
      if (!parse_port(*value, &options->port)) {
        std::fprintf(stderr, "zubsdk-bridge-sim: --port wants a number from 1 to 65535\n");
        return 1;
      }
    } else if ((value = value_of(argument, "--address"))) {
      options->address = *value;
    } else if ((value = value_of(argument, "--model"))) {
      // Not checked here: main looks the name up and reports an unknown one.
      options->model = *value;
    } else if ((value = value_of(argument, "--link-button"))) {
      if (*value != "pressed" && *value != "released") {
        std::fprintf(stderr, "zubsdk-bridge-sim: --link-button wants pressed or released\n");
        return 1;
      }
      // Assigned either way, so a later "released" takes back an earlier "pressed".
      options->link_button = *value == "pressed";
    } else {
      std::fprintf(stderr, "zubsdk-bridge-sim: unknown option %s (see --help)\n", argument);
      return 1;
    }
  }
  return 0;
}

}  // namespace

// Exit codes: 0 after --help or a run ended by a signal, 1 when the simulator or the SSDP
// responder cannot start, 2 for wrong usage, an unknown model included.
int main(int argc, char** argv) {
  // Before any thread starts. A sanitizer's allocator ignores it.
  mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_BYTES);
  Options options;
  const int parsed = parse(argc, argv, &options);
  // The codes of parse are not exit codes: its 2 (help shown) becomes 0 and its 1 (usage error)
  // becomes 2, which keeps 1 for a failed start.
  if (parsed != 0) return parsed == 2 ? 0 : 2;
  std::optional<zubsim::BridgeModel> model = zubsim::BridgeModel::named(options.model);
  if (!model) {
    std::fprintf(stderr, "zubsdk-bridge-sim: --model wants small or large\n");
    return 2;
  }
  // The signals are taken by sigwait below: block them before any thread
  // starts, so every thread inherits the mask.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  if (options.bridge_id) {
    // The id and the MAC are replaced together, since the MAC is derived from the id and would
    // otherwise still belong to the model's default.
    model->config.bridge_id = *options.bridge_id;
    model->config.mac = mac_of_bridge_id(*options.bridge_id);
  }
  if (options.name) model->config.name = *options.name;
  // Must follow the --bridge-id step: with both options the id is removed again, while the MAC
  // derived from it stays in the configuration.
  if (options.legacy_config) {
    model->config.legacy_config = true;
    model->config.bridge_id.reset();
  }
  model->config.names_only_lists = options.names_only_lists;
  // Copied before the model is moved into the simulator on the next line; the SSDP set-up further
  // down still needs the API version, the id and the serial.
  const zubsim::BridgeConfig config = model->config;
  zubsim::BridgeSimulator simulator(std::move(*model));
  // The limits, the rate rule and the link button are set before start, so the first request
  // already meets them.
  simulator.set_request_log_limits(REQUEST_LOG_LIMITS);
  simulator.set_enforce_rate_limits(options.enforce_rate_limits);
  if (options.link_button) simulator.press_link_button();
  std::string error;
  if (!simulator.start(options.address, options.port, &error)) {
    std::fprintf(stderr, "zubsdk-bridge-sim: %s\n", error.c_str());
    return 1;
  }
  // Printed only once start has succeeded, so a program that reads this line can connect at once.
  // The port comes from the simulator because options.port is still 0 when the system chose it.
  std::printf("zubsdk-bridge-sim listening on http://%s:%d\n", options.address.c_str(), simulator.get_port());
  // Standard output is buffered in full when it goes to a pipe; without the flush a parent process
  // waiting for the line would not see it while the simulator runs.
  std::fflush(stdout);
  if (!is_loopback(options.address)) {
    std::fprintf(stderr,
                 "zubsdk-bridge-sim: warning: listening on %s, which is not loopback: any host that reaches it "
                 "can pair and change the simulated bridge\n",
                 options.address.c_str());
  }
  // Declared after the simulator, so it is destroyed before it, and outside the block below, so it
  // keeps answering until the signal arrives.
  std::optional<zubsim::SsdpResponder> ssdp;
  if (options.ssdp) {
    zubsim::SsdpResponder::Bridge bridge;
    bridge.address = options.address;
    // This goes into LOCATION, so it has to be the port really bound, not the 0 that options.port
    // may hold.
    bridge.port = simulator.get_port();
    bridge.api_version = config.api_version.value_or("");
    bridge.bridge_id = config.bridge_id.value_or("");
    // Passed explicitly because with --legacy-config the id above is empty, and the responder
    // would derive an empty serial from it.
    bridge.serial = zubsim::DeviceDescription::serial_number(config);
    // Built in place, as the responder can be neither copied nor moved.
    ssdp.emplace(bridge);
    // Multicast is on whatever the address, so the group is joined on the interface of --address
    // even when --ssdp-port changes the UDP port.
    if (!ssdp->start(options.ssdp_port, true, &error)) {
      std::fprintf(stderr, "zubsdk-bridge-sim: --ssdp: %s\n", error.c_str());
      // The simulator is already serving at this point, so it is stopped before main returns.
      simulator.stop();
      return 1;
    }
    std::printf("zubsdk-bridge-sim answering SSDP searches on UDP %d\n", ssdp->get_port());
    std::fflush(stdout);
  }
  int received = 0;
  // Works because both signals are blocked in every thread. One that arrives during start-up stays
  // pending and ends the wait at once. Which of the two came makes no difference.
  sigwait(&signals, &received);
  // Goes first, so that no further search is pointed to a simulator that is closing.
  if (ssdp) ssdp->stop();
  if (!stop_in_time(simulator)) {
    // The statistics would wait for that route too.
    std::printf("zubsdk-bridge-sim: stopped with a request still under way\n");
    std::fflush(stdout);
    // Ends the process without running destructors, because the detached thread is still using the
    // simulator. _Exit need not write out buffered output either, hence the flush before it.
    std::_Exit(0);
  }
  // Read after the stop, so the figures cover the whole run.
  const zubsim::SimStats stats = simulator.get_stats();
  std::printf("zubsdk-bridge-sim: %zu requests, rate-window peaks %d unicast and %d group messages, %zu violations\n",
              stats.requests, stats.unicast_peak, stats.group_peak, stats.violations.size());
  return 0;
}
