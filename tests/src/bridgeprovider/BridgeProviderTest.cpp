// BridgeProvider makes the library's bridges: with or without a unique id,
// never for an empty one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/bridgeprovider/BridgeProvider.h"
#include "src/domain/types/clip/None.h"
#include "src/domain/types/clip/String.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"

namespace zub_test {
namespace {

using zubsdk::BridgeProvider;

class BridgeProviderTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite, so the storage location is already set when a
  // bridge is first requested.
  static void SetUpTestSuite() { zubsdk_lib::Persistence::set_storage_location(":memory:"); }
};

TEST_F(BridgeProviderTest, RefusesOnlyAnEmptyId) {
  struct Case {
    const char* id;
    bool made;
    const char* unique_id;  // null: none
  };
  const Case cases[] = {
      {nullptr, true, nullptr},
      {"", false, nullptr},
      {"00AA11FFFEBB22CC", true, "00AA11FFFEBB22CC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id != nullptr ? std::string("\"") + c.id + "\"" : std::string("null"));
    LogCapture log;
    std::unique_ptr<zubsdk::IBridge> bridge = BridgeProvider::get_bridge(c.id);
    ASSERT_EQ(bridge != nullptr, c.made);
    // The refusal must be logged once, and the two accepted cases must not log it; null means "no
    // id given" and is not treated like an empty string.
    EXPECT_EQ(log.count_containing("empty string for bridge ID is not allowed"), c.made ? 0u : 1u);
    // A refused id gives a null bridge, which the lines below would dereference.
    if (!c.made) continue;
    const zubsdk::clip::String* unique_id = bridge->get_identifier();
    // A bridge without an id may answer either a null pointer or a value equal to None; both count
    // as no id.
    const bool has_id = unique_id != nullptr && !(*unique_id == zubsdk::clip::None());
    EXPECT_EQ(has_id, c.unique_id != nullptr);
    if (has_id && c.unique_id != nullptr) {
      EXPECT_STREQ(unique_id->get(), c.unique_id);
    }
  }
  EXPECT_NE(BridgeProvider::get_bridge(), nullptr);
}

}  // namespace
}  // namespace zub_test
