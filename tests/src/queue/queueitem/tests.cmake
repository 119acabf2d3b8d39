zub_add_test(queue_item_base_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueItemBaseTest.cpp)
zub_add_test(queue_item_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueItemTest.cpp)
zub_add_test(domain_object_queue_items_test TSAN SOURCES ${ZUB_TEST_DIR}/DomainObjectQueueItemsTest.cpp)
# Sets the process-wide storage location for itself.
zub_add_test(pairing_and_address_queue_items_test SOURCES ${ZUB_TEST_DIR}/PairingAndAddressQueueItemsTest.cpp)
zub_add_test(queue_item_stress_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueItemStressTest.cpp)
zub_add_test(queue_item_fake_bridge_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueItemFakeBridgeTest.cpp)
