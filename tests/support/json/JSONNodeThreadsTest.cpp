// Nodes share names and long number texts with their copies; copies made and
// dropped on several threads at once must count those shares correctly.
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

}  // namespace
}  // namespace zubsdk_lib
