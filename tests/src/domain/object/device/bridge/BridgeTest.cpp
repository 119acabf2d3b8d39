/*
 * Checks a real Bridge from its public methods down to the items it queues, with a recording
 * queue, scripted connections and an item factory in place of the network. BridgeFixture ties
 * these together: a test attaches connections or fills the state, calls the bridge, then reads the
 * queue, the callback recorder or the captured log. Refusals show up as return codes or callback
 * answers with nothing queued, accepted operations as queued items whose object is compared. The
 * tables run one fixture per row, so no row sees what another left behind.
 */
#include "src/domain/object/device/bridge/Bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/devicesearch/IFoundDevicesCallback.h"
#include "src/domain/object/ClipCondition.h"
#include "src/domain/object/device/bridge/configuration/BridgeBackup.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/error/SDKError.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/types/ClipConditionAttributes.h"
#include "src/domain/types/clip/IsEqual.h"
#include "test_support/EventRecorder.h"
#include "test_support/LogCapture.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/queue/RecordingQueue.h"
#include "test_support/queue/ScopedQueueItemFactory.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::RecordingQueue;
using zub_test::RecordingQueueItem;
using zub_test::ResponseRecorder;
using zub_test::TestBridgeConnection;

constexpr const char* BRIDGE_BRIDGE_ID = "001122FFFE334455";

std::unique_ptr<TestBridgeConnection> local_connection() {
  const LocalBridgeConnectionOptions options("127.0.0.1", "app", "device");
  return std::make_unique<TestBridgeConnection>(&options);
}

std::unique_ptr<TestBridgeConnection> remote_connection() {
  const RemoteBridgeConnectionOptions options("", "guid", "app://callback", "app-id", "app", "device-id", "device",
                                              "client", "secret");
  return std::make_unique<TestBridgeConnection>(&options);
}

// A bridge on a recording queue, with the item provider answering recording
// items.
struct BridgeFixture {
  // The raw queue pointer is taken before the move, because the bridge owns the queue afterwards
  // and the tests still need to read it.
  explicit BridgeFixture(const char* id = BRIDGE_BRIDGE_ID) {
    auto owned = std::make_unique<RecordingQueue>();
    queue = owned.get();
    bridge = std::make_unique<Bridge>(id, std::move(owned));
  }

  // Attaches connection through its own set_bridge; the bridge owns it then.
  TestBridgeConnection* attach(std::unique_ptr<TestBridgeConnection> connection) {
    // EXPECT is used because ASSERT cannot leave a function that returns a value. The returned
    // pointer stays good until the bridge removes the connection or is destroyed.
    EXPECT_EQ(RETURN_CODE_SUCCESS, connection->set_bridge(bridge.get()));
    return connection.release();
  }

  BridgeState* state() { return static_cast<BridgeState*>(bridge->get_state()); }

  std::shared_ptr<RecordingQueueItem> item(std::size_t index) { return queue->item_at<RecordingQueueItem>(index); }

  // Members are destroyed in reverse order, so the bridge goes first, while the factory is still
  // installed. The queue pointer dangles from then on.
  zub_test::ScopedQueueItemFactory factory;
  RecordingQueue* queue = nullptr;  // owned by the bridge
  std::unique_ptr<Bridge> bridge;
};

// ------------------------------------------------------------------ identity

TEST(BridgeTest, AnIdBecomesTheIdentifierAndUniqueIdOfTheModel) {
  BridgeFixture f;
  ASSERT_NE(nullptr, f.bridge->get_identifier());
  EXPECT_STREQ(BRIDGE_BRIDGE_ID, f.bridge->get_identifier()->get());
  EXPECT_STREQ(BRIDGE_BRIDGE_ID, f.bridge->get_unique_id()->get());
  // Unlike the identifier, the configuration is handed out as an object the caller owns, so it has
  // to be put into a unique_ptr.
  const std::unique_ptr<const IDeviceConfiguration> configuration(f.bridge->get_configuration());
  ASSERT_NE(nullptr, configuration);
  EXPECT_STREQ(BRIDGE_BRIDGE_ID, configuration->get_unique_id()->get());
  EXPECT_EQ(static_cast<IDomainObject*>(f.bridge.get()), f.state()->get_parent());

  // The cast gives both entries of the list the same type, without which the loop's list type
  // could not be deduced. Both ids leave the identifier and the unique id unset, yet the state
  // still holds a configuration.
  for (const char* id : {static_cast<const char*>(nullptr), ""}) {
    BridgeFixture empty(id);
    EXPECT_EQ(nullptr, empty.bridge->get_identifier());
    EXPECT_EQ(nullptr, empty.bridge->get_unique_id());
    const std::unique_ptr<BridgeConfiguration> stored = empty.state()->get_bridge_config();
    EXPECT_EQ(nullptr, stored->get_unique_id());
  }
}

