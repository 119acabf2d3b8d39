#include "support/json/JSONWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"
#include "support/json/Utf8.h"

namespace zubsdk_lib {
namespace {

TEST(JSONWriterTest, WritesCompactlyInInsertionOrder) {
  JSONNode body(JSON_NODE_TYPE_OBJECT);
  body.push_back(JSONNode("zeta", 1));
  body.push_back(JSONNode("alpha", "a"));
  body.push_back(JSONNode("mid", false));
  body.push_back(JSONNode(JSON_NODE_TYPE_NULL));
  JSONNode empty_object(JSON_NODE_TYPE_OBJECT);
  empty_object.set_name("o");
  body.push_back(empty_object);
  EXPECT_EQ(body.write(), R"({"zeta":1,"alpha":"a","mid":false,"":null,"o":{}})");
  EXPECT_EQ(JSONWriter::write(body), body.write());
}

TEST(JSONWriterTest, NumbersAreIntegersOrShortestExactDoubles) {
  struct NumberCase {
    JSONNode node;
    const char* text;
  };
  const NumberCase cases[] = {
      {JSONNode("", 254), "254"},
      {JSONNode("", 254.0), "254"},
      {JSONNode("", -0.0), "0"},
      {JSONNode("", 0.1), "0.1"},
      {JSONNode("", 0.3227f), "0.32269999384880066"},
      {JSONNode("", -2.5e-8), "-2.5e-08"},
      {JSONNode("", 1e21), "1e+21"},
      {JSONNode("", 9007199254740993.0), "9007199254740992"},
      {JSONNode("", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {JSONNode("", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {JSONNode("", 9223372036854775808ull), "9223372036854775808"},
      {JSONNode("", std::nan("")), "null"},
      {JSONNode("", -std::numeric_limits<double>::infinity()), "null"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(c.node.write(), c.text);

  for (double value : {0.1, 1.0 / 3.0, 2.5e-300, 123456.789, -1e-5, 0.32269999384880066}) {
    JSONNode array(JSON_NODE_TYPE_ARRAY);
    array.push_back(JSONNode("", value));
    auto read = JSONWorker::parse(array.write());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ((*read)[0].as_float(), value) << array.write();
  }
}

// writes_as answers whether a parsed text is what format_double writes for
// its value. Plain decimal fractions are answered without writing the value;
// the answer must not differ from writing it, at the edges of that shortcut
// or anywhere else.
TEST(JSONWriterTest, WritesAsMatchesTheWrittenFormAtAndAroundItsShortcut) {
  const auto written_is = [](double value, std::string_view literal) {
    char buffer[JSONWriter::MAX_NUMBER_LENGTH];
    return literal == std::string_view(buffer, JSONWriter::format_double(value, buffer));
  };
  struct LiteralCase {
    const char* literal;
    bool written_as_is;
  };
  const LiteralCase cases[] = {
      {"0.3227", true},
      {"-0.5", true},
      {"254.5", true},
      {"0.001", true},                // ties with "1e-03": the fixed form is written
      {"0.0012", true},               // three zeros before it would be shorter as an exponent
      {"0.0001", false},              // written "1e-04"
      {"0.00012", true},
      {"123456789012345.5", true},    // 16 digits: answered by writing the value
      {"12345678901234.5", true},     // 15 digits
      {"0.123456789012345", true},
      {"0.1234567890123456", true},   // 16 digits, and still the shortest form
      {"0.30000000000000004", true},  // 17 digits: the shortest form of 0.1 + 0.2
      {"0.30000000000000001", false}, // written "0.3"
      {"1.50", false},
      {"1.0", false},
      {"01.5", false},
      {"-0.0", false},
      {"2.5e-08", true},              // an exponent: answered by writing the value
      {"2.5E-8", false},
      {"1.", false},
      {".5", false},
  };
  for (const LiteralCase& c : cases) {
    SCOPED_TRACE(c.literal);
    const double value = std::strtod(c.literal, nullptr);
    EXPECT_EQ(written_is(value, c.literal), c.written_as_is);
    EXPECT_EQ(JSONWriter::writes_as(value, c.literal), c.written_as_is);
  }

  // Random decimal fractions of every length and magnitude the shortcut
  // takes, and some beyond it.
  std::mt19937_64 random(20261216);
  for (int round = 0; round < 200000; ++round) {
    std::string literal = round % 3 == 0 ? "-" : "";
    const int whole_digits = static_cast<int>(random() % 17);
    literal += whole_digits == 0 ? "0" : std::to_string(1 + random() % 9);
    for (int i = 1; i < whole_digits; ++i) literal += static_cast<char>('0' + random() % 10);
    literal += '.';
    const int zeros = whole_digits == 0 ? static_cast<int>(random() % 5) : 0;
    literal.append(static_cast<std::size_t>(zeros), '0');
    const int fraction_digits = 1 + static_cast<int>(random() % 17);
    for (int i = 0; i < fraction_digits; ++i) literal += static_cast<char>('0' + random() % 10);
    const double value = std::strtod(literal.c_str(), nullptr);
    ASSERT_EQ(JSONWriter::writes_as(value, literal), written_is(value, literal)) << literal;
  }
}

TEST(JSONWriterTest, EscapesStringsAndReplacesIllFormedUtf8) {
  JSONNode body(JSON_NODE_TYPE_OBJECT);
  body.push_back(JSONNode("q\"\\", std::string("a\nb\t\x01\x1f/\x7f\xC3\xA9")));
  body.push_back(JSONNode("bad\xFF", std::string("x\xE2\x82")));
  const std::string written = body.write();
  EXPECT_EQ(written, "{\"q\\\"\\\\\":\"a\\nb\\t\\u0001\\u001f/\x7f\xC3\xA9\","
                     "\"bad\xEF\xBF\xBD\":\"x\xEF\xBF\xBD\"}");
  EXPECT_TRUE(utf8::is_valid(written));
  auto read = JSONWorker::parse(written);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ((*read)[0].as_string(), "a\nb\t\x01\x1f/\x7f\xC3\xA9");
}

// Plain text is passed over in blocks: a byte that needs care is found
// wherever it stands in a block and whatever the text's length, and the
// bytes around the ones that need care (the quote's and backslash's
// neighbours among them) pass unchanged.
TEST(JSONWriterTest, EscapesAByteThatNeedsCareAtEveryPlaceInABlock) {
  struct CareCase {
    std::string raw;
    std::string written;
  };
  const CareCase cases[] = {
      {std::string(1, '\0'), "\\u0000"},
      {"\x1f", "\\u001f"},
      {"\n", "\\n"},
      {"\"", "\\\""},
      {"\\", "\\\\"},
      {"\xC3\xA9", "\xC3\xA9"},                  // well-formed UTF-8 stays
      {"\xF0\x9F\x92\xA1", "\xF0\x9F\x92\xA1"},
      {"\xFF", "\xEF\xBF\xBD"},                  // ill-formed: U+FFFD
      {"\xE2\x82", "\xEF\xBF\xBD"},
  };
  const std::string plain = "ab !#[]~\x7f 0123456789_ !#[]~\x7f";
  for (const CareCase& c : cases) {
    for (std::size_t length = 0; length <= 20; ++length) {
      for (std::size_t at = 0; at <= length; ++at) {
        SCOPED_TRACE(c.written + " at " + std::to_string(at) + " of " + std::to_string(length));
        const std::string before = plain.substr(0, at);
        const std::string after = plain.substr(at, length - at);
        std::string out;
        JSONWriter::append_string(before + c.raw + after, &out);
        ASSERT_EQ(out, "\"" + before + c.written + after + "\"");
        out.clear();
        JSONWriter::append_string(before + after, &out);
        ASSERT_EQ(out, "\"" + before + after + "\"");
      }
    }
  }
}

}  // namespace
}  // namespace zubsdk_lib
