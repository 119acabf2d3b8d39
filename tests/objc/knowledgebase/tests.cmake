# The device catalogue from Objective-C: the library, its part views and the
# catalogue's value objects.
zub_add_objc_test(objc_knowledgebase_test SOURCES
  ${ZUB_TEST_DIR}/KnowledgeBaseTest.mm)
# Its own process and main(): the catalogue is built without a storage
# location, which the shared main() sets first.
zub_add_objc_test(objc_knowledgebase_unstored_test SOURCES
  ${ZUB_TEST_DIR}/KnowledgeBaseUnstoredTest.mm)
