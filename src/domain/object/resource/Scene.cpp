/*
 * Keeps a scene's lights and settings as owned copies, compares and merges whole scenes, and shows
 * a scene by applying a copy of it to group 0 of its parent bridge state. A change to the lights
 * expands a compound light or identifier to its members, edits the light list, and then derives
 * the identifier list and the scene type from the result. Membership tests such as has_light read
 * the derived list, not the lights, so an edit without the rebuild would make them answer from old
 * data. add_light_internal, append_light, remove_lights_of, copy_lights and update_lights_internal
 * leave that rebuild to their callers, so a batch of edits pays for it once.
 */
#include "src/domain/object/resource/Scene.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/device/ICompoundDevice.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/light/CompoundLightUtil.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

using value_copy::copy_of;
using value_copy::copy_with_parent;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

namespace {

void log_scene_core_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// Needs both the type and the interface, so a caller that got true can use the ICompoundDevice
// cast without a null check.
bool is_compound_light(const LightPoint* light) {
  return light->is_of_type(DOMAIN_TYPE_COMPOUND_LIGHT) && dynamic_cast<const ICompoundDevice*>(light) != nullptr;
}

// A light without a state is not one with an empty state: null gives false here, so lights that
// carry no state pass the checks that use this.
bool has_empty_state(const LightPoint* light) {
  return light->get_state() != nullptr && light->get_state()->is_empty();
}

// The text identifiers are matched by in hash lookups: the same for two
// identifiers exactly when clip::is_equal says they are equal. Absent
// identifiers have no key (they match nothing).
bool scene_key_of(const clip::String* identifier, std::string& key) {
  if (identifier == nullptr) {
    return false;
  }
  // The first character keeps None apart from text: None gives "u", the text "u" gives "su" and an
  // empty text gives "s". Without it, None would share a key with some real text.
  if (*identifier == clip::None()) {
    key.assign(1, 'u');
  } else {
    key.assign(1, 's');
    key.append(identifier->get());
  }
  return true;
}

bool same_identifier(const LightPoint* light, const clip::String& identifier) {
  return light != nullptr && light->get_identifier() != nullptr && *light->get_identifier() == identifier;
}

// Compares by position, so the same lights in another order differ: "1", "2" against "2", "1"
// already fails at index 0. An absent list and an empty one differ too, while two absent lists are
// equal.
bool lights_differ(const Scene::Lights* mine, const Scene::Lights* theirs) {
  if (mine == nullptr || theirs == nullptr) {
    return mine != theirs;
  }
  const auto& a = mine->elements();
  const auto& b = theirs->elements();
  if (a.size() != b.size()) {
    return true;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A null entry matches only a null entry at the same index; the pointers are compared here
    // because the calls below dereference both lights.
    if (a[i] == nullptr || b[i] == nullptr) {
      if (a[i] != b[i]) {
        return true;
      }
      continue;
    }
    if (!clip::is_equal(a[i]->get_identifier(), b[i]->get_identifier())) {
      return true;
    }
    if (a[i]->has_same_values(*b[i])) {
      continue;  // no delta, and none allocated to learn it
    }
    const std::unique_ptr<IDomainObject> delta = a[i]->get_deltas(b[i]);
    if (delta != nullptr && !delta->is_empty()) {
      return true;
    }
  }
  return false;
}

}  // namespace

Scene::Scene() : BridgeResource(DOMAIN_TYPE_SCENE, nullptr, nullptr) {}

Scene::Scene(const clip::String* identifier) : BridgeResource(DOMAIN_TYPE_SCENE, identifier, nullptr) {}

