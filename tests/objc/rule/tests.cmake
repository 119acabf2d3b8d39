# Rule conditions made from model objects, their converters and arrays.
zub_add_objc_test(objc_clip_condition_test SOURCES
  ${ZUB_TEST_DIR}/ClipConditionTest.mm
  ${ZUB_TEST_DIR}/../device/CoreBridgeDevice.cpp)
