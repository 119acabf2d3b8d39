#include "support/json/JSONWorker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/json/JSONValidator.h"
#include "test_support/ClipFuzzer.h"

namespace zubsdk_lib {
namespace {

std::string joined_names(const JSONNode& node) {
  std::string names;
  for (const JSONNode& child : node) {
    if (&child != &*node.begin()) names += ",";
    names += child.get_name();
  }
  return names;
}

// One row: a text, whether it is valid, and for valid ones the member names
// of the root and every conversion of its first child.
struct ReadCase {
  const char* text;
  bool valid;
  const char* names = "";
  bool as_bool = false;
  int as_int = 0;
  double as_float = 0.0;
  const char* as_string = "";
  std::size_t array_size = 0;
};

const ReadCase READ_CASES[] = {
    {R"({"on":true,"bri":254})", true, "on,bri", true, 1, 1.0, "true", 0},
    {R"({"on":false})", true, "on", false, 0, 0.0, "false", 0},
    {R"({"bri":254.7,"x":1})", true, "bri,x", true, 254, 254.7, "254.7", 0},
    {R"({"t":-1.9})", true, "t", true, -1, -1.9, "-1.9", 0},
    {R"({"lit":1.50})", true, "lit", true, 1, 1.5, "1.50", 0},
    {R"({"e":1E2})", true, "e", true, 100, 100.0, "1E2", 0},
    {R"({"zero":0})", true, "zero", false, 0, 0.0, "0", 0},
    // Integers keep the low 32 bits of their 64-bit value.
    {R"({"big":4294967297})", true, "big", true, 1, 4294967297.0, "4294967297", 0},
    {R"({"neg":-2147483649})", true, "neg", true, 2147483647, -2147483649.0, "-2147483649", 0},
    // Doubles beyond 64 bits saturate before the 32-bit cut.
    {R"({"huge":1e300})", true, "huge", true, -1, 1e300, "1e300", 0},
    {R"({"u":18446744073709551615})", true, "u", true, -1, 18446744073709551615.0, "18446744073709551615", 0},
    {R"({"n":null})", true, "n", false, 0, 0.0, "", 0},
    {R"({"s":"12"})", true, "s", true, 12, 12.0, "12", 0},
    {R"({"s":"2.5"})", true, "s", true, 2, 2.5, "2.5", 0},
    {R"({"s":"true"})", true, "s", true, 0, 0.0, "true", 0},
    {R"({"s":"false"})", true, "s", false, 0, 0.0, "false", 0},
    {R"({"s":"none"})", true, "s", false, 0, 0.0, "none", 0},
    {R"({"s":"a\"b\u00e9\n"})", true, "s", false, 0, 0.0, "a\"b\xC3\xA9\n", 0},
    {R"({"o":{"a":1,"b":2},"z":0})", true, "o,z", false, 0, 0.0, "", 2},
    {R"({"a":[1,[2],{}]})", true, "a", false, 0, 0.0, "", 3},
    {R"([7,"x",null])", true, ",,", true, 7, 7.0, "7", 0},
    {R"({"":1})", true, "", true, 1, 1.0, "1", 0},
    {R"({"B":1,"a":2,"C":3})", true, "B,a,C", true, 1, 1.0, "1", 0},
    {" /* lead */ {\"a\" : 1 , // line\n \"b\":2} // trail", true, "a,b", true, 1, 1.0, "1", 0},
    {"\t\r\n[ 1 ]\n", true, "", true, 1, 1.0, "1", 0},
    {"{}", true, ""},
    {"[]", true, ""},
    // Refused: scalar roots, empty or broken texts, two roots, joined tokens.
    {"", false},
    {"   ", false},
    {"/* only */", false},
    {R"("text")", false},
    {"5", false},
    {"null", false},
    {"true", false},
    {R"({"a":1}{})", false},
    {R"({"a":1},)", false},
    {R"({"a":1,})", false},
    {"[1,]", false},
    {"[1 2]", false},
    {"[tr/**/ue]", false},
    // A lone '/' stays lone: dropping the blank would invent a comment.
    {"[1,/ *x*/2]", false},
    {"[1]/ /x", false},
    {"[1]/ /* open", false},
    {"{}/\n/", false},
    {" \xEF\xBB\xBF[1]", false},  // a byte-order mark only at the very start
    {R"({"a":1)", false},
    {"[1]/* unterminated", false},
    {"[1] # hash", false},
    {R"({'a':1})", false},
    {R"({a:1})", false},
    {"[01]", false},
    {"[NaN]", false},
    {"[1e999]", false},
    {R"(["\ud800"])", false},
    {"[\"tab\tinside\"]", false},
    {"\xEF\xBB\xBF[1]", true, "", true, 1, 1.0, "1", 0},  // a byte-order mark is skipped
};

