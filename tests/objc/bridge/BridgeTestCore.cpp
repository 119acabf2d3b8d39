/*
 * Gives the bridge tests their helpers: a simulated bridge reached through plain strings and
 * numbers, waits on connection states and state events, and factories for bridges and domain
 * objects with observable behaviour. Simulator calls are mostly forwarded, while light changes go
 * over HTTP to its control paths, so start() has to succeed first. The event helpers register a
 * recorder with a bridge and wait on its delivery count. The factories return raw pointers, and
 * the special bridges expose through counters, recorded options or serial numbers what the code
 * under test did to them.
 */
#include "objc/bridge/BridgeTestCore.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <new>
#include <optional>

#include "objc/support/CountingDomainObject.h"
#include "simulator/core/BridgeSimulator.h"
#include "simulator/core/Json.h"
#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnection.h"
#include "src/connection/bridgeconnection/LocalBridgeConnection.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/QueueOptions.h"
#include "test_support/Gate.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StateEventRecorder.h"
#include "test_support/connection/OrderedDispatch.h"

namespace zub_test {

struct ObjcBridgeSimulator::Impl {
  zubsim::BridgeSimulator simulator{zubsim::BridgeModel::small()};
};

ObjcBridgeSimulator::ObjcBridgeSimulator() : _impl(std::make_unique<Impl>()) {}

ObjcBridgeSimulator::~ObjcBridgeSimulator() = default;

// The bridge id and both users are set after a successful start; on failure the simulator is left
// without them and the caller gets false.
bool ObjcBridgeSimulator::start() {
  if (!_impl->simulator.start()) {
    return false;
  }
  _impl->simulator.set_bridge_id(std::string(BRIDGE_ID));
  _impl->simulator.add_user(USER);
  _impl->simulator.add_user(OTHER_USER);
  return true;
}

std::string ObjcBridgeSimulator::host() const { return _impl->simulator.get_host(); }

// Method and path must match exactly, and the bodies come back in the simulator's request order.
// No match gives an empty vector, while a matching request without a body still adds an empty
// string.
std::vector<std::string> ObjcBridgeSimulator::bodies(const std::string& method, const std::string& path) const {
  std::vector<std::string> found;
  for (const auto& request : _impl->simulator.get_requests()) {
    if (request.method == method && request.path == path) {
      found.push_back(request.body);
    }
  }
  return found;
}

bool ObjcBridgeSimulator::wait_for(std::size_t count, const std::string& method, const std::string& path) const {
  return _impl->simulator.wait_for(
      count, [&](const zubsim::SimRequest& request) { return request.method == method && request.path == path; });
}

// One matching request is enough. A path shorter than the prefix compares as different, and an
// empty prefix matches any path.
bool ObjcBridgeSimulator::wait_for_prefix(const std::string& prefix) const {
  return _impl->simulator.wait_for(
      1, [&](const zubsim::SimRequest& request) { return request.path.compare(0, prefix.size(), prefix) == 0; });
}

void ObjcBridgeSimulator::clear_requests() { _impl->simulator.clear_requests(); }

void ObjcBridgeSimulator::hold() { _impl->simulator.hold(); }

void ObjcBridgeSimulator::release() { _impl->simulator.release(); }

void ObjcBridgeSimulator::force_answer(const std::string& method, const std::string& path, int status,
                                       const std::string& body) {
  _impl->simulator.force_answer(method, path, status, body);
}

void ObjcBridgeSimulator::set_link_button(bool pressed) { _impl->simulator.set_link_button(pressed); }

void ObjcBridgeSimulator::remove_user(const std::string& user) { _impl->simulator.remove_user(user); }

void ObjcBridgeSimulator::restart_listening(int down_ms) {
  _impl->simulator.restart_listening(std::chrono::milliseconds(down_ms));
}

void ObjcBridgeSimulator::inject_busy(int count) { _impl->simulator.inject_fault(zubsim::Fault::QUEUE_FULL, count); }

// Sends the change as a request to the simulator's control path instead of calling it directly. Id
// "1" with brightness 200 becomes a PUT to /sim/lights/1/state with the body {"bri":200}.
bool ObjcBridgeSimulator::set_light_brightness(const std::string& id, int brightness) {
  httplib::Client control("127.0.0.1", _impl->simulator.get_port());
  const httplib::Result result = control.Put("/sim/lights/" + id + "/state",
                                             "{\"bri\":" + std::to_string(brightness) + "}", "application/json");
  // The result is empty when no answer came, so it is tested before the status is read. The
  // integer division accepts 200 to 299.
  return result && result->status / 100 == 2;
}

bool ObjcBridgeSimulator::remove_light(const std::string& id) {
  httplib::Client control("127.0.0.1", _impl->simulator.get_port());
  const httplib::Result result = control.Delete("/sim/lights/" + id);
  return result && result->status / 100 == 2;
}

// Hands the request straight to the simulator, without a network round trip. User "u" and path
// "/lights" give "/api/u/lights"; the parts are joined as they are, so the path brings its own
// leading slash.
std::string ObjcBridgeSimulator::answer_to_get(const std::string& user, const std::string& path) {
  zubsim::SimRequest request;
  request.method = "GET";
  request.path = "/api/" + user + path;
  request.target = request.path;
  return _impl->simulator.handle(request).body;
}

// Parsing reports bad text as a discarded value instead of throwing, and two unreadable texts
// count as different, even if they are identical. Array elements still have to be in the same
// order.
bool ObjcBridgeSimulator::same_json(const std::string& one, const std::string& other) {
  // Unordered: members may come in any order.
  const nlohmann::json first = nlohmann::json::parse(one, nullptr, false);
  const nlohmann::json second = nlohmann::json::parse(other, nullptr, false);
  return !first.is_discarded() && !second.is_discarded() && first == second;
}

void shorten_connection_timings(zubsdk::BridgeConnectionOptions* options) {
  options->set_all_timeouts(2, 2, 2);
  options->set_max_retry_count(0);
  // Starts from the struct's defaults, so set_timings replaces whatever timings the options
  // carried before, not just the ones named here.
  zubsdk::ConnectionTimings timings;
  timings.pairing_retry = std::chrono::milliseconds(50);
  timings.recovery_poll = std::chrono::milliseconds(100);
  timings.dispatcher_wait = zub_test::ORDERED_DISPATCH_WAIT;
  timings.heartbeat_tick = std::chrono::milliseconds(20);
  timings.heartbeat_floor = std::chrono::milliseconds(50);
  options->set_timings(timings);
}

// False covers three cases: a null connection, one that is not a BridgeConnection, and a wait that
// ended without reaching the state.
bool wait_until_disconnected(zubsdk::IBridgeConnection* connection) {
  auto* bridge_connection = dynamic_cast<zubsdk::BridgeConnection*>(connection);
  return bridge_connection != nullptr &&
         bridge_connection->wait_for_state(zubsdk::IBridgeConnection::DISCONNECTED, 10000) ==
             zubsdk::RETURN_CODE_SUCCESS;
}

bool wait_until_authenticated(zubsdk::IBridgeConnection* connection) {
  auto* bridge_connection = dynamic_cast<zubsdk::BridgeConnection*>(connection);
  return bridge_connection != nullptr &&
         bridge_connection->wait_for_state(zubsdk::IBridgeConnection::AUTHENTICATED, 10000) ==
             zubsdk::RETURN_CODE_SUCCESS;
}

struct FullConfigWatch::Impl {
  StateEventRecorder recorder;
};

FullConfigWatch::FullConfigWatch() : _impl(std::make_unique<Impl>()) {}

FullConfigWatch::~FullConfigWatch() = default;

// The bridge receives a pointer to the recorder inside this object, so the watch has to live as
// long as the bridge may still deliver events.
void FullConfigWatch::watch(zubsdk::IBridge* bridge) { bridge->add_bridge_state_updated_callback(&_impl->recorder); }

// Looks through all recorded events, so a full config that arrived before this call counts too.
// Other events merely wake the loop for another look until ten seconds have passed.
bool FullConfigWatch::wait() const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    // The count is read before the events. If it is 3 and a fourth delivery arrives during the
    // scan, the wait for 4 below returns at once instead of sleeping through it.
    const std::size_t seen = _impl->recorder.deliveries.count();
    for (zubsdk::BridgeStateUpdatedEvent event : _impl->recorder.events()) {
      if (event == zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG) {
        return true;
      }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Tested after the scan, so events that came in during the last wait are still looked at
    // before giving up.
    if (left.count() <= 0) {
      return false;
    }
    _impl->recorder.deliveries.wait_for_count(seen + 1, left);
  }
}

