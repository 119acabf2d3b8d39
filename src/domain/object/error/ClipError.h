// ClipError is one entry of the "error" list of a CLIP answer: the bridge's
// numeric error type, the address it named and its description, each owned
// and possibly absent (null). DOMAIN_TYPE_CLIP_ERROR. See Error.h for the
// shared contract.
#pragma once

#include <memory>

#include "src/domain/object/error/Error.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/ErrorType.h"

namespace zubsdk {

class ClipError : public Error {
 public:
  // Copies of each non-null argument; null stays absent.
  ClipError(const clip::String* identifier, const clip::ErrorType* error_type, const clip::String* error_address,
            const clip::String* error_description);
  ~ClipError() override;

  // The stored values (owned by the error), or null.
  const clip::ErrorType* get_error_type() const { return _error_type.get(); }
  const clip::String* get_error_address() const { return _error_address.get(); }
  const clip::String* get_error_description() const { return _error_description.get(); }

  // 4, 3, and DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  ClipError* clone() const override;

  // Another ClipError (or one derived from it) with equal identifier, error
  // type, address and description under clip::is_equal. The parent is not
  // compared.
  bool equals(const IDomainObject& other) const override;

 private:
  clip::Held<clip::ErrorType> _error_type;
  clip::Held<clip::String> _error_address;
  clip::Held<clip::String> _error_description;
};

}  // namespace zubsdk
