/*
 * Checks which queue item the provider makes for a domain object, its parent and an operation, or
 * for a bare item type, and what that item carries. With no ScopedQueueItemFactory alive the
 * provider chooses among its own classes; while one is alive, a request by object and operation is
 * answered by the factory, which also notes each answer in its made list. The last tests put such
 * items into a RecordingQueue, directly or through a bridge, and check what it records and how a
 * wait on it ends. A factory therefore has to be declared before the first request it should
 * answer.
 */
#include "src/queue/QueueItemProvider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <typeinfo>

#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/queue/queueitem/ApplyGroupSceneQueueItem.h"
#include "src/queue/queueitem/ApplyGroupStateQueueItem.h"
#include "src/queue/queueitem/CreateDomainObjectQueueItem.h"
#include "src/queue/queueitem/CreateWhitelistQueueItem.h"
#include "src/queue/queueitem/DeleteDomainObjectQueueItem.h"
#include "src/queue/queueitem/GetDomainObjectQueueItem.h"
#include "src/queue/queueitem/UpdateBridgeConfigurationQueueItem.h"
#include "src/queue/queueitem/UpdateCompoundLightConfigurationQueueItem.h"
#include "src/queue/queueitem/UpdateDeviceConfigurationQueueItem.h"
#include "src/queue/queueitem/UpdateDeviceStateQueueItem.h"
#include "src/queue/queueitem/UpdateDomainObjectQueueItem.h"
#include "src/queue/queueitem/UpdateSceneStateQueueItem.h"
#include "src/queue/queueitem/transaction/TransactionalCompoundLightQueueItems.h"
#include "src/queue/queueitem/transaction/TransactionalSceneQueueItem.h"

#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightSource.h"
#include "src/domain/object/device/light/LightState.h"
#include "test_support/DynamicType.h"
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

TEST(QueueItemProviderTest, WithoutAHookAStateWithoutParentGetsNoItem) {
  const auto state = ModelSamples::light_state();
  EXPECT_EQ(nullptr, QueueItemProvider::get_item(state.get(), OPERATION_TYPE_UPDATE, nullptr,
                                                 BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE));
  {
    // Nothing is requested inside this block: only the factory's construction and destruction
    // matter. If its destructor left the hook in place, the second request below would get an
    // item.
    ScopedQueueItemFactory factory;
  }
  // The factory's scope is over: no item again.
  EXPECT_EQ(nullptr, QueueItemProvider::get_item(state.get(), OPERATION_TYPE_UPDATE, nullptr,
                                                 BRIDGE_CONNECTION_TYPE_LOCAL_REMOTE));
}

