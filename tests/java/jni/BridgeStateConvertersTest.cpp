// The bridge configuration, the bridge state and the bridge-state natives in
// a live VM, from the medium fixture bridge (five lights, groups, scenes,
// schedules with a timer, rules, resource links and sensors) loaded into the
// native state of a Java bridge's session.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "simulator/core/LargeBridge.h"
#include "src/domain/object/DeviceSearchStatus.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeInternetServicesConfiguration.h"
#include "src/domain/object/device/bridge/configuration/BridgeNetworkConfiguration.h"
#include "src/domain/object/device/bridge/configuration/SystemSoftwareUpdate.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/FullStateLoad.h"
#include "test_support/java/JavaBridge.h"
#include "test_support/java/JavaCalls.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "wrappers/java/jni/bridge/BridgeConfigurationConverters.h"
#include "wrappers/java/jni/bridge/BridgeConverter.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/core/MemberIds.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

namespace zc = zubsdk::clip;
namespace zj = zubsdk::jni;
using zub_test::java_bytes_field;
using zub_test::java_call_int;
using zub_test::java_call_object;
using zub_test::java_call_void;
using zub_test::java_class_name;
using zub_test::java_domain_sig;
using zub_test::java_field;
using zub_test::java_field_string;
using zub_test::java_list;

// Compares Java objects built from a native bridge with the native values they came from, and for
// configurations also converts back. Three routes are used: calling the converters directly on a
// native object, calling the Java natives, which find their bridge through a session key, and
// hand-built native objects where a missing part matters. State tests that go through a Java
// bridge load the fixture, call sync and then read the lists, because loading fills just the
// native side. The later tests repeat syncs to check cached member IDs, reference counts and
// readers on other threads. Objects read from Java are local references, so loops and large
// conversions run inside a frame of their own.
class BridgeStateConverters : public zub_test::JniFrameFixture {
 protected:
  BridgeStateConverters() : JniFrameFixture(512) {}

