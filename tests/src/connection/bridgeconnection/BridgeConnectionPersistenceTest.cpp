// The user-name store and the connection's load and save around it, on an
// in-memory database.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "support/persistence/Persistence.h"
#include "test_support/LogCapture.h"
#include "test_support/connection/TestBridgeConnection.h"

namespace zub_test {
namespace {

using zubsdk::BridgeConnectionPersistence;

class BridgeConnectionPersistenceTest : public ::testing::Test {
 protected:
  // Runs once for the suite, not before each test, and no fixture code clears the store in
  // between. The tests that save names therefore each use a bridge id of their own: BRIDGE-1,
  // BRIDGE-2 and BRIDGE-3.
  static void SetUpTestSuite() { zubsdk_lib::Persistence::set_storage_location(":memory:"); }

  // A null user_name makes a connection without a name. The local options end when this method
  // returns, so the tests read the name back through get_connection_options().
  std::unique_ptr<TestBridgeConnection> make_connection(const char* user_name) {
    zubsdk::LocalBridgeConnectionOptions options("127.0.0.1:1", "app", "device");
    options.set_user_name(user_name);
    return std::make_unique<TestBridgeConnection>(&options);
  }
};

TEST_F(BridgeConnectionPersistenceTest, StoresOverwritesAndDeletesByTheGivenKey) {
  LogCapture log;
  EXPECT_EQ(BridgeConnectionPersistence::persist_username_for_bridge_id("user-a", "BRIDGE-1"), 0);
  EXPECT_EQ(BridgeConnectionPersistence::persist_username_for_bridge_id("user-a", "BRIDGE-1"), 0);
  EXPECT_EQ(BridgeConnectionPersistence::persist_username_for_bridge_id("user-b", "BRIDGE-1"), 0);
  EXPECT_EQ(BridgeConnectionPersistence::retrieve_username_for_bridge_id("BRIDGE-1"), "user-b");
  // Keys are taken exactly as given.
  EXPECT_EQ(BridgeConnectionPersistence::retrieve_username_for_bridge_id("bridge-1"), "");
  EXPECT_EQ(BridgeConnectionPersistence::delete_username_for_bridge_id("BRIDGE-1"), 0);
  EXPECT_EQ(BridgeConnectionPersistence::retrieve_username_for_bridge_id("BRIDGE-1"), "");
  // Deleting a key that was never stored also answers 0, so the return code does not tell whether
  // an entry existed.
  EXPECT_EQ(BridgeConnectionPersistence::delete_username_for_bridge_id("never-stored"), 0);
  // Three successful saves give one line of each kind: the first adds user-a, the third replaces
  // it with user-b, and repeating the same name logs neither text.
  EXPECT_EQ(log.count_containing("BridgeConnectionPersistence: new username stored"), 1u);
  EXPECT_EQ(log.count_containing("BridgeConnectionPersistence: username overwritten"), 1u);
  EXPECT_EQ(log.count_containing("user-a"), 0u);
  EXPECT_EQ(log.count_containing("user-b"), 0u);
}

TEST_F(BridgeConnectionPersistenceTest, NullArguments) {
  LogCapture log;
  // The result is a plain string, so a null id looks the same to the caller as an id with nothing
  // stored: both give "".
  EXPECT_EQ(BridgeConnectionPersistence::retrieve_username_for_bridge_id(nullptr), "");
  EXPECT_EQ(BridgeConnectionPersistence::persist_username_for_bridge_id("u", nullptr), zubsdk::RETURN_CODE_NULL_PARAMETER);
  EXPECT_EQ(BridgeConnectionPersistence::persist_username_for_bridge_id(nullptr, "id"), zubsdk::RETURN_CODE_NULL_PARAMETER);
  EXPECT_EQ(BridgeConnectionPersistence::delete_username_for_bridge_id(nullptr), zubsdk::RETURN_CODE_NULL_PARAMETER);
  // Three of the calls pass a null id but this text is expected twice, so one of them answers
  // without logging it.
  EXPECT_EQ(log.count_containing("BridgeConnectionPersistence: unique id was nullptr"), 2u);
  EXPECT_EQ(log.count_containing("BridgeConnectionPersistence: username was null, cannot persist"), 1u);
}

TEST_F(BridgeConnectionPersistenceTest, LoadKeepsASetUserNameAndNouserForAnEmptyStore) {
  ASSERT_EQ(BridgeConnectionPersistence::persist_username_for_bridge_id("stored-user", "BRIDGE-2"), 0);
  auto with_user = make_connection("own-user");
  // The store holds "stored-user" for this id, but a name already set on the connection wins over
  // it.
  with_user->load_username_from_persistence("BRIDGE-2");
  EXPECT_STREQ(with_user->get_connection_options()->get_user_name(), "own-user");

  auto without_user = make_connection(nullptr);
  without_user->load_username_from_persistence("BRIDGE-2");
  EXPECT_STREQ(without_user->get_connection_options()->get_user_name(), "stored-user");

  auto empty_store = make_connection(nullptr);
  empty_store->load_username_from_persistence("BRIDGE-UNKNOWN");
  // A lookup that finds nothing yields "", and the load must not take that over as a name: the
  // user name stays null, and the connection string then ends in "nouser".
  EXPECT_EQ(empty_store->get_connection_options()->get_user_name(), nullptr);
  EXPECT_EQ(empty_store->get_connection_options()->get_connection_string(), "http://127.0.0.1:1/api/nouser");
}

TEST_F(BridgeConnectionPersistenceTest, SaveLogsWhatIsMissingAndNeverTheUserName) {
  struct Case {
    const char* user_name;
    const char* bridge_id;
    const char* failure;  // null: saved
  };
  // The cases cover each combination of name and id being present or missing. Each reason brings
  // its own leading space, hence the two spaces after the semicolon, and with both missing the
  // reasons are joined in one line, bridge id first.
  const Case cases[] = {
      {"secret-user-9", "BRIDGE-3", nullptr},
      {"secret-user-9", nullptr, "BridgeConnection: saving to persistence failed;  bridge id not defined"},
      {nullptr, "BRIDGE-3", "BridgeConnection: saving to persistence failed;  usename not defined"},
      {nullptr, nullptr,
       "BridgeConnection: saving to persistence failed;  bridge id not defined usename not defined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure != nullptr ? c.failure : "saved");
    auto connection = make_connection(c.user_name);
    // Created after the connection, so that it collects what the save logs and not what
    // construction may log.
    LogCapture log;
    connection->save_username_to_persistence(c.bridge_id);
    // Copied before the retrieve below, so the loops over messages look at the save alone.
    const std::vector<std::string> messages = log.messages();
    if (c.failure == nullptr) {
      EXPECT_EQ(log.count_containing("BridgeConnection: saving username \"***\" to persistence: \"BRIDGE-3\""), 1u);
      EXPECT_EQ(BridgeConnectionPersistence::retrieve_username_for_bridge_id("BRIDGE-3"), "secret-user-9");
    } else {
      // This count matches substrings, and the text for a missing bridge id is also the start of
      // the text for both missing. The exact comparison below is what catches a reason too many.
      EXPECT_EQ(log.count_containing(c.failure), 1u);
      // Only the full text: " usename not defined" alone for a missing user name.
      for (const std::string& message : messages) {
        if (message.find("saving to persistence failed") != std::string::npos) {
          EXPECT_EQ(message, c.failure);
        }
      }
    }
    for (const std::string& message : messages) EXPECT_EQ(message.find("secret-user-9"), std::string::npos);
  }
}

}  // namespace
}  // namespace zub_test
