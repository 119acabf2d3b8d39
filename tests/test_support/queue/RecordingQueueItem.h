// RecordingQueueItem is a queue item for tests that sends nothing: it keeps
// what the item provider was asked for, so a test can check what model code
// queued. The object is a clone (with the clone's usual parent link, which
// may dangle once the caller's parent is gone: read get_parent_type and
// get_parent_identifier instead, which are taken when the item is made).
//
// Threads: the allowed connection types may be read and set from any thread;
// everything else is fixed at construction.
#pragma once

#include <atomic>
#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/clip/String.h"
#include "src/queue/queueitem/IQueueItem.h"

namespace zub_test {

class RecordingQueueItem : public zubsdk::IQueueItem {
 public:
  // Clones object (null stays null) and reads its parent's kind and
  // identifier now.
  RecordingQueueItem(const zubsdk::IDomainObject* object, zubsdk::OperationType operation,
                     zubsdk::IBridgeResponseCallback* callback, zubsdk::BridgeConnectionType allowed_connection_types);

  // The clone of the object, owned by the item; null when null was given.
  const zubsdk::IDomainObject* get_object() const { return _object.get(); }
  zubsdk::OperationType get_operation() const { return _operation; }
  zubsdk::IBridgeResponseCallback* get_callback() const { return _callback; }

  // Whether the object had a parent, and that parent's kind and identifier
  // (owned by the item; null when it had none) when the item was made.
  bool has_parent() const { return _has_parent; }
  zubsdk::DomainType get_parent_type() const { return _parent_type; }
  const zubsdk::clip::String* get_parent_identifier() const { return _parent_identifier.get(); }

  zubsdk::BridgeConnectionType get_allowed_connection_types() const override { return _allowed.load(); }
  void set_allowed_connection_types(zubsdk::BridgeConnectionType connection_types) override {
    _allowed.store(connection_types);
  }

 private:
  std::unique_ptr<zubsdk::IDomainObject> _object;
  zubsdk::OperationType _operation;
  zubsdk::IBridgeResponseCallback* _callback;  // borrowed
  bool _has_parent = false;
  zubsdk::DomainType _parent_type = zubsdk::DOMAIN_TYPE_DOMAIN_OBJECT;
  std::unique_ptr<zubsdk::clip::String> _parent_identifier;
  std::atomic<zubsdk::BridgeConnectionType> _allowed;
};

}  // namespace zub_test
