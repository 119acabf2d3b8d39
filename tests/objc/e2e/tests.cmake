# The Objective-C roads against the simulator's core on loopback: the
# light-state, heartbeat, lifetime, monitor and raw-request roads and the
# remote road through FakePortal in one executable (the remote API URL it
# sets is used by that road alone).
zub_add_objc_test(objc_road_test SOURCES
  ${ZUB_TEST_DIR}/LightStateRoadTest.mm
  ${ZUB_TEST_DIR}/HeartbeatRoadTest.mm
  ${ZUB_TEST_DIR}/MonitorAndRawRoadTest.mm
  ${ZUB_TEST_DIR}/LifetimesRoadTest.mm
  ${ZUB_TEST_DIR}/RemoteRoadTest.mm
  ${ZUB_TEST_DIR}/RemoteRoadCore.cpp
  LIBS zubsim_core)
# The light-state road again, with ObjcHttpClient as the process's HTTP
# client on its Linux transport (a process-wide setting: its own executable).
zub_add_objc_test(objc_watch_road_test SOURCES
  ${ZUB_TEST_DIR}/LightStateRoadTest.mm
  ${ZUB_TEST_DIR}/WatchTransportRoad.cpp
  LIBS zubsim_core)
# The soak of the binding (10 s unless ZUB_SOAK_SECONDS says otherwise), in
# the ThreadSanitizer tree and the ASan tree. 10 s keep CI within its budget
# and still give over a hundred rounds in the ASan tree; longer soaks are run
# by hand with ZUB_SOAK_SECONDS.
zub_add_objc_test(objc_soak_test TSAN SOURCES
  ${ZUB_TEST_DIR}/ObjcSoakTest.mm
  LIBS zubsim_core)
