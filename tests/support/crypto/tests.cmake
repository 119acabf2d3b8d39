zub_add_test(support_crypto_test SOURCES
  ${ZUB_TEST_DIR}/AES256Test.cpp
  ${ZUB_TEST_DIR}/HashEncodingTest.cpp
  ${ZUB_TEST_DIR}/HTTPDigestMD5Test.cpp)
