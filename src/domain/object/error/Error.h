// Error is the base of the error objects handed to callbacks beside a
// ReturnCode: ClipError, HttpError, HttpRequestError, PortalConnectionError
// and SDKError. Errors are model objects (lists of them are cloned, compared
// and logged like the rest of the model) but never change once built: every
// kind refuses update_internal and replace_internal with
// RETURN_CODE_NOT_SUPPORTED, get_deltas answers null and is_empty false. Read
// the kind with get_type(); a PortalConnectionError answers
// DOMAIN_TYPE_PORTAL_CONNECTION_ERROR there and still
// is_of_type(DOMAIN_TYPE_HTTP_ERROR).
//
// Lifetime: errors travel in a zubsdk_lib::UniqueVectorPtr<const Error> that
// owns them; whoever keeps one beyond that list clones it. The parent, where
// set, is not owned. Texts given to constructors are copied; a null text is
// stored as an empty one. Not locked: an error is read-only once shared.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"

namespace zubsdk {

class Error : public DomainObject {
 public:
  ~Error() override;

  // DOMAIN_TYPE_ERROR, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // A new error of the same kind with the same values and parent; the caller
  // owns it.
  Error* clone() const override = 0;

  // Always null: errors have no deltas.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // Always false.
  bool is_empty() const override;

  // Always RETURN_CODE_NOT_SUPPORTED; nothing changes.
  ReturnCode update_internal(const IDomainObject* other) override;

 protected:
  Error(DomainType type, const clip::String* identifier) : DomainObject(type, identifier) {}
};

}  // namespace zubsdk
