zub_add_test(zubserializer_test SOURCES ${ZUB_TEST_DIR}/SerializerTest.cpp)