// Appends the lights directly instead of through add_light, so an identifier given twice yields
// two lights. Null entries are skipped. An empty array leaves an empty light list but no
// identifier list, because the rebuild creates one only when there are lights.
Scene::Scene(const clip::String* identifier, const clip::String* name, const LightIdentifiers* light_identifiers,
             const clip::Boolean* is_active, const clip::Integer* transition_time)
    : BridgeResource(DOMAIN_TYPE_SCENE, identifier, name),
      _is_active(copy_of(is_active)),
      _transition_time(copy_of(transition_time)) {
  if (light_identifiers != nullptr) {
    _lights = std::make_unique<Lights>(zubsdk_lib::Vector<LightPoint*>());
    for (const clip::String* light_identifier : light_identifiers->elements()) {
      if (light_identifier != nullptr) {
        append_light(std::make_unique<LightPoint>(light_identifier, nullptr, nullptr, nullptr, nullptr));
      }
    }
  }
  rebuild_light_identifiers_list_and_scene_type();
}

Scene::Scene(const clip::String* identifier, const clip::String* name, const Lights* lights,
             const clip::Boolean* is_active, const clip::Integer* transition_time, const clip::String* owner,
             const clip::Boolean* recycle, const clip::Boolean* locked, const clip::Date* last_updated,
             const SceneAppData* app_data, const clip::String* picture, const clip::Boolean* store_light_state,
             const clip::Integer* version)
    : BridgeResource(DOMAIN_TYPE_SCENE, identifier, name),
      _is_active(copy_of(is_active)),
      _transition_time(copy_of(transition_time)),
      _owner(copy_of(owner)),
      _recycle(copy_of(recycle)),
      _locked(copy_of(locked)),
      _last_updated(copy_of(last_updated)),
      _app_data(copy_with_parent(app_data, this)),
      _picture(copy_of(picture)),
      _store_light_state(copy_of(store_light_state)),
      _version(copy_of(version)) {
  // A constructor cannot hand on the return code. After a refused light the scene holds the lights
  // before it, and the refusal shows only in the log.
  set_lights(lights);
}

Scene::Scene(CopyTag, const Scene& other)
    : BridgeResource(DOMAIN_TYPE_SCENE, other.get_identifier(), other.get_name()),
      _is_active(copy_of(other._is_active.get())),
      _transition_time(copy_of(other._transition_time.get())),
      _owner(copy_of(other._owner.get())),
      _recycle(copy_of(other._recycle.get())),
      _locked(copy_of(other._locked.get())),
      _last_updated(copy_of(other._last_updated.get())),
      _app_data(copy_with_parent(other._app_data.get(), this)),
      _picture(copy_of(other._picture.get())),
      _store_light_state(copy_of(other._store_light_state.get())),
      _version(copy_of(other._version.get())) {
  // copy_lights takes the lights as they are, where set_lights could refuse one and cut the copy
  // short. The scene type is worked out again from the copied lights by the rebuild, not copied
  // from other.
  copy_lights(other._lights.get());
  rebuild_light_identifiers_list_and_scene_type();
}

// The body runs before the scene's own attributes are destroyed and while the object still counts
// as a Scene for virtual calls; in a base class destructor neither would hold any more.
Scene::~Scene() { end_fetch(); }

void Scene::set_is_active(const clip::Boolean* is_active) { store(_is_active, is_active); }
void Scene::set_transition_time(const clip::Integer* transition_time) { store(_transition_time, transition_time); }
void Scene::set_owner(const clip::String* owner) { store(_owner, owner); }
void Scene::set_recycle(const clip::Boolean* recycle) { store(_recycle, recycle); }
void Scene::set_locked(const clip::Boolean* locked) { store(_locked, locked); }
void Scene::set_last_updated(const clip::Date* last_updated) { store(_last_updated, last_updated); }
void Scene::set_picture(const clip::String* picture) { store(_picture, picture); }
void Scene::set_store_light_state(const clip::Boolean* store_light_state) {
  store(_store_light_state, store_light_state);
}
void Scene::set_version(const clip::Integer* version) { store(_version, version); }

void Scene::set_scene_app_data(const SceneAppData* app_data) {
  // Passing back the pointer from get_scene_app_data changes nothing, so the held object and the
  // pointers to it stay valid.
  if (app_data != _app_data.get()) {
    _app_data = copy_with_parent(app_data, this);
  }
}

