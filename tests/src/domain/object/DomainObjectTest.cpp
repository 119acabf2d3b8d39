/*
 * Exercises the behaviour that domain objects inherit: merging, deltas, equality, cloning and
 * fetching. The value tests describe objects as Shape rows, which make() turns into TestObjects,
 * and run tables of pairs through the methods under test. The fetch tests follow a call from the
 * object, over its parent chain or a bridge passed in, to the operator registered for that bridge.
 * Fake bridges are mere addresses, and FakeOperator keeps a fetch busy until the test clears its
 * record or the object is destroyed. Destructors matter here: an object has to call end_fetch()
 * while its most derived part still exists.
 */
#include "src/domain/object/DomainObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "src/domain/object/DomainObjectOperatorLink.h"
#include "src/domain/object/FetchOperationMetaData.h"
#include "src/domain/object/IDomainObjectOperator.h"
#include "src/domain/object/error/SDKError.h"
#include "tests/src/domain/object/TestObject.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"

namespace {

using namespace zubsdk;
using zub_test::TestObject;

// An attribute in one of its three states.
struct Text {
  // ABSENT becomes a null pointer, UNSET an object that holds no value, and SET an object with a
  // value. Deltas and equality treat the three as different, so they must not be folded together.
  enum State { ABSENT, UNSET, SET } state;
  const char* text;
};
struct Number {
  Text::State state;
  int32_t value;
};
constexpr Text NO_TEXT{Text::ABSENT, nullptr};
constexpr Text UNSET_TEXT{Text::UNSET, nullptr};
// Keeps the pointer without copying the characters, so the text has to outlive the row; the string
// literals used here do.
constexpr Text domain_object_text(const char* value) { return Text{Text::SET, value}; }
constexpr Number NO_NUMBER{Text::ABSENT, 0};
constexpr Number UNSET_NUMBER{Text::UNSET, 0};
constexpr Number number(int32_t value) { return Number{Text::SET, value}; }

// The default member values let a row name only its leading fields: a Shape with just an
// identifier has no name and no level and is of type DOMAIN_TYPE_RESOURCE. Reordering the fields
// would change the meaning of the rows.
struct Shape {
  Text id = NO_TEXT;
  Text name = NO_TEXT;
  Number level = NO_NUMBER;
  DomainType type = DOMAIN_TYPE_RESOURCE;
};

std::unique_ptr<clip::String> make_text(Text value) {
  switch (value.state) {
    case Text::ABSENT: return nullptr;
    case Text::UNSET: return std::make_unique<clip::String>();
    case Text::SET: return std::make_unique<clip::String>(value.text);
  }
  // Reached only for a state outside the enumeration; without it such a value would run off the
  // end of a function that has to return something.
  return nullptr;
}

std::unique_ptr<clip::Integer> make_number(Number value) {
  switch (value.state) {
    case Text::ABSENT: return nullptr;
    case Text::UNSET: return std::make_unique<clip::Integer>();
    case Text::SET: return std::make_unique<clip::Integer>(value.value);
  }
  return nullptr;
}

// The values from make_text() and make_number() are temporaries that die at the end of their
// statement. The object stays usable because it copies what it is handed instead of keeping the
// pointer.
std::unique_ptr<TestObject> make(const Shape& shape) {
  auto object = std::make_unique<TestObject>(make_text(shape.id).get(), shape.type);
  object->set_name(make_text(shape.name).get());
  object->set_level(make_number(shape.level).get());
  return object;
}

// An IDomainObject that is not a DomainObject and claims every kind.
class ForeignObject : public IDomainObject {
 public:
  void set_identifier(const clip::String*) override {}
  const clip::String* get_identifier() const override { return nullptr; }
  DomainType get_type() const override { return DOMAIN_TYPE_RESOURCE; }
  IDomainObject* get_parent() const override { return nullptr; }
  void set_parent(IDomainObject*) override {}
  IBridge* get_bridge() const override { return nullptr; }
  // Answering true for every type defeats a check that relies on is_of_type() alone, so the
  // refusals below show that the class of the object is looked at as well.
  bool is_of_type(DomainType) const override { return true; }
  IDomainObject* clone() const override { return new ForeignObject(); }
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject*) const override {
    return std::make_unique<ForeignObject>();
  }
  bool is_empty() const override { return true; }
  bool equals(const IDomainObject& other) const override { return &other == this; }
  bool operator!=(const IDomainObject& other) const override { return !equals(other); }
  void fetch(BridgeConnectionType, IBridgeResponseCallback*) override {}
  void fetch(IBridge*, BridgeConnectionType, IBridgeResponseCallback*) override {}
};

