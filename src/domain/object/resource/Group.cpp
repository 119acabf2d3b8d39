/*
 * Models a group of lights with their locations, state and stream, and handles copying, comparing,
 * merging and applying an action through the bridge's queue. Lights are held as a list of
 * identifiers; _listed is a lookup index built from it on first need, and _removed holds removals
 * already gone from the index but still in the list. settle_removals carries these out, so it has
 * to run before the list itself is read. Adding, removing and querying lights first turn a light
 * into its identifiers, and removing a light also removes its location.
 */
#include "src/domain/object/resource/Group.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "src/domain/object/BridgeResponseDispatcher.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/light/CompoundLightUtil.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "src/queue/IQueue.h"
#include "src/queue/QueueItemProvider.h"
#include "src/queue/queueitem/IQueueItem.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

using value_copy::copy_of;
using value_copy::copy_with_parent;
using value_copy::store;
using value_copy::take_differing;

namespace {

void log_group_core_error(const char* text) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// One tally for all groups in the process, raised by the list length at each index build and
// removal walk. Relaxed order is enough, since this is a plain count that guards no other data.
std::atomic<std::uint64_t> group_light_entries_examined{0};

// The index key of an identifier: unset and set texts never share one, and
// equal identifiers (as clip::String compares them) always do.
std::string listed_key(const clip::String& identifier) {
  // For example, a set text 7 gives the byte 1 followed by 7, while an unset identifier gives a
  // single byte 0; the first byte keeps the two apart.
  if (identifier == clip::None()) {
    return std::string(1, '\0');
  }
  return std::string(1, '\1') + identifier.get();
}

// Takes every element matching out of array and deletes it; answers how many.
template <typename E, typename Match>
int erase_matching(clip::Array<E>& array, Match match) {
  int erased = 0;
  // remove changes array during the loop, so get() has to answer a vector separate from the one
  // being shrunk. The element leaves the array before its delete, so no freed pointer stays
  // behind.
  for (E* element : array.get()) {
    if (match(element)) {
      array.remove(element);
      delete element;
      ++erased;
    }
  }
  return erased;
}

// Whether two lists differ for a delta: presence, none flag, count, or an
// element at the same position.
template <typename E, typename Differ>
bool lists_differ(const clip::Array<E>* mine, const clip::Array<E>* theirs, Differ differ) {
  if (mine == nullptr || theirs == nullptr) {
    return mine != theirs;
  }
  if ((*mine == clip::None()) != (*theirs == clip::None())) {
    return true;
  }
  const auto a = mine->get();
  const auto b = theirs->get();
  if (a.size() != b.size()) {
    return true;
  }
  // Order counts: 1,2 against 2,1 differs at position 0. The size check above keeps b[i] in range.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (differ(a[i], b[i])) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::uint64_t Group::get_light_entries_examined() {
  return group_light_entries_examined.load(std::memory_order_relaxed);
}

Group::Group() : BridgeResource(DOMAIN_TYPE_GROUP, nullptr, nullptr) {}

Group::Group(const clip::String* identifier) : BridgeResource(DOMAIN_TYPE_GROUP, identifier, nullptr) {}

// The identifier list is stored as given, without the extraction set_light_identifiers does, so a
// clone gets the same entries. The state and stream copies receive this group as parent.
Group::Group(const clip::String* identifier, const clip::String* name, const clip::GroupType* group_type,
             const clip::GroupClass* group_class, const clip::String* model_id, const clip::String* unique_id,
             const LightIdentifiers* light_identifiers, const clip::Boolean* recycle, const GroupState* group_state,
             const LightLocations* light_locations, const GroupStream* stream, const clip::Boolean* is_complete)
    : BridgeResource(DOMAIN_TYPE_GROUP, identifier, name),
      _light_identifiers(copy_of(light_identifiers)),
      _group_type(copy_of(group_type)),
      _group_class(copy_of(group_class)),
      _model_id(copy_of(model_id)),
      _unique_id(copy_of(unique_id)),
      _recycle(copy_of(recycle)),
      _group_state(copy_with_parent(group_state, this)),
      _light_locations(copy_of(light_locations)),
      _stream(copy_with_parent(stream, this)),
      _is_complete(copy_of(is_complete)) {}

Group::Group(const clip::String* identifier, const clip::String* name, const clip::GroupType* group_type,
             const clip::GroupClass* group_class, const clip::String* model_id, const clip::String* unique_id,
             const Lights* lights, const clip::Boolean* recycle, const GroupState* group_state,
             const LightLocations* light_locations, const GroupStream* stream, const clip::Boolean* is_complete)
    : Group(identifier, name, group_type, group_class, model_id, unique_id, nullptr, recycle, group_state,
            light_locations, stream, is_complete) {
  // The delegated constructor has already copied the locations, and set_lights acts on them: null
  // lights removes them, an empty list leaves an empty location list if one was given, and a
  // filled list keeps them because no identifiers are held yet to compare with.
  set_lights(lights);
}

// A bare nullptr would fit both the Lights and the LightIdentifiers form; this overload settles
// the choice. The cast below is needed, since passing nullptr on would pick this constructor again
// and delegate to itself.
Group::Group(const clip::String* identifier, const clip::String* name, const clip::GroupType* group_type,
             const clip::GroupClass* group_class, const clip::String* model_id, const clip::String* unique_id,
             std::nullptr_t /*no_lights*/, const clip::Boolean* recycle, const GroupState* group_state,
             const LightLocations* light_locations, const GroupStream* stream, const clip::Boolean* is_complete)
    : Group(identifier, name, group_type, group_class, model_id, unique_id,
            static_cast<const LightIdentifiers*>(nullptr), recycle, group_state, light_locations, stream,
            is_complete) {}

Group::~Group() { end_fetch(); }

void Group::set_group_type(const clip::GroupType* group_type) { store(_group_type, group_type); }
void Group::set_group_class(const clip::GroupClass* group_class) { store(_group_class, group_class); }
void Group::set_model_id(const clip::String* model_id) { store(_model_id, model_id); }
void Group::set_unique_id(const clip::String* unique_id) { store(_unique_id, unique_id); }
void Group::set_recycle(const clip::Boolean* recycle) { store(_recycle, recycle); }

void Group::set_group_state(const GroupState* group_state) {
  if (group_state != _group_state.get()) {
    _group_state = copy_with_parent(group_state, this);
  }
}

void Group::set_stream(const GroupStream* stream) {
  if (stream != _stream.get()) {
    _stream = copy_with_parent(stream, this);
  }
}

// ---------------------------------------------------------------- lights

Group::Identifiers Group::identifiers_for(const clip::String* identifier, const IBridgeState* bridge_state) const {
  return CompoundLightUtil::extract_identifiers_for_compound_light_identifier(identifier, bridge_state,
                                                                             get_parent());
}

// Builds the index on the first question, so later ones cost a lookup instead of a walk.
// _light_identifiers must not be null here; lists_all checks that. Though const, this changes the
// group, so even concurrent readers need a lock outside.
bool Group::lists(const clip::String& identifier) const {
  if (_listed == nullptr) {
    _listed = std::make_unique<std::unordered_map<std::string, std::size_t>>();
    const zubsdk_lib::Vector<clip::String*> entries = _light_identifiers->get();
    _listed->reserve(entries.size());
    for (const clip::String* entry : entries) {
      if (entry != nullptr) {
        ++(*_listed)[listed_key(*entry)];
      }
    }
    group_light_entries_examined.fetch_add(entries.size(), std::memory_order_relaxed);
  }
  return _listed->count(listed_key(identifier)) != 0;
}

bool Group::lists_all(const Identifiers& identifiers) const {
  if (_light_identifiers == nullptr) {
    return false;
  }
  // With no identifiers to check, the answer is true once a list exists. Each pointer is
  // dereferenced, so none may be null.
  for (const clip::String* identifier : identifiers) {
    if (!lists(*identifier)) {
      return false;
    }
  }
  return true;
}

void Group::remove_listed(const Identifiers& identifiers) {
  for (const clip::String* identifier : identifiers) {
    if (_listed != nullptr) {
      // Out of the index now, out of the list when it is read next: a walk
      // of a long list per light would make emptying it quadratic.
      std::string key = listed_key(*identifier);
      // erase drops the key whatever its count, so duplicates go together: with 3,5,3 held,
      // removing 3 leaves only 5 in the index, and the later walk takes both entries for 3 out of
      // the list.
      if (_listed->erase(key) > 0) {
        _removed.insert(std::move(key));
      }
    } else {
      group_light_entries_examined.fetch_add(_light_identifiers->elements().size(), std::memory_order_relaxed);
      erase_matching(*_light_identifiers,
                     [identifier](const clip::String* entry) { return entry != nullptr && *entry == *identifier; });
    }
    remove_location_of(identifier);
  }
}

// One walk carries out any number of pending removals: taking 1000 lights out one by one costs a
// single pass here instead of 1000. The index stays as it is, because remove_listed has already
// taken these keys out. Code reading _light_identifiers without this call still sees the removed
// entries.
void Group::settle_removals() const {
  if (_removed.empty()) {
    return;
  }
  if (_light_identifiers != nullptr) {
    group_light_entries_examined.fetch_add(_light_identifiers->elements().size(), std::memory_order_relaxed);
    _light_identifiers->erase_if(
        [this](const clip::String* entry) { return entry != nullptr && _removed.count(listed_key(*entry)) != 0; });
  }
  _removed.clear();
}

void Group::append(const Identifiers& identifiers) {
  // An entry appended for a removed identifier must outlive the removal.
  for (const clip::String* identifier : identifiers) {
    // With 4 pending removal, appending 4 first purges the old entry and then adds the new one;
    // left pending, the next settling would take out both. Settling empties _removed, so it
    // happens at most once in this loop.
    if (!_removed.empty() && identifier != nullptr && _removed.count(listed_key(*identifier)) != 0) {
      settle_removals();
    }
  }
  if (_light_identifiers == nullptr) {
    _light_identifiers = std::make_unique<LightIdentifiers>(zubsdk_lib::Vector<clip::String*>());
  }
  // Skipped for a single identifier: reserving exactly one more place at each add could defeat the
  // vector's own growth steps and copy the list every time.
  if (identifiers.size() > 1) {
    _light_identifiers->reserve(_light_identifiers->elements().size() + identifiers.size());
  }
  for (const clip::String* identifier : identifiers) {
    _light_identifiers->add(identifier);
    // An index that exists must follow the list; one not built yet is left alone, since lists will
    // fill it from the complete list.
    if (_listed != nullptr && identifier != nullptr) {
      ++(*_listed)[listed_key(*identifier)];
    }
  }
}

// Does not ask whether the light is already listed: added twice it stands there twice, and one
// remove_light takes both out.
void Group::add_light(const LightPoint* light) {
  append(CompoundLightUtil::extract_identifiers_for_compound_light(light));
}

ReturnCode Group::remove_light(const LightPoint* light) {
  const Identifiers identifiers = CompoundLightUtil::extract_identifiers_for_compound_light(light);
  // All or nothing: if a light yields 11 and 12 but only 11 is listed, the answer is
  // RETURN_CODE_ITEM_NOT_FOUND and 11 stays, with its location.
  if (!lists_all(identifiers)) {
    return RETURN_CODE_ITEM_NOT_FOUND;
  }
  remove_listed(identifiers);
  return RETURN_CODE_SUCCESS;
}

bool Group::has_light(const LightPoint* light) const {
  return lists_all(CompoundLightUtil::extract_identifiers_for_compound_light(light));
}

void Group::add_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state) {
  append(identifiers_for(identifier, bridge_state));
}

