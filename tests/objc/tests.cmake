# The Objective-C test executables that span the binding's areas. Each
# executable links the binding, GNUstep and the sanitizer runtimes and starts
# the Objective-C runtime, so the tests share a few executables; a test that
# sets process-wide state it does not restore (the storage location, the
# process's HTTP client, the remote API URL, the discovery guard, a catalogue
# without storage, weak-reference hooks, the link of the toolchain checks)
# keeps an executable of its own, declared in its area's tests.cmake.
# Objective-C class names are global to a process: test classes are named
# uniquely (Zub<Area>...) or shared from tests/objc/support.

# Values and wrappers without a bridge on the network: colours, the
# configuration and connection-option objects, the object model and its
# conversions, the core builders, devices, the catalogue, known bridges,
# lights, resources, rules and time patterns (sensors: tests/objc/sensor).
zub_add_objc_test(objc_model_test TIMEOUT 600 SOURCES
  ${ZUB_TEST_DIR}/bridge/BridgeBuilderTest.cpp
  ${ZUB_TEST_DIR}/color/ColorTest.mm
  ${ZUB_TEST_DIR}/configuration/BridgeConfigurationTest.mm
  ${ZUB_TEST_DIR}/connection/ConnectionOptionsTest.mm
  ${ZUB_TEST_DIR}/core/ClipTypesWrapperTest.mm
  ${ZUB_TEST_DIR}/core/DomainObjectTest.mm
  ${ZUB_TEST_DIR}/core/EnumerationWrappersTest.mm
  ${ZUB_TEST_DIR}/core/ResponsesAndErrorsTest.mm
  ${ZUB_TEST_DIR}/core/WrapKindTest.cpp
  ${ZUB_TEST_DIR}/core/ResourceLinkBuilderTest.cpp
  ${ZUB_TEST_DIR}/core/ClipConditionBuilderTest.cpp
  ${ZUB_TEST_DIR}/device/DeviceTest.mm
  ${ZUB_TEST_DIR}/device/CompoundLightTest.mm
  ${ZUB_TEST_DIR}/knowledgebase/KnowledgeBaseTest.mm
  ${ZUB_TEST_DIR}/knownbridges/KnownBridgesTest.mm
  ${ZUB_TEST_DIR}/light/LightTest.mm
  ${ZUB_TEST_DIR}/resource/ResourceLinkTest.mm
  ${ZUB_TEST_DIR}/resource/GroupTest.mm
  ${ZUB_TEST_DIR}/resource/SceneTest.mm
  ${ZUB_TEST_DIR}/resource/ClipActionTest.mm
  ${ZUB_TEST_DIR}/resource/TimeZonesWhitelistTest.mm
  ${ZUB_TEST_DIR}/resource/ScheduleTest.mm
  ${ZUB_TEST_DIR}/rule/ClipConditionTest.mm
  ${ZUB_TEST_DIR}/rule/RuleTest.mm
  ${ZUB_TEST_DIR}/timepattern/TimePatternTest.mm)

# The wrappers against the bridge simulator on loopback: the bridge object,
# connections and raw requests, the HTTP monitor,
# and groups, scenes, schedules, rules, sensors and capabilities applied to
# and fetched from the simulator.
zub_add_objc_test(objc_simulator_test TIMEOUT 900 SOURCES
  ${ZUB_TEST_DIR}/bridge/BridgeObjectTest.mm
  ${ZUB_TEST_DIR}/connection/BridgeConnectionTest.mm
  ${ZUB_TEST_DIR}/connection/RawRequestTest.mm
  ${ZUB_TEST_DIR}/monitor/HttpMonitorTest.mm
  ${ZUB_TEST_DIR}/resource/GroupRoadTest.mm
  ${ZUB_TEST_DIR}/resource/SceneRoadTest.mm
  ${ZUB_TEST_DIR}/resource/ScheduleRoadTest.mm
  ${ZUB_TEST_DIR}/resource/BridgeCapabilitiesTest.mm
  ${ZUB_TEST_DIR}/resource/CapabilitiesThroughState.cpp
  ${ZUB_TEST_DIR}/rule/RuleRoadTest.mm
  ${ZUB_TEST_DIR}/sensor/SensorRoadTest.mm
  LIBS zubsim_core)

# Concurrency of the binding, also under ThreadSanitizer: the bridge state's
# observer adapter under load, the device-search adapter, connection events
# while adapters are replaced and wrappers released, completion delivery from
# core threads, device and compound-light updates against the simulator, the
# platform seams (main queue and its Objective-C face, server trust, URL
# transport, boolean numbers)
# and the watch build's HTTP client with the scripted URL transport and
# loopback servers.
zub_add_objc_test(objc_concurrency_test TSAN TIMEOUT 900 SOURCES
  ${ZUB_TEST_DIR}/bridge/BridgeStateEventsTest.mm
  ${ZUB_TEST_DIR}/bridge/FoundDevicesCallbackTest.mm
  ${ZUB_TEST_DIR}/connection/ConnectionEventsTest.mm
  ${ZUB_TEST_DIR}/core/CompletionDeliveryTest.mm
  ${ZUB_TEST_DIR}/core/DestroyedBridgeOperations.cpp
  ${ZUB_TEST_DIR}/device/DeviceRoadTest.mm
  ${ZUB_TEST_DIR}/device/CompoundLightRoadTest.mm
  ${ZUB_TEST_DIR}/platform/MainQueueTest.cpp
  ${ZUB_TEST_DIR}/platform/YQDMainQueueTest.mm
  ${ZUB_TEST_DIR}/platform/ServerTrustTest.cpp
  ${ZUB_TEST_DIR}/platform/UrlTaskTest.cpp
  ${ZUB_TEST_DIR}/platform/BooleanNumberTest.mm
  ${ZUB_TEST_DIR}/http/ObjcHttpClientTest.cpp
  LIBS zubsim_core)
