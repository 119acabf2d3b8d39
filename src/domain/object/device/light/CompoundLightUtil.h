// CompoundLightUtil names compound lights and expands them into the
// identifiers of their member lights. A light source is named "LS_" + the
// identifier of the bridge group that backs it, a multi-source luminaire
// "MSL_" + its group's identifier. Groups and scenes never store such a
// compound identifier: they store the identifiers of the member lights, which
// these operations give them.
//
// A compound light is an object that answers is_of_type(255) and is an
// ICompoundDevice; its member lights are what get_devices(202) answers (for a
// luminaire, every light of every light source).
//
// Ownership: every result is new and owned by the caller (owning vectors of
// new strings). Arguments are borrowed for the call.
//
// Threads: the operations keep no state. The identifier form reads the
// bridge state only through IBridgeState::get_domain_object, which takes the
// state's own lock and hands out a copy, so it may run on any thread while
// the state changes.
#pragma once

#include <memory>

#include "src/domain/types/DomainType.h"
#include "src/domain/types/clip/String.h"
#include "support/std/UniqueVectorPtr.h"

namespace zubsdk {

class IBridgeState;
class IDomainObject;
class LightPoint;

class CompoundLightUtil {
 public:
  // The identifier prefix of light sources (252).
  static constexpr const char* PREFIX_LIGHT_SOURCE_IDENTIFIER = "LS_";
  // The identifier prefix of multi-source luminaires (251).
  static constexpr const char* PREFIX_MSL_IDENTIFIER = "MSL_";

  using Identifiers = zubsdk_lib::UniqueVectorPtr<clip::String>;

  CompoundLightUtil() = delete;

  // "LS_" + identifier for 252, "MSL_" + identifier for 251; null for every
  // other type (253 included: callers naming a luminaire pass 251) and for a
  // null or unset identifier. The caller owns the result.
  static std::unique_ptr<clip::String> construct_compound_light_identifier(const clip::String* identifier,
                                                                           DomainType type);

  // The identifiers light stands for: its own, or, for a compound light, those
  // of its member lights in order. Empty for null; absent identifiers are
  // left out.
  static Identifiers extract_identifiers_for_compound_light(const LightPoint* light);

  // The identifiers identifier stands for: the identifier itself, or, when it
  // names a compound light of the bridge state, the identifiers of that
  // light's members. Without bridge_state, object serves as the state when it
  // is one (is_of_type(301)); with neither, only the identifier. Empty for a
  // null identifier.
  //
  // The state is asked for a compound light (255) and then for a light
  // source (252, also one inside a luminaire), each by identifier or unique
  // id, so a compound light addressed by its unique id expands too. The
  // lookups go through the state's index: two per identifier.
  static Identifiers extract_identifiers_for_compound_light_identifier(const clip::String* identifier,
                                                                       const IBridgeState* bridge_state,
                                                                       const IDomainObject* object);

  // Fills identifiers as extract_identifiers_for_compound_light does; what it
  // held before is deleted. A null vector is ignored.
  static void extract_identifiers_for_compound_light_internal(const LightPoint* light, Identifiers* identifiers);
};

}  // namespace zubsdk
