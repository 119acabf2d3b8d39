# Discovery tests: every executable installs DiscoveryTestGuard, so nothing
# they start reaches beyond loopback. The guard is installed before main(), so
# the tests whose guard leaves the network to their namespace lab keep an
# executable of their own; in the folder's group, every other test's guard
# would pin the network interface to loopback for them too.

# Simulators answering many first requests at once: see the suppressions
# file. The options are those of scripts/test.sh plus the file.
function(zub_use_httplib_tsan_suppressions name)
  if(ZUB_SANITIZE STREQUAL "thread" AND TEST ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/tests/test_support/tsan/uninstrumented-httplib.supp")
  endif()
endfunction()
zub_add_test(bridge_discovery_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeDiscoveryTest.cpp)
zub_add_test(bridge_discovery_lifetime_test TSAN SOURCES ${ZUB_TEST_DIR}/BridgeDiscoveryLifetimeTest.cpp)
zub_add_test(bridge_discovery_configuration_test SOURCES ${ZUB_TEST_DIR}/BridgeDiscoveryConfigurationTest.cpp)
zub_add_test(bridge_discovery_tuning_test SOURCES ${ZUB_TEST_DIR}/BridgeDiscoveryTuningTest.cpp)
zub_add_test(bridge_discovery_method_util_test SOURCES ${ZUB_TEST_DIR}/method/BridgeDiscoveryMethodUtilTest.cpp)
# Real HTTP against simulators on 127.0.0.2 to 127.0.0.4.
zub_add_test(bridge_discovery_check_ip_test TSAN SOURCES ${ZUB_TEST_DIR}/method/CheckIpTest.cpp)
# The test HTTP client is process-wide: an executable of its own.
zub_add_test(bridge_discovery_check_ip_wait_test SOURCES ${ZUB_TEST_DIR}/method/CheckIpWaitTest.cpp)
zub_add_test(bridge_discovery_method_base_test TSAN SOURCES ${ZUB_TEST_DIR}/method/BridgeDiscoveryMethodBaseTest.cpp)
# The IP scan's pre-check probes on loopback; two cases re-run the executable.
zub_add_test(bridge_discovery_ipscan_pre_check_test TSAN SOURCES ${ZUB_TEST_DIR}/method/ipscan/BridgeDiscoveryIpscanPreCheckTest.cpp)
# The SSDP search: loopback responders everywhere, and multicast in the
# network-namespace lab (the executable re-runs its lab tests under
# "unshare -rn"; they skip where that is refused).
zub_add_test(bridge_discovery_upnp_test TSAN OWN_EXECUTABLE SOURCES ${ZUB_TEST_DIR}/method/upnp/BridgeDiscoveryUpnpTest.cpp)
# The cloud-list search: FakeDiscoveryList and simulators on 127.0.0.2-4.
zub_add_test(bridge_discovery_nupnp_test TSAN SOURCES ${ZUB_TEST_DIR}/method/nupnp/BridgeDiscoveryNupnpTest.cpp)
zub_use_httplib_tsan_suppressions(bridge_discovery_nupnp_test)
# The IP scan: simulators on loopback everywhere, and a /24 in the
# network-namespace lab.
zub_add_test(bridge_discovery_ipscan_test TSAN OWN_EXECUTABLE SOURCES ${ZUB_TEST_DIR}/method/ipscan/BridgeDiscoveryIpscanTest.cpp)
zub_use_httplib_tsan_suppressions(bridge_discovery_ipscan_test)
