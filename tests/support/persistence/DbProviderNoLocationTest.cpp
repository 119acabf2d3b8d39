#include <gtest/gtest.h>
#include <unistd.h>

#include "test_support/TestSupport.h"

#include "support/persistence/DbProvider.h"
#include "support/persistence/Persistence.h"

using namespace zubsdk_lib;

namespace {

TEST(DbProviderNoLocationTest, RefusesToOpenAndKeepsTheProcessAlive) {
  ASSERT_EQ(Persistence::get_storage_location(), "");
  // A fresh working directory, so a file the Db should not create shows.
  ASSERT_EQ(chdir(zub_test::make_temp_dir("zub-nolocation").c_str()), 0);

  testing::internal::CaptureStdout();
  std::shared_ptr<Db> db = DbProvider::get_db("whitelist_entries");
  const std::string printed = testing::internal::GetCapturedStdout();

  EXPECT_NE(printed.find("DbProvider: determine_location: could not initialize db, because there is no storage "
                         "location set"),
            std::string::npos)
      << printed;
  ASSERT_NE(db, nullptr);
  EXPECT_FALSE(db->is_open());
  std::string value = "unchanged";
  EXPECT_EQ(db->store("k", "v"), DB_RESULT_CLOSED);
  EXPECT_EQ(db->get("k", value), DB_RESULT_CLOSED);
  EXPECT_EQ(db->remove("k"), DB_RESULT_CLOSED);
  EXPECT_EQ(value, "unchanged");
  // Opening it by hand must not fall back to a file in the working directory.
  EXPECT_EQ(db->init(), DB_RESULT_OPEN_FAILED);
  EXPECT_FALSE(db->is_open());
  EXPECT_NE(access(".sqlite", F_OK), 0) << "a database file was created in the working directory";

  // Not remembered: once a location is set, the same name opens for real.
  Persistence::set_storage_location(":memory:");
  std::shared_ptr<Db> opened = DbProvider::get_db("whitelist_entries");
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->is_open());
  EXPECT_EQ(opened->store("k", "v"), DB_RESULT_OK);
}

}  // namespace
