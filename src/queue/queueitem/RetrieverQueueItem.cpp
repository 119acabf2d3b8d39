#include "src/queue/queueitem/RetrieverQueueItem.h"

#include <utility>

#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

RetrieverQueueItem::RetrieverQueueItem(IBridgeResponseCallback* callback,
                                       BridgeConnectionType allowed_connection_types)
    : QueueItem(callback, allowed_connection_types) {
  init();
}

RetrieverQueueItem::RetrieverQueueItem(std::shared_ptr<IBridgeResponseCallback> callback,
                                       BridgeConnectionType allowed_connection_types)
    : QueueItem(std::move(callback), allowed_connection_types) {
  init();
}

void RetrieverQueueItem::init() {
  set_class_name(CLASS_NAME);
  set_type(QUEUE_ITEM_TYPE_RETRIEVER);
  _path_method.method = IBridgeConnection::REQUEST_TYPE_GET;
  // What the retriever's caller does with the answer is its own business:
  // the queue's cache type must not make the item write the bridge state.
  set_cache_type(QUEUE_CACHE_TYPE_NONE, true);
}

void RetrieverQueueItem::set_bridge_path_method(const BridgePathMethod& path_method) {
  std::lock_guard<std::mutex> lock(_path_mutex);
  _path_method = path_method;
  _path_set = true;
}

BridgePathMethod RetrieverQueueItem::get_bridge_path_method(const IDomainObject* /*object*/,
                                                            const BridgeVersion* /*version*/) const {
  std::lock_guard<std::mutex> lock(_path_mutex);
  return _path_method;
}

QueueItemSerializerInfo RetrieverQueueItem::get_serializer_info(const IDomainObject* /*object*/) const { return {}; }

QueueItemParserInfo RetrieverQueueItem::get_parser_info(const IDomainObject* /*object*/) const { return {}; }

QueueItemExecutionResult RetrieverQueueItem::execute(QueueItemExecutionVars vars) {
  bool path_set;
  {
    std::lock_guard<std::mutex> lock(_path_mutex);
    path_set = _path_set;
  }
  if (path_set) {
    return QueueItem::execute(std::move(vars));
  }
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << log_prefix()
           << ": execute: no bridge path method set !" << log::endl;
  // Reported like any finished execution: the retriever waiting for this
  // item learns at once that nothing was sent.
  QueueItemExecutionResult result;
  result.code = RETURN_CODE_ERROR;
  set_execution_result(result);
  finalize_execution(vars, result);
  return result;
}

bool RetrieverQueueItem::is_valid_response(const ParseResult& /*parse_result*/,
                                           const IDomainObject* /*first_bridge_resource*/) const {
  return true;
}

}  // namespace zubsdk
