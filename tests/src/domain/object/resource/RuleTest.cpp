/*
 * Checks the rule: its condition and action lists, their parenting, deltas and merges, and the
 * moment at which they are resolved. A recorder logs the resolver calls with kind, object and
 * bridge state, and the expected log is derived from the rule's current lists, so order and object
 * addresses both count. Setting a bridge state as parent triggers resolution, and so does a merge
 * while such a parent is in place; construction, cloning and other parents do not. The list tests
 * separate a missing, an unset and an empty list, and the common domain-object contract is run at
 * the end.
 */
#include "src/domain/object/resource/Rule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "test_support/domain/DomainObjectContract.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/ResolverRecorder.h"
#include "test_support/domain/StubBridgeState.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::ResolverRecorder;
using Kind = ResolverRecorder::Kind;

// The identifier that variant 1 of the sample rule is expected to carry and to keep through
// merges.
const clip::String RULE_ID_1("1");

// Builds a condition list from sample variants in the given order. It starts from an explicit
// empty vector, so no variants gives a set, empty list and not an unset one.
Rule::Conditions conditions_of(const std::vector<int>& variants) {
  Rule::Conditions list(zubsdk_lib::Vector<ClipCondition*>{});
  for (int variant : variants) {
    // The sample is a temporary that ends with this statement, so the list must hold its own copy.
    list.add(ModelSamples::clip_condition(variant).get());
  }
  return list;
}

// The calls expected when the rule's conditions, then its actions, are
// resolved against state.
std::vector<ResolverRecorder::Call> resolution_of(const Rule& rule, const IBridgeState* state) {
  std::vector<ResolverRecorder::Call> calls;
  for (const ClipCondition* condition : rule.get_conditions()->get()) {
    calls.push_back({Kind::CONDITION, condition, state});
  }
  for (const ClipAction* action : rule.get_actions()->get()) {
    calls.push_back({Kind::ACTION, action, state});
  }
  return calls;
}

// Compares the log entry by entry. Objects are matched by address, so a call made for an equal
// copy of a condition does not pass.
void expect_calls(const std::vector<ResolverRecorder::Call>& expected, const ResolverRecorder& recorder) {
  const auto events = recorder.calls.events();
  // Fatal, because the loop indexes both vectors up to the expected size.
  ASSERT_EQ(expected.size(), events.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expected[i].kind, events[i].value.kind);
    EXPECT_EQ(expected[i].object, events[i].value.object);
    EXPECT_EQ(expected[i].bridge_state, events[i].value.bridge_state);
  }
}

// A missing list is skipped, so the same check serves for deltas that carry conditions but no
// actions.
void expect_children_parented(const Rule& rule) {
  if (rule.get_conditions() != nullptr) {
    for (const ClipCondition* condition : rule.get_conditions()->get()) {
      EXPECT_EQ(static_cast<const IDomainObject*>(&rule), condition->get_parent());
    }
  }
  if (rule.get_actions() != nullptr) {
    for (const ClipAction* action : rule.get_actions()->get()) {
      EXPECT_EQ(static_cast<const IDomainObject*>(&rule), action->get_parent());
    }
  }
}

// ---------------------------------------------------------------- resolution

TEST(RuleTest, ABridgeStateParentResolvesConditionsBeforeActions) {
  // Must exist before the rule, so that the zero count below covers construction as well.
  ResolverRecorder recorder;
  zub_test::StubBridgeState state;
  const auto rule = ModelSamples::rule(1, 3, 2);
  EXPECT_EQ(0u, recorder.calls.count());  // construction resolves nothing

  rule->set_parent(&state);
  expect_calls(resolution_of(*rule, &state), recorder);
  EXPECT_EQ(static_cast<IDomainObject*>(&state), rule->get_parent());
}

TEST(RuleTest, OnlyABridgeStateParentResolves) {
  ResolverRecorder recorder;
  const auto rule = ModelSamples::rule(1, 3, 2);
  const auto group = ModelSamples::group(1);
  // A group is a domain object but not a bridge state, so it can be the parent without setting off
  // the resolver. Clearing the parent must not set it off either.
  rule->set_parent(group.get());
  rule->set_parent(nullptr);
  EXPECT_EQ(nullptr, rule->get_parent());
  EXPECT_EQ(0u, recorder.calls.count());
}