// ---------------------------------------------------------------- lights

Scene::Identifiers Scene::identifiers_for(const clip::String* identifier, const IBridgeState* bridge_state) const {
  return CompoundLightUtil::extract_identifiers_for_compound_light_identifier(identifier, bridge_state,
                                                                             get_parent());
}

// Collects the listed keys in a hash set first, so the cost grows with the sum of both lists, not
// their product. With "1", "2", "3" listed, members "2", "3" give true and "3", "4" give false. No
// identifiers at all gives false, so something that stands for nothing does not count as present.
bool Scene::lists_all(const Identifiers& identifiers) const {
  if (_light_identifiers == nullptr || identifiers.empty()) {
    return false;
  }
  std::unordered_set<std::string> listed;
  std::string key;
  for (const clip::String* entry : _light_identifiers->elements()) {
    if (scene_key_of(entry, key)) {
      listed.insert(key);
    }
  }
  for (const clip::String* identifier : identifiers) {
    // The order of the two tests matters: for a null identifier scene_key_of leaves key as it was,
    // and looking that up would test the previous identifier again.
    if (!scene_key_of(identifier, key) || listed.count(key) == 0) {
      return false;
    }
  }
  return true;
}

LightPoint* Scene::get_light(const clip::String* identifier) const {
  if (identifier == nullptr || _lights == nullptr) {
    return nullptr;
  }
  for (LightPoint* light : _lights->elements()) {
    if (same_identifier(light, *identifier)) {
      return light;
    }
  }
  return nullptr;
}

// light must not be null. The parent is set before the move because light is empty afterwards. The
// derived attributes stay unchanged, so the caller has to rebuild them once its edits are done.
void Scene::append_light(std::unique_ptr<LightPoint> light) {
  if (_lights == nullptr) {
    _lights = std::make_unique<Lights>(zubsdk_lib::Vector<LightPoint*>());
  }
  light->set_parent(this);
  _lights->add_owned(std::move(light));
}

void Scene::remove_lights_of(const Identifiers& identifiers) {
  if (_lights == nullptr || identifiers.empty()) {
    return;
  }
  std::unordered_set<std::string> doomed;
  std::string key;
  for (const clip::String* identifier : identifiers) {
    if (scene_key_of(identifier, key)) {
      doomed.insert(key);
    }
  }
  // Goes through the whole list, so duplicates of an identifier go together. Null entries and
  // lights without identifier stay. key is only a shared buffer here, refilled for each light
  // before it is looked up.
  _lights->erase_if([&doomed, &key](const LightPoint* light) {
    return light != nullptr && scene_key_of(light->get_identifier(), key) && doomed.count(key) > 0;
  });
}