// The texts are returned as plain pointers, so the bridge has to keep each one alive even after
// the model's value has changed. The test takes a pointer, changes the id below it and reads the
// old pointer again.
TEST(BridgeTest, HandedOutIdentityTextsStayValidUntilTheBridgeDies) {
  BridgeFixture f;
  const clip::String* first = f.bridge->get_unique_id();
  EXPECT_EQ(first, f.bridge->get_identifier());  // one copy per value

  BridgeConfiguration renamed;
  const clip::String name("Hallway");
  renamed.set_name(&name);
  f.state()->set_bridge_config(&renamed);
  const clip::String* name_seen = f.bridge->get_name();
  ASSERT_NE(nullptr, name_seen);
  EXPECT_STREQ("Hallway", name_seen->get());

  {
    // The next lines change the live configuration inside the state, not a copy, so the model
    // mutex is held for the whole block. The qualified call picks the version of set_unique_id in
    // DeviceConfiguration, not an override of it.
    std::lock_guard<std::recursive_mutex> lock(f.state()->get_model_mutex());
    const clip::String other("AABBCCFFFE000001");
    f.state()->get_bridge_config_internal()->DeviceConfiguration::set_unique_id(&other);
  }
  const clip::String* second = f.bridge->get_unique_id();
  EXPECT_STREQ("AABBCCFFFE000001", second->get());
  // The earlier pointer still reads (ASan would report a freed one).
  EXPECT_STREQ(BRIDGE_BRIDGE_ID, first->get());

  // Many threads asking at once all read valid texts.
  std::vector<std::thread> readers;
  // Threads only count matches and the check runs after the join: 4 threads with 200 reads each
  // must give 800. A null or a differing text adds nothing and shows up as a lower total.
  std::atomic<int> good{0};
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      for (int n = 0; n < 200; ++n) {
        const clip::String* seen = f.bridge->get_identifier();
        good += seen != nullptr && std::string(seen->get()) == "AABBCCFFFE000001";
      }
    });
  }
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(800, good.load());
}

TEST(BridgeTest, ABridgeIsNotAValueAndRefusesDeviceWrites) {
  BridgeFixture f;
  Bridge& bridge = *f.bridge;
  EXPECT_TRUE(bridge.is_of_type(DOMAIN_TYPE_BRIDGE));
  EXPECT_TRUE(bridge.is_of_type(DOMAIN_TYPE_DEVICE));
  EXPECT_EQ(DOMAIN_TYPE_BRIDGE, bridge.get_type());
  // Generic code that clones or compares domain objects gets null or false from a bridge, even
  // when it is compared with itself. The rule test at the end of the file depends on this.
  EXPECT_EQ(nullptr, bridge.clone());
  EXPECT_EQ(nullptr, bridge.get_deltas(&bridge));
  EXPECT_FALSE(bridge.equals(bridge));
  EXPECT_FALSE(bridge.is_empty());
  EXPECT_EQ(static_cast<IBridge*>(&bridge), bridge.get_bridge());
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, bridge.set_state(nullptr));
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, bridge.set_configuration(nullptr));
  EXPECT_EQ(RETURN_CODE_NOT_IMPLEMENTED, bridge.update_state_internal(nullptr));
  EXPECT_EQ(RETURN_CODE_NOT_IMPLEMENTED, bridge.update_configuration_internal(nullptr));
  // Changing the queue type is refused while changing its options is accepted, both for the whole
  // queue and for a single connection type.
  EXPECT_EQ(RETURN_CODE_NOT_IMPLEMENTED, bridge.set_queue_type(QUEUE_TYPE_FIFO));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bridge.set_queue_options(QueueOptions()));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bridge.set_queue_options(BRIDGE_CONNECTION_TYPE_LOCAL, QueueOptions()));
  EXPECT_EQ(static_cast<IQueue*>(f.queue), bridge.get_queue());

  // A bridge may be built without a queue; setting options then fails with a code and one log
  // line. The capture starts after the construction, so only the call itself is counted.
  Bridge without_queue(BRIDGE_BRIDGE_ID, nullptr);
  zub_test::LogCapture capture;
  EXPECT_EQ(RETURN_CODE_NOT_SUPPORTED, without_queue.set_queue_options(QueueOptions()));
  EXPECT_EQ(1u, capture.count_containing("Bridge: set_queue_options: queue is null"));
}

TEST(BridgeTest, MergingAnotherBridgeTakesOverItsModel) {
  BridgeFixture f;
  BridgeFixture other("AABBCCFFFE000002");
  // The sample group is a temporary that ends with this statement, so the state has to keep a
  // copy. The same sample is built again below to look it up by its identifier.
  other.state()->update(ModelSamples::group(1).get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
  EXPECT_EQ(RETURN_CODE_SUCCESS, f.bridge->update_internal(other.bridge.get()));
  const std::unique_ptr<Group> group = ModelSamples::group(1);
  EXPECT_TRUE(f.state()->has_resource(DOMAIN_TYPE_GROUP, group->get_identifier()));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, f.bridge->update_internal(nullptr));
  // A group is not a bridge and must be refused. The exact code is left open, only success is
  // ruled out.
  EXPECT_NE(RETURN_CODE_SUCCESS, f.bridge->update_internal(group.get()));
}

// ------------------------------------------------------------- connections

