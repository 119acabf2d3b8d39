// DomainObjectContract checks, for one model class T, the contract every
// model class keeps (IDomainObject.h, DomainObject.h, BridgeResource.h):
// - clone is covariant (answers T*), has T's dynamic class, equals the
//   original, keeps its parent, stays independent of the original in both
//   directions, and its children have the clone as parent, also once the
//   original is gone;
// - the delta against an equal twin is empty, against null or an object of
//   another class a fresh empty T, against a changed object not empty;
// - equals answers true for the twin whatever the parents, false for a
//   changed object, and != is its negation;
// - a merge of the full object into a changed one answers 0 and makes them
//   equal; null and another class are refused with the receiver unchanged,
//   replace_internal answering as update_internal;
// - a setter given the pointer it holds keeps that very pointer and frees
//   nothing (ASan reports a copy made from freed memory);
// - destroying an object that fetched through a bridge (and its clone) ends
//   the fetch and leaves the late-end_fetch counter unchanged.
//
// - a class that is not fetched (FetchKind::NOT_SUPPORTED) answers -4 at once
//   through both forms and the bridge sees no fetch.
//
// A class that departs from the pattern says so through the parameters
// (null deltas, merges that change nothing or are refused, other refusal
// codes, its own equality), never through a copy of this helper.
//
// Usage:
//   DomainObjectContract<GroupState> contract;
//   contract.make_full = [] { return ModelSamples::group_state(); };
//   contract.mutate = [](GroupState& s) { ... };
//   contract.make_other = [] { return std::make_unique<GroupStream>(); };
//   contract.merge = MergeKind::NO_OP;
//   expect_domain_object_contract(contract);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/ReturnCode.h"
#include "test_support/DynamicType.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/domain/StubBridgeState.h"

namespace zub_test {

// What get_deltas answers.
enum class DeltaKind {
  FRESH_OBJECT,     // a new T: empty for an equal twin, null or another class
  NULL_DELTA,       // always null: the class makes no delta
  NULL_FOR_OTHERS,  // null for null or another class; otherwise a new T (empty for an equal twin)
  WHOLE_OTHER,      // null for null or another class; otherwise a new T holding all of other (never empty)
};

// What update_internal does with a full object of the class.
enum class MergeKind {
  MERGES,   // 0, and the receiver then equals it
  NO_OP,    // 0, the receiver unchanged
  REFUSED,  // -4 (not supported), the receiver unchanged
};

// How equals decides.
enum class EqualityKind {
  BY_DELTAS,  // true exactly when both deltas are empty
  OWN,        // the class compares otherwise (not checked against deltas)
};

// What fetch does.
enum class FetchKind {
  THROUGH_BRIDGE,  // the bridge of the parent chain (or the one given) fetches
  NOT_SUPPORTED,   // the callback gets -4 at once; the bridge sees nothing
};

// One setter given its own held pointer.
template <typename T>
struct SelfSetter {
  const char* name;
  std::function<const void*(const T&)> held;  // the held pointer
  std::function<void(T&)> set_to_held;        // calls the setter with it
};

// A SelfSetter from a getter/setter pair of T or a base class of T.
template <typename T, typename C, typename V>
SelfSetter<T> self_setter(const char* name, const V* (C::*get)() const, void (C::*set)(const V*)) {
  return SelfSetter<T>{name, [get](const T& object) -> const void* { return (object.*get)(); },
                       [get, set](T& object) { (object.*set)((object.*get)()); }};
}

template <typename T>
struct DomainObjectContract {
  // A new object with every attribute filled (and children, if the class has
  // any); two calls give equal objects.
  std::function<std::unique_ptr<T>()> make_full;
  // Changes the object so that it no longer equals a full one; must leave
  // the identifier alone (merges never take it).
  std::function<void(T&)> mutate;
  // A new object of another model class.
  std::function<std::unique_ptr<zubsdk::IDomainObject>()> make_other;
  // The child objects the object owns (their parent must be the object).
  std::function<std::vector<const zubsdk::IDomainObject*>(const T&)> children;
  std::vector<SelfSetter<T>> self_setters;

