// Scene is a scene stored on a bridge (DOMAIN_TYPE_SCENE): a named set of
// lights, each optionally carrying the light state the scene gives it, plus the
// scene's settings (active flag, transition time, owner, recycle, locked, last
// update, app data, picture, store-light-state flag, version). recall shows
// the scene on the bridge by applying it to the bridge state's group "0".
//
// Lights: the scene never stores a compound light (a light source or a
// multi-source luminaire) but a copy of each of its member lights. Two
// attributes are derived from the lights and rebuilt once by every
// operation that changes them (reset_light_states excepted): the light
// identifiers (absent without lights; each light's identifier, in order)
// and the scene type (SCENE_TYPE_LIGHT_STATES when any light holds a state).
// Identifiers match by text; an identifier passed in stands for itself, or,
// when it names a compound light of the bridge state, for that light's
// members (the bridge state passed in, or else the scene's parent when that
// is a bridge state).
//
// Where it departs from the value pattern (BridgeResource.h):
// - update_internal merges the lights light by light (lights the other
//   scene lacks go, a light of both is merged and takes the other's state
//   when that has one, new lights are appended) and never merges the
//   store-light-state flag; app data is replaced whole;
// - deltas carry the other's whole light list when any light differs;
// - is_empty ignores the derived attributes.
//
// Ownership: every attribute is owned; getters return the held pointers,
// valid until the attribute changes. The lights and the app data have the
// scene as parent.
//
// Threads: not locked (see IDomainObject.h). A scene stored in a bridge
// state is changed under that state's lock, which its lookups take again
// (recursively) when compound identifiers are expanded.
#pragma once

#include <memory>
#include <vector>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/object/resource/SceneAppData.h"
#include "src/domain/types/SceneType.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IBridgeState;

class Scene : public BridgeResource {
 public:
  using Lights = clip::Array<LightPoint>;
  using LightIdentifiers = clip::Array<clip::String>;

  // Nothing held.
  Scene();
  // A copy of identifier, nothing else.
  explicit Scene(const clip::String* identifier);
  // Each identifier becomes a light holding only that identifier (no
  // catalogue entry, state, configuration or software-update data); an
  // empty array gives an empty light list, null none.
  Scene(const clip::String* identifier, const clip::String* name, const LightIdentifiers* light_identifiers,
        const clip::Boolean* is_active, const clip::Integer* transition_time);
  // Copies of everything given (null: absent); the lights go through
  // set_lights, the app data's copy gets the scene as parent.
  Scene(const clip::String* identifier, const clip::String* name, const Lights* lights,
        const clip::Boolean* is_active, const clip::Integer* transition_time, const clip::String* owner,
        const clip::Boolean* recycle, const clip::Boolean* locked, const clip::Date* last_updated,
        const SceneAppData* app_data, const clip::String* picture, const clip::Boolean* store_light_state,
        const clip::Integer* version);

  ~Scene() override;

  Scene& operator=(const Scene&) = delete;

  // ------------------------------------------------------------ attributes

  SceneType get_scene_type() const { return _scene_type; }
  void set_scene_type(SceneType scene_type) { _scene_type = scene_type; }
  const Lights* get_lights() const { return _lights.get(); }
  const LightIdentifiers* get_light_identifiers() const { return _light_identifiers.get(); }
  const clip::Boolean* get_is_active() const { return _is_active.get(); }
  void set_is_active(const clip::Boolean* is_active);
  const clip::Integer* get_transition_time() const { return _transition_time.get(); }
  void set_transition_time(const clip::Integer* transition_time);
  const clip::String* get_owner() const { return _owner.get(); }
  void set_owner(const clip::String* owner);
  const clip::Boolean* get_recycle() const { return _recycle.get(); }
  void set_recycle(const clip::Boolean* recycle);
  const clip::Boolean* get_locked() const { return _locked.get(); }
  void set_locked(const clip::Boolean* locked);
  const clip::Date* get_last_updated() const { return _last_updated.get(); }
  void set_last_updated(const clip::Date* last_updated);
  const SceneAppData* get_scene_app_data() const { return _app_data.get(); }
  // Stores a copy with the scene as parent (null clears).
  void set_scene_app_data(const SceneAppData* app_data);
  const clip::String* get_picture() const { return _picture.get(); }
  void set_picture(const clip::String* picture);
  const clip::Boolean* get_store_light_state() const { return _store_light_state.get(); }
  void set_store_light_state(const clip::Boolean* store_light_state);
  const clip::Integer* get_version() const { return _version.get(); }
  void set_version(const clip::Integer* version);