  // Reads what the bridge's last sync left in Java and converts nothing itself. Callers therefore
  // sync the bridge first and check the result for null before using it.
  jobject state_of(jobject bridge) {
    return java_call_object(env, bridge, "getState", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;");
  }
};

// ---- bridge configuration

TEST_F(BridgeStateConverters, ConfigurationOfTheFixtureBridgeWritesEveryStep) {
  // A full load parsed from the fixture gives the native side, so the expected values further down
  // are literal contents of that document.
  std::unique_ptr<zubsdk::BridgeState> state =
      zub_test::first_full_load(zub_test::read_fixture("clip/full-config-medium.json"));
  // The configuration comes back in a unique_ptr, so the test owns it. The converter gets a plain
  // pointer and leaves ownership here.
  std::unique_ptr<zubsdk::BridgeConfiguration> native = state->get_bridge_config();
  ASSERT_NE(nullptr, native);
  jobject java = zj::BridgeConfiguration_N2J(env, native.get());
  ASSERT_NE(nullptr, java);

  // Each part is fetched once and checked before the table is built, since the rows read fields of
  // these objects and JNI does not accept a null object there. The signature has to name the
  // field's declared type exactly, or the VM finds no such field.
  jobject network = java_field(env, java, "networkConfiguration", java_domain_sig("BridgeNetworkConfiguration").c_str());
  jobject time = java_field(env, java, "timeConfiguration", java_domain_sig("BridgeTimeConfiguration").c_str());
  jobject version = java_field(env, java, "version", java_domain_sig("BridgeVersion").c_str());
  jobject update = java_field(env, java, "systemSoftwareUpdate", java_domain_sig("SystemSoftwareUpdate").c_str());
  jobject portal = java_field(env, java, "portalConfiguration", java_domain_sig("BridgePortalConfiguration").c_str());
  jobject services =
      java_field(env, java, "internetServicesConfiguration", java_domain_sig("BridgeInternetServicesConfiguration").c_str());
  jobject backup = java_field(env, java, "backup", java_domain_sig("BridgeBackup").c_str());
  ASSERT_NE(nullptr, network);
  ASSERT_NE(nullptr, time);
  ASSERT_NE(nullptr, version);
  ASSERT_NE(nullptr, update);
  ASSERT_NE(nullptr, portal);
  ASSERT_NE(nullptr, services);
  ASSERT_NE(nullptr, backup);
  // This part sits one level deeper, inside the update part, so it can be fetched after update is
  // known to be non-null. The portal state below depends on portal in the same way.
  jobject auto_install = java_field(env, update, "autoInstall", java_domain_sig("SystemSoftwareUpdateAutoInstall").c_str());
  ASSERT_NE(nullptr, auto_install);
  jobject portal_state = java_field(env, portal, "bridgePortalState", java_domain_sig("BridgePortalState").c_str());
  ASSERT_NE(nullptr, portal_state);
  const std::string pattern_sig = java_domain_sig("resource/timepattern/TimePattern");

  // Both sides are text, so byte arrays, boxed numbers, Booleans and enum constants fit one table.
  // A null field read through java_field_string becomes "(null)" and shows up as a plain mismatch.
  struct Row {
    const char* what;
    std::string got;
    std::string want;
  };
  // All values are read while the array is initialised, before the first comparison. Neighbouring
  // fields of one type hold different values where the fixture allows it: portalConnection is
  // CONNECTED and portalCommunication is DISCONNECTED, so a converter that swapped the two would
  // fail both rows.
  const Row rows[] = {
      {"name", java_bytes_field(env, java, "name"), "Hallway bridge"},
      {"model", java_bytes_field(env, java, "modelId"), "VRX206"},
      {"unique id", java_bytes_field(env, java, "uniqueId"), "02AB34FFFE56CD78"},
      {"zigbee channel", java_field_string(env, network, "zigbeeChannel", "Ljava/lang/Integer;"), "15"},
      {"mac", java_bytes_field(env, network, "mac"), "02:ab:34:56:cd:78"},
      {"dhcp", java_field_string(env, network, "dhcp", "Ljava/lang/Boolean;"), "true"},
      {"ip address", java_bytes_field(env, network, "ipAddress"), "192.0.2.10"},
      {"gateway", java_bytes_field(env, network, "gateway"), "192.0.2.1"},
      {"time zone", java_bytes_field(env, time, "timeZone"), "Etc/GMT-1"},
      {"utc is a pattern", java_field(env, time, "utc", pattern_sig.c_str()) != nullptr ? "yes" : "no", "yes"},
      // The Java version takes the firmware version first.
      {"firmware", zub_test::java_text(env, java_call_object(env, version, "getFirmwareVersion", "()Ljava/lang/String;")),
       "1940094000"},
      {"api", zub_test::java_text(env, java_call_object(env, version, "getClipVersion", "()Ljava/lang/String;")),
       "1.40.0"},
      {"datastore",
       zub_test::java_text(env, java_call_object(env, version, "getDatastoreVersion", "()Ljava/lang/String;")), "75"},
      {"update state", java_field_string(env, update, "updateState", java_domain_sig("SystemSoftwareUpdateState").c_str()),
       "NO_UPDATES"},
      {"update version", java_field_string(env, update, "version", java_domain_sig("SystemSoftwareUpdateVersion").c_str()),
       "V2"},
      {"check for update", java_field_string(env, update, "checkForUpdate", "Ljava/lang/Boolean;"), "false"},
      {"auto install on", java_field_string(env, auto_install, "isOn", "Ljava/lang/Boolean;"), "true"},
      {"link button", java_field_string(env, java, "linkButton", "Ljava/lang/Boolean;"), "false"},
      {"portal services", java_field_string(env, portal, "portalServices", "Ljava/lang/Boolean;"), "true"},
      {"portal connection",
       java_field_string(env, portal, "portalConnection", java_domain_sig("clip/PortalConnectionState").c_str()),
       "CONNECTED"},
      {"portal signed on", java_field_string(env, portal_state, "portalSignedOn", "Ljava/lang/Boolean;"), "true"},
      {"portal communication",
       java_field_string(env, portal_state, "portalCommunication",
                         java_domain_sig("clip/PortalConnectionState").c_str()),
       "DISCONNECTED"},
      {"internet", java_field_string(env, services, "internet", java_domain_sig("clip/ConnectionState").c_str()),
       "CONNECTED"},
      {"factory new", java_field_string(env, java, "factoryNew", "Ljava/lang/Boolean;"), "false"},
      {"backup status", std::to_string(java_call_int(env, backup, "getStatusValue", "()I")), "1"},
  };
  // EXPECT rather than ASSERT lets one run report each wrong member, with its label, instead of
  // stopping at the first.
  for (const Row& row : rows) {
    EXPECT_EQ(row.want, row.got) << row.what;
  }
}

TEST_F(BridgeStateConverters, ConfigurationPartsOnlyWhenPresent) {
  // Version 1 is "V2"; an unset update state writes no "updateState"; an
  // internet-services part without a time state leaves that field null.
  zubsdk::BridgeConfiguration native;
  // The setters take addresses. These objects stay on the stack until the test ends, so they are
  // still alive when the conversion reads the configuration.
  zubsdk::SystemSoftwareUpdate update;
  const zubsdk::SystemSoftwareUpdate::Version v2(zc::SYSTEM_SOFTWARE_UPDATE_VERSION_TYPE_V2);
  update.set_version(&v2);
  native.set_system_software_update(&update);
  const zc::ConnectionState connected(zc::CONNECTION_STATE_TYPE_CONNECTED);
  // The arguments stand for internet, remote access, time and software update, in that order, as
  // the four reads below show. The null in third place must come out as a null "time" while its
  // neighbours stay CONNECTED, which also proves that a gap does not shift later values.
  zubsdk::BridgeInternetServicesConfiguration services(&connected, &connected, nullptr, &connected);
  native.set_internet_services_configuration(&services);

  jobject java = zj::BridgeConfiguration_N2J(env, &native);
  ASSERT_NE(nullptr, java);
  jobject java_update = java_field(env, java, "systemSoftwareUpdate", java_domain_sig("SystemSoftwareUpdate").c_str());
  // The update part itself must exist although its state is unset: a missing member leaves a null
  // field and does not drop the whole part.
  ASSERT_NE(nullptr, java_update);
  EXPECT_EQ("V2", java_field_string(env, java_update, "version", java_domain_sig("SystemSoftwareUpdateVersion").c_str()));
  EXPECT_EQ("(null)",
            java_field_string(env, java_update, "updateState", java_domain_sig("SystemSoftwareUpdateState").c_str()));
  jobject java_services =
      java_field(env, java, "internetServicesConfiguration", java_domain_sig("BridgeInternetServicesConfiguration").c_str());
  ASSERT_NE(nullptr, java_services);
  const std::string state_sig = java_domain_sig("clip/ConnectionState");
  EXPECT_EQ("CONNECTED", java_field_string(env, java_services, "internet", state_sig.c_str()));
  EXPECT_EQ("CONNECTED", java_field_string(env, java_services, "remoteAccess", state_sig.c_str()));
  EXPECT_EQ("(null)", java_field_string(env, java_services, "time", state_sig.c_str()));
  EXPECT_EQ("CONNECTED", java_field_string(env, java_services, "swUpdate", state_sig.c_str()));
  // No version part: the field stays null.
  EXPECT_EQ(nullptr, java_field(env, java, "version", java_domain_sig("BridgeVersion").c_str()));

  // The capture starts after the successful conversion, so the counted line can come from the null
  // call alone. A null native configuration gives a null Java object plus this debug line, and no
  // exception is expected.
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  EXPECT_EQ(nullptr, zj::BridgeConfiguration_N2J(env, nullptr));
  EXPECT_TRUE(capture.count_containing("BridgeConfiguration - Bridge config null, cannot translate") > 0u);
}

// Makes a round trip from native to Java and back. The intermediate Java object holds all the
// fixture's members, so a null in the result means the way back did not read that member, not that
// it was missing.
TEST_F(BridgeStateConverters, ConfigurationBackReadsOnlyTheSettableMembers) {
  std::unique_ptr<zubsdk::BridgeState> state =
      zub_test::first_full_load(zub_test::read_fixture("clip/full-config-medium.json"));
  std::unique_ptr<zubsdk::BridgeConfiguration> original = state->get_bridge_config();
  jobject java = zj::BridgeConfiguration_N2J(env, original.get());
  ASSERT_NE(nullptr, java);
  // The converter returns a raw pointer that the caller owns, and the unique_ptr takes it over at
  // once, so a failing ASSERT below does not leak it.
  std::unique_ptr<zubsdk::BridgeConfiguration> back(zj::BridgeConfiguration_J2N(env, java));
  ASSERT_NE(nullptr, back);
  ASSERT_NE(nullptr, back->get_name());
  EXPECT_STREQ("Hallway bridge", back->get_name()->get());
  // Reported only by the bridge: not read.
  EXPECT_EQ(nullptr, back->get_model_id());
  EXPECT_EQ(nullptr, back->get_version());
  EXPECT_EQ(nullptr, back->get_factory_new());
  // Borrowed from back and valid as long as back lives. The two addresses in this part are treated
  // differently: the MAC was present in Java but is left out, while the IP address is carried
  // over.
  const zubsdk::BridgeNetworkConfiguration* network = back->get_network_configuration();
  ASSERT_NE(nullptr, network);
  EXPECT_EQ(nullptr, network->get_mac());
  ASSERT_NE(nullptr, network->get_ip_address());
  EXPECT_STREQ("192.0.2.10", network->get_ip_address()->get());
  // The checks go down one level at a time, because each getter may return null and the next call
  // would dereference it.
  ASSERT_NE(nullptr, back->get_system_software_update());
  ASSERT_NE(nullptr, back->get_system_software_update()->get_auto_install());
  // The fixture's auto-install time is a truncated pattern, so it is applied.
  EXPECT_NE(nullptr, back->get_system_software_update()->get_auto_install()->get_update_time());

  // A Java configuration without network still gives an (empty) network part.
  jobject bare = zub_test::java_new(env, "com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeConfiguration", "()V");
  // The no-argument constructor leaves the Java parts unset, so this covers the null branches of
  // the way back. Callers can then rely on a network and a time part being there, and have to ask
  // is_empty to learn whether the network part carries anything.
  std::unique_ptr<zubsdk::BridgeConfiguration> empty(zj::BridgeConfiguration_J2N(env, bare));
  ASSERT_NE(nullptr, empty);
  ASSERT_NE(nullptr, empty->get_network_configuration());
  EXPECT_TRUE(empty->get_network_configuration()->is_empty());
  EXPECT_NE(nullptr, empty->get_time_configuration());
}

// ---- bridge state

TEST_F(BridgeStateConverters, SyncOfTheFixtureBridgeFillsDevicesResourcesAndConfig) {
  // The identifier given here equals the fixture's own bridge ID, the same value the configuration
  // test expects as uniqueId.
  zub_test::JavaBridge fixture(env, "02AB34FFFE56CD78");
  fixture.load(zub_test::read_fixture("clip/full-config-medium.json"));
  jobject bridge = fixture.java();
  java_call_void(env, bridge, "sync", "()V");
  // The bridge's own sync writes its name and makes its state.
  EXPECT_EQ("Hallway bridge", zub_test::java_text(env, java_call_object(env, bridge, "getName", "()Ljava/lang/String;")));
  jobject state = state_of(bridge);
  ASSERT_NE(nullptr, state);

  // The list holds one local reference for each device. Class names are collected first, so the
  // order checks can work on plain strings.
  std::vector<jobject> devices = java_list(env, java_call_object(env, state, "getDevices", "()Ljava/util/List;"));
  std::vector<std::string> device_classes;
  for (jobject device : devices) {
    device_classes.push_back(java_class_name(env, device));
  }
  // Lights first, then the sensors.
  ASSERT_FALSE(device_classes.empty());
  // Counts the leading lights by class name. For LightPoint, MultiSourceLuminaire and then some
  // sensor class, the loop stops with first_sensor at 2.
  size_t first_sensor = 0;
  while (first_sensor < device_classes.size() &&
         (device_classes[first_sensor] == "LightPoint" || device_classes[first_sensor] == "MultiSourceLuminaire")) {
    ++first_sensor;
  }
  // Both bounds are needed: above zero proves there was a light at the front, and below the size
  // proves that something follows the lights. Without the second, the loop after it could run over
  // nothing and pass.
  EXPECT_GT(first_sensor, 0u);
  EXPECT_LT(first_sensor, device_classes.size());
  for (size_t i = first_sensor; i < device_classes.size(); ++i) {
    EXPECT_NE("LightPoint", device_classes[i]) << i;
  }

  // Resources in the order scenes, groups, schedules, timers, whitelist
  // entries, rules, resource links (time zones and capabilities follow when
  // the state holds them); the timer is a Java Timer, and the shadow has
  // dropped the trailing null slot its skip left.
  std::vector<jobject> resources = java_list(env, java_call_object(env, state, "getResources", "()Ljava/util/List;"));
  // A null entry would mean that an unused array slot reached the application, so each one is
  // checked before its class is asked for.
  std::vector<std::string> kinds;
  for (jobject resource : resources) {
    ASSERT_NE(nullptr, resource);
    kinds.push_back(java_class_name(env, resource));
  }
  const std::vector<std::string> order = {"Scene", "Group", "Schedule", "Timer", "WhitelistEntry", "Rule",
                                          "ResourceLink", "TimeZones", "BridgeCapabilities"};
  // rank is the position of the previous kind in order. Scene, Group, Group, Timer gives 0, 1, 1,
  // 3, which passes because repeats and skipped kinds are allowed; a Scene after that gives 0,
  // which is below 3 and fails.
  size_t rank = 0;
  for (const std::string& kind : kinds) {
    size_t position = 0;
    while (position < order.size() && order[position] != kind) {
      ++position;
    }
    // The search ends at order.size() for a class that is not in the list, so an unexpected kind
    // stops the test here with its name.
    ASSERT_LT(position, order.size()) << kind;
    EXPECT_GE(position, rank) << kind << " out of order";
    rank = position;
  }
  // The order check alone would accept a list without timers, or one with the timer converted
  // twice. The exact counts rule out both, and show that the timer is not also present as a
  // Schedule.
  EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), "Timer"));
  EXPECT_EQ(2, std::count(kinds.begin(), kinds.end(), "Schedule"));
  EXPECT_EQ(2, std::count(kinds.begin(), kinds.end(), "WhitelistEntry"));

  jobject config = java_call_object(env, state, "getBridgeConfiguration",
                                    "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeConfiguration;");
  ASSERT_NE(nullptr, config);
  EXPECT_EQ("Hallway bridge", java_bytes_field(env, config, "name"));
  // A device found by type and identifier comes from the shadow.
  EXPECT_NE(nullptr, java_call_object(env, bridge, "getDevice",
                                      "(ILjava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;",
                                      static_cast<jint>(202), zubsdk::stringutil::toJava(env, "4")));
}

