/*
 * Applies a LightState to objects the bridge state already holds, without adding or removing
 * entries. The kind in the record, not the kind of its object, selects the target: one light, the
 * lights of a group, or one light's entry in a scene. Each target is looked up by the record's
 * kind and identifier and changed in place; when it is not stored, the record has no effect and
 * raises no event. The events then pass through the inherited cache type step.
 */
#include "src/domain/object/device/bridge/state/updater/BridgeStateLightStateUpdater.h"

#include <string>
#include <utility>

#include "src/domain/object/IdentifierForLog.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/types/clip/Array.h"

namespace zubsdk {

namespace {

using Events = BridgeStateDomainObjectUpdater::Events;

// An unset flag, whether null or None, counts as false.
bool state_updater_is_true(const clip::Boolean* value) { return value != nullptr && !(*value == clip::None()) && value->get(); }

}  // namespace

// Takes the place of the base dispatch and does not call it, so a LightState is never stored as an
// object of its own. A record of another update type, or with an object that is no LightState,
// reaches the final step with no events.
Events BridgeStateLightStateUpdater::process(BridgeState& state, const BridgeStateUpdate& record,
                                             BridgeStateCacheType cache_type) {
  Events events;
  if (record.update_type == BRIDGE_STATE_UPDATE_TYPE_UPDATE && dynamic_cast<const LightState*>(record.object)) {
    switch (record.type) {
      case DOMAIN_TYPE_LIGHT:
      case DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE:
      case DOMAIN_TYPE_LIGHT_SOURCE:
        events = update_light_state_on_light(state, record);
        break;
      case DOMAIN_TYPE_GROUP:
        events = update_light_state_on_lights_of_group(state, record);
        break;
      case DOMAIN_TYPE_SCENE:
        events = update_light_state_on_scene(state, record);
        break;
      default:
        break;
    }
  }
  return check_events_for_cache_type(cache_type, events);
}

// The lookup uses the record's own kind, so a luminaire or light source is found as itself and
// receives the state as one LightPoint, with no loop over its members here.
Events BridgeStateLightStateUpdater::update_light_state_on_light(BridgeState& state, const BridgeStateUpdate& record) {
  auto* light = dynamic_cast<LightPoint*>(state.find_domain_object_internal(record.type, record.identifier));
  if (light == nullptr) {
    return Events();
  }
  const auto* light_state = dynamic_cast<const LightState*>(record.object);
  light->update_state_internal(light_state);
  const std::string id = identifier_for_log(DOMAIN_TYPE_LIGHT, light->get_identifier());
  log_debug({"update_light_state_on_light: updated light state on light, id: ", id.c_str()});
  return one_event(BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS);
}

Events BridgeStateLightStateUpdater::update_light_state_on_lights_of_group(BridgeState& state,
                                                                          const BridgeStateUpdate& record) {
  const auto* group =
      dynamic_cast<const Group*>(std::as_const(state).find_domain_object_internal(record.type, record.identifier));
  if (group == nullptr) {
    return Events();
  }
  const auto* light_state = dynamic_cast<const LightState*>(record.object);
  // Stays false both for a state that switches off and for one that leaves the on flag unset, such
  // as a change of brightness alone.
  const bool switches_on = state_updater_is_true(light_state->is_on());
  const std::string group_id = identifier_for_log(DOMAIN_TYPE_GROUP, record.identifier);
  const Group::LightIdentifiers* identifiers = group->get_light_identifiers();
  // A group without a light list has no lights to visit, but the event below is still returned
  // because the group was found.
  if (identifiers != nullptr) {
    for (const clip::String* identifier : identifiers->get()) {
      auto* light = dynamic_cast<LightPoint*>(state.find_domain_object_internal(DOMAIN_TYPE_LIGHT, identifier));
      if (light == nullptr) {
        continue;
      }
      // A light without a state counts as off.
      const LightState* current = light->get_state();
      // With lights 1 (on) and 2 (off), a state without an on flag reaches light 1 and skips 2,
      // while a state with on set to true reaches both. The light's flag must be read before the
      // merge below, which may change it.
      if (!switches_on && !(current != nullptr && state_updater_is_true(current->is_on()))) {
        continue;
      }
      light->update_state_internal(light_state);
      const std::string id = identifier_for_log(DOMAIN_TYPE_LIGHT, identifier);
      log_debug({"update_light_state_on_lights_of_group: updated light state on light, id: ", id.c_str(),
                 ", group id: ", group_id.c_str()});
    }
  }
  return one_event(BRIDGE_STATE_UPDATED_EVENT_LIGHTS_AND_GROUPS);
}

Events BridgeStateLightStateUpdater::update_light_state_on_scene(BridgeState& state, const BridgeStateUpdate& record) {
  auto* scene = dynamic_cast<Scene*>(state.find_domain_object_internal(record.type, record.identifier));
  // A state whose parent is not a light names no light of the scene.
  const auto* light = dynamic_cast<const LightPoint*>(record.object->get_parent());
  if (scene == nullptr || light == nullptr) {
    return Events();
  }
  // The scene keeps states per light, so the light comes from the parent of the LightState; the
  // record's identifier names the scene.
  scene->set_state_for_light(light, dynamic_cast<const LightState*>(record.object));
  const std::string scene_id = identifier_for_log(DOMAIN_TYPE_SCENE, scene->get_identifier());
  const std::string light_id = identifier_for_log(DOMAIN_TYPE_LIGHT, light->get_identifier());
  log_debug({"update_light_state_on_scene: updated light state on scene, id: ", scene_id.c_str(), ", light id: ",
             light_id.c_str()});
  return one_event(BRIDGE_STATE_UPDATED_EVENT_SCENES);
}

}  // namespace zubsdk