ReturnCode Group::remove_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state) {
  const Identifiers identifiers = identifiers_for(identifier, bridge_state);
  if (!lists_all(identifiers)) {
    return RETURN_CODE_ITEM_NOT_FOUND;
  }
  remove_listed(identifiers);
  return RETURN_CODE_SUCCESS;
}

bool Group::has_light_identifier(const clip::String* identifier, const IBridgeState* bridge_state) const {
  return lists_all(identifiers_for(identifier, bridge_state));
}

// Null leaves neither lights nor locations; an empty list leaves an empty list, plus an empty
// location list if one was held. identifiers must not be the held list, because given is still
// read after that list is replaced. expanded says the entries are final and need no further
// extraction.
void Group::replace_light_identifiers(const LightIdentifiers* identifiers, bool expanded,
                                      const IBridgeState* bridge_state) {
  forget_listed();
  const zubsdk_lib::Vector<clip::String*> given =
      identifiers == nullptr ? zubsdk_lib::Vector<clip::String*>() : identifiers->get();
  if (given.empty()) {
    const bool had_locations = _light_locations != nullptr;
    _light_identifiers.reset();
    _light_locations.reset();
    if (identifiers != nullptr) {
      _light_identifiers = std::make_unique<LightIdentifiers>(zubsdk_lib::Vector<clip::String*>());
      if (had_locations) {
        _light_locations = std::make_unique<LightLocations>(zubsdk_lib::Vector<GroupLightLocation*>());
      }
    }
    return;
  }
  if (_light_identifiers != nullptr && _light_locations != nullptr) {
    // A set of the new identifiers: a walk of them per held entry would be
    // quadratic in a long list.
    std::unordered_map<std::string, std::size_t> kept;
    kept.reserve(given.size());
    for (const clip::String* identifier : given) {
      if (identifier != nullptr) {
        ++kept[listed_key(*identifier)];
      }
    }
    // With 1,2,3 held and 2,4 given, the locations of 1 and 3 go, that of 2 stays, and 4 gets none
    // here.
    for (const clip::String* entry : _light_identifiers->get()) {
      if (entry != nullptr && kept.count(listed_key(*entry)) == 0) {
        remove_location_of(entry);
      }
    }
  }
  // One allocation for the usual case of plain identifiers (a long list
  // would otherwise be copied over and over as it grows).
  _light_identifiers = std::make_unique<LightIdentifiers>(zubsdk_lib::Vector<clip::String*>());
  _light_identifiers->reserve(given.size());
  if (expanded) {
    for (const clip::String* identifier : given) {
      _light_identifiers->add(identifier);
    }
    return;
  }
  for (const clip::String* identifier : given) {
    add_light_identifier(identifier, bridge_state);
  }
}

