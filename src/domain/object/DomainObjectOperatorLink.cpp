/*
 * Maps bridge addresses to links in one process-wide table and guards each link's operator pointer
 * with that link's own shared mutex. A fetch looks its link up by address and keeps it, so a later
 * cancel goes through the link without touching the bridge.
 */
#include "src/domain/object/DomainObjectOperatorLink.h"

#include <mutex>
#include <unordered_map>

#include "src/domain/object/IDomainObjectOperator.h"

namespace zubsdk {

namespace {

struct LinkTable {
  std::mutex mutex;  // guards links
  // Weak, so the table keeps no link alive; an expired entry makes find return empty.
  std::unordered_map<const IBridge*, std::weak_ptr<DomainObjectOperatorLink>> links;
};

// Never destroyed: bridges may be destroyed during the process's exit.
LinkTable& link_table() {
  static LinkTable* const table = new LinkTable();
  return *table;
}

}  // namespace

std::shared_ptr<DomainObjectOperatorLink> DomainObjectOperatorLink::create(
    const IBridge* bridge, IDomainObjectOperator* domain_object_operator) {
  std::shared_ptr<DomainObjectOperatorLink> link(new DomainObjectOperatorLink(bridge, domain_object_operator));
  if (bridge != nullptr) {
    LinkTable& table = link_table();
    std::lock_guard<std::mutex> lock(table.mutex);
    // Overwrites an entry left under a reused address; holders of the earlier link keep it.
    table.links[bridge] = link;
  }
  return link;
}

std::shared_ptr<DomainObjectOperatorLink> DomainObjectOperatorLink::find(const IBridge* bridge) {
  if (bridge == nullptr) {
    return nullptr;
  }
  LinkTable& table = link_table();
  std::lock_guard<std::mutex> lock(table.mutex);
  const auto found = table.links.find(bridge);
  // A link being invalidated can still be returned until its entry is erased, so callers must also
  // check get_operator for null.
  return found == table.links.end() ? nullptr : found->second.lock();
}

DomainObjectOperatorLink::~DomainObjectOperatorLink() { invalidate(); }

IDomainObjectOperator* DomainObjectOperatorLink::get_operator() const {
  std::shared_lock<std::shared_mutex> lock(_mutex);
  return _operator;
}

bool DomainObjectOperatorLink::cancel_fetch(const std::shared_ptr<FetchOperationMetaData>& metadata) {
  // Held across the operator call, so invalidate cannot finish while a cancel is using the
  // operator.
  std::shared_lock<std::shared_mutex> lock(_mutex);
  if (_operator == nullptr) {
    return false;
  }
  _operator->cancel_fetch_internal(metadata);
  return true;
}

void DomainObjectOperatorLink::invalidate() {
  {
    // Clearing the pointer in its own scope releases this lock before the table mutex is taken, so
    // the two are never held together.
    std::unique_lock<std::shared_mutex> lock(_mutex);
    _operator = nullptr;
  }
  if (_bridge == nullptr) {
    return;
  }
  LinkTable& table = link_table();
  std::lock_guard<std::mutex> lock(table.mutex);
  const auto found = table.links.find(_bridge);
  // Leave an entry that a newer link of the same address has taken over.
  if (found != table.links.end()) {
    const std::shared_ptr<DomainObjectOperatorLink> current = found->second.lock();
    // When the destructor leads here, this link's weak entry has already expired, so current is
    // null and the entry goes as well.
    if (current == nullptr || current.get() == this) {
      table.links.erase(found);
    }
  }
}

// The link is let go on return, so the pointer is good only while the caller keeps the bridge
// alive.
IDomainObjectOperator* as_domain_object_operator(const IBridge* bridge) {
  const std::shared_ptr<DomainObjectOperatorLink> link = DomainObjectOperatorLink::find(bridge);
  return link == nullptr ? nullptr : link->get_operator();
}

bool DomainObjectOperatorLink::is_linked() const {
  std::shared_lock<std::shared_mutex> lock(_mutex);
  return _operator != nullptr;
}

}  // namespace zubsdk
