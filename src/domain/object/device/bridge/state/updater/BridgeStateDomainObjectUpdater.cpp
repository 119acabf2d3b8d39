#include "src/domain/object/device/bridge/state/updater/BridgeStateDomainObjectUpdater.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include "src/EnumNames.h"
#include "src/domain/object/DomainObject.h"
#include "src/domain/object/IdentifierForLog.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

using Events = BridgeStateDomainObjectUpdater::Events;

// The record's object as the state stores it (the record's identifier, the
// state as parent): the object itself when it was handed over, else a copy.
// The caller owns it; one that is not stored goes back (give_back).
std::unique_ptr<IDomainObject> stored_copy(BridgeState& state, const BridgeStateUpdate& record) {
  std::unique_ptr<IDomainObject> copy = BridgeStateDomainObjectUpdater::take_object(record);
  if (copy != nullptr) {
    copy->set_identifier(record.identifier);
    copy->set_parent(&state);
  }
  return copy;
}

}  // namespace

std::unique_ptr<IDomainObject> BridgeStateDomainObjectUpdater::take_object(const BridgeStateUpdate& record) {
  if (record.owner != nullptr && record.owner->get() == record.object && record.object != nullptr) {
    return std::move(*record.owner);
  }
  return std::unique_ptr<IDomainObject>(record.object != nullptr ? record.object->clone() : nullptr);
}

void BridgeStateDomainObjectUpdater::give_back(const BridgeStateUpdate& record, std::unique_ptr<IDomainObject> object) {
  // The record's object must outlive the update that carries it: a handed
  // over object the state did not store returns to its owner.
  if (object != nullptr && object.get() == record.object && record.owner != nullptr && *record.owner == nullptr) {
    *record.owner = std::move(object);
  }
}

Events BridgeStateDomainObjectUpdater::one_event(BridgeStateUpdatedEvent event) {
  Events events;
  events.push_back(event);
  return events;
}

bool BridgeStateDomainObjectUpdater::differs(const IDomainObject& stored, const IDomainObject* other) {
  // Lights are the most numerous devices a poll brings: the same values
  // are told apart without building a delta.
  if (other != nullptr && typeid(stored) == typeid(LightPoint) &&
      dynamic_cast<const LightPoint&>(stored).has_same_values(*other)) {
    return false;
  }
  const std::unique_ptr<IDomainObject> delta = stored.get_deltas(other);
  return delta != nullptr && !delta->is_empty();
}

BridgeStateDomainObjectUpdater::BridgeStateDomainObjectUpdater() : BridgeStateDomainObjectUpdater(CLASS_NAME) {}

BridgeStateDomainObjectUpdater::BridgeStateDomainObjectUpdater(const char* class_name) : _class_name(class_name) {}

Events BridgeStateDomainObjectUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                               BridgeStateCacheType cache_type) {
  Events events;
  switch (record.update_type) {
    case BRIDGE_STATE_UPDATE_TYPE_REPLACE:
      events = replace(state, record, nullptr, cache_type);
      break;
    case BRIDGE_STATE_UPDATE_TYPE_UPDATE:
      events = update(state, record, cache_type);
      break;
    case BRIDGE_STATE_UPDATE_TYPE_ADD:
      events = add(state, record, nullptr, cache_type);
      break;
    default:
      events = remove(state, record);
      break;
  }
  return check_events_for_cache_type(cache_type, events);
}

Events BridgeStateDomainObjectUpdater::update(BridgeState& state, const BridgeStateUpdate& record,
                                              BridgeStateCacheType cache_type) {
  // Looked at through the const state first: taking the stored object for
  // change marks it as changed, which a record that changes nothing must not.
  const IDomainObject* current = std::as_const(state).find_domain_object_internal(record.type, record.identifier);
  if (current == nullptr) {
    return add(state, record, nullptr, cache_type);
  }
  if (!differs(*current, record.object)) {
    return Events();
  }
  int64_t position = -1;
  auto* stored = dynamic_cast<DomainObject*>(state.find_domain_object_internal(record.type, record.identifier,
                                                                               &position));
  if (stored == nullptr || stored->update_internal(record.object) != RETURN_CODE_SUCCESS) {
    return Events();
  }
  // The merge may have changed what the entry is found by.
  state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
  log_change("update", "updated domain object", record, " ");
  return one_event(BridgeStateUtil::get_update_event(record.type));
}

