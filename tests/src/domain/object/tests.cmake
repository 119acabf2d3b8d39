zub_add_test(domain_object_test SOURCES ${ZUB_TEST_DIR}/DomainObjectTest.cpp)
zub_add_test(clip_response_test SOURCES ${ZUB_TEST_DIR}/ClipResponseTest.cpp)
zub_add_test(bridge_response_dispatcher_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeResponseDispatcherTest.cpp)
zub_add_test(domain_object_operator_link_test TSAN SOURCES ${ZUB_TEST_DIR}/DomainObjectOperatorLinkTest.cpp)