  // Departures from the pattern.
  DeltaKind delta = DeltaKind::FRESH_OBJECT;
  MergeKind merge = MergeKind::MERGES;
  EqualityKind equality = EqualityKind::BY_DELTAS;
  zubsdk::ReturnCode null_merge_code = zubsdk::RETURN_CODE_NULL_PARAMETER;
  zubsdk::ReturnCode other_merge_code = zubsdk::RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  // False where the fresh delta is not empty (devices carry default
  // software-update data): only its class is checked then.
  bool fresh_delta_empty = true;
  // What replace_internal answers for null where it differs from
  // null_merge_code (devices refuse it as -103).
  std::optional<zubsdk::ReturnCode> null_replace_code;
  FetchKind fetch = FetchKind::THROUGH_BRIDGE;
};

namespace contract_detail {

// What the delta against null or another class must be.
template <typename T>
void expect_fresh_empty(const std::unique_ptr<zubsdk::IDomainObject>& delta, DeltaKind kind, bool empty,
                        const char* against) {
  SCOPED_TRACE(against);
  if (kind != DeltaKind::FRESH_OBJECT) {
    EXPECT_EQ(nullptr, delta);
    return;
  }
  ASSERT_NE(nullptr, delta);
  EXPECT_EQ(typeid(T), zub_test::dynamic_type(*delta));
  if (empty) {
    EXPECT_TRUE(delta->is_empty());
  }
}

// What the delta against an object of the class must be: empty when equal is
// set (an equal twin), else not.
template <typename T>
void expect_class_delta(const std::unique_ptr<zubsdk::IDomainObject>& delta, DeltaKind kind, bool equal,
                        const char* against) {
  SCOPED_TRACE(against);
  if (kind == DeltaKind::NULL_DELTA) {
    EXPECT_EQ(nullptr, delta);
    return;
  }
  ASSERT_NE(nullptr, delta);
  EXPECT_EQ(typeid(T), zub_test::dynamic_type(*delta));
  EXPECT_EQ(equal && kind != DeltaKind::WHOLE_OTHER, delta->is_empty());
}

template <typename T>
void expect_children_parented_to(const DomainObjectContract<T>& contract, const T& owner, const char* whose) {
  if (!contract.children) {
    return;
  }
  SCOPED_TRACE(whose);
  for (const zubsdk::IDomainObject* child : contract.children(owner)) {
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(static_cast<const zubsdk::IDomainObject*>(&owner), child->get_parent());
  }
}

}  // namespace contract_detail

template <typename T>
void expect_domain_object_contract(const DomainObjectContract<T>& contract) {
  using zubsdk::IDomainObject;
  static_assert(std::is_same<decltype(std::declval<const T&>().clone()), T*>::value,
                "clone answers the class's own raw pointer");
  static_assert(std::is_same<decltype(std::declval<const T&>().get_deltas(nullptr)),
                             std::unique_ptr<IDomainObject>>::value,
                "get_deltas hands ownership over as a unique_ptr");

  // The object under test hangs under a bridge state that hangs under a
  // bridge, so the parent chain and fetches reach a bridge.
  RecordingBridge bridge;
  StubBridgeState state;
  bridge.set_bridge_state(&state);

  std::unique_ptr<T> full = contract.make_full();
  full->set_parent(&state);
  const std::unique_ptr<T> twin = contract.make_full();
  std::unique_ptr<T> changed = contract.make_full();
  contract.mutate(*changed);

  {
    SCOPED_TRACE("equals");
    EXPECT_FALSE(full->is_empty());
    EXPECT_TRUE(full->equals(*twin));  // parents differ
    EXPECT_TRUE(twin->equals(*full));
    EXPECT_FALSE(*full != *twin);
    EXPECT_FALSE(full->equals(*changed));
    EXPECT_FALSE(changed->equals(*full));
    EXPECT_TRUE(*full != *changed);
    EXPECT_FALSE(full->equals(*contract.make_other()));
    if (contract.equality == EqualityKind::BY_DELTAS && contract.delta != DeltaKind::NULL_DELTA) {
      EXPECT_FALSE(full->get_deltas(changed.get())->is_empty() && changed->get_deltas(full.get())->is_empty());
    }
  }

  {
    SCOPED_TRACE("clone");
    std::unique_ptr<T> copy(full->clone());
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(full.get(), copy.get());
    EXPECT_EQ(zub_test::dynamic_type(*full), zub_test::dynamic_type(*copy));
    EXPECT_TRUE(copy->equals(*full));
    EXPECT_TRUE(full->equals(*copy));
    EXPECT_EQ(full->get_parent(), copy->get_parent());
    EXPECT_EQ(static_cast<zubsdk::IBridge*>(&bridge), copy->get_bridge());
    contract_detail::expect_children_parented_to(contract, *full, "children of the original");
    contract_detail::expect_children_parented_to(contract, *copy, "children of the clone");

    contract.mutate(*copy);  // the copy changes, the original does not
    EXPECT_FALSE(copy->equals(*full));
    EXPECT_TRUE(full->equals(*twin));

    std::unique_ptr<T> original = contract.make_full();
    std::unique_ptr<T> of_original(original->clone());
    contract.mutate(*original);  // the original changes, the copy does not
    EXPECT_TRUE(of_original->equals(*twin));
    original.reset();  // the copy's children must not lean on the original
    contract_detail::expect_children_parented_to(contract, *of_original, "children once the original is gone");
    EXPECT_TRUE(of_original->equals(*twin));
  }

  {
    SCOPED_TRACE("deltas");
    contract_detail::expect_class_delta<T>(full->get_deltas(twin.get()), contract.delta, true, "an equal twin");
    contract_detail::expect_fresh_empty<T>(full->get_deltas(nullptr), contract.delta, contract.fresh_delta_empty,
                                           "null");
    const std::unique_ptr<IDomainObject> other = contract.make_other();
    contract_detail::expect_fresh_empty<T>(full->get_deltas(other.get()), contract.delta, contract.fresh_delta_empty,
                                           "another class");
    contract_detail::expect_class_delta<T>(full->get_deltas(changed.get()), contract.delta, false, "a changed object");
  }

  {
    SCOPED_TRACE("merge");
    std::unique_ptr<T> receiver = contract.make_full();
    contract.mutate(*receiver);
    const zubsdk::ReturnCode code = receiver->update_internal(full.get());
    EXPECT_EQ(nullptr, receiver->get_parent());  // a merge never takes the parent
    switch (contract.merge) {
      case MergeKind::MERGES:
        EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, code);
        EXPECT_TRUE(receiver->equals(*full));
        break;
      case MergeKind::NO_OP:
        EXPECT_EQ(zubsdk::RETURN_CODE_SUCCESS, code);
        EXPECT_TRUE(receiver->equals(*changed));
        break;
      case MergeKind::REFUSED:
        EXPECT_EQ(zubsdk::RETURN_CODE_NOT_SUPPORTED, code);
        EXPECT_TRUE(receiver->equals(*changed));
        break;
    }
  }

