// The compound-light transactions. Both own a clone of the compound light
// (the updated state's parent, or the deleted light itself).
//
// TransactionalUpdateCompoundLightStateQueueItem sets the state of a
// compound light: in update mode 0 one action of its group, otherwise one
// update of the state per member light.
//
// TransactionalDeleteCompoundLightQueueItem deletes every member light; a
// compound light without member lights is refused at once.
#pragma once

#include <memory>

#include "src/queue/queueitem/transaction/TransactionalQueueItem.h"

namespace zubsdk {

class CompoundLight;
class Group;

class TransactionalUpdateCompoundLightStateQueueItem : public TransactionalQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "TransactionalUpdateCompoundLightStateQueueItem";

  // state (a light state whose parent is a compound light) is cloned, and
  // so is its parent; callback is borrowed.
  TransactionalUpdateCompoundLightStateQueueItem(const IDomainObject* state,
                                                 BridgeConnectionType allowed_connection_types,
                                                 IBridgeResponseCallback* callback);
  ~TransactionalUpdateCompoundLightStateQueueItem() override;

 protected:
  void prepare_commits() override;

 private:
  void prepare_apply_group_state_commit(const CompoundLight& light, IDomainObject& state,
                                        const QueueItemConfig& config);
  void prepare_update_light_state_commits(const CompoundLight& light, IDomainObject& state,
                                          const QueueItemConfig& config);

  std::unique_ptr<CompoundLight> _compound_light;  // the state's parent
  std::unique_ptr<Group> _group;                   // the group a mode-0 state is applied to
};

class TransactionalDeleteCompoundLightQueueItem : public TransactionalQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "TransactionalDeleteCompoundLightQueueItem";

  // light (a compound light) is cloned; callback is borrowed.
  TransactionalDeleteCompoundLightQueueItem(const IDomainObject* light,
                                            BridgeConnectionType allowed_connection_types,
                                            IBridgeResponseCallback* callback);

 protected:
  void prepare_commits() override;

 private:
  void prepare_delete_light_commits(const CompoundLight& light, const QueueItemConfig& config);
};

}  // namespace zubsdk
