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

// Checks a Java library against the names, descriptors and inheritance that native code expects,
// by asking a live JVM. Data flows from constant tables of class names, through a helper that adds
// the package prefix and another that loads the class, into JNI lookups whose outcome becomes a
// test expectation. The three tests share no mutable state of their own and can run in any order,
// but each needs the JNIEnv from host_env(), and the cache test also needs the cache slots to be
// filled by then. A bad entry is recorded as a non-fatal failure and the loop moves on, so one run
// reports the full list of mismatches. For that to work, a pending Java exception has to be
// cleared before the next lookup.
const std::string kPackage = "com/tarnell/lighting/zub/sdk/wrapper/";

// Selects which of the four JNI lookup functions a row goes through. JNI keeps instance and static
// members apart: GetMethodID does not find a static method, and GetStaticFieldID does not find an
// instance field. A row with the right name and signature but the wrong kind therefore fails,
// which is wanted, because native code that used the wrong function would fail in the same way.
// Constructors have no kind of their own and are listed as METHOD.
enum class MemberKind { FIELD, STATIC_FIELD, METHOD, STATIC_METHOD };

// One expected member of one Java class. The rows are filled by position, so the order of the
// fields here has to match the order of the values in kContract. Four of the five fields are plain
// char pointers, so swapping two of them would still compile and would show up only as failed
// lookups or a misleading message. The pointers refer to string literals, which live for the whole
// program, so nothing here is owned or freed.
struct ContractRow {
  // Written with slashes, as FindClass expects, and not with the dots of Java source. A nested
  // class is joined to its outer class with a dollar sign, as in
  // domain/DeviceSearchStatus$DeviceInfo. The string is not usable for a lookup until full_name()
  // has turned it into a complete class name.
  const char* cls;  // relative to the package unless it begins with java/
  // Matched exactly, including case and underscores, so all_on and allOn would be different
  // members. A constructor is written as <init>, the name under which JNI looks constructors up.
  const char* member;
  // Has to agree with the form of the signature: the two field kinds take a bare type such as J,
  // while the two method kinds take parameters in parentheses followed by the return type.
  MemberKind kind;
  const char* signature;
  // Takes no part in the lookup. It is printed when the row fails, so that the reader knows which
  // group of natives to look at.
  const char* area;  // the part of the binding that uses the member
};

