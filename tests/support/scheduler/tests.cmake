zub_add_test(support_scheduler_scheduler_test TSAN SOURCES ${ZUB_TEST_DIR}/SchedulerTest.cpp)
