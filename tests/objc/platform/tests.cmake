# The binding's platform seams with their Linux bodies: the main queue, the
# server-trust evaluation, the URL transport and the boolean-number test.
zub_add_objc_test(objc_platform_test TSAN SOURCES
  ${ZUB_TEST_DIR}/MainQueueTest.cpp
  ${ZUB_TEST_DIR}/ServerTrustTest.cpp
  ${ZUB_TEST_DIR}/UrlTaskTest.cpp
  ${ZUB_TEST_DIR}/BooleanNumberTest.mm)
