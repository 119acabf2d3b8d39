# The binding's platform seams with their Linux bodies: the main queue, the
# server-trust evaluation, the URL transport and the boolean-number test.
zub_add_objc_test(objc_platform_test TSAN SOURCES
  ${ZUB_TEST_DIR}/MainQueueTest.cpp
  ${ZUB_TEST_DIR}/ServerTrustTest.cpp
  ${ZUB_TEST_DIR}/UrlTaskTest.cpp
  ${ZUB_TEST_DIR}/BooleanNumberTest.mm)

# The zeroing weak references: loads racing an object's last release. An
# executable of its own, so that its class is used before the process forms
# its first weak reference.
zub_add_objc_test(objc_weak_table_test TSAN SOURCES
  ${ZUB_TEST_DIR}/WeakTableTest.mm)
