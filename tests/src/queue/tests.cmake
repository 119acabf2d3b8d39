zub_add_test(queue_item_provider_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueItemProviderTest.cpp)