TEST(BridgeTest, AttachRefusalsComeInOrderAndLeaveBothSidesUnchanged) {
  BridgeFixture f;
  BridgeFixture other("AABBCCFFFE000003");
  other.attach(local_connection());
  // This connection takes the one local place of the bridge. Both rows below offer another local
  // one and must leave the count of connections at 1.
  TestBridgeConnection* local = f.attach(local_connection());
  EXPECT_EQ(static_cast<IBridge*>(f.bridge.get()), local->get_bridge());

  struct Row {
    const char* name;
    std::function<std::unique_ptr<TestBridgeConnection>()> make;
    const char* message;
  };
  // The first row breaks both rules at once, so the logged message tells which check ran first;
  // the second row breaks only the rule of one connection per type.
  const Row rows[] = {
      // Linked to another bridge and of a held type: the link is judged first.
      {"linked elsewhere",
       [&] {
         auto connection = local_connection();
         // Sets only the link in the connection. The other bridge does not hold it, so the row's
         // unique_ptr stays its sole owner.
         connection->link_bridge(other.bridge.get());
         return connection;
       },
       "Bridge: cannot add connection that is linked to a different bridge"},
      {"second local", [] { return local_connection(); },
       "Bridge: the bridge already contains a connection with the same type"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto connection = row.make();
    // Remembered before the attempt, because a refused attach has to leave the link as it was,
    // whether it pointed to another bridge or nowhere.
    IBridge* const linked_before = connection->get_bridge();
    zub_test::LogCapture capture;
    // There is no release after this call: a refused connection still belongs to the caller and is
    // deleted at the end of the row.
    EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, connection->set_bridge(f.bridge.get()));
    EXPECT_EQ(1u, capture.count_containing(row.message));
    EXPECT_EQ(linked_before, connection->get_bridge());
    EXPECT_EQ(1u, f.bridge->get_bridge_connections().size());
  }
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, f.bridge->add_bridge_connection(nullptr));
}

TEST(BridgeTest, ARemoteConnectionTakesTheStoredUniqueId) {
  BridgeFixture f;
  TestBridgeConnection* remote = f.attach(remote_connection());
  // The static_cast relies on remote_connection, which builds the connection from remote options.
  auto* options = static_cast<RemoteBridgeConnectionOptions*>(remote->get_connection_options());
  EXPECT_STREQ(BRIDGE_BRIDGE_ID, options->get_unique_id());

  BridgeFixture anonymous("");
  TestBridgeConnection* unnamed = anonymous.attach(remote_connection());
  EXPECT_FALSE(static_cast<RemoteBridgeConnectionOptions*>(unnamed->get_connection_options())->has_unique_id());
}

// Each side is scripted to succeed or fail, and the row gives the combined code together with how
// often each side was asked.
TEST(BridgeTest, ConnectCombinesTheSidesThatFailed) {
  constexpr ReturnCode OK = RETURN_CODE_SUCCESS;
  constexpr ReturnCode FAIL = RETURN_CODE_ERROR;
  struct Row {
    BridgeConnectionType type;
    ReturnCode local;
    ReturnCode remote;
    ReturnCode expected;
    int local_calls;
    int remote_calls;
  };
  // A failure of the local side alone gives -6, of the remote side alone -7, and of both the
  // general error. Only sides named by the type count: LOCAL with both scripted to fail gives -6
  // and never asks the remote one, and NONE succeeds without asking either.
  const Row rows[] = {
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, FAIL, OK, static_cast<ReturnCode>(-6), 1, 1},
      {BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, OK, FAIL, static_cast<ReturnCode>(-7), 1, 1},
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, FAIL, FAIL, RETURN_CODE_ERROR, 1, 1},
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, OK, OK, OK, 1, 1},
      {BRIDGE_CONNECTION_TYPE_LOCAL, FAIL, FAIL, static_cast<ReturnCode>(-6), 1, 0},
      {BRIDGE_CONNECTION_TYPE_REMOTE, OK, FAIL, static_cast<ReturnCode>(-7), 0, 1},
      {BRIDGE_CONNECTION_TYPE_NONE, FAIL, FAIL, OK, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    BridgeFixture f;
    // Both connections are attached in every row, so a call count of 0 means the side was not
    // wanted, not that it was absent.
    TestBridgeConnection* local = f.attach(local_connection());
    TestBridgeConnection* remote = f.attach(remote_connection());
    local->script_connect(row.local);
    remote->script_connect(row.remote);
    EXPECT_EQ(row.expected, f.bridge->connect(row.type));
    EXPECT_EQ(row.local_calls, local->connect_calls.load());
    EXPECT_EQ(row.remote_calls, remote->connect_calls.load());
  }
  BridgeFixture empty;
  // With no connection there is no side that could fail, so connecting an empty bridge counts as a
  // success.
  EXPECT_EQ(RETURN_CODE_SUCCESS, empty.bridge->connect(BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE));
}

