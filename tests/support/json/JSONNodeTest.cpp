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
  const JSONNode members = root->find("obj")->as_array();
  EXPECT_TRUE(members.is_array());
  EXPECT_EQ(members.get_name(), "obj");
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[0].get_name(), "");
  EXPECT_EQ(members[1].as_int(), 2);
  EXPECT_EQ(members.write(), "[1,2]");
  EXPECT_EQ(root->find("arr")->as_array().size(), 1u);
  EXPECT_TRUE(root->find("num")->as_array().empty());
  EXPECT_TRUE(root->find("nil")->as_array().is_array());
  EXPECT_TRUE(root->find("nil")->as_array().empty());
}

// Conversions of values no document can hold: they must still be defined.
TEST(JSONNodeTest, ConversionsOfBuiltExtremesAreDefined) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(JSONNode("", nan).as_int(), 0);
  EXPECT_EQ(JSONNode("", nan).as_int64(), 0);
  EXPECT_EQ(JSONNode("", inf).as_int64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(JSONNode("", -inf).as_int64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(JSONNode("", -inf).as_int(), 0);  // low 32 bits of INT64_MIN
  EXPECT_TRUE(JSONNode("", nan).as_bool());   // NaN is not zero
  EXPECT_EQ(JSONNode("", 254.0).as_string(), "254");
  EXPECT_EQ(JSONNode("", 0.1).as_string(), "0.1");
  EXPECT_EQ(JSONNode("", std::numeric_limits<std::uint64_t>::max()).as_float(), 18446744073709551615.0);
  EXPECT_EQ(JSONNode("", static_cast<const char*>(nullptr)).as_string(), "");

  JSONNode empty_types[] = {JSONNode(JSON_NODE_TYPE_STRING), JSONNode(JSON_NODE_TYPE_NUMBER),
                            JSONNode(JSON_NODE_TYPE_BOOL), JSONNode(JSON_NODE_TYPE_NULL)};
  EXPECT_EQ(empty_types[0].write(), R"("")");
  EXPECT_EQ(empty_types[1].write(), "0");
  EXPECT_EQ(empty_types[2].write(), "false");
  EXPECT_EQ(empty_types[3].write(), "null");
}

}  // namespace
}  // namespace zubsdk_lib
