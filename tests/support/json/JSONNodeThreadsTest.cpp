// Nodes share names and long number texts with their copies, and built nodes
// share the names their thread gave them; copies made and dropped on several
// threads at once, and nodes that outlive the thread that named them, must
// count those shares correctly.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/json/JSONNode.h"
#include "support/json/JSONWorker.h"

namespace zubsdk_lib {
namespace {

TEST(JSONNodeThreadsTest, CopiesOfOneTreeLiveAndDieOnManyThreads) {
  std::string text = "{";
  for (int i = 0; i < 200; ++i) {
    if (i > 0) text += ",";
    text += "\"light\":{\"bri\":254,\"xy\":[0.30000000000000000001,1.50],\"name\":\"a long name of a light\"}";
  }
  text += "}";
  auto root = JSONWorker::parse(text);
  ASSERT_NE(root, nullptr);
  const std::string expected = root->write();

  std::vector<std::thread> threads;
  std::vector<std::string> written(4);
  std::vector<std::string> literal(4);
  for (std::size_t t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        JSONNode copy = *root;                         // shares every name and text
        JSONNode member = copy[round];                 // and again, from the copy
        copy = JSONNode(JSON_NODE_TYPE_OBJECT);        // the copy's shares go
        literal[t] = member.find("xy")->as_array()[0].as_string();
        written[t] = JSONNode(*root).write();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < 4; ++t) {
    EXPECT_EQ(written[t], expected);
    EXPECT_EQ(literal[t], "0.30000000000000000001");
  }
  // The last holder of the parse's shares lets them go.
  JSONNode survivor = (*root)[7];
  root.reset();
  EXPECT_EQ(survivor.get_name(), "light");
  EXPECT_EQ(survivor.find("xy")->as_array()[1].as_string(), "1.50");
}

TEST(JSONNodeThreadsTest, BuiltNamesOutliveTheThreadThatGaveThem) {
  // Each thread names many nodes alike (shared names), renames some (the
  // old name let go) and hands the tree out before it ends.
  std::vector<JSONNode> trees(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < trees.size(); ++t) {
    threads.emplace_back([&trees, t] {
      JSONNode tree(JSON_NODE_TYPE_OBJECT);
      for (int i = 0; i < 300; ++i) {
        JSONNode light(JSON_NODE_TYPE_OBJECT);
        light.push_back(JSONNode("on", i % 2 == 0));
        light.push_back(JSONNode("bri", i % 254));
        JSONNode name("name", "lamp");
        name.set_name("a name long enough to live apart from its node " + std::to_string(i % 3));
        light.push_back(std::move(name));
        light.set_name("light" + std::to_string(t));
        tree.push_back(std::move(light));
      }
      trees[t] = std::move(tree);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < trees.size(); ++t) {
    ASSERT_EQ(trees[t].size(), 300u);
    for (std::size_t i = 0; i < trees[t].size(); ++i) {
      const JSONNode& light = trees[t][i];
      EXPECT_EQ(light.get_name(), "light" + std::to_string(t));
      ASSERT_NE(light.find("bri"), nullptr);
      EXPECT_EQ(light.find("bri")->as_int(), static_cast<int>(i % 254));
      EXPECT_EQ(light[2].get_name(), "a name long enough to live apart from its node " + std::to_string(i % 3));
    }
  }
  // Copies on this thread share the dead thread's names, and outlive them.
  JSONNode copy = trees[1][5];
  trees.clear();
  EXPECT_EQ(copy.write(), R"({"on":false,"bri":5,"a name long enough to live apart from its node 2":"lamp"})");
  EXPECT_EQ(copy.get_name(), "light1");
}

}  // namespace
}  // namespace zubsdk_lib