TEST(BridgeTest, BestConnectionOverTypeStateAndIgnoreState) {
  // Absent and idle are kept apart: an idle connection can still be chosen when the state is
  // ignored, an absent one never.
  struct Flags {
    bool present;
    bool connected;
    bool authenticated;
  };
  constexpr Flags ABSENT{false, false, false};
  constexpr Flags IDLE{true, false, false};
  constexpr Flags CONNECTED{true, true, false};
  constexpr Flags AUTHENTICATED{true, false, true};
  constexpr Flags READY{true, true, true};
  enum Expected { NONE, LOCAL, REMOTE };
  struct Row {
    BridgeConnectionType type;
    Flags local;
    Flags remote;
    bool ignore_state;
    Expected expected;
  };
  // For a pair of types, connected and authenticated beats authenticated alone, which beats
  // connected alone; on a tie the side named first wins. So LOCAL_REMOTE with both only
  // authenticated gives local, but with a ready remote gives remote. Idle sides are chosen only
  // when the state is ignored. A single type does not fall back to the other: LOCAL with an idle
  // local and a ready remote gives none.
  const Row rows[] = {
      {BRIDGE_CONNECTION_TYPE_LOCAL, READY, READY, false, LOCAL},
      {BRIDGE_CONNECTION_TYPE_LOCAL, IDLE, READY, false, NONE},
      {BRIDGE_CONNECTION_TYPE_LOCAL, IDLE, READY, true, LOCAL},
      {BRIDGE_CONNECTION_TYPE_REMOTE, READY, AUTHENTICATED, false, REMOTE},
      {BRIDGE_CONNECTION_TYPE_NONE, READY, READY, true, NONE},
      // Connected but not authenticated local, authenticated remote.
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, CONNECTED, AUTHENTICATED, false, REMOTE},
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, CONNECTED, IDLE, false, LOCAL},
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, AUTHENTICATED, READY, false, REMOTE},
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, AUTHENTICATED, AUTHENTICATED, false, LOCAL},
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, IDLE, IDLE, false, NONE},
      {BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE, ABSENT, CONNECTED, false, REMOTE},
      {BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, IDLE, IDLE, true, REMOTE},
      {BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, IDLE, ABSENT, true, LOCAL},
      {BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, READY, CONNECTED, false, LOCAL},
      {BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL, ABSENT, ABSENT, true, NONE},
  };
  int row_number = 0;
  for (const Row& row : rows) {
    // The trace number counts rows from 0, in the order of the table.
    SCOPED_TRACE(row_number++);
    BridgeFixture f;
    // These stay null when the row has no such connection, so they serve directly as the expected
    // answers of the lookups below.
    IBridgeConnection* local = nullptr;
    IBridgeConnection* remote = nullptr;
    if (row.local.present) {
      TestBridgeConnection* connection = f.attach(local_connection());
      connection->script_flags(row.local.connected, row.local.authenticated);
      local = connection;
    }
    if (row.remote.present) {
      TestBridgeConnection* connection = f.attach(remote_connection());
      connection->script_flags(row.remote.connected, row.remote.authenticated);
      remote = connection;
    }
    IBridgeConnection* const expected = row.expected == LOCAL ? local : row.expected == REMOTE ? remote : nullptr;
    EXPECT_EQ(expected, f.bridge->get_best_bridge_connection(row.type, row.ignore_state));
    // The pair types name an order of preference, not a connection, so the plain lookup gives null
    // for them even when both sides are attached.
    EXPECT_EQ(nullptr, f.bridge->get_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE));
    EXPECT_EQ(nullptr, f.bridge->get_bridge_connection(BRIDGE_CONNECTION_TYPE_REMOTE_LOCAL));
    EXPECT_EQ(local, f.bridge->get_bridge_connection(BRIDGE_CONNECTION_TYPE_LOCAL));
    EXPECT_EQ(remote, f.bridge->get_bridge_connection(BRIDGE_CONNECTION_TYPE_REMOTE));
  }
}

TEST(BridgeTest, AConnectionThatNeverDisconnectsIsUnlinkedAndHandedBack) {
  // The flag is declared before the owner of the connection and so outlives it, because the
  // connection sets it when it is deleted.
  std::atomic<bool> deleted{false};
  // Lives outside the block below, so the connection can be kept past the end of the bridge.
  std::unique_ptr<TestBridgeConnection> stuck;
  {
    BridgeFixture f;
    TestBridgeConnection* connection = f.attach(local_connection());
    connection->set_deleted_flag(&deleted);
    // An authenticated connection has to be disconnected before it can go, and the scripted
    // timeout makes the wait for that fail. The same timeout appears in the log below as -301.
    connection->script_state(IBridgeConnection::AUTHENTICATED);
    connection->script_wait_for_state(RETURN_CODE_REQUEST_TIMED_OUT);

    // The method takes the address of the handle because it reports ownership through it: still
    // set means the caller has the connection again, null means it was deleted.
    IBridgeConnection* handle = connection;
    zub_test::LogCapture capture;
    EXPECT_FALSE(f.bridge->remove_bridge_connection(&handle));
    EXPECT_EQ(static_cast<IBridgeConnection*>(connection), handle);  // the caller's again
    EXPECT_EQ(1u, capture.count_containing("Unsafe action, calling remove connection on active connection!"));
    EXPECT_EQ(1u, capture.count_containing("waiting for state disconnected failed with -301"));
    EXPECT_EQ(1, connection->disconnect_calls.load());
    EXPECT_EQ(nullptr, connection->get_bridge());
    EXPECT_TRUE(f.bridge->get_bridge_connections().empty());
    // The first call already took the connection out of the bridge, so a second one finds nothing
    // and fails, even with a handle that is still set.
    EXPECT_FALSE(f.bridge->remove_bridge_connection(&handle));  // not held any more
    // Taken over only now: while the bridge held the connection, a second owner would have deleted
    // it twice.
    stuck.reset(connection);
  }
  // The bridge is gone and did not delete it (ASan would see a double free).
  EXPECT_FALSE(deleted.load());
  stuck.reset();
  EXPECT_TRUE(deleted.load());
}

TEST(BridgeTest, RemovingADisconnectedConnectionDeletesItAndDropsItsItems) {
  BridgeFixture f;
  std::atomic<bool> deleted{false};
  // No state is scripted, and the connection is removed without any wait, unlike the stuck one in
  // the test before.
  TestBridgeConnection* connection = f.attach(remote_connection());
  connection->set_deleted_flag(&deleted);
  IBridgeConnection* handle = connection;
  EXPECT_TRUE(f.bridge->remove_bridge_connection(&handle));
  EXPECT_EQ(nullptr, handle);
  EXPECT_TRUE(deleted.load());
  // Items waiting for the removed type can no longer be sent, so the queue is told once to drop
  // that type.
  ASSERT_EQ(1u, f.queue->removed_connection_types.count());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, f.queue->removed_connection_types.events()[0].value);
  IBridgeConnection* null_handle = nullptr;
  // Both a null handle and a null address of a handle are refused without effect.
  EXPECT_FALSE(f.bridge->remove_bridge_connection(&null_handle));
  EXPECT_FALSE(f.bridge->remove_bridge_connection(nullptr));
}

