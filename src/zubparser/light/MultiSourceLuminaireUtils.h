// MultiSourceLuminaireUtils turns the lights and groups read from a bridge
// into the compound model of multi-source fixtures. The bridge reports such
// a fixture as plain lights, one "LightSource" group per light source and
// one "Luminaire" group listing all of its lights; after a full or a
// lights-and-groups answer is read, filter_and_construct_luminaires moves
// the lights of every light source of every luminaire into LightSource
// objects, wraps those into MultiSourceLuminaire objects and appends these.
//
// Cost: every operation is linear in the list and the identifiers involved
// (lookups go through indexes built once per call), so a hostile answer
// with tens of thousands of identifiers cannot stall the reader.
//
// Ownership: the list owns its objects. Lights moved into light sources are
// deleted from it; the new compound lights hold their own copies of groups
// and lights and are owned by the list afterwards; the groups stay in the
// list, changed in place (their absent and unset identifiers removed).
// Not locked: one thread per list.
#pragma once

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/types/clip/String.h"
#include "support/std/UniqueVectorPtr.h"
#include "support/std/Vector.h"

namespace zubsdk {

class Group;

class MultiSourceLuminaireUtils {
 public:
  MultiSourceLuminaireUtils() = delete;

  // Rebuilds objects in place (null is ignored). For each group of type
  // Luminaire, in list order: for each of its present and set identifiers,
  // in order, every light-source group not yet used that lists it (in list
  // order) becomes a LightSource of that group's plain lights
  // (DOMAIN_TYPE_LIGHT, matched by identifier, in the order of the group's
  // identifiers), marked complete when the group listed no absent or unset
  // entry; the light-source group is cleaned and serves no other luminaire. The
  // luminaire group is cleaned and a MultiSourceLuminaire of its light sources
  // is built, complete when it had no absent or unset entry and all its light
  // sources are complete. The luminaires are appended in the order of their
  // groups; the remaining objects keep their order. Light-source groups no
  // luminaire uses build nothing and their lights stay plain lights; a list
  // without luminaire groups is left unchanged.
  static void filter_and_construct_luminaires(zubsdk_lib::Vector<IDomainObject*>* objects);

  // Whether one of group's identifiers equals light_identifier (absent
  // entries never match); false for null arguments or a group without list.
  static bool is_part_of_light_source(const clip::String* light_identifier, const Group* group);

  // True when every identifier entry of group is present and set (a group
  // without entries counts as complete).
  static bool is_light_source_complete(const Group* group);

  // The plain lights (DOMAIN_TYPE_LIGHT) of objects named by group's
  // identifiers, in the order of those identifiers, taken out of objects (which
  // keeps the order of the rest) and owned by the returned list.
  static zubsdk_lib::UniqueVectorPtr<IDevice> filter_light_points(const Group* group,
                                                                  zubsdk_lib::Vector<IDomainObject*>* objects);

  // Removes the absent and unset entries from group's identifiers.
  static void filter_null_light_ids_from_group(Group* group);
};

}  // namespace zubsdk
