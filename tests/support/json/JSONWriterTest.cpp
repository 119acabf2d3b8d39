#include "support/json/JSONWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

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

}  // namespace
}  // namespace zubsdk_lib
