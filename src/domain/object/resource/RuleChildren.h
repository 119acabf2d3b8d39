// Helpers the rule, schedule and resource-link classes share for the child
// objects they hold: lists of children parented to their owner, whole-list
// deltas, and resolution against a bridge state.
#pragma once

#include <memory>
#include <utility>

#include "src/domain/object/ClipDomainObjectResolver.h"
#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/types/clip/Array.h"

namespace zubsdk {
namespace rule_children {

// The bridge state parent is, when its get_type() is 301; else null.
inline IBridgeState* bridge_state_of(IDomainObject* parent) {
  if (parent == nullptr || parent->get_type() != DOMAIN_TYPE_BRIDGE_STATE) {
    return nullptr;
  }
  return dynamic_cast<IBridgeState*>(parent);
}

// Gives every element of list owner as parent through the element's own
// (virtual) set_parent. A null list does nothing.
template <typename E>
void parent_all(const clip::Array<E>* list, IDomainObject* owner) {
  if (list == nullptr) {
    return;
  }
  for (E* element : list->elements()) {
    if (element != nullptr) {
      element->set_parent(owner);
    }
  }
}

// Replaces field by a copy of list unless list is the held one (null
// clears); then parents every held element to owner.
template <typename E>
void store_list(std::unique_ptr<clip::Array<E>>& field, const clip::Array<E>* list, IDomainObject* owner) {
  if (list != field.get()) {
    field.reset(list == nullptr ? nullptr : list->clone());
  }
  parent_all(field.get(), owner);
}

// store_list for a list of the caller's own: field takes it over (null
// clears); then parents every held element to owner.
template <typename E>
void take_list(std::unique_ptr<clip::Array<E>>& field, std::unique_ptr<clip::Array<E>> list, IDomainObject* owner) {
  field = std::move(list);
  parent_all(field.get(), owner);
}

// A copy of list for writers of its owner's text: each element's
// unresolved_copy(), parented to owner, and the list's none flag. Null
// elements, which no writer writes, are left out. Null for a null list.
template <typename E>
std::unique_ptr<clip::Array<E>> unresolved_list(const clip::Array<E>* list, IDomainObject* owner) {
  if (list == nullptr) {
    return nullptr;
  }
  auto copy = *list == clip::None() ? std::make_unique<clip::Array<E>>()
                                    : std::make_unique<clip::Array<E>>(zubsdk_lib::Vector<E*>());
  copy->reserve(list->elements().size());
  for (const E* element : list->elements()) {
    if (element != nullptr) {
      std::unique_ptr<E> element_copy = element->unresolved_copy();
      element_copy->set_parent(owner);
      copy->add_owned(std::move(element_copy));
    }
  }
  return copy;
}

// Makes an empty, unset list when field holds none; then, unless element is
// null, appends a copy of it parented to owner.
template <typename E>
void add_to_list(std::unique_ptr<clip::Array<E>>& field, const E* element, IDomainObject* owner) {
  if (field == nullptr) {
    field = std::make_unique<clip::Array<E>>();
  }
  if (element == nullptr) {
    return;
  }
  std::unique_ptr<E> copy(static_cast<E*>(element->clone()));
  if (copy == nullptr) {
    return;
  }
  copy->set_parent(owner);
  field->add_owned(std::move(copy));
}

// Whether a delta must carry the other's whole list: this owner holds a list
// and the other's differs in count, or, with equal non-zero counts, an
// element at the same position is not equal; or this owner holds none and
// the other does. A list the other lacks never counts.
template <typename E>
bool list_enters_delta(const clip::Array<E>* mine, const clip::Array<E>* theirs) {
  if (theirs == nullptr) {
    return false;
  }
  if (mine == nullptr) {
    return true;
  }
  const auto& a = mine->elements();
  const auto& b = theirs->elements();
  if (a.size() != b.size()) {
    return true;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == nullptr || b[i] == nullptr) {
      if (a[i] != b[i]) {
        return true;
      }
    } else if (!a[i]->equals(*b[i])) {
      return true;
    }
  }
  return false;
}

// Resolves every element of list against bridge_state.
template <typename E>
void resolve_all(const clip::Array<E>* list, IBridgeState* bridge_state) {
  if (list == nullptr) {
    return;
  }
  for (E* element : list->elements()) {
    if (element != nullptr) {
      ClipDomainObjectResolver::resolve_domain_objects(element, bridge_state);
    }
  }
}

}  // namespace rule_children
}  // namespace zubsdk
