// Bridge resources from native to Java form in a live VM, from the sample
// resources of the model: the dispatcher picks each kind's class (a timer
// stays a timer although it is a schedule too), the members of each kind
// arrive, capabilities keep their kinds, and an action's resource and scene
// body reach Java through these converters.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "src/domain/object/ClipAction.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeSensorCapabilities.h"
#include "test_support/LogCapture.h"
#include "test_support/domain/ModelSamples.h"
#include "test_support/java/JavaCalls.h"
#include "test_support/java/JniFrameFixture.h"
#include "wrappers/java/jni/clip/ClipActionConditionConverters.h"
#include "wrappers/java/jni/resource/ResourceConverters.h"

namespace {

namespace zj = zubsdk::jni;
using zub_test::java_bytes_field;
using zub_test::java_call_int;
using zub_test::java_call_object;
using zub_test::java_class_name;
using zub_test::java_field;
using zub_test::java_field_string;
using zub_test::java_list;
using zub_test::ModelSamples;

// Returns a complete type descriptor, so "[" in front of it gives the array type. Subpackages are
// written with a slash, as in "rule/RuleStatus".
std::string resource_sig(const char* relative) { return zub_test::java_domain_sig(std::string("resource/") + relative); }

class ResourceConverters : public zub_test::JniFrameFixture {
 protected:
  // The tests create local references freely and delete none. JNI guarantees room for just 16 by
  // default, hence the much larger number passed to the base.
  ResourceConverters() : JniFrameFixture(512) {}
};

TEST_F(ResourceConverters, EachKindGetsItsOwnClassAndMembers) {
  // Each row owns its native resource and lists what the Java object must show. A null
  // identifier_field, identifier or name means that the member is not compared.
  struct Row {
    std::unique_ptr<zubsdk::IBridgeResource> native;
    const char* java_class;
    int domain_type;
    const char* identifier_field;
    const char* identifier;
    const char* name;
  };
  // Filled with push_back because a row holds a unique_ptr: the elements of an initializer list
  // can only be copied, and a unique_ptr cannot.
  std::vector<Row> rows;
  rows.push_back({ModelSamples::group(4), "Group", 102, "identifier", "4", "Group 4"});
  // The Java scene keeps its identifier in a field called "id", unlike the other kinds here, so
  // the field name is part of the row.
  rows.push_back({ModelSamples::scene(5), "Scene", 103, "id", "5", "Scene 5"});
  rows.push_back({ModelSamples::rule(6), "Rule", 104, "identifier", "6", "Rule 6"});
  rows.push_back({ModelSamples::schedule(7), "Schedule", 107, "identifier", "7", "Schedule 7"});
  // The class name is compared exactly, so a timer converted as its base kind would show up as
  // "Schedule" and 107 instead of "Timer" and 108. The "(null)" name makes the name check skip
  // this row.
  rows.push_back({ModelSamples::timer(8), "Timer", 108, "identifier", "8", "(null)"});
  rows.push_back({ModelSamples::resource_link(9), "ResourceLink", 110, "identifier", "9", "Link 9"});
  rows.push_back({ModelSamples::whitelist_entry(1), "WhitelistEntry", 101, "identifier", nullptr, nullptr});
  rows.push_back({ModelSamples::time_zones(2), "TimeZones", 111, nullptr, nullptr, nullptr});
  rows.push_back({ModelSamples::capabilities(3), "BridgeCapabilities", 112, nullptr, nullptr, nullptr});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.java_class);
    // Goes through the general entry point with a base class pointer, so the converter itself has
    // to find out the kind. The 42 is the session key, a value that could not be mistaken for a
    // default 0.
    jobject java = zj::Resource_N2J(env, row.native.get(), nullptr, 42);
    ASSERT_NE(nullptr, java);
    EXPECT_EQ(row.java_class, java_class_name(env, java));
    EXPECT_EQ(row.domain_type, java_call_int(env, java, "getDomainType", "()I"));
    jlong key = env->CallLongMethod(java, zub_test::java_method(env, java, "getSessionKey", "()J"));
    // A Java exception has to be dealt with before further JNI calls are made, and the returned
    // key means nothing if one was thrown.
    EXPECT_FALSE(zub_test::java_call_failed(env, "getSessionKey"));
    EXPECT_EQ(42, key);
    // Both parts are needed: the whitelist entry names its field but has no expected value, so its
    // identifier is not compared.
    if (row.identifier_field != nullptr && row.identifier != nullptr) {
      EXPECT_EQ(row.identifier, java_bytes_field(env, java, row.identifier_field));
    }
    if (row.name != nullptr && std::string(row.name) != "(null)") {
      EXPECT_EQ(row.name, java_bytes_field(env, java, "name"));
    }
  }
}

