/*
 * Checks how a compound device holds, finds, counts and merges its members and passes settings on
 * to them. A small concrete compound joins the compound part to a test device and routes the
 * shared operations to the compound part, so calls made through it end in the code under test. The
 * cases create members on the heap, hand them over, and read the compound back through its live
 * member list, whose order matters. References found in the compound stay its property, while
 * copies belong to the case that asked for them.
 */
#include "src/domain/object/device/CompoundDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/object/error/SDKError.h"
#include "tests/src/domain/object/device/TestDevice.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/RecordingBridge.h"

namespace {

using namespace zubsdk;
using zub_test::TestDevice;
using zub_test::TestDeviceState;

// A test-only compound device of kind 255 built the way the concrete ones
// are: a CompoundDevice and a device class, every operation both implement
// answered by the compound part.
class TestCompound : public CompoundDevice, public TestDevice {
 public:
  // The kind is given to the device part only; the compound part starts without members and
  // without a known count.
  TestCompound() : TestDevice(nullptr, DOMAIN_TYPE_COMPOUND_LIGHT) {}
  TestCompound(const zubsdk_lib::Vector<IDevice*>& devices, bool complete)
      : CompoundDevice(devices, complete), TestDevice(nullptr, DOMAIN_TYPE_COMPOUND_LIGHT) {}
  // IDomainObject and IDevice are virtual bases shared by both parts, so this class has to
  // initialise them itself. Without naming them they would be default-constructed, and the copy
  // would miss what they hold.
  TestCompound(const TestCompound& other)
      : IDomainObject(other), IDevice(other), CompoundDevice(other), TestDevice(other) {}
  // Ends fetching while the members and both parts are still whole, before the base class
  // destructors run.
  ~TestCompound() override { end_fetch(); }

