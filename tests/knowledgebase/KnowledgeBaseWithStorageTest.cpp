// The process-wide catalogue in a process that sets a storage location first.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/persistence/Persistence.h"
#include "test_support/TestSupport.h"

using namespace zubsdk;

namespace {

TEST(KnowledgeBaseWithStorageTest, LoadsAndKeepsItsDatabaseInTheStorageLocation) {
  const std::string directory = zub_test::make_temp_dir("knowledgebase");
  // This has to come before the first call of KnowledgeBase::instance() in the process, because
  // the catalogue is shared and loaded once. A return value of 0 means success.
  ASSERT_EQ(Persistence::set_storage_location(directory.c_str(), "device"), 0);

  const KnowledgeBase& catalogue = KnowledgeBase::instance();
  std::unique_ptr<char[]> version(catalogue.get_version());
  ASSERT_NE(version, nullptr);
  EXPECT_STREQ(version.get(), "0.1");
  auto* lights = dynamic_cast<LightsKnowledgeBase*>(catalogue.get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
  ASSERT_NE(lights, nullptr);
  EXPECT_NE(lights->get_light("DEF001", "00000001"), nullptr);
  // Correct answers alone would not show that the location was used; the database file in the new
  // directory does.
  EXPECT_TRUE(std::filesystem::exists(directory + "/knowledge_base.sqlite"));
}

}  // namespace
