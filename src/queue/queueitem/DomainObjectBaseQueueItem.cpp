/*
 * Holds a private clone of the caller's object and turns it into the request body early.
 * Preparation serializes the clone and stores the text with a flag; serialization during execution
 * then hands out the stored text. If preparation produced nothing, the common serialization does
 * the work instead, so preparing a body is never a condition for running.
 */
#include "src/queue/queueitem/DomainObjectBaseQueueItem.h"

#include <utility>
#include <vector>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/queue/queueitem/QueueItemUtil.h"
#include "src/zubserializer/IZubSerializer.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "support/json/JSONNode.h"
#include "support/json/JSONWriter.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

DomainObjectBaseQueueItem::DomainObjectBaseQueueItem(const IDomainObject* object,
                                                     BridgeConnectionType allowed_connection_types,
                                                     IBridgeResponseCallback* callback)
    : QueueItem(callback, allowed_connection_types), _object(object != nullptr ? object->clone() : nullptr) {
  set_class_name(CLASS_NAME);
}

DomainObjectBaseQueueItem::~DomainObjectBaseQueueItem() = default;

std::string DomainObjectBaseQueueItem::numbered_log_prefix() const {
  return get_class_name() + " type " + std::to_string(static_cast<int>(get_type()));
}

ReturnCode DomainObjectBaseQueueItem::prepare(IBridge* bridge, IQueue* queue, BridgeConnectionType connection_type) {
  const IDomainObject* const object = get_domain_object();
  const QueueItemSerializerInfo info = get_serializer_info(object);
  // The flag makes a repeated prepare keep the first body and its names.
  if (!_has_prepared_body && object != nullptr && info.serializer_type != ZUB_SERIALIZER_TYPE_NONE) {
    // A body that cannot be made now is made (and its failure reported) when
    // the item runs.
    const std::unique_ptr<BridgeVersion> version = QueueItemUtil::get_bridge_version(bridge);
    const std::unique_ptr<IZubSerializer> serializer =
        ZubSerializerProvider::get_serializer(info.serializer_type, version.get());
    const std::unique_ptr<zubsdk_lib::JSONNode> node =
        serializer != nullptr ? serializer->serialize(object, info.serialize_option) : nullptr;
    // A null node, a scalar or an empty container such as {} does not count as a body; the flag
    // then stays false.
    if (node != nullptr && (node->is_object() || node->is_array()) && node->size() > 0) {
      BodyNames names;
      // Only an object has named children: {"on":true,"bri":10} gives "on" and "bri", while an
      // array body is published with an empty list of names.
      if (node->is_object()) {
        names.reserve(node->size());
        for (const zubsdk_lib::JSONNode& child : *node) {
          names.push_back(child.get_name());
        }
      }
      std::string body;
      body.reserve(256);
      zubsdk_lib::JSONWriter::append(*node, &body);
      if (!body.empty()) {
        // Text and flag change together, so a true flag implies a body that is not empty.
        _prepared_body = std::move(body);
        _has_prepared_body = true;
        set_body_names(std::move(names));
      }
    }
  }
  // This runs whether or not a body was made, and its code is the only one returned: a failed
  // serialization does not make prepare fail.
  return QueueItem::prepare(bridge, queue, connection_type);
}

QueueItemExecutionResult DomainObjectBaseQueueItem::execute() {
  if (const IDomainObject* object = get_domain_object()) {
    log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_CORE << numbered_log_prefix()
             << ": execute: domain object type: " << static_cast<int>(object->get_type()) << log::endl;
  } else {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE << numbered_log_prefix()
             << ": execute: no domain object set !" << log::endl;
  }
  // Without an object is_valid_domain_object refuses: WRONG_PARAMETER,
  // reported once like any other refusal.
  return QueueItem::execute();
}

bool DomainObjectBaseQueueItem::is_valid_domain_object(const IDomainObject* object) const {
  return object != nullptr;
}

ReturnCode DomainObjectBaseQueueItem::serialize(const IDomainObject* object, const BridgeVersion* version,
                                                const QueueItemSerializerInfo& info, std::string* body) {
  // The test compares pointers, not contents: the stored text belongs to the item's own object,
  // and any other object is serialized afresh. On this path version and info are ignored, so the
  // body keeps the form chosen for the bridge version seen in prepare.
  if (_has_prepared_body && object == get_domain_object()) {
    *body = _prepared_body;
    return RETURN_CODE_SUCCESS;
  }
  return QueueItem::serialize(object, version, info, body);
}

// One error is enough, even with no objects. Without errors at least one object must be a
// ClipResponse, so an empty answer or one holding only resources gives false. A null entry fails
// the cast and is skipped.
bool DomainObjectBaseQueueItem::holds_error_or_response(const ParseResult& parse_result) {
  if (parse_result.get_error_count() > 0) {
    return true;
  }
  for (const IDomainObject* object : parse_result.get_domain_objects()) {
    if (dynamic_cast<const ClipResponse*>(object) != nullptr) {
      return true;
    }
  }
  return false;
}

}  // namespace zubsdk