  bool is_of_type(DomainType type) const override {
    // Answers for its own kind and for all kinds that either part knows, so the object passes as a
    // compound device and as a plain device.
    return type == DOMAIN_TYPE_COMPOUND_LIGHT || CompoundDevice::is_of_type(type) || TestDevice::is_of_type(type);
  }
  // When two bases override the same function of a shared virtual base, the derived class must
  // settle which one counts. Here and in the overrides below the compound part does.
  bool is_empty() const override { return CompoundDevice::is_empty(); }
  ReturnCode set_state(const IDeviceState* state) override { return CompoundDevice::set_state(state); }
  ReturnCode set_configuration(const IDeviceConfiguration* configuration) override {
    return CompoundDevice::set_configuration(configuration);
  }
  const DeviceSoftwareUpdate* get_device_software_update() const override {
    return CompoundDevice::get_device_software_update();
  }
  void set_device_software_update(const DeviceSoftwareUpdate* update) override {
    CompoundDevice::set_device_software_update(update);
  }
  void update_state(const IDeviceState* state, BridgeConnectionType type, IBridgeResponseCallback* callback,
                    bool use_delta) override {
    CompoundDevice::update_state(state, type, callback, use_delta);
  }
  void update_configuration(const IDeviceConfiguration* configuration, BridgeConnectionType type,
                            IBridgeResponseCallback* callback, bool use_delta) override {
    CompoundDevice::update_configuration(configuration, type, callback, use_delta);
  }
  ReturnCode update_state_internal(const IDeviceState* state) override {
    return CompoundDevice::update_state_internal(state);
  }
  ReturnCode update_configuration_internal(const IDeviceConfiguration* configuration) override {
    return CompoundDevice::update_configuration_internal(configuration);
  }
  ReturnCode update_internal(const IDomainObject* other) override {
    // Unlike the overrides above, this one runs both parts. The device part goes first, and if it
    // refuses, the members are not touched.
    const ReturnCode code = TestDevice::update_internal(other);
    return code != RETURN_CODE_SUCCESS ? code : CompoundDevice::update_internal(other);
  }
  TestCompound* clone() const override { return new TestCompound(*this); }
};

// A string object without a value, as distinct from a null pointer; the lookups are tested with
// both.
const clip::String UNSET;

// A light member with identifier id and, when given, a configuration with
// unique id unique.
TestDevice* member(const char* id, const char* unique = nullptr, DomainType type = DOMAIN_TYPE_LIGHT) {
  const clip::String identifier(id);
  // A null id becomes a null identifier, not a string object without a value. That is how a case
  // gets a member with no identifier at all.
  auto* made = new TestDevice(id == nullptr ? nullptr : &identifier, type);
  if (unique != nullptr) {
    const clip::String unique_id(unique);
    const DeviceConfiguration configuration(nullptr, nullptr, &unique_id, nullptr, nullptr);
    // The configuration is a local object that ends with this block, so the device has to keep a
    // copy of it.
    made->set_configuration(&configuration);
  }
  // Nobody owns the result yet: the cases either pass it to add_device, which takes it over, or
  // put it in a unique_ptr.
  return made;
}

// Lists the identifiers in member order, with "-" for a member that has none, so one comparison
// checks content and order.
std::vector<std::string> member_ids(const CompoundDevice& compound) {
  std::vector<std::string> ids;
  for (IDevice* device : compound.get_devices_internal()) {
    ids.push_back(device->get_identifier() == nullptr ? "-" : device->get_identifier()->get());
  }
  return ids;
}

TEST(CompoundDeviceTest, LookupByIdentifierOrUniqueIdFirstMatchInListOrderWins) {
  TestCompound compound;
  // The order of these additions is part of the test. The text "u-a" is the unique id of the first
  // member and the identifier of the third, so a lookup that tried all identifiers before any
  // unique id would find the wrong one.
  compound.add_device(member("1", "u-a"));
  compound.add_device(member("2", "u-b"));
  compound.add_device(member("u-a", "u-c"));  // its identifier is the first one's unique id
  compound.add_device(member("3", "u-d", DOMAIN_TYPE_SENSOR));

  struct Row {
    const char* label;
    DomainType type;
    const char* text;
    const char* found;  // identifier of the member found, null for none
  };
  const Row rows[] = {
      {"by identifier", DOMAIN_TYPE_LIGHT, "2", "2"},
      {"by unique id", DOMAIN_TYPE_LIGHT, "u-b", "2"},
      {"unique-id match earlier in the list beats identifier match", DOMAIN_TYPE_LIGHT, "u-a", "1"},
      {"kind must match", DOMAIN_TYPE_LIGHT, "3", nullptr},
      {"kind through is_of_type", DOMAIN_TYPE_DEVICE, "3", "3"},
      {"unknown", DOMAIN_TYPE_LIGHT, "9", nullptr},
  };
  // Each row goes through both lookups, the one that returns the member itself and the one that
  // returns a copy, and they have to agree.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const clip::String text(row.text);
    const IDevice* found = compound.get_device_reference(row.type, &text);
    if (row.found == nullptr) {
      EXPECT_EQ(nullptr, found);
      EXPECT_EQ(nullptr, compound.get_device(row.type, row.text));
    } else {
      ASSERT_NE(nullptr, found);
      EXPECT_STREQ(row.found, found->get_identifier()->get());
      // The copy belongs to the caller. It must be another object than the member found, yet equal
      // to it.
      const std::unique_ptr<IDevice> copy = compound.get_device(row.type, row.text);
      ASSERT_NE(nullptr, copy);
      EXPECT_NE(found, copy.get());
      EXPECT_TRUE(copy->equals(*found));
    }
  }
}