// Rows are independent of each other, so their order carries no meaning and a new one can go
// anywhere. When a native starts to use another Java member, add its row here, since the test can
// check only what is listed. Field and ordinary method lookups also search superclasses, so a row
// for Timer can be satisfied by a member declared in Schedule. Constructors are not inherited, so
// an <init> row must be met by the named class itself. An overloaded name needs one row for each
// signature in use, because a lookup finds a single exact overload.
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
    {"domain/BridgeBackup", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/BridgeBackup", "getStatusValue", MemberKind::METHOD, "()I", "bridge configuration"},
    {"domain/BridgeBackup", "setErrorCodeFromInt", MemberKind::METHOD, "(I)V", "bridge configuration"},
    {"domain/BridgeBackup", "setStatusFromInt", MemberKind::METHOD, "(I)V", "bridge configuration"},
    {"domain/BridgeConfiguration", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/BridgeConfiguration", "backup", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeBackup;", "bridge configuration"},
    {"domain/BridgeConfiguration", "factoryNew", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgeConfiguration", "homekitAttributes", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeHomekitAttributes;", "bridge configuration"},
    {"domain/BridgeConfiguration", "internetServicesConfiguration", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeInternetServicesConfiguration;", "bridge configuration"},
    {"domain/BridgeConfiguration", "linkButton", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgeConfiguration", "modelId", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeConfiguration", "name", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeConfiguration", "networkConfiguration", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeNetworkConfiguration;", "bridge configuration"},
    {"domain/BridgeConfiguration", "portalConfiguration", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgePortalConfiguration;", "bridge configuration"},
    {"domain/BridgeConfiguration", "reboot", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgeConfiguration", "replacesBridgeId", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeConfiguration", "starterKitId", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeConfiguration", "systemSoftwareUpdate", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdate;", "bridge configuration"},
    {"domain/BridgeConfiguration", "timeConfiguration", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeTimeConfiguration;", "bridge configuration"},
    {"domain/BridgeConfiguration", "touchlink", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgeConfiguration", "uniqueId", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeConfiguration", "version", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeVersion;", "bridge configuration"},
    {"domain/BridgeHomekitAttributes", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/BridgeHomekitAttributes", "resetPairing", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgeInternetServicesConfiguration", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/BridgeInternetServicesConfiguration", "internet", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ConnectionState;", "bridge configuration"},
    {"domain/BridgeInternetServicesConfiguration", "remoteAccess", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ConnectionState;", "bridge configuration"},
    {"domain/BridgeInternetServicesConfiguration", "swUpdate", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ConnectionState;", "bridge configuration"},
    {"domain/BridgeInternetServicesConfiguration", "time", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ConnectionState;", "bridge configuration"},
    {"domain/BridgeNetworkConfiguration", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/BridgeNetworkConfiguration", "dhcp", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgeNetworkConfiguration", "gateway", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeNetworkConfiguration", "ipAddress", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeNetworkConfiguration", "mac", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeNetworkConfiguration", "netmask", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeNetworkConfiguration", "zigbeeChannel", MemberKind::FIELD, "Ljava/lang/Integer;", "bridge configuration"},
    {"domain/BridgePortalConfiguration", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/BridgePortalConfiguration", "bridgePortalState", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgePortalState;", "bridge configuration"},
    {"domain/BridgePortalConfiguration", "portalConnection", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/PortalConnectionState;", "bridge configuration"},
    {"domain/BridgePortalConfiguration", "portalServices", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgePortalState", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/BridgePortalState", "portalCommunication", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/PortalConnectionState;", "bridge configuration"},
    {"domain/BridgePortalState", "portalIncoming", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgePortalState", "portalOutgoing", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgePortalState", "portalSignedOn", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/BridgeTimeConfiguration", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/BridgeTimeConfiguration", "localTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;", "bridge configuration"},
    {"domain/BridgeTimeConfiguration", "timeZone", MemberKind::FIELD, "[B", "bridge configuration"},
    {"domain/BridgeTimeConfiguration", "utc", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;", "bridge configuration"},
    {"domain/BridgeVersion", "<init>", MemberKind::METHOD, "([B[B[B)V", "bridge configuration"},
    {"domain/SystemSoftwareUpdate", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/SystemSoftwareUpdate", "autoInstall", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateAutoInstall;", "bridge configuration"},
    {"domain/SystemSoftwareUpdate", "bridgeSoftwareUpdate", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/DeviceSoftwareUpdate;", "bridge configuration"},
    {"domain/SystemSoftwareUpdate", "checkForUpdate", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/SystemSoftwareUpdate", "install", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/SystemSoftwareUpdate", "lastChange", MemberKind::FIELD, "Ljava/util/Date;", "bridge configuration"},
    {"domain/SystemSoftwareUpdate", "updateState", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateState;", "bridge configuration"},
    {"domain/SystemSoftwareUpdate", "version", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateVersion;", "bridge configuration"},
    {"domain/SystemSoftwareUpdateAutoInstall", "<init>", MemberKind::METHOD, "()V", "bridge configuration"},
    {"domain/SystemSoftwareUpdateAutoInstall", "isOn", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/SystemSoftwareUpdateAutoInstall", "isSupported", MemberKind::FIELD, "Ljava/lang/Boolean;", "bridge configuration"},
    {"domain/SystemSoftwareUpdateAutoInstall", "updateTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TruncatedTimePattern;", "bridge configuration"},
    {"domain/SystemSoftwareUpdateState", "NO_UPDATES", MemberKind::STATIC_FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateState;", "bridge configuration"},
    {"domain/SystemSoftwareUpdateState", "UNKNOWN", MemberKind::STATIC_FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateState;", "bridge configuration"},
    {"domain/SystemSoftwareUpdateVersion", "V1", MemberKind::STATIC_FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateVersion;", "bridge configuration"},
    {"domain/SystemSoftwareUpdateVersion", "V2", MemberKind::STATIC_FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/SystemSoftwareUpdateVersion;", "bridge configuration"},
    {"domain/clip/ConnectionState", "fromValue", MemberKind::STATIC_METHOD, "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ConnectionState;", "bridge configuration"},
    {"domain/clip/PortalConnectionState", "fromValue", MemberKind::STATIC_METHOD, "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/PortalConnectionState;", "bridge configuration"},
    {"domain/BridgeState", "addBridgeDevicesShadow", MemberKind::METHOD, "([Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;)V", "bridge state"},
    {"domain/BridgeState", "addBridgeResourcesShadow", MemberKind::METHOD, "([Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;)V", "bridge state"},
    {"domain/BridgeState", "config", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeConfiguration;", "bridge state"},
    {"domain/resource/Group", "<init>", MemberKind::METHOD, "(J)V", "resource converters"},
    {"domain/resource/Group", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/Group", "getGroupClassAsInt", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/Group", "getGroupTypeAsInt", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/Group", "groupClass", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupClass;", "resource converters"},
    {"domain/resource/Group", "groupState", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupState;", "resource converters"},
    {"domain/resource/Group", "identifier", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Group", "lightIds", MemberKind::FIELD, "[[B", "resource converters"},
    {"domain/resource/Group", "lightLocations", MemberKind::FIELD, "[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupLightLocation;", "resource converters"},
    {"domain/resource/Group", "modelId", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Group", "name", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Group", "recycle", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Group", "sessionKey", MemberKind::FIELD, "J", "resource converters"},
    {"domain/resource/Group", "setGroupClassFromInt", MemberKind::METHOD, "(I)V", "resource converters"},
    {"domain/resource/Group", "setGroupType", MemberKind::METHOD, "(I)V", "resource converters"},
    {"domain/resource/Group", "stream", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupStream;", "resource converters"},
    {"domain/resource/Group", "type", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupType;", "resource converters"},
    {"domain/resource/GroupLightLocation", "<init>", MemberKind::METHOD, "()V", "resource converters"},
    {"domain/resource/GroupLightLocation", "lightIdentifier", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/GroupLightLocation", "x", MemberKind::FIELD, "Ljava/lang/Double;", "resource converters"},
    {"domain/resource/GroupLightLocation", "y", MemberKind::FIELD, "Ljava/lang/Double;", "resource converters"},
    {"domain/resource/GroupLightLocation", "z", MemberKind::FIELD, "Ljava/lang/Double;", "resource converters"},
    {"domain/resource/GroupState", "<init>", MemberKind::METHOD, "()V", "resource converters"},
    {"domain/resource/GroupState", "all_on", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/GroupState", "any_on", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/GroupStream", "<init>", MemberKind::METHOD, "()V", "resource converters"},
    {"domain/resource/GroupStream", "active", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/GroupStream", "owner", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/GroupStream", "proxyMode", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/ProxyMode;", "resource converters"},
    {"domain/resource/GroupStream", "proxyNode", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/ProxyMode", "fromValue", MemberKind::STATIC_METHOD, "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/ProxyMode;", "resource converters"},
    {"domain/resource/ProxyMode", "value", MemberKind::FIELD, "I", "resource converters"},
    {"domain/resource/ResourceLink", "<init>", MemberKind::METHOD, "(J)V", "resource converters"},
    {"domain/resource/ResourceLink", "classId", MemberKind::FIELD, "Ljava/lang/Integer;", "resource converters"},
    {"domain/resource/ResourceLink", "description", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/ResourceLink", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/ResourceLink", "getLinksAsArray", MemberKind::METHOD, "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/DomainObject;", "resource converters"},
    {"domain/resource/ResourceLink", "getResourceLinkTypeAsInt", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/ResourceLink", "identifier", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/ResourceLink", "links", MemberKind::FIELD, "Ljava/util/List;", "resource converters"},
    {"domain/resource/ResourceLink", "name", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/ResourceLink", "owner", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/ResourceLink", "recycle", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/ResourceLink", "setResourceLinkTypeFromInt", MemberKind::METHOD, "(I)V", "resource converters"},
    {"domain/resource/Scene", "<init>", MemberKind::METHOD, "(J)V", "resource converters"},
    {"domain/resource/Scene", "appData", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/SceneAppData;", "resource converters"},
    {"domain/resource/Scene", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/Scene", "getLightsArray", MemberKind::METHOD, "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;", "resource converters"},
    {"domain/resource/Scene", "id", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Scene", "isActive", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Scene", "lastUpdated", MemberKind::FIELD, "Ljava/util/Date;", "resource converters"},
    {"domain/resource/Scene", "locked", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Scene", "name", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Scene", "owner", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Scene", "picture", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Scene", "recycle", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Scene", "setLightsArrayInternal", MemberKind::METHOD, "([Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;)V", "resource converters"},
    {"domain/resource/Scene", "storeLightState", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Scene", "transitionTime", MemberKind::FIELD, "Ljava/lang/Integer;", "resource converters"},
    {"domain/resource/Scene", "version", MemberKind::FIELD, "Ljava/lang/Integer;", "resource converters"},
    {"domain/resource/SceneAppData", "<init>", MemberKind::METHOD, "()V", "resource converters"},
    {"domain/resource/SceneAppData", "data", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/SceneAppData", "version", MemberKind::FIELD, "Ljava/lang/Integer;", "resource converters"},
    {"domain/resource/Schedule", "<init>", MemberKind::METHOD, "(J)V", "resource converters"},
    {"domain/resource/Schedule", "autoDelete", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Schedule", "clipAction", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipAction;", "resource converters"},
    {"domain/resource/Schedule", "creationTime", MemberKind::FIELD, "Ljava/util/Date;", "resource converters"},
    {"domain/resource/Schedule", "description", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Schedule", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/Schedule", "getStatusAsInt", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/Schedule", "identifier", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Schedule", "localTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;", "resource converters"},
    {"domain/resource/Schedule", "name", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Schedule", "recycle", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Schedule", "setStatusFromInt", MemberKind::METHOD, "(I)V", "resource converters"},
    {"domain/resource/Schedule", "status", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/ScheduleStatus;", "resource converters"},
    {"domain/resource/Schedule", "utcTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;", "resource converters"},
    {"domain/resource/TimeZones", "<init>", MemberKind::METHOD, "(J)V", "resource converters"},
    {"domain/resource/TimeZones", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/TimeZones", "setTimeZones", MemberKind::METHOD, "([[B)V", "resource converters"},
    {"domain/resource/Timer", "<init>", MemberKind::METHOD, "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/Schedule;)V", "resource converters"},
    {"domain/resource/Timer", "autoDelete", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Timer", "clipAction", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipAction;", "resource converters"},
    {"domain/resource/Timer", "description", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Timer", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/Timer", "getStatusAsInt", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/Timer", "identifier", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Timer", "localTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;", "resource converters"},
    {"domain/resource/Timer", "name", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/Timer", "recycle", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/Timer", "startTime", MemberKind::FIELD, "Ljava/util/Date;", "resource converters"},
    {"domain/resource/Timer", "status", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/ScheduleStatus;", "resource converters"},
    {"domain/resource/Timer", "utcTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePattern;", "resource converters"},
    {"domain/resource/WhitelistEntry", "<init>", MemberKind::METHOD, "(J)V", "resource converters"},
    {"domain/resource/WhitelistEntry", "appName", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/WhitelistEntry", "created", MemberKind::FIELD, "Ljava/util/Date;", "resource converters"},
    {"domain/resource/WhitelistEntry", "deviceName", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/WhitelistEntry", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/WhitelistEntry", "identifier", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/WhitelistEntry", "lastUsed", MemberKind::FIELD, "Ljava/util/Date;", "resource converters"},
    {"domain/resource/bridgecapabilities/BridgeCapabilities", "<init>", MemberKind::METHOD, "(J)V", "resource converters"},
    {"domain/resource/bridgecapabilities/BridgeCapabilities", "clearResourceCapabilities", MemberKind::METHOD, "()V", "resource converters"},
    {"domain/resource/bridgecapabilities/BridgeCapabilities", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/rule/Rule", "<init>", MemberKind::METHOD, "(J)V", "resource converters"},
    {"domain/resource/rule/Rule", "actions", MemberKind::FIELD, "Ljava/util/List;", "resource converters"},
    {"domain/resource/rule/Rule", "conditions", MemberKind::FIELD, "Ljava/util/List;", "resource converters"},
    {"domain/resource/rule/Rule", "created", MemberKind::FIELD, "Ljava/util/Date;", "resource converters"},
    {"domain/resource/rule/Rule", "getActionsArray", MemberKind::METHOD, "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipAction;", "resource converters"},
    {"domain/resource/rule/Rule", "getConditionsArray", MemberKind::METHOD, "()[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ClipCondition;", "resource converters"},
    {"domain/resource/rule/Rule", "getDomainType", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/rule/Rule", "getStatusAsInt", MemberKind::METHOD, "()I", "resource converters"},
    {"domain/resource/rule/Rule", "identifier", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/rule/Rule", "lastTriggered", MemberKind::FIELD, "Ljava/util/Date;", "resource converters"},
    {"domain/resource/rule/Rule", "name", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/rule/Rule", "owner", MemberKind::FIELD, "[B", "resource converters"},
    {"domain/resource/rule/Rule", "recycle", MemberKind::FIELD, "Ljava/lang/Boolean;", "resource converters"},
    {"domain/resource/rule/Rule", "setStatusFromInt", MemberKind::METHOD, "(I)V", "resource converters"},
    {"domain/resource/rule/Rule", "status", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/rule/RuleStatus;", "resource converters"},
    {"domain/resource/rule/Rule", "timesTriggered", MemberKind::FIELD, "Ljava/lang/Integer;", "resource converters"},
    {"domain/resource/timepattern/AbsoluteTimePattern", "startDate", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternDate;", "time patterns"},
    {"domain/resource/timepattern/RecurringRandomizedTimePattern", "randomElement", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;", "time patterns"},
    {"domain/resource/timepattern/RecurringRandomizedTimePattern", "recurringDays", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/RecurringRandomizedTimePattern", "startTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;", "time patterns"},
    {"domain/resource/timepattern/RecurringTimePattern", "recurringDays", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/RecurringTimePattern", "startTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;", "time patterns"},
    {"domain/resource/timepattern/TimePatternTime", "hour", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/TimePatternTime", "minute", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/TimePatternTime", "seconds", MemberKind::FIELD, "I", "time patterns"},
    {"domain/resource/timepattern/TimerPattern", "startTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;", "time patterns"},
    {"domain/resource/timepattern/TruncatedTimePattern", "startTime", MemberKind::FIELD, "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/timepattern/TimePatternTime;", "time patterns"},
    {"domain/resource/Scene", "lights", MemberKind::FIELD, "[Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint;", "resource natives"},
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

// Turns a table entry into the name that FindClass takes. For example, domain/Bridge becomes
// com/tarnell/lighting/zub/sdk/wrapper/domain/Bridge, while java/util/Date comes back unchanged.
// kPackage ends in a slash, so the two parts are joined without adding one, and an entry must not
// begin with a slash. The argument must not be null, since a std::string is built from it straight
// away.
std::string full_name(const char* cls) {
  // The copy gives access to rfind and is also what gets returned for a JDK class, so the result
  // never depends on the lifetime of the argument.
  std::string name(cls);
  // Passing 0 as the start position makes rfind consider a match at index 0 alone, which turns it
  // into a prefix test that does not scan the rest of the string. The slash in the prefix matters:
  // a name beginning with javax/ does not match and would be given the package. Likewise, an entry
  // with java/ somewhere in the middle still counts as relative.
  return name.rfind("java/", 0) == 0 ? name : kPackage + name;
}

// FindClass, failing the row by name (and clearing the exception) on a miss.
jclass find_contract_class(JNIEnv* env, const std::string& name) {
  // Takes the slash form of the name and returns a local reference, which passes to the caller to
  // delete. Both the package prefix and the choice of class have been settled before this point,
  // so the helper can serve full names from the cache table as well as names made by full_name().
  jclass found = env->FindClass(name.c_str());
  // A miss has two effects in JNI: the result is null and a Java exception, typically
  // NoClassDefFoundError, is left pending on the thread. Both have to be dealt with here, the
  // exception by clearing it and the null by passing it on.
  if (found == nullptr) {
    // Most JNI functions must not be called while an exception is pending. Without this line, the
    // next FindClass in a caller's loop would run in that state, and one absent class could spoil
    // the results of the rows after it.
    env->ExceptionClear();
    // ADD_FAILURE marks the test as failed but lets it run on. The fatal macros of GoogleTest
    // return from the enclosing function without a value, so they cannot be used in a function
    // that returns a jclass. Since the failure is already recorded with the class name, callers do
    // not need to report it again.
    ADD_FAILURE() << "class not found: " << name;
  }
  // Null here means that the class was not found and that the miss has been reported. Callers must
  // test for it before passing the value to a member lookup or a comparison.
  return found;
}

// Looks up each member in the same way native code would, through JNI by name and descriptor, and
// throws the resulting IDs away. A renamed field or changed parameter in the Java classes is
// invisible to the C++ compiler, so without this check it would surface only when the native that
// uses it runs. What is proved is that the member exists with that shape, not that it behaves as
// the native expects.
TEST(JavaContract, EveryRowResolves) {
  JNIEnv* env = zub_test::host_env();
  // Fatal on purpose, because every step below calls through env. Stopping here gives one clear
  // failure in place of a null dereference.
  ASSERT_NE(nullptr, env);
  // Each pass is self-contained: it obtains its class, tries one lookup, clears what the lookup
  // left behind and releases the class. Classes that appear in many rows are looked up again each
  // time, which costs little and keeps the rows independent.
  for (const ContractRow& row : kContract) {
    // Kept in a named variable because it is needed twice, once for the lookup and once in the
    // failure message, where the full name is more useful than the short one from the table.
    std::string cls_name = full_name(row.cls);
    jclass cls = find_contract_class(env, cls_name);
    // The helper has already recorded the failure and cleared the exception, so the row is simply
    // skipped. Going on would hand a null class to a member lookup, which JNI does not allow.
    // There is no local reference to release on this path.
    if (cls == nullptr) {
      continue;
    }
    // Starts as false so that a row counts as failed unless one of the cases below proves
    // otherwise. A kind that matched no case would thus be reported and not silently pass.
    bool resolved = false;
    // There is no default label, so compilers that check switches over enums can warn when a new
    // MemberKind is added without a lookup for it.
    switch (row.kind) {
      case MemberKind::FIELD:
        // Only whether an ID came back is of interest. The JVM initialises the class during a
        // member lookup if that has not happened yet, so a static initialiser that throws can also
        // make a row fail, even though the member itself is declared correctly.
        resolved = env->GetFieldID(cls, row.member, row.signature) != nullptr;
        break;
      case MemberKind::STATIC_FIELD:
        // Covers constants read from the class itself, such as
        // SystemSoftwareUpdateState.NO_UPDATES, whose descriptor is the type of the class that
        // declares it. Enum constants are static fields too, so they would be listed in this way.
        resolved = env->GetStaticFieldID(cls, row.member, row.signature) != nullptr;
        break;
      case MemberKind::METHOD:
        // Serves ordinary instance methods and constructors alike. For a constructor the
        // descriptor always ends in V, because JNI treats <init> as returning void; a row such as
        // (J)V on domain/BridgeState therefore asks for a constructor that takes one long.
        resolved = env->GetMethodID(cls, row.member, row.signature) != nullptr;
        break;
      case MemberKind::STATIC_METHOD:
        // Factory methods such as fromValue go through here. The return type is part of the match,
        // so (I)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/Alert; is not found if the
        // method is changed to return a supertype or an int, even when its parameters stay the
        // same.
        resolved = env->GetStaticMethodID(cls, row.member, row.signature) != nullptr;
        break;
    }
    // A failed lookup leaves NoSuchFieldError or NoSuchMethodError pending, and a failing class
    // initialiser leaves an error of its own. One check after the switch handles all four kinds,
    // and it must come before the next pass calls FindClass.
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
      // Counts a pending exception as a failure whatever the lookup returned, so clearing the
      // exception cannot hide the problem. After an ordinary miss the value is already false and
      // this changes nothing.
      resolved = false;
    }
    // Non-fatal, so the remaining rows are still checked and the reference below is still
    // released. The message has everything needed to find the row: a miss on the first ClipAction
    // field would print the full class name, then .address, then the descriptor [B and the area in
    // brackets.
    EXPECT_TRUE(resolved) << cls_name << "." << row.member << " " << row.signature << " (used by the " << row.area << ")";
    // Local references are normally freed when a native method returns to Java, which does not
    // happen between passes of this loop. JNI guarantees room for only 16 of them by default,
    // while the table has hundreds of rows, so each one is released as soon as its row is
    // finished.
    env->DeleteLocalRef(cls);
  }
}

// Compares the library's own class cache with a fresh lookup of the same names. Nothing in this
// test fills the cache, so the slots must already be set when host_env() returns. The fault it is
// mainly able to catch is a slot that holds a valid class, but the wrong one: a null check passes
// in that case, and the mistake would otherwise appear later as a member that cannot be found or
// an object of the wrong type.
TEST(JavaContract, EveryCacheVariableHoldsItsOwnClass) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  // Pins the size of the table, so adding or removing a cached class means changing this number as
  // well. It also keeps the loop honest: with a shortened or empty table, the checks below would
  // pass while covering less or nothing. The u suffix keeps the comparison between unsigned
  // values.
  ASSERT_EQ(142u, zubsdk::jni::kClassCacheSize);
  // After the assertion above, the index runs from 0 to 141. The table is walked by index with its
  // separate size constant, so that constant has to match the real number of entries or the loop
  // would miss some or read past the end.
  for (std::size_t i = 0; i < zubsdk::jni::kClassCacheSize; ++i) {
    // An entry pairs a class name with a pointer to the variable that caches the class. Because
    // the slot is a pointer, dereferencing it below reads what the variable holds at that moment
    // and not a copy taken when the table was set up.
    const zubsdk::jni::CachedClass& row = zubsdk::jni::kClassCache[i];
    // The name goes in without full_name(), unlike the names in the contract table, so cache
    // entries must already contain the complete package path in slash form. Adding the prefix here
    // would apply it twice.
    jclass expected = find_contract_class(env, row.name);
    // With no class to compare against, the slot cannot be judged. The missing name has been
    // reported by the helper, and the loop goes on to the next entry.
    if (expected == nullptr) {
      continue;
    }
    // Separates a slot that was never filled from one that holds the wrong class. It does not stop
    // the pass, so an empty slot is reported here and again by the comparison below, where a
    // non-null class can never be the same object as null.
    EXPECT_NE(nullptr, *row.slot) << row.name;
    // IsSameObject is needed because JNI handles are not object addresses: two references to one
    // class, for instance a local and a global one, may have different values, so == could fail
    // for a correct slot. The comparison is of class objects and not names, which means that a
    // class of the same name loaded by a different class loader would also fail. If the variables
    // for two classes were swapped, both entries would be reported here.
    EXPECT_TRUE(env->IsSameObject(expected, *row.slot)) << row.name;
    // Releases only the reference made in this pass, for the same reason as in the contract loop.
    // The reference in the slot belongs to the cache and has to stay valid for the code that uses
    // it, so it must not be deleted here.
    env->DeleteLocalRef(expected);
  }
}

// Checks the subtype relations that JNI itself does not enforce. A native can store an object in a
// field or pass it as an argument without the type check that the Java compiler would make, so a
// class moved out of its hierarchy would give undefined behaviour and not a clean error. For
// example, Schedule.localTime is declared as TimePattern, so a TruncatedTimePattern fits there
// only because it extends TimePatternImpl, which in turn is a TimePattern; both steps are listed
// in kAssignable.
TEST(JavaContract, HierarchyTheConvertersAssume) {
  JNIEnv* env = zub_test::host_env();
  ASSERT_NE(nullptr, env);
  // Each pair is read as subtype first, supertype second. The relation is transitive, so listing
  // LightSource under LightPoint and LightPoint under Device also establishes LightSource under
  // Device without a third entry.
  for (const auto& pair : kAssignable) {
    // Both classes are looked up before either result is tested, so if both names are wrong, one
    // run reports both. The helper clears the exception from a first miss, which is what makes the
    // second lookup permissible.
    jclass sub = find_contract_class(env, full_name(pair.first));
    jclass super = find_contract_class(env, full_name(pair.second));
    // The relation is tested only when both ends exist. A missing class is already a recorded
    // failure, so skipping the check does not let the pair pass unnoticed.
    if (sub != nullptr && super != nullptr) {
      // The argument order matters: the call asks whether an object of the first class can be cast
      // to the second. With the two reversed, a correct pair such as Timer and Schedule would
      // fail, since a Schedule is not in general a Timer. The answer covers indirect superclasses
      // and interfaces as well as direct parents, so an extra class inserted between the two does
      // not break the expectation. The message uses the short names from the table, which makes
      // the pair easy to search for.
      EXPECT_TRUE(env->IsAssignableFrom(sub, super)) << pair.first << " is not a " << pair.second;
    }
    // Released on each pass because two references are created per pair, so with 25 pairs the loop
    // would otherwise build up 50, well beyond the 16 that JNI guarantees by default.
    env->DeleteLocalRef(sub);
    env->DeleteLocalRef(super);
  }
}

}  // namespace
