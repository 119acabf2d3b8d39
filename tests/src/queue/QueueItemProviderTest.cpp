#include "src/queue/QueueItemProvider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/LightState.h"
#include "test_support/ResponseRecorder.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/domain/RecordingBridge.h"
#include "test_support/queue/RecordingQueue.h"
#include "test_support/queue/RecordingQueueItem.h"
#include "test_support/queue/ScopedQueueItemFactory.h"

namespace {

using namespace zubsdk;
using zub_test::ModelSamples;
using zub_test::RecordingQueue;
using zub_test::RecordingQueueItem;
using zub_test::ScopedQueueItemFactory;

TEST(QueueItemProviderTest, WithoutAHookNoItemFits) {
  const auto state = ModelSamples::light_state();
  EXPECT_EQ(nullptr, QueueItemProvider::get_item(state.get(), OPERATION_TYPE_UPDATE, nullptr,
                                                 BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE));
  {
    ScopedQueueItemFactory factory;
  }
  // The factory's scope is over: no item again.
  EXPECT_EQ(nullptr, QueueItemProvider::get_item(state.get(), OPERATION_TYPE_UPDATE, nullptr,
                                                 BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE));
}

// The choice by object kind, parent and operation. Item kinds not in this
// build answer empty; the rows whose item exists check its type.
TEST(QueueItemProviderTest, ChoiceByObjectParentAndOperation) {
  const auto scene = ModelSamples::scene();
  const LightSource compound;
  const auto light = ModelSamples::light_point(3);
  LightState under_compound;
  under_compound.set_parent(const_cast<LightSource*>(&compound));
  const LightState orphan;
  const BridgeConfiguration configuration;
  struct Row {
    const char* name;
    const IDomainObject* object;
    OperationType operation;
    bool expect_item;
    QueueItemType type;
  };
  const Row rows[] = {
      {"create scene", scene.get(), OPERATION_TYPE_CREATE, true, QUEUE_ITEM_TYPE_TRANSACTIONAL_CREATE_SCENE_QUEUE_ITEM},
      {"update scene", scene.get(), OPERATION_TYPE_UPDATE, true, QUEUE_ITEM_TYPE_TRANSACTIONAL_UPDATE_SCENE_QUEUE_ITEM},
      {"delete compound light", &compound, OPERATION_TYPE_DELETE, true,
       QUEUE_ITEM_TYPE_TRANSACTIONAL_DELETE_COMPOUND_LIGHT_STATE_QUEUE_ITEM},
      {"update state of a compound light", &under_compound, OPERATION_TYPE_UPDATE, true,
       QUEUE_ITEM_TYPE_TRANSACTIONAL_UPDATE_COMPOUND_LIGHT_STATE_QUEUE_ITEM},
      {"apply state of a compound light", &under_compound, OPERATION_TYPE_APPLY, true,
       QUEUE_ITEM_TYPE_TRANSACTIONAL_UPDATE_COMPOUND_LIGHT_STATE_QUEUE_ITEM},
      {"fetch compound light", &compound, OPERATION_TYPE_FETCH, false, QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT},
      {"fetch light state", light->get_state(), OPERATION_TYPE_FETCH, false, QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT},
      {"update state without parent", &orphan, OPERATION_TYPE_UPDATE, false, QUEUE_ITEM_TYPE_UPDATE_DEVICE_STATE},
      {"fetch bridge configuration", &configuration, OPERATION_TYPE_FETCH, false, QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT},
      {"delete bridge configuration", &configuration, OPERATION_TYPE_DELETE, false,
       QUEUE_ITEM_TYPE_DELETE_DOMAIN_OBJECT},
      {"null object", nullptr, OPERATION_TYPE_FETCH, false, QUEUE_ITEM_TYPE_GET_DOMAIN_OBJECT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto item = QueueItemProvider::get_item(row.object, row.operation, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL);
    EXPECT_EQ(row.expect_item, item != nullptr);
    if (item != nullptr) {
      EXPECT_EQ(row.type, item->get_type());
      EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, item->get_allowed_connection_types());
      EXPECT_EQ(item, item->shared_from_this());
    }
  }
}

TEST(QueueItemProviderTest, ChoiceByQueueItemType) {
  for (int type = -1; type <= 18; ++type) {
    SCOPED_TRACE(type);
    const auto item = QueueItemProvider::get_item(static_cast<QueueItemType>(type), nullptr,
                                                  BRIDGE_CONNECTION_TYPE_REMOTE, nullptr);
    if (type >= 12 && type <= 17) {
      ASSERT_NE(nullptr, item);
      EXPECT_EQ(type, static_cast<int>(item->get_type()));
      EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, item->get_allowed_connection_types());
      EXPECT_EQ(type != 17, item->is_of_type(QUEUE_ITEM_TYPE_TRANSACTIONAL));
    } else if (type == 6 || type < 0 || type > 17) {
      EXPECT_EQ(nullptr, item);  // 6 is made only for an operation
    }
  }
}

