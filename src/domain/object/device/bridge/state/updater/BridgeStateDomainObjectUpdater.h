// BridgeStateDomainObjectUpdater merges one BridgeStateUpdate record into a
// bridge state's object list: it adds, merges, replaces or removes the stored
// object the record's kind and identifier select, logs what it did and
// returns the events the change raises. It is the updater of every kind
// without one of its own (rules, schedules, timers, resource links,
// whitelist entries ...) and the base of the per-kind updaters, which
// override the steps they do differently.
//
// The bridge state makes one updater per record
// (BridgeStateDomainObjectUpdaterProvider), runs process under its model
// lock and deletes it: an updater keeps nothing between records.
//
// The list changes only through the state's helpers (append, replace at,
// take out at), and an updater that changes a stored object in place asks
// the state to re-key it, so the state's index stays true. Every object an
// updater stores is a copy, unless the record hands its object over (see
// BridgeStateUpdate); otherwise the record's object stays the caller's.
//
// Log lines (debug, core) begin "BridgeState (" + class name + ")"; a
// whitelist entry's identifier, a user name, is printed as "***".
//
// A schedule that became a timer (or the reverse) is not merged across the
// two kinds: the lookup is by exact kind, so the record adds the new kind and
// the removal pass of the next schedules poll drops the old one. Until then
// (after a single fetched record, say) the state holds both.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/types/BridgeStateCacheType.h"
#include "src/domain/types/BridgeStateUpdatedEvent.h"
#include "support/std/Vector.h"

namespace zubsdk {

class BridgeState;
class IDomainObject;

class BridgeStateDomainObjectUpdater {
 public:
  using Events = zubsdk_lib::Vector<BridgeStateUpdatedEvent>;

  static constexpr const char* CLASS_NAME = "BridgeStateDomainObjectUpdater";

  BridgeStateDomainObjectUpdater();
  virtual ~BridgeStateDomainObjectUpdater() = default;

  BridgeStateDomainObjectUpdater(const BridgeStateDomainObjectUpdater&) = delete;
  BridgeStateDomainObjectUpdater& operator=(const BridgeStateDomainObjectUpdater&) = delete;

  // By the record's update type: REPLACE -> replace, UPDATE -> update, ADD ->
  // add, anything else -> remove; the events then pass through
  // check_events_for_cache_type. record.object is never null here.
  virtual Events process(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type);

  // Merges the record's object into the stored one (update_internal): the
  // event of the record's kind when the delta was not empty and the merge
  // answered 0; no event otherwise. Nothing stored: add.
  virtual Events update(BridgeState& state, const BridgeStateUpdate& record, BridgeStateCacheType cache_type);

  // Puts a copy of the record's object (with the record's identifier, the
  // state as parent) in place of the stored one when they differ, deleting
  // the stored one; stored (may be null) receives the copy. Nothing stored:
  // add.
  virtual Events replace(BridgeState& state, const BridgeStateUpdate& record, IDomainObject** stored,
                         BridgeStateCacheType cache_type);

  // Appends such a copy; stored (may be null) receives it. Already stored:
  // replace.
  virtual Events add(BridgeState& state, const BridgeStateUpdate& record, IDomainObject** stored,
                     BridgeStateCacheType cache_type);

  // Takes the listed entry holding the stored object out and deletes it;
  // no event when nothing is stored.
  virtual Events remove(BridgeState& state, const BridgeStateUpdate& record);

  // Cache type NONE: events unchanged. Otherwise the one event of the cache
  // type when there are events (always for DEVICE_SEARCH_STATUS); no events
  // stay none.
  virtual Events check_events_for_cache_type(BridgeStateCacheType cache_type, const Events& events);

  // The updater's class name, as its log lines show it.
  std::string class_name() const { return _class_name; }

  // What an updater stores for the record: its object itself when the record
  // hands it over (see BridgeStateUpdate), else a copy; null for no object.
  static std::unique_ptr<IDomainObject> take_object(const BridgeStateUpdate& record);
  // Returns a handed-over object that was not stored to the record's owner;
  // anything else is deleted.
  static void give_back(const BridgeStateUpdate& record, std::unique_ptr<IDomainObject> object);

 protected:
  // class_name is a literal (it is kept, not copied).
  explicit BridgeStateDomainObjectUpdater(const char* class_name);

  // Writes "BridgeState (<class name>): <step>: <what>, id: <identifier>
  // <separator>domain type: <type name>" at debug level when it would be
  // written. separator is ", " or " " as each step's line has it.
  void log_change(const char* step, const char* what, const BridgeStateUpdate& record,
                  const char* separator) const;

  // Writes "BridgeState (<class name>): " followed by parts at debug level
  // when it would be written.
  void log_debug(std::initializer_list<const char*> parts) const;

  // The list holding only event.
  static Events one_event(BridgeStateUpdatedEvent event);
  // Whether other differs from stored (a null delta means no difference).
  static bool differs(const IDomainObject& stored, const IDomainObject* other);

 private:
  // A literal: an updater is made per record, so its name costs nothing.
  const char* _class_name;
};

}  // namespace zubsdk
