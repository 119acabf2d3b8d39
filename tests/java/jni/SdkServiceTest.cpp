// The static natives of SDK, Persistence and ZubLog, called through the
// Java classes of an embedded VM: the settings there and back, the null
// bridge address, the storage location, and the log levels and format.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "src/Sdk.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/TestSupport.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Slash-separated as FindClass requires, with the trailing slash that lets class_of append a
// simple class name.
const char kSdkServiceWrapperPackage[] = "com/tarnell/lighting/zub/sdk/wrapper/";

// Helpers that look up a class and a static method by name for every call. Those that return a
// value use EXPECT, because the ASSERT macros only work in functions returning void.
class SdkServiceNatives : public zub_test::JniFrameFixture {
 protected:
  SdkServiceNatives() : JniFrameFixture(64) {}

  jclass class_of(const char* name) {
    jclass cls = env->FindClass((std::string(kSdkServiceWrapperPackage) + name).c_str());
    EXPECT_NE(nullptr, cls) << name;
    return cls;
  }
  jmethodID static_method(jclass cls, const char* name, const char* signature) {
    jmethodID method = env->GetStaticMethodID(cls, name, signature);
    EXPECT_NE(nullptr, method) << name;
    return method;
  }
  // The converted text is a char array owned by the caller, so it is held in a unique_ptr until
  // copied. A null string reads as "(null)", distinct from an empty one.
  std::string text_of(jobject text) {
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(text)));
    return native ? std::string(native.get()) : std::string("(null)");
  }
  // Works only for static methods that take no arguments and return a String, as the fixed
  // signature shows.
  std::string call_text(const char* cls_name, const char* name) {
    jclass cls = class_of(cls_name);
    jobject text = env->CallStaticObjectMethod(cls, static_method(cls, name, "()Ljava/lang/String;"));
    EXPECT_FALSE(env->ExceptionCheck()) << name;
    return text_of(text);
  }
  // Calls a one-string setter of SDK and returns its code. A null value is passed on as a Java
  // null.
  jint call_set(const char* name, const char* value) {
    jclass cls = class_of("SDK");
    jstring text = value ? env->NewStringUTF(value) : nullptr;
    jint code = env->CallStaticIntMethod(cls, static_method(cls, name, "(Ljava/lang/String;)I"), text);
    EXPECT_FALSE(env->ExceptionCheck()) << name;
    return code;
  }
  // Every call is followed by the exception check the checked JNI asks for.
  jint checked_int(jint value) {
    EXPECT_FALSE(env->ExceptionCheck());
    return value;
  }
  bool checked_bool(jboolean value) {
    EXPECT_FALSE(env->ExceptionCheck());
    return value == JNI_TRUE;
  }
  // Tag and message travel as byte arrays, not Java strings. The level is passed on unchecked, so
  // a test can also send one outside the usual range.
  void log_line(jint level, const char* tag, const char* message) {
    jclass cls = class_of("ZubLog");
    jmethodID method = static_method(cls, "logNative", "(I[B[B)V");
    env->CallStaticVoidMethod(cls, method, level, zubsdk::stringutil::StringToByteArray(env, tag),
                              zubsdk::stringutil::StringToByteArray(env, message));
    EXPECT_FALSE(env->ExceptionCheck());
  }

};