TEST(BridgeTest, DestroyingABridgeDeletesConnectedConnectionsWithOneWarning) {
  std::atomic<bool> local_deleted{false};
  std::atomic<bool> remote_deleted{false};
  // Opened before the block so that it also covers the fixture's destructor, where the warning is
  // logged. The level is lowered to debug for the core component.
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_CORE);
  {
    BridgeFixture f;
    TestBridgeConnection* local = f.attach(local_connection());
    TestBridgeConnection* remote = f.attach(remote_connection());
    local->set_deleted_flag(&local_deleted);
    remote->set_deleted_flag(&remote_deleted);
    for (TestBridgeConnection* connection : {local, remote}) {
      // Both connections still count as active when the bridge goes, yet the warning is about the
      // bridge as a whole and must come once, not once per connection.
      connection->script_state(IBridgeConnection::AUTHENTICATED);
      connection->script_wait_for_state(RETURN_CODE_SUCCESS);  // disconnects in time
    }
  }
  EXPECT_TRUE(local_deleted.load());
  EXPECT_TRUE(remote_deleted.load());
  EXPECT_EQ(1u, capture.count_containing("the bridge is being destroyed while not all connections are disconnected"));
}

// ---------------------------------------------------------------- refresh

TEST(BridgeTest, RefreshAsksTheConnectionsHeartbeatForOnePoll) {
  // A state outside a bridge has no way to reach a connection, which is answered with a code of
  // its own.
  BridgeState orphan;
  EXPECT_EQ(RETURN_CODE_NO_PARENT_SET, orphan.refresh(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_CONNECTION_TYPE_LOCAL));

  BridgeFixture f;
  // The refusals are walked through in order: first no connection of the type, then one that is
  // authenticated but not connected, and finally one that is both and gets the poll.
  EXPECT_EQ(RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED,
            f.state()->refresh(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_CONNECTION_TYPE_LOCAL));
  TestBridgeConnection* connection = f.attach(local_connection());
  const std::shared_ptr<zub_test::FakeHeartbeatManager> heartbeat = connection->install_heartbeat_manager();
  connection->script_flags(false, true);
  EXPECT_EQ(RETURN_CODE_CONNECTION_FAILED,
            f.state()->refresh(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_CONNECTION_TYPE_LOCAL));
  // The failed refresh must not have reached the heartbeat manager, or the list compared further
  // down would hold two entries.
  EXPECT_TRUE(heartbeat->calls().empty());
  connection->script_flags(true, true);
  EXPECT_EQ(RETURN_CODE_SUCCESS, f.state()->refresh(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_CONNECTION_TYPE_LOCAL));
  // The fake logs each call as text with the number of the cache type, so comparing the whole list
  // proves both the type and that it was a single poll.
  EXPECT_EQ(std::vector<std::string>{"perform_one " + std::to_string(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS)},
            heartbeat->calls());
  // REMOTE has no connection here.
  EXPECT_EQ(RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED,
            f.state()->refresh(BRIDGE_STATE_CACHE_TYPE_LIGHTS_AND_GROUPS, BRIDGE_CONNECTION_TYPE_REMOTE));
}

// ----------------------------------------------------------- device search

class FinishedRecorder : public IFoundDevicesCallback {
 public:
  void on_devices_found(IBridge*, const zubsdk_lib::UniqueVectorPtr<IDevice>&,
                        const zubsdk_lib::UniqueVectorPtr<Error>&) override {}
  void on_device_search_finished(IBridge* bridge, const zubsdk_lib::UniqueVectorPtr<Error>& errors) override {
    // Only the first error is looked at. An end without errors, or with a first error that is not
    // an SDKError, is recorded as a success.
    const auto* error = errors.empty() ? nullptr : dynamic_cast<const SDKError*>(errors[0]);
    finished.record({bridge, error == nullptr ? RETURN_CODE_SUCCESS : error->get_code()});
  }
  struct Finished {
    IBridge* bridge;
    ReturnCode code;
  };
  zub_test::EventRecorder<Finished> finished;
};

