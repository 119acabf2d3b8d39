/*
 * Checks the object that tells how much room a bridge has left, and the per-kind objects it holds.
 * The container maps a resource kind to a capabilities object, which is a plain base object or a
 * rule, scene or sensor variant with further counts. Contract tests run the shared checks over
 * each class, and the later tests pin where the classes depart from them. The container merges by
 * kind and gives the other side's whole content as its delta, while the per-kind objects copy
 * absent values too and compare by class.
 */
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeRuleCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSceneCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"
#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;

// At namespace scope these can be used by the lambdas without a capture, and their addresses stay
// valid for as long as the tests run.
const clip::Integer ONE(1);
const clip::Integer TWO(2);
const clip::Integer THREE(3);
const clip::Integer NINE(9);
const clip::Date WHEN{zubsdk_lib::Date(uint64_t{1700000000000})};

// ---------------------------------------------------------------- contract

template <typename T>
void expect_per_kind_contract(std::function<std::unique_ptr<T>()> make_full,
                              std::function<std::unique_ptr<IDomainObject>()> make_other) {
  // Fills in the shared contract for one per-kind class. The caller supplies a full object and an
  // object of a class that T must refuse; how T is changed follows from the type itself.
  zub_test::DomainObjectContract<T> contract;
  contract.make_full = make_full;
  // No setters: a merge from a different object changes it.
  contract.mutate = [](T& object) {
    // The constructors take different arguments, so if constexpr compiles just the branch that
    // fits T. The branches all use nine for the available resources where the full objects hold
    // one, and leave the date null, so the merge is sure to change something.
    const std::unique_ptr<T> changed = [] {
      if constexpr (std::is_same<T, BridgeRuleCapabilities>::value) {
        return std::make_unique<T>(&NINE, nullptr, &NINE, nullptr);
      } else if constexpr (std::is_same<T, BridgeSceneCapabilities>::value) {
        return std::make_unique<T>(&NINE, nullptr, nullptr);
      } else if constexpr (std::is_same<T, BridgeSensorCapabilities>::value) {
        // PerSubType is spelled out because make_unique cannot deduce a type from a bare braced
        // list.
        return std::make_unique<T>(&NINE, BridgeSensorCapabilities::PerSubType{&NINE, nullptr, nullptr}, nullptr);
      } else {
        return std::make_unique<T>(&NINE, nullptr);
      }
    }();
    // A fatal assertion returns from the enclosing function without a value, so it needs a lambda
    // that returns void. It ends this lambda, not the test.
    ASSERT_EQ(RETURN_CODE_SUCCESS, object.update_internal(changed.get()));
  };
  contract.make_other = make_other;
  contract.delta = zub_test::DeltaKind::NULL_FOR_OTHERS;
  zub_test::expect_domain_object_contract(contract);
}

TEST(BridgeCapabilitiesContractTest, EveryClassKeepsTheContractWithItsDepartures) {
  {
    SCOPED_TRACE("resource capabilities");
    expect_per_kind_contract<BridgeResourceCapabilities>(
        [] { return std::make_unique<BridgeResourceCapabilities>(&ONE, &WHEN); },
        // The base class merges any capabilities (tested below), so the
        // refused class is another resource.
        [] { return std::make_unique<WhitelistEntry>(); });
  }
  {
    SCOPED_TRACE("rule capabilities");
    // The refused object is of the direct base class: a derived object does not accept base values
    // alone.
    expect_per_kind_contract<BridgeRuleCapabilities>(
        [] { return std::make_unique<BridgeRuleCapabilities>(&ONE, &TWO, &THREE, &WHEN); },
        [] { return std::make_unique<BridgeResourceCapabilities>(&ONE, &WHEN); });
  }
  {
    SCOPED_TRACE("scene capabilities");
    // Here the refused object is a sibling class, which shares the base but has other counts.
    expect_per_kind_contract<BridgeSceneCapabilities>(
        [] { return std::make_unique<BridgeSceneCapabilities>(&ONE, &TWO, &WHEN); },
        [] { return std::make_unique<BridgeRuleCapabilities>(&ONE, &TWO, &THREE, &WHEN); });
  }
  {
    SCOPED_TRACE("sensor capabilities");
    expect_per_kind_contract<BridgeSensorCapabilities>(
        [] {
          return std::make_unique<BridgeSensorCapabilities>(&ONE, BridgeSensorCapabilities::PerSubType{&ONE, &TWO, &THREE},
                                                            &WHEN);
        },
        [] { return std::make_unique<BridgeResourceCapabilities>(&ONE, &WHEN); });
  }
  {
    SCOPED_TRACE("capabilities");
    // Built by hand because the container differs from the per-kind classes in three ways: it has
    // children, its delta is the whole other object, and it compares by its own rule.
    zub_test::DomainObjectContract<BridgeCapabilities> contract;
    contract.make_full = [] { return ModelSamples::capabilities(1); };
    contract.mutate = [](BridgeCapabilities& capabilities) {
      const BridgeResourceCapabilities fewer(&NINE, &WHEN);
      // Entries holds non-const pointers, hence the cast. Both fewer and changed end with this
      // lambda, so the merged object must hold its own copy of the entry.
      const BridgeCapabilities::Entries lights = {{DOMAIN_TYPE_LIGHT, const_cast<BridgeResourceCapabilities*>(&fewer)}};
      const BridgeCapabilities changed(&lights);
      ASSERT_EQ(RETURN_CODE_SUCCESS, capabilities.update_internal(&changed));
    };
    contract.make_other = [] { return std::make_unique<WhitelistEntry>(); };
    contract.children = [](const BridgeCapabilities& capabilities) {
      std::vector<const IDomainObject*> children;
      for (const auto& entry : capabilities.get_resource_capabilities()) children.push_back(entry.second);
      return children;
    };
    // With this kind of delta even two equal objects give a non-empty one, so an empty delta
    // cannot serve as the test for equality. That is why the next setting names the class's own
    // comparison.
    contract.delta = zub_test::DeltaKind::WHOLE_OTHER;
    contract.equality = zub_test::EqualityKind::OWN;
    zub_test::expect_domain_object_contract(contract);
  }
}

