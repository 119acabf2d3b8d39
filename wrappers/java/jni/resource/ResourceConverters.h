// Bridge resources (groups, scenes, rules, schedules, timers, resource
// links, whitelist entries, time zones and capabilities) between native and
// Java form, and the dispatchers that send any resource or domain object to
// its converter.
//
// _N2J: the filling form writes into existing (a new Java object with the
// bridge session key when existing is null) and answers a new local
// reference to it, or null for a null native object. Members the native
// object lacks are left as they were. _J2N: a new native object the caller
// owns, or null for a null Java object; members are looked up on the class
// of the given object and a null Java member leaves the native one unset.
// Every function runs on the calling thread, takes no lock and leaves no
// exception pending.
#pragma once

#include <jni.h>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/GroupLightLocation.h"
#include "src/domain/object/resource/GroupState.h"
#include "src/domain/object/resource/GroupStream.h"
#include "src/domain/object/resource/IBridgeResource.h"
#include "src/domain/object/resource/ResourceLink.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/SceneAppData.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/object/resource/TimeZones.h"
#include "src/domain/object/resource/Timer.h"
#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "src/domain/object/resource/bridgecapabilities/BridgeResourceCapabilities.h"

namespace zubsdk {
namespace jni {

// A new Java object through the domain-object dispatcher (devices to the
// device converters, resources to Resource_N2J).
jobject DomainObject_N2J(JNIEnv* env, const IDomainObject* object, jlong key);
// Device_J2N first, then Resource_J2N.
IDomainObject* DomainObject_J2N(JNIEnv* env, jobject object);

// Tests the kinds in the order group, scene, timer, schedule, rule, resource
// link, time zones, whitelist entry, capabilities, resource capabilities (a
// timer is a schedule too, so it is tested first).
jobject Resource_N2J(JNIEnv* env, const IBridgeResource* resource, jobject existing, jlong key);
// By the Java object's "getDomainType": whitelist entry, group, scene, rule,
// schedule, timer and resource link only; any other kind is logged, null.
IBridgeResource* Resource_J2N(JNIEnv* env, jobject resource);

jobject Group_N2J(JNIEnv* env, const Group* group, jlong key);
jobject Group_N2J(JNIEnv* env, const Group* group, jobject existing, jlong key);
// The light identifiers are resolved with the native state of the Java
// group's bridge session (when it has one).
Group* Group_J2N(JNIEnv* env, jobject group);
// "lightLocations" of java_group from the group's locations (when it has any).
void set_light_locations_N2J(const Group* group, jobject java_group, JNIEnv* env);
// The group's locations from java_group's "lightLocations" (when set).
void set_light_locations_J2N(jobject java_group, Group* group, JNIEnv* env);
jobject GroupLightLocation_N2J(JNIEnv* env, const GroupLightLocation* location);
jobject GroupLightLocation_N2J(JNIEnv* env, const GroupLightLocation* location, jobject existing);
GroupLightLocation* GroupLightLocation_J2N(JNIEnv* env, jobject location);
jobject GroupStream_N2J(JNIEnv* env, const GroupStream* stream);
jobject GroupStream_N2J(JNIEnv* env, const GroupStream* stream, jobject existing);
GroupStream* GroupStream_J2N(JNIEnv* env, jobject stream);
// A new Java group state; an empty one for a null state.
jobject GroupState_N2J(JNIEnv* env, const GroupState* state);

jobject Scene_N2J(JNIEnv* env, const Scene* scene, jlong key);
jobject Scene_N2J(JNIEnv* env, const Scene* scene, jobject existing, jlong key);
// An empty Java light array gives an empty native light list, a null one
// none.
Scene* Scene_J2N(JNIEnv* env, jobject scene);
jobject SceneAppData_N2J(JNIEnv* env, const SceneAppData* data);
SceneAppData* SceneAppData_J2N(JNIEnv* env, jobject data);

jobject Rule_N2J(JNIEnv* env, const Rule* rule, jlong key);
jobject Rule_N2J(JNIEnv* env, const Rule* rule, jobject existing, jlong key);
Rule* Rule_J2N(JNIEnv* env, jobject rule);

jobject Schedule_N2J(JNIEnv* env, const Schedule* schedule, jlong key);
jobject Schedule_N2J(JNIEnv* env, const Schedule* schedule, jobject existing, jlong key);
Schedule* Schedule_J2N(JNIEnv* env, jobject schedule);
// Without existing: the schedule's members into a new Java schedule, from
// which the Java timer is made; then "startTime".
jobject Timer_N2J(JNIEnv* env, const Timer* timer, jlong key);
jobject Timer_N2J(JNIEnv* env, const Timer* timer, jobject existing, jlong key);
Timer* Timer_J2N(JNIEnv* env, jobject timer);

jobject ResourceLink_N2J(JNIEnv* env, const ResourceLink* link, jlong key);
jobject ResourceLink_N2J(JNIEnv* env, const ResourceLink* link, jobject existing, jlong key);
ResourceLink* ResourceLink_J2N(JNIEnv* env, jobject link);

jobject WhitelistEntry_N2J(JNIEnv* env, const WhitelistEntry* entry, jlong key);
jobject WhitelistEntry_N2J(JNIEnv* env, const WhitelistEntry* entry, jobject existing, jlong key);
// From "identifier", "appName" and "deviceName" only.
WhitelistEntry* WhitelistEntry_J2N(JNIEnv* env, jobject entry);

jobject TimeZones_N2J(JNIEnv* env, const TimeZones* zones, jlong key);
jobject TimeZones_N2J(JNIEnv* env, const TimeZones* zones, jobject existing, jlong key);

jobject BridgeCapabilities_N2J(JNIEnv* env, const BridgeCapabilities* capabilities, jlong key);
jobject BridgeCapabilities_N2J(JNIEnv* env, const BridgeCapabilities* capabilities, jobject existing, jlong key);
// The scene (114), sensor (115) and rule (116) kinds as new objects of
// their own class; any other as the generic class.
jobject BridgeResourceCapabilities_N2J(JNIEnv* env, const BridgeResourceCapabilities* capabilities, jobject existing,
                                       jlong key);
jobject BridgeSceneCapabilities_N2J(JNIEnv* env, const BridgeResourceCapabilities* capabilities, jlong key);
// "setAvailableSensorsPerSubType" always gets three Integers, null where
// the count is unset.
jobject BridgeSensorCapabilities_N2J(JNIEnv* env, const BridgeResourceCapabilities* capabilities, jlong key);
jobject BridgeRuleCapabilities_N2J(JNIEnv* env, const BridgeResourceCapabilities* capabilities, jlong key);

}  // namespace jni
}  // namespace zubsdk
