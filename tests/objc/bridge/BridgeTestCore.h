// C++ side of the bridge-object tests: the simulator's core on loopback, and
// small core bridges that show one behaviour each. The core headers behind
// them do not compile in Objective-C++, so the tests reach them through
// these plain declarations. Every core bridge answered here is handed to
// wrapBridge:, which owns it from then on.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zubsdk {
class BridgeConnectionOptions;
class IBridge;
class IBridgeConnection;
class IBridgeState;
class IDomainObject;
class QueueOptions;
}  // namespace zubsdk

namespace zub_test {

// The small model of the simulator on 127.0.0.1, with two known users.
class ObjcBridgeSimulator {
 public:
  static constexpr const char* USER = "objcUser5c31";
  static constexpr const char* OTHER_USER = "objcUser9e07";
  static constexpr const char* BRIDGE_ID = "00AA11FFFEBB22CC";

  ObjcBridgeSimulator();
  ~ObjcBridgeSimulator();
  ObjcBridgeSimulator(const ObjcBridgeSimulator&) = delete;
  ObjcBridgeSimulator& operator=(const ObjcBridgeSimulator&) = delete;

  bool start();
  // "127.0.0.1:<port>".
  std::string host() const;
  // Logged requests of method whose path is path.
  std::vector<std::string> bodies(const std::string& method, const std::string& path) const;
  // True once count requests of method on path were logged (up to 20 s).
  bool wait_for(std::size_t count, const std::string& method, const std::string& path) const;
  // True once a request whose path starts with prefix was logged (up to 20 s).
  bool wait_for_prefix(const std::string& prefix) const;
  void clear_requests();
  // Answers wait until release (or the simulator's end).
  void hold();
  void release();
  // The next answer of method on path (as sent) is status with body.
  void force_answer(const std::string& method, const std::string& path, int status, const std::string& body);
  // Pairing needs the link button from now on until press_link_button.
  void set_link_button(bool pressed);
  // Drops user from the whitelist.
  void remove_user(const std::string& user);
  // Listening stops now and starts again on the same port after down_ms.
  void restart_listening(int down_ms);
  // The next count CLIP requests are answered with error 901 (bridge busy).
  void inject_busy(int count);
  // Behind the SDK's back, through the simulator's /sim/ controls over
  // loopback HTTP: light id's brightness becomes brightness, or the light
  // leaves the model. True on a 2xx answer.
  bool set_light_brightness(const std::string& id, int brightness);
  bool remove_light(const std::string& id);
  // The body the simulator answers to GET "/api/<user><path>" (the request
  // is logged like any other).
  std::string answer_to_get(const std::string& user, const std::string& path);
  // True when the two texts are equal JSON values.
  static bool same_json(const std::string& one, const std::string& other);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// Shortens the waits of options (retries, heartbeat) for the tests.
void shorten_connection_timings(zubsdk::BridgeConnectionOptions* options);
// Waits up to 10 s for connection to reach the disconnected (or the
// authenticated) state.
bool wait_until_disconnected(zubsdk::IBridgeConnection* connection);
bool wait_until_authenticated(zubsdk::IBridgeConnection* connection);

// Watches a core bridge's state for its first full configuration. Register
// before connecting; outlives the bridge (it is never unregistered).
class FullConfigWatch {
 public:
  FullConfigWatch();
  ~FullConfigWatch();
  FullConfigWatch(const FullConfigWatch&) = delete;
  FullConfigWatch& operator=(const FullConfigWatch&) = delete;
  void watch(zubsdk::IBridge* bridge);
  // True once a full configuration arrived (up to 10 s).
  bool wait() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// A listener of a core bridge's state from its construction to its
// destruction: the constructor registers it after every listener registered
// before, the destructor unregisters it (waiting for a delivery to it in
// progress). The core hands each event to its listeners in the order they
// registered, so once the witness has an event, every listener registered
// before it has had that event. The bridge must outlive it.
//
// Made holding, its first delivery does not return until release() (or the
// destructor): the state's dispatcher stalls there while events keep being
// queued behind it.
class StateWitness {
 public:
  explicit StateWitness(zubsdk::IBridge* bridge, bool holding = false);
  ~StateWitness();
  StateWitness(const StateWitness&) = delete;
  StateWitness& operator=(const StateWitness&) = delete;
  // The events delivered to it so far.
  std::size_t count() const;
  // True once count() reaches count (up to timeout).
  bool wait_for(std::size_t count, std::chrono::milliseconds timeout) const;
  // Holding: true once its first delivery has begun (up to 10 s).
  bool wait_until_held() const;
  void release();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// A copy of the bridge state's group id (the caller owns it), or null.
zubsdk::IDomainObject* copy_of_group(zubsdk::IBridge* bridge, const char* id);
// A new light point with identifier id; the caller owns it.
zubsdk::IDomainObject* make_light_point(const char* id);
// A new group with identifier id; the caller owns it.
zubsdk::IDomainObject* make_group(const char* id);

// A core bridge that holds one local connection it never linked, and whose
// removal always answers false, as the real one does when the connection
// cannot be disconnected in time. The connection counts the calls of its
// destroy in *destroyed and its deletion in *deleted (both must outlive it).
zubsdk::IBridge* make_refusing_bridge(int* destroyed, int* deleted);

// A core bridge that keeps a copy of the queue options it is given.
zubsdk::IBridge* make_queue_recording_bridge();
// The last options the bridge was given (the general form), or null.
const zubsdk::QueueOptions* recorded_queue_options(zubsdk::IBridge* bridge);

// A core bridge built into one fixed slot of memory, so that a bridge made
// after the previous one was deleted has the same address. One at a time.
zubsdk::IBridge* make_slot_bridge();
// Slot bridges deleted so far.
int slot_bridges_deleted();
// The slot bridge's own name, set at creation ("slot-<n>", n counting from 1).
std::string slot_bridge_name(zubsdk::IBridge* bridge);
// A new real core bridge of bridge_id with its default model and no
// connection; the caller owns it.
zubsdk::IBridge* make_core_bridge(const char* bridge_id);

// Gives bridge's model a bridge configuration named name: a new name raises
// the bridge-configuration event (2) on the model's dispatcher thread. Turns
// the model's snapshots off.
void rename_bridge_configuration(zubsdk::IBridge* bridge, const std::string& name);
// A new bridge state that belongs to no bridge; the caller owns it.
zubsdk::IBridgeState* make_bridge_state_without_bridge();

// A new core object whose parent is bridge (so its get_bridge is the bridge);
// the caller owns it.
zubsdk::IDomainObject* make_child_of(zubsdk::IBridge* bridge);

}  // namespace zub_test
