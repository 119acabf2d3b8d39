// ResolverRecorder installs itself as ClipDomainObjectResolver's test hook
// while it lives and records every call in order: the kind (condition or
// action), the object and the bridge state. The pointers are the ones passed
// and are only compared, never followed.
//
// One recorder at a time, made and destroyed on the test's own thread while
// no resolution runs; the calls themselves may come from any thread.
#pragma once

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/ClipDomainObjectResolver.h"
#include "test_support/EventRecorder.h"

namespace zub_test {

class ResolverRecorder : public zubsdk::ClipDomainObjectResolver::TestHook {
 public:
  enum class Kind { CONDITION, ACTION };

  struct Call {
    Kind kind;
    const zubsdk::IDomainObject* object;  // the condition or action resolved; not followed
    const zubsdk::IBridgeState* bridge_state;
  };

  ResolverRecorder() { zubsdk::ClipDomainObjectResolver::set_test_hook(this); }
  ~ResolverRecorder() override { zubsdk::ClipDomainObjectResolver::set_test_hook(nullptr); }
  ResolverRecorder(const ResolverRecorder&) = delete;
  ResolverRecorder& operator=(const ResolverRecorder&) = delete;

  EventRecorder<Call> calls;

  void resolve(zubsdk::ClipCondition* condition, zubsdk::IBridgeState* bridge_state) override {
    calls.record(Call{Kind::CONDITION, condition, bridge_state});
  }
  void resolve(zubsdk::ClipAction* action, zubsdk::IBridgeState* bridge_state) override {
    calls.record(Call{Kind::ACTION, action, bridge_state});
  }
};

}  // namespace zub_test
