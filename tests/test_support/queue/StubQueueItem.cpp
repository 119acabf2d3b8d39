/*
 * Gives queue tests an item whose answers are set beforehand: prepare and execute record the call
 * and return the stored codes, while object, parent and message count come from setters. The two
 * constructors differ only in how they hand the callback to the base.
 */
#include "test_support/queue/StubQueueItem.h"

#include <utility>

namespace zub_test {

using namespace zubsdk;

StubQueueItem::StubQueueItem(QueueItemType type, IBridgeResponseCallback* callback, BridgeConnectionType allowed)
    : QueueItemBase(callback, allowed) {
  set_type(type);
  set_class_name(CLASS_NAME);
}

StubQueueItem::StubQueueItem(QueueItemType type, std::shared_ptr<IBridgeResponseCallback> callback,
                             BridgeConnectionType allowed)
    : QueueItemBase(std::move(callback), allowed) {
  set_type(type);
  set_class_name(CLASS_NAME);
}

void StubQueueItem::set_object(std::unique_ptr<IDomainObject> object) {
  _object = std::move(object);
  // Dropped only after the old object is gone, so that an object never outlives the parent it
  // points to.
  _parent.reset();
}

void StubQueueItem::set_object_with_parent(std::unique_ptr<IDomainObject> object,
                                           std::unique_ptr<IDomainObject> parent) {
  _object = std::move(object);
  _parent = std::move(parent);
  if (_object != nullptr) {
    _object->set_parent(_parent.get());
  }
}

void StubQueueItem::set_message_count(MessageCount count) {
  std::lock_guard<std::mutex> lock(_count_mutex);
  _message_count = count;
}

IQueueItem::MessageCount StubQueueItem::get_expected_message_count() const {
  {
    std::lock_guard<std::mutex> lock(_count_mutex);
    if (_message_count.has_value()) {
      return *_message_count;
    }
  }
  // Reached only without an override, after the lock's scope has closed.
  return QueueItemBase::get_expected_message_count();
}

ReturnCode StubQueueItem::prepare(IBridge* /*bridge*/, IQueue* /*queue*/, BridgeConnectionType connection_type) {
  _prepares.record(connection_type);
  return _prepare_code.load();
}

QueueItemExecutionResult StubQueueItem::execute() {
  QueueItemExecutionResult result;
  result.code = _execute_code.load();
  // Stored before the execution is recorded, so a test woken by wait_for_execution finds the
  // result in place.
  store_result(result);
  _executions.record(1);
  return result;
}

void StubQueueItem::cancel() { _cancels.record(1); }

}  // namespace zub_test