// ---------------------------------------------------------------- merges

struct UpdateCase {
  const char* label;
  // A plain function pointer is enough because the lambdas capture nothing. Each call makes a
  // fresh object, owned by the caller.
  std::unique_ptr<IDomainObject> (*other)();
  ReturnCode expected;
};

const UpdateCase UPDATE_CASES[] = {
    {"null", [] { return std::unique_ptr<IDomainObject>(); }, RETURN_CODE_NULL_PARAMETER},
    {"another kind",
     [] {
       // Name and level differ from the receiver's "a" and 1, so a refused merge that had copied
       // anything would be noticed.
       return std::unique_ptr<IDomainObject>(make(Shape{domain_object_text("1"), domain_object_text("other"), number(9), DOMAIN_TYPE_GROUP}));
     },
     RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE},
    {"not a DomainObject", [] { return std::unique_ptr<IDomainObject>(new ForeignObject()); },
     RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE},
    {"same kind", [] { return std::unique_ptr<IDomainObject>(make(Shape{domain_object_text("1"), domain_object_text("b"), number(2)})); },
     RETURN_CODE_SUCCESS},
};

// Runs update_internal() and then replace_internal() on the same receiver, and both must give the
// same code. For the refused rows the receiver is compared afterwards with a clone taken before,
// so a change made by either call shows up.
TEST(DomainObjectTest, UpdateInternalRefusesNullAndOtherKindsWithoutChange) {
  for (const UpdateCase& c : UPDATE_CASES) {
    SCOPED_TRACE(c.label);
    const auto receiver = make(Shape{domain_object_text("1"), domain_object_text("a"), number(1)});
    const std::unique_ptr<TestObject> before(receiver->clone());
    const std::unique_ptr<IDomainObject> other = c.other();
    EXPECT_EQ(c.expected, receiver->update_internal(other.get()));
    EXPECT_EQ(c.expected, receiver->replace_internal(other.get()));
    // The successful row is left out because its merge is meant to change the receiver, from "a"
    // and 1 to "b" and 2.
    if (c.expected != RETURN_CODE_SUCCESS) {
      EXPECT_TRUE(receiver->equals(*before));
    }
  }
}

TEST(DomainObjectTest, BaseUpdateInternalCopiesNothing) {
  // The raw pointer is released here and owned again by the next line, so nothing that can leave
  // the function may come between the two.
  DomainObject* const receiver = make(Shape{domain_object_text("1")}).release();
  const std::unique_ptr<IDomainObject> owner(receiver);
  const auto other = make(Shape{domain_object_text("2")});
  // The qualified name switches off virtual dispatch, so the base implementation runs alone. It
  // reports success yet leaves the identifier at "1": identifiers are not merged.
  EXPECT_EQ(RETURN_CODE_SUCCESS, receiver->DomainObject::update_internal(other.get()));
  EXPECT_STREQ("1", receiver->get_identifier()->get());
}

// ---------------------------------------------------------------- deltas

struct DeltaCase {
  const char* label;
  // a is the object that is asked and b the one passed in, so the delta leads from a towards b and
  // swapping them changes the result.
  Shape a;
  Shape b;
  Shape delta;  // what a's delta against b holds
};

