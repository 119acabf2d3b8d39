/*
 * Stores, copies, compares and merges the values of a resource link and its list of child objects.
 * Single values pass through the value_copy helpers, the list through rule_children, which also
 * makes this link the parent of the elements. get_deltas compares field by field into a fresh
 * link, and equals rests on it by asking is_empty of the result in both directions. A new
 * attribute therefore has to be added to the constructor, clone, get_deltas, is_empty and
 * update_internal alike.
 */
#include "src/domain/object/resource/ResourceLink.h"

#include "src/domain/object/resource/RuleChildren.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;
using value_copy::take_differing;
using value_copy::take_held;

namespace {

// Whether a delta carries the other's links list (see ResourceLink.h).
bool links_enter_delta(const ResourceLink::Links* mine, const ResourceLink::Links* theirs) {
  // A delta cannot express a removed list; equals notices that case through the reverse delta.
  if (theirs == nullptr) {
    return false;
  }
  if (mine == nullptr || mine->elements().size() != theirs->elements().size()) {
    return true;
  }
  // An equal count does not settle it, because an unset list and a set but empty one both count 0.
  // Mine set and empty against theirs unset gives true here, while two unset lists give false.
  const bool mine_set = !(*mine == clip::None());
  const bool theirs_set = !(*theirs == clip::None());
  if (!mine_set) {
    return theirs_set;
  }
  return !theirs_set || *mine != *theirs;
}

}  // namespace

ResourceLink::ResourceLink() : BridgeResource(DOMAIN_TYPE_RESOURCE_LINK, nullptr, nullptr) {}

ResourceLink::ResourceLink(const clip::String* identifier, const clip::String* name, const clip::String* description,
                           const clip::ResourceLinkType* resource_link_type, const clip::Integer* class_id,
                           const clip::String* owner, const clip::Boolean* recycle, const Links* links)
    : BridgeResource(DOMAIN_TYPE_RESOURCE_LINK, identifier, name),
      _description(copy_of(description)),
      _type(copy_of(resource_link_type)),
      _class_id(copy_of(class_id)),
      _owner(copy_of(owner)),
      _recycle(copy_of(recycle)) {
  // Done in the body because the copied elements need this link as their parent.
  set_links(links);
}

// end_fetch runs in the body, while the attributes and links still exist; members are destroyed
// after it.
ResourceLink::~ResourceLink() { end_fetch(); }

void ResourceLink::set_description(const clip::String* description) { store(_description, description); }
void ResourceLink::set_resource_link_type(const clip::ResourceLinkType* resource_link_type) {
  store(_type, resource_link_type);
}
void ResourceLink::set_class_id(const clip::Integer* class_id) { store(_class_id, class_id); }
void ResourceLink::set_owner(const clip::String* owner) { store(_owner, owner); }
void ResourceLink::set_recycle(const clip::Boolean* recycle) { store(_recycle, recycle); }
void ResourceLink::set_links(const Links* links) { rule_children::store_list(_links, links, this); }

bool ResourceLink::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_RESOURCE_LINK || BridgeResource::is_of_type(type);
}

ResourceLink* ResourceLink::clone() const {
  auto* copy = new ResourceLink(get_identifier(), get_name(), _description.get(), _type.get(), _class_id.get(),
                                _owner.get(), _recycle.get(), _links.get());
  // The constructor takes no parent, so the link to it is carried over separately. The copied
  // children already have the copy, not this link, as parent.
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> ResourceLink::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<ResourceLink>();
  const auto* link = dynamic_cast<const ResourceLink*>(other);
  // Null and foreign kinds give the same empty delta as an equal link, so an empty result alone
  // does not prove equality.
  if (link == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_name(), link->get_name())) {
    delta->set_name(link->get_name());
  }
  if (!clip::is_equal(get_identifier(), link->get_identifier())) {
    delta->set_identifier(link->get_identifier());
  }
  take_differing(delta->_description, _description, link->_description);
  take_differing(delta->_owner, _owner, link->_owner);
  take_differing(delta->_recycle, _recycle, link->_recycle);
  take_differing(delta->_type, _type, link->_type);
  take_differing(delta->_class_id, _class_id, link->_class_id);
  if (links_enter_delta(_links.get(), link->_links.get())) {
    delta->set_links(link->_links.get());
  }
  return delta;
}

bool ResourceLink::is_empty() const {
  return BridgeResource::is_empty() && _description == nullptr && _type == nullptr && _class_id == nullptr &&
         _owner == nullptr && _recycle == nullptr && _links == nullptr;
}

bool ResourceLink::equals(const IDomainObject& other) const {
  // One direction is not enough: if this link holds two links and other has no list, the delta
  // towards other stays empty of links, and the reverse one carries both.
  return dynamic_cast<const ResourceLink*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode ResourceLink::update_internal(const IDomainObject* other) {
  const ReturnCode base = BridgeResource::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* link = dynamic_cast<const ResourceLink*>(other);
  if (link == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  take_held(_description, link->_description);
  take_held(_type, link->_type);
  take_held(_class_id, link->_class_id);
  take_held(_owner, link->_owner);
  take_held(_recycle, link->_recycle);
  take_held(_links, link->_links);
  // take_held is given no owner, so the parent is set here. With no list held this does nothing.
  rule_children::parent_all(_links.get(), this);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
