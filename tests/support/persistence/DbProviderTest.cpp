/*
 * Checks how DbProvider turns the storage location set in Persistence into databases. The location
 * is shared by the whole process, so each test sets its own before it asks for a Db. The provider
 * hands out a Db it has opened again for the same name, so the tests use different names to stay
 * apart.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"
#include "support/persistence/Persistence.h"
#include "test_support/TestSupport.h"

using namespace zubsdk_lib;

namespace {

TEST(DbProviderTest, MemoryLocationGivesSharedInMemoryDatabasesPerName) {
  Persistence::set_storage_location(":memory:");
  Persistence::enable_encryption("provider-test");
  // The message looked for below is printed only at debug level; the level goes back to info once
  // the output is captured.
  log::log.set_console_log(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_ALL);

  testing::internal::CaptureStdout();
  std::shared_ptr<Db> first = DbProvider::get_db("provider_memory_a");
  const std::string printed = testing::internal::GetCapturedStdout();
  log::log.set_console_log(log::LOG_LEVEL_INFO, log::LOG_COMPONENT_ALL);

  EXPECT_NE(printed.find("DbProvider: determine_location: db will be stored in memory"), std::string::npos)
      << printed;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->get_location(), ":memory:");
  // The same pointer, not just an equal database.
  EXPECT_EQ(DbProvider::get_db("provider_memory_a"), first);

  std::shared_ptr<Db> second = DbProvider::get_db("provider_memory_b");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  ASSERT_EQ(first->store("k", "in a"), DB_RESULT_OK);
  std::string value;
  // The key stored in the first database must not show up in the second, although both have the
  // location ":memory:".
  EXPECT_EQ(second->get("k", value), DB_RESULT_KEY_NOT_FOUND);
}

TEST(DbProviderTest, DirectoryLocationWritesNameDotSqlite) {
  const std::string directory = zub_test::make_temp_dir("zub-provider");
  Persistence::set_storage_location(directory);
  Persistence::enable_encryption("provider-test");

  std::shared_ptr<Db> db = DbProvider::get_db("known_bridges");
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->get_location(), directory + "/known_bridges.sqlite");
  EXPECT_EQ(db->store("k", "v"), DB_RESULT_OK);
  EXPECT_TRUE(std::filesystem::exists(directory + "/known_bridges.sqlite"));
}

TEST(DbProviderTest, FailedOpenIsNotRememberedSoALaterCallRetries) {
  const std::string directory = zub_test::make_temp_dir("zub-provider") + "/not-yet";
  // The last folder does not exist yet, so SQLite cannot create the file and the first call
  // returns null.
  Persistence::set_storage_location(directory);

  testing::internal::CaptureStdout();
  EXPECT_EQ(DbProvider::get_db("retry_db"), nullptr);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("Db: get_db: could not get database, name: retry_db, code: 2"), std::string::npos)
      << printed;

  std::filesystem::create_directory(directory);
  std::shared_ptr<Db> db = DbProvider::get_db("retry_db");
  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(db->is_open());
}

}  // namespace
