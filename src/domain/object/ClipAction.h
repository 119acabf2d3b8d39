// ClipAction is one command of a rule or a schedule (DOMAIN_TYPE_CLIP_ACTION):
// a CLIP request the bridge sends to itself, given as an address (normally
// "/api/" + user name + the resource path), a method ("GET", "PUT", "POST"
// or "DELETE") and a JSON body text, together with what it was resolved to
// in the model: the addressed device or resource and the body as a model
// object (a state, configuration, resource or scene).
//
// The sub address is derived from the address: the path after the user name
// when the address has the "/api/" prefix, else the whole address.
//
// Where it departs from the value pattern (BridgeResource.h):
// - an action has no identifier of its own: clone does not carry one;
// - deltas and equality look at the identifier, address, method, body and
//   user name only, so two actions that differ only in their kind, device,
//   resource or body object are equal;
// - update_internal answers RETURN_CODE_NOT_SUPPORTED for every argument.
//
// Ownership: every field is owned; the device, resource and body object are
// copies whose parent is the action. A bridge given as device leaves the
// device none (a bridge is never copied: its clone answers null). Getters
// return the held pointers, valid until the field changes. Addresses and
// user names carry bridge user names: nothing here logs them.
//
// Not locked; see IDomainObject.h.
#pragma once

#include <memory>

#include "src/domain/object/ClipActionType.h"
#include "src/domain/object/DomainObject.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"

namespace zubsdk {

class ClipAction : public DomainObject {
 public:
  // The prefix of an address that carries a user name.
  static constexpr const char* ADDRESS_BASE_PATH = "/api/";

  // Nothing held, kind CLIP_ACTION_TYPE_NONE.
  ClipAction();
  // Copies of method, body and user name, the kind, then device, resource
  // and body object through their setters, then the address through
  // set_address. Null: absent.
  ClipAction(const clip::String* address, const clip::String* method, const clip::String* body,
             ClipActionType action_type, const clip::String* username, const IDevice* device,
             const IBridgeResource* resource, const IDomainObject* body_object);

  ~ClipAction() override;

  ClipAction& operator=(const ClipAction&) = delete;

  const clip::String* get_address() const { return _address.get(); }
  // Stores a copy of address (null clears) and derives the sub address from
  // it: for a set text holding "/api/", the text from the first "/" after
  // the user name that follows it, when there is one; otherwise a copy of
  // the address. The pointer already held changes neither field.
  void set_address(const clip::String* address);
  const clip::String* get_sub_address() const { return _sub_address.get(); }
  const clip::String* get_method() const { return _method.get(); }
  void set_method(const clip::String* method);
  const clip::String* get_body() const { return _body.get(); }
  void set_body(const clip::String* body);
  ClipActionType get_action_type() const { return _action_type; }
  void set_action_type(ClipActionType action_type) { _action_type = action_type; }
  const clip::String* get_username() const { return _username.get(); }
  void set_username(const clip::String* username);

  const IDevice* get_device() const { return _device.get(); }
  // Stores a copy with the action as parent (null clears; a bridge, whose
  // clone is null, leaves none).
  void set_device(const IDevice* device);
  const IBridgeResource* get_resource() const { return _resource.get(); }
  // Stores a copy with the action as parent (null clears).
  void set_resource(const IBridgeResource* resource);
  const IDomainObject* get_body_object() const { return _body_object.get(); }
  // Stores a copy with the action as parent (null clears).
  void set_body_object(const IDomainObject* body_object);
  // The same three, taking a new object over instead of copying it: for the
  // resolution of a rule's or schedule's actions, whose lookups are copies
  // already (each is owned by the action from now on; null clears).
  void take_device(std::unique_ptr<IDevice> device);
  void take_resource(std::unique_ptr<IBridgeResource> resource);
  void take_body_object(std::unique_ptr<IDomainObject> body_object);

  // 143, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;
  // Every field copied again (device, resource and body object too), the
  // same parent; no identifier.
  ClipAction* clone() const override;
  // A copy of what the action sends (address, method, body, kind and user
  // name), the same parent, without the device, resource and body object it
  // was resolved to: for writers of the action's text, which read none of
  // them. Those three are most of what copying a resolved action costs.
  std::unique_ptr<ClipAction> unresolved_copy() const;
  // A new ClipAction with other's differing identifier, address (its sub
  // address following), method, body and user name.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;
  // No identifier, address, method, body or user name.
  bool is_empty() const override;
  // other is a ClipAction and both deltas are empty.
  bool equals(const IDomainObject& other) const override;
  // RETURN_CODE_NOT_SUPPORTED always; nothing changes.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::String> _address;
  clip::Held<clip::String> _sub_address;
  clip::Held<clip::String> _method;
  clip::Held<clip::String> _body;
  ClipActionType _action_type = CLIP_ACTION_TYPE_NONE;
  clip::Held<clip::String> _username;
  std::unique_ptr<IDevice> _device;                // parent: this action
  std::unique_ptr<IBridgeResource> _resource;      // parent: this action
  std::unique_ptr<IDomainObject> _body_object;     // parent: this action
};

}  // namespace zubsdk
