// RecordingQueueItem is a queue item for tests that sends nothing: it keeps
// what the item provider was asked for, so a test can check what model code
// queued. The object is a clone (with the clone's usual parent link, which
// may dangle once the caller's parent is gone: read get_parent_type and
// get_parent_identifier instead, which are taken when the item is made).
//
// It is a QueueItemBase (so a real queue could hold it): preparing answers
// 0, executing answers a NOT_EXECUTED result, cancelling does nothing, and
// it has no path, body or parser.
//
// Threads: as QueueItemBase; what the provider was asked is fixed at
// construction.
#pragma once

#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/QueueItemBase.h"

namespace zub_test {

class RecordingQueueItem : public zubsdk::QueueItemBase {
 public:
  // Clones object (null stays null) and reads its parent's kind and
  // identifier now.
  RecordingQueueItem(const zubsdk::IDomainObject* object, zubsdk::OperationType operation,
                     zubsdk::IBridgeResponseCallback* callback, zubsdk::BridgeConnectionType allowed_connection_types);

  // The clone of the object, owned by the item; null when null was given.
  const zubsdk::IDomainObject* get_object() const { return _object.get(); }
  zubsdk::OperationType get_operation() const { return _operation; }

  // Whether the object had a parent, and that parent's kind and identifier
  // (owned by the item; null when it had none) when the item was made.
  bool has_parent() const { return _has_parent; }
  zubsdk::DomainType get_parent_type() const { return _parent_type; }
  const zubsdk::clip::String* get_parent_identifier() const { return _parent_identifier.get(); }

  zubsdk::ReturnCode prepare(zubsdk::IBridge*, zubsdk::IQueue*, zubsdk::BridgeConnectionType) override {
    return zubsdk::RETURN_CODE_SUCCESS;
  }
  zubsdk::QueueItemExecutionResult execute() override { return {}; }
  void cancel() override {}
  const zubsdk::IDomainObject* get_domain_object() const override { return _object.get(); }
  zubsdk::BridgePathMethod get_bridge_path_method(const zubsdk::IDomainObject*,
                                                  const zubsdk::BridgeVersion*) const override {
    return {};
  }
  zubsdk::QueueItemSerializerInfo get_serializer_info(const zubsdk::IDomainObject*) const override { return {}; }
  zubsdk::QueueItemParserInfo get_parser_info(const zubsdk::IDomainObject*) const override { return {}; }

 private:
  std::unique_ptr<zubsdk::IDomainObject> _object;
  zubsdk::OperationType _operation;
  bool _has_parent = false;
  zubsdk::DomainType _parent_type = zubsdk::DOMAIN_TYPE_DOMAIN_OBJECT;
  std::unique_ptr<zubsdk::clip::String> _parent_identifier;
};

}  // namespace zub_test
