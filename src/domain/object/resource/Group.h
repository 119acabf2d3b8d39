// Group is a bridge's group of lights (DOMAIN_TYPE_GROUP): a light group, a
// light source, a luminaire, a room or an entertainment area. It holds the
// identifiers of its member lights, its type and class, the model and unique
// id of a luminaire or light source, the recycle flag, the group state, the
// positions of the lights of an entertainment area, the stream settings and
// whether the light list as read from the bridge was complete. apply sends a
// light state or a scene to all lights of the group through the bridge's
// request queue.
//
// Light identifiers: the light operations never store the identifier of a
// compound light (a light source or a multi-source luminaire) but those of
// its member lights (CompoundLightUtil). An identifier passed in stands for
// itself, or, when it names a compound light of the bridge state, for that
// light's members; the bridge state is the one passed in, or else the
// group's parent when that is a bridge state. Entries are matched by text;
// nothing checks for duplicates. Locations go with their lights: removing a
// light removes its location, and the location operations keep at most one
// location per light identifier.
//
// Where it departs from the value pattern (BridgeResource.h):
// - the is-complete flag is set only by the full constructors (so by clone
//   and the JSON reader) and is left out of deltas, emptiness and equality;
// - update_internal replaces the light list through set_light_identifiers
//   (dropping the locations of lights no longer listed), merges locations
//   light by light and the stream value by value, and replaces the state
//   whole; replace_internal first drops the locations when other has some;
// - deltas carry whole lists (light identifiers, locations) when they differ.
//
// Ownership: every attribute is owned; getters return the held pointers,
// valid until the attribute changes. The group state and the stream have the
// group as parent.
//
// Light removal: removing lights one by one from a long list (a bridge
// going back from many lights empties group 0 light by light) takes each
// light out of the index at once and leaves its entries in the list until
// the list is read next, which drops them all in one pass. Every reader of
// the list (get_light_identifiers, clone, deltas, merges) sees it without
// them.
//
// Threads: not locked (see IDomainObject.h); the lookups (has_light and the
// like) build an index on first use, and reading the light list may finish
// removals, so even they must not run on two threads at once. A group
// stored in a bridge state is changed under that state's lock, which its
// lookups take again (recursively) when compound identifiers are expanded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/object/resource/GroupStream.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/GroupClass.h"
#include "src/domain/types/clip/enumeration/GroupType.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IBridgeState;
class LightPoint;

// The identifier and name of the group of all lights that every bridge state
// holds.
constexpr const char* GROUP_0_IDENTIFIER = "0";
constexpr const char* GROUP_0_NAME = "all lights";

class Group : public BridgeResource {
 public:
  using LightIdentifiers = clip::Array<clip::String>;
  using LightLocations = clip::Array<GroupLightLocation>;
  using Lights = clip::Array<LightPoint>;

  // Nothing held.
  Group();
  // A copy of identifier, nothing else.
  explicit Group(const clip::String* identifier);
  // Copies of everything given (null: absent), the light identifiers stored
  // unchanged; the group state's copy gets the group as parent.
  Group(const clip::String* identifier, const clip::String* name, const clip::GroupType* group_type,
        const clip::GroupClass* group_class, const clip::String* model_id, const clip::String* unique_id,
        const LightIdentifiers* light_identifiers, const clip::Boolean* recycle, const GroupState* group_state,
        const LightLocations* light_locations, const GroupStream* stream, const clip::Boolean* is_complete);
  // The same with lights, whose identifiers are stored through set_lights
  // (compound lights give their members').
  Group(const clip::String* identifier, const clip::String* name, const clip::GroupType* group_type,
        const clip::GroupClass* group_class, const clip::String* model_id, const clip::String* unique_id,
        const Lights* lights, const clip::Boolean* recycle, const GroupState* group_state,
        const LightLocations* light_locations, const GroupStream* stream, const clip::Boolean* is_complete);
  // The same without light list (a literal null for the lights).
  Group(const clip::String* identifier, const clip::String* name, const clip::GroupType* group_type,
        const clip::GroupClass* group_class, const clip::String* model_id, const clip::String* unique_id,
        std::nullptr_t no_lights, const clip::Boolean* recycle, const GroupState* group_state,
        const LightLocations* light_locations, const GroupStream* stream, const clip::Boolean* is_complete);

  ~Group() override;

  Group& operator=(const Group&) = delete;

  // ------------------------------------------------------------ attributes

