// DomainObject is the base implementation of IDomainObject that every
// concrete model class derives from. It holds the kind, the parent (not
// owned), the identifier (owned) and the record of the object's fetches.
// clone and get_deltas stay abstract; the ownership rule is in IDomainObject.h.
//
// The value-object pattern every model class follows:
// - is_of_type: the class's own kind(s), else its base class's answer, down
//   to DomainObject, which answers DOMAIN_TYPE_DOMAIN_OBJECT.
// - clone: a deep copy with the same parent; never copies the fetch record.
// - get_deltas(other): a new object of the receiver's class; empty when other
//   is null or of another class; otherwise a copy of each of other's values
//   (identifier included) that differs under clip::is_equal. An absent value
//   in other never enters the delta.
// - update_internal(other): DomainObject's checks first (null
//   RETURN_CODE_NULL_PARAMETER, another kind
//   RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, returned at once); then every
//   attribute present in other (even unset) replaces the receiver's; absent
//   ones stay. Returns 0.
// - replace_internal: update_internal unless the class replaces its children
//   wholesale.
//
// Destruction rule: the destructor of every class derived from DomainObject
// calls end_fetch() as its first statement, so that a running fetch is
// cancelled (and a reply handler inside replace_internal has finished) while
// the whole object still exists. ~DomainObject calls it again (a no-op then).
// A late call is counted (get_late_end_fetch_count), which tests read to
// catch a class that broke the rule: ~DomainObject finding end_fetch never
// called, or, for an object that fetched through a bridge, a first call from
// the destructor of a class other than the object's most-derived one.
//
// Fetch: see fetch below. Results arrive on a new thread of their own; the
// object itself is changed by the reply handler on the request queue's
// callback thread. The callback passed to fetch is borrowed and must live
// until it has been called. An object that fetched through a bridge may
// outlive that bridge.
//
// Threads: as IDomainObject. Fetches and destruction of one object are
// serialised by its fetch-record mutex, which fetch holds while it hands
// the object to the bridge; the application's callback of a refusal by
// fetch itself runs after that mutex is released. Lock order: the object's
// fetch-record mutex, then its operator's DomainObjectOperatorLink, then the
// FetchOperationMetaData mutex.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/types/ReturnCode.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class DomainObject : public virtual IDomainObject {
 public:
  // Kind DOMAIN_TYPE_DOMAIN_OBJECT; a copy of identifier (none when null).
  explicit DomainObject(const clip::String* identifier);
  // The given kind; a copy of identifier (none when null).
  DomainObject(DomainType type, const clip::String* identifier);

  ~DomainObject() override;

  void set_identifier(const clip::String* identifier) override;
  const clip::String* get_identifier() const override { return _identifier.get(); }

  DomainType get_type() const override { return _type; }

  IDomainObject* get_parent() const override { return _parent; }
  void set_parent(IDomainObject* parent) override { _parent = parent; }

  // The parent's bridge, or null without a parent.
  IBridge* get_bridge() const override;

  // True only for DOMAIN_TYPE_DOMAIN_OBJECT.
  bool is_of_type(DomainType type) const override;

  // True when no identifier is stored.
  bool is_empty() const override;

  // True when other is a DomainObject of the same get_type() whose identifier
  // is equal under clip::is_equal.
  bool equals(const IDomainObject& other) const override;
  bool operator!=(const IDomainObject& other) const override { return !equals(other); }

  // Through get_bridge(). Without a bridge: logs "DomainObject: domain
  // object is not linked to a bridge state" and answers
  // RETURN_CODE_BRIDGE_NOT_SET (no bridge) on the caller's thread.
  void fetch(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;

  // Through bridge's fetch operation, under the fetch-record lock. A null
  // bridge, or one that is not a library bridge: logs "DomainObject: object
  // is not linked to a bridge" and answers RETURN_CODE_BRIDGE_NOT_SET (with
  // that bridge) on the caller's thread. While a fetch of this object runs,
  // answers RETURN_CODE_BUSY (with that bridge) on the caller's thread. Both
  // refusals come after the lock is released, so their callback may fetch the
  // object again or destroy it.
  void fetch(IBridge* bridge, BridgeConnectionType connection_type, IBridgeResponseCallback* callback) override;

  // Merges other into the receiver. Here: RETURN_CODE_NULL_PARAMETER for null;
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is not a DomainObject or
  // does not answer is_of_type(get_type()); otherwise 0, copying nothing.
  // Neither failure changes the receiver.
  virtual ReturnCode update_internal(const IDomainObject* other);
  // Takes over other's content; here update_internal's answer.
  virtual ReturnCode replace_internal(const IDomainObject* other);

  // Late end_fetch() calls (see the destruction rule above), process-wide
  // since start.
  static uint64_t get_late_end_fetch_count();

 protected:
  // Same kind, parent and a copy of the identifier; a fresh fetch record.
  DomainObject(const DomainObject& other);
  // Copies the identifier and parent; the kind and the fetch record stay.
  DomainObject& operator=(const DomainObject& other);

  // Ends the object's fetches: a queued fetch is removed and a running reply
  // handler has finished when this returns; takes no lock when the object
  // never fetched. Idempotent. Every derived destructor calls it first.
  void end_fetch();

 private:
  struct FetchRecord;

  // The record, made on first use.
  FetchRecord& fetch_record();

  DomainType _type;
  IDomainObject* _parent = nullptr;  // not owned
  clip::Held<clip::String, false> _identifier;  // in place: nearly every object has one
  std::atomic<FetchRecord*> _fetch_record{nullptr};  // owned; null until the first fetch
  bool _fetch_ended = false;  // end_fetch has run; read by ~DomainObject
};

}  // namespace zubsdk