ReturnCode Scene::add_light_internal(const LightPoint* light, bool replace) {
  if (light == nullptr) {
    log_scene_core_error("Scene: add_light_internal: light is null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (light->get_identifier() == nullptr) {
    log_scene_core_error("Scene: add_light_internal: light identifier not set");
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (has_empty_state(light)) {
    log_scene_core_error("Scene: set_light: light has empty light state");
    return RETURN_CODE_WRONG_PARAMETER;
  }
  // Created only after the checks, so a refused light does not turn an absent list into an empty
  // one. A compound light without member lights still gets here and leaves a list with nothing
  // added.
  if (_lights == nullptr) {
    _lights = std::make_unique<Lights>(zubsdk_lib::Vector<LightPoint*>());
  }
  // The copies to add: the member lights of a compound light, else the light.
  std::vector<std::unique_ptr<LightPoint>> copies;
  // The copies are finished before anything is erased, because light may be one of this scene's
  // own lights, for example the answer of get_light. Erasing first would destroy it before it
  // could be cloned.
  if (is_compound_light(light)) {
    const std::unique_ptr<clip::Array<IDevice>> members =
        dynamic_cast<const ICompoundDevice*>(light)->get_devices(DOMAIN_TYPE_LIGHT);
    if (members != nullptr) {
      for (const IDevice* member : members->elements()) {
        const auto* member_light = dynamic_cast<const LightPoint*>(member);
        if (member_light != nullptr) {
          copies.emplace_back(member_light->clone());
        }
      }
    }
  } else {
    copies.emplace_back(light->clone());
  }
  for (std::unique_ptr<LightPoint>& copy : copies) {
    // A replaced light moves to the end: adding "2" to "1", "2", "3" gives "1", "3", "2". A member
    // without identifier replaces nothing and is just appended.
    if (replace && copy->get_identifier() != nullptr) {
      // The reference points into copy, not into the list, so it stays valid while matching lights
      // are erased. It must not be used after the move below.
      const clip::String& identifier = *copy->get_identifier();
      _lights->erase_if([&identifier](const LightPoint* held) { return same_identifier(held, identifier); });
    }
    append_light(std::move(copy));
  }
  return RETURN_CODE_SUCCESS;
}

ReturnCode Scene::add_light(const LightPoint* light) {
  const ReturnCode code = add_light_internal(light, true);
  // A refusal comes before any change to the lights, so the derived attributes still fit and need
  // no rebuild.
  if (code == RETURN_CODE_SUCCESS) {
    rebuild_light_identifiers_list_and_scene_type();
  }
  return code;
}

ReturnCode Scene::remove_light(const LightPoint* light) {
  if (light == nullptr) {
    return RETURN_CODE_WRONG_PARAMETER;
  }
  const Identifiers identifiers = CompoundLightUtil::extract_identifiers_for_compound_light(light);
  // All or nothing: for a compound light with members "4" and "5" of which only "4" is listed, the
  // answer is RETURN_CODE_ITEM_NOT_FOUND and "4" stays.
  if (!lists_all(identifiers)) {
    return RETURN_CODE_ITEM_NOT_FOUND;
  }
  // When light is one of the scene's own lights, this destroys it. That is why its identifiers are
  // extracted beforehand and light is not read again.
  remove_lights_of(identifiers);
  rebuild_light_identifiers_list_and_scene_type();
  return RETURN_CODE_SUCCESS;
}

bool Scene::has_light(const LightPoint* light) const {
  return light != nullptr && lists_all(CompoundLightUtil::extract_identifiers_for_compound_light(light));
}

ReturnCode Scene::set_lights(const Lights* lights) {
  if (lights != nullptr && lights == _lights.get()) {
    const Lights held(*lights);  // the list is replaced while it is read
    return set_lights(&held);
  }
  _lights.reset();
  _light_identifiers.reset();
  ReturnCode code = RETURN_CODE_SUCCESS;
  if (lights != nullptr) {
    _lights = std::make_unique<Lights>(zubsdk_lib::Vector<LightPoint*>());
    _lights->reserve(lights->elements().size());
    for (const LightPoint* light : lights->elements()) {
      // Without replace, duplicates stay and the list is not searched for each light. A null entry
      // is refused like any other bad light and ends the loop, whereas copy_lights skips it.
      code = add_light_internal(light, false);
      if (code != RETURN_CODE_SUCCESS) {
        break;
      }
    }
  }
  // Runs after a refusal too, so that the derived attributes match the lights that were kept.
  rebuild_light_identifiers_list_and_scene_type();
  return code;
}

ReturnCode Scene::set_lights(std::vector<std::unique_ptr<LightPoint>> lights) {
  // There is no absent case in this overload: an empty vector leaves an empty light list, where
  // the overload above leaves none for null.
  _lights = std::make_unique<Lights>(zubsdk_lib::Vector<LightPoint*>());
  _lights->reserve(lights.size());
  _light_identifiers.reset();
  ReturnCode code = RETURN_CODE_SUCCESS;
  for (std::unique_ptr<LightPoint>& light : lights) {
    // Only a light that would pass the checks of add_light_internal and needs no splitting is
    // moved. The others take the normal route: a compound light to be split into its members, a
    // bad one to be logged and to yield its code.
    if (light != nullptr && light->get_identifier() != nullptr && !has_empty_state(light.get()) &&
        !is_compound_light(light.get())) {
      append_light(std::move(light));  // what add_light_internal would append, without the copy
      continue;
    }
    code = add_light_internal(light.get(), false);
    if (code != RETURN_CODE_SUCCESS) {
      break;
    }
  }
  rebuild_light_identifiers_list_and_scene_type();
  return code;
}

void Scene::copy_lights(const Lights* lights) {
  if (lights == nullptr) {
    _lights.reset();
    return;
  }
  // Built aside and swapped in at the end, so the old list stays whole until the new one is
  // complete. Null entries are dropped.
  auto copy = std::make_unique<Lights>(zubsdk_lib::Vector<LightPoint*>());
  copy->reserve(lights->elements().size());
  for (const LightPoint* light : lights->elements()) {
    if (light != nullptr) {
      std::unique_ptr<LightPoint> light_copy(light->clone());
      light_copy->set_parent(this);
      copy->add_owned(std::move(light_copy));
    }
  }
  _lights = std::move(copy);
}

// get_light finds the first match, so where the scene holds duplicates only the first gets the
// state. A missing light is added even for a null state, and then simply has none. Since the
// search is repeated for each identifier, one that occurs twice finds the light added the first
// time.
void Scene::set_state_for_light_internal(const Identifiers& identifiers, const LightState* state) {
  for (const clip::String* identifier : identifiers) {
    LightPoint* light = get_light(identifier);
    if (light != nullptr) {
      light->set_state(state);
    } else {
      append_light(std::make_unique<LightPoint>(identifier, nullptr, state, nullptr, nullptr));
    }
  }
  rebuild_light_identifiers_list_and_scene_type();
}

ReturnCode Scene::set_state_for_light(const LightPoint* light, const LightState* state) {
  if (light == nullptr) {
    log_scene_core_error("Scene: set_state_for_light: light is null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (state != nullptr && state->is_empty()) {
    log_scene_core_error("Scene: set_state_for_light: light has empty light state");
    return RETURN_CODE_WRONG_PARAMETER;
  }
  // Checking the state before this point means that a refused call has neither changed a state nor
  // added a light.
  set_state_for_light_internal(CompoundLightUtil::extract_identifiers_for_compound_light(light), state);
  return RETURN_CODE_SUCCESS;
}

ReturnCode Scene::set_state_for_light_identifier(const clip::String* identifier, const LightState* state,
                                                 const IBridgeState* bridge_state) {
  if (identifier == nullptr) {
    log_scene_core_error("Scene: set_state_for_light_identifier: light identifier state null");
    return RETURN_CODE_NULL_PARAMETER;
  }
  if (state != nullptr && state->is_empty()) {
    log_scene_core_error("Scene: set_state_for_light_identifier: light has empty light state");
    return RETURN_CODE_WRONG_PARAMETER;
  }
  set_state_for_light_internal(identifiers_for(identifier, bridge_state), state);
  return RETURN_CODE_SUCCESS;
}

// No rebuild follows. The identifiers cannot have changed, but the scene type can lag behind:
// after clearing the states it may still read SCENE_TYPE_LIGHT_STATES until another operation
// rebuilds it.
void Scene::reset_light_states(const LightState* state) {
  if (_lights == nullptr) {
    return;
  }
  for (LightPoint* light : _lights->elements()) {
    if (light != nullptr) {
      light->set_state(state);
    }
  }
}

bool Scene::has_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state) const {
  // lists_all would answer false as well; asking first saves expanding the identifier through the
  // bridge state.
  if (_light_identifiers == nullptr) {
    return false;
  }
  return lists_all(identifiers_for(identifier, bridge_state));
}

void Scene::add_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state) {
  // identifier may come from the scene's own identifier list, since that list is left alone until
  // the rebuild after the loop.
  for (const clip::String* member : identifiers_for(identifier, bridge_state)) {
    const LightPoint light(member, nullptr, nullptr, nullptr, nullptr);
    add_light_internal(&light, true);
  }
  rebuild_light_identifiers_list_and_scene_type();
}

void Scene::set_light_identifiers(const LightIdentifiers* identifiers, const IBridgeState* bridge_state) {
  if (identifiers != nullptr && identifiers == _light_identifiers.get()) {
    const LightIdentifiers held(*identifiers);  // the list is replaced while it is read
    set_light_identifiers(&held, bridge_state);
    return;
  }
  _lights.reset();
  _light_identifiers.reset();
  _scene_type = SCENE_TYPE_NO_LIGHT_STATES;
  if (identifiers == nullptr) {
    return;
  }
  // Set before any light is added, so that a non-null argument that yields no lights still leaves
  // an identifier list, an empty one.
  _light_identifiers = std::make_unique<LightIdentifiers>(zubsdk_lib::Vector<clip::String*>());
  bool added = false;
  for (const clip::String* identifier : identifiers->elements()) {
    for (const clip::String* member : identifiers_for(identifier, bridge_state)) {
      const LightPoint light(member, nullptr, nullptr, nullptr, nullptr);
      // The call has to stand left of the ||. The other way round, added would cut the evaluation
      // short after the first success and no further light would be added.
      added = add_light_internal(&light, true) == RETURN_CODE_SUCCESS || added;
    }
  }
  // With nothing added, the rebuild would find no lights and reset the empty identifier list made
  // above to absent.
  if (added) {
    rebuild_light_identifiers_list_and_scene_type();
  }
}

ReturnCode Scene::remove_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state) {
  if (_light_identifiers == nullptr) {
    return RETURN_CODE_ITEM_NOT_FOUND;
  }
  const Identifiers identifiers = identifiers_for(identifier, bridge_state);
  if (!lists_all(identifiers)) {
    return RETURN_CODE_ITEM_NOT_FOUND;
  }
  remove_lights_of(identifiers);
  rebuild_light_identifiers_list_and_scene_type();
  return RETURN_CODE_SUCCESS;
}