TEST(JSONWorkerTest, ReadsTextsAsTheTableSays) {
  for (const ReadCase& c : READ_CASES) {
    SCOPED_TRACE(c.text);
    auto root = JSONWorker::parse(c.text);
    EXPECT_EQ(root != nullptr, c.valid);
    EXPECT_EQ(JSONValidator::is_valid(c.text), c.valid);
    EXPECT_EQ(JSONValidator::isValidRoot(JSONWorker::RemoveWhiteSpaceAndCommentsC(c.text)), c.valid);
    if (!c.valid || root == nullptr) continue;
    EXPECT_TRUE(root->is_object() || root->is_array());
    EXPECT_EQ(root->get_name(), "");
    EXPECT_EQ(joined_names(*root), c.names);
    if (root->empty()) continue;
    const JSONNode& first = *root->begin();
    EXPECT_EQ(first.get_name(), root->is_object() ? std::string(c.names).substr(0, std::string(c.names).find(','))
                                                  : std::string());
    EXPECT_EQ(first.as_bool(), c.as_bool);
    EXPECT_EQ(first.as_int(), c.as_int);
    EXPECT_DOUBLE_EQ(first.as_float(), c.as_float);
    EXPECT_EQ(first.as_string(), c.as_string);
    EXPECT_EQ(first.as_array().size(), c.array_size);
  }
}

TEST(JSONWorkerTest, NullTextsAreInvalid) {
  const char* none = nullptr;
  EXPECT_EQ(JSONWorker::parse(none), nullptr);
  EXPECT_FALSE(JSONValidator::is_valid(none));
  EXPECT_FALSE(JSONValidator::isValidRoot(none));
  EXPECT_EQ(JSONWorker::RemoveWhiteSpaceAndCommentsC(none), "");
}

TEST(JSONWorkerTest, StripperRemovesBlanksAndCommentsOutsideStringsOnly) {
  struct StripCase {
    const char* text;
    const char* stripped;
  };
  const StripCase cases[] = {
      {"{ \"a\" :\t1 ,\n\"b\" : [ true , null ] }", R"({"a":1,"b":[true,null]})"},
      {R"({"a /* kept */ // kept":1})", R"({"a /* kept */ // kept":1})"},
      {R"({"q\"/*":1} /* c */)", R"({"q\"/*":1})"},
      {"// line\r[1]", "[1]"},
      {"[1 2]", "[1 2]"},  // a blank stays where tokens would join
      {"[tr/**/ue]", "[tr ue]"},
      {"[1]/* open", "[1]/* open"},
      {"[1,/ *x*/2]", "[1,/ *x*/2]"},
      {"[1,/ /* c */ /2]", "[1,/ /2]"},
      {"[1,/ /* open", "[1,/ /* open"},
      {"//a\r\n[1]", "[1]"},
      {"", ""},
  };
  for (const StripCase& c : cases) {
    EXPECT_EQ(JSONWorker::RemoveWhiteSpaceAndCommentsC(c.text), c.stripped) << c.text;
  }
}

TEST(JSONWorkerTest, StripperEndsCommentsAtNulBytesAsTheParserDoes) {
  using namespace std::string_literals;
  struct NulCase {
    std::string text;
    std::string stripped;
    bool valid;
  };
  const NulCase cases[] = {
      {"//a\0[1]"s, "[1]"s, true},                      // a line comment ends at NUL
      {"/* a \0 */[1]"s, "/* a \0 */[1]"s, false},      // a block comment does not
      {"[1] \0 x"s, "[1]\0x"s, true},                  // the text ends at NUL
  };
  for (const NulCase& c : cases) {
    SCOPED_TRACE(c.stripped);
    EXPECT_EQ(JSONWorker::RemoveWhiteSpaceAndCommentsC(std::string_view(c.text)), c.stripped);
    EXPECT_EQ(JSONValidator::is_valid(std::string_view(c.text)), c.valid);
    EXPECT_EQ(JSONValidator::isValidRoot(std::string_view(c.stripped)), c.valid);
  }
}

