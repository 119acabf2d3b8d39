// BridgeCapabilities is what a bridge reports it can still hold, one
// BridgeResourceCapabilities (or derived) object per kind of resource, keyed
// by the kind and ordered by it: lights (202), sensors (203), groups (102),
// scenes (103), rules (104), schedules (107), resource links (110) and
// whitelist entries (101). DOMAIN_TYPE_CAPABILITIES, identifier always "0", no
// name. The bridge state keeps one and merges each fresh answer into it.
//
// A resource (BridgeResource.h), with these departures:
// - get_deltas answers null for null or another class; otherwise a new
//   object holding copies of ALL of other's entries, equal or not, so the
//   delta against an equal object is not empty;
// - equals compares the kinds and, pairwise, the entries (the per-kind
//   equals); is_empty holds when every entry is empty;
// - update_internal copies other's entries in, replacing the kinds other has
//   and keeping the rest.
//
// Ownership: the entries are owned, each with the capabilities object as its
// parent. get_resource_capabilities hands out the held entries (not copies),
// valid until the next merge or the object's end. Not locked.
#pragma once

#include <map>
#include <memory>

#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeResourceCapabilities.h"

namespace zubsdk {

class BridgeCapabilities : public BridgeResource {
 public:
  using Entries = std::map<DomainType, BridgeResourceCapabilities*>;

  // Identifier "0"; a copy of every non-null entry of capabilities (which
  // the caller keeps), or none when it is null.
  explicit BridgeCapabilities(const Entries* capabilities = nullptr);

  ~BridgeCapabilities() override;

  BridgeCapabilities& operator=(const BridgeCapabilities&) = delete;

  // The held entries by kind (owned by this object).
  Entries get_resource_capabilities() const;
  // The held entry of that kind, or null.
  const BridgeResourceCapabilities* get_resource_capabilities(DomainType type) const;

  // 112, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;

  // Copies of every entry and the same parent.
  BridgeCapabilities* clone() const override;

  // See the departures above.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  bool is_empty() const override;
  bool equals(const IDomainObject& other) const override;

  // BridgeResource's merge (RETURN_CODE_NULL_PARAMETER null,
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE another kind, the name);
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for another class; then copies of
  // other's entries replace the receiver's of the same kinds. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  // Copies every non-null entry of source into this object, parented here,
  // replacing an entry of the same kind.
  void copy_entries(const Entries& source);

  std::map<DomainType, std::unique_ptr<BridgeResourceCapabilities>> _capabilities;  // parent: this object
};

}  // namespace zubsdk
