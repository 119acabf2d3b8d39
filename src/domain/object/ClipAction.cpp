/*
 * Holds one command as its own copies of address, method, body and username, with optional device,
 * resource and body objects as children whose parent is the action. The set_ methods for children
 * store clones, while the take_ methods receive ownership from the caller. Setting the address
 * also derives the sub-address, so both change together. Comparison rests on get_deltas, which
 * collects differing values in a fresh action, and on is_empty, which tells whether any were
 * found.
 */
#include "src/domain/object/ClipAction.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;
using value_copy::take_child;

namespace {

// Stores a copy of child with parent as its parent unless child is the held
// pointer; null clears. A child whose clone is null (a bridge) leaves none.
template <typename C>
void store_child(std::unique_ptr<C>& field, const C* child, IDomainObject* parent) {
  // Passing the held child back in keeps that object; going on would replace it with a clone and
  // delete the very object the caller's pointer refers to.
  if (child == field.get()) {
    return;
  }
  field = copy_of(child);
  if (field != nullptr) {
    field->set_parent(parent);
  }
}

// The part of a set address from the first "/" after the base path on (the
// path the bridge's own user sees), or null when there is none.
std::unique_ptr<clip::String> path_after_base(const clip::String* address) {
  // An unset address has no path to cut; the null result makes set_address store the address
  // itself as the sub-address.
  if (address == nullptr || *address == clip::None()) {
    return nullptr;
  }
  const std::string_view text(address->get());
  const std::string_view base(ClipAction::ADDRESS_BASE_PATH);
  const std::string_view::size_type api = text.find(base);
  if (api == std::string_view::npos) {
    return nullptr;
  }
  // The search starts behind the base, so the segment that follows it is skipped. Were the base
  // "/x/", "/x/u/lights" would be searched from index 3, the slash found at 4, and "/lights"
  // returned.
  const std::string_view::size_type path = text.find('/', api + base.size());
  if (path == std::string_view::npos) {
    return nullptr;
  }
  return std::make_unique<clip::String>(std::string(text.substr(path)));
}

}  // namespace

ClipAction::ClipAction() : DomainObject(DOMAIN_TYPE_CLIP_ACTION, nullptr) {}

ClipAction::ClipAction(const clip::String* address, const clip::String* method, const clip::String* body,
                       ClipActionType action_type, const clip::String* username, const IDevice* device,
                       const IBridgeResource* resource, const IDomainObject* body_object)
    : DomainObject(DOMAIN_TYPE_CLIP_ACTION, nullptr),
      _method(copy_of(method)),
      _body(copy_of(body)),
      _action_type(action_type),
      _username(copy_of(username)) {
  // The children go through the setters rather than the initializer list because each clone needs
  // this action as its parent.
  set_device(device);
  set_resource(resource);
  set_body_object(body_object);
  set_address(address);
}

// The destructor body runs before the members are destroyed, so end_fetch is called while the
// action's values and children still exist.
ClipAction::~ClipAction() { end_fetch(); }

void ClipAction::set_address(const clip::String* address) {
  // The sub-address is cut out before either field changes: address may be
  // one of them.
  std::unique_ptr<clip::String> sub_address = path_after_base(address);
  store(_address, address);
  if (sub_address != nullptr) {
    _sub_address = std::move(sub_address);
  } else {
    // Without a path behind the base, the sub-address is the same as the full address.
    store(_sub_address, address);
  }
}

void ClipAction::set_method(const clip::String* method) { store(_method, method); }
void ClipAction::set_body(const clip::String* body) { store(_body, body); }
void ClipAction::set_username(const clip::String* username) { store(_username, username); }

void ClipAction::set_device(const IDevice* device) { store_child(_device, device, this); }
void ClipAction::set_resource(const IBridgeResource* resource) { store_child(_resource, resource, this); }
void ClipAction::set_body_object(const IDomainObject* body_object) { store_child(_body_object, body_object, this); }
void ClipAction::take_device(std::unique_ptr<IDevice> device) { take_child(_device, std::move(device), this); }
void ClipAction::take_resource(std::unique_ptr<IBridgeResource> resource) {
  take_child(_resource, std::move(resource), this);
}
void ClipAction::take_body_object(std::unique_ptr<IDomainObject> body_object) {
  take_child(_body_object, std::move(body_object), this);
}

bool ClipAction::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_CLIP_ACTION || DomainObject::is_of_type(type);
}

ClipAction* ClipAction::clone() const {
  auto* copy = new ClipAction(_address.get(), _method.get(), _body.get(), _action_type, _username.get(),
                              _device.get(), _resource.get(), _body_object.get());
  // The constructor takes no parent, so it is carried over here; the cloned children already have
  // the copy as their parent, not this action.
  copy->set_parent(get_parent());
  return copy;
}

// Copies the text values and the action type but leaves out the three children: a null child
// equals the still empty field, so store_child returns at once.
std::unique_ptr<ClipAction> ClipAction::unresolved_copy() const {
  auto copy = std::make_unique<ClipAction>(_address.get(), _method.get(), _body.get(), _action_type,
                                           _username.get(), nullptr, nullptr, nullptr);
  copy->set_parent(get_parent());
  return copy;
}

// The delta takes the other action's value wherever the two differ: with "PUT" here and "POST"
// there, it holds "POST". The action type and the children are not compared.
std::unique_ptr<IDomainObject> ClipAction::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<ClipAction>();
  const auto* action = dynamic_cast<const ClipAction*>(other);
  // A null or foreign object gives an empty delta, just as an equal action does, so equals checks
  // the type itself first.
  if (action == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), action->get_identifier())) {
    delta->set_identifier(action->get_identifier());
  }
  if (!clip::is_equal(_address.get(), action->_address.get())) {
    delta->set_address(action->_address.get());
  }
  if (!clip::is_equal(_method.get(), action->_method.get())) {
    delta->set_method(action->_method.get());
  }
  if (!clip::is_equal(_body.get(), action->_body.get())) {
    delta->set_body(action->_body.get());
  }
  if (!clip::is_equal(_username.get(), action->_username.get())) {
    delta->set_username(action->_username.get());
  }
  return delta;
}

// Looks at the same text values that get_deltas fills in; the action type and the children do not
// count.
bool ClipAction::is_empty() const {
  return DomainObject::is_empty() && _address == nullptr && _method == nullptr && _body == nullptr &&
         _username == nullptr;
}

bool ClipAction::equals(const IDomainObject& other) const {
  const auto* action = dynamic_cast<const ClipAction*>(&other);
  if (action == nullptr) {
    return false;
  }
  // The same values field by field leave both deltas empty; only a
  // difference needs the deltas to tell whether it counts.
  if (typeid(*this) == typeid(ClipAction) && typeid(other) == typeid(ClipAction) &&
      clip::is_equal(get_identifier(), action->get_identifier()) &&
      clip::is_equal(_address.get(), action->_address.get()) && clip::is_equal(_method.get(), action->_method.get()) &&
      clip::is_equal(_body.get(), action->_body.get()) && clip::is_equal(_username.get(), action->_username.get())) {
    // The typeid checks keep this shortcut to plain ClipActions, since a subclass may override
    // get_deltas to compare more.
    return true;
  }
  // Both directions are needed: if only this action has a body, the first delta gets a null body
  // and stays empty, while the second one carries the body and shows the difference.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode ClipAction::update_internal(const IDomainObject* /*other*/) { return RETURN_CODE_NOT_SUPPORTED; }

}  // namespace zubsdk