// Member IDs are asked of the VM once per class and member: a refresh after
// the first asks for none, however many objects it writes.
TEST_F(BridgeStateConverters, RefreshesAfterTheFirstAskTheVmForNoMemberId) {
  // The bridge and its state have separate sync calls. Both run once before the counter is read,
  // so the lookups of either path are already done when the baseline is taken.
  zub_test::JavaBridge fixture(env, "02AB34FFFE56CD78");
  fixture.load(zub_test::read_fixture("clip/full-config-medium.json"));
  java_call_void(env, fixture.java(), "sync", "()V");
  jobject state = state_of(fixture.java());
  ASSERT_NE(nullptr, state);
  java_call_void(env, state, "sync", "()V");
  const int64_t asked = zubsdk::jni::memberIdLookups();
  for (int i = 0; i < 3; ++i) {
    // The frame gives back the local references of each round. PushLocalFrame returns 0 on success
    // and a negative value when it cannot reserve the room.
    ASSERT_EQ(0, env->PushLocalFrame(16));
    java_call_void(env, fixture.java(), "sync", "()V");
    java_call_void(env, state, "sync", "()V");
    env->PopLocalFrame(nullptr);
  }
  // The counter is compared for equality, so a single new lookup in any of the three rounds fails
  // the test.
  EXPECT_EQ(asked, zubsdk::jni::memberIdLookups());
  // Without this, a sync that wrote nothing would also leave the counter unchanged and pass.
  EXPECT_FALSE(java_list(env, java_call_object(env, state, "getDevices", "()Ljava/util/List;")).empty());
}

