/*
 * Turns the answer to a user creation into a credential that later requests can use. One hook
 * moves the answered user name onto the item's own entry and lists that entry as an ADD. The cache
 * step then reads the name back from the same entry and hands it to the connection options and the
 * user-name store. The two share the updates list: if the first hook appends nothing and the list
 * is empty, the second stores nothing.
 */
#include "src/queue/queueitem/CreateWhitelistQueueItem.h"

#include <memory>

#include "src/connection/BridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/state/BridgeStateUpdate.h"
#include "src/domain/object/device/bridge/state/IBridgeState.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

namespace {

// Folds a null wrapper, a null text and an empty text into null, so callers need a single test.
// The pointer is borrowed from text, not copied.
const char* queue_item_text_of(const clip::String* text) {
  return text != nullptr && text->get() != nullptr && text->get()[0] != '\0' ? text->get() : nullptr;
}

}  // namespace

CreateWhitelistQueueItem::CreateWhitelistQueueItem(const IDomainObject* object,
                                                   BridgeConnectionType allowed_connection_types,
                                                   IBridgeResponseCallback* callback)
    : CreateDomainObjectQueueItem(object, allowed_connection_types, callback) {
  // Base constructors set a class name of their own, so this assignment has to come after them to
  // last.
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_CREATE_WHITELIST);
}

zubsdk_lib::HttpRequestSecurityLevel CreateWhitelistQueueItem::get_security_level() const {
  return zubsdk_lib::HTTP_REQUEST_SECURITY_LEVEL_HIGH;
}

void CreateWhitelistQueueItem::add_cache_update_to_list(IDomainObject* object,
                                                        zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  auto* const own = dynamic_cast<WhitelistEntry*>(get_mutable_domain_object());
  const auto* const answered = dynamic_cast<const WhitelistEntry*>(object);
  // If either object is not a WhitelistEntry nothing is appended, and a list that was empty stays
  // empty.
  if (own == nullptr || answered == nullptr) {
    return;
  }
  if (own != answered) {
    // The identifier has to be set before the push below, because the ADD is keyed by the entry's
    // identifier. When the base passes the item's own entry, there is nothing to copy.
    own->set_identifier(answered->get_user_name());
  }
  // The item's entry carries the names that were sent.
  updates->push_back({own->get_type(), own->get_identifier(), own, BRIDGE_STATE_UPDATE_TYPE_ADD});
}

void CreateWhitelistQueueItem::update_cache(IBridge* bridge, IBridgeConnection* connection,
                                            const QueueItemExecutionResult& result, QueueCacheType cache_type,
                                            zubsdk_lib::Vector<BridgeStateUpdate>* updates) {
  // An empty list means that no entry was accepted, so the credential must not be stored either.
  if (cache_type != QUEUE_CACHE_TYPE_AFTER_EXECUTION || updates == nullptr || updates->size() == 0) {
    return;
  }
  CreateDomainObjectQueueItem::update_cache(bridge, connection, result, cache_type, updates);
  const auto* const entry = dynamic_cast<const WhitelistEntry*>(get_domain_object());
  const char* const user_name = entry != nullptr ? queue_item_text_of(entry->get_user_name()) : nullptr;
  if (user_name == nullptr) {
    return;
  }
  // A missing connection skips only the options; the user-name store below is still written.
  if (connection != nullptr) {
    if (BridgeConnectionOptions* options = connection->get_connection_options()) {
      options->set_user_name(user_name);
    }
  }
  IBridgeState* const state = bridge != nullptr ? bridge->get_state() : nullptr;
  // The configuration is owned by this function. The id and address texts below are borrowed from
  // it, so it must stay alive until both have been stored.
  const std::unique_ptr<BridgeConfiguration> configuration =
      state != nullptr ? state->get_bridge_config() : nullptr;
  if (configuration == nullptr) {
    return;
  }
  // The two keys are independent: a configuration with an id and an address gives two store
  // entries, one with only an address gives one.
  if (const char* unique_id = queue_item_text_of(configuration->get_unique_id())) {
    BridgeConnectionPersistence::persist_username_for_bridge_id(user_name, unique_id);
  }
  const BridgeNetworkConfiguration* const network = configuration->get_network_configuration();
  if (const char* ip_address = network != nullptr ? queue_item_text_of(network->get_ip_address()) : nullptr) {
    BridgeConnectionPersistence::persist_username_for_bridge_id(user_name, ip_address);
  }
}

}  // namespace zubsdk