// Derives both attributes from scratch, so it can run at any time and repeating it changes
// nothing. Lights "1" with a state and "2" without give the identifiers "1", "2" and
// SCENE_TYPE_LIGHT_STATES, as one state is enough. Duplicates are listed as often as they occur. A
// type given to set_scene_type lasts only until the next call.
void Scene::rebuild_light_identifiers_list_and_scene_type() {
  _light_identifiers.reset();
  _scene_type = SCENE_TYPE_NO_LIGHT_STATES;
  // An empty light list is treated like an absent one: the identifier list stays null, so code
  // that reads it has to check for null even when get_lights answers a list.
  if (_lights == nullptr || _lights->elements().empty()) {
    return;
  }
  _light_identifiers = std::make_unique<LightIdentifiers>(zubsdk_lib::Vector<clip::String*>());
  _light_identifiers->reserve(_lights->elements().size());  // one allocation for the usual plain lights
  for (const LightPoint* light : _lights->elements()) {
    if (light == nullptr) {
      continue;
    }
    if (light->get_state() != nullptr) {
      _scene_type = SCENE_TYPE_LIGHT_STATES;
    }
    // add_light_internal splits a compound light only one level deep, and copy_lights takes lights
    // as held, so a compound light met here is still listed by its members.
    if (is_compound_light(light)) {
      for (const clip::String* member : CompoundLightUtil::extract_identifiers_for_compound_light(light)) {
        _light_identifiers->add(member);
      }
    } else if (light->get_identifier() != nullptr) {
      _light_identifiers->add_owned(std::make_unique<clip::String>(*light->get_identifier()));
    }
  }
}

