# Its own process and main(): the catalogue is built without a storage
# location, which the shared main() sets first (the stored catalogue is
# tested in objc_model_test, tests/objc/tests.cmake).
zub_add_objc_test(objc_knowledgebase_unstored_test SOURCES
  ${ZUB_TEST_DIR}/KnowledgeBaseUnstoredTest.mm)