TEST_F(BridgeStateConverters, TheResourceArrayEndsInANullSlotPerTimer) {
  // Seen from the native side: the array handed to the shadow has the sum
  // of the counts as its length.
  std::unique_ptr<zubsdk::BridgeState> native =
      zub_test::first_full_load(zub_test::read_fixture("clip/full-config-medium.json"));
  // Passing null as the target makes the converter create a new Java state; a non-null target
  // would have its lists overwritten. The key is 0 because this state is read directly and needs
  // no session.
  jobject java = zj::BridgeState_N2J(env, native.get(), nullptr, 0);
  ASSERT_NE(nullptr, java);
  std::vector<jobject> resources = java_list(env, java_call_object(env, java, "getResources", "()Ljava/util/List;"));
  // DOMAIN_TYPE_TIMER is left out of the sum on purpose. The fixture's native schedule list counts
  // two schedules and the timer, three in all, and Java shows them as two Schedule objects and one
  // Timer. Adding the timer type would count it twice.
  size_t expected = 0;
  for (zubsdk::DomainType kind : {zubsdk::DOMAIN_TYPE_SCENE, zubsdk::DOMAIN_TYPE_GROUP, zubsdk::DOMAIN_TYPE_SCHEDULE,
                                  zubsdk::DOMAIN_TYPE_WHITELIST_ENTRY, zubsdk::DOMAIN_TYPE_RULE,
                                  zubsdk::DOMAIN_TYPE_RESOURCE_LINK, zubsdk::DOMAIN_TYPE_TIMEZONES,
                                  zubsdk::DOMAIN_TYPE_CAPABILITIES}) {
    expected += native->get_resources(kind).size();
  }
  // Schedules include the timer, which is converted once, as a timer.
  EXPECT_EQ(expected, resources.size());
  EXPECT_EQ(1u, native->get_resources(zubsdk::DOMAIN_TYPE_TIMER).size());
}

