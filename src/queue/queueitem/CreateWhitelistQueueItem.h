// CreateWhitelistQueueItem creates the application's user on the bridge
// during link-button pairing: a POST of the application and device names to
// "/" (sent as "/api/"). The answer's user name is the bridge credential:
// the request runs at the high security level, so neither its body nor its
// answer reaches the log or an HTTP monitor, and no line of the item prints
// it.
//
// After a successful answer that parsed into an entry (cache type
// AFTER_EXECUTION), the entry is added to the bridge state, and the user name
// goes into the options of the connection that sent the request and into the
// user-name store, under the bridge's unique id and under its IP address
// (a bridge whose small configuration lacks an id is found by its address).
#pragma once

#include "src/queue/queueitem/CreateDomainObjectQueueItem.h"

namespace zubsdk {

class CreateWhitelistQueueItem : public CreateDomainObjectQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "CreateWhitelistQueueItem";

  // object: the WhitelistEntry to create (borrowed for the call).
  CreateWhitelistQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                           IBridgeResponseCallback* callback);

 protected:
  zubsdk_lib::HttpRequestSecurityLevel get_security_level() const override;
  // The item's own entry takes the answer entry's user name and is added.
  void add_cache_update_to_list(IDomainObject* object, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
  void update_cache(IBridge* bridge, IBridgeConnection* connection, const QueueItemExecutionResult& result,
                    QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
};

}  // namespace zubsdk
