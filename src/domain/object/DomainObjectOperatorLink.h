// DomainObjectOperatorLink ties a bridge (as the application sees it, an
// IBridge) to the IDomainObjectOperator behind it, for as long as that
// operator lives. It serves two purposes:
// - finding the operator behind an IBridge* handed to a model object's fetch
//   (an application's own IBridge has none), and
// - letting a model object that fetched reach that operator later (to cancel
//   when it is destroyed) without keeping a pointer that dies with the
//   bridge: objects may outlive their bridge.
//
// The operator calls create() once when it is built and invalidate() as its
// destruction starts; from then on find() no longer returns the link and
// calls through it do nothing.
//
// Threads: any thread. Calls through the link run under its lock in shared
// mode (several at once); invalidate takes it exclusively, so it waits until
// calls under way have returned. An operator must not invalidate from inside
// a call through its own link. The process-wide table of links has its own
// mutex, never held while a link's lock is taken.
#pragma once

#include <memory>
#include <shared_mutex>

namespace zubsdk {

class IBridge;
class IDomainObjectOperator;
class FetchOperationMetaData;

class DomainObjectOperatorLink {
 public:
  // A link for domain_object_operator, found under bridge (the address of the
  // operator's IBridge part) until invalidated. A later link for the same
  // bridge replaces the earlier one in the table.
  static std::shared_ptr<DomainObjectOperatorLink> create(const IBridge* bridge,
                                                          IDomainObjectOperator* domain_object_operator);

  // The valid link of bridge, or empty (null, unknown or invalidated).
  static std::shared_ptr<DomainObjectOperatorLink> find(const IBridge* bridge);

  DomainObjectOperatorLink(const DomainObjectOperatorLink&) = delete;
  DomainObjectOperatorLink& operator=(const DomainObjectOperatorLink&) = delete;
  ~DomainObjectOperatorLink();

  // The operator (not owned), or null once invalidated. Only for a caller
  // that keeps the operator alive itself for as long as it uses the pointer.
  IDomainObjectOperator* get_operator() const;

  // The operator's cancel_fetch_internal(metadata), while linked. False when
  // the link was invalidated (nothing is called then).
  bool cancel_fetch(const std::shared_ptr<FetchOperationMetaData>& metadata);

  // Unlinks and leaves the table; waits for calls under way. Idempotent.
  void invalidate();

  bool is_linked() const;

 private:
  DomainObjectOperatorLink(const IBridge* bridge, IDomainObjectOperator* domain_object_operator)
      : _bridge(bridge), _operator(domain_object_operator) {}

  const IBridge* const _bridge;      // the table key; never dereferenced
  mutable std::shared_mutex _mutex;  // guards _operator: shared during calls, exclusive to invalidate
  IDomainObjectOperator* _operator;  // not owned; null once invalidated
};

}  // namespace zubsdk