  const LightIdentifiers* get_light_identifiers() const {
    settle_removals();
    return _light_identifiers.get();
  }
  const clip::GroupType* get_group_type() const { return _group_type.get(); }
  void set_group_type(const clip::GroupType* group_type);
  const clip::GroupClass* get_group_class() const { return _group_class.get(); }
  void set_group_class(const clip::GroupClass* group_class);
  const clip::String* get_model_id() const { return _model_id.get(); }
  void set_model_id(const clip::String* model_id);
  const clip::String* get_unique_id() const { return _unique_id.get(); }
  void set_unique_id(const clip::String* unique_id);
  const clip::Boolean* get_recycle() const { return _recycle.get(); }
  void set_recycle(const clip::Boolean* recycle);
  const GroupState* get_group_state() const { return _group_state.get(); }
  // Stores a copy with the group as parent (null clears).
  void set_group_state(const GroupState* group_state);
  const LightLocations* get_light_locations() const { return _light_locations.get(); }
  const GroupStream* get_stream() const { return _stream.get(); }
  // Stores a copy with the group as parent (null clears).
  void set_stream(const GroupStream* stream);
  const clip::Boolean* get_is_complete() const { return _is_complete.get(); }

  // ------------------------------------------------------------ lights

  // Makes an empty list when there is none, then appends every identifier of
  // light. Null adds nothing.
  void add_light(const LightPoint* light);
  // RETURN_CODE_ITEM_NOT_FOUND when there is no list or has_light is false;
  // otherwise removes every entry equal to an identifier of light, each with
  // its location; 0. Null stands for no identifier: 0 and nothing removed.
  ReturnCode remove_light(const LightPoint* light);
  // False without a list; otherwise whether every identifier of light is
  // listed (true for null, which stands for none).
  bool has_light(const LightPoint* light) const;

