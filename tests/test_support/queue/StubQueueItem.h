// StubQueueItem is a queue item for tests of the queue machinery (rate
// limits, optimiser, queue): it sends nothing, and everything the machinery
// reads of an item is settable: its type, its object (owned; a light state
// parented to a light, for instance), its body names and its expected
// message count. Calls of prepare, execute and cancel are recorded;
// prepare and execute answer settable codes. An optional label tells items
// apart in failure messages.
//
// Threads: as QueueItemBase; the setters are meant for the test's thread
// before the item is queued, the recorders may be read from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "src/domain/object/IDomainObject.h"
#include "src/queue/queueitem/QueueItemBase.h"
#include "test_support/EventRecorder.h"

namespace zub_test {

class StubQueueItem : public zubsdk::QueueItemBase {
 public:
  static constexpr const char* CLASS_NAME = "StubQueueItem";

  explicit StubQueueItem(zubsdk::QueueItemType type = zubsdk::QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE,
                         zubsdk::IBridgeResponseCallback* callback = nullptr,
                         zubsdk::BridgeConnectionType allowed = zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);
  StubQueueItem(zubsdk::QueueItemType type, std::shared_ptr<zubsdk::IBridgeResponseCallback> callback,
                zubsdk::BridgeConnectionType allowed = zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL);

  void set_label(std::string label) { _label = std::move(label); }
  const std::string& get_label() const { return _label; }

  void set_item_type(zubsdk::QueueItemType type) { set_type(type); }
  // Takes object (null clears).
  void set_object(std::unique_ptr<zubsdk::IDomainObject> object);
  // Takes object and a parent for it (owned by the item too), the way a
  // state hangs under its light or group.
  void set_object_with_parent(std::unique_ptr<zubsdk::IDomainObject> object,
                              std::unique_ptr<zubsdk::IDomainObject> parent);
  void set_names(BodyNames names) { set_body_names(std::move(names)); }
  // Overrides the count derived from type and object.
  void set_message_count(MessageCount count);
  void set_prepare_code(zubsdk::ReturnCode code) { _prepare_code.store(code); }
  void set_execute_code(zubsdk::ReturnCode code) { _execute_code.store(code); }

  // As the queue would: stores result as the item's last.
  void store_result(zubsdk::QueueItemExecutionResult result) { set_execution_result(std::move(result)); }

  MessageCount get_expected_message_count() const override;
  zubsdk::ReturnCode prepare(zubsdk::IBridge* bridge, zubsdk::IQueue* queue,
                             zubsdk::BridgeConnectionType connection_type) override;
  // A result with the execute code, stored as the item's last.
  zubsdk::QueueItemExecutionResult execute() override;
  void cancel() override;
  const zubsdk::IDomainObject* get_domain_object() const override { return _object.get(); }
  zubsdk::BridgePathMethod get_bridge_path_method(const zubsdk::IDomainObject*,
                                                  const zubsdk::BridgeVersion*) const override {
    return {};
  }
  zubsdk::QueueItemSerializerInfo get_serializer_info(const zubsdk::IDomainObject*) const override { return {}; }
  zubsdk::QueueItemParserInfo get_parser_info(const zubsdk::IDomainObject*) const override { return {}; }

  // Public for tests of the base.
  using QueueItemBase::log_prefix;
  using QueueItemBase::set_body_names;

  std::size_t get_prepare_count() const { return _prepares.count(); }
  std::size_t get_execute_count() const { return _executions.count(); }
  std::size_t get_cancel_count() const { return _cancels.count(); }
  bool wait_for_cancel(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    return _cancels.wait_for_count(1, timeout);
  }
  bool wait_for_execution(std::size_t count = 1, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    return _executions.wait_for_count(count, timeout);
  }
  // The connection type of each prepare call.
  EventRecorder<zubsdk::BridgeConnectionType>& prepares() { return _prepares; }

 private:
  std::unique_ptr<zubsdk::IDomainObject> _parent;  // destroyed after _object
  std::unique_ptr<zubsdk::IDomainObject> _object;
  std::string _label;
  mutable std::mutex _count_mutex;  // guards _message_count
  std::optional<MessageCount> _message_count;
  std::atomic<zubsdk::ReturnCode> _prepare_code{zubsdk::RETURN_CODE_SUCCESS};
  std::atomic<zubsdk::ReturnCode> _execute_code{zubsdk::RETURN_CODE_SUCCESS};
  EventRecorder<zubsdk::BridgeConnectionType> _prepares;
  EventRecorder<int> _executions;
  EventRecorder<int> _cancels;
};

}  // namespace zub_test
