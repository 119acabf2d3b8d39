/*
 * Exercises devices through a small test class: first how they compare, merge, replace and copy
 * their values, then how writes and fetches travel to a bridge. A device finds its bridge through
 * its parent, unless a fetch names one directly. The recording bridge stores the operations and
 * fetches that reach it, and the response recorder stores the answers, so a test can check what
 * was sent, on which thread it was answered and with which code. Where a device gets a bridge or
 * holder as parent, that parent is declared first, so the device is destroyed before it and can
 * still end its fetch through it.
 */
#include "src/domain/object/device/Device.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/DomainObjectOperatorLink.h"
#include "src/domain/object/device/DeviceConfiguration.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/error/SDKError.h"
#include "tests/src/domain/object/device/TestDevice.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/RecordingBridge.h"

namespace {

using namespace zubsdk;
using zub_test::RecordingBridge;
using zub_test::TestDevice;
using zub_test::TestDeviceState;
using DeviceUpdateState = DeviceSoftwareUpdate::UpdateState;

const clip::String ID_1("1");
const clip::String ID_2("2");
// Text without content, as opposed to a null pointer. Setters treat it as present, but it does not
// count as a usable identifier.
const clip::String DEVICE_UNSET;
const clip::String NAME_A("kitchen");
const clip::String NAME_B("hall");

std::unique_ptr<TestDevice> device(const clip::String* id, const clip::String* name = nullptr,
                                   bool with_update = true, DomainType type = DOMAIN_TYPE_LIGHT) {
  std::unique_ptr<TestDevice> made;
  if (with_update) {
    // Leaving out the third argument gives the device default software-update data, whose state is
    // UNKNOWN.
    made = std::make_unique<TestDevice>(id, type);
  } else {
    // An explicit null gives a device without software-update data. With a null id and name too,
    // such a device is empty.
    made = std::make_unique<TestDevice>(id, type, nullptr);
  }
  made->set_name(name);
  return made;
}

// A device whose software-update data say INSTALLING.
std::unique_ptr<TestDevice> installing(const clip::String* id, const clip::String* name = nullptr) {
  auto made = device(id, name);
  const DeviceUpdateState state(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_INSTALLING);
  const DeviceSoftwareUpdate update(&state, nullptr);
  // The device keeps its own copy, so the local update may go out of scope when this function
  // returns.
  made->set_device_software_update(&update);
  return made;
}

// ---------------------------------------------------------------- equals, deltas, merges

struct DevicePairCase {
  const char* label;
  // Factories, because the merge changes a and each row needs a fresh pair.
  std::function<std::unique_ptr<TestDevice>()> a;
  std::function<std::unique_ptr<TestDevice>()> b;
  bool equal;           // both directions
  bool delta_empty;     // a's delta against b: what b holds differently (an absent value never enters)
  bool merged_has_update;  // a after merging b
  // Not read in the row where the kinds differ: that merge is refused, and the loop moves on
  // before comparing it.
  const char* merged_identifier;  // a's identifier after merging b (null: none)
};

const std::vector<DevicePairCase>& device_pair_cases() {
  // A delta can be empty although the objects differ, since it cannot express that something is
  // missing. With update data on a but not on b, equals is false and the delta is empty, yet
  // merging b still removes a's data. An identifier missing in b is treated the other way: a keeps
  // its own "1".
  static const std::vector<DevicePairCase> cases = {
      {"same values", [] { return device(&ID_1, &NAME_A); }, [] { return device(&ID_1, &NAME_A); }, true, true, true, "1"},
      {"names differ", [] { return device(&ID_1, &NAME_A); }, [] { return device(&ID_1, &NAME_B); }, false, false, true,
       "1"},
      {"absent against unset name", [] { return device(&ID_1); }, [] { return device(&ID_1, &DEVICE_UNSET); }, false, false,
       true, "1"},
      {"identifiers differ: the other's is taken", [] { return device(&ID_1); }, [] { return device(&ID_2); },
       false, false, true, "2"},
      {"kinds differ", [] { return device(&ID_1); },
       [] { return device(&ID_1, nullptr, true, DOMAIN_TYPE_SENSOR); }, false, true, true, nullptr},
      {"software update only on the receiver: a merge clears it", [] { return device(&ID_1); },
       [] { return device(&ID_1, nullptr, false); }, false, true, false, "1"},
      {"software update only on the other", [] { return device(&ID_1, nullptr, false); },
       [] { return device(&ID_1); }, false, false, true, "1"},
      {"software updates differ", [] { return device(&ID_1); }, [] { return installing(&ID_1); }, false, false, true, "1"},
      {"other without identifier: the receiver keeps its own", [] { return device(&ID_1); },
       [] { return device(nullptr); }, false, true, true, "1"},
  };
  return cases;
}

TEST(DeviceTest, EqualsDeltasAndMergesTable) {
  for (const DevicePairCase& c : device_pair_cases()) {
    SCOPED_TRACE(c.label);
    const auto a = c.a();
    const auto b = c.b();
    EXPECT_EQ(c.equal, a->equals(*b));
    // Asked from both sides, because a value held by only one device is missing from the delta in
    // one direction.
    EXPECT_EQ(c.equal, b->equals(*a));
    EXPECT_EQ(!c.equal, *a != *b);
    // Has to come before the merge, which changes a.
    EXPECT_EQ(c.delta_empty, a->get_deltas(b.get())->is_empty());

    const ReturnCode merged = a->update_internal(b.get());
    // Only the row with a light and a sensor gets in here. The refused merge must leave a's
    // identifier "1" in place.
    if (a->get_type() != b->get_type()) {
      EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, merged);
      EXPECT_STREQ("1", a->get_identifier()->get());
      continue;
    }
    ASSERT_EQ(RETURN_CODE_SUCCESS, merged);
    EXPECT_EQ(c.merged_has_update, a->get_device_software_update() != nullptr);
    if (a->get_device_software_update() != nullptr) {
      // The merged data belong to a, so their parent is a and not b.
      EXPECT_EQ(a.get(), a->get_device_software_update()->get_parent());
      // After a successful merge a has update data only if b had them, so b's pointer is not null
      // here.
      EXPECT_TRUE(a->get_device_software_update()->equals(*b->get_device_software_update()));
    }
    ASSERT_NE(nullptr, a->get_identifier());
    EXPECT_STREQ(c.merged_identifier, a->get_identifier()->get());
  }
}