TEST(BridgeTest, DeviceSearchNeedsAConnectionAndStaysOnItUntilItIsLost) {
  // The search may still report to the callback while the bridge goes, so
  // the callback outlives the bridge.
  FinishedRecorder callback;
  BridgeFixture f;
  // There is no search to extend before one was started.
  EXPECT_EQ(RETURN_CODE_NOT_ALLOWED, f.bridge->extend_find_new_devices());

  f.bridge->find_new_devices(BRIDGE_CONNECTION_TYPE_LOCAL, &callback);
  // Without a connection the search ends inside the call itself, so the answer can be read without
  // waiting and carries this thread's id.
  ASSERT_EQ(1u, callback.finished.count());
  EXPECT_EQ(RETURN_CODE_NO_CONNECTION_AVAILABLE, callback.finished.events()[0].value.code);
  EXPECT_EQ(static_cast<IBridge*>(f.bridge.get()), callback.finished.events()[0].value.bridge);
  EXPECT_EQ(std::this_thread::get_id(), callback.finished.events()[0].thread);

  // A started search really asks its connection, which has no bridge
  // behind it: the search then ends on a transport thread. Starts and
  // refusals are answered on this thread, so only those are counted.
  const auto answered_here = [&callback] {
    std::vector<ReturnCode> codes;
    for (const auto& event : callback.finished.events()) {
      if (event.thread == std::this_thread::get_id()) {
        codes.push_back(event.value.code);
      }
    }
    return codes;
  };
  TestBridgeConnection* local = f.attach(local_connection());
  TestBridgeConnection* remote = f.attach(remote_connection());
  local->script_flags(true, true);
  remote->script_flags(true, true);
  zubsdk_lib::Vector<const char*> serials;
  serials.push_back("ABC123");
  f.bridge->find_new_devices(serials, BRIDGE_CONNECTION_TYPE_LOCAL, &callback);
  // The one answer is still the refusal from before the connections were attached: a search that
  // starts reports nothing on this thread.
  EXPECT_EQ(1u, answered_here().size());  // started
  // Only the code for having no search is ruled out, because the outcome of the request itself
  // depends on the transport.
  EXPECT_NE(RETURN_CODE_NOT_ALLOWED, f.bridge->extend_find_new_devices(serials));

  // The search is bound to the local connection by now, so asking for it on the remote one is a
  // wrong parameter. It is the second answer here, hence index 1.
  f.bridge->find_new_devices(BRIDGE_CONNECTION_TYPE_REMOTE, &callback);
  ASSERT_EQ(2u, answered_here().size());
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, answered_here()[1]);

  // Events other than a loss keep the search where it is.
  f.bridge->on_connection_event(local, CONNECTION_EVENT_CONNECTION_RESTORED);
  f.bridge->on_connection_event(remote, CONNECTION_EVENT_CONNECTION_LOST);
  f.bridge->find_new_devices(BRIDGE_CONNECTION_TYPE_REMOTE, &callback);
  ASSERT_EQ(3u, answered_here().size());
  EXPECT_EQ(RETURN_CODE_WRONG_PARAMETER, answered_here()[2]);

  // The loss of its own connection frees the search. The remote start that was refused twice is
  // now accepted, which shows as the count staying at 3.
  f.bridge->on_connection_event(local, CONNECTION_EVENT_CONNECTION_LOST);
  f.bridge->find_new_devices(BRIDGE_CONNECTION_TYPE_REMOTE, &callback);
  EXPECT_EQ(3u, answered_here().size());  // accepted on the remote one now
}

// -------------------------------------------------------------- operations

