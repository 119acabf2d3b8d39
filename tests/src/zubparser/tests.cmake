zub_add_test(zubparser_framework_test SOURCES ${ZUB_TEST_DIR}/ParserFrameworkTest.cpp)
zub_add_test(zubparser_util_test SOURCES ${ZUB_TEST_DIR}/ParserUtilTest.cpp)
zub_add_test(zubparser_answers_test SOURCES ${ZUB_TEST_DIR}/AnswerParsersTest.cpp)
# Every provider parser over every clip fixture: long under a sanitizer on a
# busy machine.
zub_add_test(zubparser_fuzz_test TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/AnswerFuzzTest.cpp)
zub_add_test(zubparser_threads_test TSAN SOURCES ${ZUB_TEST_DIR}/ParserThreadsTest.cpp)
# Every resource parser over mutated fixtures: as long as the one above.
zub_add_test(zubparser_resource_fuzz_test TIMEOUT 900 SOURCES ${ZUB_TEST_DIR}/ResourceJsonFuzzTest.cpp)
