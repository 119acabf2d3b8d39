// A test-only core model object that counts its live instances process-wide,
// so a test sees which wrapper deleted what without relying on the address
// sanitizer alone, and counts the calls of equals. Kind DOMAIN_TYPE_DOMAIN_OBJECT (wrapped as a plain
// YQDDomainObject); equal when the identifiers are equal. Not locked; the
// count is atomic.
#pragma once

#include <cstdint>
#include <memory>

#include "src/domain/object/DomainObject.h"

namespace zub_test {

class CountingDomainObject : public zubsdk::DomainObject {
 public:
  // Copies identifier (none for null).
  explicit CountingDomainObject(const char* identifier);
  CountingDomainObject(const CountingDomainObject& other);
  ~CountingDomainObject() override;
  CountingDomainObject& operator=(const CountingDomainObject&) = delete;

  // Instances alive now.
  static int64_t live();
  // Calls of equals on any instance so far.
  static int64_t equals_calls();

  // A copy with the same identifier and parent; the caller owns it.
  CountingDomainObject* clone() const override;
  std::unique_ptr<zubsdk::IDomainObject> get_deltas(const zubsdk::IDomainObject* other) const override;
  // DomainObject's equality, counted.
  bool equals(const zubsdk::IDomainObject& other) const override;
};

}  // namespace zub_test