TEST(BridgeTest, OperationRefusalsAreAnsweredOnTheCallersThread) {
  const std::unique_ptr<LightPoint> light = ModelSamples::light_point();
  const LightPoint unnamed;  // no identifier: not valid for an update
  const std::unique_ptr<Group> group = ModelSamples::group();
  // The identifier is a temporary that ends with this statement, so the group has to hold its own
  // copy of it.
  const Group group_zero_reference(std::make_unique<clip::String>("0").get());
  const std::unique_ptr<LightState> light_state = ModelSamples::light_state();
  const std::unique_ptr<LightConfiguration> light_configuration = ModelSamples::light_configuration();
  constexpr auto LOCAL = BRIDGE_CONNECTION_TYPE_LOCAL;
  struct Row {
    const char* name;
    std::function<void(Bridge&, IBridgeResponseCallback*)> call;
    ReturnCode code;
    const char* logged;  // null: nothing logged
    // When set, the factory answers without an item, which is how an operation that no queue item
    // fits is produced.
    bool empty_provider;
  };
  // The operation numbers in the messages follow the call: creating logs 1, deleting logs 3. The
  // objects captured by reference are declared above the table and outlive it.
  const Row rows[] = {
      {"null device", [](Bridge& b, IBridgeResponseCallback* c) { b.create_device(nullptr, LOCAL, c); },
       RETURN_CODE_NULL_PARAMETER, "DomainObjectOperator: object for operation 1 is null", false},
      {"null resource delete", [](Bridge& b, IBridgeResponseCallback* c) { b.delete_resource(nullptr, LOCAL, c); },
       RETURN_CODE_NULL_PARAMETER, "DomainObjectOperator: object for operation 3 is null", false},
      {"not valid for update",
       [&](Bridge& b, IBridgeResponseCallback* c) { b.perform_operation(OPERATION_TYPE_UPDATE, &unnamed, LOCAL, c, nullptr); },
       RETURN_CODE_WRONG_PARAMETER, nullptr, false},
      {"connection type none",
       [&](Bridge& b, IBridgeResponseCallback* c) { b.create_resource(group.get(), BRIDGE_CONNECTION_TYPE_NONE, c); },
       RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED, nullptr, false},
      {"no item fits", [&](Bridge& b, IBridgeResponseCallback* c) { b.delete_device(light.get(), LOCAL, c); },
       RETURN_CODE_NOT_SUPPORTED, nullptr, true},
      {"update_state", [&](Bridge& b, IBridgeResponseCallback* c) { b.update_state(light_state.get(), LOCAL, c, true); },
       RETURN_CODE_NOT_SUPPORTED, nullptr, false},
      {"null configuration",
       [](Bridge& b, IBridgeResponseCallback* c) { b.update_configuration(nullptr, LOCAL, c, true); },
       RETURN_CODE_NULL_PARAMETER, "Bridge: config is null", false},
      {"another configuration kind",
       [&](Bridge& b, IBridgeResponseCallback* c) { b.update_configuration(light_configuration.get(), LOCAL, c, true); },
       RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE, nullptr, false},
      {"null resource update", [](Bridge& b, IBridgeResponseCallback* c) { b.update_resource(nullptr, LOCAL, c, true); },
       RETURN_CODE_NULL_PARAMETER, "Bridge: resource and/or original resource is/are null", false},
      {"null reference",
       [&](Bridge& b, IBridgeResponseCallback* c) { b.update_resource(group.get(), nullptr, LOCAL, c, false); },
       RETURN_CODE_NULL_PARAMETER, "Bridge: resource and/or original resource is/are null", false},
      {"group 0 by reference",
       [&](Bridge& b, IBridgeResponseCallback* c) {
         // The refusal comes from the identifier 0 of the reference, not from the group that holds
         // the new values.
         b.update_resource(group.get(), &group_zero_reference, LOCAL, c, false);
       },
       RETURN_CODE_NOT_SUPPORTED, nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BridgeFixture f;
    f.factory.set_answer_empty(row.empty_provider);
    ResponseRecorder recorder;
    // Started after the fixture is built, so that lines logged while setting up the bridge do not
    // count.
    zub_test::LogCapture capture;
    row.call(*f.bridge, &recorder);
    expect_refused_at_once(recorder, row.code);
    // A refused operation must leave no item behind, or it would be answered a second time when
    // the queue gets to it.
    EXPECT_EQ(0u, f.queue->added.count());
    if (row.logged != nullptr) {
      EXPECT_EQ(1u, capture.count_containing(row.logged));
    }
    // Connection type NONE is refused before the provider is asked.
    if (row.code == RETURN_CODE_CONNECTION_TYPE_NOT_ALLOWED) {
      EXPECT_EQ(0u, f.factory.made.count());
    }
  }
}

TEST(BridgeTest, OperationsQueueOneItemForTheRequestedType) {
  // No connection is attached here: the bridge queues the item for the requested type without
  // looking for a connection first.
  BridgeFixture f;
  const std::unique_ptr<Group> group = ModelSamples::group();
  ResponseRecorder recorder;
  std::shared_ptr<IQueueItem> handed_out;
  f.bridge->perform_operation(OPERATION_TYPE_CREATE, group.get(), BRIDGE_CONNECTION_TYPE_REMOTE, &recorder,
                              &handed_out);
  ASSERT_EQ(1u, f.queue->added.count());
  const auto added = f.queue->added.events()[0].value;
  // The caller receives the very item that was queued, not a copy.
  EXPECT_EQ(handed_out, added.item);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, added.connection_type);
  ASSERT_EQ(1u, f.factory.made.count());
  EXPECT_EQ(Bridge::ALLOWED_CONNECTION_TYPES_FOR_UPDATE,
            BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE);  // what the provider is told
  EXPECT_EQ(OPERATION_TYPE_CREATE, f.item(0)->get_operation());
  EXPECT_TRUE(f.item(0)->get_object()->equals(*group));
  // Queueing is not reported to the callback. The answer comes only once the item itself is
  // answered, which this test does not do.
  EXPECT_EQ(0u, recorder.count());
}

