zub_add_test(zubparser_rule_json_test SOURCES ${ZUB_TEST_DIR}/RuleJsonTest.cpp)
