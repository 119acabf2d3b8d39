// BridgeState is the in-memory model of one bridge (see IBridgeState.h): one
// list of every object the library knows about the bridge, in insertion
// order, each a copy made by the state with the state as parent. Four default
// objects are created with the state and never removed: group "0" ("all
// lights"), the time zones, the bridge configuration and the capabilities,
// in that order; the device-search status joins them from the first search
// on. Each bridge owns one state and is its parent.
//
// Updates: everything learnt about the bridge ends in one of the update
// operations. Each record is merged by an updater made for it
// (BridgeStateDomainObjectUpdaterProvider); a list update of type UPDATE or
// REPLACE first removes the stored objects (of the cache type, or all) that
// the new list no longer holds. The given objects stay the caller's. After
// every update the snapshot is written (see persist) and the events are
// queued for the callbacks.
//
// Events: duplicates dropped, order kept. The first update whose events
// include FULL_CONFIG also raises INITIALIZED, after its last event, once in
// the state's life, also while no callback is registered. Any FULL_CONFIG
// counts, also one of a record of DOMAIN_TYPE_LIGHT_LEVEL_SENSOR,
// DOMAIN_TYPE_COMPOUND_SENSOR or
// DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR (whose change raises
// FULL_CONFIG): a state built from stored objects that
// include such an object is initialized by its own construction, so after a
// restore no INITIALIZED is delivered. Every callback receives all events of
// one update before the next callback receives any; delivery is on the state's
// dispatcher thread, never on the updating thread, with no state lock held.
//
// Snapshot: while persistence is enabled, every update asks for the
// snapshot to be written until the state is initialized; afterwards at most
// once per 1000 ms (a later update asks when more than 1000 ms passed since
// the last time it asked, measured on the clock's monotonic reading). The
// state's writer thread writes it (BridgeStateSnapshotWriter): an update
// only asks, under the model lock, and goes on; the write copies what
// changed in short holds of the model lock, writing and storing off it.
// Requests made while a write runs are served by one write after it. When
// the state is destroyed its writer ends (a write in progress finishes) and
// the last snapshot is written on the destroying thread, whole.
//
// Callbacks: borrowed. remove_updated_callback returns once no delivery to
// that callback runs (except when called from inside a callback, on the
// dispatcher thread, where it cannot wait for itself), so the application
// may free the callback as soon as it returns. A callback may read the state
// and (un)register callbacks, but must not destroy the state or its bridge.
//
// Ownership: getters hand out copies the caller owns; internal accessors
// hand out the stored objects, valid while the model lock is held and the
// list does not change.
//
// Locks, in this order: the model lock (recursive; guards the list, the
// index and the held pointers, and is held for a whole update or getter),
// the callbacks lock (guards the callback list), the dispatcher's pending
// lock. A snapshot write takes its own lock first and the model lock only
// in short holds to look and copy (BridgeStateSnapshot), never the other
// way round; an update asks for a write under the model lock through the
// writer's own lock, which is never held while waiting for anything. No
// call into a connection or its heartbeat manager is made under the model
// lock: a heartbeat poll takes it to store its results, and the manager's
// operations wait for a running poll while holding the manager's own lock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/bridge/state/BridgeStateCallbackDispatcher.h"
#include "src/domain/object/device/bridge/state/BridgeStateSnapshot.h"
#include "src/domain/object/device/bridge/state/BridgeStateSnapshotWriter.h"
#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/bridge/state/IndexedDomainObjectList.h"
#include "src/domain/types/BridgeStateUpdateType.h"
#include "src/domain/types/BridgeStateUpdatedEvent.h"
#include "support/chrono/Clock.h"

namespace zubsdk {

class Group;
class Scene;

class BridgeState : public IBridgeState, public DomainObject {
 public:
  using Events = zubsdk_lib::Vector<BridgeStateUpdatedEvent>;
  using ObjectList = zubsdk_lib::Vector<IDomainObject*>;
  // Writes one snapshot of the state; called with no lock of the state held.
  using SnapshotWriter = std::function<void(const BridgeState& state)>;

  // The four default objects and nothing else; persistence disabled.
  BridgeState();
  // The four default objects, then each of objects (the caller keeps them)
  // merged as REPLACE; then persistence is set to persistence_enabled and a
  // state with persistence enabled writes its snapshot at once.
  BridgeState(const ObjectList& objects, bool persistence_enabled);
  // The same with the objects handed over: the state keeps those it stores
  // and deletes the rest.
  BridgeState(zubsdk_lib::UniqueVectorPtr<IDomainObject>&& objects, bool persistence_enabled);