  // ------------------------------------------------------------ lights

  // The first light with that identifier (owned by the scene), or null for a
  // null identifier, no lights or no match.
  LightPoint* get_light(const clip::String* identifier) const;

  // Adds a copy of light (of each member of a compound light) with the scene
  // as parent, replacing the lights of the same identifier. Refusals change
  // nothing and are logged: null or a light without identifier
  // RETURN_CODE_NULL_PARAMETER ("Scene: add_light_internal: light is null" /
  // "... light identifier not set"), a light whose state is present but empty
  // RETURN_CODE_WRONG_PARAMETER ("Scene: set_light: light has empty light
  // state"). Otherwise 0.
  ReturnCode add_light(const LightPoint* light);
  // RETURN_CODE_WRONG_PARAMETER for null; RETURN_CODE_ITEM_NOT_FOUND when there
  // is no identifier list or has_light is false; otherwise removes every light
  // whose identifier is one of light's (its members' for a compound light); 0.
  ReturnCode remove_light(const LightPoint* light);
  // False without identifier list or for a light without identifier;
  // otherwise whether every identifier of light is listed.
  bool has_light(const LightPoint* light) const;
  // Replaces the lights: null leaves neither lights nor identifiers;
  // otherwise each light is added as add_light does, without replacing
  // lights of the same identifier. Stops at the first refused light and
  // answers its code, keeping the lights added before; 0 when all were added.
  ReturnCode set_lights(const Lights* lights);
  // The same for lights the scene takes over instead of copying (a parser's
  // new lights): the same checks, result and lights; those left over after a
  // refused light are dropped.
  ReturnCode set_lights(std::vector<std::unique_ptr<LightPoint>> lights);

  // Gives every light light stands for the state (a copy; null removes it),
  // adding a light of that identifier where the scene has none.
  // RETURN_CODE_NULL_PARAMETER for a null light ("Scene: set_state_for_light:
  // light is null"), RETURN_CODE_WRONG_PARAMETER for a present but empty state
  // ("Scene: set_state_for_light: light has empty light state"), nothing
  // changed; otherwise 0.
  ReturnCode set_state_for_light(const LightPoint* light, const LightState* state);
  // The same for the identifiers identifier stands for.
  // RETURN_CODE_NULL_PARAMETER for a null identifier ("Scene:
  // set_state_for_light_identifier: light identifier state null"),
  // RETURN_CODE_WRONG_PARAMETER for a present but empty state ("Scene:
  // set_state_for_light_identifier: light has empty light state").
  ReturnCode set_state_for_light_identifier(const clip::String* identifier, const LightState* state,
                                            const IBridgeState* bridge_state);
  // Gives every light a copy of state (null removes the states). The derived
  // attributes are left as they are.
  void reset_light_states(const LightState* state);