// ---------------------------------------------------------------- capabilities

TEST(BridgeCapabilitiesTest, NullEntriesAreLeftOutAndEntriesAreCopiesParentedHere) {
  // Not const, because Entries takes non-const pointers, although the container must store a copy
  // and leave this object alone.
  BridgeResourceCapabilities lights(&ONE, &WHEN);
  const BridgeCapabilities::Entries entries = {{DOMAIN_TYPE_LIGHT, &lights},
                                               {DOMAIN_TYPE_WHITELIST_ENTRY, nullptr}};
  const BridgeCapabilities capabilities(&entries);
  EXPECT_STREQ("0", capabilities.get_identifier()->get());
  EXPECT_EQ(nullptr, capabilities.get_name());
  EXPECT_EQ(DOMAIN_TYPE_CAPABILITIES, capabilities.get_type());
  EXPECT_EQ(1u, capabilities.get_resource_capabilities().size());
  // A kind given with a null entry looks the same afterwards as a kind that was never given: the
  // lookup returns null and the map has no key for it.
  EXPECT_EQ(nullptr, capabilities.get_resource_capabilities(DOMAIN_TYPE_WHITELIST_ENTRY));
  const BridgeResourceCapabilities* held = capabilities.get_resource_capabilities(DOMAIN_TYPE_LIGHT);
  ASSERT_NE(nullptr, held);
  EXPECT_NE(&lights, held);
  EXPECT_TRUE(held->equals(lights));
  EXPECT_EQ(static_cast<const IDomainObject*>(&capabilities), held->get_parent());
  EXPECT_TRUE(BridgeCapabilities().is_empty());
  EXPECT_TRUE(capabilities.is_of_type(DOMAIN_TYPE_RESOURCE));
}

// The samples are built separately with the same argument, so they are equal without sharing
// objects. The delta must still hold copies of all eight entries, which means that an empty delta
// cannot be used to detect "no change".
TEST(BridgeCapabilitiesTest, EqualCapabilitiesStillGiveADeltaOfAllTheOthersEntries) {
  const auto a = ModelSamples::capabilities(1);
  const auto b = ModelSamples::capabilities(1);
  EXPECT_TRUE(a->equals(*b));
  const auto delta = a->get_deltas(b.get());
  ASSERT_NE(nullptr, delta);
  EXPECT_FALSE(delta->is_empty());
  // A cast to a reference throws if the delta has another class, so no null check is needed after
  // it.
  const auto& typed = dynamic_cast<const BridgeCapabilities&>(*delta);
  EXPECT_EQ(8u, typed.get_resource_capabilities().size());
  for (const auto& entry : b->get_resource_capabilities()) {
    const BridgeResourceCapabilities* copied = typed.get_resource_capabilities(entry.first);
    ASSERT_NE(nullptr, copied);
    // Applied to dereferenced pointers, typeid gives the dynamic class. This catches a copy that
    // has been cut down to the base class and has lost the rule, scene or sensor counts.
    EXPECT_EQ(typeid(*entry.second), typeid(*copied));
    EXPECT_TRUE(copied->equals(*entry.second));
  }
  EXPECT_FALSE(a->equals(*ModelSamples::capabilities(2)));

  // Equality also needs the same kinds.
  BridgeResourceCapabilities same(&ONE, &WHEN);
  const BridgeCapabilities::Entries as_lights = {{DOMAIN_TYPE_LIGHT, &same}};
  const BridgeCapabilities::Entries as_groups = {{DOMAIN_TYPE_GROUP, &same}};
  // Both maps hold the same values in one entry, and the key alone makes them unequal.
  EXPECT_FALSE(BridgeCapabilities(&as_lights).equals(BridgeCapabilities(&as_groups)));
}