TEST(CompoundDeviceTest, GetDeviceRefusesATextWithoutValueAndCopiesWithTheCompoundsParent) {
  // Declared before the compound, so it is destroyed after it and the parent pointer stays valid
  // throughout.
  TestDevice top;
  TestCompound compound;
  compound.set_parent(&top);
  compound.add_device(member(nullptr));  // a member without identifier
  compound.add_device(member("1"));

  // The cast picks the overload for string objects; a bare nullptr would fit the one for C strings
  // as well.
  EXPECT_EQ(nullptr, compound.get_device(DOMAIN_TYPE_LIGHT, static_cast<const clip::String*>(nullptr)));
  EXPECT_EQ(nullptr, compound.get_device(DOMAIN_TYPE_LIGHT, &UNSET));
  // The reference lookup does look: null matches the member without identifier.
  EXPECT_EQ(compound.get_devices_internal()[0], compound.get_device_reference(DOMAIN_TYPE_LIGHT, nullptr));

  const std::unique_ptr<IDevice> copy = compound.get_device(DOMAIN_TYPE_LIGHT, "1");
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(&top, copy->get_parent());  // not the compound device
  // The member in the list has the compound as its parent, in contrast to the copy above, which
  // got the compound's own parent.
  EXPECT_EQ(static_cast<IDomainObject*>(static_cast<CompoundDevice*>(&compound)),
            compound.get_devices_internal()[1]->get_parent());
}

TEST(CompoundDeviceTest, CompleteFollowsAdditionsRemovalsAndTheKnownCount) {
  // For an addition id is the new member's identifier, for a removal the one to look up. complete
  // and count are what must hold after the step.
  struct Step {
    const char* label;
    enum { ADD, REMOVE_BY_POINTER, REMOVE_BY_ID, REMOVE_UNKNOWN } action;
    const char* id;
    bool complete;
    std::size_t count;
  };
  // The steps run on one compound, each building on the one before, so their order can't be
  // changed freely. With a known count of 2, removing "1" from three members leaves 2, yet
  // complete turns false: a removal clears the flag whatever the count, and only an addition that
  // reaches the count sets it again.
  const Step steps[] = {
      {"first of two", Step::ADD, "1", false, 1},
      {"second reaches the known count", Step::ADD, "2", true, 2},
      {"removal by identifier clears", Step::REMOVE_BY_ID, "2", false, 1},
      {"unknown identifier changes nothing", Step::REMOVE_UNKNOWN, "9", false, 1},
      {"back at the known count", Step::ADD, "3", true, 2},
      {"beyond the count stays as it was", Step::ADD, "4", true, 3},
      {"removal by pointer clears, even down at the known count", Step::REMOVE_BY_POINTER, "1", false, 2},
      {"another removal", Step::REMOVE_BY_POINTER, "4", false, 1},
      {"an addition that reaches it sets it", Step::ADD, "5", true, 2},
  };
  TestCompound compound;
  EXPECT_FALSE(compound.has_known_device_count());
  // The known count is the number of members expected, not the number present. It is set before
  // the first addition, since additions are measured against it.
  compound.set_known_device_count(2);
  EXPECT_TRUE(compound.has_known_device_count());
  EXPECT_EQ(2u, compound.get_known_device_count());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    const clip::String id(step.id);
    switch (step.action) {
      case Step::ADD:
        compound.add_device(member(step.id));
        break;
      case Step::REMOVE_BY_ID:
        EXPECT_EQ(RETURN_CODE_SUCCESS, compound.remove_device(DOMAIN_TYPE_LIGHT, &id));
        break;
      case Step::REMOVE_UNKNOWN:
        EXPECT_EQ(RETURN_CODE_ITEM_NOT_FOUND, compound.remove_device(DOMAIN_TYPE_LIGHT, &id));
        break;
      case Step::REMOVE_BY_POINTER:
        // The lookup returns a const pointer, while removal takes a mutable one. The pointer is
        // not used again, as the member is gone afterwards.
        compound.remove_device(const_cast<IDevice*>(compound.get_device_reference(DOMAIN_TYPE_LIGHT, &id)));
        break;
    }
    EXPECT_EQ(step.complete, compound.is_complete());
    EXPECT_EQ(step.count, compound.get_devices_internal().size());
  }
}

TEST(CompoundDeviceTest, RemovalByPointerKeepsTheOrderOfTheOthers) {
  TestCompound compound;
  for (const char* id : {"1", "2", "3", "4"}) compound.add_device(member(id));
  // Removes "2" from the middle. Filling the gap with the last member would give 1, 4, 3 and fail
  // the comparison.
  compound.remove_device(compound.get_devices_internal()[1]);
  EXPECT_EQ((std::vector<std::string>{"1", "3", "4"}), member_ids(compound));
  TestDevice stranger;
  compound.remove_device(&stranger);  // not a member: nothing happens, nothing deleted
  compound.remove_device(nullptr);
  EXPECT_EQ((std::vector<std::string>{"1", "3", "4"}), member_ids(compound));
}

