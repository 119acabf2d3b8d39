# The Objective-C bridge resources of their own kinds: resource links and
# their builder.
zub_add_objc_test(objc_resource_link_test SOURCES
  ${ZUB_TEST_DIR}/ResourceLinkTest.mm)
# Groups with their state, stream and light locations.
zub_add_objc_test(objc_group_test SOURCES
  ${ZUB_TEST_DIR}/GroupTest.mm)
# Groups applied to and fetched from the bridge simulator.
zub_add_objc_test(objc_group_road_test SOURCES
  ${ZUB_TEST_DIR}/GroupRoadTest.mm)
# Scenes with their lights, light states and application data.
zub_add_objc_test(objc_scene_test SOURCES
  ${ZUB_TEST_DIR}/SceneTest.mm)
# Scenes recalled through the bridge simulator.
zub_add_objc_test(objc_scene_road_test SOURCES
  ${ZUB_TEST_DIR}/SceneRoadTest.mm)
# CLIP actions built from model objects, and their array conversions.
zub_add_objc_test(objc_clip_action_test SOURCES
  ${ZUB_TEST_DIR}/ClipActionTest.mm)
# Time zones and whitelist entries.
zub_add_objc_test(objc_time_zones_whitelist_test SOURCES
  ${ZUB_TEST_DIR}/TimeZonesWhitelistTest.mm)
# Schedules and timers with their cached times and action.
zub_add_objc_test(objc_schedule_test SOURCES
  ${ZUB_TEST_DIR}/ScheduleTest.mm)
# A timer created on the bridge simulator.
zub_add_objc_test(objc_schedule_road_test SOURCES
  ${ZUB_TEST_DIR}/ScheduleRoadTest.mm)
# Capabilities read through a core bridge state and fetched from the bridge
# simulator.
zub_add_objc_test(objc_capabilities_test SOURCES
  ${ZUB_TEST_DIR}/BridgeCapabilitiesTest.mm
  ${ZUB_TEST_DIR}/CapabilitiesThroughState.cpp)