// The choice by object kind, parent and operation: one row per case, the
// class made or none.
TEST(QueueItemProviderTest, ChoiceByObjectParentAndOperation) {
  const auto scene = ModelSamples::scene();
  // Owned by the scene, so the scene has to outlive every use of this pointer. Its state serves as
  // the case of a light state that belongs to a scene.
  const LightPoint* scene_light = scene->get_lights()->get()[0];
  const auto compound = ModelSamples::light_source();
  const auto light = ModelSamples::light_point(3);
  const auto group = ModelSamples::group();
  const auto whitelist_entry = ModelSamples::whitelist_entry();
  const auto sensor_state = ModelSamples::sensor_state();
  const auto sensor_configuration = ModelSamples::sensor_configuration();
  // The same class, LightState, is used with different parents because the parent steers the
  // choice: an update gives a transactional item under a compound light, a device state item under
  // a plain light and a group state item under a group.
  LightState under_compound;
  under_compound.set_parent(compound.get());
  LightState under_group;
  under_group.set_parent(group.get());
  LightConfiguration compound_configuration;
  compound_configuration.set_parent(compound.get());
  LightConfiguration light_configuration;
  light_configuration.set_parent(light.get());
  // Neither orphan gets a parent, so the provider has nothing to tell it which kind of update
  // applies, and the rows expect no item.
  const LightConfiguration orphan_configuration;
  const LightState orphan;
  const BridgeConfiguration configuration;
  // A row owns nothing. The objects are locals declared before the table and so outlive it, and
  // the type_info objects that typeid yields last for the whole program.
  struct Row {
    const char* name;
    const IDomainObject* object;
    OperationType operation;
    const std::type_info* kind;  // null: no item
  };
  const Row rows[] = {
      {"update bridge configuration", &configuration, OPERATION_TYPE_UPDATE, &typeid(UpdateBridgeConfigurationQueueItem)},
      {"fetch bridge configuration", &configuration, OPERATION_TYPE_FETCH, nullptr},
      {"delete bridge configuration", &configuration, OPERATION_TYPE_DELETE, nullptr},
      {"fetch compound light", compound.get(), OPERATION_TYPE_FETCH, nullptr},
      {"delete compound light", compound.get(), OPERATION_TYPE_DELETE,
       &typeid(TransactionalDeleteCompoundLightQueueItem)},
      {"update compound light", compound.get(), OPERATION_TYPE_UPDATE, &typeid(UpdateDomainObjectQueueItem)},
      {"update state of a compound light", &under_compound, OPERATION_TYPE_UPDATE,
       &typeid(TransactionalUpdateCompoundLightStateQueueItem)},
      {"update state of a light", light->get_state(), OPERATION_TYPE_UPDATE, &typeid(UpdateDeviceStateQueueItem)},
      {"update state of a light in a scene", scene_light->get_state(), OPERATION_TYPE_UPDATE,
       &typeid(UpdateSceneStateQueueItem)},
      {"apply state of a group", &under_group, OPERATION_TYPE_APPLY, &typeid(ApplyGroupStateQueueItem)},
      {"update state of a group", &under_group, OPERATION_TYPE_UPDATE, &typeid(ApplyGroupStateQueueItem)},
      {"fetch light state", light->get_state(), OPERATION_TYPE_FETCH, nullptr},
      {"create light state", light->get_state(), OPERATION_TYPE_CREATE, nullptr},
      {"update state without parent", &orphan, OPERATION_TYPE_UPDATE, nullptr},
      {"update configuration of a compound light", &compound_configuration, OPERATION_TYPE_UPDATE,
       &typeid(UpdateCompoundLightConfigurationQueueItem)},
      {"update configuration of a light", &light_configuration, OPERATION_TYPE_UPDATE,
       &typeid(UpdateDeviceConfigurationQueueItem)},
      {"update configuration without parent", &orphan_configuration, OPERATION_TYPE_UPDATE, nullptr},
      {"fetch configuration of a light", &light_configuration, OPERATION_TYPE_FETCH, nullptr},
      {"create scene", scene.get(), OPERATION_TYPE_CREATE, &typeid(TransactionalCreateSceneQueueItem)},
      {"update scene", scene.get(), OPERATION_TYPE_UPDATE, &typeid(TransactionalUpdateSceneQueueItem)},
      {"delete scene", scene.get(), OPERATION_TYPE_DELETE, &typeid(DeleteDomainObjectQueueItem)},
      {"apply scene", scene.get(), OPERATION_TYPE_APPLY, &typeid(ApplyGroupSceneQueueItem)},
      {"fetch scene", scene.get(), OPERATION_TYPE_FETCH, &typeid(GetDomainObjectQueueItem)},
      {"create whitelist entry", whitelist_entry.get(), OPERATION_TYPE_CREATE, &typeid(CreateWhitelistQueueItem)},
      {"update whitelist entry", whitelist_entry.get(), OPERATION_TYPE_UPDATE, &typeid(UpdateDomainObjectQueueItem)},
      {"update sensor state", sensor_state.get(), OPERATION_TYPE_UPDATE, &typeid(UpdateDeviceStateQueueItem)},
      {"fetch sensor state", sensor_state.get(), OPERATION_TYPE_FETCH, nullptr},
      {"update sensor configuration", sensor_configuration.get(), OPERATION_TYPE_UPDATE,
       &typeid(UpdateDeviceConfigurationQueueItem)},
      {"delete sensor configuration", sensor_configuration.get(), OPERATION_TYPE_DELETE, nullptr},
      {"fetch light", light.get(), OPERATION_TYPE_FETCH, &typeid(GetDomainObjectQueueItem)},
      {"create group", group.get(), OPERATION_TYPE_CREATE, &typeid(CreateDomainObjectQueueItem)},
      {"update group", group.get(), OPERATION_TYPE_UPDATE, &typeid(UpdateDomainObjectQueueItem)},
      {"delete light", light.get(), OPERATION_TYPE_DELETE, &typeid(DeleteDomainObjectQueueItem)},
      {"apply group", group.get(), OPERATION_TYPE_APPLY, nullptr},
      {"null object", nullptr, OPERATION_TYPE_FETCH, nullptr},
  };
  // The rows share their objects, so a request must not change the object it is given, or later
  // rows would start from something else.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto item = QueueItemProvider::get_item(row.object, row.operation, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL);
    // A row without a class ends here, since the checks below would dereference the null item.
    if (row.kind == nullptr) {
      EXPECT_EQ(nullptr, item);
      continue;
    }
    // A failed assertion leaves the whole test, so the rows after it are not run; the trace gives
    // the name of the row that stopped it.
    ASSERT_NE(nullptr, item);
    // Compares the exact runtime class: an item of a class derived from the expected one would
    // fail here.
    EXPECT_EQ(*row.kind, zub_test::dynamic_type(*item));
    EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, item->get_allowed_connection_types());
    // shared_from_this works only if a shared_ptr already owns the item, and the equality shows
    // that it is the same owner that was returned.
    EXPECT_EQ(item, item->shared_from_this());
    // The item works on its own copy.
    if (item->get_domain_object() != nullptr) {
      // Compares addresses, not contents. Items that hold no domain object are let through by the
      // check above.
      EXPECT_NE(row.object, item->get_domain_object());
    }
  }
}