void Group::set_light_identifiers(const LightIdentifiers* identifiers, const IBridgeState* bridge_state) {
  settle_removals();  // identifiers may be the held list
  // Setting the held list again is not a no-op, unlike in set_stream: its entries are extracted
  // anew with bridge_state.
  if (identifiers != nullptr && identifiers == _light_identifiers.get()) {
    const LightIdentifiers held(*identifiers);  // the list is replaced while it is read
    replace_light_identifiers(&held, false, bridge_state);
    return;
  }
  replace_light_identifiers(identifiers, false, bridge_state);
}

void Group::set_lights(const Lights* lights) {
  if (lights == nullptr) {
    replace_light_identifiers(nullptr, true, nullptr);
    return;
  }
  // The braces matter: with () after the vector type this line would declare a function instead of
  // a list.
  LightIdentifiers identifiers(zubsdk_lib::Vector<clip::String*>{});
  for (const LightPoint* light : lights->get()) {
    for (const clip::String* identifier : CompoundLightUtil::extract_identifiers_for_compound_light(light)) {
      identifiers.add(identifier);
    }
  }
  replace_light_identifiers(&identifiers, true, nullptr);
}

void Group::clear_lights() {
  // Pending removals must go with the list; left behind, they would take the same identifiers out
  // of the next one.
  _removed.clear();
  _listed.reset();
  _light_identifiers.reset();
  _light_locations.reset();
}

