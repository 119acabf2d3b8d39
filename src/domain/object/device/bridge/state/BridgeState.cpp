/*
 * Keeps the objects of one bridge in a single list, hands out clones of them and reports changes.
 * Updates pass through update_domain_objects, where an updater picked for the record works on this
 * state and returns events; process_update_results then asks for a snapshot and queues the events
 * for the callbacks. The recursive _model_mutex guards the list and the pointers held into it,
 * _callbacks_mutex the callback list, and where both are needed the model lock is taken first. The
 * methods ending in _internal work on the live objects without locking, so their caller must hold
 * the model lock.
 */
#include "src/domain/object/device/bridge/state/BridgeState.h"

#include <algorithm>
#include <chrono>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeStatePersistence.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/bridge/state/IBridgeStateUpdatedCallback.h"
#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdaterProvider.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "src/heartbeatmanager/IHeartbeatManager.h"
#include "support/logging/Log.h"
#include "support/threading/ThreadGuard.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// Writes after initialization are at least this far apart.
constexpr std::chrono::milliseconds PERSIST_INTERVAL(1000);

}  // namespace

BridgeState::BridgeState() : BridgeState(ObjectList(), false) {}

// The defaults are listed first, then the objects are stored one at a time. The single-object
// update has no removal pass, so an object stored earlier in the loop is not dropped because a
// later call does not name it.
BridgeState::BridgeState(const ObjectList& objects, bool persistence_enabled)
    : DomainObject(DOMAIN_TYPE_BRIDGE_STATE, nullptr),
      _snapshot_writer([](const BridgeState& state) { BridgeStatePersistence::persist(&state); }),
      _clock(zubsdk_lib::Clock::system()) {
  add_defaults();
  for (const IDomainObject* object : objects) {
    update(object, BRIDGE_STATE_UPDATE_TYPE_REPLACE);
  }
  // Stored after the loop, so the snapshot asked for next covers all the given objects.
  _persistence_enabled.store(persistence_enabled);
  persist(false);
}

// Works like the constructor above, but when the list owns its objects, it lets the updater take
// each one instead of only reading it.
BridgeState::BridgeState(zubsdk_lib::UniqueVectorPtr<IDomainObject>&& objects, bool persistence_enabled)
    : DomainObject(DOMAIN_TYPE_BRIDGE_STATE, nullptr),
      _snapshot_writer([](const BridgeState& state) { BridgeStatePersistence::persist(&state); }),
      _clock(zubsdk_lib::Clock::system()) {
  add_defaults();
  zubsdk_lib::UniqueVectorPtr<IDomainObject> given(std::move(objects));
  const bool handed_over = given.is_owner();
  for (IDomainObject*& object : given) {
    if (object == nullptr) {
      continue;
    }
    // An object the updater leaves behind is deleted by owner at the end of the iteration. The
    // lock is declared later and so is released before that.
    std::unique_ptr<IDomainObject> owner(handed_over ? object : nullptr);
    if (handed_over) {
      object = nullptr;  // the owner holds it now
    }
    std::lock_guard<std::recursive_mutex> lock(_model_mutex);
    // A list that does not own its objects passes a null owner in the record, which leaves the
    // objects where they are.
    const IDomainObject* read = handed_over ? owner.get() : object;
    process_update_results(update_domain_objects(
        BridgeStateUpdate{read->get_type(), read->get_identifier(), read, BRIDGE_STATE_UPDATE_TYPE_REPLACE,
                          handed_over ? &owner : nullptr},
        BRIDGE_STATE_CACHE_TYPE_NONE));
  }
  _persistence_enabled.store(persistence_enabled);
  persist(false);
}

// Each of the four objects is reachable twice, through its own pointer and through the list. Code
// that replaces or removes a list entry has to keep the pointer in step, as rehold does.
void BridgeState::add_defaults() {
  const clip::String group_zero_identifier(GROUP_0_IDENTIFIER);
  const clip::String group_zero_name(GROUP_0_NAME);
  _group_zero = new Group(&group_zero_identifier);
  _group_zero->set_name(&group_zero_name);
  add_default(_group_zero);
  _time_zones = new TimeZones();
  add_default(_time_zones);
  _bridge_config = new BridgeConfiguration();
  add_default(_bridge_config);
  _capabilities = new BridgeCapabilities();
  add_default(_capabilities);
}

