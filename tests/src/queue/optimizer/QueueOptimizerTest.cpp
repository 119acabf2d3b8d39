/*
 * Checks how a list of pending items is shortened when a newer request makes older ones redundant.
 * optimize changes the list in place and returns the items it dropped, and most tests compare the
 * labels of both lists with the expected ones. Small builders wrap the sample items and give them
 * those labels. The other tests cover items that must stay, the order of the keys, the lookup of a
 * pass by type, and the memory that lets an optimizer skip a list with nothing new in it.
 */
#include "src/queue/optimizer/QueueOptimizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/queue/optimizer/QueueItemOptimizer.h"
#include "src/queue/optimizer/QueueItemOptimizerProvider.h"
#include "test_support/LogCapture.h"
#include "test_support/queue/QueueItemSamples.h"

namespace {

using namespace zubsdk;
using zub_test::StubQueueItem;
using Names = std::vector<std::string>;

// Labels the item it was given and returns the same one, so a builder call can be wrapped in a
// single expression.
std::shared_ptr<StubQueueItem> labelled(std::shared_ptr<StubQueueItem> item, const std::string& label) {
  item->set_label(label);
  return item;
}
std::shared_ptr<StubQueueItem> light(const std::string& label, const std::string& id, const Names& names) {
  return labelled(zub_test::make_light_update(id, names), label);
}
std::shared_ptr<StubQueueItem> group_apply(const std::string& label, const std::string& id, const Names& names) {
  return labelled(zub_test::make_group_apply(id, names), label);
}
std::shared_ptr<StubQueueItem> group_update(const std::string& label, const std::string& id, const Names& names) {
  return labelled(zub_test::make_group_update(id, names), label);
}
// Filler between the items under test. The fillers x and y both fetch light 9, yet the cases
// expect both to stay, in their order.
std::shared_ptr<StubQueueItem> other(const std::string& label) {
  return labelled(zub_test::make_light_fetch("9"), label);
}

// The cast is unchecked, so the list may hold only stub items and no null entry.
std::vector<std::string> labels(const QueueItemList& list) {
  std::vector<std::string> result;
  for (const auto& item : list) result.push_back(std::static_pointer_cast<StubQueueItem>(item)->get_label());
  return result;
}

// The list is made by a function because optimize alters it. Both expected lists are compared with
// their order, not as sets.
struct OptimizeCase {
  const char* label;
  std::function<QueueItemList()> make;
  std::vector<std::string> after;
  std::vector<std::string> superseded;
};

// An older item is dropped when a newer one has the same key and its body names include all of the
// older one's. Increments are the exception: each adds to the last, so dropping one would change
// the outcome.
TEST(QueueOptimizerTest, FoldsOnlyWhatTheNewestMakesRedundant) {
  const OptimizeCase cases[] = {
      {"newest covers both older: it takes the oldest's place",
       [] {
         // The names of C, bri and on, include the bri of A and of B, so both go. C moves from the
         // last place to the first, where A was.
         return QueueItemList{light("A", "1", {"bri"}), other("x"), light("B", "1", {"bri"}), other("y"),
                              light("C", "1", {"bri", "on"})};
       },
       {"C", "x", "y"},
       {"A", "B"}},
      {"on then bri: both sent, in order",
       [] { return QueueItemList{light("A", "1", {"on"}), other("x"), light("B", "1", {"bri"})}; },
       {"A", "x", "B"},
       {}},
      {"two increments: both sent",
       [] { return QueueItemList{light("A", "1", {"bri_inc"}), light("B", "1", {"bri_inc"})}; },
       {"A", "B"},
       {}},
      {"an increment superseded by a value is still sent",
       [] { return QueueItemList{light("A", "1", {"bri_inc"}), light("B", "1", {"bri", "bri_inc"})}; },
       {"A", "B"},
       {}},
      {"a kept older one keeps the newest in its own place",
       [] {
         // C covers B but not A, which sets on. With A kept, C stays at the end and does not move
         // up to B's place, so the result is A, x, y, C.
         return QueueItemList{light("A", "1", {"on"}), other("x"), light("B", "1", {"bri"}), other("y"),
                              light("C", "1", {"bri"})};
       },
       {"A", "x", "y", "C"},
       {"B"}},
      {"a group apply and a state update of a member light are not merged",
       [] { return QueueItemList{group_apply("G", "1", {"bri"}), light("L", "1", {"bri"})}; },
       {"G", "L"},
       {}},
      {"different lights are not merged",
       [] { return QueueItemList{light("A", "1", {"bri"}), light("B", "2", {"bri"})}; },
       {"A", "B"},
       {}},
      {"all three passes",
       [] {
         // Each later item covers the earlier one with its key: G2 covers G1, L2 covers L1 and R2
         // covers R1. Each takes its predecessor's place, which leaves G2, L2, R2.
         return QueueItemList{group_apply("G1", "5", {"on"}),  light("L1", "3", {"xy"}),
                              group_update("R1", "5", {"name"}), group_apply("G2", "5", {"on", "bri"}),
                              light("L2", "3", {"xy"}),          group_update("R2", "5", {"name", "lights"})};
       },
       {"G2", "L2", "R2"},
       {"G1", "L1", "R1"}},
      {"unknown body names keep an item",
       [] {
         auto unknown = light("A", "1", {"bri"});
         unknown->set_body_names({});
         // Built without a type, parent or body, it stays where it is while C replaces B around
         // it.
         auto fresh = std::make_shared<StubQueueItem>();
         fresh->set_label("N");
         return QueueItemList{light("B", "1", {"bri"}), fresh, light("C", "1", {"bri"})};
       },
       {"C", "N"},
       {"B"}},
      {"an empty body is made redundant by anything",
       [] { return QueueItemList{light("A", "1", {}), light("B", "1", {"on"})}; },
       {"B"},
       {"A"}},
      {"a one-item list is left alone", [] { return QueueItemList{light("A", "1", {"bri"})}; }, {"A"}, {}},
  };
  for (const auto& c : cases) {
    // A new optimizer for each case, so nothing remembered about an earlier list can cause a pass
    // to be skipped.
    QueueOptimizer optimizer;
    QueueItemList list = c.make();
    const QueueItemList superseded = optimizer.optimize(list);
    EXPECT_EQ(labels(list), c.after) << c.label;
    EXPECT_EQ(labels(superseded), c.superseded) << c.label;
  }
}

TEST(QueueOptimizerTest, ItemsWithoutAKeyAreNeverFolded) {
  // Without a parent there is no identifier to build a key from. The two updates carry the same
  // name, bri, and would fold if they had a common key.
  auto unparented = std::make_shared<StubQueueItem>(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE);
  unparented->set_object(zub_test::make_light_state({"bri"}));
  unparented->set_names({"bri"});
  unparented->set_label("no parent");
  auto unparented_too = std::make_shared<StubQueueItem>(QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE);
  unparented_too->set_object(zub_test::make_light_state({"bri"}));
  unparented_too->set_names({"bri"});
  unparented_too->set_label("no parent either");
  auto deletion_a = group_update("delete a", "4", {});
  // Both deletions have the same identifier and empty bodies, which would make the older redundant
  // by the body rule; the item type alone keeps them.
  deletion_a->set_item_type(QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT);
  auto deletion_b = group_update("delete b", "4", {});
  deletion_b->set_item_type(QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT);
  // The null entry must neither crash the passes nor be taken out, so the list still has 7 entries
  // afterwards.
  QueueItemList list{unparented, unparented_too, deletion_a, deletion_b, nullptr, other("x"), other("y")};

  QueueOptimizer optimizer;
  EXPECT_TRUE(optimizer.optimize(list).empty());
  EXPECT_EQ(list.size(), 7u);

  // The key itself: a delete has one, it is just never folded.
  QueueItemOptimizer resources(DOMAIN_TYPE_RESOURCE, DOMAIN_TYPE_RESOURCE);
  const auto key = resources.get_key_from_queue_item(*deletion_a);
  ASSERT_TRUE(key.has_value());
  // The key consists of the kind of the parent, the item type and the parent's identifier, here
  // group 4.
  EXPECT_EQ(*key, (QueueItemOptimizer::QueueItemKey{DOMAIN_TYPE_GROUP, QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT, "4"}));
  EXPECT_FALSE(resources.get_key_from_queue_item(*unparented).has_value());
}

TEST(QueueOptimizerTest, KeysOrderByKindThenTypeThenIdentifier) {
  using Key = QueueItemOptimizer::QueueItemKey;
  // Each pair isolates one part of the key. For a and b the kind decides, although the identifier
  // "9" sorts after "1". For b and c the type decides. For c and d the identifier does, compared
  // as text, where "1" is a prefix of "10".
  const Key a{DOMAIN_TYPE_GROUP, QUEUE_ITEM_TYPE_APPLY_GROUP_STATE, "9"};
  const Key b{DOMAIN_TYPE_LIGHT, QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE, "1"};
  const Key c{DOMAIN_TYPE_LIGHT, QUEUE_ITEM_TYPE_APPLY_GROUP_STATE, "1"};
  const Key d{DOMAIN_TYPE_LIGHT, QUEUE_ITEM_TYPE_APPLY_GROUP_STATE, "10"};
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(b < c);
  EXPECT_FALSE(c < b);
  EXPECT_TRUE(c < d);
  EXPECT_FALSE(d < c);
  // A key is not less than itself, which an ordered container needs in order to recognise equal
  // keys.
  EXPECT_FALSE(c < c);
}

TEST(QueueOptimizerTest, ProviderAnswersTheThreePassesOnly) {
  for (int type : {0, 1, 2}) {
    EXPECT_NE(QueueItemOptimizerProvider::get_queue_item_optimizer(static_cast<QueueItemOptimizerType>(type)), nullptr);
  }
  EXPECT_EQ(QueueItemOptimizerProvider::get_queue_item_optimizer(static_cast<QueueItemOptimizerType>(3)), nullptr);

  QueueOptimizer optimizer;
  QueueItemList list{light("A", "1", {"bri"}), light("B", "1", {"bri"})};
  QueueItemList superseded;
  zub_test::LogCapture capture;
  // The two items would fold in a valid pass. With an unknown type the call only logs, and the
  // list stays as it was.
  optimizer.optimize_internal(static_cast<QueueItemOptimizerType>(7), list, &superseded);
  EXPECT_EQ(capture.count_containing("No queue optimizer found for type 7"), 1u);
  EXPECT_EQ(labels(list), (std::vector<std::string>{"A", "B"}));
}

TEST(QueueOptimizerTest, APassIsSkippedWhileTheListOnlyLosesItems) {
  QueueOptimizer optimizer;
  // Only A and D share a light, so D takes A's place at the front and B and C stay. The run
  // counter is then 1.
  QueueItemList list{light("A", "1", {"bri"}), light("B", "2", {"bri"}), light("C", "3", {"bri"}),
                     light("D", "1", {"bri"})};
  EXPECT_EQ(labels(optimizer.optimize(list)), (std::vector<std::string>{"A"}));
  EXPECT_EQ(labels(list), (std::vector<std::string>{"D", "B", "C"}));
  EXPECT_EQ(optimizer.get_pass_run_count(), 1u);

  // Draining: the front item is taken before each call.
  list.erase(list.begin());
  EXPECT_TRUE(optimizer.optimize(list).empty());
  EXPECT_EQ(optimizer.get_pass_run_count(), 1u);

  // A retry comes back at the front: the same items, still skipped.
  auto retried = list.front();
  list.erase(list.begin());
  // The list now equals the one seen before, so the insertion alone must not count as something
  // new.
  list.insert(list.begin(), retried);
  optimizer.optimize(list);
  EXPECT_EQ(optimizer.get_pass_run_count(), 1u);

  // A new item makes a pass run again, and it folds.
  list.push_back(light("E", "2", {"bri"}));
  // E updates light 2 as B does, with the same name, so it takes B's place ahead of C and the
  // counter goes to 2.
  EXPECT_EQ(labels(optimizer.optimize(list)), (std::vector<std::string>{"B"}));
  EXPECT_EQ(optimizer.get_pass_run_count(), 2u);
  EXPECT_EQ(labels(list), (std::vector<std::string>{"E", "C"}));

  // Another list is remembered on its own.
  QueueItemList other_list{light("F", "1", {"bri"}), light("G", "1", {"bri"})};
  optimizer.optimize(other_list);
  EXPECT_EQ(optimizer.get_pass_run_count(), 3u);
  // Returning to the first list adds no run, so looking at the second one did not displace what
  // was remembered about the first.
  optimizer.optimize(list);
  EXPECT_EQ(optimizer.get_pass_run_count(), 3u);
}

}  // namespace