// The settings belong to the process, not to a Java object, so values set here would reach later
// tests. The two addresses are saved first and put back at the end.
TEST_F(SdkServiceNatives, SettingsReadBackWhatWasSet) {
  const std::string discovery_before = zubsdk::Sdk::get_bridge_discovery_url();
  const std::string remote_before = zubsdk::Sdk::get_remote_api_url();
  // The expected version comes from the native side, so this line need not change with a new
  // release.
  EXPECT_EQ(zubsdk::Sdk::get_version(), call_text("SDK", "getVersion"));

  struct Row {
    const char* setter;
    const char* getter;
    const char* value;
  };
  const Row rows[] = {
      {"setBridgeDiscoveryURLNative", "getBridgeDiscoveryURL", "http://127.0.0.1:8123"},
      {"setRemoteAPIURLNative", "getRemoteAPIURL", "https://127.0.0.1:8443/"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(0, call_set(row.setter, row.value)) << row.setter;
    EXPECT_EQ(row.value, call_text("SDK", row.getter)) << row.getter;
  }

  jclass sdk = class_of("SDK");
  // Address and port are set in one call and read back through two getters.
  jint code = checked_int(env->CallStaticIntMethod(
      sdk, static_method(sdk, "setProxyNative", "(Ljava/lang/String;I)I"), env->NewStringUTF("127.0.0.1"), 3128));
  EXPECT_EQ(0, code);
  EXPECT_TRUE(checked_bool(env->CallStaticBooleanMethod(sdk, static_method(sdk, "isProxySet", "()Z"))));
  EXPECT_EQ("127.0.0.1", call_text("SDK", "getProxyAddress"));
  EXPECT_EQ(3128, checked_int(env->CallStaticIntMethod(sdk, static_method(sdk, "getProxyPort", "()I"))));

  env->CallStaticVoidMethod(sdk, static_method(sdk, "clearProxySettings", "()V"));
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_FALSE(checked_bool(env->CallStaticBooleanMethod(sdk, static_method(sdk, "isProxySet", "()Z"))));
  // After clearing, the address is an empty string and not null, which text_of would show as
  // "(null)".
  EXPECT_EQ("", call_text("SDK", "getProxyAddress"));
  // Asks the native class directly, to show that the Java call changed the shared setting.
  EXPECT_FALSE(zubsdk::Sdk::proxy_is_set());

  EXPECT_EQ(0, call_set("setBridgeDiscoveryURLNative", discovery_before.c_str()));
  EXPECT_EQ(0, call_set("setRemoteAPIURLNative", remote_before.c_str()));
}

TEST_F(SdkServiceNatives, BridgeInformationOfNullIsNull) {
  jclass sdk = class_of("SDK");
  jmethodID method = static_method(
      sdk, "getBridgeInformation",
      "(Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeConfiguration;");
  // A null address must give a null result without raising a Java exception.
  EXPECT_EQ(nullptr, env->CallStaticObjectMethod(sdk, method, nullptr));
  EXPECT_FALSE(env->ExceptionCheck());
}

// The location can be set once per process, so the order of the three calls matters, and the test
// needs a process where nothing has set it before.
TEST_F(SdkServiceNatives, StorageLocationSetOnceAndRead) {
  const std::string folder = zub_test::make_temp_dir("sdk-service");
  jclass persistence = class_of("Persistence");
  jmethodID set = static_method(persistence, "setStorageLocationNative", "(Ljava/lang/String;Ljava/lang/String;)I");
  // The null folder is refused with -101 and does not use up the one allowed setting, since the
  // next call still returns 0.
  EXPECT_EQ(-101, checked_int(env->CallStaticIntMethod(persistence, set, nullptr, env->NewStringUTF("device-1"))));
  EXPECT_EQ(0, checked_int(env->CallStaticIntMethod(persistence, set, env->NewStringUTF(folder.c_str()),
                                                    env->NewStringUTF("device-1"))));
  EXPECT_EQ(folder, call_text("Persistence", "getStorageLocation"));
  // Even the same folder and device are refused the second time, with -106.
  EXPECT_EQ(-106, checked_int(env->CallStaticIntMethod(persistence, set, env->NewStringUTF(folder.c_str()),
                                                       env->NewStringUTF("device-1"))));
}

TEST_F(SdkServiceNatives, LogLevelsAndVerbatimMessages) {
  struct Row {
    jint level;
    const char* severity;
  };
  // Levels 1 to 4 each have their own severity. The values just outside, 0 and 5, are logged as
  // DEBUG.
  const Row rows[] = {{1, "ERROR"}, {2, "WARNING"}, {3, "DEBUG"}, {4, "INFO"}, {0, "DEBUG"}, {5, "DEBUG"}};
  zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_WRAPPER);
  for (const Row& row : rows) {
    log_line(row.level, "AppTag", ("level " + std::to_string(row.level)).c_str());
  }
  // The percent signs must come out unchanged, which shows that the message is not treated as a
  // format string.
  log_line(4, "Fmt", "100%s done %d");
  const auto& lines = capture.lines();
  // Six rows and the percent message make seven lines. Checking the count first keeps the indexing
  // below within range.
  ASSERT_EQ(std::size(rows) + 1, lines.size());
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(rows[i].severity, lines[i].level) << rows[i].level;
    EXPECT_NE(std::string::npos, lines[i].message.find("AppTag - level " + std::to_string(rows[i].level)))
        << lines[i].message;
  }
  EXPECT_NE(std::string::npos, lines.back().message.find("Fmt - 100%s done %d")) << lines.back().message;
}

}  // namespace
