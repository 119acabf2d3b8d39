// A bridge built for an id whose model was stored takes that model. Its own
// executable: it sets the process-wide storage location to a fresh
// temporary folder.
#include <gtest/gtest.h>

#include <memory>

#include "src/domain/object/device/bridge/Bridge.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/resource/Group.h"
#include "src/knownbridges/KnownBridges.h"
#include "support/persistence/Persistence.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/queue/RecordingQueue.h"

namespace {

using namespace zubsdk;

constexpr const char* BRIDGE_ID = "02005EFFFE0000B7";

class BridgeSnapshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    zub_test::use_temp_storage_location("bridge-snapshot");
  }

  static std::unique_ptr<Bridge> bridge(const char* id) {
    return std::make_unique<Bridge>(id, std::make_unique<zub_test::RecordingQueue>());
  }

  static bool holds(Bridge& bridge, const IDomainObject& object) {
    return bridge.get_state()->has_resource(object.get_type(), object.get_identifier());
  }
};

TEST_F(BridgeSnapshotTest, AStoredModelIsUsedForItsIdUntilItIsRemoved) {
  const std::unique_ptr<Group> group = zub_test::ModelSamples::group(2);
  {
    const std::unique_ptr<Bridge> first = bridge(BRIDGE_ID);
    auto* state = static_cast<BridgeState*>(first->get_state());
    // A model is stored once the bridge has told its version.
    const clip::String api("1.50.0");
    const clip::String firmware("1950207110");
    const BridgeVersion version(nullptr, &api, &firmware, nullptr);
    BridgeConfiguration configuration;
    configuration.set_version(&version);
    state->set_bridge_config(&configuration);
    state->update(group.get(), BRIDGE_STATE_UPDATE_TYPE_ADD);
  }  // the state writes its snapshot as it goes

  // Ids are compared upper-cased.
  for (const char* id : {BRIDGE_ID, "02005efffe0000b7"}) {
    SCOPED_TRACE(id);
    const std::unique_ptr<Bridge> again = bridge(id);
    EXPECT_TRUE(holds(*again, *group));
    ASSERT_NE(nullptr, again->get_identifier());
    EXPECT_STREQ(BRIDGE_ID, again->get_identifier()->get());
    EXPECT_EQ(static_cast<IDomainObject*>(again.get()), static_cast<BridgeState*>(again->get_state())->get_parent());
  }

  // Another id finds nothing stored.
  EXPECT_FALSE(holds(*bridge("02005EFFFE0000C8"), *group));

  EXPECT_EQ(RETURN_CODE_SUCCESS, KnownBridges::remove_bridge_state(BRIDGE_ID));
  EXPECT_EQ(nullptr, KnownBridges::retrieve_bridge_state(BRIDGE_ID));
  EXPECT_EQ(nullptr, KnownBridges::retrieve_bridge_state(nullptr));
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, KnownBridges::remove_bridge_state(nullptr));
}

}  // namespace
