/*
 * Holds one bridge user's record, with the user name stored as the base's identifier and four more
 * values owned here. Values are copied on the way in, and differences are reported as another
 * entry that carries only what changed. Equality rests on those differences being empty in both
 * directions. Merging is refused, so a changed record has to come in as a new entry or through the
 * setters.
 */
#include "src/domain/object/resource/WhitelistEntry.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

using value_copy::copy_of;
using value_copy::store;

WhitelistEntry::WhitelistEntry() : BridgeResource(DOMAIN_TYPE_WHITELIST_ENTRY, nullptr, nullptr) {}

WhitelistEntry::WhitelistEntry(const clip::String* user_name, const clip::String* app_name,
                               const clip::String* device_name, const clip::Date* created,
                               const clip::Date* last_used)
    : BridgeResource(DOMAIN_TYPE_WHITELIST_ENTRY, user_name, nullptr),
      _app_name(copy_of(app_name)),
      _device_name(copy_of(device_name)),
      _created(copy_of(created)),
      _last_used(copy_of(last_used)) {}

WhitelistEntry::~WhitelistEntry() { end_fetch(); }

// These setters copy the argument, and null clears the field. Passing back the pointer from the
// matching getter leaves the value untouched.
void WhitelistEntry::set_app_name(const clip::String* app_name) { store(_app_name, app_name); }
void WhitelistEntry::set_device_name(const clip::String* device_name) { store(_device_name, device_name); }
void WhitelistEntry::set_created(const clip::Date* created) { store(_created, created); }
void WhitelistEntry::set_last_used(const clip::Date* last_used) { store(_last_used, last_used); }

bool WhitelistEntry::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_WHITELIST_ENTRY || BridgeResource::is_of_type(type);
}

WhitelistEntry* WhitelistEntry::clone() const {
  // The constructor takes no resource name, so an entry given one through set_name does not equal
  // its own clone.
  auto* copy = new WhitelistEntry(get_identifier(), _app_name.get(), _device_name.get(), _created.get(),
                                  _last_used.get());
  copy->set_parent(get_parent());
  return copy;
}

std::unique_ptr<IDomainObject> WhitelistEntry::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<WhitelistEntry>();
  const auto* entry = dynamic_cast<const WhitelistEntry*>(other);
  // A null other lands here too, because the cast of null is null. The caller gets an empty entry,
  // not a null pointer, and cannot tell it from a delta without differences.
  if (entry == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_name(), entry->get_name())) {
    delta->set_name(entry->get_name());
  }
  if (!clip::is_equal(get_identifier(), entry->get_identifier())) {
    delta->set_identifier(entry->get_identifier());
  }
  // With "a" here and "b" in other, the delta holds "b"; with "a" here and none in other, it holds
  // nothing for this field. The same goes for the three values below.
  if (!clip::is_equal(_app_name.get(), entry->_app_name.get())) {
    delta->_app_name = copy_of(entry->_app_name.get());
  }
  if (!clip::is_equal(_device_name.get(), entry->_device_name.get())) {
    delta->_device_name = copy_of(entry->_device_name.get());
  }
  if (!clip::is_equal(_created.get(), entry->_created.get())) {
    delta->_created = copy_of(entry->_created.get());
  }
  if (!clip::is_equal(_last_used.get(), entry->_last_used.get())) {
    delta->_last_used = copy_of(entry->_last_used.get());
  }
  return delta;
}

bool WhitelistEntry::is_empty() const {
  return BridgeResource::is_empty() && _app_name == nullptr && _device_name == nullptr && _created == nullptr &&
         _last_used == nullptr;
}

bool WhitelistEntry::equals(const IDomainObject& other) const {
  // The second delta catches values that this entry holds and other lacks, which the first cannot
  // show. The class check keeps the empty delta of a foreign class from passing as equality.
  return dynamic_cast<const WhitelistEntry*>(&other) != nullptr && get_deltas(&other)->is_empty() &&
         other.get_deltas(this)->is_empty();
}

// The argument is not looked at, so null gets this code as well.
ReturnCode WhitelistEntry::update_internal(const IDomainObject* /*other*/) { return RETURN_CODE_NOT_SUPPORTED; }

}  // namespace zubsdk