struct StateWitness::Impl {
  zubsdk::IBridge* bridge;
  StateEventRecorder recorder;
  // Opened by the first event's hook to report that the delivery is now blocked; the gate below
  // lets it go on.
  Gate held;
  Gate released;
};

StateWitness::StateWitness(zubsdk::IBridge* bridge, bool holding) : _impl(std::make_unique<Impl>()) {
  _impl->bridge = bridge;
  if (holding) {
    Impl* impl = _impl.get();
    // Blocks the first event alone: it opens held and then waits, and later events find held open
    // and pass. Opening before waiting is what lets wait_until_held() return while the delivery is
    // stuck. The wait is limited to 60 seconds, so a missing release cannot block it forever.
    impl->recorder.set_hook([impl](zubsdk::BridgeStateUpdatedEvent) {
      if (!impl->held.is_open()) {
        impl->held.open();
        impl->released.wait(std::chrono::seconds(60));
      }
    });
  }
  // Registered after the hook is in place, otherwise an early event could slip by without being
  // held.
  bridge->add_bridge_state_updated_callback(&_impl->recorder);
}

// The gate opens first so that a delivery still waiting in the hook can finish before the recorder
// is removed. The recorder itself is freed after this body, and the bridge must still exist here.
StateWitness::~StateWitness() {
  _impl->released.open();
  _impl->bridge->remove_bridge_state_updated_callback(&_impl->recorder);
}

