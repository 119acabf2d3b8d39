zub_add_test(support_chrono_timer_test TSAN SOURCES ${ZUB_TEST_DIR}/TimerTest.cpp)
zub_add_test(support_chrono_clock_test TSAN SOURCES ${ZUB_TEST_DIR}/ClockTest.cpp)
