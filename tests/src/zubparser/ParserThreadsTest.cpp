// Eight threads, each with its own parsers, read answers at the same time
// while sharing the enumeration maps, the log names and the device catalogue.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "src/EnumNames.h"
#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/parser_util.h"
#include "src/zubserializer/serializer_util.h"
#include "support/json/JSONWorker.h"
#include "test_support/TestSupport.h"

namespace zubsdk {
namespace {

// Worker threads only count mismatches; the main thread asserts once after joining them.
TEST(ParserThreadsTest, EightThreadsParseWithTheirOwnParsersAndSharedTables) {
  const std::string changes = zub_test::read_fixture("clip/answer_changes.json");
  const std::string errors = zub_test::read_fixture("clip/answer_errors.json");
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The thread number is captured by value because the loop goes on changing it. The texts and
    // the counter are captured by reference and outlive the threads, which are joined below.
    threads.emplace_back([&, t] {
      std::unique_ptr<IZubParser> parser =
          ZubParserProvider::get_parser(ZUB_PARSER_TYPE_DEFAULT_RESPONSE, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
      // Even threads read the answer with one error, odd threads the one with four, so a mix-up
      // between threads would change a count.
      std::unique_ptr<zubsdk_lib::JSONNode> answer = zubsdk_lib::JSONWorker::parse(t % 2 == 0 ? changes : errors);
      for (int round = 0; round < 200; ++round) {
        ParseResult result = parser->parse(*answer, PARSE_OPTION_RESPONSE);
        const std::size_t expected_errors = t % 2 == 0 ? 1 : 4;
        if (result.get_error_count() != expected_errors) ++failures;
        if (parser_util::to_group_class(zubsdk_lib::JSONNode("", "Living room")) == nullptr) ++failures;
        if (std::string(serializer_util::rule_status_map.find(clip::RULE_STATUS_TYPE_LOOP_ERROR)) != "looperror") {
          ++failures;
        }
        if (EnumNames::lookup(static_cast<ReturnCode>(-607)) == nullptr) ++failures;
        if (EnumNames::lookup(DOMAIN_TYPE_LIGHT) == nullptr) ++failures;
        auto* lights = dynamic_cast<LightsKnowledgeBase*>(
            KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
        // The light is not compared with anything; the call is there to reach the catalogue from
        // several threads at once.
        if (lights != nullptr) (void)lights->get_light("QM-A19C", nullptr);
      }
    });
  }
  // Joining comes before the final read, so each increment is counted.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace zubsdk