std::size_t StateWitness::count() const { return _impl->recorder.deliveries.count(); }

bool StateWitness::wait_for(std::size_t count, std::chrono::milliseconds timeout) const {
  return _impl->recorder.deliveries.wait_for_count(count, timeout);
}

bool StateWitness::wait_until_held() const { return _impl->held.wait(); }

void StateWitness::release() { _impl->released.open(); }

// The caller takes over ownership of the returned object. An id the state has no group for gives
// null if get_resource does.
zubsdk::IDomainObject* copy_of_group(zubsdk::IBridge* bridge, const char* id) {
  const zubsdk::clip::String identifier(id);
  std::unique_ptr<zubsdk::IBridgeResource> group =
      bridge->get_state()->get_resource(zubsdk::DOMAIN_TYPE_GROUP, &identifier);
  return group.release();
}

zubsdk::IDomainObject* make_light_point(const char* id) {
  auto* light = new zubsdk::LightPoint();
  const zubsdk::clip::String identifier(id);
  light->set_identifier(&identifier);
  return light;
}

zubsdk::IDomainObject* make_group(const char* id) {
  const zubsdk::clip::String identifier(id);
  return new zubsdk::Group(&identifier);
}

namespace {

// A local connection that counts its teardown and its deletion.
class CountedLocalConnection : public zubsdk::LocalBridgeConnection {
 public:
  // The counters belong to the caller and must outlive the connection, since the destructor still
  // writes to one.
  CountedLocalConnection(const zubsdk::LocalBridgeConnectionOptions* options, int* destroyed, int* deleted)
      : LocalBridgeConnection(options), _destroyed(destroyed), _deleted(deleted) {}
  ~CountedLocalConnection() override { ++*_deleted; }
  // Counts each call before passing it on. A call made from a base class destructor would not
  // reach this override, so the counter shows teardown that happened before deletion.
  void destroy() override {
    ++*_destroyed;
    LocalBridgeConnection::destroy();
  }

 private:
  int* _destroyed;
  int* _deleted;
};

class RefusingBridge : public RecordingBridge {
 public:
  explicit RefusingBridge(zubsdk::IBridgeConnection* connection) : _connection(connection) {}
  // Builds the list anew from the same pointer each time, so the connection stays listed whatever
  // was removed. The class does not delete it either, which leaves any deletion counted to the
  // code under test.
  zubsdk_lib::Vector<zubsdk::IBridgeConnection*> get_bridge_connections() override {
    zubsdk_lib::Vector<zubsdk::IBridgeConnection*> held;
    held.push_back(_connection);
    return held;
  }

 private:
  zubsdk::IBridgeConnection* _connection;  // left with the caller by every removal
};

class QueueRecordingBridge : public RecordingBridge {
 public:
  // Keeps a copy of the latest options. The using declaration below brings back the base class's
  // other overloads, which this override would otherwise hide.
  zubsdk::ReturnCode set_queue_options(const zubsdk::QueueOptions& options) override {
    _options = options;
    return zubsdk::RETURN_CODE_SUCCESS;
  }
  using RecordingBridge::set_queue_options;
  // Null until options have been set. The pointer leads into this bridge, so it ends with the
  // bridge, and a later set_queue_options changes what it shows.
  const zubsdk::QueueOptions* recorded() const { return _options.has_value() ? &*_options : nullptr; }

