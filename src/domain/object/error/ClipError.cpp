/*
 * Implements an error entry that owns copies of its type, address and description. Construction
 * copies what is given, clone() feeds the held values back through the same constructor, and
 * equals() compares value by value.
 */
#include "src/domain/object/error/ClipError.h"

#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"

namespace zubsdk {

namespace {

using value_copy::copy_of;

}  // namespace

ClipError::ClipError(const clip::String* identifier, const clip::ErrorType* error_type,
                     const clip::String* error_address, const clip::String* error_description)
    : Error(DOMAIN_TYPE_CLIP_ERROR, identifier),
      _error_type(copy_of(error_type)),
      _error_address(copy_of(error_address)),
      _error_description(copy_of(error_description)) {}

ClipError::~ClipError() { end_fetch(); }

bool ClipError::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_CLIP_ERROR || Error::is_of_type(type); }

// The constructor copies the identifier and the three values, so the clone shares none of them. It
// takes no parent, which is therefore set afterwards; without that step the clone would lose it.
ClipError* ClipError::clone() const {
  auto* copy = new ClipError(get_identifier(), _error_type.get(), _error_address.get(), _error_description.get());
  copy->set_parent(get_parent());
  return copy;
}

bool ClipError::equals(const IDomainObject& other) const {
  // The cast gives null for an object of another class, and the null test must come first because
  // the later comparisons dereference the result.
  const auto* error = dynamic_cast<const ClipError*>(&other);
  return error != nullptr && clip::is_equal(get_identifier(), error->get_identifier()) &&
         clip::is_equal(_error_type.get(), error->_error_type.get()) &&
         clip::is_equal(_error_address.get(), error->_error_address.get()) &&
         clip::is_equal(_error_description.get(), error->_error_description.get());
}

}  // namespace zubsdk
