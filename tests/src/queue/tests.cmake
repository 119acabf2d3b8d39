zub_add_test(queue_item_provider_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueItemProviderTest.cpp)
zub_add_test(queue_rate_limiter_test SOURCES ${ZUB_TEST_DIR}/QueueRateLimiterTest.cpp)
zub_add_test(queue_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueTest.cpp)
zub_add_test(queue_stress_test TSAN SOURCES ${ZUB_TEST_DIR}/QueueStressTest.cpp)
