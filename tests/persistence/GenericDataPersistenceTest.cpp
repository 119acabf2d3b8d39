/*
 * Checks that a persisted text becomes two database entries, the data and its length in decimal,
 * and that reading it back logs an error when the two do not fit. The tests write through
 * GenericDataPersistence or straight into the database, then look at the raw entries or at the
 * captured error lines. They share one storage location, so each test keeps to a database name of
 * its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "src/persistence/GenericDataPersistence.h"
#include "src/persistence/Persistence.h"
#include "support/logging/Log.h"
#include "support/persistence/DbProvider.h"

namespace zub_log = zubsdk_lib::log;
using zubsdk::GenericDataPersistence;
using zubsdk_lib::DbProvider;

namespace {

class GenericDataPersistenceTest : public testing::Test {
 protected:
  // The location can be set once per process and a second call is refused with -106, so this
  // belongs to the suite, not to each test.
  static void SetUpTestSuite() { ASSERT_EQ(zubsdk::Persistence::set_storage_location(":memory:", "device"), 0); }

  // What the call printed at level error.
  static std::string errors_of(const std::function<void()>& call) {
    testing::internal::CaptureStdout();
    call();
    std::string printed = testing::internal::GetCapturedStdout();
    std::string errors;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
      // Lines of other levels are dropped, so a test can compare with "" even when the call logs
      // below error level.
      if (line.find("<ERROR>") != std::string::npos) errors += line + "\n";
    }
    return errors;
  }

  static std::string entry(const std::string& db_name, const std::string& name) {
    // The marker keeps a get that leaves value untouched from passing for an empty entry.
    std::string value = "(absent)";
    DbProvider::get_db(db_name)->get(name, value);
    return value;
  }
};

TEST_F(GenericDataPersistenceTest, WritesDataAndSizeEntriesAndReadsThemBack) {
  GenericDataPersistence::persist("bridge_states", "k", "abc");
  EXPECT_EQ(entry("bridge_states", "k_data"), "abc");
  EXPECT_EQ(entry("bridge_states", "k_size"), "3");

  std::string read;
  EXPECT_EQ(errors_of([&] { read = GenericDataPersistence::retrieve("bridge_states", "k"); }), "");
  EXPECT_EQ(read, "abc");
}

TEST_F(GenericDataPersistenceTest, EmptyKeyAndEmptyValue) {
  // Without a key the entries are plain "data" and "size", with no "k_"-like prefix.
  GenericDataPersistence::persist("generic_empty", "");
  EXPECT_EQ(entry("generic_empty", "data"), "");
  EXPECT_EQ(entry("generic_empty", "size"), "0");

  std::string read = "x";
  EXPECT_EQ(errors_of([&] { read = GenericDataPersistence::retrieve("generic_empty"); }), "");
  EXPECT_EQ(read, "");
}

TEST_F(GenericDataPersistenceTest, ItemsUnderEmptyAndNamedKeysAreIndependent) {
  GenericDataPersistence::persist("generic_pair", "whole list");
  GenericDataPersistence::persist("generic_pair", "bridge", "backup");
  GenericDataPersistence::persist("generic_pair", "bridge", "newer backup, longer");
  EXPECT_EQ(GenericDataPersistence::retrieve("generic_pair"), "whole list");
  EXPECT_EQ(GenericDataPersistence::retrieve("generic_pair", "bridge"), "newer backup, longer");
  // The size follows the second write: "newer backup, longer" has 20 characters, where "backup"
  // had 6.
  EXPECT_EQ(entry("generic_pair", "bridge_size"), "20");
}

TEST_F(GenericDataPersistenceTest, MissingDataGivesEmptyTextAndLogsCodeOne) {
  std::string read = "x";
  const std::string errors = errors_of([&] { read = GenericDataPersistence::retrieve("generic_missing", "never"); });
  EXPECT_EQ(read, "");
  EXPECT_NE(errors.find("GenericDataPersistence: data could not be loaded, code: 1"), std::string::npos) << errors;
}

TEST_F(GenericDataPersistenceTest, DoubtfulSizeIsLoggedButTheDataIsReturned) {
  struct Case {
    const char* name;
    bool store_size;
    const char* size;
    const char* expected_error;
  };
  // The stored text "data" has 4 characters, so a size of 7 disagrees, while "three" gives no
  // number to compare.
  const Case cases[] = {
      {"missing size", false, "", "GenericDataPersistence: data could not be loaded, code: 1"},
      {"size not a number", true, "three", "GenericDataPersistence: backup size could not be converted to integer"},
      {"size differs", true, "7", "GenericDataPersistence: data size(4) does not correspond stored size(7)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = DbProvider::get_db("generic_doubtful");
    // The cases share one database, so an earlier size must go for "missing size" to hold in any
    // order.
    db->remove("size");
    ASSERT_EQ(db->store("data", "data"), zubsdk_lib::DB_RESULT_OK);
    if (c.store_size) {
      ASSERT_EQ(db->store("size", c.size), zubsdk_lib::DB_RESULT_OK);
    }
    std::string read;
    const std::string errors = errors_of([&] { read = GenericDataPersistence::retrieve("generic_doubtful"); });
    EXPECT_EQ(read, "data");
    EXPECT_NE(errors.find(c.expected_error), std::string::npos) << errors;
  }
}

}  // namespace
