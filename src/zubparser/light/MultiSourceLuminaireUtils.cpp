/*
 * Turns bridge lights and groups into compound luminaires inside one object list. The groups are
 * first sorted by type, then two indexes are built: one finds plain lights by identifier, the
 * other finds light-source groups by the lights they list. Each luminaire group walks its
 * identifiers through the second index, and each source group found there draws its lights through
 * the first. Taken lights leave null slots in the list, so compact() has to run before the list is
 * handed back. Positions in the light index hold only while the list is neither resized nor
 * reordered.
 */
#include "src/zubparser/light/MultiSourceLuminaireUtils.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/MultiSourceLuminaire.h"
#include "src/domain/object/resource/Group.h"

namespace zubsdk {

namespace {

using Objects = zubsdk_lib::Vector<IDomainObject*>;

// Both a null pointer and a string equal to clip::None() count as unset, so callers may pass list
// entries unchecked.
bool multi_source_luminaire_utils_is_set(const clip::String* identifier) { return identifier != nullptr && !(*identifier == clip::None()); }

// The types are compared by value, so a group's own copy of a type matches the static member.
bool luminaire_utils_has_type(const Group& group, const clip::GroupType& wanted) {
  const clip::GroupType* type = group.get_group_type();
  return type != nullptr && !(*type == clip::None()) && type->get() == wanted.get();
}

// Null entries are passed on, since callers judge completeness by them. The pointers belong to the
// group, so they must not be used after its identifier list is replaced.
std::vector<const clip::String*> identifiers_of(const Group& group) {
  std::vector<const clip::String*> identifiers;
  const Group::LightIdentifiers* list = group.get_light_identifiers();
  if (list != nullptr) {
    for (const clip::String* identifier : list->get()) {
      identifiers.push_back(identifier);
    }
  }
  return identifiers;
}

// The plain lights of a list by identifier, built once; taking a light
// leaves a null in the list, removed by compact() in one pass.
class LightIndex {
 public:
  explicit LightIndex(Objects* objects) : _objects(objects) {
    for (std::size_t i = 0; i < objects->size(); ++i) {
      IDomainObject* object = (*objects)[i];
      if (object != nullptr && object->get_type() == DOMAIN_TYPE_LIGHT && multi_source_luminaire_utils_is_set(object->get_identifier())) {
        // Objects that share an identifier are all recorded, and take() later removes them
        // together.
        _positions[object->get_identifier()->get()].push_back(i);
      }
    }
  }

  // The lights named by group's identifiers, in their order, out of the list.
  zubsdk_lib::UniqueVectorPtr<IDevice> take(const Group& group) {
    zubsdk_lib::UniqueVectorPtr<IDevice> lights;
    for (const clip::String* identifier : identifiers_of(group)) {
      if (!multi_source_luminaire_utils_is_set(identifier)) {
        continue;
      }
      const auto found = _positions.find(identifier->get());
      if (found == _positions.end()) {
        continue;
      }
      // Each slot is emptied before its object changes hands, so the list and the result do not
      // both own it.
      for (const std::size_t position : found->second) {
        IDomainObject* object = (*_objects)[position];
        (*_objects)[position] = nullptr;
        _taken = true;
        if (auto* device = dynamic_cast<IDevice*>(object)) {
          lights.push_back(device);
        } else {
          // The list has already let go of this object, so one that is not an IDevice must be
          // deleted here or it would leak.
          delete object;
        }
      }
      // The recorded slots are null now. With the entry gone, a second mention of the identifier,
      // in this group or a later one, finds nothing.
      _positions.erase(found);
    }
    return lights;
  }

  // Closes the gaps left by taken lights, keeping the order.
  void compact() {
    if (!_taken) {
      return;
    }
    // For example, [A, null, B] becomes [A, B] with kept at 2. Nulls that were in the list before
    // any take are dropped too.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _objects->size(); ++i) {
      if ((*_objects)[i] != nullptr) {
        (*_objects)[kept++] = (*_objects)[i];
      }
    }
    _objects->resize(kept);
    _taken = false;
  }

 private:
  Objects* _objects;
  std::unordered_map<std::string, std::vector<std::size_t>> _positions;
  bool _taken = false;
};

// The light-source groups of a list by identifier, each handed out once.
class LightSourceIndex {
 public:
  explicit LightSourceIndex(const std::vector<Group*>& groups) : _groups(groups), _taken(groups.size(), false) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
      for (const clip::String* identifier : identifiers_of(*groups[g])) {
        if (multi_source_luminaire_utils_is_set(identifier)) {
          std::vector<std::size_t>& listed = _by_identifier[identifier->get()];
          // Groups are visited in rising order, so looking at the last entry is enough to record a
          // group once even if it lists the identifier twice.
          if (listed.empty() || listed.back() != g) {
            listed.push_back(g);
          }
        }
      }
    }
  }

  // Every group not yet taken that lists identifier, in list order, now
  // taken. A later call for the same identifier finds none.
  std::vector<Group*> take(const clip::String& identifier) {
    std::vector<Group*> taken;
    const auto found = _by_identifier.find(identifier.get());
    if (found == _by_identifier.end()) {
      return taken;
    }
    for (const std::size_t g : found->second) {
      // A group listing "1" and "2" stands under both keys; once taken through "1" it is passed
      // over under "2".
      if (!_taken[g]) {
        _taken[g] = true;
        taken.push_back(_groups[g]);
      }
    }
    _by_identifier.erase(found);
    return taken;
  }

 private:
  std::vector<Group*> _groups;
  std::vector<bool> _taken;
  std::unordered_map<std::string, std::vector<std::size_t>> _by_identifier;
};

}  // namespace