TEST(DeviceTest, MergeRefusalsLeaveTheReceiverUnchanged) {
  // Uses INSTALLING rather than the default UNKNOWN, so a refused merge that reset the update data
  // would be noticed.
  const auto receiver = installing(&ID_1, &NAME_A);
  // A device's clone keeps the identifier, unlike that of a configuration. Without it the final
  // equals would fail even on an untouched receiver.
  const std::unique_ptr<TestDevice> before(receiver->clone());
  const DeviceConfiguration not_a_device;
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, receiver->update_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver->update_internal(&not_a_device));
  // Here null and a wrong class share one code, while update_internal answers null with a code of
  // its own.
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver->replace_internal(nullptr));  // not -101
  EXPECT_EQ(RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, receiver->replace_internal(&not_a_device));
  EXPECT_TRUE(receiver->equals(*before));
}

TEST(DeviceTest, ReplaceSwapsInCopiesOfStateAndConfiguration) {
  auto receiver = device(&ID_1, &NAME_A);
  // The receiver starts with off and the other device has on, so a state that was not replaced
  // would show.
  const TestDeviceState off(false);
  receiver->set_state(&off);

  auto other = device(&ID_2);
  const TestDeviceState on(true);
  other->set_state(&on);
  // ID_2 serves as the unique id here. The device's get_unique_id is then expected to return "2"
  // from its configuration.
  const DeviceConfiguration configuration(&NAME_B, nullptr, &ID_2, nullptr, nullptr);
  other->set_configuration(&configuration);

  ASSERT_EQ(RETURN_CODE_SUCCESS, receiver->replace_internal(other.get()));
  EXPECT_STREQ("2", receiver->get_identifier()->get());
  ASSERT_NE(nullptr, receiver->get_state());
  // The states must be equal in value but be different objects, since each device owns its own.
  // The copy's parent is the receiver.
  EXPECT_NE(other->get_state(), receiver->get_state());
  EXPECT_TRUE(receiver->get_state()->equals(*other->get_state()));
  EXPECT_EQ(receiver.get(), receiver->get_state()->get_parent());
  EXPECT_STREQ("2", receiver->get_unique_id()->get());
  EXPECT_EQ(receiver.get(), receiver->get_configuration()->get_parent());
}

