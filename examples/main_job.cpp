// The project's main job: an application that links the SDK like any other.
// It starts the bundled bridge simulator (or uses a running bridge given with
// --bridge HOST:PORT, or finds one with --discover), reads the bridge's public configuration for its id
// (falling back to the device description's serial number, and for a bridge
// that tells neither to the full configuration read once paired), connects
// and pairs (pressing the simulator's link button when asked), prints the
// model,
// changes light 1 and waits until a lights-and-groups poll shows the change,
// then disconnects, destroys the bridge and stops the simulator. Any failure,
// or a run longer than 60 s, ends it with a message and a non-zero status,
// the simulator stopped either way.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "modules/bridgediscovery/bridgediscovery/BridgeDiscovery.h"
#include "modules/bridgediscovery/bridgediscovery/BridgeDiscoveryCallbackLambda.h"
#include "src/EnumNames.h"
#include "src/Sdk.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/IBridgeConnectionCallback.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/IBridgeResponseCallback.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/domain/object/device/ICompoundDevice.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "src/queue/QueueOptions.h"
#include "src/persistence/Persistence.h"
#include "support/Version.h"
#include "support/logging/Log.h"
#include "support/network/http/HttpRequest.h"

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

// A bridge found by discovery is not on loopback to the job: its link button
// is pressed by a person (or was pressed at its start), never through /sim/.
bool discovery_mode = false;

// How long the job waits for a search.
constexpr std::chrono::seconds DISCOVERY_LIMIT(30);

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

// Starts the simulator with arguments and answers its port, read from its
// first line.
int start_simulator(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int output[2];
  if (pipe(output) != 0) fail("cannot make a pipe");
  simulator_pid = fork();
  if (simulator_pid < 0) fail("cannot start the simulator");
  if (simulator_pid == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    execv(program.c_str(), argv.data());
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

// Events of one kind seen so far, in order, each with its sequence number,
// so a wait can ask for one that came after a given point.
template <typename Event>
class EventLog {
 public:
  void add(Event event) {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _events.push_back(event);
    }
    _changed.notify_all();
  }
  size_t size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _events.size();
  }
  // The position just after the first event among those from index `from`
  // on that is one of wanted; 0 when none came within limit.
  size_t wait_for(const std::vector<Event>& wanted, size_t from, std::chrono::milliseconds limit) const {
    std::unique_lock<std::mutex> lock(_mutex);
    size_t found = 0;
    _changed.wait_for(lock, limit, [&] {
      for (size_t i = from; i < _events.size(); ++i) {
        for (const Event event : wanted) {
          if (_events[i] == event) {
            found = i + 1;
            return true;
          }
        }
      }
      return false;
    });
    return found;
  }

 private:
  mutable std::mutex _mutex;  // guards _events
  mutable std::condition_variable _changed;
  std::vector<Event> _events;
};

const char* name_of(zubsdk::ConnectionEvent event) {
  const char* name = zubsdk::EnumNames::lookup(event);
  return name != nullptr ? name : "CONNECTION_EVENT_(unknown)";
}
const char* name_of(zubsdk::BridgeStateUpdatedEvent event) {
  const char* name = zubsdk::EnumNames::lookup(event);
  return name != nullptr ? name : "BRIDGE_STATE_UPDATED_EVENT_(unknown)";
}

// Prints the connection's events and errors and keeps the events.
class ConnectionListener : public zubsdk::IBridgeConnectionCallback {
 public:
  void on_connection_event(zubsdk::IBridgeConnection*, zubsdk::ConnectionEvent event) override {
    std::printf("connection event %s\n", name_of(event));
    if (event == zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED) std::printf("press the link button\n");
    std::fflush(stdout);
    events.add(event);
  }
  void on_connection_error(zubsdk::IBridgeConnection*, zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors) override {
    std::printf("connection errors: %zu\n", errors.size());
    std::fflush(stdout);
  }
  EventLog<zubsdk::ConnectionEvent> events;
};

// Prints the model's update events and keeps them.
class StateListener : public zubsdk::IBridgeStateUpdatedCallback {
 public:
  void on_bridge_state_updated(zubsdk::IBridge*, zubsdk::BridgeStateUpdatedEvent event) override {
    std::printf("bridge state updated %s\n", name_of(event));
    std::fflush(stdout);
    events.add(event);
  }
  EventLog<zubsdk::BridgeStateUpdatedEvent> events;
};