// Only what b holds can enter a delta. With a = {1, x, 3} and b = {1}, the delta is empty although
// the objects differ, while an unset name or level in b is present and does enter. An empty delta
// therefore does not prove that two objects are equal.
const DeltaCase DELTA_CASES[] = {
    {"equal objects", {domain_object_text("1"), domain_object_text("x"), number(3)}, {domain_object_text("1"), domain_object_text("x"), number(3)}, {}},
    {"equal identifiers stay out", {domain_object_text("1"), domain_object_text("x")}, {domain_object_text("1"), domain_object_text("y")}, {NO_TEXT, domain_object_text("y")}},
    {"different identifiers enter", {domain_object_text("1"), domain_object_text("x")}, {domain_object_text("2"), domain_object_text("x")}, {domain_object_text("2")}},
    {"absent against unset identifier", {NO_TEXT}, {UNSET_TEXT}, {UNSET_TEXT}},
    {"unset against absent identifier: absent in b never enters", {UNSET_TEXT}, {NO_TEXT}, {}},
    {"both identifiers unset", {UNSET_TEXT}, {UNSET_TEXT}, {}},
    {"value b lacks stays out", {domain_object_text("1"), domain_object_text("x"), number(3)}, {domain_object_text("1")}, {}},
    {"unset value in b enters", {domain_object_text("1"), domain_object_text("x"), number(3)}, {domain_object_text("1"), UNSET_TEXT, UNSET_NUMBER},
     {NO_TEXT, UNSET_TEXT, UNSET_NUMBER}},
    {"every difference", {domain_object_text("1"), domain_object_text("x"), number(3)}, {domain_object_text("2"), domain_object_text("y"), number(4)},
     {domain_object_text("2"), domain_object_text("y"), number(4)}},
};

TEST(DomainObjectTest, DeltasHoldWhatTheOtherHoldsDifferently) {
  for (const DeltaCase& c : DELTA_CASES) {
    SCOPED_TRACE(c.label);
    const auto a = make(c.a);
    const auto b = make(c.b);
    const std::unique_ptr<IDomainObject> delta = a->get_deltas(b.get());
    ASSERT_NE(nullptr, delta);
    const auto expected = make(c.delta);
    // The expected object comes from the same make(), so identifier, name, level and type are
    // compared in one step.
    EXPECT_TRUE(delta->equals(*expected));
    EXPECT_EQ(expected->is_empty(), delta->is_empty());
  }
}

// An argument that cannot be compared still yields an object of the receiver's own class and type,
// never null. The foreign object claims to be of every type, so it is its class that rules it out.
TEST(DomainObjectTest, DeltaAgainstNullOrAnotherClassIsAFreshObject) {
  const auto a = make(Shape{domain_object_text("1"), domain_object_text("x"), number(3)});
  const ForeignObject foreign;
  // The casts give both entries the same pointer type, without which the element type of the
  // braced list could not be deduced.
  for (const IDomainObject* other : {static_cast<const IDomainObject*>(nullptr),
                                     static_cast<const IDomainObject*>(&foreign)}) {
    const std::unique_ptr<IDomainObject> delta = a->get_deltas(other);
    ASSERT_NE(nullptr, dynamic_cast<TestObject*>(delta.get()));
    EXPECT_TRUE(delta->is_empty());
    EXPECT_EQ(DOMAIN_TYPE_RESOURCE, delta->get_type());
  }
}

// Applies the delta from a to b back onto a. Name and level end up as b's where b has them and
// stay a's otherwise: with a = {1, x, 3} and b = {1}, the name remains x and the level 3.
TEST(DomainObjectTest, MergingTheDeltaTakesWhatTheOtherHoldsAndKeepsTheRest) {
  for (const DeltaCase& c : DELTA_CASES) {
    SCOPED_TRACE(c.label);
    const auto a = make(c.a);
    const auto b = make(c.b);
    const std::unique_ptr<IDomainObject> delta = a->get_deltas(b.get());
    ASSERT_EQ(RETURN_CODE_SUCCESS, a->update_internal(delta.get()));
    // Rebuilt from the row, because a itself has been changed by the merge.
    const auto original = make(c.a);
    EXPECT_TRUE(clip::is_equal(b->get_name() != nullptr ? b->get_name() : original->get_name(), a->get_name()));
    EXPECT_TRUE(clip::is_equal(b->get_level() != nullptr ? b->get_level() : original->get_level(), a->get_level()));
    // Holds even for the row where the delta carries identifier 2: the merge ignores it and a
    // keeps 1.
    EXPECT_TRUE(clip::is_equal(original->get_identifier(), a->get_identifier()));
  }
}

// ---------------------------------------------------------------- equality

struct EqualsCase {
  const char* label;
  Shape a;
  Shape b;
  bool equal;
};