  // Ends the snapshot writer (a write in progress finishes), writes a last
  // snapshot when persistence is enabled, then waits for a delivery in
  // progress and drops the pending ones. Must not run inside a callback of
  // this state.
  ~BridgeState() override;

  BridgeState(const BridgeState&) = delete;
  BridgeState& operator=(const BridgeState&) = delete;

  // -------------------------------------------------------- domain object

  // Only a bridge (DOMAIN_TYPE_BRIDGE) is accepted; it becomes the parent and
  // the bridge handed to callbacks. Anything else (null included) is refused
  // with the error "BridgeState: set_parent: can only set a bridge as parent
  // object"; the parent stays.
  void set_parent(IDomainObject* parent) override;
  // 301, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // Null: a state is never copied.
  BridgeState* clone() const override { return nullptr; }
  // Null: no delta.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  bool is_empty() const override { return false; }
  // Another BridgeState whose bridge configuration equals this one's (or
  // both have none) and whose list holds equal objects in the same order.
  bool equals(const IDomainObject& other) const override;

  // ------------------------------------------------------------ getters

  zubsdk_lib::UniqueVectorPtr<IDevice> get_devices() const override;
  zubsdk_lib::UniqueVectorPtr<IDevice> get_devices(DomainType type) const override;
  zubsdk_lib::UniqueVectorPtr<IDevice> get_devices(const zubsdk_lib::Vector<const char*>& features) const override;
  zubsdk_lib::UniqueVectorPtr<IDevice> get_devices(const char* feature) const override;
  std::unique_ptr<IDevice> get_device(DomainType type, const clip::String* identifier) const override;
  zubsdk_lib::UniqueVectorPtr<IBridgeResource> get_resources() const override;
  zubsdk_lib::UniqueVectorPtr<IBridgeResource> get_resources(DomainType type) const override;
  std::unique_ptr<IBridgeResource> get_resource(DomainType type, const clip::String* identifier) const override;
  bool has_resource(DomainType type, const clip::String* identifier) const override;
  std::unique_ptr<IDomainObject> get_domain_object(DomainType type,
                                                   const clip::String* identifier) const override;
  zubsdk_lib::UniqueVectorPtr<IDomainObject> get_domain_objects(DomainType type) const override;
  // Copies of all objects, in list order.
  zubsdk_lib::UniqueVectorPtr<IDomainObject> get_domain_objects() const;
  std::unique_ptr<BridgeConfiguration> get_bridge_config() const override;
  std::unique_ptr<DeviceSearchStatus> get_device_search_status() const override;
  std::unique_ptr<TimeZones> get_time_zones() const override;
  std::unique_ptr<BridgeCapabilities> get_capabilities() const override;

  // ----------------------------------------------------------- callbacks

  void add_updated_callback(IBridgeStateUpdatedCallback* callback) override;
  void remove_updated_callback(IBridgeStateUpdatedCallback* callback) override;

  ReturnCode refresh(BridgeStateCacheType cache_type, BridgeConnectionType connection_type) override;

  // The whole state as compact JSON text (the stored snapshot's form), read
  // under the model lock; null when nothing was written
  // (BridgeStateUtil::to_json_string). Holds user names: see there.
  std::unique_ptr<char[]> to_json_string() const;

  // Whether the first FULL_CONFIG event has been raised.
  bool is_initialized() const { return _initialized.load(); }

  // ------------------------------------------------------------- updates

  // One object, cache type NONE.
  void update(const IDomainObject* object, BridgeStateUpdateType update_type);
  // A list, cache type NONE; UPDATE and REPLACE first remove every stored
  // object without counterpart in objects.
  void update(const ObjectList& objects, BridgeStateUpdateType update_type);
  // A list of one cache type (a poll's answer); UPDATE and REPLACE first
  // remove the stored objects of that cache type without counterpart.
  void update(const ObjectList& objects, BridgeStateCacheType cache_type, BridgeStateUpdateType update_type);
  // The same with the objects handed over (a poll's parsed objects): what
  // the state stores is the objects themselves rather than copies; those it
  // does not keep are deleted. A list that does not own its objects is read
  // as the borrowing form above.
  void update(zubsdk_lib::UniqueVectorPtr<IDomainObject>&& objects, BridgeStateCacheType cache_type,
              BridgeStateUpdateType update_type);
  // The other state's whole list with cache type FULL_CONFIG (other may be
  // this state).
  void update(const BridgeState& other, BridgeStateUpdateType update_type);
  // Records, cache type NONE, each in order; one round of events.
  void update(const BridgeStateUpdate& record);
  void update(const zubsdk_lib::Vector<BridgeStateUpdate>& records);

