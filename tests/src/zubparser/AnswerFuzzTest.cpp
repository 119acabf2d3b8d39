// Mutated answers, error answers and create answers through every parser the
// provider makes, with every option, and every object read back out through
// its serializer: nothing may crash, throw or hang (the sanitizer build
// catches memory and undefined-behaviour faults).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/zubparser/ClassType.h"
#include "src/zubparser/CreateResponseParser.h"
#include "support/json/JSONWorker.h"
#include "test_support/ClipFuzzer.h"
#include "test_support/TestSupport.h"
#include "src/domain/object/TestObject.h"

namespace zubsdk {
namespace {

TEST(AnswerFuzzTest, MutatedAnswersNeverCrashOrThrow) {
  // Answers, not whole-bridge documents: those (the medium bridge and its
  // snapshot) run through every parser in bridge_state_snapshot_fuzz_test,
  // and here they would multiply this test's time.
  constexpr std::size_t MAX_ANSWER_SEED = 8192;
  std::vector<std::string> seeds;
  for (std::string& text : zub_test::read_fixtures("clip")) {
    if (text.size() <= MAX_ANSWER_SEED) {
      seeds.push_back(std::move(text));
    }
  }
  ASSERT_GE(seeds.size(), 6u);
  zub_test::FuzzCounts counts;
  ASSERT_NO_THROW(counts = zub_test::fuzz_clip_texts(seeds, 150, 20261213));
  EXPECT_GT(counts.readable, counts.documents / 4);  // enough texts reach the parsers
  EXPECT_GT(counts.parses, counts.readable);
  EXPECT_GT(counts.objects, 0u);
}

// The create-answer base has no provider row of its own yet: drive it
// directly with the same mutations.
class CreateFuzzParser : public CreateResponseParser {
 public:
  CreateFuzzParser() : CreateResponseParser(CLASS_TYPE_CREATE_RULE_RESPONSE_PARSER, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr) {}
  std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const override {
    return std::make_unique<zub_test::TestObject>(identifier);
  }
};

TEST(AnswerFuzzTest, MutatedCreateAnswersAlwaysGiveOneNewObject) {
  CreateFuzzParser parser;
  zub_test::JsonMutator mutator(7);
  for (const char* fixture : {"clip/answer_create.json", "clip/answer_create_path.json", "clip/answer_errors.json"}) {
    const std::string seed = zub_test::read_fixture(fixture);
    for (int round = 0; round < 300; ++round) {
      const std::string text = mutator.mutate(seed);
      std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
      if (node == nullptr) continue;
      for (const int option : {0, 1, 2, 3, 7}) {
        ParseResult result;
        ASSERT_NO_THROW(result = parser.parse(*node, static_cast<ParseOption>(option)));
        if (option == PARSE_OPTION_RESPONSE) {
          ASSERT_NE(result.take_last_domain_object<zub_test::TestObject>(), nullptr) << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zubsdk