// ---------------------------------------------------------------- recall

void Scene::recall(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) const {
  IDomainObject* const parent = get_parent();
  const auto* state = parent != nullptr && parent->is_of_type(DOMAIN_TYPE_BRIDGE_STATE)
                          ? dynamic_cast<const IBridgeState*>(parent)
                          : nullptr;
  if (state == nullptr) {
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_BRIDGE_NOT_SET);
    return;
  }
  const clip::String group_0_identifier(GROUP_0_IDENTIFIER);
  // group_0 points into resource, so resource has to stay in scope until apply has returned.
  const std::unique_ptr<IBridgeResource> resource = state->get_resource(DOMAIN_TYPE_GROUP, &group_0_identifier);
  const auto* group_0 = dynamic_cast<const Group*>(resource.get());
  if (group_0 == nullptr) {
    log_scene_core_error("Scene: recall: the bridge state holds no group 0");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_ITEM_NOT_FOUND);
    return;
  }
  // recall is const, so a clone is handed over instead of this scene. The clone and the group are
  // both destroyed when this function returns, while the queued work runs later; nothing that
  // outlives the call may point to them.
  const std::unique_ptr<Scene> copy(clone());
  group_0->apply(copy.get(), connection_type, callback);
}

// ---------------------------------------------------------------- model

