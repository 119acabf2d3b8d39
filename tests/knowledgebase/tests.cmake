zub_add_test(knowledgebase_lights_test SOURCES ${ZUB_TEST_DIR}/LightsKnowledgeBaseTest.cpp)
zub_add_test(knowledgebase_objects_test SOURCES ${ZUB_TEST_DIR}/ObjectsTest.cpp)
zub_add_test(knowledgebase_parser_test SOURCES ${ZUB_TEST_DIR}/parser/KnowledgeBaseParserTest.cpp)
# The process-wide catalogue, once without and once with a storage location:
# each executable starts from its own unset state.
zub_add_test(knowledgebase_builtin_test TSAN SOURCES ${ZUB_TEST_DIR}/KnowledgeBaseTest.cpp)
zub_add_test(knowledgebase_with_storage_test SOURCES ${ZUB_TEST_DIR}/KnowledgeBaseWithStorageTest.cpp)