  // The record {401, no identifier, configuration, UPDATE}.
  void set_bridge_config(const BridgeConfiguration* configuration);

  // Sets the flag; a bridge enables it once it has made or restored its state.
  void set_persistence_enabled(bool enabled) { _persistence_enabled.store(enabled); }

  // --------------------------------------------------------------- seams

  // How snapshots are written (default: BridgeStatePersistence::persist),
  // on the writer thread, and at destruction on the destroying thread. Set
  // before enabling persistence.
  void set_snapshot_writer(SnapshotWriter writer);
  // True once every snapshot write asked for so far has ended; false when
  // timeout passed first.
  bool wait_until_snapshot_written(std::chrono::milliseconds timeout);
  // The document of the snapshot as it is now (see BridgeStateSnapshot):
  // what a write stores.
  BridgeStateSnapshot::Document make_snapshot() const { return _snapshot.make(*this); }
  // Gives a stored document's text back for the next one to reuse.
  void recycle_snapshot_text(std::string text) const { _snapshot.recycle(std::move(text)); }
  // Where the throttle reads the time (default: the system clock; null
  // keeps it). Set before enabling persistence.
  void set_clock(std::shared_ptr<zubsdk_lib::Clock> clock);

  // --------------------------------------------- internal (model lock held)
  //
  // Each accessor here comes in two forms. Through a state that may be
  // changed it hands out stored objects that may be changed, and marks their
  // listed entries (the list: every entry) as changed for the next snapshot,
  // which writes again only what was marked since the last one: whoever
  // changes a stored object in place must have it from one of these, under
  // the model lock. Through a const state it hands out objects for reading
  // and marks nothing.

  // The model lock, for callers that run several internal steps at once.
  std::recursive_mutex& get_model_mutex() const { return _model_mutex; }

  Group* get_group_zero_internal();
  const Group* get_group_zero_internal() const { return _group_zero; }
  BridgeConfiguration* get_bridge_config_internal();
  const BridgeConfiguration* get_bridge_config_internal() const { return _bridge_config; }
  DeviceSearchStatus* get_device_search_status_internal();
  const DeviceSearchStatus* get_device_search_status_internal() const { return _device_search_status; }
  // status must already be in the list.
  void set_device_search_status_internal(DeviceSearchStatus* status) { _device_search_status = status; }
  TimeZones* get_time_zones_internal();
  const TimeZones* get_time_zones_internal() const { return _time_zones; }
  BridgeCapabilities* get_capabilities_internal();
  const BridgeCapabilities* get_capabilities_internal() const { return _capabilities; }

  // The list with its entries' stamps and change marks, for readers that
  // keep something made from each entry and remake only what was marked.
  const IndexedDomainObjectList& get_indexed_objects_internal() const { return _objects; }

  // The list itself: change the list through the helpers below. Positions:
  // see IndexedDomainObjectList (a take-out leaves a gap that the next
  // reading of the list closes, so a position is used before the list is
  // read again).
  const zubsdk_lib::UniqueVectorPtr<IDomainObject>& get_domain_objects_internal() {
    _objects.touch_all();
    return _objects.objects();
  }
  const zubsdk_lib::UniqueVectorPtr<IDomainObject>& get_domain_objects_internal() const { return _objects.objects(); }
  // Calls change on every listed group (every listed scene), in list order,
  // and marks the entries it answers true for as changed: what a light's
  // removal visits, without a walk of the whole list. change must not add
  // or take out entries.
  void change_groups_internal(const std::function<bool(Group&)>& change);
  void change_scenes_internal(const std::function<bool(Scene&)>& change);
  // The place of the listed entry object, or -1 (for a compound's member
  // too: only listed entries have places).
  int64_t position_of_internal(const IDomainObject* object) const { return _objects.position_of_entry(object); }
  // The stored object (or compound member) the lookup finds, not a copy, or
  // null; position receives the listed entry's place or -1. Indexed.
  IDomainObject* find_domain_object_internal(DomainType type, const clip::String* identifier,
                                             int64_t* position = nullptr);
  const IDomainObject* find_domain_object_internal(DomainType type, const clip::String* identifier,
                                                   int64_t* position = nullptr) const {
    return _objects.find(type, identifier, position);
  }

