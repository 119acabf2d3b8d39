/*
 * Folds redundant pending updates in one pass over a list. optimize groups the positions of
 * foldable items by their key, holds each older member of a group against the newest with
 * is_superseded_by, and only then builds the new list. The input list stays untouched, so the
 * positions noted on the way remain valid until the end.
 */
#include "src/queue/optimizer/QueueItemOptimizer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/IQueueItem.h"

namespace zubsdk {

namespace {

constexpr QueueItemType FOLDED_TYPES[] = {
    QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE,
    QUEUE_ITEM_TYPE_APPLY_GROUP_STATE,
    QUEUE_ITEM_TYPE_UPDATE_DOMAIN_OBJECT,
};

// Items whose own object is the subject; for all others it is the parent.
bool object_is_subject(QueueItemType type) {
  return type == QUEUE_ITEM_TYPE_UPDATE_DOMAIN_OBJECT || type == QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT;
}

bool is_folded(QueueItemType type) {
  return std::find(std::begin(FOLDED_TYPES), std::end(FOLDED_TYPES), type) != std::end(FOLDED_TYPES);
}

bool is_increment(const std::string& name) {
  static const std::string SUFFIX = "_inc";
  return name.size() >= SUFFIX.size() && name.compare(name.size() - SUFFIX.size(), SUFFIX.size(), SUFFIX) == 0;
}

}  // namespace

bool QueueItemOptimizer::QueueItemKey::operator<(const QueueItemKey& other) const {
  if (subject_type != other.subject_type) return subject_type < other.subject_type;
  if (item_type != other.item_type) return item_type < other.item_type;
  return identifier < other.identifier;
}

QueueItemOptimizer::QueueItemOptimizer(DomainType object_type, DomainType subject_type)
    : _object_type(object_type), _subject_type(subject_type) {}

std::optional<QueueItemOptimizer::QueueItemKey> QueueItemOptimizer::get_key_from_queue_item(
    const IQueueItem& item) const {
  const IDomainObject* object = item.get_domain_object();
  if (object == nullptr || !object->is_of_type(_object_type)) {
    return std::nullopt;
  }
  const QueueItemType type = item.get_type();
  // A light state is keyed by what it hangs under, so two separate state objects meant for one
  // light still share a key.
  const IDomainObject* subject = object_is_subject(type) ? object : object->get_parent();
  if (subject == nullptr || !subject->is_of_type(_subject_type)) {
    return std::nullopt;
  }
  const clip::String* identifier = subject->get_identifier();
  // Unset identifiers would give different targets equal keys and fold them together, so such
  // items get no key and stay in the list.
  if (identifier == nullptr || *identifier == clip::None()) {
    return std::nullopt;
  }
  // Uses the subject's own kind, not _subject_type, so equal identifiers of different kinds stay
  // apart.
  return QueueItemKey{subject->get_type(), type, identifier->get()};
}

bool QueueItemOptimizer::is_superseded_by(const IQueueItem& older, const IQueueItem& newest) {
  const auto older_names = older.get_body_names();
  const auto newest_names = newest.get_body_names();
  if (older_names == nullptr || newest_names == nullptr) {
    return false;  // what they send is not known: keep both
  }
  if (std::any_of(older_names->begin(), older_names->end(), is_increment)) {
    return false;  // an increment is not repeated by a later value
  }
  // std::includes needs both name ranges sorted. An older {bri, on} is covered by a newest {bri,
  // hue, on}; an older {bri, ct} is not, since its ct would then never be sent. Values are not
  // compared.
  return std::includes(newest_names->begin(), newest_names->end(), older_names->begin(), older_names->end());
}

QueueItemList QueueItemOptimizer::optimize(const QueueItemList& list, QueueItemList* superseded) const {
  std::map<QueueItemKey, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& item = list[i];
    if (item == nullptr || !is_folded(item->get_type())) continue;
    if (auto key = get_key_from_queue_item(*item)) {
      groups[std::move(*key)].push_back(i);
    }
  }

  constexpr std::size_t NONE = static_cast<std::size_t>(-1);
  std::vector<bool> left_out(list.size(), false);
  std::vector<std::size_t> stand_in(list.size(), NONE);  // the newest, at its group's oldest place
  bool changed = false;
  for (const auto& [key, members] : groups) {
    if (members.size() < 2) continue;
    // Positions were added in list order, so the last is taken as the newest and the first as the
    // oldest.
    const std::size_t newest = members.back();
    bool all_left_out = true;
    for (std::size_t m = 0; m + 1 < members.size(); ++m) {
      const std::size_t older = members[m];
      if (is_superseded_by(*list[older], *list[newest])) {
        left_out[older] = true;
        changed = true;
        if (superseded != nullptr) superseded->push_back(list[older]);
      } else {
        all_left_out = false;
      }
    }
    // With [A, B, A'] where A' covers A, stand_in[0] becomes 2 and the result is [A', B]. Marking
    // the newest as left out keeps it from appearing a second time at its old place.
    if (all_left_out) {
      stand_in[members.front()] = newest;
      left_out[newest] = true;
    }
  }
  if (!changed) {
    return list;
  }

  QueueItemList result;
  result.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Checked before left_out, because the oldest place is itself marked as left out when the
    // newest takes it over.
    if (stand_in[i] != NONE) {
      result.push_back(list[stand_in[i]]);
    } else if (!left_out[i]) {
      result.push_back(list[i]);
    }
  }
  return result;
}

}  // namespace zubsdk
