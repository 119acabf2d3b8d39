#include "src/domain/object/DomainObjectOperatorLink.h"

#include <mutex>

#include "src/domain/object/IDomainObjectOperator.h"

namespace zubsdk {

bool DomainObjectOperatorLink::cancel_fetch(const std::shared_ptr<FetchOperationMetaData>& metadata) {
  std::shared_lock<std::shared_mutex> lock(_mutex);
  if (_operator == nullptr) {
    return false;
  }
  _operator->cancel_fetch_internal(metadata);
  return true;
}

void DomainObjectOperatorLink::invalidate() {
  std::unique_lock<std::shared_mutex> lock(_mutex);
  _operator = nullptr;
}

bool DomainObjectOperatorLink::is_linked() const {
  std::shared_lock<std::shared_mutex> lock(_mutex);
  return _operator != nullptr;
}

}  // namespace zubsdk
