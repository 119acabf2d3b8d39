/*
 * Copies the object and its parent's details at construction, so later checks do not depend on the
 * caller's objects.
 */
#include "test_support/queue/RecordingQueueItem.h"

namespace zub_test {

using namespace zubsdk;

RecordingQueueItem::RecordingQueueItem(const IDomainObject* object, OperationType operation,
                                       IBridgeResponseCallback* callback, BridgeConnectionType allowed_connection_types)
    : QueueItemBase(callback, allowed_connection_types),
      _object(object == nullptr ? nullptr : object->clone()),
      _operation(operation) {
  // With a null object or no parent, _has_parent stays false and the type keeps its default. A
  // parent without an identifier still counts as a parent.
  const IDomainObject* parent = object == nullptr ? nullptr : object->get_parent();
  if (parent != nullptr) {
    _has_parent = true;
    _parent_type = parent->get_type();
    const clip::String* identifier = parent->get_identifier();
    _parent_identifier.reset(identifier == nullptr ? nullptr : identifier->clone());
  }
}

}  // namespace zub_test
