// WhitelistEntry is one user of a bridge (DOMAIN_TYPE_WHITELIST_ENTRY): the
// user name the bridge granted, which is the entry's identifier, the
// application and device it was granted to, when it was created and when it was
// last used. Pairing makes one without user name; the bridge's answer supplies
// it.
//
// The user name is a secret: nothing here logs it, and callers must not
// either.
//
// Where it departs from the resource pattern (BridgeResource.h):
// - The resource name is not used: the constructors leave it absent and
//   clone does not copy one set with set_name (deltas and equals still
//   compare it).
// - update_internal answers RETURN_CODE_NOT_SUPPORTED whatever it is given and
//   changes nothing; so does replace_internal. Entries are replaced whole.
//
// Ownership: the five values are owned; getters return the held pointers.
// Not locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/resource/BridgeResource.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class WhitelistEntry : public BridgeResource {
 public:
  // DOMAIN_TYPE_WHITELIST_ENTRY, nothing held.
  WhitelistEntry();
  // Copies of the values (null gives none); the user name becomes the
  // identifier; no resource name.
  WhitelistEntry(const clip::String* user_name, const clip::String* app_name, const clip::String* device_name,
                 const clip::Date* created, const clip::Date* last_used);
  ~WhitelistEntry() override;

  // The identifier. It is changed only through set_identifier.
  const clip::String* get_user_name() const { return get_identifier(); }

  const clip::String* get_app_name() const { return _app_name.get(); }
  void set_app_name(const clip::String* app_name);
  const clip::String* get_device_name() const { return _device_name.get(); }
  void set_device_name(const clip::String* device_name);
  const clip::Date* get_created() const { return _created.get(); }
  void set_created(const clip::Date* created);
  const clip::Date* get_last_used() const { return _last_used.get(); }
  void set_last_used(const clip::Date* last_used);

  // 101, else BridgeResource's answer.
  bool is_of_type(DomainType type) const override;

  // The identifier, the four values and the same parent; no resource name.
  WhitelistEntry* clone() const override;

  // A new empty entry; when other is one: other's resource name, identifier,
  // app name, device name, created and last used where they differ.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier, no resource name and none of the four values.
  bool is_empty() const override;

  // other is a WhitelistEntry and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // Always RETURN_CODE_NOT_SUPPORTED; nothing changes.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::String> _app_name;
  clip::Held<clip::String> _device_name;
  clip::Held<clip::Date> _created;
  clip::Held<clip::Date> _last_used;
};

}  // namespace zubsdk
