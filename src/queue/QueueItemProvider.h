// QueueItemProvider makes queue items: the item that carries an operation on
// a model object to the bridge (which item fits which object and operation
// is decided here, and only here), and the item of a given QueueItemType for
// transactions, retrievers and pairing.
//
// Every item is made with its own clone of the object, and in a shared
// pointer (items hand out shared pointers to themselves). Callbacks are
// borrowed: they must live until called.
//
// A test hook, when set, answers the operation form in place of the
// provider's own choice. Only tests set it, and they clear it before it goes
// away; get_item reads it with one atomic load.
//
// Threads: get_item may be called from any thread.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/OperationType.h"
#include "src/domain/types/QueueItemType.h"

namespace zubsdk {

class IBridgeResponseCallback;
class IDomainObject;
class IQueueItem;

class QueueItemProvider {
 public:
  // Makes items in place of the provider's own choice, for tests.
  class TestHook {
   public:
    virtual ~TestHook() = default;
    // As get_item.
    virtual std::shared_ptr<IQueueItem> make_item(const IDomainObject* object, OperationType operation,
                                                  IBridgeResponseCallback* callback,
                                                  BridgeConnectionType allowed_connection_types) = 0;
  };

  QueueItemProvider() = delete;

  // A new item for operation on object, with allowed_connection_types as the
  // connection types it may be sent over; the item keeps its own copy of
  // object and will answer callback (borrowed; it must live until called).
  // Empty when no item fits the object and operation.
  static std::shared_ptr<IQueueItem> get_item(const IDomainObject* object, OperationType operation,
                                              IBridgeResponseCallback* callback,
                                              BridgeConnectionType allowed_connection_types);

  // A new item of type for object (may be null; the retriever item takes
  // none) answering callback; empty for a type it does not make (6, the
  // bridge-configuration update, is made only for an operation).
  static std::shared_ptr<IQueueItem> get_item(QueueItemType type, IBridgeResponseCallback* callback,
                                              BridgeConnectionType allowed_connection_types,
                                              const IDomainObject* object);

  // The per-kind choices of the operation form; each answers empty when the
  // operation does not apply to object (never null here).
  static std::shared_ptr<IQueueItem> get_item_for_bridge_config(const IDomainObject* object, OperationType operation,
                                                                IBridgeResponseCallback* callback,
                                                                BridgeConnectionType allowed_connection_types);
  static std::shared_ptr<IQueueItem> get_item_for_compound_light(const IDomainObject* object, OperationType operation,
                                                                 IBridgeResponseCallback* callback,
                                                                 BridgeConnectionType allowed_connection_types);
  static std::shared_ptr<IQueueItem> get_item_for_light_state(const IDomainObject* object, OperationType operation,
                                                              IBridgeResponseCallback* callback,
                                                              BridgeConnectionType allowed_connection_types);
  static std::shared_ptr<IQueueItem> get_item_for_light_configuration(const IDomainObject* object,
                                                                      OperationType operation,
                                                                      IBridgeResponseCallback* callback,
                                                                      BridgeConnectionType allowed_connection_types);
  static std::shared_ptr<IQueueItem> get_item_for_scene(const IDomainObject* object, OperationType operation,
                                                        IBridgeResponseCallback* callback,
                                                        BridgeConnectionType allowed_connection_types);
  static std::shared_ptr<IQueueItem> get_item_generic(const IDomainObject* object, OperationType operation,
                                                      IBridgeResponseCallback* callback,
                                                      BridgeConnectionType allowed_connection_types);

  // Installs hook (borrowed; null removes it). Tests only: set it before the
  // calls it serves and clear it before it is destroyed, with no get_item
  // running in between.
  static void set_test_hook(TestHook* hook);
};

}  // namespace zubsdk