// Takes the natives through three situations: a session with a bridge, a session without one, and
// a key that has no session. The last two share a return code, so the log line tells them apart.
TEST_F(BridgeStateConverters, NativesOfTheBridgeState) {
  // Held by pointer so that the bridge can be destroyed in the middle of the test, before the
  // sessions without a bridge are tried.
  auto fixture = std::make_unique<zub_test::JavaBridge>(env, "02AB34FFFE56CD78");
  fixture->load(zub_test::read_fixture("clip/full-config-medium.json"));
  jobject bridge = fixture->java();
  java_call_void(env, bridge, "sync", "()V");
  jobject state = state_of(bridge);
  ASSERT_NE(nullptr, state);
  // The session is looked up from the Java object, as a native call would do it. This shared
  // pointer keeps it alive while native, which is borrowed from its bridge, is in use.
  std::shared_ptr<zj::BridgeSession> session = zj::getSession<zj::BridgeSession>(bridge);
  ASSERT_NE(nullptr, session);
  // The bridge hands out its state through a more general type. The cast gives null if it is some
  // other kind of state, and the check below stops the test before it is used.
  auto* native = dynamic_cast<zubsdk::BridgeState*>(session->getBridge()->get_state());
  ASSERT_NE(nullptr, native);

  // The JSON text is the native state's own.
  std::unique_ptr<char[]> native_text = native->to_json_string();
  ASSERT_NE(nullptr, native_text);
  EXPECT_EQ(std::string(native_text.get()),
            zub_test::java_text(env, java_call_object(env, state, "toJSONString", "()Ljava/lang/String;")));

  // The fixture state has no device search: null with the line.
  {
    // The block ends this capture before the next one starts, so each count covers the calls of
    // its own block.
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
    EXPECT_EQ(nullptr, java_call_object(env, state, "getDeviceSearchStatus",
                                        "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/DeviceSearchStatus;"));
    EXPECT_TRUE(capture.count_containing("BridgeState - Device searching status was null") > 0u);
  }
  // The test's own reference goes first, so it does not keep the session alive once the fixture is
  // destroyed. native points into that bridge and must not be used after this point.
  session.reset();
  fixture.reset();

  // A session without a bridge: -104 and nothing refreshed.
  zub_test::JavaBridge without(env, "");
  // This constructor takes the session key directly, so the state is tied to the session that has
  // no bridge without going through a Java bridge's sync.
  jobject empty_state =
      zub_test::java_new(env, "com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState", "(J)V", without.key());
  {
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
    EXPECT_EQ(-104, java_call_int(env, empty_state, "refresh", "(II)I", 1, 1));
    java_call_void(env, empty_state, "sync", "()V");
    EXPECT_EQ(nullptr, java_call_object(env, empty_state, "toJSONString", "()Ljava/lang/String;"));
    // Exactly one line each: refresh and sync report the missing bridge in different words, and
    // toJSONString returns null without adding to either count.
    EXPECT_EQ(1u, capture.count_containing("BridgeState - Bridge was null, cannot refresh state"));
    EXPECT_EQ(1u, capture.count_containing("BridgeState - Bridge was null, cannot synchronize"));
  }
  // The refused calls must leave usable empty lists behind, not null ones or partly filled ones.
  EXPECT_TRUE(java_list(env, java_call_object(env, empty_state, "getDevices", "()Ljava/util/List;")).empty());

  // No session at all.
  jobject orphan = zub_test::java_new(env, "com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState", "(J)V",
                                      static_cast<jlong>(0x7fffffff12345LL));
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  EXPECT_EQ(-104, java_call_int(env, orphan, "refresh", "(II)I", 1, 1));
  // The code is -104 here too, but the message differs from the "Bridge was null" lines above,
  // which shows that the call failed earlier, at the session lookup.
  EXPECT_TRUE(capture.count_containing("BridgeState - Connect first before getting a bridge") > 0u);
}