Events BridgeStateDomainObjectUpdater::replace(BridgeState& state, const BridgeStateUpdate& record,
                                               IDomainObject** stored, BridgeStateCacheType cache_type) {
  int64_t position = -1;
  const IDomainObject* current =
      std::as_const(state).find_domain_object_internal(record.type, record.identifier, &position);
  if (current == nullptr) {
    return add(state, record, stored, cache_type);
  }
  // A record carrying its object's own identifier is compared without the
  // copy first: a poll that changes nothing (the usual one) copies nothing.
  if (clip::is_equal(record.identifier, record.object->get_identifier()) && !differs(*current, record.object)) {
    return Events();
  }
  std::unique_ptr<IDomainObject> copy = stored_copy(state, record);
  if (copy == nullptr || !differs(*current, copy.get())) {
    give_back(record, std::move(copy));
    return Events();
  }
  IDomainObject* placed = copy.get();
  if (!state.can_replace_domain_object_at_internal(static_cast<std::size_t>(position), placed)) {
    give_back(record, std::move(copy));
    return Events();  // refused
  }
  state.replace_domain_object_at_internal(static_cast<std::size_t>(position), copy.release());
  if (stored != nullptr) {
    *stored = placed;
  }
  log_change("replace", "replaced domain object", record, " ");
  return one_event(BridgeStateUtil::get_update_event(record.type));
}

Events BridgeStateDomainObjectUpdater::add(BridgeState& state, const BridgeStateUpdate& record,
                                           IDomainObject** stored, BridgeStateCacheType cache_type) {
  if (std::as_const(state).find_domain_object_internal(record.type, record.identifier) != nullptr) {
    return replace(state, record, stored, cache_type);
  }
  std::unique_ptr<IDomainObject> copy = stored_copy(state, record);
  if (copy == nullptr) {
    return Events();
  }
  IDomainObject* added = copy.release();
  state.add_domain_objects_internal(added);
  if (stored != nullptr) {
    *stored = added;
  }
  log_change("add", "added domain object", record, ", ");
  return one_event(BridgeStateUtil::get_update_event(record.type));
}

Events BridgeStateDomainObjectUpdater::remove(BridgeState& state, const BridgeStateUpdate& record) {
  int64_t position = -1;
  if (state.find_domain_object_internal(record.type, record.identifier, &position) == nullptr) {
    return Events();
  }
  // The listed entry goes as a whole (for a compound member found inside it,
  // the compound); deleting only the member would leave the compound listed
  // with a member it no longer owns.
  const std::unique_ptr<IDomainObject> taken =
      state.take_out_domain_object_at_internal(static_cast<std::size_t>(position));
  if (taken == nullptr) {
    return Events();  // a default object stays
  }
  log_change("remove", "removed domain object", record, ", ");
  return one_event(BridgeStateUtil::get_update_event(record.type));
}

Events BridgeStateDomainObjectUpdater::check_events_for_cache_type(BridgeStateCacheType cache_type,
                                                                   const Events& events) {
  if (cache_type == BRIDGE_STATE_CACHE_TYPE_NONE) {
    return events;
  }
  if (!events.empty() || cache_type == BRIDGE_STATE_CACHE_TYPE_DEVICE_SEARCH_STATUS) {
    return one_event(BridgeStateUtil::get_update_event(cache_type));
  }
  return Events();
}

void BridgeStateDomainObjectUpdater::log_change(const char* step, const char* what, const BridgeStateUpdate& record,
                                                const char* separator) const {
  if (!log::log.is_enabled(log::LOG_TYPE_DEBUG, log::LOG_COMPONENT_TYPE_CORE)) {
    return;
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeState (" << _class_name << "): " << step
           << ": " << what << ", id: " << identifier_for_log(record.type, record.identifier) << separator
           << "domain type: " << EnumNames::lookup(record.type) << log::endl;
}

void BridgeStateDomainObjectUpdater::log_debug(std::initializer_list<const char*> parts) const {
  if (!log::log.is_enabled(log::LOG_TYPE_DEBUG, log::LOG_COMPONENT_TYPE_CORE)) {
    return;
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << "BridgeState (" << _class_name << "): ";
  for (const char* part : parts) {
    log::log << (part != nullptr ? part : "");
  }
  log::log << log::endl;
}

}  // namespace zubsdk
