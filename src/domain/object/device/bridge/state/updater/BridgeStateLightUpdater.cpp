/*
 * Keeps groups, scenes and compound lights in step with the lights that come and go. After a light
 * is added or merged by the base process, it is also entered in group 0, a compound light through
 * its member lights. A removal works from the outside in: references in groups and scenes go
 * first, then the light leaves the light source that holds it, and the base removal comes last. A
 * light source or luminaire left without lights is dropped together with its backing group.
 * Positions in the state's list shift during this, so they are looked up again after each removal.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateLightUpdater.h"

#include <memory>
#include <string>

#include "src/domain/object/IdentifierForLog.h"
#include "src/domain/object/device/ICompoundDevice.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/bridge/state/BridgeStateUtil.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/types/clip/Array.h"

namespace zubsdk {

namespace {

using Events = BridgeStateDomainObjectUpdater::Events;

bool light_updater_has_identifier(const IDomainObject& object) {
  const clip::String* identifier = object.get_identifier();
  return identifier != nullptr && !(*identifier == clip::None());
}

std::string light_updater_text_of(const clip::String* identifier) { return identifier_for_log(DOMAIN_TYPE_LIGHT, identifier); }

// The place of object among the listed entries, or -1.
int64_t light_position_of(const BridgeState& state, const IDomainObject* object) {
  return state.position_of_internal(object);
}

}  // namespace

// Runs the base first, so that the light is stored by the time it is looked up below. A REMOVE
// record stops after the base step, since the base calls remove, which takes the light out of
// group 0 itself.
Events BridgeStateLightUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                        BridgeStateCacheType cache_type) {
  Events events = BridgeStateDomainObjectUpdater::process(state, record, cache_type);
  // Read through the const state: group 0 is taken for change (which marks
  // it as changed) only when a light joins it.
  const BridgeState& read = state;
  const Group* group_zero = read.get_group_zero_internal();
  if (record.update_type == BRIDGE_STATE_UPDATE_TYPE_REMOVE || group_zero == nullptr) {
    return events;
  }
  // The stored light carries the record's identifier; the record's object
  // may not carry one.
  const IDomainObject* light = read.find_domain_object_internal(record.type, record.identifier);
  if (light == nullptr) {
    light = record.object;
  }
  zubsdk_lib::Vector<const LightPoint*> lights;
  // Declared outside the branch so that the array from get_devices lives as long as the raw
  // pointers collected in lights.
  std::unique_ptr<clip::Array<IDevice>> members;
  if (light->is_of_type(DOMAIN_TYPE_COMPOUND_LIGHT)) {
    const auto* compound = dynamic_cast<const ICompoundDevice*>(light);
    members = compound != nullptr ? compound->get_devices(DOMAIN_TYPE_LIGHT) : nullptr;
    if (members != nullptr) {
      for (IDevice* member : members->get()) {
        // A member that is not a LightPoint is stored as null here and skipped by the loop below.
        lights.push_back(dynamic_cast<const LightPoint*>(member));
      }
    }
  } else {
    lights.push_back(dynamic_cast<const LightPoint*>(light));
  }
  for (const LightPoint* member : lights) {
    // A light without identifier cannot be named in a group: skipped.
    if (member == nullptr || !light_updater_has_identifier(*member) || group_zero->has_light(member)) {
      continue;
    }
    state.get_group_zero_internal()->add_light(member);
    const std::string id = light_updater_text_of(member->get_identifier());
    log_debug({"process: added light also to group 0, light id: ", id.c_str()});
    // One event is added per light that joined: a compound light with three members, two of them
    // already in group 0, adds one. The last step reduces the list when a cache type is set.
    events.push_back(BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS);
  }
  return check_events_for_cache_type(cache_type, events);
}

// Undoes the links to the light before the light itself goes. Nothing stored under the record's
// kind and identifier means no links are touched either, and no event is raised.
Events BridgeStateLightUpdater::remove(BridgeState& state, const BridgeStateUpdate& record) {
  IDomainObject* light = state.find_domain_object_internal(record.type, record.identifier);
  if (light == nullptr) {
    return Events();
  }
  // Read before the steps below, which can delete the light.
  IDomainObject* parent = light->get_parent();
  Events events = remove_light_from_groups(state, record);
  for (BridgeStateUpdatedEvent event : remove_light_from_scenes(state, record)) {
    events.push_back(event);
  }
  // The light has to leave its light source before the base removal, because that takes out the
  // whole listed entry holding the stored object. A light still inside a luminaire would take the
  // luminaire and its other lights with it.
  if (parent != nullptr && parent->is_of_type(DOMAIN_TYPE_COMPOUND_LIGHT)) {
    for (BridgeStateUpdatedEvent event : remove_light_from_light_source(state, record, parent)) {
      events.push_back(event);
    }
  }
  for (BridgeStateUpdatedEvent event : BridgeStateDomainObjectUpdater::remove(state, record)) {
    events.push_back(event);
  }
  return events;
}

// Returns a single event however many groups named the light. The callback answers true for a
// group it changed and false for one it left alone.
Events BridgeStateLightUpdater::remove_light_from_groups(BridgeState& state, const BridgeStateUpdate& record) {
  Group* group_zero = state.get_group_zero_internal();
  const std::string id = light_updater_text_of(record.identifier);
  bool changed = false;
  // The groups alone, not the whole list: a poll may remove many lights.
  state.change_groups_internal([&](Group& group) {
    // Group 0 is passed over here, by address, and handled after the pass.
    if (&group == group_zero || group.remove_light_identifier(record.identifier, &state) != RETURN_CODE_SUCCESS) {
      return false;
    }
    changed = true;
    const std::string group_id = identifier_for_log(DOMAIN_TYPE_GROUP, group.get_identifier());
    log_debug({"remove_light_from_groups: removed light id: ", id.c_str(), " from group with id: ", group_id.c_str()});
    return true;
  });
  if (group_zero != nullptr && group_zero->remove_light_identifier(record.identifier, &state) == RETURN_CODE_SUCCESS) {
    changed = true;
    log_debug({"remove_light_from_groups: removed light id: ", id.c_str(), " from group with id: 0"});
  }
  return changed ? one_event(BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS) : Events();
}

// Works like the pass over the groups, but raises the scenes event. A scene that did not name the
// light is left alone.
Events BridgeStateLightUpdater::remove_light_from_scenes(BridgeState& state, const BridgeStateUpdate& record) {
  const std::string id = light_updater_text_of(record.identifier);
  bool changed = false;
  state.change_scenes_internal([&](Scene& scene) {
    if (scene.remove_light_identifier(record.identifier, &state) != RETURN_CODE_SUCCESS) {
      return false;
    }
    changed = true;
    const std::string scene_id = identifier_for_log(DOMAIN_TYPE_SCENE, scene.get_identifier());
    log_debug({"remove_light_from_scenes: removed light id: ", id.c_str(), " from scene with id: ", scene_id.c_str()});
    return true;
  });
  return changed ? one_event(BRIDGE_STATE_UPDATED_EVENT_SCENES) : Events();
}

// Removes a group through a record made on the spot, with no object, as removal needs just kind
// and identifier. The call names the base class because this class's own remove would treat the
// group as a light. The events are dropped, since the caller reports LIGHTS_AND_GROUPS itself. The
// record only points at identifier, so it must not belong to the group being deleted.
void BridgeStateLightUpdater::remove_backing_group(BridgeState& state, const clip::String* identifier) {
  if (identifier == nullptr) {
    return;
  }
  BridgeStateUpdate group_record;
  group_record.type = DOMAIN_TYPE_GROUP;
  group_record.identifier = identifier;
  group_record.update_type = BRIDGE_STATE_UPDATE_TYPE_REMOVE;
  BridgeStateDomainObjectUpdater::remove(state, group_record);
}

// Takes the light out of its light source and clears up what that leaves empty. Take a luminaire
// with source A (light 3) and source B (lights 4 and 5): removing 3 empties A, so A and its group
// go, while the luminaire stays with B. Removing 4 and then 5 empties B as well, and the luminaire
// and its group follow.
Events BridgeStateLightUpdater::remove_light_from_light_source(BridgeState& state, const BridgeStateUpdate& record,
                                                               IDomainObject* parent) {
  auto* source = dynamic_cast<LightSource*>(parent);
  if (source == nullptr || source->delete_device(DOMAIN_TYPE_LIGHT, record.identifier) != RETURN_CODE_SUCCESS) {
    return Events();
  }
  const std::string id = light_updater_text_of(record.identifier);
  const std::string source_id = identifier_for_log(DOMAIN_TYPE_LIGHT_SOURCE, source->get_identifier());
  log_debug({"remove_light_from_light_source: removed light with id: ", id.c_str(),
             ", from light source with id: ", source_id.c_str()});
  auto* luminaire = dynamic_cast<MultiSourceLuminaire*>(source->get_parent());
  if (luminaire == nullptr) {
    // A light source of its own: only its member changed.
    const int64_t position = light_position_of(state, source);
    if (position >= 0) {
      state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
    }
    return one_event(BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS);
  }
  if (source->get_devices_internal().empty()) {
    const Group* source_group = source->get_group();
    // Both identifiers are copied because their owners are deleted below: the group by
    // remove_backing_group, the light source by delete_device.
    const std::unique_ptr<clip::String> group_id(
        source_group != nullptr && source_group->get_identifier() != nullptr ? source_group->get_identifier()->clone()
                                                                             : nullptr);
    const std::unique_ptr<clip::String> source_identifier(
        source->get_identifier() != nullptr ? source->get_identifier()->clone() : nullptr);
    // The listed luminaire still names the emptied light source; re-key it
    // before anything looks up again.
    int64_t position = light_position_of(state, luminaire);
    if (position >= 0) {
      state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
    }
    remove_backing_group(state, group_id.get());
    // source dangles from here on and must not be used again.
    luminaire->delete_device(DOMAIN_TYPE_LIGHT_SOURCE, source_identifier.get());  // deletes source
    log_debug({"remove_light_from_light_source: no lights in light source, so remove the light source from the "
               "luminaire"});
  }
  // Looked up afresh, as removing the light source's group may have shifted the list.
  int64_t position = light_position_of(state, luminaire);
  const std::unique_ptr<clip::Array<IDevice>> lights = luminaire->get_devices(DOMAIN_TYPE_LIGHT);
  // Asks for lights across the whole luminaire, so other light sources that still hold lights keep
  // it alive.
  if (lights == nullptr || lights->get().empty()) {
    const Group* luminaire_group = luminaire->get_group();
    const std::unique_ptr<clip::String> group_id(
        luminaire_group != nullptr && luminaire_group->get_identifier() != nullptr
            ? luminaire_group->get_identifier()->clone()
            : nullptr);
    const std::string luminaire_id =
        identifier_for_log(DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE, luminaire->get_identifier());
    // The lookup inside remove_backing_group goes through the state's index, so the changed
    // luminaire is re-keyed before it.
    if (position >= 0) {
      state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
    }
    remove_backing_group(state, group_id.get());
    log_debug({"remove_light_from_light_source: no lights in luminaire, so remove the luminaire from the cache, id: ",
               luminaire_id.c_str()});
    position = light_position_of(state, luminaire);  // the group's removal may have moved it
    if (position >= 0) {
      state.take_out_domain_object_at_internal(static_cast<std::size_t>(position));
    }
  } else if (position >= 0) {
    // The luminaire keeps its place in the list, but its members changed, so its index entries are
    // renewed.
    state.rekey_domain_object_at_internal(static_cast<std::size_t>(position));
  }
  return one_event(BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS);
}

}  // namespace zubsdk
