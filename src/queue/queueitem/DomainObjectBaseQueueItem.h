// DomainObjectBaseQueueItem is the base of the queue items that carry one
// model object: the object to fetch, create, update, delete or apply. The
// item keeps its own deep copy of the object, so changes the caller makes to
// its object after queueing never reach the request.
//
// When the item is prepared it serializes its object once (with the bridge's
// version), remembers the body for the request and publishes the body's
// top-level names for the optimiser.
//
// An item made without an object is not sent: its execution reports
// WRONG_PARAMETER once, through the usual report (callback or transaction).
//
// Threads and locks: as QueueItem. The object is replaced only by a kind's
// constructor; it is changed (a create's new identifier) only under the
// execution mutex.
#pragma once

#include <memory>
#include <string>

#include "src/queue/queueitem/QueueItem.h"

namespace zubsdk {

class DomainObjectBaseQueueItem : public QueueItem {
 public:
  static constexpr const char* CLASS_NAME = "DomainObjectBaseQueueItem";

  // object is borrowed for the call: the item keeps a clone of it (none for
  // null). callback is borrowed until it has been called.
  DomainObjectBaseQueueItem(const IDomainObject* object, BridgeConnectionType allowed_connection_types,
                            IBridgeResponseCallback* callback);
  ~DomainObjectBaseQueueItem() override;

  // The item's own object (owned by the item), or null.
  const IDomainObject* get_domain_object() const override { return _object.get(); }

  ReturnCode prepare(IBridge* bridge, IQueue* queue, BridgeConnectionType connection_type) override;
  // Logs the object's kind and runs the common execution; without an object
  // logs an error line and reports RETURN_CODE_WRONG_PARAMETER.
  QueueItemExecutionResult execute() override;

 protected:
  // The item's object for the kinds to change (a create's identifier).
  IDomainObject* get_mutable_domain_object() const { return _object.get(); }
  // Replaces the item's object; for the kinds' constructors only.
  void set_domain_object(std::unique_ptr<IDomainObject> object) { _object = std::move(object); }

  // False without an object; the kinds add their own rules.
  bool is_valid_domain_object(const IDomainObject* object) const override;
  // The body made when the item was prepared, else the common serialization.
  ReturnCode serialize(const IDomainObject* object, const BridgeVersion* version,
                       const QueueItemSerializerInfo& info, std::string* body) override;

  // True when the answer holds an error or a plain CLIP response: the check of
  // the kinds whose answer names no object (a delete, a scene recall).
  static bool holds_error_or_response(const ParseResult& parse_result);

  // "<class name> type <type number>", the start of the lines that print the
  // type as a number.
  std::string numbered_log_prefix() const;

 private:
  std::unique_ptr<IDomainObject> _object;
  std::string _prepared_body;  // written once in prepare, before the item can run
  bool _has_prepared_body = false;
};

}  // namespace zubsdk
