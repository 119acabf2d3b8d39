/*
 * Guards and extends the base merge for group records. A record for group 0 is dropped before the
 * base sees it; other records go through the base process, and after an UPDATE the stored group is
 * read back and handed to the compound light it backs. That order matters, because the compound
 * light must receive the merged group and not the record's object. The events of both steps are
 * joined and then fitted to the cache type.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateGroupUpdater.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "src/domain/object/IdentifierForLog.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/CompoundLight.h"
#include "src/domain/object/device/light/CompoundLightUtil.h"
#include "src/domain/object/resource/Group.h"

namespace zubsdk {

namespace {

using Events = BridgeStateDomainObjectUpdater::Events;

bool group_updater_is_set(const clip::String* identifier) { return identifier != nullptr && !(*identifier == clip::None()); }

// The object's own identifier decides, and the record's is consulted only when the object has
// none: an object with identifier 5 in a record with identifier 0 is not group 0. The object is
// dereferenced without a test, so it must not be null.
bool names_group_zero(const BridgeStateUpdate& record) {
  const clip::String* identifier = record.object->get_identifier();
  if (!group_updater_is_set(identifier)) {
    identifier = record.identifier;
  }
  return group_updater_is_set(identifier) && std::strcmp(identifier->get(), GROUP_0_IDENTIFIER) == 0;
}

}  // namespace

Events BridgeStateGroupUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                        BridgeStateCacheType cache_type) {
  if (names_group_zero(record)) {
    log_debug({"update: ignore group 0"});
    return check_events_for_cache_type(cache_type, Events());
  }
  Events events = BridgeStateDomainObjectUpdater::process(state, record, cache_type);
  if (record.update_type != BRIDGE_STATE_UPDATE_TYPE_UPDATE) {
    return events;
  }
  for (BridgeStateUpdatedEvent event : update_group_on_compound_light(state, record)) {
    events.push_back(event);
  }
  // The base process has already fitted its own events to the cache type, but an event added in
  // the loop has not been through that step. With a cache type other than NONE, two events become
  // one again.
  return check_events_for_cache_type(cache_type, events);
}

Events BridgeStateGroupUpdater::update_group_on_compound_light(BridgeState& state, const BridgeStateUpdate& record) {
  const auto* group =
      dynamic_cast<const Group*>(std::as_const(state).find_domain_object_internal(DOMAIN_TYPE_GROUP, record.identifier));
  const clip::GroupType* group_type = group != nullptr ? group->get_group_type() : nullptr;
  if (group_type == nullptr || *group_type == clip::None()) {
    return Events();
  }
  DomainType compound_type = DOMAIN_TYPE_UNKNOWN;
  if (group_type->get() == clip::GROUP_TYPE_TYPE_LIGHT_SOURCE) {
    compound_type = DOMAIN_TYPE_LIGHT_SOURCE;
  } else if (group_type->get() == clip::GROUP_TYPE_TYPE_LUMINAIRE) {
    compound_type = DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE;
  } else {
    return Events();
  }
  // A light source group 5 leads to LS_5, a luminaire group 5 to MSL_5.
  const std::unique_ptr<clip::String> compound_identifier =
      CompoundLightUtil::construct_compound_light_identifier(group->get_identifier(), compound_type);
  int64_t position = -1;
  auto* compound = dynamic_cast<CompoundLight*>(
      state.find_domain_object_internal(compound_type, compound_identifier.get(), &position));
  if (compound == nullptr || compound->update_internal_group(group) != RETURN_CODE_SUCCESS) {
    return Events();
  }
  // position starts at -1, so the cast must stay behind the null test on compound. The compound
  // light was changed in place, which is why its entry is re-keyed.
  state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
  const std::string id = identifier_for_log(DOMAIN_TYPE_GROUP, record.identifier);
  const std::string group_id = identifier_for_log(DOMAIN_TYPE_GROUP, group->get_identifier());
  log_debug({"update_group_on_compound_light: updated group on compound light, id: ", id.c_str(), ", group id: ",
             group_id.c_str()});
  return one_event(BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS);
}

}  // namespace zubsdk