bool Scene::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_SCENE || BridgeResource::is_of_type(type); }

// The caller owns the result, and the calls in this code wrap it in a unique_ptr at once. It is a
// raw pointer because an override can narrow its return type to Scene* but not to a unique_ptr of
// Scene. The parent is set here since the copying constructor does not take it over.
Scene* Scene::clone() const {
  auto* copy = new Scene(CopyTag{}, *this);
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> Scene::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<Scene>();
  const auto* scene = dynamic_cast<const Scene*>(other);
  // An object of another class gives an empty delta, the same as an equal scene does. Callers that
  // need to tell the two apart must check the class, as equals does.
  if (scene == nullptr) {
    return delta;
  }
  // A name that other lacks is passed on as null, so the delta then looks as if the name had not
  // changed. The identifier below behaves the same way.
  if (!clip::is_equal(get_name(), scene->get_name())) {
    delta->set_name(scene->get_name());
  }
  if (!clip::is_equal(get_identifier(), scene->get_identifier())) {
    delta->set_identifier(scene->get_identifier());
  }
  if (_scene_type != scene->_scene_type) {
    delta->_scene_type = scene->_scene_type;
  }
  take_differing(delta->_is_active, _is_active, scene->_is_active);
  take_differing(delta->_transition_time, _transition_time, scene->_transition_time);
  take_differing(delta->_owner, _owner, scene->_owner);
  take_differing(delta->_recycle, _recycle, scene->_recycle);
  take_differing(delta->_locked, _locked, scene->_locked);
  // With at least one side null, comparing the pointers is enough: they are equal only when both
  // are null. equals is reached only with two objects.
  const bool app_data_equal = _app_data == nullptr || scene->_app_data == nullptr
                                  ? _app_data == scene->_app_data
                                  : _app_data->equals(*scene->_app_data);
  if (!app_data_equal) {
    delta->set_scene_app_data(scene->_app_data.get());
  }
  take_differing(delta->_picture, _picture, scene->_picture);
  take_differing(delta->_store_light_state, _store_light_state, scene->_store_light_state);
  take_differing(delta->_version, _version, scene->_version);
  take_differing(delta->_last_updated, _last_updated, scene->_last_updated);
  // This comes after the scene type was set above, and the rebuild sets it again from the copied
  // lights. When other has no light list, the delta gets none either, so the loss shows only in
  // the delta taken the other way.
  if (lights_differ(_lights.get(), scene->_lights.get())) {
    delta->copy_lights(scene->_lights.get());
    delta->rebuild_light_identifiers_list_and_scene_type();
  }
  return delta;
}

