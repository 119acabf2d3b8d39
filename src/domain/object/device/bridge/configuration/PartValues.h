// Helpers shared by the bridge configuration and its parts for their time
// patterns and parts (model objects held in unique_ptrs): copying, setting a
// part, and a time pattern's or a part's step of a delta or a merge, each
// under the ownership rule of the model (setters copy, the held pointer
// itself changes nothing, absent never clears in a merge). A plain CLIP
// value is set, and takes its step of a delta or a merge, through
// value_copy::store, take_differing and take_held, as in the other model
// classes.
#pragma once

#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/resource/ValueCopy.h"

namespace zubsdk {
namespace part_values {

// A new copy through the value's own clone, or null (the model's one copy
// helper, so that files naming either see the same function).
using value_copy::copy_of;

// A delta's time pattern: a copy of theirs when mine is absent or differs
// by the patterns' is_equal (distinct but equal patterns make no
// difference); none when theirs is absent.
template <typename P>
void take_pattern_difference(std::unique_ptr<P>& delta, const P* mine, const P* theirs) {
  if (theirs != nullptr && (mine == nullptr || !mine->is_equal(*theirs))) {
    delta = copy_of(theirs);
  }
}

// A part setter: the pointer already held changes nothing; otherwise a copy
// replaces the held part (null clears) and hangs under parent.
template <typename P>
void assign_part(std::unique_ptr<P>& held, const P* part, IDomainObject* parent) {
  if (part != held.get()) {
    held = copy_of(part);
    if (held != nullptr) {
      held->set_parent(parent);
    }
  }
}

// A delta's part: mine's delta against theirs when mine is present (theirs
// may be null: the part class then answers its default object), otherwise a
// copy of theirs, or null when both are absent. The parent is not set.
template <typename P>
std::unique_ptr<P> part_difference(const P* mine, const P* theirs) {
  if (mine == nullptr) {
    return copy_of(theirs);
  }
  std::unique_ptr<IDomainObject> delta = mine->get_deltas(theirs);
  auto* part = dynamic_cast<P*>(delta.get());
  if (part == nullptr) {
    return nullptr;  // every part answers its own class; kept total all the same
  }
  delta.release();
  return std::unique_ptr<P>(part);
}

// A merge of a part: a held part merges theirs (a null theirs is refused by
// the part and changes nothing; the part's answer is not needed), a missing
// one takes a copy of theirs hung under parent.
template <typename P>
void merge_part(std::unique_ptr<P>& held, const P* theirs, IDomainObject* parent) {
  if (held != nullptr) {
    held->update_internal(theirs);
  } else {
    held = copy_of(theirs);
    if (held != nullptr) {
      held->set_parent(parent);
    }
  }
}

}  // namespace part_values
}  // namespace zubsdk
