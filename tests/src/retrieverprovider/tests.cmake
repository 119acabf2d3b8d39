zub_add_test(retriever_test TSAN TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/RetrieverTest.cpp)
# Real HTTP against the loopback fake bridge: its own executable, since the
# scripted client of the other one replaces the process's HTTP client.
zub_add_test(retriever_loopback_test TSAN SOURCES ${ZUB_TEST_DIR}/RetrieverLoopbackTest.cpp)
