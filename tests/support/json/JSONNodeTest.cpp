/*
 * Exercises JSONNode, the tree that a parse returns and that callers can also build by hand:
 * lookup, order, copies, moves, conversions and writing. Trees come from JSONWorker::parse or from
 * nodes pushed into one another, and are checked by reading members back and by comparing write()
 * with exact text. Several tests change, move or drop the source and then read a copy, because a
 * node must stay valid apart from the tree it came from.
 */
#include "support/json/JSONNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/json/JSONWorker.h"

namespace zubsdk_lib {
namespace {

// A refused text is recorded as a failure together with the text, but null is still returned, as a
// gtest ASSERT cannot be used in a function that returns a value.
std::unique_ptr<JSONNode> parse_ok(const std::string& text) {
  auto root = JSONWorker::parse(text);
  EXPECT_NE(root, nullptr) << text;
  return root;
}

std::vector<std::string> names_of(const JSONNode& node) {
  std::vector<std::string> names;
  for (const JSONNode& child : node) names.push_back(child.get_name());
  return names;
}

TEST(JSONNodeTest, LookupFindsFirstMemberOfExactNameOnlyInObjects) {
  // The values tell which member was found: 1 is the first "on", 3 its duplicate, 2 the other
  // spelling, and 4 sits inside an element, out of reach of a lookup on the array itself.
  auto root = parse_ok(R"({"on":1,"On":2,"on":3,"list":[{"on":4}]})");
  ASSERT_NE(root->find("on"), nullptr);
  EXPECT_EQ(root->find("on")->as_int(), 1);
  EXPECT_EQ(root->find("On")->as_int(), 2);
  EXPECT_EQ(root->find("ON"), nullptr);
  EXPECT_EQ(root->find(""), nullptr);
  // Arrays, scalars and null have no members, even when elements have some.
  const JSONNode* list = root->find("list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->find("on"), nullptr);
  EXPECT_EQ(root->find("on")->find("on"), nullptr);
  EXPECT_EQ(JSONNode().find("on"), nullptr);
}

TEST(JSONNodeTest, DuplicateKeysAreAllKeptInDocumentOrder) {
  auto root = parse_ok(R"({"k":1,"x":true,"k":2})");
  EXPECT_EQ(root->size(), 3u);
  EXPECT_EQ(names_of(*root), (std::vector<std::string>{"k", "x", "k"}));
  EXPECT_EQ(root->find("k")->as_int(), 1);
  // Only the index reaches the second "k", since find stops at the first.
  EXPECT_EQ((*root)[2].as_int(), 2);
  EXPECT_EQ(root->write(), R"({"k":1,"x":true,"k":2})");
}

TEST(JSONNodeTest, EveryNodeIsNamedByItsKeyOrEmpty) {
  auto root = parse_ok(R"({"a":[{"b":1},2],"c":{"d":null}})");
  EXPECT_EQ(root->get_name(), "");
  const JSONNode& a = (*root)[0];
  EXPECT_EQ(a.get_name(), "a");
  EXPECT_EQ(a[0].get_name(), "");
  EXPECT_EQ(a[1].get_name(), "");
  EXPECT_EQ(a[0][0].get_name(), "b");
  EXPECT_EQ(root->find("c")->find("d")->get_name(), "d");
}

TEST(JSONNodeTest, BuiltNodesTakeTheirNameAsKeyInObjectsOnly) {
  JSONNode body(JSON_NODE_TYPE_OBJECT);
  JSONNode state(JSON_NODE_TYPE_OBJECT);
  state.set_name("state");
  state.push_back(JSONNode("on", true));
  JSONNode xy(JSON_NODE_TYPE_ARRAY);
  xy.set_name("xy");
  xy.push_back(JSONNode("ignored", 0.25));
  xy.push_back(JSONNode("", 0.5));
  // push_back copies, so a child must be complete before it is pushed: xy is filled before it goes
  // into state, and state before it goes into body.
  state.push_back(xy);
  body.push_back(state);
  body.push_back(JSONNode("name", "Hall"));

  EXPECT_EQ(body.write(), R"({"state":{"on":true,"xy":[0.25,0.5]},"name":"Hall"})");
  EXPECT_EQ(body[0][1][0].get_name(), "");  // pushing into an array drops the name
  EXPECT_EQ(body.get_name(), "");
}

TEST(JSONNodeTest, PushBackCopiesAndScalarsTakeNoChildren) {
  JSONNode parent(JSON_NODE_TYPE_OBJECT);
  JSONNode child(JSON_NODE_TYPE_OBJECT);
  child.set_name("c");
  parent.push_back(child);
  // Both changes come after the push; a parent that referred to child instead of copying it would
  // write {"renamed":{"late":1}}.
  child.push_back(JSONNode("late", 1));
  child.set_name("renamed");
  EXPECT_EQ(parent.write(), R"({"c":{}})");

  JSONNode scalar("s", "text");
  scalar.push_back(JSONNode("x", 1));
  EXPECT_EQ(scalar.size(), 0u);
  EXPECT_EQ(scalar.write(), R"("text")");

  JSONNode copy = parent;
  parent.push_back(JSONNode("more", 2));
  EXPECT_EQ(copy.size(), 1u);
  EXPECT_EQ(parent.size(), 2u);
}

TEST(JSONNodeTest, AsArrayGivesElementsOrMembersWithoutNames) {
  auto root = parse_ok(R"({"obj":{"a":1,"b":2},"arr":[3],"num":4,"nil":null})");
  // The object keeps its own name while its members lose theirs, as elements of an array have
  // none. Their order stays, so {"a":1,"b":2} becomes [1,2].
  const JSONNode members = root->find("obj")->as_array();
  EXPECT_TRUE(members.is_array());
  EXPECT_EQ(members.get_name(), "obj");
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].get_name(), "");
  EXPECT_EQ(members[1].as_int(), 2);
  EXPECT_EQ(members.write(), "[1,2]");
  EXPECT_EQ(root->find("arr")->as_array().size(), 1u);
  // A number or null gives an empty array instead of failing, so the result can be looped over
  // without checking the type first.
  EXPECT_TRUE(root->find("num")->as_array().empty());
  EXPECT_TRUE(root->find("nil")->as_array().is_array());
  EXPECT_TRUE(root->find("nil")->as_array().empty());
}

// Conversions of values no document can hold: they must still be defined.
TEST(JSONNodeTest, ConversionsOfBuiltExtremesAreDefined) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // In C++ a plain cast of NaN or infinity to an integer is undefined, so the node has to choose
  // the result itself: 0 for NaN and the nearest 64-bit limit for the infinities.
  EXPECT_EQ(JSONNode("", nan).as_int(), 0);
  EXPECT_EQ(JSONNode("", nan).as_int64(), 0);
  EXPECT_EQ(JSONNode("", inf).as_int64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(JSONNode("", -inf).as_int64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(JSONNode("", -inf).as_int(), 0);  // low 32 bits of INT64_MIN
  EXPECT_TRUE(JSONNode("", nan).as_bool());   // NaN is not zero
  EXPECT_EQ(JSONNode("", 254.0).as_string(), "254");
  EXPECT_EQ(JSONNode("", 0.1).as_string(), "0.1");
  // No double holds 2^64 - 1, so both sides are the nearest one, 2^64.
  EXPECT_EQ(JSONNode("", std::numeric_limits<std::uint64_t>::max()).as_float(), 18446744073709551615.0);
  EXPECT_EQ(JSONNode("", static_cast<const char*>(nullptr)).as_string(), "");

  JSONNode empty_types[] = {JSONNode(JSON_NODE_TYPE_STRING), JSONNode(JSON_NODE_TYPE_NUMBER),
                            JSONNode(JSON_NODE_TYPE_BOOL), JSONNode(JSON_NODE_TYPE_NULL)};
  EXPECT_EQ(empty_types[0].write(), R"("")");
  EXPECT_EQ(empty_types[1].write(), "0");
  EXPECT_EQ(empty_types[2].write(), "false");
  EXPECT_EQ(empty_types[3].write(), "null");
}

// Numbers keep their value exactly, and as_string keeps the text the
// document wrote; write() gives the shortest exact form.
TEST(JSONNodeTest, ParsedNumbersKeepTheirExactValueAndText) {
  // literal is what as_string must return, and written is what write() must give. is_integer asks
  // for a literal without fraction or exponent that fits 64 bits, signed or unsigned: 254.0 and
  // 18446744073709551616 (2^64) are therefore not integers.
  struct NumberCase {
    const char* literal;
    bool is_integer;
    const char* written;
    double as_float;
    std::int64_t as_int64;
  };
  const std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
  const std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
  // as_int64 cuts toward zero and saturates: 1.50 gives 1, and 9223372036854775808, one past the
  // signed maximum, gives max64 although it still counts as an integer. 1e-400 is too small for a
  // double and reads as 0, yet keeps its text.
  const NumberCase cases[] = {
      {"18446744073709551615", true, "18446744073709551615", 18446744073709551615.0, max64},
      {"9223372036854775808", true, "9223372036854775808", 9223372036854775808.0, max64},
      {"9223372036854775807", true, "9223372036854775807", 9223372036854775807.0, max64},
      {"-9223372036854775808", true, "-9223372036854775808", -9223372036854775808.0, min64},
      {"-0", true, "0", 0.0, 0},
      {"0", true, "0", 0.0, 0},
      {"-0.0", false, "0", -0.0, 0},
      {"1.50", false, "1.5", 1.5, 1},
      {"1E2", false, "100", 100.0, 100},
      {"1e300", false, "1e+300", 1e300, max64},
      {"-2.5e-8", false, "-2.5e-08", -2.5e-8, 0},
      {"0.3227", false, "0.3227", 0.3227, 0},
      {"254.0", false, "254", 254.0, 254},
      // Longer texts than fit in the node: kept in the parse's shared storage.
      {"0.30000000000000000001", false, "0.3", 0.3, 0},
      {"18446744073709551616", false, "18446744073709551616", 18446744073709551616.0, max64},
      {"-1.0000000000000000000000000000000000000000000000000000000000000001", false, "-1", -1.0, -1},
      {"1e-400", false, "0", 0.0, 0},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.literal);
    // The literal stands twice so that both places are checked: the second element directly, the
    // first through the assigned copy below.
    const std::string text = std::string("[") + c.literal + "," + c.literal + "]";
    auto root = parse_ok(text);
    ASSERT_NE(root, nullptr);
    const JSONNode& number = (*root)[1];
    EXPECT_TRUE(number.is_number());
    EXPECT_EQ(number.is_integer(), c.is_integer);
    EXPECT_EQ(number.as_string(), c.literal);
    EXPECT_EQ(number.write(), c.written);
    EXPECT_EQ(number.as_float(), c.as_float);
    // 0.0 == -0.0 holds, so only the sign bit tells "-0.0", which keeps its minus, from "-0",
    // which becomes a plain integer zero.
    EXPECT_EQ(std::signbit(number.as_float()), std::signbit(c.as_float));
    EXPECT_EQ(number.as_int64(), c.as_int64);
    EXPECT_EQ(number.as_bool(), c.as_float != 0.0);
    // The text survives copies that outlive the parsed tree.
    JSONNode copy = number;
    JSONNode assigned;
    assigned = *root;
    // This frees the tree that number refers into; from here on only copy and assigned may be
    // read.
    root.reset();
    EXPECT_EQ(copy.as_string(), c.literal);
    EXPECT_EQ(assigned[0].as_string(), c.literal);
    // What is written reads back as the same value.
    auto again = JSONWorker::parse("[" + copy.write() + "]");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ((*again)[0].as_float(), c.as_float);
  }
}

TEST(JSONNodeTest, MinusZeroIsReadAsWrittenWhereverItStands) {
  using namespace std::string_literals;
  // Each text puts -0 behind something different, such as a blank, a colon, a comment or a string
  // that itself contains -0. The s suffix keeps the full length of the text with a NUL byte, which
  // there ends the line comment.
  const std::string texts[] = {"[-0]"s,       "[ -0 ]"s,          "{\"a\":-0}"s, "[/*c*/-0]"s,
                               "[//c\n-0]"s, "[//c\0-0]"s,        "[1,\t-0\r]"s,  "[\"x-0\",-0]"s};
  for (const std::string& text : texts) {
    SCOPED_TRACE(::testing::PrintToString(text));
    auto root = JSONWorker::parse(std::string_view(text));
    ASSERT_NE(root, nullptr);
    const JSONNode& last = (*root)[root->size() - 1];
    EXPECT_EQ(last.as_string(), "-0");
    EXPECT_TRUE(last.is_integer());
    EXPECT_EQ(last.as_int(), 0);
  }
  // Other numbers and strings near a minus and a zero are not taken for it.
  auto root = parse_ok(R"(["id:10-0b",-0.5,-0e1,0,-10,"-0"])");
  EXPECT_EQ((*root)[1].as_string(), "-0.5");
  EXPECT_EQ((*root)[2].as_string(), "-0e1");
  // An exponent makes the number a non-integer even though its value is zero.
  EXPECT_FALSE((*root)[2].is_integer());
  EXPECT_EQ((*root)[3].as_string(), "0");
  EXPECT_EQ((*root)[4].as_string(), "-10");
  EXPECT_EQ((*root)[5].as_string(), "-0");
}

TEST(JSONNodeTest, UnsignedIntegersRoundTripDigitForDigit) {
  // "max" needs all 64 bits, more than the 53 of a double, through which it would come back as
  // 18446744073709551616. Only -0 is written differently, as an integer zero has no sign.
  const std::string text =
      R"({"max":18446744073709551615,"top":9223372036854775808,"min":-9223372036854775808,"z":-0})";
  auto root = parse_ok(text);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->write(),
            R"({"max":18446744073709551615,"top":9223372036854775808,"min":-9223372036854775808,"z":0})");
  EXPECT_EQ(JSONNode("", std::numeric_limits<std::uint64_t>::max()).as_string(), "18446744073709551615");
}

