// GetDomainObjectQueueItem fetches one model object: a GET of the object's
// own resource, whose answer replaces the object in the bridge state. The
// fetched object reaches the application through the bridge state; the
// callback gets the CLIP responses only.
//
// Its cache type is AFTER_EXECUTION from the start (a queue's default does
// not replace it); a forced NONE leaves the bridge state alone, DIRECT is
// never taken (there is nothing to write before the answer).
#pragma once

#include "src/queue/queueitem/DomainObjectBaseQueueItem.h"

namespace zubsdk {

class GetDomainObjectQueueItem : public DomainObjectBaseQueueItem {
 public:
  static constexpr const char* CLASS_NAME = "GetDomainObjectQueueItem";

  // As DomainObjectBaseQueueItem.
  GetDomainObjectQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                           IBridgeResponseCallback* callback);

  // DIRECT is refused; another type is taken while unset or when forced.
  void set_cache_type(QueueCacheType type, bool force) override;

  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  // No body.
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;
  // The parser of the object's kind, reading a fetch answer.
  QueueItemParserInfo get_parser_info(const IDomainObject* object) const override;

  // With AFTER_EXECUTION and a non-empty fetched object: a REPLACE of the
  // item's object by it.
  void do_post_execution(IBridge* bridge, IBridgeConnection* connection, QueueItemExecutionResult* result,
                         QueueCacheType cache_type, zubsdk_lib::Vector<BridgeStateUpdate>* updates) override;
};

}  // namespace zubsdk
