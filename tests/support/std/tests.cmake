zub_add_test(support_std_vector_test SOURCES ${ZUB_TEST_DIR}/VectorTest.cpp)
zub_add_test(support_std_unique_vector_ptr_test SOURCES ${ZUB_TEST_DIR}/UniqueVectorPtrTest.cpp)
zub_add_test(support_std_copy_on_write_test TSAN SOURCES ${ZUB_TEST_DIR}/CopyOnWriteTest.cpp)