TEST(RuleTest, CloneResolvesNothingAndAMergeResolvesAgain) {
  zub_test::StubBridgeState state;
  const auto rule = ModelSamples::rule(1, 3, 2);
  rule->set_parent(&state);

  // Created after the first set_parent, so the log starts empty and shows only what the clone and
  // the merge cause.
  ResolverRecorder recorder;
  const std::unique_ptr<Rule> copy(rule->clone());
  // The copy takes over the parent pointer, yet this does not count as setting a parent: nothing
  // is resolved again.
  EXPECT_EQ(static_cast<IDomainObject*>(&state), copy->get_parent());
  EXPECT_EQ(0u, recorder.calls.count());
  expect_children_parented(*copy);

  const auto newer = ModelSamples::rule(1, 2, 1);
  EXPECT_EQ(RETURN_CODE_SUCCESS, rule->update_internal(newer.get()));
  EXPECT_EQ(2u, rule->get_conditions()->get().size());
  // The expected calls are read from the rule after the merge, because the merge may have put
  // other objects into the lists and calls are matched by address.
  expect_calls(resolution_of(*rule, &state), recorder);
  expect_children_parented(*rule);

  // Without a bridge state as parent a merge resolves nothing.
  const std::size_t before = recorder.calls.count();
  // Detaches the copy so that the same merge runs without a bridge state. The count is compared
  // with its earlier value because the log already holds the first merge's calls.
  copy->set_parent(nullptr);
  EXPECT_EQ(RETURN_CODE_SUCCESS, copy->update_internal(newer.get()));
  EXPECT_EQ(before, recorder.calls.count());
}

// ---------------------------------------------------------------- lists

TEST(RuleTest, AddingNullLeavesAnEmptyUnsetList) {
  Rule rule;
  EXPECT_TRUE(rule.is_empty());
  rule.add_condition(nullptr);
  ASSERT_NE(nullptr, rule.get_conditions());
  // Adding null creates the list but leaves it in the none state with no elements. Its mere
  // presence already makes the rule non-empty.
  EXPECT_TRUE(*rule.get_conditions() == clip::None());
  EXPECT_EQ(0u, rule.get_conditions()->get().size());
  EXPECT_FALSE(rule.is_empty());

  rule.add_action(nullptr);
  ASSERT_NE(nullptr, rule.get_actions());
  // A real action turns the unset list into a set one. The size of 1 shows that the earlier null
  // left no entry behind.
  rule.add_action(ModelSamples::clip_action(4).get());
  EXPECT_FALSE(*rule.get_actions() == clip::None());
  ASSERT_EQ(1u, rule.get_actions()->get().size());
  expect_children_parented(rule);
}

// The setter receives the pointer it already holds. Releasing the old list before looking at the
// argument would leave it reading freed memory, so it must notice this case, keep the list and
// still set the parents.
TEST(RuleTest, SetConditionsWithTheHeldListKeepsAndReparentsIt) {
  const auto rule = ModelSamples::rule(1);
  const Rule::Conditions* held = rule->get_conditions();
  // With the parents cleared, the check below can pass only if the setter restores them.
  for (ClipCondition* condition : held->get()) {
    condition->set_parent(nullptr);
  }
  rule->set_conditions(held);
  EXPECT_EQ(held, rule->get_conditions());
  expect_children_parented(*rule);
  rule->set_actions(rule->get_actions());
  expect_children_parented(*rule);
  EXPECT_TRUE(rule->equals(*ModelSamples::rule(1)));
}