TEST(BridgeTest, UseDeltaSendsOnlyWhatDiffersFromTheStoredCopy) {
  BridgeFixture f;
  const std::unique_ptr<Group> stored = ModelSamples::group(1);
  f.state()->update(stored.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
  // The expected content of a delta between equal groups: the identifier must remain, since the
  // update would otherwise name no target.
  const Group only_identifier(stored->get_identifier());

  // The four updates become items 0 to 3 and are checked below in this order. The first compares
  // the stored group with itself and is still queued although nothing differs.
  f.bridge->update_resource(stored.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, true);
  f.bridge->update_resource(stored.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, false);
  const clip::String other_identifier("42");
  const Group reference(&other_identifier);
  // The reference supplies the target: the object sent carries its identifier 42 instead of the
  // group's own.
  f.bridge->update_resource(stored.get(), &reference, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, false);
  const std::unique_ptr<Group> renamed = ModelSamples::group(1);
  const clip::String new_name("Kitchen");
  renamed->set_name(&new_name);
  f.bridge->update_resource(renamed.get(), BRIDGE_CONNECTION_TYPE_LOCAL, nullptr, true);
  ASSERT_EQ(4u, f.queue->added.count());

  EXPECT_TRUE(f.item(0)->get_object()->equals(only_identifier));
  EXPECT_TRUE(f.item(1)->get_object()->equals(*stored));
  EXPECT_TRUE(clip::is_equal(&other_identifier, f.item(2)->get_object()->get_identifier()));
  const auto* delta = dynamic_cast<const Group*>(f.item(3)->get_object());
  ASSERT_NE(nullptr, delta);
  EXPECT_TRUE(clip::is_equal(stored->get_identifier(), delta->get_identifier()));
  EXPECT_TRUE(clip::is_equal(&new_name, delta->get_name()));
  // The light list is the same on both sides, so it is left out while the new name is sent.
  EXPECT_EQ(nullptr, delta->get_light_identifiers());
}

TEST(BridgeTest, AConfigurationUpdateCarriesTheStoredSoftwareUpdateVersion) {
  BridgeFixture f;
  using Version = SystemSoftwareUpdate::Version;
  const Version v2(clip::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2);
  {
    SystemSoftwareUpdate stored_update;
    stored_update.set_version(&v2);
    BridgeConfiguration stored;
    stored.set_system_software_update(&stored_update);
    f.state()->set_bridge_config(&stored);
  }
  BridgeConfiguration wanted;
  SystemSoftwareUpdate wanted_update;
  const clip::Boolean check(true);
  // The wanted update sets only the check flag. The version is left out on purpose, and the bridge
  // has to add the stored V2 before it queues the item.
  wanted_update.set_check_for_update(&check);
  wanted.set_system_software_update(&wanted_update);
  ResponseRecorder recorder;
  f.bridge->update_configuration(&wanted, BRIDGE_CONNECTION_TYPE_LOCAL, &recorder, true);
  // The text after the check is built only if it fails, and then shows the code that the callback
  // was given, or 0 when it has not been answered.
  ASSERT_EQ(1u, f.queue->added.count()) << (recorder.count() ? recorder.events()[0].value.code : 0);
  const auto* sent = dynamic_cast<const BridgeConfiguration*>(f.item(0)->get_object());
  ASSERT_NE(nullptr, sent);
  ASSERT_NE(nullptr, sent->get_system_software_update());
  ASSERT_NE(nullptr, sent->get_system_software_update()->get_version());
  EXPECT_EQ(v2, *sent->get_system_software_update()->get_version());
  EXPECT_EQ(OPERATION_TYPE_UPDATE, f.item(0)->get_operation());
  EXPECT_EQ(DOMAIN_TYPE_BRIDGE_STATE, f.item(0)->get_parent_type());  // sent with the model as parent
}

// Installing a held firmware and starting a migration backup are plain
// configuration updates through the queue.
TEST(BridgeTest, FirmwareInstallAndBackupStartAreConfigurationUpdates) {
  {
    // Each half has a fixture of its own, so its item is the first one in the queue.
    BridgeFixture f;
    ResponseRecorder recorder;
    f.bridge->update_firmware(BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
    ASSERT_EQ(1u, f.queue->added.count());
    const auto* sent = dynamic_cast<const BridgeConfiguration*>(f.item(0)->get_object());
    ASSERT_NE(nullptr, sent);
    ASSERT_NE(nullptr, sent->get_system_software_update());
    const clip::Boolean* install = sent->get_system_software_update()->get_install();
    ASSERT_NE(nullptr, install);
    // The flag is compared by value; the pointer check before it tells an unset flag apart from
    // false.
    EXPECT_EQ(clip::Boolean(true), *install);
    EXPECT_EQ(OPERATION_TYPE_UPDATE, f.item(0)->get_operation());
  }
  {
    BridgeFixture f;
    ResponseRecorder recorder;
    f.bridge->start_backup(BRIDGE_CONNECTION_TYPE_LOCAL, &recorder);
    ASSERT_EQ(1u, f.queue->added.count());
    const auto* sent = dynamic_cast<const BridgeConfiguration*>(f.item(0)->get_object());
    ASSERT_NE(nullptr, sent);
    ASSERT_NE(nullptr, sent->get_backup());
    ASSERT_NE(nullptr, sent->get_backup()->get_status());
    EXPECT_EQ(clip::BridgeBackupStatus::START_MIGRATION, *sent->get_backup()->get_status());
  }
}

// A condition on the bridge holds the bridge itself; a poll that brings the
// same rule again must not count as a change.
TEST(BridgeTest, ARuleOnTheRealBridgeIsNotReplacedByAnIdenticalPoll) {
  BridgeFixture f;
  const clip::String address("/config/localtime");
  const clip::String value("T07:00:00/T08:00:00");
  // The condition refers to the bridge itself as its object. A bridge does not equal even itself,
  // so comparing conditions through equals alone would report the rule as changed on each poll.
  const ClipCondition condition(&address, &clip::ClipConditionOperator::IN, &value,
                                &ClipConditionAttributes::Bridge::Configuration::LOCAL_TIME, f.bridge.get(), nullptr);
  const std::unique_ptr<Rule> rule = ModelSamples::rule(1, 0, 1);
  rule->add_condition(&condition);
  // Held to the end because the internal lookup gives a pointer to the live object in the model.
  // The mutex is recursive, so calls that lock it again on this thread do not block.
  std::lock_guard<std::recursive_mutex> lock(f.state()->get_model_mutex());
  // The rule is new to the state, so the first update must report a change.
  EXPECT_FALSE(f.state()->update_domain_objects(rule.get(), BRIDGE_STATE_UPDATE_TYPE_UPDATE,
                                                BRIDGE_STATE_CACHE_TYPE_RULES).empty());
  IDomainObject* const stored = f.state()->find_domain_object_internal(DOMAIN_TYPE_RULE, rule->get_identifier());
  ASSERT_NE(nullptr, stored);
  // A clone has the same content at another address, as a poll would bring it.
  const std::unique_ptr<Rule> again(rule->clone());
  EXPECT_TRUE(f.state()->update_domain_objects(again.get(), BRIDGE_STATE_UPDATE_TYPE_UPDATE,
                                               BRIDGE_STATE_CACHE_TYPE_RULES).empty());
  // The same address as before shows that the stored rule was kept, so pointers held to it stay
  // good; an empty change list alone would not prove that.
  EXPECT_EQ(stored, f.state()->find_domain_object_internal(DOMAIN_TYPE_RULE, rule->get_identifier()));
}

}  // namespace
