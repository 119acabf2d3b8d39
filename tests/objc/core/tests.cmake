# The binding's object model, value conversions, completion delivery and
# enumeration wrappers.
zub_add_objc_test(objc_core_test SOURCES
  ${ZUB_TEST_DIR}/ClipTypesWrapperTest.mm
  ${ZUB_TEST_DIR}/DomainObjectTest.mm
  ${ZUB_TEST_DIR}/EnumerationWrappersTest.mm
  ${ZUB_TEST_DIR}/ResponsesAndErrorsTest.mm
  ${ZUB_TEST_DIR}/WrapKindTest.cpp)
# Completion delivery from core threads, also under ThreadSanitizer.
zub_add_objc_test(objc_completion_delivery_test TSAN SOURCES
  ${ZUB_TEST_DIR}/CompletionDeliveryTest.mm
  ${ZUB_TEST_DIR}/DestroyedBridgeOperations.cpp)
# The core resource-link builder (plain C++ of the binding).
zub_add_objc_test(objc_resource_link_builder_test SOURCES
  ${ZUB_TEST_DIR}/ResourceLinkBuilderTest.cpp)
# The core rule-condition builder (plain C++ of the binding).
zub_add_objc_test(objc_clip_condition_builder_test SOURCES
  ${ZUB_TEST_DIR}/ClipConditionBuilderTest.cpp)
