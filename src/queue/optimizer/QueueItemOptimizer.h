// QueueItemOptimizer is the pass that folds pending updates of one target
// (a group's light state, a light's state, or a resource) into the newest.
//
// Items belong together when their keys are equal: the subject's kind, the
// item's type (so a device-state update and a group apply are never merged)
// and the subject's identifier. The subject is the item's object for
// resource updates and deletes, else the object's parent (the light or group
// a state is sent to). Only UPDATE_DEVICE_STATE, APPLY_GROUP_STATE and
// UPDATE_DOMAIN_OBJECT items are folded.
//
// Updates are deltas, so an older update is redundant only when the newest
// of its key sends everything it sends: its body's top-level names are a
// subset of the newest's, and none of them is an increment (ends in
// "_inc"). A redundant item is left out (its caller cancels it,
// RETURN_CODE_CANCELED); any other keeps its place. The newest moves to the
// position of the oldest only when every older one of its key was redundant, so
// no kept update is overtaken. The items' priorities are not looked at again.
#pragma once

#include <optional>
#include <string>

#include "src/domain/types/DomainType.h"
#include "src/domain/types/QueueItemType.h"
#include "src/queue/optimizer/IQueueItemOptimizer.h"

namespace zubsdk {

class QueueItemOptimizer : public IQueueItemOptimizer {
 public:
  struct QueueItemKey {
    DomainType subject_type;
    QueueItemType item_type;
    std::string identifier;

    bool operator==(const QueueItemKey& other) const {
      return subject_type == other.subject_type && item_type == other.item_type && identifier == other.identifier;
    }
    // Kind, then item type, then identifier (byte-wise).
    bool operator<(const QueueItemKey& other) const;
  };

  // object_type: what the item's object must be; subject_type: what its
  // subject must be.
  QueueItemOptimizer(DomainType object_type, DomainType subject_type);

  QueueItemList optimize(const QueueItemList& list, QueueItemList* superseded) const override;

  // The item's key, or none when the item has no object of the object type,
  // no subject of the subject type, or a subject without a set identifier.
  std::optional<QueueItemKey> get_key_from_queue_item(const IQueueItem& item) const;

  // Whether newest sends everything older sends (see the class comment).
  static bool is_superseded_by(const IQueueItem& older, const IQueueItem& newest);

 private:
  DomainType _object_type;
  DomainType _subject_type;
};

}  // namespace zubsdk
