// DomainObjectOperatorLink lets a model object reach the operator (the
// bridge) it fetched through, long after the fetch call returned, without
// keeping a pointer that dies with the bridge. The operator creates one link,
// hands it out shared, and calls invalidate() as its destruction starts;
// from then on calls through the link do nothing.
//
// Threads: any thread. Calls through the link run under its lock in shared
// mode (several at once); invalidate takes it exclusively, so it waits until
// the calls under way have returned. An operator must not invalidate from
// inside a call through its own link.
#pragma once

#include <memory>
#include <shared_mutex>

namespace zubsdk {

class IDomainObjectOperator;
class FetchOperationMetaData;

class DomainObjectOperatorLink {
 public:
  explicit DomainObjectOperatorLink(IDomainObjectOperator* domain_object_operator)
      : _operator(domain_object_operator) {}
  DomainObjectOperatorLink(const DomainObjectOperatorLink&) = delete;
  DomainObjectOperatorLink& operator=(const DomainObjectOperatorLink&) = delete;

  // The operator's cancel_fetch_internal(metadata), while linked. False when
  // the link was invalidated (nothing is called then).
  bool cancel_fetch(const std::shared_ptr<FetchOperationMetaData>& metadata);

  // Unlinks; waits for calls through the link that are under way.
  void invalidate();

  bool is_linked() const;

 private:
  mutable std::shared_mutex _mutex;  // guards _operator: shared during calls, exclusive to invalidate
  IDomainObjectOperator* _operator;  // not owned; null once invalidated
};

}  // namespace zubsdk
