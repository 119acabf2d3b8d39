#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "src/persistence/Persistence.h"
#include "support/crypto/Hash.h"
#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"
#include "support/persistence/Persistence.h"
#include "test_support/TestSupport.h"

namespace zub_log = zubsdk_lib::log;
using zubsdk::Persistence;

namespace {

constexpr const char DEVICE_ID[] = "device-id-4711";

std::string printed_by(const std::function<void()>& call) {
  testing::internal::CaptureStdout();
  call();
  return testing::internal::GetCapturedStdout();
}

std::string read_all_logs(const std::string& directory) {
  std::string text;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().extension() == ".log") {
      std::ifstream file(entry.path());
      std::stringstream content;
      content << file.rdbuf();
      text += content.str();
    }
  }
  return text;
}

// One process, one storage location: the whole life of the setting in order.
TEST(StorageLocationTest, IsSetOnceAndNeverLogsTheDeviceId) {
  const std::string directory = zub_test::make_temp_dir("zub-location");
  const std::string other_directory = zub_test::make_temp_dir("zub-location-other");
  zub_log::log.set_file_log(zub_log::LOG_LEVEL_ERROR, zub_log::LOG_COMPONENT_ALL);

  // Refused arguments change nothing.
  EXPECT_EQ(Persistence::set_storage_location(nullptr, DEVICE_ID), -101);
  EXPECT_EQ(Persistence::set_storage_location(directory.c_str(), nullptr), -101);
  EXPECT_EQ(Persistence::set_storage_location("", DEVICE_ID), -101);
  EXPECT_EQ(Persistence::set_key_material_prefix(nullptr), -101);
  const char* before = Persistence::get_storage_location();
  EXPECT_STREQ(before, "");
  EXPECT_EQ(zubsdk_lib::Persistence::get_storage_location(), "");
  EXPECT_EQ(zubsdk_lib::Persistence::get_encryption_key(), "");

  // The prefix may change until the location is set.
  ASSERT_EQ(Persistence::set_key_material_prefix("ABC_DEF_GHI"), 0);

  ASSERT_EQ(Persistence::set_storage_location(directory.c_str(), DEVICE_ID), 0);
  EXPECT_STREQ(before, "");  // an earlier answer stays valid
  EXPECT_EQ(Persistence::get_storage_location(), directory);
  EXPECT_EQ(zubsdk_lib::Persistence::get_storage_location(), directory);
  EXPECT_EQ(zubsdk_lib::Persistence::get_encryption_key(),
            zubsdk_lib::Hash::sha256(std::string("ABC_DEF_GHI") + DEVICE_ID + std::string(1, '\0'), false));
  const std::string key = zubsdk_lib::Persistence::get_encryption_key();

  // The same directory again: refused without a word.
  EXPECT_EQ(printed_by([&] { EXPECT_EQ(Persistence::set_storage_location(directory.c_str(), "other-id"), -106); }),
            "");

  // Another directory: refused and logged, with the device id masked.
  const std::string printed =
      printed_by([&] { EXPECT_EQ(Persistence::set_storage_location(other_directory.c_str(), DEVICE_ID), -106); });
  EXPECT_NE(printed.find("Persistence: only allowed to set storage location once so storage location \"" +
                         other_directory + "\" and device_id \""),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("\" is not used. "), std::string::npos) << printed;
  EXPECT_EQ(printed.find(DEVICE_ID), std::string::npos) << printed;

  // Null is still -101; the prefix is fixed now; nothing moved.
  EXPECT_EQ(Persistence::set_storage_location(nullptr, DEVICE_ID), -101);
  EXPECT_EQ(Persistence::set_key_material_prefix("XYZ_XYZ_XYZ"), -106);
  EXPECT_EQ(Persistence::get_storage_location(), directory);
  EXPECT_EQ(zubsdk_lib::Persistence::get_encryption_key(), key);

  // The file log moved into the storage directory, and holds no device id.
  const std::string logged = read_all_logs(directory);
  EXPECT_NE(logged.find("only allowed to set storage location once"), std::string::npos) << logged;
  EXPECT_EQ(logged.find(DEVICE_ID), std::string::npos) << logged;

  // Databases now open in the storage directory.
  std::shared_ptr<zubsdk_lib::Db> db = zubsdk_lib::DbProvider::get_db("whitelist_entries");
  ASSERT_NE(db, nullptr);
  EXPECT_TRUE(std::filesystem::exists(directory + "/whitelist_entries.sqlite"));
}

}  // namespace
