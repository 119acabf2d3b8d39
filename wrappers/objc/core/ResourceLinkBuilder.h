// Composes a new resource link field by field and hands out copies of it.
// The one caller is the Objective-C YQDResourceLinkBuilder, which owns one
// builder. Every operation but build returns the builder, for chaining.
//
// Ownership: the builder owns its resource link and its link list and
// deletes them itself (nothing else ever does); build answers a new copy the
// caller owns. Setters store copies of what they are given.
//
// Without a link list (after the constructor, before set_links or reset)
// add_link starts the empty, unset list reset makes. set_links with a null
// pointer clears the list.
//
// Not locked: one thread at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "src/domain/object/resource/ResourceLink.h"

namespace zubsdk {

class ResourceLinkBuilder {
 public:
  // A new empty resource link; no link list.
  ResourceLinkBuilder();
  ~ResourceLinkBuilder();
  ResourceLinkBuilder(const ResourceLinkBuilder&) = delete;
  ResourceLinkBuilder& operator=(const ResourceLinkBuilder&) = delete;

  // A new empty resource link and a new empty, unset link list.
  ResourceLinkBuilder* reset();
  // A null text is ignored; otherwise the field becomes a copy of the text.
  ResourceLinkBuilder* set_identifier(const char* identifier);
  ResourceLinkBuilder* set_name(const char* name);
  ResourceLinkBuilder* set_description(const char* description);
  ResourceLinkBuilder* set_owner(const char* owner);
  // Stores a set type of that value (0 none, 1 link).
  ResourceLinkBuilder* set_resource_link_type(clip::ResourceLinkTypeEnum type);
  ResourceLinkBuilder* set_class_id(int32_t class_id);
  ResourceLinkBuilder* set_recycle(bool recycle);
  // The link list becomes a copy of links (an unset array gives an empty,
  // unset list).
  ResourceLinkBuilder* set_links(const ResourceLink::Links& links);
  // As above; null clears the list (no list at all).
  ResourceLinkBuilder* set_links(const ResourceLink::Links* links);
  // Appends a copy of link and marks the list set.
  ResourceLinkBuilder* add_link(const IDomainObject& link);
  // A new copy of the resource link with the link list so far; the caller owns it.
  ResourceLink* build();

 private:
  std::unique_ptr<ResourceLink> _resource_link;
  std::unique_ptr<ResourceLink::Links> _links;  // null until set_links, reset or add_link
};

}  // namespace zubsdk
