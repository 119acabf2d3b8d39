// The bridge's destruction racing what its connection delivers.
#include <gtest/gtest.h>

#include <memory>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/devicesearch/IFoundDevicesCallback.h"
#include "src/domain/object/device/bridge/Bridge.h"
#include "test_support/connection/TestBridgeConnection.h"
#include "test_support/queue/RecordingQueue.h"

namespace {

using namespace zubsdk;

// Both answers are dropped, since the test only cares that they can arrive while the bridge goes.
class IgnoringSearchCallback : public IFoundDevicesCallback {
 public:
  void on_devices_found(IBridge*, const zubsdk_lib::UniqueVectorPtr<IDevice>&,
                        const zubsdk_lib::UniqueVectorPtr<Error>&) override {}
  void on_device_search_finished(IBridge*, const zubsdk_lib::UniqueVectorPtr<Error>&) override {}
};

TEST(BridgeRaceTest, DestroyingTheBridgeWhileItsSearchConnectionReportsALoss) {
  // Declared outside the loop so that it outlives each bridge that may still report to it.
  IgnoringSearchCallback callback;
  // Each round builds a fresh bridge and connection, giving the threads 25 chances to interleave
  // differently.
  for (int round = 0; round < 25; ++round) {
    auto bridge = std::make_unique<Bridge>("001122FFFE334455", std::make_unique<zub_test::RecordingQueue>());
    const LocalBridgeConnectionOptions options("127.0.0.1", "app", "device");
    auto connection = std::make_unique<zub_test::TestBridgeConnection>(&options);
    connection->script_flags(true, true);
    // The scripted success lets a wait for a state end at once, so the destruction is not held up
    // by the connection.
    connection->script_wait_for_state(RETURN_CODE_SUCCESS);
    ASSERT_EQ(RETURN_CODE_SUCCESS, connection->set_bridge(bridge.get()));
    // Released only after set_bridge succeeded: until then the unique_ptr deletes the connection
    // if the assertion leaves the test early.
    zub_test::TestBridgeConnection* const held = connection.release();  // the bridge's now
    bridge->find_new_devices(BRIDGE_CONNECTION_TYPE_LOCAL, &callback);  // the bridge listens to it
    held->send_connection_event(CONNECTION_EVENT_CONNECTION_LOST);
    held->send_connection_event(CONNECTION_EVENT_DISCONNECTED);
    bridge.reset();  // while the events are being delivered
  }
}

}  // namespace