// An empty light list counts as content, since only its presence is tested. A differing scene type
// alone leaves a delta empty.
bool Scene::is_empty() const {
  return BridgeResource::is_empty() && _lights == nullptr && _is_active == nullptr && _transition_time == nullptr &&
         _owner == nullptr && _recycle == nullptr && _locked == nullptr && _last_updated == nullptr &&
         _app_data == nullptr && _picture == nullptr && _store_light_state == nullptr && _version == nullptr;
}

// One direction is not enough. If this scene has an owner or lights and other has none, the delta
// towards other can be empty; the reverse delta then carries them.
bool Scene::equals(const IDomainObject& other) const {
  return dynamic_cast<const Scene*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

// Works in three steps: drop held lights that are not in lights, index those left, then merge or
// append. Held "1", "2", "3" and given "2", "4" ends as "2", "4", where "2" is still the same
// object. Lights kept stay in their held order, whatever the order in lights.
void Scene::update_lights_internal(const Lights& lights) {
  std::string key;
  if (_lights != nullptr) {
    std::unordered_set<std::string> kept;
    for (const LightPoint* light : lights.elements()) {
      if (light != nullptr && scene_key_of(light->get_identifier(), key)) {
        kept.insert(key);
      }
    }
    _lights->erase_if([&kept, &key](const LightPoint* light) {
      // Lights without identifier are dropped because nothing can match them; the ones in lights
      // are appended anew below, so repeated updates do not pile them up. Null entries go as well,
      // which lets the next loop dereference each light unchecked.
      return light == nullptr || !scene_key_of(light->get_identifier(), key) || kept.count(key) == 0;
    });
  }
  // The first light of each identifier, as get_light finds it.
  std::unordered_map<std::string, LightPoint*> by_identifier;
  if (_lights != nullptr) {
    for (LightPoint* light : _lights->elements()) {
      if (scene_key_of(light->get_identifier(), key)) {
        // emplace keeps an existing entry, so the first of several duplicates wins. The map holds
        // plain pointers to lights the list owns, so it may only be built after the erasing;
        // appending later does not move the lights themselves.
        by_identifier.emplace(key, light);
      }
    }
  }
  for (const LightPoint* light : lights.elements()) {
    if (light == nullptr) {
      continue;
    }
    const bool keyed = scene_key_of(light->get_identifier(), key);
    const auto found = keyed ? by_identifier.find(key) : by_identifier.end();
    if (found != by_identifier.end()) {
      LightPoint* held = found->second;
      held->update_internal(light);
      // A state is taken over only when the given light has one, so an update without states does
      // not wipe those the scene holds.
      if (light->get_state() != nullptr) {
        held->set_state(light->get_state());
      }
      continue;
    }
    std::unique_ptr<LightPoint> copy(light->clone());
    if (keyed) {
      // Registered before the move, while copy still points to the light. A second light of the
      // same identifier later in lights is then merged into this one instead of being appended.
      by_identifier.emplace(key, copy.get());
    }
    append_light(std::move(copy));
  }
}

ReturnCode Scene::update_internal(const IDomainObject* other) {
  const ReturnCode base = BridgeResource::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* scene = dynamic_cast<const Scene*>(other);
  if (scene == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Merging the scene into itself would have update_lights_internal change the very list it is
  // reading.
  if (scene == this) {
    return RETURN_CODE_SUCCESS;
  }
  // An absent list means no news and keeps the lights; a present but empty list removes them all,
  // as no held light is matched.
  if (scene->_lights != nullptr) {
    update_lights_internal(*scene->_lights);
  }
  take_held(_is_active, scene->_is_active);
  take_held(_transition_time, scene->_transition_time);
  take_held(_owner, scene->_owner);
  take_held(_recycle, scene->_recycle);
  take_held(_locked, scene->_locked);
  take_held(_last_updated, scene->_last_updated);
  if (scene->_app_data != nullptr) {
    set_scene_app_data(scene->_app_data.get());
  }
  take_held(_picture, scene->_picture);
  take_held(_version, scene->_version);
  rebuild_light_identifiers_list_and_scene_type();
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
