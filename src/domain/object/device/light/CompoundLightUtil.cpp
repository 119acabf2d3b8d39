/*
 * Builds prefixed identifiers for compound lights and turns a light or an identifier into the list
 * of lights it stands for. Both expansions work the same way: the own identifier goes in first,
 * and append_members replaces it with the members' identifiers if the object proves to be a
 * compound light. Otherwise the first entry simply stays.
 */
#include "src/domain/object/device/light/CompoundLightUtil.h"

#include <string>

#include "src/domain/object/device/ICompoundDevice.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"

namespace zubsdk {

namespace {

// The vector owns the new string, so the result does not depend on the light's lifetime.
void append_copy(const clip::String* identifier, CompoundLightUtil::Identifiers& identifiers) {
  if (identifier != nullptr) {
    identifiers.push_back(new clip::String(*identifier));
  }
}

// The member lights' identifiers when object is a compound light; false
// (identifiers untouched) otherwise.
bool append_members(const IDomainObject* object, CompoundLightUtil::Identifiers& identifiers) {
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_COMPOUND_LIGHT)) {
    return false;
  }
  const auto* compound = dynamic_cast<const ICompoundDevice*>(object);
  if (compound == nullptr) {
    return false;
  }
  // Drops the compound light's own identifier, which the callers added beforehand. From here the
  // answer is true even without members, so an empty compound light gives an empty list.
  identifiers.clear();
  const std::unique_ptr<clip::Array<IDevice>> members = compound->get_devices(DOMAIN_TYPE_LIGHT);
  if (members != nullptr) {
    for (const IDevice* member : members->get()) {
      if (member != nullptr) {
        append_copy(member->get_identifier(), identifiers);
      }
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<clip::String> CompoundLightUtil::construct_compound_light_identifier(const clip::String* identifier,
                                                                                     DomainType type) {
  if (identifier == nullptr || identifier->get() == nullptr) {
    return nullptr;
  }
  const char* prefix = nullptr;
  switch (type) {
    case DOMAIN_TYPE_LIGHT_SOURCE:
      prefix = PREFIX_LIGHT_SOURCE_IDENTIFIER;
      break;
    case DOMAIN_TYPE_MULTI_SOURCE_LUMINAIRE:
      prefix = PREFIX_MSL_IDENTIFIER;
      break;
    default:
      return nullptr;
  }
  // For example, identifier "7" with the light source type gives "LS_7".
  return std::make_unique<clip::String>((std::string(prefix) + identifier->get()).c_str());
}

CompoundLightUtil::Identifiers CompoundLightUtil::extract_identifiers_for_compound_light(const LightPoint* light) {
  Identifiers identifiers;
  extract_identifiers_for_compound_light_internal(light, &identifiers);
  return identifiers;
}

void CompoundLightUtil::extract_identifiers_for_compound_light_internal(const LightPoint* light,
                                                                       Identifiers* identifiers) {
  if (identifiers == nullptr) {
    return;
  }
  identifiers->clear();
  if (light == nullptr) {
    return;
  }
  append_copy(light->get_identifier(), *identifiers);
  append_members(light, *identifiers);
}

CompoundLightUtil::Identifiers CompoundLightUtil::extract_identifiers_for_compound_light_identifier(
    const clip::String* identifier, const IBridgeState* bridge_state, const IDomainObject* object) {
  Identifiers identifiers;
  if (identifier == nullptr) {
    return identifiers;
  }
  append_copy(identifier, identifiers);
  // The object is consulted only when no bridge state was passed; an explicit state takes
  // precedence.
  if (bridge_state == nullptr && object != nullptr && object->is_of_type(DOMAIN_TYPE_BRIDGE_STATE)) {
    bridge_state = dynamic_cast<const IBridgeState*>(object);
  }
  if (bridge_state == nullptr) {
    return identifiers;
  }
  // By the state's lookup, which knows a compound light by its identifier and
  // by its unique id: first as any compound light, then as a light source,
  // which also finds one inside a luminaire.
  for (const DomainType kind : {DOMAIN_TYPE_COMPOUND_LIGHT, DOMAIN_TYPE_LIGHT_SOURCE}) {
    // The lookup result is owned by this loop pass, which is enough because append_members copies
    // the strings.
    const std::unique_ptr<IDomainObject> found = bridge_state->get_domain_object(kind, identifier);
    // The first compound light found ends the search. If "LS_7" has members "1" and "2", the list
    // goes from "LS_7" to "1", "2"; if neither lookup finds a compound light, the given identifier
    // remains as the only entry.
    if (append_members(found.get(), identifiers)) {
      break;
    }
  }
  return identifiers;
}

}  // namespace zubsdk
