zub_add_test(retriever_test TSAN SOURCES ${ZUB_TEST_DIR}/RetrieverTest.cpp)
