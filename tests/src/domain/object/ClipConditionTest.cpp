/*
 * Checks a clip condition as an owner of its parts: a bridge device is held by reference, while a
 * light point or group is copied and gets the condition as parent. The tests build conditions from
 * ModelSamples, change them through the setters, then look at equals, get_deltas, clone and
 * update_internal. Pointer comparisons tell a copy from a reference, and content comparisons tell
 * whether the copy is right. The last test hands the same type to the shared domain object
 * contract, which needs factories, a mutator and getter/setter pairs.
 */
#include "src/domain/object/ClipCondition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "src/domain/types/ClipConditionAttributes.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

// A condition on the bridge's configuration: the bridge held by reference.
std::unique_ptr<ClipCondition> bridge_condition(const IDevice* bridge) {
  // Both texts are locals passed by pointer, so the returned condition is usable later only
  // because it does not depend on them staying alive.
  const clip::String address("/config/localtime");
  const clip::String value("T07:00:00/T08:00:00");
  return std::make_unique<ClipCondition>(&address, &clip::ClipConditionOperator::IN, &value,
                                         &ClipConditionAttributes::Bridge::Configuration::LOCAL_TIME, bridge, nullptr);
}

TEST(ClipConditionTest, ABridgeDeviceIsReferredToNeverCopiedOrDeleted) {
  // Declared first and on the stack, so it outlives the conditions below, and a mistaken delete of
  // it would be an invalid free.
  zub_test::RecordingBridge bridge;
  auto condition = bridge_condition(&bridge);
  EXPECT_EQ(static_cast<const IDevice*>(&bridge), condition->get_device());

  // clone returns a raw pointer that the caller owns, hence the immediate wrap.
  std::unique_ptr<ClipCondition> copy(condition->clone());
  EXPECT_EQ(static_cast<const IDevice*>(&bridge), copy->get_device());
  // The bridge's equals answers false even for itself; the condition
  // compares its device by identity first.
  EXPECT_FALSE(bridge.equals(bridge));
  EXPECT_TRUE(copy->equals(*condition));
  EXPECT_TRUE(condition->equals(*copy));
  // The delta must use the same identity check as equals. If it asked the bridge's own equals, the
  // bridge would count as changed and the delta would not be empty.
  EXPECT_TRUE(condition->get_deltas(copy.get())->is_empty());

  // Clearing, replacing and deleting leave the bridge alone (ASan reports a
  // delete of the bridge, which lives on this stack).
  copy->set_device(nullptr);
  EXPECT_EQ(nullptr, copy->get_device());
  copy->set_device(&bridge);
  // The light point is a temporary that dies at the end of this statement, so the condition must
  // take its own copy; the parent check below reads that copy afterwards.
  copy->set_device(ModelSamples::light_point(1).get());
  EXPECT_NE(static_cast<const IDevice*>(&bridge), copy->get_device());
  EXPECT_EQ(static_cast<const IDomainObject*>(copy.get()), copy->get_device()->get_parent());
  copy->set_device(&bridge);  // the owned copy is deleted, the bridge referred to
  copy.reset();
  condition.reset();
  // Both conditions are gone here, and the bridge must still answer.
  EXPECT_EQ(zubsdk::DOMAIN_TYPE_BRIDGE, bridge.get_type());

  // A delta toward the bridge condition refers to the bridge as well.
  const auto on_light = bridge_condition(ModelSamples::light_point(2).get());
  // The pair differs in its device alone: on_light holds a copy of light point 2, on_bridge refers
  // to the bridge.
  const auto on_bridge = bridge_condition(&bridge);
  const auto delta = on_light->get_deltas(on_bridge.get());
  // get_deltas returns a base type. The reference form of dynamic_cast throws on a wrong type, so
  // the test fails instead of reading through null.
  EXPECT_EQ(static_cast<const IDevice*>(&bridge), dynamic_cast<const ClipCondition&>(*delta).get_device());
  EXPECT_FALSE(on_light->equals(*on_bridge));
}

