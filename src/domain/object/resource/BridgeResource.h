// BridgeResource is the base implementation of IBridgeResource: a
// DomainObject of DOMAIN_TYPE_RESOURCE (or the kind of the concrete resource)
// with a name. It stays abstract: every concrete resource implements clone and
// get_deltas.
//
// The pattern every concrete resource, and every small value object inside
// one (group state, stream, light location, scene app data), follows:
// - Constructors: a default one without identifier; for resources one with
//   only the identifier; a full one taking every attribute as a const
//   pointer. Values are stored as copies, null means absent. A child object
//   stored inside gets its owner as parent.
// - Getters return the held pointer (owned; null = absent). A setter given
//   the pointer it holds does nothing; otherwise it deletes the held value
//   and keeps a copy (null clears); a child set so gets the owner as parent.
// - is_of_type: the class's own kind, else the base's answer.
// - clone: through the full constructor, every value deep-copied (value
//   objects without identifier), then the same parent.
// - get_deltas(other): a new empty object of the class; when other is one
//   too, a copy of each of other's values that differs under clip::is_equal
//   (resources also compare name and identifier). An absent value in other
//   never enters the delta. A child is compared with equals and copied whole.
// - is_empty: no identifier (resources: and no name) and no attribute.
// - equals: other is of the class and both deltas are empty.
// - update_internal: the base's checks first (value classes:
//   RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null);
//   RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for another class; each value other
//   holds replaces the receiver's. replace_internal is update_internal unless
//   the class says otherwise.
// - The destructor calls end_fetch() first (see DomainObject.h).
// The headers of the concrete classes say only where they depart from it.
//
// Not locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class BridgeResource : public virtual IBridgeResource, public DomainObject {
 public:
  // DOMAIN_TYPE_RESOURCE; copies of identifier and name (null gives none).
  explicit BridgeResource(const clip::String* identifier = nullptr, const clip::String* name = nullptr);

  ~BridgeResource() override;

  const clip::String* get_name() const override { return _name.get(); }
  void set_name(const clip::String* name) override;

  // The state the bridge's get_state answers becomes the parent; null (for a
  // null bridge or one without a state) clears the parent.
  void set_bridge(IBridge* bridge) override;

  // 21, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // An update or a delete needs an identifier that is present and set:
  // without one, logs "BridgeResource: identifier is null" and answers false.
  // Every other operation: true.
  bool is_valid_for_operation(OperationType operation) const override;

  // No identifier and no name.
  bool is_empty() const override;

  // other is a BridgeResource of the same get_type whose name and identifier
  // are equal under clip::is_equal. Concrete classes compare their values
  // through deltas instead.
  bool equals(const IDomainObject& other) const override;

  // Every concrete resource answers a deep copy.
  BridgeResource* clone() const override = 0;

  // DomainObject's checks (RETURN_CODE_NULL_PARAMETER null,
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE another kind, receiver unchanged);
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE when other is not a BridgeResource;
  // then other's name, when it has one, replaces the receiver's. The identifier
  // is never taken. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  // The given kind; copies of identifier and name.
  BridgeResource(DomainType type, const clip::String* identifier, const clip::String* name);
  // Same kind, identifier, name and parent.
  BridgeResource(const BridgeResource& other);

 private:
  clip::Held<clip::String> _name;
};

}  // namespace zubsdk