TEST(DeviceTest, DefaultSoftwareUpdateDataMakeADeviceNonEmpty) {
  // Identifier and name are null, so the default update data are the only content and alone make
  // the device non-empty.
  const auto with_update = device(nullptr);
  ASSERT_NE(nullptr, with_update->get_device_software_update());
  const DeviceUpdateState* state = with_update->get_device_software_update()->get_update_state();
  ASSERT_NE(nullptr, state);
  EXPECT_EQ(DeviceUpdateState(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN), *state);
  EXPECT_EQ(with_update.get(), with_update->get_device_software_update()->get_parent());
  EXPECT_FALSE(with_update->is_empty());
  EXPECT_TRUE(device(nullptr, nullptr, false)->is_empty());

  EXPECT_TRUE(with_update->is_of_type(DOMAIN_TYPE_LIGHT));
  EXPECT_TRUE(with_update->is_of_type(DOMAIN_TYPE_DEVICE));
  EXPECT_TRUE(with_update->is_of_type(DOMAIN_TYPE_DOMAIN_OBJECT));
  EXPECT_FALSE(with_update->is_of_type(DOMAIN_TYPE_DEVICE_STATE));
  EXPECT_EQ(nullptr, with_update->get_info());
  EXPECT_EQ(nullptr, with_update->get_unique_id());  // no configuration
}

TEST(DeviceTest, SoftwareUpdateSetterOwnershipPaths) {
  auto target = device(&ID_1);
  const DeviceSoftwareUpdate* held = target->get_device_software_update();
  target->set_device_software_update(held);  // the held pointer: nothing changes
  EXPECT_EQ(held, target->get_device_software_update());

  const DeviceUpdateState state(clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_READY_TO_INSTALL);
  DeviceSoftwareUpdate replacement(&state, nullptr);
  target->set_device_software_update(&replacement);  // the old data are freed (ASan)
  ASSERT_NE(nullptr, target->get_device_software_update());
  EXPECT_NE(&replacement, target->get_device_software_update());
  EXPECT_EQ(target.get(), target->get_device_software_update()->get_parent());
  // Only the device's copy got a parent. The caller's object stays as it was and can be used again
  // below.
  EXPECT_EQ(nullptr, replacement.get_parent());

  target->set_device_software_update(nullptr);
  EXPECT_EQ(nullptr, target->get_device_software_update());

  // A copy of a device carries its own parented copy.
  target->set_device_software_update(&replacement);
  const std::unique_ptr<TestDevice> copy(target->clone());
  EXPECT_NE(target->get_device_software_update(), copy->get_device_software_update());
  EXPECT_EQ(copy.get(), copy->get_device_software_update()->get_parent());
  EXPECT_TRUE(copy->equals(*target));
}

// ---------------------------------------------------------------- operations