TEST(QueueItemProviderTest, AFactoryItemCarriesACopyAndTheGivenValues) {
  ScopedQueueItemFactory factory;
  zub_test::ResponseRecorder recorder;
  std::shared_ptr<IQueueItem> item;
  const auto light = ModelSamples::light_point(8);
  std::unique_ptr<LightState> state(light->get_state()->clone());  // parent: the light
  item = QueueItemProvider::get_item(state.get(), OPERATION_TYPE_APPLY, &recorder, BRIDGE_CONNECTION_TYPE_REMOTE);
  ASSERT_NE(nullptr, item);

  const auto recording = std::dynamic_pointer_cast<RecordingQueueItem>(item);
  ASSERT_NE(nullptr, recording);
  ASSERT_NE(nullptr, recording->get_object());
  EXPECT_NE(state.get(), recording->get_object());
  EXPECT_TRUE(recording->get_object()->equals(*state));
  EXPECT_EQ(OPERATION_TYPE_APPLY, recording->get_operation());
  EXPECT_EQ(&recorder, recording->get_callback());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, item->get_allowed_connection_types());
  item->set_allowed_connection_types(BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, item->get_allowed_connection_types());
  EXPECT_EQ(item, item->shared_from_this());

  // The parent's kind and identifier were read when the item was made.
  ASSERT_TRUE(recording->has_parent());
  EXPECT_EQ(DOMAIN_TYPE_LIGHT, recording->get_parent_type());
  EXPECT_STREQ("8", recording->get_parent_identifier()->get());

  ASSERT_EQ(1u, factory.made.count());
  EXPECT_EQ(recording, factory.made.events()[0].value);

  // Without parent, and for a null object.
  const LightState orphan;
  const auto without_parent = std::dynamic_pointer_cast<RecordingQueueItem>(
      QueueItemProvider::get_item(&orphan, OPERATION_TYPE_UPDATE, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL));
  ASSERT_NE(nullptr, without_parent);
  EXPECT_FALSE(without_parent->has_parent());
  EXPECT_EQ(nullptr, without_parent->get_parent_identifier());
  const auto for_null = std::dynamic_pointer_cast<RecordingQueueItem>(
      QueueItemProvider::get_item(nullptr, OPERATION_TYPE_FETCH, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL));
  ASSERT_NE(nullptr, for_null);
  EXPECT_EQ(nullptr, for_null->get_object());
}

TEST(QueueItemProviderTest, AFactoryCanAnswerEmpty) {
  ScopedQueueItemFactory factory;
  factory.set_answer_empty(true);
  const LightState state;
  EXPECT_EQ(nullptr,
            QueueItemProvider::get_item(&state, OPERATION_TYPE_UPDATE, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL));
  ASSERT_EQ(1u, factory.made.count());
  EXPECT_EQ(nullptr, factory.made.events()[0].value);
}

TEST(RecordingQueueTest, RecordsAddsRemovalsAndStops) {
  ScopedQueueItemFactory factory;
  RecordingQueue queue;
  zub_test::RecordingBridge bridge;
  bridge.set_queue(&queue);
  ASSERT_EQ(&queue, bridge.get_queue());

  const LightState state;
  const auto item = QueueItemProvider::get_item(&state, OPERATION_TYPE_UPDATE, nullptr, BRIDGE_CONNECTION_TYPE_REMOTE);
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, bridge.get_queue()->add(nullptr));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->add(item));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->add(item, BRIDGE_CONNECTION_TYPE_LOCAL));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->remove(item));
  bridge.get_queue()->stop();

  ASSERT_EQ(2u, queue.added.count());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, queue.added.events()[0].value.connection_type);  // the item's own
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, queue.added.events()[1].value.connection_type);
  EXPECT_EQ(item, queue.item_at<RecordingQueueItem>(1));
  EXPECT_EQ(nullptr, queue.item_at<RecordingQueueItem>(2));
  ASSERT_EQ(1u, queue.removed.count());
  EXPECT_EQ(1u, queue.get_stop_count());
}

TEST(RecordingQueueTest, WaitForItemsTimesOutWhenNothingComes) {
  RecordingQueue queue;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(queue.wait_for_items(1, std::chrono::milliseconds(50)));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST(RecordingQueueTest, WaitForItemsSeesItemsAddedOnOtherThreads) {
  ScopedQueueItemFactory factory;
  RecordingQueue queue;
  const LightState state;
  std::thread adders[2];
  for (std::thread& adder : adders) {
    adder = std::thread([&] {
      for (int i = 0; i < 3; ++i) {
        queue.add(QueueItemProvider::get_item(&state, OPERATION_TYPE_UPDATE, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL));
      }
    });
  }
  EXPECT_TRUE(queue.wait_for_items(6, std::chrono::seconds(10)));
  for (std::thread& adder : adders) adder.join();
  EXPECT_EQ(6u, queue.added.count());
  EXPECT_EQ(6u, factory.made.count());
}

}  // namespace
