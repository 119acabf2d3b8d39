// ResourceLink is one resource link of a bridge (DOMAIN_TYPE_RESOURCE_LINK): a
// named resource that groups references to other model objects of the same
// bridge (lights, sensors, groups, scenes, rules, schedules, other resource
// links), with a type, a class id, an owner and the recycle flag. Links read
// from CLIP paths carry only their identifier.
//
// Every element of the links list is an object of its own class, copied
// through its own clone, and has the resource link as parent, given through
// the element's own set_parent. A resource link is not a bridge state, so a
// rule among its links is not resolved by that.
//
// Where it departs from the value pattern (BridgeResource.h):
// - there is no constructor taking only the identifier: a link known by its
//   identifier alone is made with the full constructor, other values null;
// - deltas carry the other's whole links list where it differs (order
//   counts), never a list the other lacks; a set list against an unset one
//   differs, two unset ones do not;
// - a merge replaces the whole links list when the other holds one, then
//   re-parents the held elements.
//
// Ownership: every attribute is owned, the links with their elements; getters
// return the held pointers, valid until the attribute changes. Not locked;
// see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/ResourceLinkType.h"

namespace zubsdk {

class ResourceLink : public BridgeResource {
 public:
  using Links = clip::Array<IDomainObject>;

  // Nothing held.
  ResourceLink();
  // Copies of everything given (null: absent); the links through set_links.
  ResourceLink(const clip::String* identifier, const clip::String* name, const clip::String* description,
               const clip::ResourceLinkType* resource_link_type, const clip::Integer* class_id,
               const clip::String* owner, const clip::Boolean* recycle, const Links* links);

  ~ResourceLink() override;

  ResourceLink& operator=(const ResourceLink&) = delete;

  const clip::String* get_description() const { return _description.get(); }
  void set_description(const clip::String* description);
  const clip::ResourceLinkType* get_resource_link_type() const { return _type.get(); }
  void set_resource_link_type(const clip::ResourceLinkType* resource_link_type);
  const clip::Integer* get_class_id() const { return _class_id.get(); }
  void set_class_id(const clip::Integer* class_id);
  const clip::String* get_owner() const { return _owner.get(); }
  void set_owner(const clip::String* owner);
  const clip::Boolean* get_recycle() const { return _recycle.get(); }
  void set_recycle(const clip::Boolean* recycle);
  const Links* get_links() const { return _links.get(); }
  // Unless links is the held list, replaces the list by a copy (each element
  // copied through its own clone; null clears); then every held element gets
  // the resource link as parent through its own set_parent.
  void set_links(const Links* links);

  // 110, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;
  // Every attribute copied, the same parent.
  ResourceLink* clone() const override;
  // A new ResourceLink with other's differing name, identifier and values,
  // the whole links list where it differs (see above).
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, name or attribute (an empty links list counts as held).
  bool is_empty() const override;
  // other is a ResourceLink and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // BridgeResource's merge (its failures returned at once),
  // RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE for another class; then each value
  // other holds, its whole links list when it holds one; the held links
  // re-parented. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::String> _description;
  clip::Held<clip::ResourceLinkType> _type;
  clip::Held<clip::Integer> _class_id;
  clip::Held<clip::String> _owner;
  clip::Held<clip::Boolean> _recycle;
  std::unique_ptr<Links> _links;  // each element's parent: this link
};

}  // namespace zubsdk