TEST(DeviceTest, UpdateAndDeleteNeedAnIdentifierWithAValue) {
  struct Row {
    const char* label;
    const clip::String* id;
    bool valid_for_update_and_delete;
  };
  // A null pointer and a text without content are refused alike, and both log the same message.
  const Row rows[] = {{"absent", nullptr, false}, {"unset", &DEVICE_UNSET, false}, {"set", &ID_1, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const auto subject = device(row.id);
    // Created anew for each row, so messages of an earlier row do not count in this one.
    zub_test::LogCapture capture;
    EXPECT_EQ(row.valid_for_update_and_delete, subject->is_valid_for_operation(OPERATION_TYPE_UPDATE));
    EXPECT_EQ(row.valid_for_update_and_delete, subject->is_valid_for_operation(OPERATION_TYPE_DELETE));
    // These operations are accepted without an identifier and add no message to the log.
    for (OperationType always : {OPERATION_TYPE_FETCH, OPERATION_TYPE_CREATE, OPERATION_TYPE_APPLY}) {
      EXPECT_TRUE(subject->is_valid_for_operation(always));
    }
    // Two equal lines for a refused row: one from the UPDATE check and one from the DELETE check.
    const std::vector<std::string> expected =
        row.valid_for_update_and_delete ? std::vector<std::string>{}
                                        : std::vector<std::string>{"Device: identifier is null",
                                                                   "Device: identifier is null"};
    EXPECT_EQ(expected, capture.messages());
    for (const auto& line : capture.lines()) {
      EXPECT_EQ("ERROR", line.level);
    }
  }
}

// One refusal on the caller's thread with one SDKError carrying the code.
void expect_refusal(const zub_test::ResponseRecorder& recorder, IBridge* bridge, ReturnCode code) {
  // A failed ASSERT leaves only this helper. The calling test goes on with its next statement.
  ASSERT_EQ(1u, recorder.count());
  const auto event = recorder.events()[0];
  // The answer has to arrive during the call itself, which is why callers need no waiting before
  // using this helper.
  EXPECT_EQ(std::this_thread::get_id(), event.thread);
  // Compared by address only, so the expected bridge may be null or a pointer with no real object
  // behind it.
  EXPECT_EQ(bridge, event.value.bridge);
  EXPECT_EQ(code, event.value.code);
  ASSERT_EQ(1u, event.value.errors.size());
  const auto* error = dynamic_cast<const SDKError*>(event.value.errors[0].get());
  ASSERT_NE(nullptr, error);
  EXPECT_EQ(code, error->get_code());
}

TEST(DeviceWriteTest, WithoutABridgeTheWriteIsAnsweredMinus107) {
  auto subject = device(&ID_1);
  const TestDeviceState on(true);
  zub_test::ResponseRecorder recorder;
  zub_test::LogCapture capture;
  // The device has no parent and so finds no bridge. The last argument asks for the whole state to
  // be sent, not a delta.
  subject->update_state(&on, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, false);
  expect_refusal(recorder, nullptr, RETURN_CODE_BRIDGE_NOT_SET);
  EXPECT_EQ((std::vector<std::string>{"Device: device is not linked to a bridge"}), capture.messages());
  EXPECT_EQ("ERROR", capture.lines()[0].level);
}

// Stands for an application's own IBridge: never dereferenced, only passed on.
alignas(16) char foreign_storage[16];
IBridge* const FOREIGN_BRIDGE = reinterpret_cast<IBridge*>(foreign_storage);

// The top of a parent chain that ends at a chosen bridge.
class BridgeHolder : public zub_test::TestDevice {
 public:
  explicit BridgeHolder(IBridge* bridge) : _bridge(bridge) {}
  // Ends the fetch while this class is still intact, before the base destructors run.
  ~BridgeHolder() override { end_fetch(); }
  // A device below this one gets the chosen pointer when it looks for its bridge through its
  // parent.
  IBridge* get_bridge() const override { return _bridge; }

 private:
  // Not owned: the destructor leaves it alone.
  IBridge* _bridge;
};

TEST(DeviceWriteTest, AForeignBridgeIsNoBridgeForWrites) {
  BridgeHolder holder(FOREIGN_BRIDGE);
  auto subject = device(&ID_1);
  subject->set_parent(&holder);
  const TestDeviceState on(true);
  zub_test::ResponseRecorder recorder;
  zub_test::LogCapture capture;
  // A bridge is found, but it is not one that can carry out the write, so the code is the same as
  // for no bridge. This has to be decided without calling into the pointer, since only raw storage
  // lies behind it.
  subject->update_state(&on, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, false);
  expect_refusal(recorder, FOREIGN_BRIDGE, RETURN_CODE_BRIDGE_NOT_SET);  // with get_bridge's answer
  EXPECT_EQ(1u, capture.count_containing("Device: device is not linked to a bridge"));
}

TEST(DeviceWriteTest, TheWrongKindIsAnsweredMinus103AndNothingIsQueued) {
  RecordingBridge bridge;
  auto subject = device(&ID_1);
  subject->set_parent(&bridge);
  const DeviceConfiguration configuration;
  zub_test::ResponseRecorder recorder;
  // The second argument names the kind that is required. A configuration is not a device state,
  // and as the device is properly linked, the kind is the only ground for refusal.
  subject->update_domain_object(&configuration, DOMAIN_TYPE_DEVICE_STATE, BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE,
                                BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  expect_refusal(recorder, &bridge, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE);
  EXPECT_EQ(0u, bridge.operations.count());
}

TEST(DeviceWriteTest, AWriteQueuesOneUpdateCarryingACopy) {
  RecordingBridge bridge;
  auto subject = device(&ID_1);
  subject->set_parent(&bridge);
  // The device's current state, which the delta row is measured against.
  const TestDeviceState off(false);
  subject->set_state(&off);

  struct Row {
    const char* label;
    bool use_delta;
    bool sent_on_present;
  };
  // The whole-state row gives on=true, which is sent as it is. The delta row gives on=false, equal
  // to the device's state, so the object sent carries no on value.
  const Row rows[] = {{"whole state", false, true}, {"delta of an equal state", true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    // The bridge is shared by both rows, so the count is compared with its value before this
    // write.
    const std::size_t before = bridge.operations.count();
    zub_test::ResponseRecorder recorder;
    const TestDeviceState given(row.use_delta ? false : true);
    subject->update_state(&given, BRIDGE_CONNECTION_TYPE_REMOTE, &recorder, row.use_delta);
    // Even a delta with nothing in it is queued as an update.
    ASSERT_EQ(before + 1, bridge.operations.count());
    const auto performed = bridge.operations.events().back().value;
    EXPECT_EQ(OPERATION_TYPE_UPDATE, performed.operation);
    EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, performed.connection_type);
    EXPECT_EQ(&recorder, performed.callback);
    EXPECT_FALSE(performed.queue_item_requested);
    ASSERT_NE(nullptr, performed.object);
    // What is queued must not be the caller's object, which goes out of scope at the end of the
    // row while the queued one stays recorded.
    EXPECT_NE(static_cast<const IDomainObject*>(&given), performed.object.get());
    const auto* sent = dynamic_cast<const TestDeviceState*>(performed.object.get());
    ASSERT_NE(nullptr, sent);
    // The given state has no parent. The copy gets the device as its parent.
    EXPECT_EQ(subject.get(), sent->get_parent());
    EXPECT_EQ(row.sent_on_present, sent->get_on() != nullptr);
    EXPECT_EQ(0u, recorder.count());  // the fake does not answer by default
  }
}

TEST(DeviceWriteTest, TheBridgesChosenAnswerReachesTheCallback) {
  RecordingBridge bridge;
  auto subject = device(&ID_1);
  subject->set_parent(&bridge);
  const TestDeviceState on(true);

  zub_test::ResponseRecorder at_once;
  // Answers inside the call on the caller's thread, which the shared helper checks.
  bridge.set_answer(RecordingBridge::Answer::AT_ONCE, RETURN_CODE_BUSY);
  subject->update_state(&on, BRIDGE_CONNECTION_TYPE_LOCAL, &at_once, false);
  expect_refusal(at_once, &bridge, RETURN_CODE_BUSY);

  zub_test::ResponseRecorder later;
  // Answers from another thread, so the test has to wait before it reads the event.
  bridge.set_answer(RecordingBridge::Answer::DETACHED, RETURN_CODE_SUCCESS);
  subject->update_state(&on, BRIDGE_CONNECTION_TYPE_LOCAL, &later, false);
  ASSERT_TRUE(later.wait_for_count(1));
  EXPECT_NE(std::this_thread::get_id(), later.events()[0].thread);
  EXPECT_EQ(RETURN_CODE_SUCCESS, later.events()[0].value.code);
  // The answer can be recorded before the thread delivering it has finished. Waiting here keeps
  // the recorder and the bridge alive until it is done.
  EXPECT_TRUE(BridgeResponseDispatcher::wait_until_idle(std::chrono::seconds(10)));
}

// ---------------------------------------------------------------- fetch through the recording bridge

TEST(DeviceFetchTest, FetchReachesTheBridgeWithTheObjectsRecord) {
  RecordingBridge bridge;
  EXPECT_EQ(&bridge, as_domain_object_operator(&bridge));
  EXPECT_EQ(static_cast<IBridge*>(&bridge), bridge.get_bridge());
  auto subject = device(&ID_1);
  subject->set_parent(&bridge);
  zub_test::ResponseRecorder recorder;
  // The first form finds the bridge through the parent, the second is handed it. Both must end up
  // at the same bridge.
  subject->fetch(BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  subject->fetch(&bridge, BRIDGE_CONNECTION_TYPE_REMOTE, &recorder);
  ASSERT_EQ(2u, bridge.fetches.count());
  const auto first = bridge.fetches.events()[0].value;
  const auto second = bridge.fetches.events()[1].value;
  EXPECT_EQ(subject.get(), first.object);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, first.connection_type);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, second.connection_type);
  EXPECT_EQ(&recorder, first.callback);
  ASSERT_NE(nullptr, first.metadata);
  EXPECT_EQ(first.metadata, second.metadata);  // the object's one record

  // The counter is shared by all objects in the process, so only its change is compared, not its
  // value.
  const uint64_t late_before = DomainObject::get_late_end_fetch_count();
  subject.reset();  // ends the fetch through the bridge
  // Two fetches but a single cancellation, because both used the same record.
  ASSERT_EQ(1u, bridge.cancelled_fetches.count());
  EXPECT_EQ(first.metadata, bridge.cancelled_fetches.events()[0].value);
  EXPECT_EQ(late_before, DomainObject::get_late_end_fetch_count());
}

TEST(DeviceFetchTest, EveryModelClassEndsItsFetchInItsOwnDestructor) {
  using Make = std::unique_ptr<IDomainObject> (*)();
  // The lambdas capture nothing, so they convert to the plain function pointers of Make. A model
  // class is covered only if it has a row here.
  const struct {
    const char* label;
    Make make;
  } classes[] = {
      {"DeviceSoftwareUpdate", [] { return std::unique_ptr<IDomainObject>(new DeviceSoftwareUpdate()); }},
      {"DeviceConfiguration", [] { return std::unique_ptr<IDomainObject>(new DeviceConfiguration()); }},
      {"a DeviceState", [] { return std::unique_ptr<IDomainObject>(new TestDeviceState(true)); }},
      {"a Device", [] { return std::unique_ptr<IDomainObject>(new TestDevice(&ID_1)); }},
      {"DeviceSearchStatus", [] { return std::unique_ptr<IDomainObject>(new DeviceSearchStatus()); }},
  };
  RecordingBridge bridge;
  for (const auto& c : classes) {
    SCOPED_TRACE(c.label);
    const uint64_t before = DomainObject::get_late_end_fetch_count();
    const std::size_t cancelled = bridge.cancelled_fetches.count();
    std::unique_ptr<IDomainObject> object = c.make();
    // These objects have no parent, so the bridge is passed directly. No callback is needed, as
    // only the cancellation is checked.
    object->fetch(&bridge, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    // Destroys the object through its base pointer, so the destructor of the concrete class runs
    // first and must end the fetch.
    object.reset();
    EXPECT_EQ(cancelled + 1, bridge.cancelled_fetches.count());
    // A rise would mean the fetch was still open when the concrete class's own destructor had
    // finished.
    EXPECT_EQ(before, DomainObject::get_late_end_fetch_count());
  }
}

TEST(DeviceFetchTest, AForeignBridgeAnswersMinus107) {
  RecordingBridge bridge;
  auto subject = device(&ID_1);
  zub_test::ResponseRecorder recorder;
  zub_test::LogCapture capture;
  // The device has no parent, so this pointer is the only bridge in play. The refusal is logged by
  // DomainObject, with a different text from the one for writes.
  subject->fetch(FOREIGN_BRIDGE, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  expect_refusal(recorder, FOREIGN_BRIDGE, RETURN_CODE_BRIDGE_NOT_SET);
  EXPECT_EQ((std::vector<std::string>{"DomainObject: object is not linked to a bridge"}), capture.messages());
  EXPECT_EQ(0u, bridge.fetches.count());
}

TEST(DeviceFetchTest, TheRecordingBridgeAnswersLikeTheRealOne) {
  RecordingBridge bridge;
  EXPECT_EQ(nullptr, bridge.clone());
  // Not equal even to itself, so equals cannot be used to recognise a bridge. Compare addresses
  // instead.
  EXPECT_FALSE(bridge.equals(bridge));
  EXPECT_EQ(nullptr, bridge.get_deltas(&bridge));
  EXPECT_FALSE(bridge.is_empty());
  EXPECT_TRUE(bridge.is_of_type(DOMAIN_TYPE_BRIDGE));
  EXPECT_TRUE(bridge.is_of_type(DOMAIN_TYPE_DEVICE));
  EXPECT_EQ(DOMAIN_TYPE_BRIDGE, bridge.get_type());
  // Setting the state answers NOT_SUPPORTED, while the two calls after it answer NOT_IMPLEMENTED,
  // so callers can tell these cases apart.
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, bridge.set_state(nullptr));
  EXPECT_EQ(RETURN_CODE_NOT_IMPLEMENTED, bridge.update_state_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_NOT_IMPLEMENTED, bridge.set_queue_type(QUEUE_TYPE_FIFO));
  EXPECT_EQ(nullptr, bridge.get_queue());
  zub_test::ResponseRecorder recorder;
  // Returns no code itself: the refusal comes through the callback, during the call and with this
  // bridge as its sender.
  bridge.create_device(nullptr, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
  expect_refusal(recorder, &bridge, RETURN_CODE_NOT_IMPLEMENTED);
}

}  // namespace