TEST(QueueItemProviderTest, ChoiceByQueueItemType) {
  // Starts one below the lowest type and ends one above the highest, so both edges are covered: -1
  // and 18 must give no item, 0 and 17 must give one.
  for (int type = -1; type <= 18; ++type) {
    SCOPED_TRACE(type);
    const auto item = QueueItemProvider::get_item(static_cast<QueueItemType>(type), nullptr,
                                                  BRIDGE_CONNECTION_TYPE_REMOTE, nullptr);
    if (type == 6 || type < 0 || type > 17) {
      EXPECT_EQ(nullptr, item);  // 6 is made only for an operation
      continue;
    }
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(type, static_cast<int>(item->get_type()));
    EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, item->get_allowed_connection_types());
    // Both directions are checked: types 12 to 16 must report themselves as transactional too,
    // while for example 11 and 17 must not.
    EXPECT_EQ(type >= 12 && type <= 16, item->is_of_type(QUEUE_ITEM_TYPE_TRANSACTIONAL));
  }
}

// Follows one item from the request to the factory's list, then requests two more for the cases
// without a parent and without an object.
TEST(QueueItemProviderTest, AFactoryItemCarriesACopyAndTheGivenValues) {
  ScopedQueueItemFactory factory;
  zub_test::ResponseRecorder recorder;
  std::shared_ptr<IQueueItem> item;
  const auto light = ModelSamples::light_point(8);
  // The clone still points to the light as its parent, so the light has to stay alive until the
  // request below has read its kind and identifier.
  std::unique_ptr<LightState> state(light->get_state()->clone());  // parent: the light
  item = QueueItemProvider::get_item(state.get(), OPERATION_TYPE_APPLY, &recorder, BRIDGE_CONNECTION_TYPE_REMOTE);
  ASSERT_NE(nullptr, item);

  // The cast gives null if the item is of another class, so this also shows that the factory, not
  // the provider's own choice, supplied it. The result shares ownership with item.
  const auto recording = std::dynamic_pointer_cast<RecordingQueueItem>(item);
  ASSERT_NE(nullptr, recording);
  ASSERT_NE(nullptr, recording->get_object());
  // A different address with equal content: together these two lines show a copy rather than the
  // caller's object or an empty one.
  EXPECT_NE(state.get(), recording->get_object());
  EXPECT_TRUE(recording->get_object()->equals(*state));
  EXPECT_EQ(OPERATION_TYPE_APPLY, recording->get_operation());
  EXPECT_EQ(&recorder, recording->get_callback());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, item->get_allowed_connection_types());
  // The allowed connection types are not fixed at creation: REMOTE came from the request, and the
  // setter replaces it with LOCAL.
  item->set_allowed_connection_types(BRIDGE_CONNECTION_TYPE_LOCAL);
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, item->get_allowed_connection_types());
  EXPECT_EQ(item, item->shared_from_this());

  // The parent's kind and identifier were read when the item was made.
  ASSERT_TRUE(recording->has_parent());
  EXPECT_EQ(DOMAIN_TYPE_LIGHT, recording->get_parent_type());
  EXPECT_STREQ("8", recording->get_parent_identifier()->get());

  // Has to come before the two requests below, because each of them adds an entry to the list.
  ASSERT_EQ(1u, factory.made.count());
  EXPECT_EQ(recording, factory.made.events()[0].value);

  // Without parent, and for a null object.
  const LightState orphan;
  // Without a factory the same kind of request gives no item, as the first test shows; here the
  // factory is asked even though the state has no parent.
  const auto without_parent = std::dynamic_pointer_cast<RecordingQueueItem>(
      QueueItemProvider::get_item(&orphan, OPERATION_TYPE_UPDATE, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL));
  ASSERT_NE(nullptr, without_parent);
  EXPECT_FALSE(without_parent->has_parent());
  EXPECT_EQ(nullptr, without_parent->get_parent_identifier());
  // The null object reaches the factory as well, and the item made for it simply holds no object.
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
  // An empty answer is still noted: the list has one entry whose value is null, so a count of
  // entries is a count of requests, not of items.
  ASSERT_EQ(1u, factory.made.count());
  EXPECT_EQ(nullptr, factory.made.events()[0].value);
}

