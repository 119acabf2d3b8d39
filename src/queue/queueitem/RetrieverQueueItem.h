// RetrieverQueueItem is the GET a retriever puts on the bridge's request
// queue (QueueItemType RETRIEVER): it sends its stored path and method with
// no body, runs no parser and never touches the bridge state (its cache type
// is NONE from the start). The retriever reads the answer from the item's
// execution result.
//
// An item without a path sends nothing and reports RETURN_CODE_ERROR through
// the usual report.
//
// Threads: set_bridge_path_method before the item is queued; the rest as
// QueueItem.
#pragma once

#include <memory>
#include <mutex>

#include "src/queue/queueitem/QueueItem.h"

namespace zubsdk {

class RetrieverQueueItem : public QueueItem {
 public:
  static constexpr const char* CLASS_NAME = "RetrieverQueueItem";

  // callback is borrowed (see QueueItemBase).
  RetrieverQueueItem(IBridgeResponseCallback* callback, BridgeConnectionType allowed_connection_types);
  // callback is the library's own, shared with the item's deliveries.
  RetrieverQueueItem(std::shared_ptr<IBridgeResponseCallback> callback,
                     BridgeConnectionType allowed_connection_types);

  // Stores path and method; the item may run from then on.
  void set_bridge_path_method(const BridgePathMethod& path_method);

  // The stored path and method, whatever object and version.
  BridgePathMethod get_bridge_path_method(const IDomainObject* object, const BridgeVersion* version) const override;
  const IDomainObject* get_domain_object() const override { return nullptr; }
  QueueItemSerializerInfo get_serializer_info(const IDomainObject* object) const override;
  QueueItemParserInfo get_parser_info(const IDomainObject* object) const override;

 protected:
  QueueItemExecutionResult execute(QueueItemExecutionVars vars) override;
  bool is_valid_response(const ParseResult& parse_result, const IDomainObject* first_bridge_resource) const override;

 private:
  void init();

  mutable std::mutex _path_mutex;  // guards _path_method and _path_set
  BridgePathMethod _path_method;
  bool _path_set = false;
};

}  // namespace zubsdk