// ---------------------------------------------------------------- locations

GroupLightLocation* Group::get_light_location(const clip::String* light_identifier) const {
  if (_light_locations == nullptr) {
    return nullptr;
  }
  // The first match wins. The location stays owned by the group, so the pointer ends when that
  // location is replaced or removed.
  for (GroupLightLocation* location : _light_locations->get()) {
    if (location != nullptr && clip::is_equal(location->get_light_identifier(), light_identifier)) {
      return location;
    }
  }
  return nullptr;
}

bool Group::remove_location_of(const clip::String* light_identifier) {
  if (_light_locations == nullptr) {
    return false;
  }
  return erase_matching(*_light_locations, [light_identifier](const GroupLightLocation* location) {
           return location != nullptr && clip::is_equal(location->get_light_identifier(), light_identifier);
         }) > 0;
}

// Keeps one location per identifier by removing the old one before adding the copy.
// light_identifier must not belong to a held location, since the removal would free it before it
// is used below.
void Group::put_location(const GroupLightLocation& location, const clip::String* light_identifier) {
  if (_light_locations == nullptr) {
    _light_locations = std::make_unique<LightLocations>(zubsdk_lib::Vector<GroupLightLocation*>());
  }
  remove_location_of(light_identifier);
  const std::unique_ptr<GroupLightLocation> copy(location.clone());
  copy->set_light_identifier(light_identifier);
  _light_locations->add(copy.get());
}

