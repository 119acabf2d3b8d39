zub_add_test(zubparser_scene_json_test SOURCES ${ZUB_TEST_DIR}/SceneJsonTest.cpp)
