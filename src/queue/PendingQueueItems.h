// PendingQueueItems is an executor's pending list in the order the items are
// to run: ascending priority (a lower number runs earlier), and within one
// priority in arrival order, except that a retry goes before the items of
// its priority.
//
// Taking the next item is cheap: taken items leave a gap at the front that
// is closed only when it has grown to half the list or when the whole list is
// handed to the optimiser, so draining a backlog of n items costs O(n), not
// O(n^2). Inserting finds the place by binary search.
//
// Not locked: the queue keeps it under its mutex.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "src/queue/QueueItemList.h"
#include "src/queue/queueitem/IQueueItem.h"

namespace zubsdk {

class PendingQueueItems {
 public:
  bool empty() const { return _head == _items.size(); }
  std::size_t size() const { return _items.size() - _head; }

  // Inserts item after (front: before) the pending items of its priority.
  void insert(std::shared_ptr<IQueueItem> item, bool front) {
    const int priority = item->get_priority();
    const auto begin = _items.begin() + static_cast<std::ptrdiff_t>(_head);
    const auto position =
        front ? std::partition_point(begin, _items.end(), [&](const auto& other) { return other->get_priority() < priority; })
              : std::partition_point(begin, _items.end(),
                                     [&](const auto& other) { return other->get_priority() <= priority; });
    _items.insert(position, std::move(item));
  }

  // Takes the first item out; the list must not be empty.
  std::shared_ptr<IQueueItem> take_front() {
    std::shared_ptr<IQueueItem> item = std::move(_items[_head]);
    ++_head;
    if (_head == _items.size()) {
      _items.clear();
      _head = 0;
    } else if (_head * 2 >= _items.size()) {
      compact();
    }
    return item;
  }

  // Takes item out; false when it is not pending.
  bool erase(const std::shared_ptr<IQueueItem>& item) {
    const auto begin = _items.begin() + static_cast<std::ptrdiff_t>(_head);
    const auto found = std::find(begin, _items.end(), item);
    if (found == _items.end()) {
      return false;
    }
    _items.erase(found);
    return true;
  }

  // The pending items as one list, for the optimiser to rewrite in place.
  // Priorities are not read again: the optimiser keeps the order it finds.
  QueueItemList& list() {
    compact();
    return _items;
  }

  QueueItemList copy() const {
    return QueueItemList(_items.begin() + static_cast<std::ptrdiff_t>(_head), _items.end());
  }

  // Takes every item out.
  QueueItemList release() {
    compact();
    QueueItemList items = std::move(_items);
    _items.clear();
    return items;
  }

 private:
  void compact() {
    _items.erase(_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(_head));
    _head = 0;
  }

  QueueItemList _items;    // [_head, end) are pending; before _head are moved-from gaps
  std::size_t _head = 0;
};

}  // namespace zubsdk