// The stripper's promise: the stripped text is valid exactly when the text
// is, and then reads as the same tree. Texts full of comments, blanks, lone
// slashes, NUL bytes and byte-order marks are mangled at random and checked.
TEST(JSONWorkerTest, StrippingKeepsValidityOfMangledTexts) {
  const std::string seeds[] = {
      " /* a */ {\"a\" : [1, 2.5e-3, true , null], // x\n \"b/*\":\"//\" } // end",
      "\xEF\xBB\xBF[ tr/**/ue ,-1 , \"x y\" ]/**/",
      "{\"k\"/* c */:/* d */{\"n\"\t:\r\n-0.5E+2}}\n",
      "[1,/ *x*/2]",
  };
  const std::string pieces[] = {" ", "\n", "/", "*", "/*", "*/", "//", "/ ", " *", std::string(1, '\0'),
                                "\xEF", "\xEF\xBB\xBF", "\"", "\\", "1", "e", "-", ".", ",", "]", "}",
                                "a", "\r", "\t"};
  std::mt19937 random(46007);
  int valid_count = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = seeds[round % (sizeof seeds / sizeof seeds[0])];
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % (text.size() + 1);
      switch (random() % 3) {
        case 0:
          if (at < text.size()) text.erase(at, 1 + random() % 2);
          break;
        case 1:
          text.insert(at, pieces[random() % (sizeof pieces / sizeof pieces[0])]);
          break;
        default:
          if (at < text.size()) text[at] = pieces[random() % (sizeof pieces / sizeof pieces[0])][0];
          break;
      }
    }
    const std::string stripped = JSONWorker::RemoveWhiteSpaceAndCommentsC(std::string_view(text));
    const bool valid = JSONValidator::is_valid(std::string_view(text));
    ASSERT_EQ(JSONValidator::isValidRoot(std::string_view(stripped)), valid)
        << "text: " << ::testing::PrintToString(text) << "\nstripped: " << ::testing::PrintToString(stripped);
    // Readers of large answers parse without validating first: the tree
    // must refuse every text the validator refuses.
    if (!valid) {
      ASSERT_EQ(JSONWorker::parse(std::string_view(text)), nullptr) << ::testing::PrintToString(text);
      continue;
    }
    ++valid_count;
    auto tree = JSONWorker::parse(std::string_view(text));
    auto stripped_tree = JSONWorker::parse(std::string_view(stripped));
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(stripped_tree, nullptr);
    EXPECT_EQ(stripped_tree->write(), tree->write()) << ::testing::PrintToString(text);
  }
  EXPECT_GT(valid_count, 1000);  // enough texts stay readable to check the second half
}

TEST(JSONWorkerTest, IllFormedUtf8IsReplacedNotRefused) {
  // Invalid lead byte, truncated sequence, overlong form, encoded surrogate.
  auto root = JSONWorker::parse("{\"name\":\"Hall\xFF\",\"k\xE2\x82\":\"\xC0\xAF|\xED\xA0\x80\"}");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->find("name")->as_string(), "Hall\xEF\xBF\xBD");
  const JSONNode& second = (*root)[1];
  EXPECT_EQ(second.get_name(), "k\xEF\xBF\xBD");
  EXPECT_EQ(second.as_string(),
            "\xEF\xBF\xBD\xEF\xBF\xBD|\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_TRUE(JSONValidator::is_valid("[\"\xFF\"]"));
  // Broken UTF-8 does not rescue text that is broken otherwise.
  EXPECT_EQ(JSONWorker::parse("[\"\xFF\",]"), nullptr);
  EXPECT_FALSE(JSONValidator::is_valid("[\xFF]"));
}

