# The Objective-C bridge resources of their own kinds: resource links and
# their builder.
zub_add_objc_test(objc_resource_link_test SOURCES
  ${ZUB_TEST_DIR}/ResourceLinkTest.mm)
