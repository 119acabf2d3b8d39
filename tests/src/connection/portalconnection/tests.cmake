# Each executable sets the process-wide storage location (and the FakePortal
# tests the remote API URL) for itself.
zub_add_test(portal_token_storage_test SOURCES ${ZUB_TEST_DIR}/TokenStorageTest.cpp)
zub_add_test(portal_oauth_token_retriever_test SOURCES ${ZUB_TEST_DIR}/OAuthTokenRetrieverTest.cpp)
zub_add_test(portal_authentication_test SOURCES ${ZUB_TEST_DIR}/PortalAuthenticationTest.cpp)
zub_add_test(portal_authentication_concurrency_test TSAN SOURCES ${ZUB_TEST_DIR}/PortalAuthenticationConcurrencyTest.cpp)
zub_add_test(portal_oauth_token_retriever_wait_test SOURCES ${ZUB_TEST_DIR}/OAuthTokenRetrieverWaitTest.cpp)
zub_add_test(portal_connection_test TSAN SOURCES ${ZUB_TEST_DIR}/PortalConnectionTest.cpp)
# The test HTTP client is process-wide.
zub_add_test(portal_proxy_test SOURCES ${ZUB_TEST_DIR}/PortalProxyTest.cpp)