TEST(JSONWorkerTest, TextsLongerThanTheLimitAreRefused) {
  std::string text(JSONValidator::MAX_TEXT_LENGTH, ' ');
  text.front() = '[';
  text.back() = ']';
  // Scanning 32 MB is slow in the sanitizer build: the accepting side is
  // checked once, through the validity check that parse shares its limit with.
  EXPECT_TRUE(JSONValidator::is_valid(text));
  text.insert(1, " ");  // 33,554,433 characters
  EXPECT_FALSE(JSONValidator::is_valid(text));
  EXPECT_EQ(JSONWorker::parse(text), nullptr);
}

TEST(JSONWorkerTest, NestingDeeperThanTheLimitIsRefused) {
  const std::size_t limit = JSONValidator::MAX_NESTING_DEPTH;
  const std::string deepest = std::string(limit, '[') + std::string(limit, ']');
  EXPECT_TRUE(JSONValidator::is_valid(deepest));
  EXPECT_NE(JSONWorker::parse(deepest), nullptr);
  const std::string too_deep = "[" + deepest + "]";
  EXPECT_FALSE(JSONValidator::is_valid(too_deep));
  EXPECT_EQ(JSONWorker::parse(too_deep), nullptr);
  // A peer sending a million brackets gets a refusal, not a stack overflow.
  EXPECT_EQ(JSONWorker::parse(std::string(1000000, '[')), nullptr);
}

// Names are shared among the members of one parse through a small cache:
// many names, short and long, repeated near and far apart, must each stay
// the name of their own member.
TEST(JSONWorkerTest, EveryMemberKeepsItsOwnNameAmongManyRepeatedNames) {
  std::vector<std::string> pool;
  for (int i = 0; i < 700; ++i) {
    const std::string number = std::to_string(i);
    pool.push_back(i % 3 == 0   ? number
                   : i % 3 == 1 ? "member" + number
                                : "a-much-longer-member-name-" + number);
  }
  std::mt19937 engine(20261216);
  std::string text = "{\"outer\":[";
  std::vector<std::string> expected;
  for (int object = 0; object < 60; ++object) {
    text += object == 0 ? "{" : ",{";
    std::string names;
    const std::size_t members = 1 + engine() % 40;
    for (std::size_t m = 0; m < members; ++m) {
      // Mostly a few recent names, sometimes any of the pool.
      const std::size_t pick = engine() % 4 == 0 ? engine() % pool.size() : (object * 7 + engine() % 12) % pool.size();
      const std::string& name = pool[pick];
      text += (m == 0 ? "\"" : ",\"") + name + "\":" + std::to_string(m);
      names += (m == 0 ? "" : ",") + name;
    }
    text += "}";
    expected.push_back(names);
  }
  text += "]}";
  const std::unique_ptr<JSONNode> root = JSONWorker::parse(text);
  ASSERT_NE(root, nullptr);
  const JSONNode& outer = (*root)[0];
  ASSERT_EQ(outer.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(joined_names(outer[i]), expected[i]) << "object " << i;
  }
  EXPECT_EQ(root->write(), text);
}

// Mangles a bridge-like document many times: the parser must never throw or
// crash, must agree with the validity check, and what it reads must write
// back to text that reads again to the same text.
TEST(JSONWorkerTest, MangledDocumentsNeverThrowAndRoundTrip) {
  const std::string seed_text =
      R"({"lights":{"1":{"state":{"on":true,"bri":254,"xy":[0.3227,0.329],"alert":"none"},)"
      R"("name":"Hall \u00e9","modelid":"QM-A19C","swversion":"5.105.0.21169"}},)"
      R"("groups":{"1":{"lights":["1","2"],"action":{"ct":153}}},"config":{"zigbeechannel":15}})";
  zub_test::JsonMutator mutator(20240607);
  int valid_count = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string text = mutator.mangle_bytes(seed_text);
    std::unique_ptr<JSONNode> root;
    ASSERT_NO_THROW(root = JSONWorker::parse(text));
    ASSERT_EQ(root != nullptr, JSONValidator::is_valid(text)) << text;
    if (root == nullptr) continue;
    ++valid_count;
    const std::string written = root->write();
    auto again = JSONWorker::parse(written);
    ASSERT_NE(again, nullptr) << written;
    EXPECT_EQ(again->write(), written);
  }
  EXPECT_GT(valid_count, 100);  // the mangling leaves enough readable texts
}

}  // namespace
}  // namespace zubsdk_lib
