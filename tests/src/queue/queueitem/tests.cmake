zub_add_test(queue_item_base_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueItemBaseTest.cpp)
zub_add_test(queue_item_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueItemTest.cpp)
