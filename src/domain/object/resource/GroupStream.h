// GroupStream holds the streaming settings of an entertainment group: whether
// a stream is active, its owner, and how the group's proxy light is chosen
// (proxy mode and proxy node). Kind 118, which has no name of its own. It
// hangs inside a Group, which is its parent.
//
// The proxy rules live in the two proxy setters only (and so in the delta,
// which is written through them); the constructor and update_internal store
// what they are given unchanged:
// - set_proxy_mode: a held mode AUTO drops the proxy node.
// - set_proxy_node: a node now held makes the mode MANUAL, none makes it AUTO.
//
// Where it departs from the value pattern (BridgeResource.h): get_deltas does
// not compare the identifier (so neither does equals), and update_internal
// answers RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null as for another kind.
// clone carries no identifier.
//
// Ownership: the four values are owned; getters return the held pointers.
// Not locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/ProxyMode.h"

namespace zubsdk {

class GroupStream : public DomainObject {
 public:
  // The kind of every GroupStream.
  static constexpr DomainType DOMAIN_TYPE = static_cast<DomainType>(118);

  // Nothing held.
  GroupStream();
  // Copies of the four values as given (null gives none), without the proxy
  // rules; no identifier.
  GroupStream(const clip::Boolean* active, const clip::String* owner, const clip::ProxyMode* proxy_mode,
              const clip::String* proxy_node);
  ~GroupStream() override;

  const clip::Boolean* is_active() const { return _active.get(); }
  void set_active(const clip::Boolean* active);
  const clip::String* get_owner() const { return _owner.get(); }
  void set_owner(const clip::String* owner);

  const clip::ProxyMode* get_proxy_mode() const { return _proxy_mode.get(); }
  // Stores a copy of proxy_mode (the held pointer: nothing stored); then a
  // held mode AUTO drops the proxy node.
  void set_proxy_mode(const clip::ProxyMode* proxy_mode);
  const clip::String* get_proxy_node() const { return _proxy_node.get(); }
  // Stores a copy of proxy_node (the held pointer: nothing stored); then the
  // mode becomes MANUAL when a node is held, AUTO when none is. A held mode
  // that already says so is kept as it is.
  void set_proxy_node(const clip::String* proxy_node);

  // 118, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // Copies of the four values as held and the same parent; no identifier.
  GroupStream* clone() const override;

  // A new empty GroupStream; when other is one: other's active and owner
  // where they differ, then its proxy mode through set_proxy_mode where the
  // modes differ, then its proxy node through set_proxy_node where the nodes
  // differ. A delta with a changed node thus also holds the mode the node
  // implies (MANUAL, or AUTO for none), whatever the modes were.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier and none of the four values.
  bool is_empty() const override;

  // other is a GroupStream and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for null or an object that is not a
  // GroupStream (receiver unchanged); otherwise each value other holds replaces
  // the receiver's, as it is. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::Boolean> _active;
  clip::Held<clip::String> _owner;
  clip::Held<clip::ProxyMode> _proxy_mode;
  clip::Held<clip::String> _proxy_node;
};

}  // namespace zubsdk
