// The Java contract the natives rely on, written as a table of what the
// library looks up: each row is resolved on the API jar, the cache variables
// each hold their own class, and the hierarchy the converters assume holds.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/core/ClassCache.h"

namespace {

const std::string kPackage = "com/tarnell/lighting/zub/sdk/wrapper/";

enum class MemberKind { FIELD, STATIC_FIELD, METHOD, STATIC_METHOD };

struct ContractRow {
  const char* cls;  // relative to the package unless it begins with java/
  const char* member;
  MemberKind kind;
  const char* signature;
  const char* area;  // the part of the binding that uses the member
};

const std::vector<ContractRow> kContract = {
    {"utilities/NativeTools", "StringToBytes", MemberKind::STATIC_METHOD, "(Ljava/lang/String;)[B", "frame"},
    {"utilities/NativeTools", "BytesToString", MemberKind::STATIC_METHOD, "([B)Ljava/lang/String;", "frame"},
    {"utilities/NativeTools", "arrayToList", MemberKind::STATIC_METHOD, "([Ljava/lang/Object;)Ljava/util/List;",
     "frame"},
    {"utilities/NativeTools", "resolveReturnCode", MemberKind::STATIC_METHOD,
     "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;", "frame"},
    {"SDKVersion", "SDKBinaryVersion", MemberKind::STATIC_FIELD, "Ljava/lang/String;", "frame"},
    {"utilities/SessionMemoryManager", "destroyNativeSession", MemberKind::STATIC_METHOD, "(J)V", "sessions"},
    {"java/lang/Integer", "<init>", MemberKind::METHOD, "(I)V", "frame"},
    {"java/lang/Integer", "intValue", MemberKind::METHOD, "()I", "frame"},
    {"domain/DeviceSearchStatus$DeviceInfo", "<init>", MemberKind::METHOD,
     "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/DeviceSearchStatus;I)V", "frame"},
    {"domain/resource/timepattern/AbsoluteTimePattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternDate;)V", "time patterns"},
    {"domain/resource/timepattern/TruncatedTimePattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;)V", "time patterns"},
    {"domain/resource/timepattern/RandomizedTimePattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternDate;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;)V", "time patterns"},
    {"domain/resource/timepattern/RecurringTimePattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;I)V", "time patterns"},
    {"domain/resource/timepattern/RecurringRandomizedTimePattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;ILcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;)V", "time patterns"},
    {"domain/resource/timepattern/TimeIntervalPattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;)V", "time patterns"},
    {"domain/resource/timepattern/RecurringTimeIntervalPattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;I)V", "time patterns"},
    {"domain/resource/timepattern/DayIntervalPattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternDay;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternDay;I)V", "time patterns"},
    {"domain/resource/timepattern/TimerPattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;)V", "time patterns"},
    {"domain/resource/timepattern/RandomizedTimerPattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;)V", "time patterns"},
    {"domain/resource/timepattern/RecurringTimerPattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;I)V", "time patterns"},
    {"domain/resource/timepattern/RecurringRandomizedTimerPattern", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;ILcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;)V", "time patterns"},
    {"domain/resource/timepattern/TimePatternImpl", "getTypeAsInt", MemberKind::METHOD, "()I", "time patterns"},
    {"domain/resource/timepattern/TimePatternDate", "<init>", MemberKind::METHOD, "(IIIIII)V", "time patterns"},
    {"domain/resource/timepattern/TimePatternTime", "<init>", MemberKind::METHOD, "(III)V", "time patterns"},
    {"domain/resource/timepattern/TimePatternDay", "<init>", MemberKind::METHOD, "(II)V", "time patterns"},
    {"domain/resource/timepattern/TimePatternDate", "year", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/TimePatternDate", "month", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/TimePatternDate", "day", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/TimePatternDate", "hour", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/TimePatternDate", "minute", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/TimePatternDate", "seconds", MemberKind::FIELD, "I", "time patterns"},
    {"connection/FoundDevicesInternalCallback", "onInternalDevicesFound", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Ljava/util/List;Ljava/util/List;)V", "callback sessions"},
    {"connection/FoundDevicesInternalCallback", "onInternalDeviceSearchFinished", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Ljava/util/List;)V", "callback sessions"},
    {"connection/FoundDevicesInternalCallback", "handleInternalCallback", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;Ljava/util/List;Ljava/util/List;)V", "callback sessions"},
    {"domain/BridgeImpl", "sessionKey", MemberKind::FIELD, "J", "bridge session"},
    {"domain/BridgeImpl", "name", MemberKind::FIELD, "[B", "bridge session"},
    {"domain/BridgeImpl", "state", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;", "bridge session"},
    {"domain/BridgeImpl", "getDevice", MemberKind::METHOD, "(ILjava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;", "callback sessions"},
    {"domain/BridgeState", "<init>", MemberKind::METHOD, "(J)V", "bridge session"},
    {"connection/BridgeResponseCallback", "handleInternalCallback", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;Ljava/util/List;Ljava/util/List;)V", "callback sessions"},
    {"connection/RequestCallback", "onInternalCallback", MemberKind::METHOD, "(Ljava/util/List;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPResponse;)V", "callback sessions"},
    {"connection/ZubHTTPResponse", "<init>", MemberKind::METHOD, "(I[B)V", "callback sessions"},
    {"domain/clip/Alert", "fromValue", MemberKind::STATIC_METHOD, "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/Alert;", "CLIP converters"},
    {"domain/clip/Alert", "getValue", MemberKind::METHOD, "()I", "CLIP converters"},
    {"domain/clip/ColorMode", "fromValue", MemberKind::STATIC_METHOD, "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ColorMode;", "CLIP converters"},
    {"domain/clip/ColorMode", "getValue", MemberKind::METHOD, "()I", "CLIP converters"},
    {"domain/clip/Effect", "fromValue", MemberKind::STATIC_METHOD, "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/Effect;", "CLIP converters"},
    {"domain/clip/Effect", "getValue", MemberKind::METHOD, "()I", "CLIP converters"},
    {"domain/clip/DoublePair", "<init>", MemberKind::METHOD, "(DD)V", "CLIP converters"},
    {"domain/clip/DoublePair", "getValue1", MemberKind::METHOD, "()D", "CLIP converters"},
    {"domain/clip/DoublePair", "getValue2", MemberKind::METHOD, "()D", "CLIP converters"},
    {"domain/clip/ClipAction", "<init>", MemberKind::METHOD, "()V", "CLIP converters"},
    {"domain/clip/ClipAction", "address", MemberKind::FIELD, "[B", "CLIP converters"},
    {"domain/clip/ClipAction", "method", MemberKind::FIELD, "[B", "CLIP converters"},
    {"domain/clip/ClipAction", "body", MemberKind::FIELD, "[B", "CLIP converters"},
    {"domain/clip/ClipAction", "username", MemberKind::FIELD, "[B", "CLIP converters"},
    {"domain/clip/ClipAction", "device", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;", "CLIP converters"},
    {"domain/clip/ClipAction", "resource", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;", "CLIP converters"},
    {"domain/clip/ClipAction", "bodyObject", MemberKind::FIELD, "Ljava/lang/Object;", "CLIP converters"},
    {"domain/clip/ClipAction", "setActionTypeFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipAction", "setBodyObjectTypeFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipCondition", "<init>", MemberKind::METHOD, "()V", "CLIP converters"},
    {"domain/clip/ClipCondition", "address", MemberKind::FIELD, "[B", "CLIP converters"},
    {"domain/clip/ClipCondition", "value", MemberKind::FIELD, "[B", "CLIP converters"},
    {"domain/clip/ClipCondition", "operator", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipConditionOperator;", "CLIP converters"},
    {"domain/clip/ClipCondition", "device", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;", "CLIP converters"},
    {"domain/clip/ClipCondition", "resource", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;", "CLIP converters"},
    {"domain/clip/ClipCondition", "attribute", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipConditionAttribute;", "CLIP converters"},
    {"domain/clip/ClipCondition", "setOperatorFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipCondition", "getOperatorAsInt", MemberKind::METHOD, "()I", "CLIP converters"},
    {"domain/clip/ClipConditionAttribute", "<init>", MemberKind::METHOD, "([BI)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "<init>", MemberKind::METHOD, "([B)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setAlertValueFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setColorModeValueFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setSwitchButtonEventValueFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setEffectValueFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setPortalConnectionStateValueFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setScheduleStatusFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setRuleStatusFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setClipOperatorFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "setBridgeBackupStatusValueFromInt", MemberKind::METHOD, "(I)V", "CLIP converters"},
    {"domain/clip/ClipResponse", "booleanValue", MemberKind::FIELD, "Ljava/lang/Boolean;", "CLIP converters"},
    {"domain/clip/ClipResponse", "doubleValue", MemberKind::FIELD, "Ljava/lang/Double;", "CLIP converters"},
    {"domain/clip/ClipResponse", "doublePairValue", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/DoublePair;", "CLIP converters"},
    {"domain/clip/ClipResponse", "dateValue", MemberKind::FIELD, "Ljava/util/Date;", "CLIP converters"},
    {"domain/clip/ClipResponse", "integerValue", MemberKind::FIELD, "Ljava/lang/Integer;", "CLIP converters"},
    {"domain/clip/ClipResponse", "stringValue", MemberKind::FIELD, "[B", "CLIP converters"},
    {"domain/clip/ClipResponse", "stringArrayValue", MemberKind::FIELD, "[[B", "CLIP converters"},
    {"domain/ClipError", "<init>", MemberKind::METHOD, "([BI[B[B)V", "CLIP converters"},
    {"domain/HttpError", "<init>", MemberKind::METHOD, "(ILjava/lang/String;)V", "CLIP converters"},
    {"domain/HttpRequestError", "<init>", MemberKind::METHOD, "(ILjava/lang/String;)V", "CLIP converters"},
    {"domain/SDKError", "<init>", MemberKind::METHOD, "(ILjava/lang/String;)V", "CLIP converters"},
    {"domain/PortalConnectionError", "<init>", MemberKind::METHOD, "(ILjava/lang/String;I)V", "CLIP converters"},
    {"java/lang/Boolean", "<init>", MemberKind::METHOD, "(Z)V", "CLIP converters"},
    {"java/lang/Boolean", "booleanValue", MemberKind::METHOD, "()Z", "CLIP converters"},
    {"java/lang/Double", "<init>", MemberKind::METHOD, "(D)V", "CLIP converters"},
    {"java/lang/Double", "doubleValue", MemberKind::METHOD, "()D", "CLIP converters"},
    {"java/util/Date", "<init>", MemberKind::METHOD, "(J)V", "CLIP converters"},
    {"java/util/Date", "getTime", MemberKind::METHOD, "()J", "CLIP converters"},
    {"domain/device/Device", "identifier", MemberKind::FIELD, "[B", "device natives"},
    {"domain/device/Device", "isOfType", MemberKind::METHOD, "(I)Z", "device natives"},
    {"domain/device/Device", "getTypeAsInt", MemberKind::METHOD, "()I", "device natives"},
    {"domain/device/light/LightPoint", "lsIdentifier", MemberKind::FIELD, "[B", "device natives"},
    {"domain/device/light/LightPoint", "mslIdentifier", MemberKind::FIELD, "[B", "device natives"},
    {"domain/device/light/LightPoint", "state", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState;", "device natives"},
    {"domain/device/light/LightPoint", "config", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightConfiguration;", "device natives"},
    {"domain/device/light/LightPoint", "info", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/LightInfo;", "device natives"},
    {"domain/device/light/LightSource", "mslIdentifier", MemberKind::FIELD, "[B", "device natives"},
    {"domain/device/sensor/Sensor", "sensorState", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/SensorState;", "device natives"},
    {"domain/device/sensor/Sensor", "sensorConfiguration", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/SensorConfiguration;", "device natives"},
    {"domain/device/sensor/CompoundSensor", "getSensorsArray", MemberKind::METHOD, "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/sensor/Sensor;", "device natives"},
    {"discovery/BridgeDiscovery", "sessionKey", MemberKind::FIELD, "J", "discovery"},
    {"discovery/BridgeDiscoveryResult", "<init>", MemberKind::METHOD, "(Ljava/lang/String;Ljava/lang/String;)V", "discovery"},
    {"discovery/BridgeDiscoveryCallback", "onInternalFinished", MemberKind::METHOD, "(Ljava/util/List;Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;)V", "discovery"},
    {"knowledgebase/LightsKnowledgeBase", "<init>", MemberKind::METHOD, "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Gamut;[Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/LightInfo;)V", "catalogue"},
    {"knowledgebase/ImagesKnowledgeBase", "<init>", MemberKind::METHOD, "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Image;)V", "catalogue"},
    {"knowledgebase/ManufacturersKnowledgeBase", "<init>", MemberKind::METHOD, "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Manufacturer;)V", "catalogue"},
    {"knowledgebase/Image", "<init>", MemberKind::METHOD, "([B[B[B[B[B)V", "catalogue"},
    {"knowledgebase/Manufacturer", "<init>", MemberKind::METHOD, "([B[B)V", "catalogue"},
    {"knowledgebase/Gamut", "<init>", MemberKind::METHOD, "([B[Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/GamutColor;)V", "catalogue"},
    {"knowledgebase/GamutColor", "<init>", MemberKind::METHOD, "([BDD)V", "catalogue"},
    {"knowledgebase/ParameterRange", "<init>", MemberKind::METHOD, "([B[[B)V", "catalogue"},
    {"knowledgebase/LightInfo", "<init>", MemberKind::METHOD, "()V", "catalogue"},
    {"knowledgebase/LightInfo", "modelIdentifier", MemberKind::FIELD, "[B", "catalogue"},
    {"knowledgebase/LightInfo", "swVersion", MemberKind::FIELD, "[B", "catalogue"},
    {"knowledgebase/LightInfo", "lightType", MemberKind::FIELD, "[B", "catalogue"},
    {"knowledgebase/LightInfo", "gamut", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Gamut;", "catalogue"},
    {"knowledgebase/LightInfo", "setImages", MemberKind::METHOD, "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Image;)V", "catalogue"},
    {"knowledgebase/LightInfo", "setParameterRanges", MemberKind::METHOD, "([Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/ParameterRange;)V", "catalogue"},
    {"knowledgebase/DeviceInfo", "productName", MemberKind::FIELD, "[B", "catalogue"},
    {"knowledgebase/DeviceInfo", "friendlyName", MemberKind::FIELD, "[B", "catalogue"},
    {"knowledgebase/DeviceInfo", "manufacturer", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/knowledgebase/Manufacturer;", "catalogue"},
    {"knowledgebase/DeviceInfo", "setSupportedFeatures", MemberKind::METHOD, "([Ljava/lang/String;)V", "catalogue"},
    {"knownbridges/KnownBridge", "<init>", MemberKind::METHOD, "([B[B[BJJ)V", "known bridges"},
    {"domain/resource/builder/ClipActionBuilder", "sessionKey", MemberKind::FIELD, "J", "builders"},
    {"domain/BridgeVersion", "firmwareVersion", MemberKind::FIELD, "[B", "builders"},
    {"domain/BridgeVersion", "clipVersion", MemberKind::FIELD, "[B", "builders"},
    {"domain/BridgeVersion", "datastoreVersion", MemberKind::FIELD, "[B", "builders"},
};

// (sub, super): sub's objects are usable where super is looked up.
const std::vector<std::pair<const char*, const char*>> kAssignable = {
    {"domain/ClipError", "domain/ZubError"},
    {"domain/HttpError", "domain/ZubError"},
    {"domain/HttpRequestError", "domain/ZubError"},
    {"domain/PortalConnectionError", "domain/ZubError"},
    {"domain/SDKError", "domain/ZubError"},
    {"domain/device/Device", "domain/DomainObject"},
    {"domain/resource/BridgeResource", "domain/DomainObject"},
    {"domain/device/light/LightPoint", "domain/device/Device"},
    {"domain/device/light/LightSource", "domain/device/light/LightPoint"},
    {"domain/device/light/MultiSourceLuminaire", "domain/device/Device"},
    {"domain/device/sensor/Sensor", "domain/device/Device"},
    {"domain/device/sensor/environment/DaylightSensor", "domain/device/sensor/Sensor"},
    {"domain/device/sensor/presence/GeofenceSensor", "domain/device/sensor/Sensor"},
    {"domain/device/sensor/switches/SwitchState", "domain/device/sensor/SensorState"},
    {"domain/device/sensor/generic/GenericStatusSensorConfiguration", "domain/device/sensor/SensorConfiguration"},
    {"domain/resource/timepattern/RecurringTimeIntervalPattern", "domain/resource/timepattern/TimePatternImpl"},
    {"domain/resource/timepattern/TruncatedTimePattern", "domain/resource/timepattern/TimePatternImpl"},
    {"domain/resource/timepattern/TimePatternImpl", "domain/resource/timepattern/TimePattern"},
    {"domain/resource/Timer", "domain/resource/Schedule"},
    {"connection/LocalBridgeConnection", "connection/BridgeConnection"},
    {"connection/RemoteBridgeConnection", "connection/BridgeConnection"},
    {"connection/LocalBridgeConnectionOptions", "connection/BridgeConnectionOptions"},
    {"connection/RemoteBridgeConnectionOptions", "connection/BridgeConnectionOptions"},
    {"knowledgebase/LightInfo", "knowledgebase/DeviceInfo"},
    {"domain/BridgeImpl", "domain/Bridge"},
};

std::string full_name(const char* cls) {
  std::string name(cls);
  return name.rfind("java/", 0) == 0 ? name : kPackage + name;
}

// FindClass, failing the row by name (and clearing the exception) on a miss.
jclass find_contract_class(JNIEnv* env, const std::string& name) {
  jclass found = env->FindClass(name.c_str());
  if (found == nullptr) {
    env->ExceptionClear();
    ADD_FAILURE() << "class not found: " << name;
  }
  return found;
}

TEST(JavaContract, EveryRowResolves) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  for (const ContractRow& row : kContract) {
    std::string cls_name = full_name(row.cls);
    jclass cls = find_contract_class(env, cls_name);
    if (cls == nullptr) {
      continue;
    }
    bool resolved = false;
    switch (row.kind) {
      case MemberKind::FIELD:
        resolved = env->GetFieldID(cls, row.member, row.signature) != nullptr;
        break;
      case MemberKind::STATIC_FIELD:
        resolved = env->GetStaticFieldID(cls, row.member, row.signature) != nullptr;
        break;
      case MemberKind::METHOD:
        resolved = env->GetMethodID(cls, row.member, row.signature) != nullptr;
        break;
      case MemberKind::STATIC_METHOD:
        resolved = env->GetStaticMethodID(cls, row.member, row.signature) != nullptr;
        break;
    }
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
      resolved = false;
    }
    EXPECT_TRUE(resolved) << cls_name << "." << row.member << " " << row.signature << " (used by the " << row.area << ")";
    env->DeleteLocalRef(cls);
  }
}

TEST(JavaContract, EveryCacheVariableHoldsItsOwnClass) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  ASSERT_EQ(142u, zubsdk::jni::kClassCacheSize);
  for (std::size_t i = 0; i < zubsdk::jni::kClassCacheSize; ++i) {
    const zubsdk::jni::CachedClass& row = zubsdk::jni::kClassCache[i];
    jclass expected = find_contract_class(env, row.name);
    if (expected == nullptr) {
      continue;
    }
    EXPECT_NE(nullptr, *row.slot) << row.name;
    EXPECT_TRUE(env->IsSameObject(expected, *row.slot)) << row.name;
    env->DeleteLocalRef(expected);
  }
}

TEST(JavaContract, HierarchyTheConvertersAssume) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  for (const auto& pair : kAssignable) {
    jclass sub = find_contract_class(env, full_name(pair.first));
    jclass super = find_contract_class(env, full_name(pair.second));
    if (sub != nullptr && super != nullptr) {
      EXPECT_TRUE(env->IsAssignableFrom(sub, super)) << pair.first << " is not a " << pair.second;
    }
    env->DeleteLocalRef(sub);
    env->DeleteLocalRef(super);
  }
}

}  // namespace