BridgeState::~BridgeState() {
  end_fetch();
  // A last write needs both the flag and a writer; if one is missing there is none, and stop is
  // told so.
  const bool last_write = _persistence_enabled.load() && _snapshot_writer;
  // A write asked for and not begun is left to the last write below, which
  // sees everything it would have.
  _writer.stop(!last_write);
  // This write runs on the destroying thread and ignores the interval, so changes that persist
  // skipped still reach the snapshot.
  if (last_write) {
    // Nothing may leave a destructor: a failed last snapshot is only logged.
    zubsdk_lib::run_guarded("BridgeState", [this] { _snapshot_writer(*this); }, log::LOG_COMPONENT_TYPE_CORE);
  }
  // The dispatcher, declared last, is destroyed next: it waits for a
  // delivery in progress before the objects go.
}

void BridgeState::add_default(IDomainObject* object) {
  object->set_parent(this);
  _objects.append(object);
}

// Compares addresses, not types or identifiers, so a second group or configuration in the list is
// not taken for a default one.
bool BridgeState::is_default_object(const IDomainObject* object) const {
  return object == _group_zero || object == _time_zones || object == _bridge_config || object == _capabilities;
}

// ------------------------------------------------------------ domain object

void BridgeState::set_parent(IDomainObject* parent) {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  // Null is refused too, so a bridge can be exchanged here but not removed.
  if (parent == nullptr || !parent->is_of_type(DOMAIN_TYPE_BRIDGE)) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "BridgeState: set_parent: can only set a bridge as parent object" << log::endl;
    return;
  }
  DomainObject::set_parent(parent);
  _dispatcher.set_bridge(dynamic_cast<IBridge*>(parent));
}

bool BridgeState::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_BRIDGE_STATE || DomainObject::is_of_type(type);
}

// No delta is formed for a whole state, so the result is null and equals does not build on it.
std::unique_ptr<IDomainObject> BridgeState::get_deltas(const IDomainObject* /*other*/) const { return nullptr; }

bool BridgeState::equals(const IDomainObject& other) const {
  const auto* state = dynamic_cast<const BridgeState*>(&other);
  if (state == nullptr) {
    return false;
  }
  if (state == this) {
    return true;
  }
  // Both locks, in address order, so two comparisons in opposite directions
  // cannot wait for each other.
  std::recursive_mutex& first = this < state ? _model_mutex : state->_model_mutex;
  std::recursive_mutex& second = this < state ? state->_model_mutex : _model_mutex;
  std::lock_guard<std::recursive_mutex> first_lock(first);
  std::lock_guard<std::recursive_mutex> second_lock(second);
  // The configurations are compared ahead of the lists; one missing on a single side means
  // unequal, both missing passes.
  const BridgeConfiguration* mine = _bridge_config;
  const BridgeConfiguration* theirs = state->_bridge_config;
  if ((mine == nullptr) != (theirs == nullptr) || (mine != nullptr && !mine->equals(*theirs))) {
    return false;
  }
  const auto& objects = _objects.objects();
  const auto& other_objects = state->_objects.objects();
  if (objects.size() != other_objects.size()) {
    return false;
  }
  // Objects are compared by position, so order counts: A, B against B, A is unequal at index 0
  // when A and B differ.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i]->equals(*other_objects[i])) {
      return false;
    }
  }
  return true;
}

// ------------------------------------------------------------------ getters

zubsdk_lib::UniqueVectorPtr<IDevice> BridgeState::get_devices() const { return get_devices(DOMAIN_TYPE_DEVICE); }

zubsdk_lib::UniqueVectorPtr<IDevice> BridgeState::get_devices(DomainType type) const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  // The clones are made under the lock, so the caller can read them later while updates go on.
  return BridgeStateUtil::get_and_clone_domain_objects<IDevice>(_objects.objects(), type);
}

zubsdk_lib::UniqueVectorPtr<IDevice> BridgeState::get_devices(const zubsdk_lib::Vector<const char*>& features) const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return BridgeStateUtil::get_and_clone_domain_objects(_objects.objects(), features);
}

