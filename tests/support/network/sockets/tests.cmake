zub_add_test(support_network_socket_udp_test TSAN SOURCES ${ZUB_TEST_DIR}/SocketUdpTest.cpp)
zub_add_test(support_network_socket_udp_multicast_test TSAN SOURCES ${ZUB_TEST_DIR}/SocketUdpMulticastTest.cpp)