  // Takes object over (its parent is left as it is) and appends it.
  void add_domain_objects_internal(IDomainObject* object);
  // Takes object over and puts it at position; returns the entry that was
  // there (the caller owns it). A held default object or search status so
  // replaced is held through its replacement.
  std::unique_ptr<IDomainObject> replace_domain_object_at_internal(std::size_t position, IDomainObject* object);
  // Whether replace_domain_object_at_internal would take object at position
  // (a held object is only replaced by one of its own class).
  bool can_replace_domain_object_at_internal(std::size_t position, const IDomainObject* object) const;
  // Takes the entry at position out and hands it over. The four default
  // objects are never taken out (null is returned); a taken-out search
  // status is no longer held.
  std::unique_ptr<IDomainObject> take_out_domain_object_at_internal(std::size_t position);
  // Re-files the entry at position in the index after an in-place change of
  // its identifier, unique id or compound members.
  void rekey_domain_object_at_internal(std::size_t position) { _objects.rekey_at(position); }

  // One object (null: no events) or record through a fresh updater; the
  // events it raises. A record of type 0 takes the object's type, a null
  // identifier the object's identifier.
  Events update_domain_objects(const IDomainObject* object, BridgeStateUpdateType update_type,
                               BridgeStateCacheType cache_type);
  Events update_domain_objects(const BridgeStateUpdate& record, BridgeStateCacheType cache_type);

  // persist (forced until initialized), then send_update_events.
  void process_update_results(const Events& events);
  // Drops duplicates, adds INITIALIZED after the first FULL_CONFIG, and
  // queues every (event, callback) pair, callback by callback.
  void send_update_events(const Events& events);
  // Asks for the snapshot to be written when persistence is enabled and
  // force is set or more than 1000 ms passed since the last time it asked;
  // the time is kept whatever the writer does.
  void persist(bool force) const;

 private:
  friend class BridgeStateSnapshot;  // reads the list and its change marks without marking

  // Removes every stored candidate without counterpart in objects (each
  // through its updater as REMOVE); the events. Such a record's object is
  // the stored object itself, which the removal deletes: an updater reads it
  // only before taking it out.
  Events remove_missing(const ObjectList& candidates, const ObjectList& objects, BridgeStateCacheType cache_type);
  // owners, when given, holds objects (handed over, one for one).
  void update_list(const ObjectList& objects, BridgeStateCacheType cache_type, BridgeStateUpdateType update_type,
                   std::vector<std::unique_ptr<IDomainObject>>* owners = nullptr);
  // The four default objects, persistence off.
  void add_defaults();
  // Appends a default object with the state as parent.
  void add_default(IDomainObject* object);
  // Whether object is one of the four default objects.
  bool is_default_object(const IDomainObject* object) const;

  mutable std::recursive_mutex _model_mutex;  // guards the list, the index and the five pointers
  IndexedDomainObjectList _objects;
  // Held objects, all in _objects (the search status from its first update).
  Group* _group_zero = nullptr;
  BridgeConfiguration* _bridge_config = nullptr;
  DeviceSearchStatus* _device_search_status = nullptr;
  TimeZones* _time_zones = nullptr;
  BridgeCapabilities* _capabilities = nullptr;

  std::atomic<bool> _persistence_enabled{false};
  // The time of the last write, on the clock's monotonic reading (a wall
  // clock set back would hold writes back for as long); none before the
  // first. Guarded by the model lock.
  mutable bool _persisted_once = false;
  mutable zubsdk_lib::Clock::SteadyTimePoint _last_persisted;
  SnapshotWriter _snapshot_writer;               // set before persistence is enabled; read under the model lock
  std::shared_ptr<zubsdk_lib::Clock> _clock;     // likewise
  mutable BridgeStateSnapshot _snapshot;         // its own lock
  mutable BridgeStateSnapshotWriter _writer;     // its own lock; stopped first in the destructor

  std::mutex _callbacks_mutex;  // guards _callbacks
  zubsdk_lib::Vector<IBridgeStateUpdatedCallback*> _callbacks;  // not owned; registration order
  std::atomic<bool> _initialized{false};  // set under _callbacks_mutex

  // Declared after the objects: destroyed first, so no delivery runs once
  // the model is gone.
  BridgeStateCallbackDispatcher _dispatcher;
};

}  // namespace zubsdk