// Two equal samples are built per row, each is changed by its own function, and equals must give
// the same answer from both sides.
TEST(ClipConditionTest, EqualityRows) {
  // A String object without a text. It is not the same as a null pointer: the row with null on one
  // side and this on the other expects inequality.
  const clip::String unset;
  const clip::String other_text("other");
  const ClipConditionAttribute other_path{CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_BOOLEAN, "state/reachable"};
  // Keeps the sample's path "state/on", so this row fails if equals looks at the path and ignores
  // the value kind.
  const ClipConditionAttribute other_kind{CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_INTEGER, "state/on"};
  const clip::ClipConditionOperator unset_operator;
  const struct {
    const char* label;
    // The functions may capture the locals above by reference, since the table and the loop end
    // before those locals do.
    std::function<void(ClipCondition&)> mine;
    std::function<void(ClipCondition&)> theirs;
    bool equal;
  } cases[] = {
      {"same", [](ClipCondition&) {}, [](ClipCondition&) {}, true},
      {"attribute path text", [](ClipCondition&) {}, [&](ClipCondition& c) { c.set_condition_attribute(&other_path); },
       false},
      {"attribute value kind", [](ClipCondition&) {},
       [&](ClipCondition& c) { c.set_condition_attribute(&other_kind); }, false},
      {"both values unset", [&](ClipCondition& c) { c.set_value(&unset); },
       [&](ClipCondition& c) { c.set_value(&unset); }, true},
      {"null value against unset", [](ClipCondition& c) { c.set_value(nullptr); },
       [&](ClipCondition& c) { c.set_value(&unset); }, false},
      {"value", [](ClipCondition&) {}, [&](ClipCondition& c) { c.set_value(&other_text); }, false},
      {"address", [](ClipCondition&) {}, [&](ClipCondition& c) { c.set_address(&other_text); }, false},
      {"both operators unset", [&](ClipCondition& c) { c.set_operator(&unset_operator); },
       [&](ClipCondition& c) { c.set_operator(&unset_operator); }, true},
      {"unset operator against EQ", [&](ClipCondition& c) { c.set_operator(&unset_operator); },
       [](ClipCondition&) {}, false},
      {"another device", [](ClipCondition&) {},
       [](ClipCondition& c) { c.set_device(ModelSamples::light_point(77).get()); }, false},
      {"a device against none", [](ClipCondition&) {}, [](ClipCondition& c) { c.set_device(nullptr); }, false},
      {"a resource against none", [](ClipCondition&) {},
       [](ClipCondition& c) { c.set_resource(ModelSamples::group(2).get()); }, false},
      {"equal resources", [](ClipCondition& c) { c.set_resource(ModelSamples::group(2).get()); },
       [](ClipCondition& c) { c.set_resource(ModelSamples::group(2).get()); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Fresh samples for each row keep one row's changes out of the next.
    const auto mine = ModelSamples::clip_condition(1);
    const auto theirs = ModelSamples::clip_condition(1);
    c.mine(*mine);
    c.theirs(*theirs);
    EXPECT_EQ(c.equal, mine->equals(*theirs));
    EXPECT_EQ(c.equal, theirs->equals(*mine));
  }
}

// A delta carries the other side's value where the two differ. A null field has two meanings: the
// values are equal, or the other side has none, so a delta cannot express a removal.
TEST(ClipConditionTest, DeltaRules) {
  const auto mine = ModelSamples::clip_condition(1);
  const auto theirs = ModelSamples::clip_condition(2);
  // Clearing these two on the target makes the first delta show the "other lacks one" case, and
  // the reverse delta show the "other has one" case.
  theirs->set_device(nullptr);
  theirs->set_condition_attribute(nullptr);
  const auto delta = mine->get_deltas(theirs.get());
  const auto& condition_delta = dynamic_cast<const ClipCondition&>(*delta);
  EXPECT_STREQ("/lights/2/state/on", condition_delta.get_address()->get());
  EXPECT_STREQ("true", condition_delta.get_value()->get());
  EXPECT_EQ(nullptr, condition_delta.get_operator());  // equal
  EXPECT_EQ(nullptr, condition_delta.get_device());    // other lacks one
  EXPECT_EQ(nullptr, condition_delta.get_condition_attribute());

  // Toward a condition with a device and attribute, the delta carries copies.
  const auto back = theirs->get_deltas(mine.get());
  const auto& back_delta = dynamic_cast<const ClipCondition&>(*back);
  // Stops the test here if there is no device, because the next lines dereference it.
  ASSERT_NE(nullptr, back_delta.get_device());
  EXPECT_NE(mine->get_device(), back_delta.get_device());
  // The copied device belongs to the delta, not to the condition it was copied from.
  EXPECT_EQ(static_cast<const IDomainObject*>(&back_delta), back_delta.get_device()->get_parent());
  ASSERT_NE(nullptr, back_delta.get_condition_attribute());
  EXPECT_STREQ("state/on", back_delta.get_condition_attribute()->path);
}

// Passing a setter the pointer it already holds must be a no-op. A setter that deleted the old
// value before copying the new one would read freed memory.
TEST(ClipConditionTest, SettersGivenTheirOwnPointersKeepThem) {
  const auto condition = ModelSamples::clip_condition(1);
  // The sample has no resource of its own, so one is added to cover that setter too.
  condition->set_resource(ModelSamples::group(1).get());
  const IDevice* device = condition->get_device();
  const ClipConditionAttribute* attribute = condition->get_condition_attribute();
  const IBridgeResource* resource = condition->get_resource();
  condition->set_device(condition->get_device());
  condition->set_condition_attribute(condition->get_condition_attribute());
  condition->set_resource(condition->get_resource());
  EXPECT_EQ(device, condition->get_device());
  EXPECT_EQ(attribute, condition->get_condition_attribute());
  EXPECT_EQ(resource, condition->get_resource());
  // Equal addresses alone would not show that the objects are still intact, so their contents are
  // read as well.
  EXPECT_STREQ("state/on", condition->get_condition_attribute()->path);
  EXPECT_TRUE(condition->get_device()->equals(*ModelSamples::light_point(1)));
}

TEST(ClipConditionTest, CloneAndMerges) {
  const auto condition = ModelSamples::clip_condition(1);
  condition->set_resource(ModelSamples::group(1).get());
  const clip::String identifier("9");
  condition->set_identifier(&identifier);
  const std::unique_ptr<ClipCondition> copy(condition->clone());
  // The identifier is the one part set here that a clone leaves out.
  EXPECT_EQ(nullptr, copy->get_identifier());
  EXPECT_NE(condition->get_device(), copy->get_device());
  EXPECT_NE(condition->get_resource(), copy->get_resource());
  EXPECT_EQ(static_cast<const IDomainObject*>(copy.get()), copy->get_resource()->get_parent());
  EXPECT_NE(condition->get_condition_attribute(), copy->get_condition_attribute());

  // Merging is refused whatever the argument, with the same code for another condition and for
  // null.
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, copy->update_internal(ModelSamples::clip_condition(3).get()));
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, copy->update_internal(nullptr));
  EXPECT_TRUE(ClipCondition().is_empty());
  EXPECT_TRUE(copy->is_of_type(DOMAIN_TYPE_CLIP_CONDITION));
}

