zub_add_test(queue_optimizer_test SOURCES ${ZUB_TEST_DIR}/QueueOptimizerTest.cpp)