// The merge works on whole entries. The new light entry has no date, and the held one must then
// equal it, so the old date is not kept. The count stays at eight because the light kind was there
// already and the other seven are untouched.
TEST(BridgeCapabilitiesTest, MergeReplacesTheKindsOtherHasAndKeepsTheRest) {
  auto capabilities = ModelSamples::capabilities(1);
  BridgeResourceCapabilities fewer(&NINE, nullptr);
  const BridgeCapabilities::Entries lights = {{DOMAIN_TYPE_LIGHT, &fewer}};
  const BridgeCapabilities update(&lights);
  EXPECT_EQ(RETURN_CODE_SUCCESS, capabilities->update_internal(&update));
  EXPECT_TRUE(capabilities->get_resource_capabilities(DOMAIN_TYPE_LIGHT)->equals(fewer));
  // The copy belongs to the receiver, so its parent must be the receiver and not the update it
  // came from.
  EXPECT_EQ(capabilities.get(), capabilities->get_resource_capabilities(DOMAIN_TYPE_LIGHT)->get_parent());
  EXPECT_EQ(8u, capabilities->get_resource_capabilities().size());
  // Source and target entries are the same objects here, so freeing the old entry before copying
  // the new one would read freed memory.
  EXPECT_EQ(RETURN_CODE_SUCCESS, capabilities->update_internal(capabilities.get()));  // itself: unchanged
  EXPECT_TRUE(capabilities->get_resource_capabilities(DOMAIN_TYPE_LIGHT)->equals(fewer));
}

// ---------------------------------------------------------------- per kind

TEST(BridgeResourceCapabilitiesTest, RuleMergeFromAnObjectWithoutActionsClearsThem) {
  // Absent values are taken over as well: actions go from three to null and the date is cleared.
  // The conditions still read two because the other object also holds two. To change one count,
  // the caller must therefore pass an object with the remaining values filled in.
  BridgeRuleCapabilities rules(&ONE, &TWO, &THREE, &WHEN);
  const BridgeRuleCapabilities without_actions(&ONE, &TWO, nullptr, nullptr);
  EXPECT_EQ(RETURN_CODE_SUCCESS, rules.update_internal(&without_actions));
  EXPECT_EQ(nullptr, rules.get_available_actions());
  EXPECT_EQ(nullptr, rules.get_last_updated());
  EXPECT_TRUE(*rules.get_available_conditions() == 2);
}

// The base part accepts any capabilities, so a derived merge has to check the class before handing
// over to it. Otherwise the available resources would already have gone from one to nine by the
// time the merge was refused.
TEST(BridgeResourceCapabilitiesTest, ADerivedMergeFromAnotherClassLeavesTheObjectUnchanged) {
  const BridgeResourceCapabilities base(&NINE, nullptr);
  BridgeRuleCapabilities rules(&ONE, &TWO, &THREE, &WHEN);
  BridgeSceneCapabilities scenes(&ONE, &TWO, &WHEN);
  BridgeSensorCapabilities sensors(&ONE, {&ONE, &TWO, &THREE}, &WHEN);
  const struct {
    const char* label;
    BridgeResourceCapabilities* receiver;
  } cases[] = {{"rules", &rules}, {"scenes", &scenes}, {"sensors", &sensors}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A separate copy, so that the comparison after the refused merge covers the derived counts
    // and the date too.
    const std::unique_ptr<BridgeResourceCapabilities> before(c.receiver->clone());
    EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, c.receiver->update_internal(&base));
    EXPECT_TRUE(*c.receiver->get_available_resources() == 1);
    EXPECT_TRUE(c.receiver->equals(*before));
    EXPECT_EQ(nullptr, c.receiver->get_deltas(&base));
    // The base object gives no delta against a derived one, although it does accept a merge from
    // it, as the end of this test shows. A null delta therefore does not mean that a merge would
    // fail.
    EXPECT_EQ(nullptr, base.get_deltas(c.receiver));
  }
  // The base class takes the base values of any capabilities.
  BridgeResourceCapabilities plain(&NINE, nullptr);
  EXPECT_EQ(RETURN_CODE_SUCCESS, plain.update_internal(&rules));
  EXPECT_TRUE(*plain.get_available_resources() == 1);
}