 private:
  std::optional<zubsdk::QueueOptions> _options;
};

// Shared by the whole process and not reset here, so a test should compare with a count taken
// beforehand.
std::atomic<int> g_slot_bridges_made{0};
std::atomic<int> g_slot_bridges_deleted{0};

// Each instance is placed in the same static storage, so a bridge made after another was deleted
// has the same address, and the serial number tells them apart. One may exist at a time: a second
// one would be built over the first.
class SlotBridge : public RecordingBridge {
 public:
  SlotBridge() : _serial(++g_slot_bridges_made) {}
  ~SlotBridge() override { ++g_slot_bridges_deleted; }
  // Defined further down because the storage needs sizeof(SlotBridge), which is known once the
  // class is complete.
  static void* operator new(std::size_t size);
  // The memory is static, so there is nothing to give back; the destructor has already counted the
  // deletion.
  static void operator delete(void* /*memory*/) {}
  int serial() const { return _serial; }

 private:
  int _serial;
};

alignas(std::max_align_t) unsigned char g_slot_bridge_storage[sizeof(SlotBridge)];

void* SlotBridge::operator new(std::size_t size) {
  // A class derived from SlotBridge could ask for more than the storage holds.
  if (size > sizeof(g_slot_bridge_storage)) {
    throw std::bad_alloc();
  }
  return g_slot_bridge_storage;
}

}  // namespace

// Deleting the returned bridge leaves its connection alive, so *deleted rises when someone else
// deletes the connection.
zubsdk::IBridge* make_refusing_bridge(int* destroyed, int* deleted) {
  zubsdk::LocalBridgeConnectionOptions options("127.0.0.1", "app", "device");
  auto* connection = new CountedLocalConnection(&options, destroyed, deleted);
  return new RefusingBridge(connection);
}

zubsdk::IBridge* make_queue_recording_bridge() { return new QueueRecordingBridge(); }

// Null means either a bridge of another class or one that has received no options yet.
const zubsdk::QueueOptions* recorded_queue_options(zubsdk::IBridge* bridge) {
  auto* recording = dynamic_cast<QueueRecordingBridge*>(bridge);
  return recording == nullptr ? nullptr : recording->recorded();
}

zubsdk::IBridge* make_slot_bridge() { return new SlotBridge(); }

int slot_bridges_deleted() { return g_slot_bridges_deleted.load(); }

// The first slot bridge of the process is "slot-1", the second "slot-2". Any other bridge gives an
// empty string.
std::string slot_bridge_name(zubsdk::IBridge* bridge) {
  auto* slot = dynamic_cast<SlotBridge*>(bridge);
  return slot == nullptr ? std::string() : "slot-" + std::to_string(slot->serial());
}

zubsdk::IBridge* make_core_bridge(const char* bridge_id) { return new zubsdk::Bridge(bridge_id); }

// Takes the configuration out, changes its name and sets it again, since the change has to go
// through set_bridge_config. Persistence is switched off before that so the update is not stored.
// The bridge's state must be a BridgeState, as the cast is not checked.
void rename_bridge_configuration(zubsdk::IBridge* bridge, const std::string& name) {
  auto* state = dynamic_cast<zubsdk::BridgeState*>(bridge->get_state());
  // Nothing of these test models is worth a stored snapshot.
  state->set_persistence_enabled(false);
  std::unique_ptr<zubsdk::BridgeConfiguration> configuration = state->get_bridge_config();
  const zubsdk::clip::String text(name.c_str());
  configuration->set_name(&text);
  state->set_bridge_config(configuration.get());
}

zubsdk::IBridgeState* make_bridge_state_without_bridge() { return new zubsdk::BridgeState(); }

// The cast crosses from the bridge interface to the domain object one; a bridge that is not a
// domain object would give the child a null parent. The caller owns the child.
zubsdk::IDomainObject* make_child_of(zubsdk::IBridge* bridge) {
  auto* child = new CountingDomainObject("child");
  child->set_parent(dynamic_cast<zubsdk::IDomainObject*>(bridge));
  return child;
}

}  // namespace zub_test