// Both forms copy the location before the first put: location may be one this
// group holds (from get_light_location), which the put replaces and deletes.
void Group::add_light_location(const GroupLightLocation* location, const IBridgeState* bridge_state) {
  if (location == nullptr) {
    return;
  }
  const std::unique_ptr<GroupLightLocation> given(location->clone());
  if (_light_locations == nullptr) {
    _light_locations = std::make_unique<LightLocations>(zubsdk_lib::Vector<GroupLightLocation*>());
  }
  for (const clip::String* identifier : identifiers_for(given->get_light_identifier(), bridge_state)) {
    put_location(*given, identifier);
  }
}

void Group::add_light_location(const LightPoint* light, const GroupLightLocation* location) {
  if (light == nullptr || location == nullptr) {
    return;
  }
  const std::unique_ptr<GroupLightLocation> given(location->clone());
  if (_light_locations == nullptr) {
    _light_locations = std::make_unique<LightLocations>(zubsdk_lib::Vector<GroupLightLocation*>());
  }
  for (const clip::String* identifier : CompoundLightUtil::extract_identifiers_for_compound_light(light)) {
    put_location(*given, identifier);
  }
}

ReturnCode Group::remove_light_location(const clip::String* light_identifier, const IBridgeState* bridge_state) {
  if (light_identifier == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  bool all_found = true;
  for (const clip::String* identifier : identifiers_for(light_identifier, bridge_state)) {
    // The call stands left of && so that it runs even after a miss. With identifiers 11 and 12 and
    // a location only for 12, that location is removed and the answer is still
    // RETURN_CODE_DOES_NOT_EXIST.
    all_found = remove_location_of(identifier) && all_found;
  }
  return all_found ? RETURN_CODE_SUCCESS : RETURN_CODE_DOES_NOT_EXIST;
}

ReturnCode Group::remove_light_location(const LightPoint* light) {
  if (light == nullptr) {
    return RETURN_CODE_NULL_PARAMETER;
  }
  bool all_found = true;
  for (const clip::String* identifier : CompoundLightUtil::extract_identifiers_for_compound_light(light)) {
    all_found = remove_location_of(identifier) && all_found;
  }
  return all_found ? RETURN_CODE_SUCCESS : RETURN_CODE_DOES_NOT_EXIST;
}

void Group::set_light_locations(const LightLocations* locations, const IBridgeState* bridge_state) {
  if (locations != nullptr && locations == _light_locations.get()) {
    const LightLocations held(*locations);  // the list is replaced while it is read
    set_light_locations(&held, bridge_state);
    return;
  }
  _light_locations.reset();
  if (locations == nullptr) {
    return;
  }
  _light_locations = std::make_unique<LightLocations>(zubsdk_lib::Vector<GroupLightLocation*>());
  // Going through add_light_location skips null entries and lets a later location for the same
  // identifier replace an earlier one.
  for (const GroupLightLocation* location : locations->get()) {
    add_light_location(location, bridge_state);
  }
}

// ---------------------------------------------------------------- apply

void Group::apply(const IDomainObject* object, BridgeConnectionType connection_type,
                  IBridgeResponseCallback* callback) const {
  // Each refusal is reported through the callback, as apply returns nothing. Once the item is
  // queued, the callback goes with it and nothing is dispatched here.
  if (object == nullptr) {
    log_group_core_error("Group: action is null");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NULL_PARAMETER);
    return;
  }
  if (!object->is_of_type(DOMAIN_TYPE_SCENE) && !object->is_of_type(DOMAIN_TYPE_LIGHT_STATE)) {
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NOT_SUPPORTED);
    return;
  }
  IDomainObject* const parent = get_parent();
  if (parent == nullptr || !parent->is_of_type(DOMAIN_TYPE_BRIDGE_STATE)) {
    log_group_core_error("Group: group not linked to a bridge state");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_BRIDGE_NOT_SET);
    return;
  }
  // The item gets a copy that hangs under this group; the caller's object
  // keeps its own parent (this group is often a temporary copy).
  const std::unique_ptr<IDomainObject> action(object->clone());
  if (action == nullptr) {
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NOT_SUPPORTED);
    return;
  }
  // The parent link leads from the action to this group and on to its bridge. action is freed when
  // apply returns, so the queued item must not rely on this pointer.
  action->set_parent(const_cast<Group*>(this));

  IDomainObjectOperator* const bridge = as_domain_object_operator(dynamic_cast<const IBridge*>(parent->get_parent()));
  IQueue* const queue = bridge == nullptr ? nullptr : bridge->get_queue();
  if (queue == nullptr) {
    log_group_core_error("Group: group is not linked to a bridge");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_BRIDGE_NOT_SET);
    return;
  }
  const std::shared_ptr<IQueueItem> item = QueueItemProvider::get_item(action.get(), OPERATION_TYPE_APPLY, callback,
                                                                       BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);
  if (item == nullptr) {
    log_group_core_error("Group: queue item for applying group state is null");
    BridgeResponseDispatcher::dispatch(callback, get_bridge(), RETURN_CODE_NOT_SUPPORTED);
    return;
  }
  // The caller's connection type has to be set before add, since the queue could start an item as
  // soon as it holds it.
  item->set_allowed_connection_types(connection_type);
  queue->add(item);
}