// The counts are given by position, and positions 0, 1 and 2 are the sub types CLIP, ZLL and ZGP.
// Numbers outside that range must give null instead of reading beyond the three.
TEST(BridgeResourceCapabilitiesTest, SensorCountsPerSubType) {
  const BridgeSensorCapabilities sensors(&ONE, {&ONE, &TWO, &THREE}, &WHEN);
  const struct {
    int sub_type;
    const clip::Integer* expected;  // null: none
  } cases[] = {{-1, nullptr}, {0, &ONE}, {1, &TWO}, {2, &THREE}, {3, nullptr}, {-7, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub_type);
    const clip::Integer* held = sensors.get_available_sensors_for_sub_type(static_cast<SensorSubType>(c.sub_type));
    // Null marks a sub type without a count and has to be handled before the values are
    // dereferenced.
    if (c.expected == nullptr) {
      EXPECT_EQ(nullptr, held);
    } else {
      ASSERT_NE(nullptr, held);
      EXPECT_TRUE(*held == *c.expected);
    }
  }
  const auto held = sensors.get_available_sensors_per_sub_type();
  // Compares addresses: the group getter and the single lookup must lead to the same held integer,
  // with ZGP at index 2.
  EXPECT_EQ(sensors.get_available_sensors_for_sub_type(SENSOR_SUB_TYPE_ZGP), held[2]);

  // A delta against an object differing only in the ZLL count holds all three.
  const BridgeSensorCapabilities other_zll(&ONE, {&ONE, &NINE, &THREE}, &WHEN);
  const auto delta = sensors.get_deltas(&other_zll);
  const auto& typed = dynamic_cast<const BridgeSensorCapabilities&>(*delta);
  // The available resources are equal on both sides and stay out. The three sensor counts travel
  // as one group, so the unchanged one and three come along with the nine.
  EXPECT_EQ(nullptr, typed.get_available_resources());
  ASSERT_NE(nullptr, typed.get_available_sensors_for_sub_type(SENSOR_SUB_TYPE_CLIP));
  EXPECT_TRUE(*typed.get_available_sensors_for_sub_type(SENSOR_SUB_TYPE_CLIP) == 1);
  EXPECT_TRUE(*typed.get_available_sensors_for_sub_type(SENSOR_SUB_TYPE_ZLL) == 9);
  EXPECT_TRUE(*typed.get_available_sensors_for_sub_type(SENSOR_SUB_TYPE_ZGP) == 3);

  // An absent count differs from a present one; two absent ones do not.
  const BridgeSensorCapabilities no_zgp(&ONE, {&ONE, &TWO, nullptr}, &WHEN);
  // Three against null makes the groups differ. The null count alone could not make the delta
  // non-empty; the counts that travel with it do.
  EXPECT_FALSE(sensors.get_deltas(&no_zgp)->is_empty());
  EXPECT_TRUE(no_zgp.get_deltas(&no_zgp)->is_empty());
}

// The spelling of this getter is part of the interface, and correcting it would break its callers.
// The type checks show that a scene object answers to its own kind and to the general capabilities
// kind, but not to a sibling's.
TEST(BridgeResourceCapabilitiesTest, SceneLightStatesGetterKeepsItsName) {
  const BridgeSceneCapabilities scenes(&ONE, &TWO, &WHEN);
  ASSERT_NE(nullptr, scenes.get_availabe_light_states());
  EXPECT_TRUE(*scenes.get_availabe_light_states() == 2);
  EXPECT_TRUE(scenes.is_of_type(DOMAIN_TYPE_SCENE_CAPABILITIES));
  EXPECT_TRUE(scenes.is_of_type(DOMAIN_TYPE_RESOURCE_CAPABILITIES));
  EXPECT_FALSE(scenes.is_of_type(DOMAIN_TYPE_RULE_CAPABILITIES));
  // Per-kind objects have no identifier, unlike the container, whose identifier is "0"; they are
  // found through their kind in the map.
  EXPECT_EQ(nullptr, scenes.get_identifier());
}

}  // namespace