zubsdk_lib::UniqueVectorPtr<IDevice> BridgeState::get_devices(const char* feature) const {
  zubsdk_lib::Vector<const char*> features;
  features.push_back(feature);
  return get_devices(features);
}

namespace {

// A copy of found as T, or null when there is none or it is not a T.
template <typename T>
std::unique_ptr<T> copy_as(const IDomainObject* found) {
  if (found == nullptr) {
    return nullptr;
  }
  // The clone is cast, not the original, because the result has to be non-const and owned. If the
  // cast fails, copy deletes the clone on return.
  std::unique_ptr<IDomainObject> copy(found->clone());
  T* typed = dynamic_cast<T*>(copy.get());
  if (typed == nullptr) {
    return nullptr;
  }
  copy.release();
  return std::unique_ptr<T>(typed);
}

}  // namespace

std::unique_ptr<IDevice> BridgeState::get_device(DomainType type, const clip::String* identifier) const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return copy_as<IDevice>(_objects.find(type, identifier));
}

zubsdk_lib::UniqueVectorPtr<IBridgeResource> BridgeState::get_resources() const {
  return get_resources(DOMAIN_TYPE_RESOURCE);
}

zubsdk_lib::UniqueVectorPtr<IBridgeResource> BridgeState::get_resources(DomainType type) const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return BridgeStateUtil::get_and_clone_domain_objects<IBridgeResource>(_objects.objects(), type);
}

std::unique_ptr<IBridgeResource> BridgeState::get_resource(DomainType type, const clip::String* identifier) const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return copy_as<IBridgeResource>(_objects.find(type, identifier));
}

// Makes no clone and checks no class: a listed object of that type and identifier is enough.
bool BridgeState::has_resource(DomainType type, const clip::String* identifier) const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return _objects.find(type, identifier) != nullptr;
}

std::unique_ptr<IDomainObject> BridgeState::get_domain_object(DomainType type, const clip::String* identifier) const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return copy_as<IDomainObject>(_objects.find(type, identifier));
}

zubsdk_lib::UniqueVectorPtr<IDomainObject> BridgeState::get_domain_objects(DomainType type) const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return BridgeStateUtil::get_and_clone_domain_objects<IDomainObject>(_objects.objects(), type);
}

zubsdk_lib::UniqueVectorPtr<IDomainObject> BridgeState::get_domain_objects() const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return BridgeStateUtil::clone_vector(_objects.objects());
}

std::unique_ptr<BridgeConfiguration> BridgeState::get_bridge_config() const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return copy_as<BridgeConfiguration>(_bridge_config);
}

// Null when no search status is held; unlike the configuration or the time zones, it is not among
// the defaults.
std::unique_ptr<DeviceSearchStatus> BridgeState::get_device_search_status() const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return copy_as<DeviceSearchStatus>(_device_search_status);
}

std::unique_ptr<TimeZones> BridgeState::get_time_zones() const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return copy_as<TimeZones>(_time_zones);
}

std::unique_ptr<BridgeCapabilities> BridgeState::get_capabilities() const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return copy_as<BridgeCapabilities>(_capabilities);
}

// ---------------------------------------------------------------- callbacks

