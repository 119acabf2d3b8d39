/*
 * Splits a request on a compound light into member items of a transaction. The base class calls
 * prepare_commits during prepare; there the items are made through QueueItemProvider, given the
 * transaction's settings and registered with add_commit. The update reuses one state object and
 * changes its parent for each target before an item is made from it, then puts the parent back.
 * The delete passes the member lights themselves. If no member is added, the base class's prepare
 * fails.
 */
#include "src/queue/queueitem/transaction/TransactionalCompoundLightQueueItems.h"

#include <memory>
#include <vector>

#include "src/domain/object/device/light/CompoundLight.h"
#include "src/domain/object/resource/Group.h"
#include "src/queue/QueueItemProvider.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// One item per member light of light, made by make_item (which may refuse a
// member by answering null). Every item is made before any is committed.
template <typename MakeItem>
std::vector<std::shared_ptr<IQueueItem>> items_per_member(const CompoundLight& light, MakeItem make_item) {
  std::vector<std::shared_ptr<IQueueItem>> items;
  // The array is kept until the loop is over, because make_item is handed pointers taken from it.
  // A null array counts as a light without members.
  const std::unique_ptr<clip::Array<IDevice>> members = light.get_devices(DOMAIN_TYPE_LIGHT);
  if (members == nullptr) {
    return items;
  }
  for (IDevice* member_light : members->get()) {
    if (member_light == nullptr) continue;
    // Null entries and refused items are left out, so the list can be shorter than the light's
    // members: three lights with one refusal give two items.
    if (std::shared_ptr<IQueueItem> item = make_item(member_light)) {
      items.push_back(std::move(item));
    }
  }
  return items;
}

}  // namespace

// ------------------------------------------------------------ update state

TransactionalUpdateCompoundLightStateQueueItem::TransactionalUpdateCompoundLightStateQueueItem(
    const IDomainObject* state, BridgeConnectionType allowed_connection_types, IBridgeResponseCallback* callback)
    : TransactionalQueueItem(state, allowed_connection_types, callback,
                             QUEUE_ITEM_TYPE_TRANSACTIONAL_UPDATE_COMPOUND_LIGHT_STATE_QUEUE_ITEM, CLASS_NAME) {
  const IDomainObject* const parent = state != nullptr ? state->get_parent() : nullptr;
  // With any other kind of parent _compound_light stays null, prepare_commits adds nothing, and
  // prepare answers RETURN_CODE_ERROR.
  if (const auto* compound = dynamic_cast<const CompoundLight*>(parent)) {
    _compound_light.reset(compound->clone());
    if (get_mutable_domain_object() != nullptr) {
      get_mutable_domain_object()->set_parent(_compound_light.get());
    }
  }
}

TransactionalUpdateCompoundLightStateQueueItem::~TransactionalUpdateCompoundLightStateQueueItem() {
  // The light and group clones belong to this class and are destroyed before the base class part
  // that holds the state. Clearing the parent first keeps the state from pointing at a destroyed
  // object.
  if (get_mutable_domain_object() != nullptr) {
    get_mutable_domain_object()->set_parent(nullptr);
  }
}

void TransactionalUpdateCompoundLightStateQueueItem::prepare_commits() {
  IDomainObject* const state = get_mutable_domain_object();
  if (_compound_light == nullptr || state == nullptr) {
    return;
  }
  const QueueItemConfig config = make_config();
  if (_compound_light->get_update_mode() == COMPOUND_LIGHT_UPDATE_MODE_GROUP) {
    prepare_apply_group_state_commit(*_compound_light, *state, config);
  } else {
    prepare_update_light_state_commits(*_compound_light, *state, config);
  }
  // Both branches may leave the state under another parent, the group clone or the last member
  // light. The item's own compound light is put back so that the state does not depend on objects
  // used only while the members were made.
  state->set_parent(_compound_light.get());
}

void TransactionalUpdateCompoundLightStateQueueItem::prepare_apply_group_state_commit(const CompoundLight& light,
                                                                                     IDomainObject& state,
                                                                                     const QueueItemConfig& config) {
  // Group mode without a group adds no member; there is no fallback to single lights, and prepare
  // then fails for want of commits.
  if (light.get_group() == nullptr) {
    return;
  }
  _group.reset(light.get_group()->clone());
  // The parent must be set before get_item, since the state is all the new item is given to find
  // its group by. The clone is kept in _group so that the parent outlives this call.
  state.set_parent(_group.get());
  std::shared_ptr<IQueueItem> member =
      QueueItemProvider::get_item(QUEUE_ITEM_TYPE_APPLY_GROUP_STATE, nullptr, config.allowed_connection_types, &state);
  if (member == nullptr) {
    return;
  }
  set_config_on_queue_item(config, *member);
  add_commit(std::move(member));
}

void TransactionalUpdateCompoundLightStateQueueItem::prepare_update_light_state_commits(
    const CompoundLight& light, IDomainObject& state, const QueueItemConfig& config) {
  // For member lights 1, 2 and 3 the same state is hung under 1, then 2, then 3, with one item
  // made at each stop, which gives three members.
  std::vector<std::shared_ptr<IQueueItem>> items = items_per_member(light, [&](IDevice* member_light) {
    // Each item copies the state with this light as its parent at once.
    state.set_parent(member_light);
    return QueueItemProvider::get_item(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, nullptr, config.allowed_connection_types,
                                       &state);
  });
  // An empty list is only logged here; the failure itself comes from prepare, which finds no
  // commits.
  if (items.empty()) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": prepare_update_light_state_queue_items: no light states to update for the compound light"
             << log::endl;
  }
  for (std::shared_ptr<IQueueItem>& member : items) {
    // The settings go in before the move, which leaves the pointer empty.
    set_config_on_queue_item(config, *member);
    add_commit(std::move(member));
  }
}

// ------------------------------------------------------------------ delete

TransactionalDeleteCompoundLightQueueItem::TransactionalDeleteCompoundLightQueueItem(
    const IDomainObject* light, BridgeConnectionType allowed_connection_types, IBridgeResponseCallback* callback)
    : TransactionalQueueItem(light, allowed_connection_types, callback,
                             QUEUE_ITEM_TYPE_TRANSACTIONAL_DELETE_COMPOUND_LIGHT_STATE_QUEUE_ITEM, CLASS_NAME) {}

void TransactionalDeleteCompoundLightQueueItem::prepare_commits() {
  // The cast covers both a missing object and one that is not a compound light; either way no
  // member is added.
  if (const auto* light = dynamic_cast<const CompoundLight*>(get_mutable_domain_object())) {
    prepare_delete_light_commits(*light, make_config());
  } else {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": prepare_delete_light_queue_items: no lights to delete" << log::endl;
  }
}

void TransactionalDeleteCompoundLightQueueItem::prepare_delete_light_commits(const CompoundLight& light,
                                                                            const QueueItemConfig& config) {
  std::vector<std::shared_ptr<IQueueItem>> items = items_per_member(light, [&](IDevice* member_light) {
    return QueueItemProvider::get_item(QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT, nullptr, config.allowed_connection_types,
                                       member_light);
  });
  if (items.empty()) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
             << ": prepare_delete_light_queue_items: no lights to delete" << log::endl;
  }
  // This loop starts only after every item has been made, so the commit list is not touched while
  // the member lights are being walked.
  for (std::shared_ptr<IQueueItem>& member : items) {
    set_config_on_queue_item(config, *member);
    add_commit(std::move(member));
  }
}

}  // namespace zubsdk
