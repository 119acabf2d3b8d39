/*
 * Gives the error classes their shared answers: no deltas, never empty, and no updates.
 */
#include "src/domain/object/error/Error.h"

namespace zubsdk {

Error::~Error() { end_fetch(); }

// Derived classes test their own type first and then call this, so an error matches its whole
// chain.
bool Error::is_of_type(DomainType type) const { return type == DOMAIN_TYPE_ERROR || DomainObject::is_of_type(type); }

std::unique_ptr<IDomainObject> Error::get_deltas(const IDomainObject* /*other*/) const { return nullptr; }

bool Error::is_empty() const { return false; }

ReturnCode Error::update_internal(const IDomainObject* /*other*/) { return RETURN_CODE_NOT_SUPPORTED; }

}  // namespace zubsdk