// A node is two words, so that a peer's document of millions of small values
// costs about what its text does.
TEST(JSONNodeTest, NodesAreCompact) {
  EXPECT_EQ(sizeof(JSONNode), 16u);
  std::string text = "[";
  // Odd positions hold -0.0, so index 99999 must still return that text; the closing 1 brings the
  // count to 100001.
  for (int i = 0; i < 100000; ++i) text += i % 2 == 0 ? "0," : "-0.0,";
  text += "1]";
  auto root = parse_ok(text);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->size(), 100001u);
  EXPECT_EQ((*root)[99999].as_string(), "-0.0");
  EXPECT_EQ(&(*root)[1] - &(*root)[0], 1);  // the children lie side by side
}

TEST(JSONNodeTest, CopiesMovesAndRenamesKeepTreesApart) {
  auto root = parse_ok(R"({"a":{"b":[1,"two",{"c":null}],"long name of a member":"v"},"d":1.25})");
  // The copy has to come before the move, which empties *root. The unique_ptr still owns that
  // emptied node, so reading it afterwards is valid.
  JSONNode copy = *root;
  JSONNode moved = std::move(*root);
  EXPECT_EQ(copy.write(), moved.write());
  EXPECT_TRUE(root->is_null());  // a moved-from node is an unnamed null
  EXPECT_EQ(root->get_name(), "");
  copy.set_name("renamed");
  EXPECT_EQ(copy.get_name(), "renamed");
  EXPECT_EQ(moved.get_name(), "");
  copy.set_name("");
  EXPECT_EQ(copy.get_name(), "");
  EXPECT_EQ(moved.find("a")->find("long name of a member")->as_string(), "v");
  moved = copy;  // assignment replaces the old tree
  EXPECT_EQ(moved.write(), copy.write());
  // same_node is moved under another name, so the next assignment has one node as source and
  // target; freeing the old tree before copying would read freed nodes.
  const JSONNode& same_node = moved;
  moved = same_node;  // and survives itself
  EXPECT_EQ(moved.write(), copy.write());
  JSONNode empty_string("s", std::string());
  EXPECT_EQ(empty_string.write(), R"("")");
  // The iterators come from two separate empty arrays, so they are equal only if they do not
  // depend on the node they were taken from.
  EXPECT_EQ(JSONNode(JSON_NODE_TYPE_ARRAY).begin(), JSONNode(JSON_NODE_TYPE_ARRAY).end());
}

}  // namespace
}  // namespace zubsdk_lib
