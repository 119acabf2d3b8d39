zub_add_test(transactional_queue_item_test TSAN SOURCES ${ZUB_TEST_DIR}/TransactionalQueueItemTest.cpp)