  {
    SCOPED_TRACE("refused merges leave the receiver unchanged");
    std::unique_ptr<T> receiver = contract.make_full();
    const std::unique_ptr<IDomainObject> other = contract.make_other();
    EXPECT_EQ(contract.null_merge_code, receiver->update_internal(nullptr));
    EXPECT_EQ(contract.other_merge_code, receiver->update_internal(other.get()));
    EXPECT_EQ(contract.null_replace_code.value_or(contract.null_merge_code), receiver->replace_internal(nullptr));
    EXPECT_EQ(contract.other_merge_code, receiver->replace_internal(other.get()));
    EXPECT_TRUE(receiver->equals(*twin));
  }

  for (const SelfSetter<T>& setter : contract.self_setters) {
    SCOPED_TRACE(setter.name);
    std::unique_ptr<T> object = contract.make_full();
    const void* held = setter.held(*object);
    ASSERT_NE(nullptr, held) << "a full object holds every value";
    setter.set_to_held(*object);
    EXPECT_EQ(held, setter.held(*object));
    EXPECT_TRUE(object->equals(*twin));
  }

  if (contract.fetch == FetchKind::NOT_SUPPORTED) {
    SCOPED_TRACE("fetch is not supported");
    const uint64_t late_before = zubsdk::DomainObject::get_late_end_fetch_count();
    const std::size_t fetches_before = bridge.fetches.count();
    ResponseRecorder callback;
    full->fetch(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &callback);
    std::unique_ptr<T> copy(full->clone());
    copy->fetch(&bridge, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &callback);
    EXPECT_EQ(fetches_before, bridge.fetches.count());
    ASSERT_EQ(2u, callback.count());
    for (const auto& event : callback.events()) {
      EXPECT_EQ(zubsdk::RETURN_CODE_NOT_SUPPORTED, event.value.code);
    }
    full.reset();
    copy.reset();
    EXPECT_EQ(late_before, zubsdk::DomainObject::get_late_end_fetch_count());
    return;
  }

  {
    SCOPED_TRACE("destruction ends a fetch in the most-derived class");
    const uint64_t late_before = zubsdk::DomainObject::get_late_end_fetch_count();
    const std::size_t fetches_before = bridge.fetches.count();
    const std::size_t cancelled_before = bridge.cancelled_fetches.count();
    full->fetch(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);  // through the parent chain
    std::unique_ptr<T> copy(full->clone());
    copy->fetch(&bridge, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    EXPECT_EQ(fetches_before + 2, bridge.fetches.count());
    full.reset();
    copy.reset();
    EXPECT_EQ(cancelled_before + 2, bridge.cancelled_fetches.count());
    EXPECT_EQ(late_before, zubsdk::DomainObject::get_late_end_fetch_count());
  }
}

}  // namespace zub_test