TEST_F(ResourceConverters, GroupMembers) {
  // Group 4 with three lights; the first of them has the id "400", which the light ids and the
  // light locations must both show.
  std::unique_ptr<zubsdk::Group> group = ModelSamples::group(4, 3);
  jobject java = zj::Group_N2J(env, group.get(), 1);
  ASSERT_NE(nullptr, java);
  EXPECT_EQ("ENTERTAINMENT", java_field_string(env, java, "type", resource_sig("GroupType").c_str()));
  EXPECT_EQ("LIVING_ROOM", java_field_string(env, java, "groupClass", resource_sig("GroupClass").c_str()));
  std::vector<jobject> ids = java_list(env, java_call_object(env, java, "getLightIds", "()Ljava/util/List;"));
  ASSERT_EQ(3u, ids.size());
  EXPECT_EQ("400", zub_test::java_text(env, ids[0]));
  // The field is an array of locations, so its descriptor is the element type with "[" in front; a
  // field lookup with the plain element type would fail.
  auto locations = static_cast<jobjectArray>(
      java_field(env, java, "lightLocations", ("[" + resource_sig("GroupLightLocation")).c_str()));
  ASSERT_NE(nullptr, locations);
  ASSERT_EQ(3, env->GetArrayLength(locations));
  jobject first_location = env->GetObjectArrayElement(locations, 0);
  EXPECT_EQ("400", java_bytes_field(env, first_location, "lightIdentifier"));
  // java_field_string gives "(null)" for a null field. Checks against that text prove that a value
  // arrived, not which one.
  EXPECT_NE("(null)", java_field_string(env, first_location, "x", "Ljava/lang/Double;"));
  jobject stream = java_field(env, java, "stream", resource_sig("GroupStream").c_str());
  ASSERT_NE(nullptr, stream);
  EXPECT_NE("(null)", java_field_string(env, stream, "proxyMode", resource_sig("ProxyMode").c_str()));
  jobject state = java_field(env, java, "groupState", resource_sig("GroupState").c_str());
  ASSERT_NE(nullptr, state);
  EXPECT_NE("(null)", java_field_string(env, state, "any_on", "Ljava/lang/Boolean;"));

  // A group without a state still gets an (empty) Java group state.
  const zubsdk::clip::String bare_id("11");
  // Made from an identifier alone, to show which members are filled in for Java and which stay
  // null.
  zubsdk::Group bare(&bare_id);
  jobject java_bare = zj::Group_N2J(env, &bare, 1);
  ASSERT_NE(nullptr, java_bare);
  jobject bare_state = java_field(env, java_bare, "groupState", resource_sig("GroupState").c_str());
  ASSERT_NE(nullptr, bare_state);
  EXPECT_EQ("(null)", java_field_string(env, bare_state, "any_on", "Ljava/lang/Boolean;"));
  // Unlike the state, missing light locations stay null and do not become an empty array.
  EXPECT_EQ(nullptr, java_field(env, java_bare, "lightLocations", ("[" + resource_sig("GroupLightLocation")).c_str()));
}

