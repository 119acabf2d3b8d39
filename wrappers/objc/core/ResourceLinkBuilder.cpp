/*
 * Plain arguments become temporary clip values whose addresses go to the resource link's own
 * setters, while the link list is gathered apart in _links. The two meet only in build, which
 * hands the list to the resource link and clones the result. The builder keeps its state after
 * build, so later calls go on from the same fields and links until reset replaces both.
 */
#include "wrappers/objc/core/ResourceLinkBuilder.h"

namespace zubsdk {

// The setters use _resource_link without a null check, so it has to exist from construction on.
ResourceLinkBuilder::ResourceLinkBuilder() : _resource_link(std::make_unique<ResourceLink>()) {}

ResourceLinkBuilder::~ResourceLinkBuilder() = default;

ResourceLinkBuilder* ResourceLinkBuilder::reset() {
  _resource_link = std::make_unique<ResourceLink>();
  _links = std::make_unique<ResourceLink::Links>();
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_identifier(const char* identifier) {
  if (identifier != nullptr) {
    // The value dies at the end of this block, so the resource link must copy it, not keep the
    // pointer.
    const clip::String value(identifier);
    _resource_link->set_identifier(&value);
  }
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_name(const char* name) {
  if (name != nullptr) {
    const clip::String value(name);
    _resource_link->set_name(&value);
  }
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_description(const char* description) {
  if (description != nullptr) {
    const clip::String value(description);
    _resource_link->set_description(&value);
  }
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_owner(const char* owner) {
  if (owner != nullptr) {
    const clip::String value(owner);
    _resource_link->set_owner(&value);
  }
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_resource_link_type(clip::ResourceLinkTypeEnum type) {
  const clip::ResourceLinkType value(type);
  _resource_link->set_resource_link_type(&value);
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_class_id(int32_t class_id) {
  const clip::Integer value(class_id);
  _resource_link->set_class_id(&value);
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_recycle(bool recycle) {
  const clip::Boolean value(recycle);
  _resource_link->set_recycle(&value);
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_links(const ResourceLink::Links& links) {
  // The copy is complete before the old list is released.
  _links = std::make_unique<ResourceLink::Links>(links);
  return this;
}

ResourceLinkBuilder* ResourceLinkBuilder::set_links(const ResourceLink::Links* links) {
  if (links == nullptr) {
    // This is the smart pointer's reset, not the builder's: the fields set so far stay.
    _links.reset();
    return this;
  }
  return set_links(*links);
}

ResourceLinkBuilder* ResourceLinkBuilder::add_link(const IDomainObject& link) {
  if (!_links) {
    _links = std::make_unique<ResourceLink::Links>();
  }
  _links->add(&link);
  return this;
}

ResourceLink* ResourceLinkBuilder::build() {
  _resource_link->set_links(_links.get());
  return _resource_link->clone();
}

}  // namespace zubsdk
