/*
 * Keeps one capabilities object per kind of resource in an ordered map and owns them all. Entries
 * come in through copy_entries alone, whether from the constructor, a clone, a delta or a merge,
 * so the rules it sets (no null entry, this object as parent) hold for the whole map. The other
 * methods rely on that and use the entries without a null check.
 */
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"

namespace zubsdk {

namespace {

const clip::String IDENTIFIER("0");

}  // namespace

BridgeCapabilities::BridgeCapabilities(const Entries* capabilities)
    : BridgeResource(DOMAIN_TYPE_CAPABILITIES, &IDENTIFIER, nullptr) {
  if (capabilities != nullptr) {
    copy_entries(*capabilities);
  }
}

BridgeCapabilities::~BridgeCapabilities() { end_fetch(); }

// Kinds missing from source, or null in it, keep what is held. With 203 and 107 held and a source
// of 202 and a null 203, the result has a new 202 and the old 203 and 107.
void BridgeCapabilities::copy_entries(const Entries& source) {
  for (const auto& entry : source) {
    if (entry.second == nullptr) {
      continue;
    }
    std::unique_ptr<BridgeResourceCapabilities> copy(entry.second->clone());
    // Parented here rather than to the source's owner, which may go first.
    copy->set_parent(this);
    // Assigning over a held kind destroys the old entry, so pointers to it handed out earlier
    // become invalid.
    _capabilities[entry.first] = std::move(copy);
  }
}

// The map is built anew on each call, so it does not follow later merges; its pointers still
// belong to this object.
BridgeCapabilities::Entries BridgeCapabilities::get_resource_capabilities() const {
  Entries held;
  for (const auto& entry : _capabilities) {
    held.emplace(entry.first, entry.second.get());
  }
  return held;
}

const BridgeResourceCapabilities* BridgeCapabilities::get_resource_capabilities(DomainType type) const {
  const auto found = _capabilities.find(type);
  return found == _capabilities.end() ? nullptr : found->second.get();
}

bool BridgeCapabilities::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_CAPABILITIES || BridgeResource::is_of_type(type);
}

BridgeCapabilities* BridgeCapabilities::clone() const {
  auto* copy = new BridgeCapabilities();
  copy->set_parent(get_parent());
  copy->copy_entries(get_resource_capabilities());
  return copy;
}

std::unique_ptr<IDomainObject> BridgeCapabilities::get_deltas(const IDomainObject* other) const {
  const auto* capabilities = dynamic_cast<const BridgeCapabilities*>(other);
  if (capabilities == nullptr) {
    return nullptr;
  }
  auto delta = std::make_unique<BridgeCapabilities>();
  // Takes all entries without comparing them, which is why equals walks the maps itself and does
  // not test deltas for emptiness.
  delta->copy_entries(capabilities->get_resource_capabilities());
  return delta;
}

bool BridgeCapabilities::is_empty() const {
  for (const auto& entry : _capabilities) {
    if (!entry.second->is_empty()) {
      return false;
    }
  }
  return true;
}

bool BridgeCapabilities::equals(const IDomainObject& other) const {
  const auto* capabilities = dynamic_cast<const BridgeCapabilities*>(&other);
  // Equal sizes must be established before the walk below, which advances theirs without checking
  // for the end. Both maps are sorted by kind, so equal sets of kinds line up pairwise: 107, 202
  // against 202, 203 already fails at the first pair.
  if (capabilities == nullptr || capabilities->_capabilities.size() != _capabilities.size()) {
    return false;
  }
  auto theirs = capabilities->_capabilities.begin();
  for (const auto& mine : _capabilities) {
    if (mine.first != theirs->first || !mine.second->equals(*theirs->second)) {
      return false;
    }
    ++theirs;
  }
  return true;
}

ReturnCode BridgeCapabilities::update_internal(const IDomainObject* other) {
  // The base answers first, so null gets RETURN_CODE_NULL_PARAMETER and not the code for a foreign
  // class.
  const ReturnCode code = BridgeResource::update_internal(other);
  if (code != RETURN_CODE_SUCCESS) {
    return code;
  }
  const auto* capabilities = dynamic_cast<const BridgeCapabilities*>(other);
  if (capabilities == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Merging an object into itself would replace each entry with its clone and invalidate the
  // pointers handed out.
  if (capabilities != this) {
    copy_entries(capabilities->get_resource_capabilities());
  }
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