TEST(CompoundDeviceTest, ListsOfCopies) {
  TestCompound empty;
  // Even without members the result is an object, not null, but one without a value, so a caller
  // has to test for that before reading the list.
  const auto none = empty.get_devices();
  ASSERT_NE(nullptr, none);
  EXPECT_TRUE(*none == clip::None());  // holds no value
  EXPECT_TRUE(empty.is_empty());
  EXPECT_EQ(nullptr, empty.get_device_software_update());

  // Holds plain pointers, while owners below keeps the devices alive and deletes them. The
  // compound makes its own copies, so nothing is deleted twice.
  zubsdk_lib::Vector<IDevice*> given;
  std::vector<std::unique_ptr<TestDevice>> owners;
  for (const char* id : {"1", "2"}) {
    owners.emplace_back(member(id));
    given.push_back(owners.back().get());
  }
  owners.emplace_back(member("3", nullptr, DOMAIN_TYPE_SENSOR));
  given.push_back(owners.back().get());
  // The complete flag comes from the caller here and stands without a known count.
  TestCompound compound(given, true);
  EXPECT_TRUE(compound.is_complete());
  EXPECT_FALSE(compound.has_known_device_count());
  EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), member_ids(compound));
  EXPECT_NE(given[0], compound.get_devices_internal()[0]);  // copies

  const auto all = compound.get_devices();
  ASSERT_EQ(3u, all->get().size());
  // Reading the list copies once more, so a caller can change or drop what it got without touching
  // the members.
  EXPECT_NE(compound.get_devices_internal()[0], all->get()[0]);
  // The filter keeps only members of the given kind: one sensor out of two lights and a sensor.
  const auto sensors = compound.get_devices(DOMAIN_TYPE_SENSOR);
  ASSERT_EQ(1u, sensors->get().size());
  EXPECT_STREQ("3", sensors->get()[0]->get_identifier()->get());
  EXPECT_FALSE(compound.is_empty());
}

TEST(CompoundDeviceTest, StateConfigurationAndSoftwareUpdateReachEveryMember) {
  TestCompound compound;
  for (const char* id : {"1", "2"}) compound.add_device(member(id));
  const TestDeviceState on(true);
  ASSERT_EQ(RETURN_CODE_SUCCESS, compound.set_state(&on));
  // Copies the list of pointers, not the devices. The setters below change the members in place
  // and leave the list alone, so the pointers stay good for the whole test.
  const auto members = compound.get_devices_internal();
  ASSERT_NE(nullptr, members[0]->get_state());
  EXPECT_NE(members[0]->get_state(), members[1]->get_state());  // each its own copy
  EXPECT_TRUE(members[1]->get_state()->equals(on));

  // Null is a valid argument and clears the state of both members.
  ASSERT_EQ(RETURN_CODE_SUCCESS, compound.set_state(nullptr));
  EXPECT_EQ(nullptr, members[0]->get_state());
  EXPECT_EQ(nullptr, members[1]->get_state());

  // A member that refuses the kind does not change the answer.
  const DeviceConfiguration configuration;
  EXPECT_EQ(RETURN_CODE_SUCCESS, compound.set_configuration(&configuration));
  EXPECT_NE(nullptr, members[1]->get_configuration());

  compound.set_device_software_update(nullptr);
  EXPECT_EQ(nullptr, members[1]->get_device_software_update());
  const DeviceSoftwareUpdate update;
  compound.set_device_software_update(&update);
  // The compound keeps no update of its own: the getter returns the very object held by the first
  // member, which is why a compound without members answers null.
  EXPECT_EQ(members[0]->get_device_software_update(), compound.get_device_software_update());
  EXPECT_NE(nullptr, members[1]->get_device_software_update());

  // The null above cleared both states, so they are filled again; the next call then has an
  // existing state to turn from on to off.
  compound.set_state(&on);
  const TestDeviceState off(false);
  EXPECT_EQ(RETURN_CODE_SUCCESS, compound.update_state_internal(&off));
  EXPECT_TRUE(members[0]->get_state()->equals(off));
  EXPECT_TRUE(members[1]->get_state()->equals(off));
}