TEST_F(ResourceConverters, SceneRuleScheduleTimerAndLinkMembers) {
  std::unique_ptr<zubsdk::Scene> scene = ModelSamples::scene(5, 3);
  jobject java_scene = zj::Scene_N2J(env, scene.get(), 1);
  ASSERT_NE(nullptr, java_scene);
  // Read through the getter, whose signature names LightPoint as the element type; the length must
  // equal the 3 lights requested from the sample.
  auto lights = static_cast<jobjectArray>(java_call_object(
      env, java_scene, "getLightsArray", "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;"));
  ASSERT_NE(nullptr, lights);
  EXPECT_EQ(3, env->GetArrayLength(lights));
  jobject app_data = java_field(env, java_scene, "appData", resource_sig("SceneAppData").c_str());
  ASSERT_NE(nullptr, app_data);
  EXPECT_EQ("app-data-5", java_bytes_field(env, app_data, "data"));

  // Three conditions but two actions: the differing sizes would expose a converter that mixed up
  // the two lists.
  std::unique_ptr<zubsdk::Rule> rule = ModelSamples::rule(6, 3, 2);
  jobject java_rule = zj::Rule_N2J(env, rule.get(), 1);
  ASSERT_NE(nullptr, java_rule);
  EXPECT_EQ(3u, java_list(env, java_field(env, java_rule, "conditions", "Ljava/util/List;")).size());
  EXPECT_EQ(2u, java_list(env, java_field(env, java_rule, "actions", "Ljava/util/List;")).size());
  EXPECT_EQ("ENABLED", java_field_string(env, java_rule, "status", resource_sig("rule/RuleStatus").c_str()));

  std::unique_ptr<zubsdk::Timer> timer = ModelSamples::timer(8);
  // Calls the timer's own converter directly, without the dispatcher. The start time is checked
  // along with the status, action and time pattern.
  jobject java_timer = zj::Timer_N2J(env, timer.get(), 1);
  ASSERT_NE(nullptr, java_timer);
  EXPECT_EQ("Timer", java_class_name(env, java_timer));
  EXPECT_NE("(null)", java_field_string(env, java_timer, "startTime", "Ljava/util/Date;"));
  EXPECT_EQ("ENABLED", java_field_string(env, java_timer, "status", resource_sig("ScheduleStatus").c_str()));
  EXPECT_NE(nullptr, java_field(env, java_timer, "clipAction", zub_test::java_domain_sig("clip/ClipAction").c_str()));
  EXPECT_NE(nullptr, java_field(env, java_timer, "utcTime", resource_sig("timepattern/TimePattern").c_str()));

  std::unique_ptr<zubsdk::ResourceLink> link = ModelSamples::resource_link(9);
  jobject java_link = zj::ResourceLink_N2J(env, link.get(), 1);
  ASSERT_NE(nullptr, java_link);
  EXPECT_EQ(1, java_call_int(env, java_link, "getResourceLinkTypeAsInt", "()I"));
  std::vector<jobject> links = java_list(env, java_field(env, java_link, "links", "Ljava/util/List;"));
  ASSERT_EQ(5u, links.size());
  std::vector<std::string> link_classes;
  for (jobject element : links) {
    // A null element is noted as "(null)" instead of being asked for its class, so the comparison
    // below shows the position that failed.
    link_classes.push_back(element == nullptr ? "(null)" : java_class_name(env, element));
  }
  // Compares classes and order together: each linked resource must arrive as its own kind, at the
  // place it has in the sample.
  EXPECT_EQ((std::vector<std::string>{"LightPoint", "Group", "Scene", "Rule", "Schedule"}), link_classes);
}