  // As add_light, remove_light and has_light for the identifiers that
  // identifier stands for (see above for bridge_state, which may be null).
  void add_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state);
  ReturnCode remove_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state);
  bool has_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state) const;

  // Replaces the light list. Null or an empty list drops it (an empty list
  // leaves an empty one) with the locations (an empty list leaves an empty
  // location list where there were locations). Otherwise the locations of
  // lights not in identifiers go, and the list becomes the identifiers, each
  // expanded as add_light_identifier does.
  void set_light_identifiers(const LightIdentifiers* identifiers, const IBridgeState* bridge_state);
  // As set_light_identifiers with the identifiers of lights, in order.
  void set_lights(const Lights* lights);
  // Drops the light list and the locations (both absent).
  void clear_lights();

  // How many light-list entries the lookups and removals of all groups have
  // examined since the process started (any thread): a measure of their work
  // for tests.
  static std::uint64_t get_light_entries_examined();

  // ------------------------------------------------------------ locations

  // The first location of that light identifier (owned by the group), or null.
  GroupLightLocation* get_light_location(const clip::String* light_identifier) const;
  // For each identifier the location's light identifier stands for, replaces
  // that light's location by a copy of location naming it. Null is ignored.
  void add_light_location(const GroupLightLocation* location, const IBridgeState* bridge_state);
  // The same for each identifier of light. Null light or location: ignored.
  void add_light_location(const LightPoint* light, const GroupLightLocation* location);
  // Removes the location of each identifier that light_identifier stands
  // for. RETURN_CODE_NULL_PARAMETER for null; RETURN_CODE_DOES_NOT_EXIST when
  // any of them had none (the others are still removed); else 0.
  ReturnCode remove_light_location(const clip::String* light_identifier, const IBridgeState* bridge_state);
  // The same for each identifier of light.
  ReturnCode remove_light_location(const LightPoint* light);
  // Drops every location; then, unless locations is null, adds each of them
  // with add_light_location (a later one for the same light wins).
  void set_light_locations(const LightLocations* locations, const IBridgeState* bridge_state);

  // ------------------------------------------------------------ apply

  // Sends object (a light state or a scene) to all lights of the group
  // through the bridge's queue, as an apply operation; the caller's object is
  // not changed: the queue item gets a copy whose parent is this group. The
  // group must hang under a bridge state that hangs under a bridge.
  // Refusals reach callback at once, on the caller's thread, with
  // get_bridge() (maybe null): null object RETURN_CODE_NULL_PARAMETER (logged
  // "Group: action is null"); anything but a scene or a light state
  // RETURN_CODE_NOT_SUPPORTED (not logged); no bridge state
  // RETURN_CODE_BRIDGE_NOT_SET ("Group: group not linked to a bridge state");
  // no bridge (or one without queue) RETURN_CODE_BRIDGE_NOT_SET ("Group: group
  // is not linked to a bridge"); no queue item RETURN_CODE_NOT_SUPPORTED
  // ("Group: queue item for applying group state is null"). Otherwise the item,
  // allowed connection_type, is queued and the queue answers callback later.
  // callback is borrowed until it has been called.
  void apply(const IDomainObject* object, BridgeConnectionType connection_type,
             IBridgeResponseCallback* callback) const;

  // ------------------------------------------------------------ model

  // 102, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;
  // Every attribute copied, the same parent.
  Group* clone() const override;
  // A new Group with other's differing name, identifier and values; whole
  // lists where the light identifiers or locations differ, whole state and
  // stream where they differ. Never the is-complete flag.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, no name, no attribute (the is-complete flag aside).
  bool is_empty() const override;
  // other is a Group and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // BridgeResource's merge (its failures returned at once),
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for another class; then what other
  // holds: type, class, model id, unique id, recycle, the state (a copy,
  // whole), the light list (set_light_identifiers without bridge state), the
  // locations light by light, the stream. 0.
  ReturnCode update_internal(const IDomainObject* other) override;
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null or another class; drops the
  // locations when other has some, then update_internal.
  ReturnCode replace_internal(const IDomainObject* other) override;

  // The merge steps on their own: a null list or locations change nothing; a
  // null stream leaves the held one (or sets none).
  void update_internal_light_identifiers(const LightIdentifiers* identifiers);
  void update_internal_light_locations(const LightLocations* locations);
  void update_internal_stream(const GroupStream* stream);

 private:
  using Identifiers = zubsdk_lib::UniqueVectorPtr<clip::String>;

  // The identifiers identifier stands for (see above).
  Identifiers identifiers_for(const clip::String* identifier, const IBridgeState* bridge_state) const;

  bool lists_all(const Identifiers& identifiers) const;
  // Removes every entry equal to one of identifiers, with its location: from
  // the index at once, from the list when it is read next.
  void remove_listed(const Identifiers& identifiers);
  // Drops the entries of the identifiers removed since the list was last
  // read, in one pass over the list.
  void settle_removals() const;
  void append(const Identifiers& identifiers);
  // Replaces the list by identifiers (already expanded when expanded is set;
  // each expanded through bridge_state otherwise); see set_light_identifiers.
  void replace_light_identifiers(const LightIdentifiers* identifiers, bool expanded,
                                 const IBridgeState* bridge_state);
  // Removes (and deletes) every location of light_identifier; false when
  // there was none.
  bool remove_location_of(const clip::String* light_identifier);
  // Replaces the location of light_identifier by a copy of location naming it.
  void put_location(const GroupLightLocation& location, const clip::String* light_identifier);

  // Whether the light list holds an entry equal to identifier: a lookup in
  // the index below (built from the list on first use).
  bool lists(const clip::String& identifier) const;
  // Drops the index; every change of the list but an append or a removal
  // calls it (with the removals settled first).
  void forget_listed() const {
    settle_removals();
    _listed.reset();
  }

  std::unique_ptr<LightIdentifiers> _light_identifiers;
  // How many entries of the light list hold each identifier (keyed by
  // listed_key), built on the first lookup and kept while entries are only
  // appended or removed: so completing or emptying a group light by light
  // costs one lookup per light rather than a walk of the list. Not copied.
  mutable std::unique_ptr<std::unordered_map<std::string, std::size_t>> _listed;
  // The keys of the identifiers removed from _listed whose entries are still
  // in the light list (settle_removals drops them). Never an identifier
  // listed in _listed.
  mutable std::unordered_set<std::string> _removed;
  clip::Held<clip::GroupType> _group_type;
  clip::Held<clip::GroupClass> _group_class;
  clip::Held<clip::String> _model_id;
  clip::Held<clip::String> _unique_id;
  clip::Held<clip::Boolean> _recycle;
  std::unique_ptr<GroupState> _group_state;  // parent: this group
  std::unique_ptr<LightLocations> _light_locations;
  std::unique_ptr<GroupStream> _stream;  // parent: this group
  clip::Held<clip::Boolean> _is_complete;
};

}  // namespace zubsdk
