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
  const char* part;
};

const std::vector<ContractRow> kContract = {
    {"utilities/NativeTools", "StringToBytes", MemberKind::STATIC_METHOD, "(Ljava/lang/String;)[B", "10.101"},
    {"utilities/NativeTools", "BytesToString", MemberKind::STATIC_METHOD, "([B)Ljava/lang/String;", "10.101"},
    {"utilities/NativeTools", "arrayToList", MemberKind::STATIC_METHOD, "([Ljava/lang/Object;)Ljava/util/List;",
     "10.101"},
    {"utilities/NativeTools", "resolveReturnCode", MemberKind::STATIC_METHOD,
     "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;", "10.101"},
    {"SDKVersion", "SDKBinaryVersion", MemberKind::STATIC_FIELD, "Ljava/lang/String;", "10.101"},
    {"utilities/SessionMemoryManager", "destroyNativeSession", MemberKind::STATIC_METHOD, "(J)V", "10.102"},
    {"java/lang/Integer", "<init>", MemberKind::METHOD, "(I)V", "10.101"},
    {"java/lang/Integer", "intValue", MemberKind::METHOD, "()I", "10.101"},
    {"domain/DeviceSearchStatus$DeviceInfo", "<init>", MemberKind::METHOD,
     "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/DeviceSearchStatus;I)V", "10.101"},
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
    EXPECT_TRUE(resolved) << cls_name << "." << row.member << " " << row.signature << " (Part " << row.part << ")";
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