void BridgeState::add_updated_callback(IBridgeStateUpdatedCallback* callback) {
  if (callback == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> lock(_callbacks_mutex);
  // A callback registered twice is kept once, so it gets an event once.
  if (std::find(_callbacks.begin(), _callbacks.end(), callback) == _callbacks.end()) {
    _callbacks.push_back(callback);
  }
}

void BridgeState::remove_updated_callback(IBridgeStateUpdatedCallback* callback) {
  {
    // Updates queue their events under this same lock, so once the callback is off the list and
    // its pending events are gone, no new one can be queued for it until it is added again.
    std::lock_guard<std::mutex> lock(_callbacks_mutex);
    _callbacks.remove(callback);
    _dispatcher.remove_pending_callbacks(callback);
  }
  // Outside both locks: the delivery waited for may read the state, and an
  // update holding the model lock may be queuing under the callbacks lock.
  _dispatcher.wait_until_not_delivering(callback);
}

ReturnCode BridgeState::refresh(BridgeStateCacheType cache_type, BridgeConnectionType connection_type) {
  // The model lock is not held across the calls below: the heartbeat
  // manager's operations may wait for a poll in progress (a stop does), and
  // that poll takes the model lock to store what it read.
  IBridge* bridge = nullptr;
  {
    std::lock_guard<std::recursive_mutex> lock(_model_mutex);
    bridge = dynamic_cast<IBridge*>(get_parent());
  }
  // A missing parent and one that is not a bridge both end up as null here.
  if (bridge == nullptr) {
    return RETURN_CODE_NO_PARENT_SET;
  }
  IBridgeConnection* connection = bridge->get_bridge_connection(connection_type);
  if (connection == nullptr) {
    return RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED;
  }
  if (!connection->get_is_connected()) {
    return RETURN_CODE_CONNECTION_FAILED;
  }
  // A share: a disconnect on another thread may drop the connection's own.
  const std::shared_ptr<IHeartbeatManager> heartbeat_manager = connection->get_heartbeat_manager();
  if (heartbeat_manager == nullptr) {
    return RETURN_CODE_SUCCESS;
  }
  // A cache type the bridge is not polled for is refused; nothing is polled.
  return heartbeat_manager->perform_one_heartbeat(cache_type);
}

// ------------------------------------------------------------------ updates

void BridgeState::update(const IDomainObject* object, BridgeStateUpdateType update_type) {
  // The lock is held from the change until its events are queued, so two threads' events are
  // queued in the order of their changes. The calls below lock it again, which a recursive mutex
  // allows.
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  process_update_results(update_domain_objects(object, update_type, BRIDGE_STATE_CACHE_TYPE_NONE));
}

void BridgeState::update(const ObjectList& objects, BridgeStateUpdateType update_type) {
  update_list(objects, BRIDGE_STATE_CACHE_TYPE_NONE, update_type);
}

void BridgeState::update(const ObjectList& objects, BridgeStateCacheType cache_type,
                         BridgeStateUpdateType update_type) {
  update_list(objects, cache_type, update_type);
}

void BridgeState::update(zubsdk_lib::UniqueVectorPtr<IDomainObject>&& objects, BridgeStateCacheType cache_type,
                         BridgeStateUpdateType update_type) {
  zubsdk_lib::UniqueVectorPtr<IDomainObject> given(std::move(objects));
  if (!given.is_owner()) {
    update_list(given, cache_type, update_type);
    return;
  }
  // One owner per object, so that each record can hand its object over.
  std::vector<std::unique_ptr<IDomainObject>> owners;
  // owners and list run in parallel, null entries included, because update_list pairs them by
  // index.
  owners.reserve(given.size());
  ObjectList list;
  list.reserve(given.size());
  for (IDomainObject* object : given) {
    owners.emplace_back(object);
    list.push_back(object);
  }
  given.resize(0);  // the owners hold them now
  update_list(list, cache_type, update_type, &owners);
}

void BridgeState::update(const BridgeState& other, BridgeStateUpdateType update_type) {
  // Copies taken under the other state's lock alone, so the two model locks
  // are never held together.
  const zubsdk_lib::UniqueVectorPtr<IDomainObject> copies = other.get_domain_objects();
  // The full-configuration cache type limits the removal pass to the objects that type selects.
  update_list(copies, BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, update_type);
}

void BridgeState::update(const BridgeStateUpdate& record) {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  process_update_results(update_domain_objects(record, BRIDGE_STATE_CACHE_TYPE_NONE));
}

// Collects the events of the whole batch first, so there is one snapshot request and each distinct
// event is sent once per callback.
void BridgeState::update(const zubsdk_lib::Vector<BridgeStateUpdate>& records) {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  Events events;
  for (const BridgeStateUpdate& record : records) {
    for (BridgeStateUpdatedEvent event : update_domain_objects(record, BRIDGE_STATE_CACHE_TYPE_NONE)) {
      events.push_back(event);
    }
  }
  process_update_results(events);
}

// The null identifier is filled in from the configuration by update_domain_objects. A null
// configuration changes no object.
void BridgeState::set_bridge_config(const BridgeConfiguration* configuration) {
  update(BridgeStateUpdate{DOMAIN_TYPE_BRIDGE_CONFIGURATION, nullptr, configuration,
                           BRIDGE_STATE_UPDATE_TYPE_UPDATE});
}

// For UPDATE and REPLACE the list is taken as the complete set of its cache type: with objects 1,
// 2 and 3 stored and 1 and 3 given, 2 is removed. Other update types skip that pass and just
// process the records.
void BridgeState::update_list(const ObjectList& objects, BridgeStateCacheType cache_type,
                              BridgeStateUpdateType update_type, std::vector<std::unique_ptr<IDomainObject>>* owners) {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  Events events;
  if (update_type == BRIDGE_STATE_UPDATE_TYPE_UPDATE || update_type == BRIDGE_STATE_UPDATE_TYPE_REPLACE) {
    const ObjectList candidates = cache_type == BRIDGE_STATE_CACHE_TYPE_NONE
                                      ? ObjectList(_objects.objects())
                                      : BridgeStateUtil::get_domain_objects(cache_type, _objects.objects());
    events = remove_missing(candidates, objects, cache_type);
  }
  // Mostly one event per object: room for them at once instead of a move of
  // the whole list every few events.
  events.reserve(events.size() + objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const IDomainObject* object = objects[i];
    if (object == nullptr) {
      continue;
    }
    // The last field points at the owner with the same index, or is null when the caller keeps the
    // objects.
    const BridgeStateUpdate record{object->get_type(), object->get_identifier(), object, update_type,
                                   owners != nullptr ? &(*owners)[i] : nullptr};
    for (BridgeStateUpdatedEvent event : update_domain_objects(record, cache_type)) {
      events.push_back(event);
    }
  }
  process_update_results(events);
}

BridgeState::Events BridgeState::remove_missing(const ObjectList& candidates, const ObjectList& objects,
                                                BridgeStateCacheType cache_type) {
  Events events;
  const ObjectList missing = BridgeStateUtil::get_domain_objects_delta(candidates, objects);
  // The ids are noted before the first removal, because later a pointer in missing may lead to a
  // deleted object and can serve only as a key.
  std::vector<uint64_t> entry_ids;
  entry_ids.reserve(missing.size());
  for (const IDomainObject* stored : missing) {
    entry_ids.push_back(_objects.entry_id(stored));
  }
  for (std::size_t i = 0; i < missing.size(); ++i) {
    IDomainObject* stored = missing[i];
    // Removing one object may remove others with it (a luminaire's parts):
    // what is no longer listed is gone already (and must not be read).
    if (_objects.entry_id(stored) != entry_ids[i]) {
      continue;
    }
    // The default objects and the search status survive every removal pass.
    if (is_default_object(stored) || stored == _device_search_status) {
      continue;
    }
    // The record names the stored object by a copy of its identifier: the
    // removal deletes the object, and the record outlives it.
    const std::unique_ptr<clip::String> identifier(
        stored->get_identifier() == nullptr ? nullptr : stored->get_identifier()->clone());
    const BridgeStateUpdate record{stored->get_type(), identifier.get(), stored, BRIDGE_STATE_UPDATE_TYPE_REMOVE};
    for (BridgeStateUpdatedEvent event : update_domain_objects(record, cache_type)) {
      events.push_back(event);
    }
  }
  return events;
}

BridgeState::Events BridgeState::update_domain_objects(const IDomainObject* object, BridgeStateUpdateType update_type,
                                                       BridgeStateCacheType cache_type) {
  if (object == nullptr) {
    return Events();
  }
  return update_domain_objects(BridgeStateUpdate{object->get_type(), object->get_identifier(), object, update_type},
                               cache_type);
}

BridgeState::Events BridgeState::update_domain_objects(const BridgeStateUpdate& record,
                                                       BridgeStateCacheType cache_type) {
  if (record.object == nullptr) {
    return Events();
  }
  // A copy, because the caller's record is const and its blanks are filled in here. An identifier
  // filled in this way is borrowed from the object, so it is good only as long as the object is.
  BridgeStateUpdate completed = record;
  if (completed.type == DOMAIN_TYPE_UNKNOWN) {
    completed.type = record.object->get_type();
  }
  if (completed.identifier == nullptr) {
    completed.identifier = record.object->get_identifier();
  }
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  const std::unique_ptr<BridgeStateDomainObjectUpdater> updater =
      BridgeStateDomainObjectUpdaterProvider::get_updater(completed);
  return updater->process(*this, completed, cache_type);
}

void BridgeState::process_update_results(const Events& events) {
  // Before initialization the snapshot is forced; afterwards the interval applies.
  // send_update_events may set the flag, so persisting first means that the update which completes
  // initialization is still forced.
  persist(!_initialized.load());
  send_update_events(events);
}

void BridgeState::send_update_events(const Events& events) {
  std::lock_guard<std::mutex> lock(_callbacks_mutex);
  // Events A, A and FULL_CONFIG before initialization become A, FULL_CONFIG and INITIALIZED, so
  // with two callbacks six deliveries are queued. INITIALIZED goes last, and the flag keeps a
  // later FULL_CONFIG from adding it again.
  Events unique = BridgeStateUtil::remove_duplicate_events(events);
  if (!_initialized.load() &&
      std::find(unique.begin(), unique.end(), BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG) != unique.end()) {
    unique.push_back(BRIDGE_STATE_UPDATED_EVENT_INITIALIZED);
    _initialized.store(true);
  }
  for (IBridgeStateUpdatedCallback* callback : _callbacks) {
    for (BridgeStateUpdatedEvent event : unique) {
      _dispatcher.dispatch_callback(BridgeStateCallbackInfo{event, callback});
    }
  }
}

std::unique_ptr<char[]> BridgeState::to_json_string() const {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  return BridgeStateUtil::to_json_string(this);
}

void BridgeState::persist(bool force) const {
  if (!_persistence_enabled.load()) {
    return;
  }
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  const zubsdk_lib::Clock::SteadyTimePoint now = _clock->steady_now();
  // With the last request at 5000 ms, calls at 5400 and at exactly 6000 return, and one at 6001
  // goes on. No timer makes up for a skipped call; its changes go out with a later request or with
  // the destructor's last write.
  if (!force && _persisted_once && now - _last_persisted <= PERSIST_INTERVAL) {
    return;
  }
  // The writer is captured by copy, so a request already queued keeps it when set_snapshot_writer
  // changes the member. The state is captured as a bare pointer, which is why the destructor has
  // to stop the writer thread.
  if (_snapshot_writer) {
    // Written on the writer thread; a snapshot that cannot be written is
    // logged there, and the model stays as updated.
    _writer.request([this, writer = _snapshot_writer] { writer(*this); });
  }
  // The interval counts from the request, not from the end of the writing.
  _persisted_once = true;
  _last_persisted = now;
}

// Takes no model lock, so a write in progress can still take it to read the state.
bool BridgeState::wait_until_snapshot_written(std::chrono::milliseconds timeout) {
  return _writer.wait_until_idle(timeout);
}

// An empty writer is allowed and turns snapshots off, both in persist and in the destructor.
void BridgeState::set_snapshot_writer(SnapshotWriter writer) {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  _snapshot_writer = std::move(writer);
}

void BridgeState::set_clock(std::shared_ptr<zubsdk_lib::Clock> clock) {
  std::lock_guard<std::recursive_mutex> lock(_model_mutex);
  // Null keeps the present clock, because persist uses it without a test.
  if (clock != nullptr) {
    _clock = std::move(clock);
  }
}

// ------------------------------------------------------------ list helpers

namespace {

// When current is the object held, holds replacement instead. False, with
// nothing changed, when replacement is not a T.
template <typename T>
bool rehold(T*& held, const IDomainObject* current, IDomainObject* replacement) {
  // True here means no objection: the entry being replaced is not this held object, so its class
  // does not matter to this pointer.
  if (current != held) {
    return true;
  }
  T* typed = dynamic_cast<T*>(replacement);
  if (typed == nullptr) {
    return false;
  }
  held = typed;
  return true;
}

}  // namespace

namespace {

// held, with its listed entry in objects marked as changed.
template <typename T>
T* marked(IndexedDomainObjectList* objects, T* held) {
  // Marks the entry before the caller has changed anything, because the pointer handed out may be
  // used for writing and this class does not see that happen.
  objects->touch(held);
  return held;
}

}  // namespace

Group* BridgeState::get_group_zero_internal() { return marked(&_objects, _group_zero); }

BridgeConfiguration* BridgeState::get_bridge_config_internal() { return marked(&_objects, _bridge_config); }

DeviceSearchStatus* BridgeState::get_device_search_status_internal() {
  return marked(&_objects, _device_search_status);
}

TimeZones* BridgeState::get_time_zones_internal() { return marked(&_objects, _time_zones); }

BridgeCapabilities* BridgeState::get_capabilities_internal() { return marked(&_objects, _capabilities); }

IDomainObject* BridgeState::find_domain_object_internal(DomainType type, const clip::String* identifier,
                                                        int64_t* position) {
  // Stays -1 unless find reports a position; it is used as an index only once an object was found.
  int64_t at = -1;
  IDomainObject* found = _objects.find(type, identifier, &at);
  if (found != nullptr) {
    _objects.touch_at(static_cast<std::size_t>(at));
  }
  if (position != nullptr) {
    *position = at;
  }
  return found;
}

// change returns whether it altered the group, and only then is the entry marked, so merely
// looking at a group leaves it unmarked.
void BridgeState::change_groups_internal(const std::function<bool(Group&)>& change) {
  for (IDomainObject* object : _objects.groups()) {
    auto* group = dynamic_cast<Group*>(object);
    if (group != nullptr && change(*group)) {
      _objects.touch(group);
    }
  }
}

void BridgeState::change_scenes_internal(const std::function<bool(Scene&)>& change) {
  for (IDomainObject* object : _objects.scenes()) {
    auto* scene = dynamic_cast<Scene*>(object);
    if (scene != nullptr && change(*scene)) {
      _objects.touch(scene);
    }
  }
}

// Only lists the object; no parent is set and no event is made here.
void BridgeState::add_domain_objects_internal(IDomainObject* object) { _objects.append(object); }

std::unique_ptr<IDomainObject> BridgeState::replace_domain_object_at_internal(std::size_t position,
                                                                             IDomainObject* object) {
  // Takes ownership at once, so each early return below deletes the refused object.
  std::unique_ptr<IDomainObject> given(object);
  // Read in place: closing the list's gaps would move position's entry.
  const IDomainObject* current = _objects.at(position);
  if (object == nullptr || current == nullptr) {
    return nullptr;
  }
  // A held object is held through its replacement, which must be of its
  // class: otherwise the replacement is refused (and deleted).
  if (!rehold(_group_zero, current, object) || !rehold(_time_zones, current, object) ||
      !rehold(_bridge_config, current, object) || !rehold(_capabilities, current, object) ||
      !rehold(_device_search_status, current, object)) {
    // current is at most one of the held objects, so a refusal here means that no pointer was
    // moved.
    return nullptr;
  }
  // The object that was replaced goes to the caller, who now owns it.
  return _objects.replace_at(position, given.release());
}

// Asks the same question as the replacement without giving up the object, which a refused
// replacement deletes.
bool BridgeState::can_replace_domain_object_at_internal(std::size_t position, const IDomainObject* object) const {
  const IDomainObject* current = _objects.at(position);  // in place, as above
  if (object == nullptr || current == nullptr) {
    return false;
  }
  // For the entry held as _time_zones, a Group fails the cast to TimeZones and gives false. An
  // entry that is none of the five held objects passes with an object of any class.
  const auto holds_as = [&](const auto* held) {
    using Held = std::remove_cv_t<std::remove_pointer_t<decltype(held)>>;
    return current != held || dynamic_cast<const Held*>(object) != nullptr;
  };
  return holds_as(_group_zero) && holds_as(_time_zones) && holds_as(_bridge_config) && holds_as(_capabilities) &&
         holds_as(_device_search_status);
}

std::unique_ptr<IDomainObject> BridgeState::take_out_domain_object_at_internal(std::size_t position) {
  const IDomainObject* current = _objects.at(position);  // in place, as above
  if (current == nullptr || is_default_object(current)) {
    return nullptr;
  }
  std::unique_ptr<IDomainObject> taken = _objects.take_out_at(position);
  // The search status may be taken out, unlike the defaults; its pointer is cleared so that it
  // does not outlast the object.
  if (taken.get() == _device_search_status) {
    _device_search_status = nullptr;
  }
  return taken;
}

}  // namespace zubsdk
