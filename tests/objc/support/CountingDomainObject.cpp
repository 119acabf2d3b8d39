/*
 * A domain object that counts its living instances and its equals calls in process-wide atomics.
 * Tests should compare differences, since the counters are never reset.
 */
#include "objc/support/CountingDomainObject.h"

#include <atomic>

#include "src/domain/types/clip/String.h"

namespace zub_test {
namespace {

std::atomic<int64_t> counting_object_live_count{0};
std::atomic<int64_t> counting_object_equals_calls{0};

}  // namespace

// The temporary String lives until the base constructor returns, so its pointer is good for that
// call only. A null identifier is passed on as null.
CountingDomainObject::CountingDomainObject(const char* identifier)
    : DomainObject(identifier == nullptr ? nullptr : std::make_unique<zubsdk::clip::String>(identifier).get()) {
  ++counting_object_live_count;
}

// Copies are counted as well; otherwise destroying a clone would push the live count below the
// true number.
CountingDomainObject::CountingDomainObject(const CountingDomainObject& other)
    : IDomainObject(other), DomainObject(other.get_type(), other.get_identifier()) {
  set_parent(other.get_parent());
  ++counting_object_live_count;
}

CountingDomainObject::~CountingDomainObject() {
  end_fetch();
  --counting_object_live_count;
}

int64_t CountingDomainObject::live() {
  return counting_object_live_count.load();
}

int64_t CountingDomainObject::equals_calls() {
  return counting_object_equals_calls.load();
}

bool CountingDomainObject::equals(const zubsdk::IDomainObject& other) const {
  ++counting_object_equals_calls;
  return DomainObject::equals(other);
}

CountingDomainObject* CountingDomainObject::clone() const {
  return new CountingDomainObject(*this);
}

// Ignores the other object and answers a new one without identifier, which counts as live until
// released.
std::unique_ptr<zubsdk::IDomainObject> CountingDomainObject::get_deltas(const zubsdk::IDomainObject* /*other*/) const {
  return std::make_unique<CountingDomainObject>(nullptr);
}

}  // namespace zub_test
