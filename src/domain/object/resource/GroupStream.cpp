/*
 * Keeps the stream settings of a group and ties the proxy mode to the proxy node: the setters
 * adjust one when the other changes, while construction, cloning and merging store each value as
 * it is given. Deltas are built through those setters, so a delta's mode can come from its node.
 * equals rests on such deltas being empty in both directions.
 */
#include "src/domain/object/resource/GroupStream.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;

constexpr DomainType GroupStream::DOMAIN_TYPE;

GroupStream::GroupStream() : DomainObject(DOMAIN_TYPE, nullptr) {}

// Mode and node are taken as passed, without the adjustment the setters make, which lets clone
// reproduce whatever pair the original holds.
GroupStream::GroupStream(const clip::Boolean* active, const clip::String* owner, const clip::ProxyMode* proxy_mode,
                         const clip::String* proxy_node)
    : DomainObject(DOMAIN_TYPE, nullptr),
      _active(copy_of(active)),
      _owner(copy_of(owner)),
      _proxy_mode(copy_of(proxy_mode)),
      _proxy_node(copy_of(proxy_node)) {}

GroupStream::~GroupStream() { end_fetch(); }

void GroupStream::set_active(const clip::Boolean* active) { store(_active, active); }

void GroupStream::set_owner(const clip::String* owner) { store(_owner, owner); }

void GroupStream::set_proxy_mode(const clip::ProxyMode* proxy_mode) {
  store(_proxy_mode, proxy_mode);
  // Automatic mode keeps no node. The field is reset directly rather than through set_proxy_node,
  // which would call back into this method.
  if (_proxy_mode != nullptr && *_proxy_mode == clip::ProxyMode::AUTO) {
    _proxy_node.reset();
  }
}

void GroupStream::set_proxy_node(const clip::String* proxy_node) {
  store(_proxy_node, proxy_node);
  // A node implies manual mode and its absence automatic mode. For example, setting a node on a
  // stream in automatic mode stores the node first, then switches to manual, which leaves the node
  // in place.
  const clip::ProxyMode& implied = _proxy_node != nullptr ? clip::ProxyMode::MANUAL : clip::ProxyMode::AUTO;
  if (!clip::is_equal(_proxy_mode.get(), &implied)) {
    set_proxy_mode(&implied);
  }
}

bool GroupStream::is_of_type(DomainType type) const { return type == get_type() || DomainObject::is_of_type(type); }

GroupStream* GroupStream::clone() const {
  auto* copy = new GroupStream(_active.get(), _owner.get(), _proxy_mode.get(), _proxy_node.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> GroupStream::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<GroupStream>();
  const auto* stream = dynamic_cast<const GroupStream*>(other);
  if (stream == nullptr) {
    return delta;
  }
  if (!clip::is_equal(_active.get(), stream->_active.get())) {
    delta->_active = copy_of(stream->_active.get());
  }
  if (!clip::is_equal(_owner.get(), stream->_owner.get())) {
    delta->_owner = copy_of(stream->_owner.get());
  }
  if (!clip::is_equal(_proxy_mode.get(), stream->_proxy_mode.get())) {
    delta->set_proxy_mode(stream->_proxy_mode.get());
  }
  if (!clip::is_equal(_proxy_node.get(), stream->_proxy_node.get())) {
    // This comes after the mode, so the node's setter has the last word on it. Going from manual
    // with node a to manual with node b, the modes agree and are skipped above, yet the delta ends
    // up with node b and manual mode.
    delta->set_proxy_node(stream->_proxy_node.get());
  }
  return delta;
}

bool GroupStream::is_empty() const {
  return DomainObject::is_empty() && _active == nullptr && _owner == nullptr && _proxy_mode == nullptr &&
         _proxy_node == nullptr;
}

bool GroupStream::equals(const IDomainObject& other) const {
  return dynamic_cast<const GroupStream*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

ReturnCode GroupStream::update_internal(const IDomainObject* other) {
  const auto* stream = dynamic_cast<const GroupStream*>(other);
  if (stream == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Values that other lacks stay as they are: merging a stream that holds only the active flag
  // leaves owner, mode and node untouched.
  if (stream->_active != nullptr) store(_active, stream->_active.get());
  if (stream->_owner != nullptr) store(_owner, stream->_owner.get());
  if (stream->_proxy_mode != nullptr) store(_proxy_mode, stream->_proxy_mode.get());
  if (stream->_proxy_node != nullptr) store(_proxy_node, stream->_proxy_node.get());
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