TEST(CompoundDeviceTest, WritesAreNotSupportedEvenWithUseDelta) {
  zub_test::RecordingBridge bridge;
  TestCompound compound;
  // The parent is how the compound gets to a bridge, which the recorded responses must name.
  compound.set_parent(&bridge);
  compound.add_device(member("1"));
  const TestDeviceState on(true);
  for (bool use_delta : {false, true}) {
    SCOPED_TRACE(use_delta);
    // New in each round, so a count of 2 means one response for each of the two calls.
    zub_test::ResponseRecorder recorder;
    compound.update_state(&on, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, use_delta);
    // A null configuration gets the same refusal as a real state, not an error about the
    // parameter.
    compound.update_configuration(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, use_delta);
    ASSERT_EQ(2u, recorder.count());
    for (const auto& event : recorder.events()) {
      // The callback runs on the calling thread, before the update returns. That is why the count
      // can be checked above without waiting.
      EXPECT_EQ(std::this_thread::get_id(), event.thread);
      EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, event.value.code);
      EXPECT_EQ(static_cast<IBridge*>(&bridge), event.value.bridge);
      ASSERT_EQ(1u, event.value.errors.size());
    }
  }
  // Checked after both rounds: the refusal comes before anything is handed to the bridge, with and
  // without use_delta.
  EXPECT_EQ(0u, bridge.operations.count());
}

TEST(CompoundDeviceTest, MergeReplacesTheMembersAndTakesTheFlags) {
  TestCompound receiver;
  receiver.add_device(member("old"));
  TestCompound other;
  // Set before the members are added, so that the second addition makes this compound complete.
  other.set_known_device_count(2);
  other.add_device(member("1"));
  other.add_device(member("2"));
  ASSERT_TRUE(other.is_complete());

  // The qualified call skips the override in TestCompound, which would run the device part's merge
  // first, and tests the compound part alone.
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver.CompoundDevice::update_internal(nullptr));
  TestDevice plain;
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver.CompoundDevice::update_internal(&plain));
  // Neither refused merge has touched the members, so the argument is checked before the old ones
  // are dropped.
  EXPECT_EQ((std::vector<std::string>{"old"}), member_ids(receiver));

  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver.CompoundDevice::update_internal(&other));
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), member_ids(receiver));
  // The receiver had neither flag nor known count before, so all three values must come from the
  // other compound.
  EXPECT_TRUE(receiver.is_complete());
  EXPECT_TRUE(receiver.has_known_device_count());
  EXPECT_EQ(2u, receiver.get_known_device_count());
  // The members are copied, not shared, so each compound can delete its own.
  EXPECT_NE(other.get_devices_internal()[0], receiver.get_devices_internal()[0]);
  // The copies are attached to the receiver; a parent pointer left on the other compound would
  // dangle once that one is destroyed.
  EXPECT_EQ(static_cast<IDomainObject*>(static_cast<CompoundDevice*>(&receiver)),
            receiver.get_devices_internal()[0]->get_parent());

  // Merging itself keeps its members (ASan: nothing read after deletion).
  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver.CompoundDevice::update_internal(&receiver));
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), member_ids(receiver));

  // A clone of the concrete compound copies the members and flags.
  const std::unique_ptr<TestCompound> copy(receiver.clone());
  EXPECT_EQ((std::vector<std::string>{"1", "2"}), member_ids(*copy));
  EXPECT_TRUE(copy->is_complete());
  // The copy still answers for the kinds of both parts.
  EXPECT_TRUE(copy->is_of_type(DOMAIN_TYPE_COMPOUND_DEVICE));
  EXPECT_TRUE(copy->is_of_type(DOMAIN_TYPE_DEVICE));
}

}  // namespace
