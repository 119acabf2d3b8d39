// RecordingQueue is a request queue for tests that sends nothing: it records
// the items added (in order, with the connection type they were queued for),
// the items removed and the stops, so a test can check what model code
// queued, also from other threads (wait_for_items).
//
// Like the real queue, the one-argument add refuses a null item with -101
// and otherwise queues the item for its own allowed connection types. Every
// other call answers 0 (push_front records like add), unless
// refuse_when_stopped is set: then, as the real queue, add and remove answer
// -106 after stop (still recorded). remove_queue_items records the type.
//
// Threads: safe from any thread; the recorders lock their own mutex.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>

#include "src/queue/IQueue.h"
#include "src/queue/queueitem/IQueueItem.h"
#include "test_support/EventRecorder.h"

namespace zub_test {

class RecordingQueue : public zubsdk::IQueue {
 public:
  struct AddedItem {
    std::shared_ptr<zubsdk::IQueueItem> item;
    zubsdk::BridgeConnectionType connection_type;
  };

  EventRecorder<AddedItem> added;
  EventRecorder<std::shared_ptr<zubsdk::IQueueItem>> removed;
  EventRecorder<zubsdk::BridgeConnectionType> removed_connection_types;

  void set_refuse_when_stopped(bool refuse) { _refuse_when_stopped.store(refuse); }

  // True once at least count items were added; false when timeout passes
  // first.
  bool wait_for_items(std::size_t count, std::chrono::milliseconds timeout) const {
    return added.wait_for_count(count, timeout);
  }

  // The item added at position index (0 first), cast to T; null when there
  // is no such item or it is not a T.
  template <typename T>
  std::shared_ptr<T> item_at(std::size_t index) const {
    const auto events = added.events();
    return index < events.size() ? std::dynamic_pointer_cast<T>(events[index].value.item) : nullptr;
  }

  std::size_t get_stop_count() const { return _stops.load(); }

  void pause() override {}
  void resume() override {}
  void stop() override { ++_stops; }
  std::unique_ptr<zubsdk::QueueItemList> get_queue_items(zubsdk::BridgeConnectionType) const override {
    return nullptr;
  }
  void remove_queue_items(zubsdk::BridgeConnectionType connection_type) override {
    removed_connection_types.record(connection_type);
  }
  zubsdk::ReturnCode set_queue_options(const zubsdk::QueueOptions&) override { return zubsdk::RETURN_CODE_SUCCESS; }
  zubsdk::ReturnCode set_queue_options(zubsdk::BridgeConnectionType, const zubsdk::QueueOptions&) override {
    return zubsdk::RETURN_CODE_SUCCESS;
  }
  zubsdk::ReturnCode push_front(const std::shared_ptr<zubsdk::IQueueItem>& item,
                                zubsdk::BridgeConnectionType connection_type) override {
    return add(item, connection_type);
  }
  zubsdk::ReturnCode add(const std::shared_ptr<zubsdk::IQueueItem>& item) override {
    if (item == nullptr) {
      return zubsdk::RETURN_CODE_NULL_PARAMETER;
    }
    return add(item, item->get_allowed_connection_types());
  }
  zubsdk::ReturnCode add(const std::shared_ptr<zubsdk::IQueueItem>& item,
                         zubsdk::BridgeConnectionType connection_type) override {
    added.record(AddedItem{item, connection_type});
    return refused() ? zubsdk::RETURN_CODE_NOT_ALLOWED : zubsdk::RETURN_CODE_SUCCESS;
  }
  zubsdk::ReturnCode remove(const std::shared_ptr<zubsdk::IQueueItem>& item) override {
    removed.record(item);
    return refused() ? zubsdk::RETURN_CODE_NOT_ALLOWED : zubsdk::RETURN_CODE_SUCCESS;
  }

 private:
  bool refused() const { return _refuse_when_stopped.load() && _stops.load() > 0; }

  std::atomic<std::size_t> _stops{0};
  std::atomic<bool> _refuse_when_stopped{false};
};

}  // namespace zub_test
