zub_add_test(domain_object_test SOURCES ${ZUB_TEST_DIR}/DomainObjectTest.cpp)
