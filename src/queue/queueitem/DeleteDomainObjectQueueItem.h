// DeleteDomainObjectQueueItem deletes a resource or device on the bridge: a
// DELETE of the object's own path, without body.
//
// The removal from the bridge state is prepared with the item (any cache
// type but NONE): with DIRECT it happens before the request and stays
// whatever the answer; with AFTER_EXECUTION it happens only when the answer
// held a success entry.
#pragma once

#include "src/queue/queueitem/DomainObjectBaseQueueItem.h"

namespace zubsdk {

class DeleteDomainObjectQueueItem : public DomainObjectBaseQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "DeleteDomainObjectQueueItem";

  // As DomainObjectBaseQueueItem.
  DeleteDomainObjectQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                              IBridgeResponseCallback* callback);

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  // No body.
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;
  // The default response parser.
  QueueItemParserInfo get_parser_info(const IDomainObject* object) const override;

  void prepare_cache_updates(const IDomainObject* object, QueueCacheType cache_type,
                             zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;

 protected:
  // The object's identifier is set and not empty.
  bool is_valid_domain_object(const IDomainObject* object) const override;
  // Valid when the answer held at least one error or one CLIP response.
  bool is_valid_response(const ParseResult& parse_result, const IDomainObject* first_bridge_resource) const override;
};

}  // namespace zubsdk