void MultiSourceLuminaireUtils::filter_and_construct_luminaires(Objects* objects) {
  if (objects == nullptr) {
    return;
  }
  std::vector<Group*> luminaire_groups;
  std::vector<Group*> light_source_groups;
  for (IDomainObject* object : *objects) {
    if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_GROUP)) {
      continue;
    }
    auto* group = dynamic_cast<Group*>(object);
    if (group == nullptr) {
      continue;
    }
    if (luminaire_utils_has_type(*group, clip::GroupType::LUMINAIRE)) {
      luminaire_groups.push_back(group);
    } else if (luminaire_utils_has_type(*group, clip::GroupType::LIGHT_SOURCE)) {
      light_source_groups.push_back(group);
    }
  }
  if (luminaire_groups.empty()) {
    return;
  }

  LightIndex lights(objects);
  LightSourceIndex light_sources(light_source_groups);
  std::vector<std::unique_ptr<MultiSourceLuminaire>> luminaires;
  for (Group* luminaire_group : luminaire_groups) {
    std::vector<std::unique_ptr<LightSource>> sources;
    bool complete = true;
    for (const clip::String* identifier : identifiers_of(*luminaire_group)) {
      if (!multi_source_luminaire_utils_is_set(identifier)) {
        // An unset entry marks the luminaire incomplete, but its remaining identifiers are still
        // used.
        complete = false;
        continue;
      }
      for (Group* source_group : light_sources.take(*identifier)) {
        // Completeness must be read before the group is cleaned below: afterwards the unset
        // entries are gone and every group would look complete.
        const bool source_complete = is_light_source_complete(source_group);
        const zubsdk_lib::UniqueVectorPtr<IDevice> source_lights = lights.take(*source_group);
        filter_null_light_ids_from_group(source_group);
        sources.push_back(std::make_unique<LightSource>(nullptr, source_group, source_lights, source_complete));
        complete = complete && source_complete;
      }
    }
    // Cleaned only after the loop, which still reads identifiers borrowed from this group's list.
    filter_null_light_ids_from_group(luminaire_group);
    zubsdk_lib::Vector<IDevice*> members;  // borrowed: the luminaire keeps copies
    members.reserve(sources.size());
    for (const std::unique_ptr<LightSource>& source : sources) {
      members.push_back(source.get());
    }
    luminaires.push_back(std::make_unique<MultiSourceLuminaire>(nullptr, luminaire_group, members, complete));
  }
  lights.compact();
  // Room is made first, so that no push_back has to grow the list while a released luminaire has
  // no owner.
  objects->reserve(objects->size() + luminaires.size());
  for (std::unique_ptr<MultiSourceLuminaire>& luminaire : luminaires) {
    objects->push_back(luminaire.release());
  }
}

bool MultiSourceLuminaireUtils::is_part_of_light_source(const clip::String* light_identifier, const Group* group) {
  if (light_identifier == nullptr || group == nullptr) {
    return false;
  }
  for (const clip::String* identifier : identifiers_of(*group)) {
    if (identifier != nullptr && *identifier == *light_identifier) {
      return true;
    }
  }
  return false;
}

bool MultiSourceLuminaireUtils::is_light_source_complete(const Group* group) {
  if (group == nullptr) {
    // A missing group has no unset entry and so counts as complete.
    return true;
  }
  for (const clip::String* identifier : identifiers_of(*group)) {
    if (!multi_source_luminaire_utils_is_set(identifier)) {
      return false;
    }
  }
  return true;
}

zubsdk_lib::UniqueVectorPtr<IDevice> MultiSourceLuminaireUtils::filter_light_points(const Group* group,
                                                                                   Objects* objects) {
  if (group == nullptr || objects == nullptr) {
    return zubsdk_lib::UniqueVectorPtr<IDevice>();
  }
  LightIndex index(objects);
  zubsdk_lib::UniqueVectorPtr<IDevice> lights = index.take(*group);
  // take() leaves null slots behind; they are closed here so the caller gets a list without those
  // gaps.
  index.compact();
  return lights;
}

void MultiSourceLuminaireUtils::filter_null_light_ids_from_group(Group* group) {
  if (group == nullptr) {
    return;
  }
  const std::vector<const clip::String*> identifiers = identifiers_of(*group);
  Group::LightIdentifiers kept(zubsdk_lib::Vector<clip::String*>{});
  kept.reserve(identifiers.size());
  for (const clip::String* identifier : identifiers) {
    if (multi_source_luminaire_utils_is_set(identifier)) {
      kept.add(identifier);
    }
  }
  // The kept list is finished before this call because its entries come from the list being
  // replaced. Entries "1", null and "4" leave "1" and "4"; a group without a list is handed an
  // empty one.
  group->set_light_identifiers(&kept, nullptr);
}

}  // namespace zubsdk