// Lists are compared position by position and handed over whole. For {1, 2} against {2, 1} the
// delta holds {2, 1}; for {1, 2} against {1} it holds {1}, with no mark for the dropped element.
TEST(RuleTest, DeltasCarryWholeListsByPosition) {
  const struct {
    const char* label;
    std::vector<int> mine;  // {-1}: no list
    std::vector<int> theirs;
    bool delta_has_list;
  } cases[] = {
      {"same", {1, 2}, {1, 2}, false},
      {"other order", {1, 2}, {2, 1}, true},
      {"other count", {1, 2}, {1}, true},
      {"other without list", {1, 2}, {-1}, false},
      {"mine without list", {-1}, {1}, true},
      {"both empty", {}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Rule mine;
    Rule theirs;
    // The marker {-1} skips the setter, so the rule has no list at all. An empty vector does call
    // it and gives the rule a set, empty list.
    if (c.mine != std::vector<int>{-1}) {
      const Rule::Conditions list = conditions_of(c.mine);
      mine.set_conditions(&list);
    }
    if (c.theirs != std::vector<int>{-1}) {
      const Rule::Conditions list = conditions_of(c.theirs);
      theirs.set_conditions(&list);
    }
    const auto delta = mine.get_deltas(&theirs);
    const auto& rule_delta = dynamic_cast<const Rule&>(*delta);
    ASSERT_EQ(c.delta_has_list, rule_delta.get_conditions() != nullptr);
    if (c.delta_has_list) {
      // The delta holds the other rule's conditions, but their parent must be the delta itself.
      EXPECT_TRUE(*rule_delta.get_conditions() == *theirs.get_conditions());
      expect_children_parented(rule_delta);
    }
  }
}

TEST(RuleTest, MergeRefusalsAndPartialMerges) {
  const auto rule = ModelSamples::rule(1);
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, rule->update_internal(ModelSamples::schedule(1).get()));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, rule->update_internal(nullptr));
  // One comparison after both refusals: neither the foreign object nor null may leave a partly
  // merged rule.
  EXPECT_TRUE(rule->equals(*ModelSamples::rule(1)));

  const clip::String name("renamed");
  // Only the name is given. The null members, the identifier among them, say nothing about the
  // rule, so the merge must leave its values as they are.
  const Rule only_name(nullptr, &name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(RETURN_CODE_SUCCESS, rule->update_internal(&only_name));
  EXPECT_EQ(name, *rule->get_name());
  EXPECT_EQ(RULE_ID_1, *rule->get_identifier());
  // A fresh sample with just the name changed. Equality with it shows that the merge touched
  // nothing else that equals looks at.
  const auto expected = ModelSamples::rule(1);
  expected->set_name(&name);
  EXPECT_TRUE(rule->equals(*expected));

  // A rule merged with itself stays as it was.
  EXPECT_EQ(RETURN_CODE_SUCCESS, rule->update_internal(rule.get()));
  EXPECT_TRUE(rule->equals(*expected));
  expect_children_parented(*rule);
}

TEST(RuleTest, Contract) {
  // The contract checks the rule as a value. Parented to the contract's stub
  // state, which holds no lights, the resolver would turn the conditions'
  // sample lights into placeholders and the twin would no longer be equal.
  ResolverRecorder resolver;
  zub_test::DomainObjectContract<Rule> contract;
  contract.make_full = [] { return ModelSamples::rule(1); };
  contract.mutate = [](Rule& rule) {
    // List equality goes by position, so the order of these variants matters as much as which ones
    // are listed.
    const Rule::Conditions reordered = conditions_of({11, 10, 12});
    rule.set_conditions(&reordered);
  };
  contract.make_other = [] { return std::unique_ptr<IDomainObject>(ModelSamples::schedule()); };
  // Lists conditions first, then actions. Both lists are read without a null check, so the
  // contract's sample must have them, and the mutator replaces the conditions without removing
  // them.
  contract.children = [](const Rule& rule) {
    std::vector<const IDomainObject*> children;
    for (const ClipCondition* condition : rule.get_conditions()->get()) {
      children.push_back(condition);
    }
    for (const ClipAction* action : rule.get_actions()->get()) {
      children.push_back(action);
    }
    return children;
  };
  contract.self_setters = {
      zub_test::self_setter<Rule>("owner", &Rule::get_owner, &Rule::set_owner),
      zub_test::self_setter<Rule>("conditions", &Rule::get_conditions, &Rule::set_conditions),
      zub_test::self_setter<Rule>("actions", &Rule::get_actions, &Rule::set_actions),
      zub_test::self_setter<Rule>("status", &Rule::get_status, &Rule::set_status),
      zub_test::self_setter<Rule>("last triggered", &Rule::get_last_triggered, &Rule::set_last_triggered),
      zub_test::self_setter<Rule>("created", &Rule::get_created, &Rule::set_created),
      zub_test::self_setter<Rule>("times triggered", &Rule::get_times_triggered, &Rule::set_times_triggered),
      zub_test::self_setter<Rule>("recycle", &Rule::get_recycle, &Rule::set_recycle),
  };
  zub_test::expect_domain_object_contract(contract);
}

}  // namespace
