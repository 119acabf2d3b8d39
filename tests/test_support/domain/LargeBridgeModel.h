// LargeBridgeModel builds the model objects of a large bridge from
// ModelSamples, for tests and benchmarks of the bridge state: the sizes of
// LargeBridgeSize (100 lights, 50 groups, 300 scenes, 200 sensors, 100 rules
// and 100 schedules at factor 1), with the identifiers LargeBridgeText gives
// the same resources, so a model and a document of one size describe the
// same bridge's resources.
//
// Every builder returns new objects the caller owns, without parent, in the
// order of the kind's identifiers. Deterministic; any thread.
#pragma once

#include <memory>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "support/std/UniqueVectorPtr.h"
#include "test_support/domain/LargeBridgeText.h"

namespace zub_test {

class LargeBridgeModel {
 public:
  using Objects = zubsdk_lib::UniqueVectorPtr<zubsdk::IDomainObject>;

  LargeBridgeModel() = delete;

  // Sample lights (ModelSamples::light_point).
  static Objects lights(const LargeBridgeSize& size);
  // Sample groups of three lights each, lights of the model.
  static Objects groups(const LargeBridgeSize& size);
  // Sample scenes of three lights each.
  static Objects scenes(const LargeBridgeSize& size);
  // Sensors of the test family (ModelSamples::test_family_sensor).
  static Objects sensors(const LargeBridgeSize& size);
  // Sample rules (three conditions, two actions each).
  static Objects rules(const LargeBridgeSize& size);
  // Sample schedules.
  static Objects schedules(const LargeBridgeSize& size);

  // Every kind above, in the order lights, groups, scenes, sensors, rules,
  // schedules.
  static Objects all(const LargeBridgeSize& size);

  // A bridge state (persistence disabled) holding all(size).
  static std::unique_ptr<zubsdk::BridgeState> state(const LargeBridgeSize& size);
};

}  // namespace zub_test