TEST_F(ResourceConverters, CapabilitiesKeepTheirKindsAndSensorsCarryThreeCounts) {
  std::unique_ptr<zubsdk::BridgeCapabilities> capabilities = ModelSamples::capabilities(3);
  jobject java = zj::BridgeCapabilities_N2J(env, capabilities.get(), 1);
  ASSERT_NE(nullptr, java);
  jobject map = java_call_object(env, java, "getResourceCapabilities", "()Ljava/util/Map;");
  ASSERT_NE(nullptr, map);
  // The sizes must agree, so a kind the converter dropped would be noticed even though just two
  // kinds are examined below.
  EXPECT_EQ(static_cast<jint>(capabilities->get_resource_capabilities().size()),
            java_call_int(env, map, "size", "()I"));
  // This overload picks one kind by its type number. Its declared return type is the common base
  // class, so the class name is what proves that the sensor kind was kept.
  jobject sensors = java_call_object(
      env, java, "getResourceCapabilities",
      "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/bridgecapabilities/resources/BridgeResourceCapabilities;",
      static_cast<jint>(203));
  ASSERT_NE(nullptr, sensors);
  EXPECT_EQ("BridgeSensorCapabilities", java_class_name(env, sensors));
  auto counts = static_cast<jobjectArray>(
      java_call_object(env, sensors, "getAvailableSensorsPerSubType", "()[Ljava/lang/Integer;"));
  ASSERT_NE(nullptr, counts);
  EXPECT_EQ(3, env->GetArrayLength(counts));
  jobject scenes = java_call_object(
      env, java, "getResourceCapabilities",
      "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/bridgecapabilities/resources/BridgeResourceCapabilities;",
      static_cast<jint>(103));
  ASSERT_NE(nullptr, scenes);
  EXPECT_EQ("BridgeSceneCapabilities", java_class_name(env, scenes));

  // Unset per-sub-type counts are null elements, the array still three long.
  zubsdk::BridgeSensorCapabilities::PerSubType none = {nullptr, nullptr, nullptr};
  const zubsdk::clip::Integer available(4);
  // Setting the middle count shows that positions are kept: the Java array must read null, 4,
  // null. A converter that packed the set values to the front would give 4 at index 0.
  none[1] = &available;
  zubsdk::BridgeSensorCapabilities sparse(&available, none, nullptr);
  jobject java_sparse = zj::BridgeSensorCapabilities_N2J(env, &sparse, 1);
  ASSERT_NE(nullptr, java_sparse);
  auto sparse_counts = static_cast<jobjectArray>(
      java_call_object(env, java_sparse, "getAvailableSensorsPerSubType", "()[Ljava/lang/Integer;"));
  // Asserted before the elements are read, since an index beyond the length would raise a Java
  // exception.
  ASSERT_EQ(3, env->GetArrayLength(sparse_counts));
  EXPECT_EQ(nullptr, env->GetObjectArrayElement(sparse_counts, 0));
  EXPECT_EQ("4", zub_test::java_string_of(env, env->GetObjectArrayElement(sparse_counts, 1)));
  EXPECT_EQ(nullptr, env->GetObjectArrayElement(sparse_counts, 2));
}

TEST_F(ResourceConverters, AnActionsResourceAndSceneBodyReachJava) {
  std::unique_ptr<zubsdk::Group> group = ModelSamples::group(4, 2);
  std::unique_ptr<zubsdk::Scene> scene = ModelSamples::scene(5, 2);
  const zubsdk::clip::String address("/groups/4/action");
  const zubsdk::clip::String method("PUT");
  // The last two arguments are the resource and the body. The action gets plain pointers, while
  // the unique_ptrs above stay the owners and, being declared earlier, are destroyed after it.
  zubsdk::ClipAction action(&address, &method, nullptr, zubsdk::CLIP_ACTION_TYPE_UPDATE_DEVICE_STATE, nullptr, nullptr,
                            group.get(), scene.get());
  jobject java = zj::ClipAction_N2J(env, &action, 1);
  ASSERT_NE(nullptr, java);
  jobject resource = java_field(env, java, "resource", resource_sig("BridgeResource").c_str());
  ASSERT_NE(nullptr, resource);
  // The Java fields are declared as BridgeResource and Object, so the class has to be asked at run
  // time. Using a group for one and a scene for the other would reveal swapped members.
  EXPECT_EQ("Group", java_class_name(env, resource));
  jobject body = java_field(env, java, "bodyObject", "Ljava/lang/Object;");
  ASSERT_NE(nullptr, body);
  EXPECT_EQ("Scene", java_class_name(env, body));
  EXPECT_EQ("5", java_bytes_field(env, body, "id"));
}

