/*
 * Builds, copies and compares the value fields of a response by expanding one table,
 * ZUB_CLIP_RESPONSE_KINDS, with a different macro for each job, so a row added there reaches
 * constructors, setters, clone, deltas and emptiness alike. Values are taken in as copies through
 * copy_of or store. Comparison rests on get_deltas and is_empty: equals asks for the delta in both
 * directions and requires both to be empty.
 */
#include "src/domain/object/ClipResponse.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

namespace {

using value_copy::copy_of;

}  // namespace

ClipResponse::ClipResponse() : ClipResponse(nullptr) {}

ClipResponse::ClipResponse(const clip::String* resource_name)
    : DomainObject(DOMAIN_TYPE_CLIP_RESPONSE, nullptr), _resource_name(copy_of(resource_name)) {}

// The value's type alone tells these overloads apart, so a bare nullptr as second argument is
// ambiguous; a null must be passed as a typed pointer.
#define ZUB_CLIP_RESPONSE_CONSTRUCTOR(Type, field, getter, setter)              \
  ClipResponse::ClipResponse(const clip::String* resource_name, Type* value) \
      : ClipResponse(resource_name) {                                           \
    _##field = copy_of<Type>(value);                                            \
  }
ZUB_CLIP_RESPONSE_KINDS(ZUB_CLIP_RESPONSE_CONSTRUCTOR)
#undef ZUB_CLIP_RESPONSE_CONSTRUCTOR

ClipResponse::~ClipResponse() { end_fetch(); }

void ClipResponse::set_resource_name(const clip::String* resource_name) {
  value_copy::store(_resource_name, resource_name);
}

#define ZUB_CLIP_RESPONSE_SETTER(Type, field, getter, setter) \
  void ClipResponse::setter(const Type* value) { value_copy::store(_##field, value); }
ZUB_CLIP_RESPONSE_KINDS(ZUB_CLIP_RESPONSE_SETTER)
#undef ZUB_CLIP_RESPONSE_SETTER

DomainType ClipResponse::get_type() const { return DOMAIN_TYPE_CLIP_RESPONSE; }

bool ClipResponse::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_CLIP_RESPONSE || DomainObject::is_of_type(type);
}

IDomainObject* ClipResponse::get_parent() const { return nullptr; }

void ClipResponse::set_parent(IDomainObject* /*parent*/) {}

// The identifier is left behind, so a response that has one does not equal its own clone.
ClipResponse* ClipResponse::clone() const {
  auto* copy = new ClipResponse(_resource_name.get());
#define ZUB_CLIP_RESPONSE_CLONE(Type, field, getter, setter) copy->_##field = copy_of(_##field.get());
  ZUB_CLIP_RESPONSE_KINDS(ZUB_CLIP_RESPONSE_CLONE)
#undef ZUB_CLIP_RESPONSE_CLONE
  return copy;
}

std::unique_ptr<IDomainObject> ClipResponse::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<ClipResponse>();
  const auto* response = dynamic_cast<const ClipResponse*>(other);
  if (response == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), response->get_identifier())) {
    delta->set_identifier(response->get_identifier());
  }
  if (!clip::is_equal(_resource_name.get(), response->_resource_name.get())) {
    delta->_resource_name = copy_of(response->_resource_name.get());
  }
// A value that other lacks is copied as null, so the delta cannot tell a removed value from an
// unchanged one.
#define ZUB_CLIP_RESPONSE_DELTA(Type, field, getter, setter)         \
  if (!clip::is_equal(_##field.get(), response->_##field.get())) { \
    delta->_##field = copy_of(response->_##field.get());             \
  }
  ZUB_CLIP_RESPONSE_KINDS(ZUB_CLIP_RESPONSE_DELTA)
#undef ZUB_CLIP_RESPONSE_DELTA
  return delta;
}

bool ClipResponse::is_empty() const {
  return get_identifier() == nullptr && _resource_name == nullptr
#define ZUB_CLIP_RESPONSE_ABSENT(Type, field, getter, setter) &&_##field == nullptr
         ZUB_CLIP_RESPONSE_KINDS(ZUB_CLIP_RESPONSE_ABSENT)
#undef ZUB_CLIP_RESPONSE_ABSENT
      ;
}

bool ClipResponse::equals(const IDomainObject& other) const {
  // Tested first because get_deltas answers an empty delta for a foreign type too.
  if (dynamic_cast<const ClipResponse*>(&other) == nullptr) {
    return false;
  }
  // With a string here and none in other, the first delta is empty and only the second shows the
  // difference.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode ClipResponse::update_internal(const IDomainObject* /*other*/) { return RETURN_CODE_NOT_SUPPORTED; }

}  // namespace zubsdk