TEST(ClipConditionTest, Contract) {
  zub_test::DomainObjectContract<ClipCondition> contract;
  // A full object needs the device from the sample and the added group, so that both children
  // exist when the contract looks at them.
  contract.make_full = [] {
    auto condition = ModelSamples::clip_condition(1);
    condition->set_resource(ModelSamples::group(1).get());
    return condition;
  };
  // The value differs from the sample's, which makes the changed condition unequal to an unchanged
  // one.
  contract.mutate = [](ClipCondition& condition) {
    const clip::String value("maybe");
    condition.set_value(&value);
  };
  contract.make_other = [] { return std::unique_ptr<IDomainObject>(ModelSamples::clip_action()); };
  // The attribute is a plain kind and path without a parent, so the device and the resource are
  // the children to list.
  contract.children = [](const ClipCondition& condition) {
    return std::vector<const IDomainObject*>{condition.get_device(), condition.get_resource()};
  };
  // Each entry pairs a getter with its setter, so the contract can feed a field its own current
  // pointer.
  contract.self_setters = {
      zub_test::self_setter<ClipCondition>("address", &ClipCondition::get_address, &ClipCondition::set_address),
      zub_test::self_setter<ClipCondition>("operator", &ClipCondition::get_operator, &ClipCondition::set_operator),
      zub_test::self_setter<ClipCondition>("value", &ClipCondition::get_value, &ClipCondition::set_value),
      zub_test::self_setter<ClipCondition>("attribute", &ClipCondition::get_condition_attribute,
                                           &ClipCondition::set_condition_attribute),
      zub_test::self_setter<ClipCondition>("device", &ClipCondition::get_device, &ClipCondition::set_device),
      zub_test::self_setter<ClipCondition>("resource", &ClipCondition::get_resource, &ClipCondition::set_resource),
  };
  contract.merge = zub_test::MergeKind::REFUSED;
  contract.null_merge_code = RETURN_CODE_NOT_SUPPORTED;
  contract.other_merge_code = RETURN_CODE_NOT_SUPPORTED;
  // The assignments above just describe the type; the checking is done by this call.
  zub_test::expect_domain_object_contract(contract);
}

}  // namespace
