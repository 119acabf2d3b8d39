# Rule conditions made from model objects, their converters and arrays.
zub_add_objc_test(objc_clip_condition_test SOURCES
  ${ZUB_TEST_DIR}/ClipConditionTest.mm)
# Rules with their cached conditions and actions.
zub_add_objc_test(objc_rule_test SOURCES
  ${ZUB_TEST_DIR}/RuleTest.mm)
# Rules fetched from the bridge simulator.
zub_add_objc_test(objc_rule_road_test SOURCES
  ${ZUB_TEST_DIR}/RuleRoadTest.mm)