// The answer to the light change: its code, once.
class ResponseListener : public zubsdk::IBridgeResponseCallback {
 public:
  void operator()(zubsdk::IBridge*, zubsdk::ReturnCode code, zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse>,
                  zubsdk_lib::UniqueVectorPtr<const zubsdk::Error>) override {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _code = code;
      _answered = true;
    }
    _changed.notify_all();
  }
  // The code, or false when no answer came within limit.
  bool wait(std::chrono::milliseconds limit, zubsdk::ReturnCode* code) {
    std::unique_lock<std::mutex> lock(_mutex);
    if (!_changed.wait_for(lock, limit, [&] { return _answered; })) return false;
    *code = _code;
    return true;
  }

 private:
  std::mutex _mutex;  // guards _code and _answered
  std::condition_variable _changed;
  zubsdk::ReturnCode _code = zubsdk::RETURN_CODE_SUCCESS;
  bool _answered = false;
};

// Presses the simulator's link button: POST /sim/linkbutton on a loopback
// address given as "127.0.0.1:<port>". True on a 2xx answer.
bool press_link_button(const std::string& bridge) {
  const std::string host = bridge.substr(0, bridge.find(':'));
  if (host != "127.0.0.1" || bridge.find(':') == std::string::npos) return false;
  const int port = std::atoi(bridge.c_str() + bridge.find(':') + 1);
  const int socket_fd = socket(AF_INET, SOCK_STREAM, 0);
  if (socket_fd < 0) return false;
  timeval limit{5, 0};
  setsockopt(socket_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  setsockopt(socket_fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool pressed = false;
  if (connect(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
    const std::string request = "POST /sim/linkbutton HTTP/1.1\r\nHost: " + bridge +
                                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    if (send(socket_fd, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
      char answer[64] = {};
      const ssize_t got = recv(socket_fd, answer, sizeof(answer) - 1, 0);
      pressed = got >= 12 && std::strncmp(answer, "HTTP/1.1 2", 10) == 0;
    }
  }
  close(socket_fd);
  return pressed;
}

// The bridge id a MAC address or a serial number stands for: 12 letters or
// digits (colons left out) upper-cased with "FFFE" after the sixth; any
// other text is no id ("").
std::string bridge_id_from_mac(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c == ':') continue;
    if (!std::isalnum(static_cast<unsigned char>(c))) return "";
    digits.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return digits.size() == 12 ? digits.substr(0, 6) + "FFFE" + digits.substr(6) : "";
}

// The bridge id from the device description at "/description.xml": its
// serial number, as an address check reads it. "" when the bridge serves no
// description or the description has no usable serial number.
std::string bridge_id_from_description(const std::string& address) {
  zubsdk_lib::HttpRequest request("http://" + address + "/description.xml", 2, 2, 15, false);
  std::mutex mutex;  // guards done and body; the request's destruction waits for a running completion
  std::condition_variable answered;
  bool done = false;
  std::string body;
  request.do_get([&](const zubsdk_lib::HttpRequestError& error, const zubsdk_lib::IHttpResponse& response) {
    std::string read;
    if (error.get_code() == zubsdk_lib::HttpRequestError::HTTP_REQUEST_ERROR_NONE &&
        response.get_status_code() == 200 && response.get_body() != nullptr) {
      read.assign(response.get_body(), response.get_body_size());
    }
    const std::lock_guard<std::mutex> lock(mutex);
    body = std::move(read);
    done = true;
    answered.notify_all();
  });
  {
    std::unique_lock<std::mutex> lock(mutex);
    // The request's own time-outs end it well before this.
    if (!answered.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) return "";
  }
  const std::string open = "<serialNumber>";
  const size_t start = body.find(open);
  const size_t end = start == std::string::npos ? std::string::npos : body.find("</serialNumber>", start);
  if (end == std::string::npos) return "";
  return bridge_id_from_mac(body.substr(start + open.size(), end - start - open.size()));
}

// The id the bridge's own full configuration tells (its "bridgeid", or one
// made from its "mac" when it has none), "" when the model holds none yet.
std::string bridge_id_from_model(zubsdk::Bridge& bridge) {
  const std::unique_ptr<zubsdk::BridgeConfiguration> configuration = bridge.get_state()->get_bridge_config();
  if (configuration == nullptr) return "";
  const zubsdk::clip::String* id = configuration->get_unique_id();
  return id != nullptr && *id != zubsdk::clip::None() && id->get() != nullptr ? id->get() : "";
}

std::string flag_of(const zubsdk::clip::Boolean* value) {
  return value != nullptr && *value != zubsdk::clip::None() ? (value->get() ? "on" : "off") : "-";
}
std::string number_of(const zubsdk::clip::Integer* value) {
  return value != nullptr && *value != zubsdk::clip::None() ? std::to_string(value->get()) : "-";
}
std::string color_mode_of(const zubsdk::clip::ColorMode* value) {
  if (value == nullptr || *value == zubsdk::clip::None()) return "-";
  const char* text = zubsdk::clip::ColorMode::get_table().get_text_to_write(value->get());
  return text != nullptr ? text : "-";
}

// One line per light: "light <id> "<name>": on, brightness, colour mode".
void print_light(const zubsdk::IDevice& device) {
  const auto* state = dynamic_cast<const zubsdk::LightState*>(device.get_state());
  std::printf("  light %s \"%s\": %s, brightness %s, colour mode %s\n", text_of(device.get_identifier()).c_str(),
              text_of(device.get_name()).c_str(), state != nullptr ? flag_of(state->is_on()).c_str() : "-",
              state != nullptr ? number_of(state->get_brightness()).c_str() : "-",
              state != nullptr ? color_mode_of(state->get_colormode()).c_str() : "-");
}

void print_sensor(const zubsdk::IDevice& sensor) {
  std::printf("  sensor %s \"%s\"\n", text_of(sensor.get_identifier()).c_str(), text_of(sensor.get_name()).c_str());
}

void print_model(const zubsdk::IBridgeState& state) {
  std::printf("model:\n");
  const auto devices = state.get_devices();
  for (const zubsdk::IDevice* device : devices) {
    if (device->is_of_type(zubsdk::DOMAIN_TYPE_LIGHT)) print_light(*device);
  }
  const auto groups = state.get_resources(zubsdk::DOMAIN_TYPE_GROUP);
  for (const zubsdk::IBridgeResource* group : groups) {
    std::printf("  group %s \"%s\"\n", text_of(group->get_identifier()).c_str(), text_of(group->get_name()).c_str());
  }
  const auto scenes = state.get_resources(zubsdk::DOMAIN_TYPE_SCENE);
  for (const zubsdk::IBridgeResource* scene : scenes) {
    std::printf("  scene %s \"%s\"\n", text_of(scene->get_identifier()).c_str(), text_of(scene->get_name()).c_str());
  }
  for (const zubsdk::IDevice* device : devices) {
    // Every other device a bridge holds is a sensor of some kind, or one
    // physical device that holds several sensors (a motion sensor with a
    // thermometer, say): each of those is listed on its own.
    if (device->is_of_type(zubsdk::DOMAIN_TYPE_LIGHT) || device->is_of_type(zubsdk::DOMAIN_TYPE_BRIDGE)) {
      continue;
    }
    const auto* compound = dynamic_cast<const zubsdk::ICompoundDevice*>(device);
    const std::unique_ptr<zubsdk::clip::Array<zubsdk::IDevice>> members =
        compound != nullptr ? compound->get_devices() : nullptr;
    if (members == nullptr || *members == zubsdk::clip::None()) {
      print_sensor(*device);
      continue;
    }
    for (const zubsdk::IDevice* member : members->get()) {
      print_sensor(*member);
    }
  }
  std::fflush(stdout);
}

constexpr std::chrono::milliseconds STEP_LIMIT(20000);
constexpr unsigned int LIGHTS_AND_GROUPS_INTERVAL_MS = 1000;
// At most this many lights-and-groups polls after the change's answer: a
// poll already under way when the change was answered may show the old
// state.
constexpr int POLLS_TO_SEE_CHANGE = 3;

// Steps 2 to 6 against the bridge at address, whose id was found before
// (unique_id) or, when it is empty, is read from the full configuration once
// paired. 0 on success; otherwise a message was printed.
int run_bridge(const std::string& address, const std::string& unique_id) {
  const auto problem = [](const char* message) {
    std::fprintf(stderr, "main job: %s\n", message);
    return 1;
  };

  ConnectionListener connection_listener;  // outlives the bridge
  StateListener state_listener;            // outlives the bridge
  ResponseListener response;               // outlives the bridge
  int status = 0;
  {
    // A bridge whose id is not known yet is made without one.
    auto bridge = std::make_unique<zubsdk::Bridge>(unique_id.empty() ? nullptr : unique_id.c_str());
    const zubsdk::LocalBridgeConnectionOptions options(address.c_str(), "zubsdk-main-job", "main-job-device");
    auto connection = std::make_unique<zubsdk::LocalBridgeConnection>(&options);
    connection->add_bridge_connection_listener(&connection_listener);
    if (connection->set_bridge(bridge.get()) != zubsdk::RETURN_CODE_SUCCESS) return problem("cannot link the connection");
    zubsdk::IBridgeConnection* linked = connection.release();  // the bridge's from here on
    bridge->add_bridge_state_updated_callback(&state_listener);

    status = [&]() -> int {
      // 3. Connect, pairing when the bridge asks for it.
      if (bridge->connect(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL) != zubsdk::RETURN_CODE_SUCCESS) {
        return problem("connect was refused");
      }
      const size_t seen = connection_listener.events.wait_for(
          {zubsdk::CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED, zubsdk::CONNECTION_EVENT_AUTHENTICATED}, 0, STEP_LIMIT);
      if (seen == 0) return problem("neither paired nor asked to press the link button");
      if (connection_listener.events.wait_for({zubsdk::CONNECTION_EVENT_AUTHENTICATED}, 0,
                                              std::chrono::milliseconds(0)) == 0) {
        if (discovery_mode) {
          std::printf("press the link button\n");
          std::fflush(stdout);
        } else {
          if (!press_link_button(address)) return problem("cannot press the simulator's link button");
          std::printf("link button pressed\n");
        }
      }
      if (connection_listener.events.wait_for({zubsdk::CONNECTION_EVENT_AUTHENTICATED}, 0, STEP_LIMIT) == 0) {
        return problem("not authenticated");
      }
      if (state_listener.events.wait_for({zubsdk::BRIDGE_STATE_UPDATED_EVENT_INITIALIZED}, 0, STEP_LIMIT) == 0) {
        return problem("the model was not initialised");
      }
      if (unique_id.empty()) {
        const std::string paired_id = bridge_id_from_model(*bridge);
        if (paired_id.empty()) return problem("the bridge told no id");
        std::printf("bridge id %s, from the full configuration\n", paired_id.c_str());
      }

      // 4. The model.
      print_model(*bridge->get_state());

      // 5. Only polls change the model from here on.
      const std::shared_ptr<zubsdk::IHeartbeatManager> heartbeat = linked->get_heartbeat_manager();
      if (heartbeat == nullptr ||
          heartbeat->start_heartbeat(zubsdk::BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, LIGHTS_AND_GROUPS_INTERVAL_MS) !=
              zubsdk::RETURN_CODE_SUCCESS) {
        return problem("cannot start the lights-and-groups heartbeat");
      }
      const zubsdk::QueueOptions queue_options(true, false, true, zubsdk::QUEUE_CACHE_TYPE_NONE);
      if (bridge->set_queue_options(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, queue_options) != zubsdk::RETURN_CODE_SUCCESS) {
        return problem("cannot set the executor's cache type");
      }
      const zubsdk::clip::String light_id("1");
      std::unique_ptr<zubsdk::IDevice> light = bridge->get_state()->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &light_id);
      if (light == nullptr) return problem("the bridge has no light 1");
      const auto* held = dynamic_cast<const zubsdk::LightState*>(light->get_state());
      const int32_t before = held != nullptr && held->get_brightness() != nullptr &&
                                     *held->get_brightness() != zubsdk::clip::None()
                                 ? held->get_brightness()->get()
                                 : 0;
      const int32_t brightness = before == 77 ? 154 : 77;  // differs from what the model holds
      const zubsdk::clip::Boolean on(true);
      const zubsdk::clip::Integer bri(brightness);
      zubsdk::LightState wish;
      wish.set_on(&on)->set_brightness(&bri);
      std::printf("changing light 1: on, brightness %d\n", brightness);
      light->update_state(&wish, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &response, false);
      zubsdk::ReturnCode code = zubsdk::RETURN_CODE_SUCCESS;
      if (!response.wait(STEP_LIMIT, &code)) return problem("the light change was not answered");
      std::printf("light change answered with code %d\n", static_cast<int>(code));
      if (code != zubsdk::RETURN_CODE_SUCCESS) return problem("the light change failed");

      size_t from = state_listener.events.size();
      for (int poll = 0; poll < POLLS_TO_SEE_CHANGE; ++poll) {
        from = state_listener.events.wait_for({zubsdk::BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS}, from, STEP_LIMIT);
        if (from == 0) return problem("no lights-and-groups poll arrived");
        std::unique_ptr<zubsdk::IDevice> polled = bridge->get_state()->get_device(zubsdk::DOMAIN_TYPE_LIGHT, &light_id);
        if (polled == nullptr) return problem("light 1 left the model");
        std::printf("as polled:\n");
        print_light(*polled);
        const auto* state = dynamic_cast<const zubsdk::LightState*>(polled->get_state());
        if (state != nullptr && state->is_on() != nullptr && *state->is_on() == on && state->get_brightness() != nullptr &&
            *state->get_brightness() == bri) {
          std::printf("the polled light equals what was sent\n");
          return 0;
        }
      }
      return problem("the polled light differs from what was sent");
    }();

    // 6. Disconnect in any case, then the bridge goes with its connection.
    const size_t before_disconnect = connection_listener.events.size();
    bridge->disconnect(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);
    if (linked->get_state() != zubsdk::IBridgeConnection::DISCONNECTED &&
        connection_listener.events.wait_for({zubsdk::CONNECTION_EVENT_DISCONNECTED}, before_disconnect, STEP_LIMIT) ==
            0 &&
        status == 0) {
      status = problem("not disconnected");
    }
    bridge->remove_bridge_state_updated_callback(&state_listener);
    bridge.reset();
  }
  return status;
}

}  // namespace

std::string discovered_text(const char* text) { return text != nullptr ? text : ""; }

// The option bits of a "upnp,nupnp,ipscan" list; -1 for an unknown name.
int discovery_options_of(const std::string& list) {
  int options = 0;
  size_t begin = 0;
  while (begin <= list.size()) {
    const size_t end = std::min(list.find(',', begin), list.size());
    const std::string name = list.substr(begin, end - begin);
    if (name == "upnp") {
      options |= zubsdk::BRIDGE_DISCOVERY_OPTION_UPNP;
    } else if (name == "nupnp") {
      options |= zubsdk::BRIDGE_DISCOVERY_OPTION_NUPNP;
    } else if (name == "ipscan") {
      options |= zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN;
    } else {
      return -1;
    }
    begin = end + 1;
  }
  return options;
}

// Searches with options and prints every bridge found; answers the address
// of the one with wanted_id (any, when empty), or "" with a message.
std::string discover_bridge(int options, const std::string& wanted_id) {
  std::mutex mutex;
  std::condition_variable reported;
  bool done = false;
  std::vector<std::vector<std::string>> found;  // id, address, API version
  int code = 0;
  zubsdk::BridgeDiscoveryCallbackLambda callback(
      [&](zubsdk_lib::UniqueVectorPtr<const zubsdk::BridgeDiscoveryResult> results, zubsdk::BridgeDiscoveryReturnCode result_code) {
        std::lock_guard<std::mutex> lock(mutex);
        for (const zubsdk::BridgeDiscoveryResult* result : results) {
          found.push_back({discovered_text(result->get_unique_id()), discovered_text(result->get_ip()),
                           discovered_text(result->get_api_version())});
        }
        code = result_code;
        done = true;
        reported.notify_all();
      });
  zubsdk::BridgeDiscovery discovery;
  discovery.search(options, &callback);
  {
    std::unique_lock<std::mutex> lock(mutex);
    if (!reported.wait_for(lock, DISCOVERY_LIMIT, [&] { return done; })) {
      lock.unlock();
      discovery.stop();  // reports, with what was found
      lock.lock();
      reported.wait(lock, [&] { return done; });
    }
  }
  std::string chosen;
  for (const std::vector<std::string>& bridge : found) {
    std::printf("found bridge %s at %s, API version %s\n", bridge[0].c_str(), bridge[1].c_str(), bridge[2].c_str());
    if (chosen.empty() && (wanted_id.empty() || bridge[0] == wanted_id)) chosen = bridge[1];
  }
  if (chosen.empty()) {
    std::fprintf(stderr, "main job: discovery (code %d) found %s\n", code,
                 wanted_id.empty() ? "no bridge" : ("no bridge " + wanted_id).c_str());
  }
  return chosen;
}

int main(int argc, char** argv) {
  std::string bridge;
  std::string simulator = ZUB_BRIDGE_SIM_PATH;
  std::vector<std::string> simulator_arguments;
  int discover = 0;  // option bits; 0: no discovery
  std::string wanted_id;
  std::string discovery_url;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--discover") == 0) {
      discover = zubsdk::BRIDGE_DISCOVERY_OPTION_UPNP | zubsdk::BRIDGE_DISCOVERY_OPTION_IPSCAN;
    } else if (std::strncmp(argv[i], "--discover=", 11) == 0) {
      discover = discovery_options_of(argv[i] + 11);
      if (discover <= 0) {
        std::fprintf(stderr, "main job: --discover takes upnp, nupnp and ipscan, comma-separated\n");
        return 2;
      }
    } else if (std::strncmp(argv[i], "--bridge-id=", 12) == 0) {
      wanted_id = argv[i] + 12;
    } else if (std::strncmp(argv[i], "--discovery-url=", 16) == 0) {
      discovery_url = argv[i] + 16;
    } else if (std::strcmp(argv[i], "--bridge") == 0 && i + 1 < argc) {
      bridge = argv[++i];
    } else if (std::strcmp(argv[i], "--simulator") == 0 && i + 1 < argc) {
      simulator = argv[++i];
    } else if (std::strcmp(argv[i], "--simulator-arg") == 0 && i + 1 < argc) {
      simulator_arguments.push_back(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: %s [--bridge HOST:PORT] [--simulator PATH] [--simulator-arg ARG]...\n"
                   "       %s --discover[=upnp,nupnp,ipscan] [--bridge-id=ID] [--discovery-url=URL]\n",
                   argv[0], argv[0]);
      return 2;
    }
  }
  if ((discover & zubsdk::BRIDGE_DISCOVERY_OPTION_NUPNP) != 0 && discovery_url.empty()) {
    // Never the default cloud address by accident.
    std::fprintf(stderr, "main job: --discover=nupnp needs --discovery-url=URL\n");
    return 2;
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

  // 1. The bridge: found by discovery, the running one given, or the simulator.
  if (discover != 0) {
    discovery_mode = true;
    if (!discovery_url.empty()) zubsdk::Sdk::set_bridge_discovery_url(discovery_url.c_str());
    bridge = discover_bridge(discover, wanted_id);
    if (bridge.empty()) return finish(1);
    std::printf("using the bridge at %s\n", bridge.c_str());
  } else if (bridge.empty()) {
    const int port = start_simulator(simulator, simulator_arguments);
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
  // Bridges of older firmware tell no id here: the device description's
  // serial number gives it, and failing that the full configuration does
  // once paired.
  const zubsdk::clip::String* told = configuration->get_unique_id();
  std::string unique_id = told != nullptr && *told != zubsdk::clip::None() && told->get() != nullptr ? told->get() : "";
  if (unique_id.empty()) {
    unique_id = bridge_id_from_description(bridge);
    if (!unique_id.empty()) {
      std::printf("bridge id %s, from the device description\n", unique_id.c_str());
    } else {
      std::printf("the bridge told no id: pairing first\n");
    }
  }

  // 2-6. Connect, pair, read, change a light, disconnect.
  if (run_bridge(bridge, unique_id) != 0) return finish(1);

  std::printf("main job done\n");
  return finish(0);
}
