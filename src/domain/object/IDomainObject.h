// IDomainObject is the interface of every object of the bridge model: the
// bridge, its devices with their states and configurations, groups, scenes,
// rules, schedules, CLIP responses, error objects and the bridge state. Each
// knows its kind (DomainType), may carry an identifier, may hang under a
// parent, copies itself deeply, compares, reduces itself to its differences
// against another object (its delta), and can ask its bridge to fetch a fresh
// copy of itself. DomainObject (DomainObject.h) is the base implementation.
//
// It is a virtual base of every model interface (IDevice, IDeviceState,
// IBridgeResource, DomainObject itself), so an object reaching it along
// several paths holds it once. Cross-casts therefore use dynamic_cast.
//
// Ownership, the rule every model class follows:
// - clone() returns a raw pointer to a new object that the caller owns and
//   deletes. Each class declares clone() with its own pointer type as the
//   result (covariant), so no caller needs a cast.
// - get_deltas() returns a std::unique_ptr<IDomainObject>: a new object of the
//   receiver's own class, never null, except where a class documents null
//   (the error objects, time zones and capabilities answer null). A null
//   delta means "no delta": every caller checks for null before using one.
// - Setters store a copy of what they get and delete the value they replace;
//   handing a setter the pointer it already holds changes nothing.
// - Getters of attributes return the stored pointer: owned by the object,
//   valid until the attribute is set again or the object is destroyed.
// - A parent is never owned; it must outlive the objects hanging under it or
//   be cleared first.
// - Every destructor of a class derived from DomainObject calls end_fetch()
//   as its first statement (see DomainObject.h).
//
// Attributes have three states: an absent pointer (not given: no part in
// deltas and merges), a present but unset value (given as "none"), and a set
// value. clip::is_equal compares them.
//
// Threads: model objects are not locked by themselves. Objects cached in a
// bridge state are guarded by that state's lock; objects handed to the
// application are copies the application guards. Only fetch and destruction
// synchronise (see DomainObject.h).
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/domain/types/DomainType.h"
#include "src/domain/types/OperationType.h"

namespace zubsdk {

namespace clip {
class String;
}  // namespace clip

class IBridge;
class IBridgeResponseCallback;

class IDomainObject {
 public:
  virtual ~IDomainObject() = default;

  // Stores a copy of identifier (null clears); the stored pointer itself
  // changes nothing.
  virtual void set_identifier(const clip::String* identifier) = 0;
  // The stored identifier (owned by the object), or null.
  virtual const clip::String* get_identifier() const = 0;

  // The object's own kind. Use is_of_type to decide what an object is.
  virtual DomainType get_type() const = 0;

  // The object this one hangs under (not owned), or null.
  virtual IDomainObject* get_parent() const = 0;
  virtual void set_parent(IDomainObject* parent) = 0;

  // The bridge reached through the parent chain (not owned), or null. The
  // pointer is valid while the application keeps that bridge.
  virtual IBridge* get_bridge() const = 0;

  // True for the object's own kind and every kind it derives from.
  virtual bool is_of_type(DomainType type) const = 0;

  // Whether the object may take part in the operation; true unless a class
  // knows better (a resource without identifier cannot be updated).
  virtual bool is_valid_for_operation(OperationType /*operation*/) const { return true; }

  // A deep copy with the same parent; the caller owns it.
  virtual IDomainObject* clone() const = 0;

  // What other holds that the receiver lacks or holds differently, as a new
  // object of the receiver's class; a fresh empty object when other is null
  // or of another class. See the ownership rule above for null.
  virtual std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const = 0;

  // True when the object carries nothing (an empty delta means no difference).
  virtual bool is_empty() const = 0;

  virtual bool equals(const IDomainObject& other) const = 0;
  // Always the negation of equals.
  virtual bool operator!=(const IDomainObject& other) const = 0;

  // Asks the bridge of the parent chain to fetch the object again; every
  // outcome reaches callback (see DomainObject.h for threads and lifetime).
  virtual void fetch(BridgeConnectionType connection_type, IBridgeResponseCallback* callback) = 0;
  // The same through the given bridge.
  virtual void fetch(IBridge* bridge, BridgeConnectionType connection_type, IBridgeResponseCallback* callback) = 0;

 protected:
  IDomainObject() = default;
  IDomainObject(const IDomainObject&) = default;
  IDomainObject& operator=(const IDomainObject&) = default;
};

}  // namespace zubsdk