TEST_F(ResourceConverters, BackToNativeByKind) {
  struct Row {
    std::unique_ptr<zubsdk::IBridgeResource> native;
    zubsdk::DomainType type;
  };
  // The order of the first rows matters: the checks after the loop take the group, the rule and
  // the schedule from indexes 0, 2 and 3, and dynamic_cast gives null if another kind stands
  // there.
  std::vector<Row> rows;
  rows.push_back({ModelSamples::group(4, 3), zubsdk::DOMAIN_TYPE_GROUP});
  rows.push_back({ModelSamples::scene(5, 3), zubsdk::DOMAIN_TYPE_SCENE});
  rows.push_back({ModelSamples::rule(6, 3, 2), zubsdk::DOMAIN_TYPE_RULE});
  rows.push_back({ModelSamples::schedule(7), zubsdk::DOMAIN_TYPE_SCHEDULE});
  rows.push_back({ModelSamples::timer(8), zubsdk::DOMAIN_TYPE_TIMER});
  rows.push_back({ModelSamples::resource_link(9), zubsdk::DOMAIN_TYPE_RESOURCE_LINK});
  rows.push_back({ModelSamples::whitelist_entry(1), zubsdk::DOMAIN_TYPE_WHITELIST_ENTRY});
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type));
    jobject java = zj::Resource_N2J(env, row.native.get(), nullptr, 1);
    ASSERT_NE(nullptr, java);
    // The way back gets nothing but the Java object, so the kind must be read from it. The caller
    // owns the result, which the unique_ptr deletes.
    std::unique_ptr<zubsdk::IBridgeResource> back(zj::Resource_J2N(env, java));
    ASSERT_NE(nullptr, back);
    // For the timer row this separates a timer from a schedule, which the identifier and name
    // alone would not.
    EXPECT_EQ(row.type, back->get_type());
    ASSERT_NE(nullptr, back->get_identifier());
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(row.native->get_identifier()->get(), back->get_identifier()->get());
    // A name is compared when the native resource has one. Whitelist entries are left out of this
    // comparison.
    if (row.native->get_name() != nullptr && row.type != zubsdk::DOMAIN_TYPE_WHITELIST_ENTRY) {
      ASSERT_NE(nullptr, back->get_name());
      EXPECT_STREQ(row.native->get_name()->get(), back->get_name()->get());
    }
  }
  // The members each kind reads back.
  auto* group = dynamic_cast<zubsdk::Group*>(rows[0].native.get());
  // Converts there and back in one step. The typed converter returns a Group, so its own members
  // can be read without another cast.
  std::unique_ptr<zubsdk::Group> group_back(zj::Group_J2N(env, zj::Group_N2J(env, group, 1)));
  ASSERT_NE(nullptr, group_back);
  // The dereferences make this a comparison of values; the two pointers themselves belong to
  // different objects.
  EXPECT_TRUE(*group->get_group_type() == *group_back->get_group_type());
  EXPECT_TRUE(*group->get_group_class() == *group_back->get_group_class());
  // Stops before the null pointer would be used in the size comparison. The same pattern guards
  // the members below.
  ASSERT_NE(nullptr, group_back->get_light_locations());
  EXPECT_EQ(group->get_light_locations()->elements().size(), group_back->get_light_locations()->elements().size());
  ASSERT_NE(nullptr, group_back->get_stream());
  EXPECT_TRUE(group->get_stream()->equals(*group_back->get_stream()));
  auto* rule = dynamic_cast<zubsdk::Rule*>(rows[2].native.get());
  std::unique_ptr<zubsdk::Rule> rule_back(zj::Rule_J2N(env, zj::Rule_N2J(env, rule, 1)));
  ASSERT_NE(nullptr, rule_back);
  ASSERT_NE(nullptr, rule_back->get_conditions());
  // The sample was made with 3 conditions and 2 actions, and both counts must survive the trip in
  // each direction.
  EXPECT_EQ(3u, rule_back->get_conditions()->elements().size());
  ASSERT_NE(nullptr, rule_back->get_actions());
  EXPECT_EQ(2u, rule_back->get_actions()->elements().size());
  EXPECT_TRUE(*rule->get_status() == *rule_back->get_status());
  auto* schedule = dynamic_cast<zubsdk::Schedule*>(rows[3].native.get());
  std::unique_ptr<zubsdk::Schedule> schedule_back(zj::Schedule_J2N(env, zj::Schedule_N2J(env, schedule, 1)));
  ASSERT_NE(nullptr, schedule_back);
  ASSERT_NE(nullptr, schedule_back->get_utc_time());
  // The time pattern is compared by content, while for the action below its presence is enough.
  EXPECT_TRUE(schedule->get_utc_time()->is_equal(*schedule_back->get_utc_time()));
  ASSERT_NE(nullptr, schedule_back->get_clip_action());
}