// ---------------------------------------------------------------- model

bool Group::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_GROUP || BridgeResource::is_of_type(type); }

Group* Group::clone() const {
  // The constructor copies the list as it stands and knows nothing of _removed, so without
  // settling first the removed lights would reappear in the copy.
  settle_removals();
  auto* copy = new Group(get_identifier(), get_name(), _group_type.get(), _group_class.get(), _model_id.get(),
                         _unique_id.get(), _light_identifiers.get(), _recycle.get(), _group_state.get(),
                         _light_locations.get(), _stream.get(), _is_complete.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> Group::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<Group>();
  const auto* group = dynamic_cast<const Group*>(other);
  if (group == nullptr) {
    return delta;
  }
  // Both lists are read directly below, so pending removals on either side have to be carried out
  // first; otherwise a removed light could show as a difference or hide one.
  settle_removals();
  group->settle_removals();
  if (!clip::is_equal(get_name(), group->get_name())) {
    delta->set_name(group->get_name());
  }
  if (!clip::is_equal(get_identifier(), group->get_identifier())) {
    delta->set_identifier(group->get_identifier());
  }
  take_differing(delta->_group_type, _group_type, group->_group_type);
  take_differing(delta->_group_class, _group_class, group->_group_class);
  take_differing(delta->_model_id, _model_id, group->_model_id);
  take_differing(delta->_unique_id, _unique_id, group->_unique_id);
  take_differing(delta->_recycle, _recycle, group->_recycle);
  const bool states_equal = _group_state == nullptr || group->_group_state == nullptr
                                ? _group_state == group->_group_state
                                : _group_state->equals(*group->_group_state);
  if (!states_equal) {
    delta->set_group_state(group->_group_state.get());
  }
  // On a difference the delta takes the other's whole list: 1,2 against 1,3 gives 1,3, not just 3.
  // Identifiers go before locations, because set_light_identifiers with a null or empty list would
  // wipe locations already in the delta.
  if (lists_differ(_light_identifiers.get(), group->_light_identifiers.get(),
                   [](const clip::String* a, const clip::String* b) { return !clip::is_equal(a, b); })) {
    delta->set_light_identifiers(group->_light_identifiers.get(), nullptr);
  }
  if (lists_differ(_light_locations.get(), group->_light_locations.get(),
                   [](const GroupLightLocation* a, const GroupLightLocation* b) {
                     return a == nullptr || b == nullptr ? a != b : !a->equals(*b);
                   })) {
    delta->set_light_locations(group->_light_locations.get(), nullptr);
  }
  const bool streams_equal = _stream == nullptr || group->_stream == nullptr ? _stream == group->_stream
                                                                             : _stream->equals(*group->_stream);
  if (!streams_equal) {
    delta->set_stream(group->_stream.get());
  }
  return delta;
}

// _is_complete is neither asked here nor copied by get_deltas, so a group with only that flag
// counts as empty, and two groups that differ just there are equal. A present list without entries
// does count as content.
bool Group::is_empty() const {
  return BridgeResource::is_empty() && _light_identifiers == nullptr && _group_type == nullptr &&
         _group_class == nullptr && _model_id == nullptr && _unique_id == nullptr && _recycle == nullptr &&
         _group_state == nullptr && _light_locations == nullptr && _stream == nullptr;
}

bool Group::equals(const IDomainObject& other) const {
  // Both directions are needed: if only this group has a model id, its delta against other is
  // empty and just the reverse one shows the difference. The cast comes first because get_deltas
  // answers an empty delta for an object that is no Group.
  return dynamic_cast<const Group*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode Group::update_internal(const IDomainObject* other) {
  const ReturnCode base = BridgeResource::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* group = dynamic_cast<const Group*>(other);
  if (group == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  if (group == this) {
    return RETURN_CODE_SUCCESS;
  }
  group->settle_removals();
  if (group->_group_type != nullptr) {
    set_group_type(group->_group_type.get());
  }
  if (group->_group_class != nullptr) {
    set_group_class(group->_group_class.get());
  }
  if (group->_model_id != nullptr) {
    set_model_id(group->_model_id.get());
  }
  if (group->_unique_id != nullptr) {
    set_unique_id(group->_unique_id.get());
  }
  if (group->_recycle != nullptr) {
    set_recycle(group->_recycle.get());
  }
  if (group->_group_state != nullptr) {
    set_group_state(group->_group_state.get());
  }
  // Identifiers come first: replacing them drops the locations of lights that left, and an empty
  // list wipes the locations, which in the reverse order would hit those just merged.
  update_internal_light_identifiers(group->_light_identifiers.get());
  update_internal_light_locations(group->_light_locations.get());
  update_internal_stream(group->_stream.get());
  return RETURN_CODE_SUCCESS;
}

ReturnCode Group::replace_internal(const IDomainObject* other) {
  const auto* group = dynamic_cast<const Group*>(other);
  if (group == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // update_internal merges locations by identifier, so the held ones go first. With locations for
  // 1,2 held, and 2,3 given without an identifier list, update ends at 1,2,3 and replace at 2,3.
  // For the group itself the reset would destroy the source.
  if (group != this && group->_light_locations != nullptr) {
    _light_locations.reset();
  }
  return update_internal(other);
}

void Group::update_internal_light_identifiers(const LightIdentifiers* identifiers) {
  if (identifiers != nullptr) {
    set_light_identifiers(identifiers, nullptr);
  }
}

void Group::update_internal_light_locations(const LightLocations* locations) {
  if (locations == nullptr || locations == _light_locations.get()) {
    return;
  }
  for (const GroupLightLocation* location : locations->get()) {
    if (location == nullptr) {
      continue;
    }
    GroupLightLocation* const mine = get_light_location(location->get_light_identifier());
    // A held location is updated in place, so pointers to it stay valid. Held locations that the
    // other list lacks remain.
    if (mine != nullptr) {
      mine->update_internal(location);
    } else {
      add_light_location(location, nullptr);
    }
  }
}

void Group::update_internal_stream(const GroupStream* stream) {
  // Without a held stream the other's is copied, and null changes nothing. A held one is merged in
  // place, whereas update_internal replaces the group state whole.
  if (_stream == nullptr) {
    set_stream(stream);
  } else if (stream != nullptr && stream != _stream.get()) {
    _stream->update_internal(stream);
  }
}

}  // namespace zubsdk