// Equality takes in the DomainType as well as the values, and the state as well as the content: a
// level that is unset is not equal to a level set to 0.
const EqualsCase EQUALS_CASES[] = {
    {"same values", {domain_object_text("1"), domain_object_text("x"), number(1)}, {domain_object_text("1"), domain_object_text("x"), number(1)}, true},
    {"another DomainType, same values",
     {domain_object_text("1"), domain_object_text("x"), number(1), DOMAIN_TYPE_RESOURCE},
     {domain_object_text("1"), domain_object_text("x"), number(1), DOMAIN_TYPE_GROUP},
     false},
    {"identifiers differ", {domain_object_text("1")}, {domain_object_text("2")}, false},
    {"both identifiers unset", {UNSET_TEXT}, {UNSET_TEXT}, true},
    {"absent against unset identifier", {NO_TEXT}, {UNSET_TEXT}, false},
    {"unset against set level", {domain_object_text("1"), NO_TEXT, UNSET_NUMBER}, {domain_object_text("1"), NO_TEXT, number(0)}, false},
};

// Each pair is compared from both sides, so an equals() that only looked at what its own object
// holds would fail on the row with an absent and an unset identifier.
TEST(DomainObjectTest, EqualsTableAndNotEqualIsItsNegation) {
  for (const EqualsCase& c : EQUALS_CASES) {
    SCOPED_TRACE(c.label);
    const auto a = make(c.a);
    const auto b = make(c.b);
    EXPECT_EQ(c.equal, a->equals(*b));
    EXPECT_EQ(c.equal, b->equals(*a));
    EXPECT_EQ(!a->equals(*b), *a != *b);
    EXPECT_EQ(!b->equals(*a), *b != *a);
  }
  const auto a = make(Shape{});
  const ForeignObject foreign;
  EXPECT_FALSE(a->equals(foreign));
  EXPECT_TRUE(*a != foreign);
}

// ---------------------------------------------------------------- contract basics

