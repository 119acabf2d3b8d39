zub_add_test(support_json_test SOURCES
  ${ZUB_TEST_DIR}/JSONNodeTest.cpp
  ${ZUB_TEST_DIR}/JSONWorkerTest.cpp
  ${ZUB_TEST_DIR}/JSONWriterTest.cpp)
zub_add_test(support_json_threads_test TSAN SOURCES ${ZUB_TEST_DIR}/JSONNodeThreadsTest.cpp)