TEST_F(BridgeStateConverters, DeviceSearchStatusKeepsTheFoundOrder) {
  // The search status is built from pointers to these values, so they are kept in locals that last
  // until the conversion is done.
  const zc::Boolean active(true);
  const zc::String first_id("7"), first_name("Desk lamp"), second_id("12"), second_name("Door sensor");
  zubsdk::DeviceSearchStatus::DeviceInfoList found;
  found.push_back(zubsdk::DeviceSearchStatus::DeviceInfo(zubsdk::DOMAIN_TYPE_LIGHT, &first_id, &first_name));
  found.push_back(zubsdk::DeviceSearchStatus::DeviceInfo(zubsdk::DOMAIN_TYPE_SENSOR, &second_id, &second_name));
  zubsdk::DeviceSearchStatus status(&active, nullptr, found);
  jobject java = zj::DeviceSearchStatus_N2J(env, &status);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("true", java_field_string(env, java, "active", "Ljava/lang/Boolean;"));
  std::vector<jobject> infos = java_list(env, java_call_object(env, java, "getFoundDevices", "()Ljava/util/List;"));
  // Checked before indexing, since reading infos[0] or infos[1] of a shorter vector would be
  // undefined.
  ASSERT_EQ(2u, infos.size());
  // The two entries differ in type, identifier and name. In reversed order the first would give
  // "12" as its identifier and the second "Desk lamp" as its name, so these reads pin the order as
  // well as the members.
  EXPECT_EQ(202, java_call_int(env, infos[0], "getType", "()I"));
  EXPECT_EQ("7", java_bytes_field(env, infos[0], "identifier"));
  EXPECT_EQ("Door sensor", java_bytes_field(env, infos[1], "name"));
  EXPECT_EQ(nullptr, zj::DeviceSearchStatus_N2J(env, nullptr));
}