TEST(DomainObjectTest, IdentifierParentTypeAndCloneFollowTheContract) {
  const clip::String id("7");
  auto object = make(Shape{domain_object_text("7"), domain_object_text("x")});
  EXPECT_NE(&id, object->get_identifier());  // a copy

  // Passing the held pointer back must neither replace nor free the object behind it, since the
  // setter would otherwise copy from memory it had just released.
  const clip::String* held = object->get_identifier();
  object->set_identifier(held);  // the held pointer changes nothing
  EXPECT_EQ(held, object->get_identifier());
  object->set_identifier(nullptr);
  EXPECT_EQ(nullptr, object->get_identifier());

  TestObject parent;
  object->set_parent(&parent);
  EXPECT_EQ(&parent, object->get_parent());
  EXPECT_EQ(nullptr, object->get_bridge());  // the chain ends without a bridge

  const std::unique_ptr<TestObject> copy(object->clone());
  EXPECT_TRUE(copy->equals(*object));
  // The copy points to the same parent as its source; the link is shared while the texts are
  // duplicated.
  EXPECT_EQ(&parent, copy->get_parent());
  // With the source gone, a name shared between the two objects would be freed memory in the next
  // check.
  object.reset();
  EXPECT_STREQ("x", copy->get_name()->get());  // deep copy

  EXPECT_TRUE(copy->is_of_type(DOMAIN_TYPE_RESOURCE));
  EXPECT_TRUE(copy->is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(copy->is_of_type(DOMAIN_TYPE_GROUP));
  EXPECT_TRUE(copy->is_valid_for_operation(OPERATION_TYPE_DELETE));
}

// ---------------------------------------------------------------- fetch

void expect_single_refusal(const zub_test::ResponseRecorder& recorder, IBridge* bridge) {
  // An ASSERT macro returns from this helper only, which is why it must be void; the calling test
  // carries on with its own checks afterwards.
  ASSERT_EQ(1u, recorder.count());  // answered before fetch returned
  const auto event = recorder.events()[0];
  EXPECT_EQ(std::this_thread::get_id(), event.thread);
  // The callback is told the bridge that the caller passed, or null when there was none, so a
  // refusal can be matched to its request.
  EXPECT_EQ(bridge, event.value.bridge);
  EXPECT_EQ(RETURN_CODE_BRIDGE_NOT_SET, event.value.code);
  EXPECT_TRUE(event.value.responses.empty());
  ASSERT_EQ(1u, event.value.errors.size());
  const auto* error = dynamic_cast<const SDKError*>(event.value.errors[0].get());
  ASSERT_NE(nullptr, error);
  EXPECT_EQ(RETURN_CODE_BRIDGE_NOT_SET, error->get_code());
  EXPECT_STREQ("Invalid method call!", error->get_message());
}

TEST(DomainObjectTest, FetchWithoutABridgeChainAnswersMinus107OnTheCallersThread) {
  TestObject root;
  TestObject object;
  object.set_parent(&root);  // a chain that ends without a bridge
  zub_test::ResponseRecorder recorder;
  zub_test::LogCapture capture;
  object.fetch(BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  expect_single_refusal(recorder, nullptr);
  // The two fetch overloads log different texts. This one comes from the search along the parent
  // chain, the shorter one in the next test from a bridge handed in directly.
  EXPECT_EQ((std::vector<std::string>{"DomainObject: domain object is not linked to a bridge state"}),
            capture.messages());
  EXPECT_EQ("ERROR", capture.lines()[0].level);
}

TEST(DomainObjectTest, FetchWithANullBridgeAnswersMinus107OnTheCallersThread) {
  TestObject object;
  zub_test::ResponseRecorder recorder;
  zub_test::LogCapture capture;
  object.fetch(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, &recorder);
  expect_single_refusal(recorder, nullptr);
  EXPECT_EQ((std::vector<std::string>{"DomainObject: object is not linked to a bridge"}), capture.messages());
}

// Without a callback there is nobody to answer, so the refusal shows only in the log: one line
// from each overload, two in all.
TEST(DomainObjectTest, FetchWithoutCallbackOnlyLogs) {
  TestObject object;
  zub_test::LogCapture capture;
  object.fetch(BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  object.fetch(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  EXPECT_EQ(2u, capture.lines().size());
}

TEST(DomainObjectTest, ARefusedFetchMayFetchTheSameObjectFromItsCallback) {
  TestObject object;
  int calls = 0;
  struct Again : IBridgeResponseCallback {
    TestObject* object;
    int* calls;
    void operator()(IBridge*, ReturnCode, zubsdk_lib::UniqueVectorPtr<const ClipResponse>,
                    zubsdk_lib::UniqueVectorPtr<const Error>) override {
      // Only the first answer starts another fetch. The second call raises the count to 2 and
      // returns, which ends the recursion.
      if (++*calls == 1) object->fetch(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL, this);
    }
  } again;
  again.object = &object;
  again.calls = &calls;
  zub_test::LogCapture capture;
  object.fetch(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL, &again);  // would deadlock under the record lock
  EXPECT_EQ(2, calls);
}

// ---------------------------------------------------------------- end_fetch rule

// Breaks the rule: its destructor does not call end_fetch().
class ForgetfulDerived : public DomainObject {
 public:
  ForgetfulDerived() : DomainObject(nullptr) {}
  IDomainObject* clone() const override { return new ForgetfulDerived(); }
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject*) const override {
    return std::make_unique<ForgetfulDerived>();
  }
};

// The counter is shared by all objects of the process and other tests may have raised it, so only
// its change since before is compared.
TEST(DomainObjectTest, ADestructorWithoutEndFetchIsCounted) {
  const uint64_t before = DomainObject::get_late_end_fetch_count();
  { TestObject kept_rule; }
  { const std::unique_ptr<IDomainObject> cloned(make(Shape{domain_object_text("1")})->clone()); }
  EXPECT_EQ(before, DomainObject::get_late_end_fetch_count());

  { ForgetfulDerived broke_rule; }
  // The missing call is counted although this object never fetched anything: what matters is that
  // end_fetch() had not run by the time the base was destroyed.
  EXPECT_EQ(before + 1, DomainObject::get_late_end_fetch_count());
}

// ---------------------------------------------------------------- fetch through an operator

// Stands for a bridge's IBridge part: never dereferenced, only a key.
alignas(16) char domain_object_bridge_storage[2][16];
// Two distinct addresses, of which the tests register an operator only for the first; the second
// stands for a bridge that the lookup does not know.
IBridge* const FAKE_BRIDGE = reinterpret_cast<IBridge*>(domain_object_bridge_storage[0]);
IBridge* const FOREIGN_BRIDGE = reinterpret_cast<IBridge*>(domain_object_bridge_storage[1]);

// An operator that records the fetch calls and keeps each fetch running
// (busy) until a test ends it.
class FakeOperator : public IDomainObjectOperator {
 public:
  // Registers the operator under the bridge's address, which is how as_domain_object_operator()
  // finds it afterwards.
  explicit FakeOperator(const IBridge* bridge) : _link(DomainObjectOperatorLink::create(bridge, this)) {}
  // Cuts the link while the operator is still intact, so that an object destroyed later finds
  // nothing to call instead of a destroyed operator.
  ~FakeOperator() override { _link->invalidate(); }

  void perform_operation(OperationType, const IDomainObject*, BridgeConnectionType, IBridgeResponseCallback*,
                         std::shared_ptr<IQueueItem>*) override {}
  IQueue* get_queue() override { return nullptr; }
  IBridgeConnection* get_best_bridge_connection(BridgeConnectionType, bool) override { return nullptr; }

  void fetch_internal(IDomainObject* object, BridgeConnectionType connection_type, IBridgeResponseCallback*,
                      std::shared_ptr<FetchOperationMetaData>* metadata) override {
    // The object passes in the record it keeps between fetches. It is null the first time and is
    // filled in here; later calls reuse it, which is how the object can see that its fetch is
    // busy.
    if (*metadata == nullptr) {
      *metadata = std::make_shared<FetchOperationMetaData>();
    }
    (*metadata)->busy = true;
    fetched.push_back(object);
    connection_types.push_back(connection_type);
    last_metadata = *metadata;
  }

  void cancel_fetch_internal(const std::shared_ptr<FetchOperationMetaData>& metadata) override {
    cancelled.push_back(metadata);
    // Clearing the flag ends the fetch in the same way as the tests do by hand.
    metadata->busy = false;
  }

  DomainObjectOperatorLink& link() { return *_link; }

  std::vector<IDomainObject*> fetched;
  std::vector<BridgeConnectionType> connection_types;
  std::vector<std::shared_ptr<FetchOperationMetaData>> cancelled;
  std::shared_ptr<FetchOperationMetaData> last_metadata;

 private:
  std::shared_ptr<DomainObjectOperatorLink> _link;
};

// The top of a parent chain that reaches a bridge.
class BridgeHolder : public TestObject {
 public:
  explicit BridgeHolder(IBridge* bridge) : _bridge(bridge) {}
  // The class keeps the rule itself and does not leave the call to its base, whose destructor runs
  // only after this part is gone.
  ~BridgeHolder() override { end_fetch(); }
  IBridge* get_bridge() const override { return _bridge; }

 private:
  IBridge* _bridge;
};

// Follows one object through three fetches: the first reaches the operator over the parent chain,
// the second is turned away because the first still runs, and the third goes through once the
// record is no longer busy. The operator and the holder are declared before the object, so they
// still exist when it is destroyed.
TEST(DomainObjectFetchTest, FetchReachesTheOperatorDirectlyAndThroughTheChain) {
  FakeOperator fake(FAKE_BRIDGE);
  EXPECT_EQ(&fake, as_domain_object_operator(FAKE_BRIDGE));
  EXPECT_EQ(nullptr, as_domain_object_operator(FOREIGN_BRIDGE));
  EXPECT_EQ(nullptr, as_domain_object_operator(nullptr));

  BridgeHolder holder(FAKE_BRIDGE);
  TestObject object;
  object.set_parent(&holder);
  zub_test::ResponseRecorder recorder;
  object.fetch(BRIDGE_CONNECTION_TYPE_REMOTE, &recorder);
  ASSERT_EQ(1u, fake.fetched.size());
  EXPECT_EQ(&object, fake.fetched[0]);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, fake.connection_types[0]);
  EXPECT_EQ(0u, recorder.count());  // the operator answers later

  // While that fetch runs, the object answers -5 itself.
  const std::shared_ptr<FetchOperationMetaData> first = fake.last_metadata;
  object.fetch(FAKE_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  // The count stays at 1: the object refused by itself and the operator was not asked.
  EXPECT_EQ(1u, fake.fetched.size());
  ASSERT_EQ(1u, recorder.count());
  EXPECT_EQ(RETURN_CODE_BUSY, recorder.events()[0].value.code);
  EXPECT_EQ(FAKE_BRIDGE, recorder.events()[0].value.bridge);

  // Once it has ended, the next fetch is handed the same record.
  first->busy = false;
  object.fetch(FAKE_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  ASSERT_EQ(2u, fake.fetched.size());
  EXPECT_EQ(first, fake.last_metadata);

  // A clone never shares the record.
  const std::unique_ptr<TestObject> copy(object.clone());
  // The source's own fetch is busy again at this point, yet the clone gets through, because it
  // starts with a record of its own.
  copy->fetch(FAKE_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  EXPECT_NE(first, fake.last_metadata);
}

TEST(DomainObjectFetchTest, AForeignBridgeAnswersMinus107WithThatBridge) {
  FakeOperator fake(FAKE_BRIDGE);
  TestObject object;
  zub_test::ResponseRecorder recorder;
  zub_test::LogCapture capture;
  object.fetch(FOREIGN_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  expect_single_refusal(recorder, FOREIGN_BRIDGE);
  EXPECT_EQ((std::vector<std::string>{"DomainObject: object is not linked to a bridge"}), capture.messages());
  EXPECT_TRUE(fake.fetched.empty());
}

TEST(DomainObjectFetchTest, DestructionCancelsTheFetchThroughTheOperator) {
  FakeOperator fake(FAKE_BRIDGE);
  const uint64_t late_before = DomainObject::get_late_end_fetch_count();
  {
    TestObject object;
    object.fetch(FAKE_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    // A refused fetch through a foreign bridge while the first one runs does
    // not lose the operator that has to cancel it.
    zub_test::LogCapture capture;
    // This bridge has no operator and the fetch is refused. The object must still remember the
    // first operator, or the destructor at the end of the block would have nowhere to send the
    // cancel.
    object.fetch(FOREIGN_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  }
  ASSERT_EQ(1u, fake.cancelled.size());
  // Comparing the record shows that the cancel hit the fetch that was running, not merely that
  // some cancel arrived.
  EXPECT_EQ(fake.last_metadata, fake.cancelled[0]);
  EXPECT_EQ(late_before, DomainObject::get_late_end_fetch_count());

  { TestObject never_fetched; }
  // An object that was never fetched has nothing to cancel, so the count does not move.
  EXPECT_EQ(1u, fake.cancelled.size());
}

TEST(DomainObjectFetchTest, AnObjectMayOutliveItsOperator) {
  // Created outside the inner block so that the operator is destroyed first, with the object's
  // fetch still marked busy.
  auto object = std::make_unique<TestObject>();
  {
    FakeOperator fake(FAKE_BRIDGE);
    object->fetch(FAKE_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    ASSERT_EQ(1u, fake.fetched.size());
  }
  EXPECT_EQ(nullptr, as_domain_object_operator(FAKE_BRIDGE));
  object.reset();  // under ASan a call into the destroyed operator fails here

  // A new operator at the same address is found again.
  FakeOperator again(FAKE_BRIDGE);
  EXPECT_EQ(&again, as_domain_object_operator(FAKE_BRIDGE));
}

// cancel_fetch() returns whether the call was passed on. After invalidate() it answers false and
// the operator still counts just the one earlier cancel.
TEST(DomainObjectFetchTest, AnInvalidatedLinkCallsNothing) {
  FakeOperator fake(FAKE_BRIDGE);
  const auto metadata = std::make_shared<FetchOperationMetaData>();
  EXPECT_TRUE(fake.link().cancel_fetch(metadata));
  fake.link().invalidate();
  EXPECT_FALSE(fake.link().is_linked());
  EXPECT_FALSE(fake.link().cancel_fetch(metadata));
  EXPECT_EQ(1u, fake.cancelled.size());
  EXPECT_EQ(nullptr, as_domain_object_operator(FAKE_BRIDGE));
}

// Keeps the rule only through its base: its own destructor forgets, so a
// running fetch would be cancelled after this class's part is gone.
class LateObject : public TestObject {
 public:
  ~LateObject() override {}  // deliberately without end_fetch()
};

TEST(DomainObjectFetchTest, AFetchedObjectWhoseMostDerivedDestructorSkipsEndFetchIsCounted) {
  FakeOperator fake(FAKE_BRIDGE);
  const uint64_t before = DomainObject::get_late_end_fetch_count();
  { LateObject not_fetched; }  // nothing to cancel: its base's call is in time
  EXPECT_EQ(before, DomainObject::get_late_end_fetch_count());
  {
    LateObject object;
    // With a fetch running, the call made by the base destructor comes too late, because the
    // LateObject part is already gone. It is counted as late, but the fetch is still cancelled.
    object.fetch(FAKE_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  }
  EXPECT_EQ(before + 1, DomainObject::get_late_end_fetch_count());
  EXPECT_EQ(1u, fake.cancelled.size());
}

}  // namespace