TEST(RecordingQueueTest, RecordsAddsRemovalsAndStops) {
  // Needed because the state below has no parent: without the factory the request would give null,
  // and there would be no item to add.
  ScopedQueueItemFactory factory;
  RecordingQueue queue;
  zub_test::RecordingBridge bridge;
  bridge.set_queue(&queue);
  ASSERT_EQ(&queue, bridge.get_queue());

  const LightState state;
  const auto item = QueueItemProvider::get_item(&state, OPERATION_TYPE_UPDATE, nullptr, BRIDGE_CONNECTION_TYPE_REMOTE);
  // The null item is refused and leaves no entry, which is why the count below is 2 after three
  // calls to add.
  EXPECT_EQ(RETURN_CODE_NULL_PARAMETER, bridge.get_queue()->add(nullptr));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->add(item));
  // The connection type passed here wins over the item's own REMOTE for this entry. The same item
  // may be added twice, and each add makes its own entry.
  EXPECT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->add(item, BRIDGE_CONNECTION_TYPE_LOCAL));
  EXPECT_EQ(RETURN_CODE_SUCCESS, bridge.get_queue()->remove(item));
  bridge.get_queue()->stop();

  ASSERT_EQ(2u, queue.added.count());
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_REMOTE, queue.added.events()[0].value.connection_type);  // the item's own
  EXPECT_EQ(BRIDGE_CONNECTION_TYPE_LOCAL, queue.added.events()[1].value.connection_type);
  // Positions count from 0, so 1 is the second add; 2 is past the end and gives null instead of
  // failing.
  EXPECT_EQ(item, queue.item_at<RecordingQueueItem>(1));
  EXPECT_EQ(nullptr, queue.item_at<RecordingQueueItem>(2));
  ASSERT_EQ(1u, queue.removed.count());
  EXPECT_EQ(1u, queue.get_stop_count());
}

TEST(RecordingQueueTest, WaitForItemsTimesOutWhenNothingComes) {
  RecordingQueue queue;
  // Taken before the wait starts, so the measured time includes all of it, and from a clock that
  // never goes back, so the lower bound of 50 ms is reliable.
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
    // The threads use the queue, the state and the factory by reference, so they have to be joined
    // before those locals go out of scope.
    adder = std::thread([&] {
      for (int i = 0; i < 3; ++i) {
        queue.add(QueueItemProvider::get_item(&state, OPERATION_TYPE_UPDATE, nullptr, BRIDGE_CONNECTION_TYPE_LOCAL));
      }
    });
  }
  // Two threads with three adds each give 6. This is EXPECT rather than ASSERT so that a timeout
  // still reaches the joins: destroying a thread that has not been joined ends the process.
  EXPECT_TRUE(queue.wait_for_items(6, std::chrono::seconds(10)));
  for (std::thread& adder : adders) adder.join();
  EXPECT_EQ(6u, queue.added.count());
  // The factory was asked from both threads at once, so 6 entries also show that none was lost
  // between them.
  EXPECT_EQ(6u, factory.made.count());
}

}  // namespace