  // False without identifier list; otherwise whether identifier stands for
  // at least one identifier and all of them are listed.
  bool has_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state) const;
  // Adds, for each identifier that identifier stands for, a light holding
  // only that identifier, replacing a light of that identifier (whose state
  // is then gone). Null adds nothing.
  void add_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state);
  // Drops the lights and the identifiers; null leaves both absent; otherwise
  // an empty identifier list, then each identifier added with
  // add_light_identifier.
  void set_light_identifiers(const LightIdentifiers* identifiers, const IBridgeState* bridge_state);
  // RETURN_CODE_ITEM_NOT_FOUND without identifier list or when
  // has_light_identifier is false; otherwise removes the lights of every
  // identifier it stands for; 0.
  ReturnCode remove_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state);

  // ------------------------------------------------------------ recall

  // Shows the scene on the bridge: a copy of the scene is applied to a copy
  // of the bridge state's group "0" (Group::apply), which queues it; the
  // queue answers callback later. Refusals reach callback at once, on the
  // caller's thread, with get_bridge() (maybe null): a parent that is not a
  // bridge state RETURN_CODE_BRIDGE_NOT_SET (not logged); a bridge state
  // holding no group "0" RETURN_CODE_ITEM_NOT_FOUND; then Group::apply's own
  // refusals. callback is borrowed until it has been called.
  void recall(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) const;

  // ------------------------------------------------------------ model

  // 103, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;
  // Every attribute copied (the lights as held), the same parent.
  Scene* clone() const override;
  // A new Scene with other's differing name, identifier, scene type and
  // values, app data whole; other's whole light list when the presence, the
  // count, an identifier or a light's own delta differs.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, name or attribute (the derived ones aside).
  bool is_empty() const override;
  // other is a Scene and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // BridgeResource's merge (its failures returned at once),
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for another class; then the lights
  // light by light (when other has a list), the values other holds, the app
  // data whole; never the store-light-state flag. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  using Identifiers = zubsdk_lib::UniqueVectorPtr<clip::String>;

  // The copy-everything constructor behind clone: lights copied as held.
  struct CopyTag {};
  Scene(CopyTag, const Scene& other);

  // The identifiers identifier stands for (see above).
  Identifiers identifiers_for(const clip::String* identifier, const IBridgeState* bridge_state) const;
  // Whether the identifier list holds every one of identifiers (false for
  // none or without list).
  bool lists_all(const Identifiers& identifiers) const;

  // Checks light, then appends a copy of it (of each member of a compound
  // light) with the scene as parent, first removing the lights of the same
  // identifier when replace is set. Leaves the derived attributes alone.
  ReturnCode add_light_internal(const LightPoint* light, bool replace);
  // Appends light, which the scene owns from now on, with the scene as
  // parent; makes the light list first when there is none.
  void append_light(std::unique_ptr<LightPoint> light);
  // Removes every light whose identifier is one of identifiers.
  void remove_lights_of(const Identifiers& identifiers);
  // Gives the lights of identifiers the state, adding missing lights;
  // rebuilds the derived attributes.
  void set_state_for_light_internal(const Identifiers& identifiers, const LightState* state);
  // Replaces the light list by a deep copy of lights (null: none) as held,
  // each copy with the scene as parent; no checks.
  void copy_lights(const Lights* lights);
  // The light merge step of update_internal.
  void update_lights_internal(const Lights& lights);

  void rebuild_light_identifiers_list_and_scene_type();

  SceneType _scene_type = SCENE_TYPE_NO_LIGHT_STATES;
  std::unique_ptr<Lights> _lights;  // each light's parent: this scene
  clip::Held<clip::Boolean> _is_active;
  clip::Held<clip::Integer> _transition_time;
  clip::Held<clip::String> _owner;
  clip::Held<clip::Boolean> _recycle;
  clip::Held<clip::Boolean> _locked;
  clip::Held<clip::Date> _last_updated;
  std::unique_ptr<SceneAppData> _app_data;  // parent: this scene
  clip::Held<clip::String> _picture;
  clip::Held<clip::Boolean> _store_light_state;
  clip::Held<clip::Integer> _version;
  std::unique_ptr<LightIdentifiers> _light_identifiers;  // derived from _lights
};

}  // namespace zubsdk