TEST_F(ResourceConverters, AnEmptyJavaLightArrayIsAnEmptyNativeList) {
  jobject scene = zub_test::java_new(env, "com/tarnell/lighting/zub/sdk/wrapper/domain/resource/Scene", "(J)V",
                                     static_cast<jlong>(1));
  ASSERT_NE(nullptr, scene);
  std::unique_ptr<zubsdk::Scene> without(zj::Scene_J2N(env, scene));
  ASSERT_NE(nullptr, without);
  // No light array was ever set on this scene, so the native list is null, meaning not given. That
  // must stay distinct from a list that was given but has no elements.
  EXPECT_EQ(nullptr, without->get_lights());
  jclass light_class = env->FindClass("com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint");
  // Even with length 0 the array needs LightPoint as its element class, because the setter is
  // declared for an array of exactly that type.
  jobjectArray empty = env->NewObjectArray(0, light_class, nullptr);
  zub_test::java_call_void(env, scene, "setLightsArray",
                           "([Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;)V", empty);
  // Converts the same Java scene a second time. Just the light array has changed in between, so
  // the different result comes from it.
  std::unique_ptr<zubsdk::Scene> with_empty(zj::Scene_J2N(env, scene));
  ASSERT_NE(nullptr, with_empty);
  ASSERT_NE(nullptr, with_empty->get_lights());
  EXPECT_TRUE(with_empty->get_lights()->elements().empty());
}

TEST_F(ResourceConverters, AKindWithoutConverterBackIsLoggedAndNull) {
  // Time zones do convert to Java, as the first test shows, but there is no way back for them;
  // this makes them the sample for the unknown kind.
  jobject zones = zub_test::java_new(env, "com/tarnell/lighting/zub/sdk/wrapper/domain/resource/TimeZones", "(J)V",
                                     static_cast<jlong>(1));
  ASSERT_NE(nullptr, zones);
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  EXPECT_EQ(nullptr, zj::Resource_J2N(env, zones));
  // A null resource takes a different path from an unknown kind: both give null, but each writes
  // its own message.
  EXPECT_EQ(nullptr, zj::Resource_N2J(env, nullptr, nullptr, 1));
  // Exactly one of each message: neither case may stay silent, log twice or use the other's text.
  EXPECT_EQ(1u, capture.count_containing("Resource - Domain type unknown - Cannot translate resource"));
  EXPECT_EQ(1u, capture.count_containing("Resource - Resource was null - nothing to translate"));
}

}  // namespace