TEST_F(BridgeStateConverters, ReadersSeeWholeListsWhileSyncsRunAndSyncsKeepNoReferences) {
  zub_test::JavaBridge fixture(env, "02AB34FFFE56CD78");
  fixture.load(zub_test::read_fixture("clip/full-config-medium.json"));
  java_call_void(env, fixture.java(), "sync", "()V");
  jobject state = state_of(fixture.java());
  ASSERT_NE(nullptr, state);
  // Warm up, so what the VM makes once is not counted.
  for (int i = 0; i < 10; ++i) {
    java_call_void(env, state, "sync", "()V");
  }
  // Both baselines are taken after the warm-up and before the readers exist. The few references
  // the readers may need therefore fall within the tolerance at the end.
  const long globals = zub_test::count_jni_global_refs(zub_test::host_jvm());
  const int64_t weak = zubsdk::jni::liveWeakGlobalRefCount();
  jobject readers = zub_test::java_new(env, "com/tarnell/lighting/zub/sdk/wrapper/testsupport/ShadowReaders",
                                       "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;I)V", state,
                                       static_cast<jint>(4));
  ASSERT_NE(nullptr, readers);
  // Waits until the readers report that they are reading. Otherwise the syncs could be finished
  // before the first read, and nothing would have run side by side.
  ASSERT_TRUE(env->CallBooleanMethod(readers, zub_test::java_method(env, readers, "awaitReading", "()Z")));
  // These methods are called directly through JNI, so a Java exception would stay pending. It has
  // to be checked before the next JNI call, since few of them are allowed while one is pending.
  ASSERT_FALSE(zub_test::java_call_failed(env, "awaitReading"));
  for (int i = 0; i < 1000; ++i) {
    // Each sync gets its own frame, so a thousand rounds do not pile up local references in the
    // test's frame.
    ASSERT_EQ(0, env->PushLocalFrame(16));
    java_call_void(env, state, "sync", "()V");
    env->PopLocalFrame(nullptr);
  }
  // The readers are stopped before the counters are read, so both numbers are final and no reader
  // is still using references when they are counted.
  EXPECT_TRUE(env->CallBooleanMethod(readers, zub_test::java_method(env, readers, "stop", "()Z")));
  ASSERT_FALSE(zub_test::java_call_failed(env, "stop"));
  jlong reads = env->CallLongMethod(readers, zub_test::java_method(env, readers, "getReads", "()J"));
  ASSERT_FALSE(zub_test::java_call_failed(env, "getReads"));
  jlong faults = env->CallLongMethod(readers, zub_test::java_method(env, readers, "getFaults", "()J"));
  ASSERT_FALSE(zub_test::java_call_failed(env, "getFaults"));
  // Zero faults would mean nothing if no read had taken place, so the number of reads must be
  // positive too.
  EXPECT_GT(reads, 0);
  EXPECT_EQ(0, faults);
  // A sync holds no reference beyond its own call (a few the VM makes of
  // its own are allowed; a leak per sync would be a thousand).
  EXPECT_LT(zub_test::count_jni_global_refs(zub_test::host_jvm()) - globals, 50);
  // Weak references get no tolerance: the count comes from the binding's own counter, which the
  // VM's internal references do not touch.
  EXPECT_EQ(weak, zubsdk::jni::liveWeakGlobalRefCount());
}

TEST_F(BridgeStateConverters, TheLargeModelConvertsWithinTheLocalReferenceLimits) {
  // The host VM runs with -Xcheck:jni, which reports a frame holding more
  // local references than it should; each device and resource has a frame of
  // its own, so the caller's small frame is enough.
  std::unique_ptr<zubsdk::BridgeState> native =
      zub_test::first_full_load(zubsim::LargeBridge::full_configuration(zubsim::LargeBridgeSize{}));
  // Room for 16 references is far less than the number of devices, so a conversion that kept one
  // reference per device in the caller's frame would go over it.
  ASSERT_EQ(0, env->PushLocalFrame(16));
  jobject java = zj::BridgeState_N2J(env, native.get(), nullptr, 0);
  ASSERT_NE(nullptr, java);
  // Asks the Java list for its size rather than expanding it with java_list, which would put a
  // reference for each device into this small frame.
  jobject devices = java_call_object(env, java, "getDevices", "()Ljava/util/List;");
  const size_t count = static_cast<size_t>(java_call_int(env, devices, "size", "()I"));
  EXPECT_EQ(native->get_devices(zubsdk::DOMAIN_TYPE_LIGHT).size() + native->get_devices(zubsdk::DOMAIN_TYPE_SENSOR).size(),
            count);
  // Makes sure the model really is large. With a handful of devices the conversion would fit the
  // frame however it handled its references.
  EXPECT_GT(count, 100u);
  env->PopLocalFrame(nullptr);
}

}  // namespace
