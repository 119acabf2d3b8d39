// JavaBridgeFixture is the host fixture of the bridge and connection
// natives: the simulator's core with the small model on loopback, and Java
// objects (a BridgeImpl, its LocalBridgeConnection made through the natives,
// recording listeners) driven through JNI from the test thread. Helpers call
// Java methods by name and signature and fail the test on a Java exception.
//
// Every test runs in a local frame of its own (JniFrameFixture); the storage
// location is a temporary folder set once per process. Waits are the Java recorders'
// timed waits (30 s each).
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <memory>
#include <string>

#include "simulator/core/BridgeSimulator.h"
#include "support/persistence/Persistence.h"
#include "test_support/TestSupport.h"
#include "test_support/java/JniFrameFixture.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace zub_test {

class JavaBridgeFixture : public JniFrameFixture {
 public:
  static constexpr const char* kWrapper = "com/tarnell/lighting/zub/sdk/wrapper/";
  static constexpr const char* kSupport = "com/tarnell/lighting/zub/sdk/wrapper/testsupport/";
  static constexpr const char* kUser = "javaUser5e31";

  JavaBridgeFixture() : JniFrameFixture(512) {}

  void SetUp() override {
    JniFrameFixture::SetUp();
    static const bool storage_set = [] {
      zubsdk_lib::Persistence::set_storage_location(make_temp_dir("java-bridge"));
      return true;
    }();
    (void)storage_set;
  }

  // Starts the simulator reporting bridge_id; with_user makes kUser known
  // to it (no pairing needed).
  void start_simulator(const std::string& bridge_id, bool with_user) {
    ASSERT_TRUE(simulator.start());
    simulator.set_bridge_id(bridge_id);
    if (with_user) {
      simulator.add_user(kUser);
    }
  }

  // ---- Java helpers -------------------------------------------------------
  jclass find(const std::string& name) {
    jclass cls = env->FindClass(name.c_str());
    check(name.c_str());
    return cls;
  }
  jobject make(const std::string& cls_name, const char* signature, ...) {
    jclass cls = find(cls_name);
    if (cls == nullptr) return nullptr;
    jmethodID constructor = env->GetMethodID(cls, "<init>", signature);
    if (!check(signature)) return nullptr;
    va_list args;
    va_start(args, signature);
    jobject made = env->NewObjectV(cls, constructor, args);
    va_end(args);
    check(cls_name.c_str());
    return made;
  }
  jmethodID method(jobject object, const char* name, const char* signature) {
    jclass cls = env->GetObjectClass(object);
    jmethodID id = env->GetMethodID(cls, name, signature);
    env->DeleteLocalRef(cls);
    check(name);
    return id;
  }
  jint call_int(jobject object, const char* name, const char* signature, ...) {
    jmethodID id = method(object, name, signature);
    if (id == nullptr) return -12345;
    va_list args;
    va_start(args, signature);
    jint value = env->CallIntMethodV(object, id, args);
    va_end(args);
    check(name);
    return value;
  }
  jlong call_long(jobject object, const char* name, const char* signature, ...) {
    jmethodID id = method(object, name, signature);
    if (id == nullptr) return -12345;
    va_list args;
    va_start(args, signature);
    jlong value = env->CallLongMethodV(object, id, args);
    va_end(args);
    check(name);
    return value;
  }
  bool call_bool(jobject object, const char* name, const char* signature, ...) {
    jmethodID id = method(object, name, signature);
    if (id == nullptr) return false;
    va_list args;
    va_start(args, signature);
    jboolean value = env->CallBooleanMethodV(object, id, args);
    va_end(args);
    check(name);
    return value == JNI_TRUE;
  }
  void call_void(jobject object, const char* name, const char* signature, ...) {
    jmethodID id = method(object, name, signature);
    if (id == nullptr) return;
    va_list args;
    va_start(args, signature);
    env->CallVoidMethodV(object, id, args);
    va_end(args);
    check(name);
  }
  jobject call_object(jobject object, const char* name, const char* signature, ...) {
    jmethodID id = method(object, name, signature);
    if (id == nullptr) return nullptr;
    va_list args;
    va_start(args, signature);
    jobject value = env->CallObjectMethodV(object, id, args);
    va_end(args);
    check(name);
    return value;
  }
  jobject static_object(const std::string& cls_name, const char* name, const char* signature, ...) {
    jclass cls = find(cls_name);
    jmethodID id = env->GetStaticMethodID(cls, name, signature);
    if (!check(name)) return nullptr;
    va_list args;
    va_start(args, signature);
    jobject value = env->CallStaticObjectMethodV(cls, id, args);
    va_end(args);
    check(name);
    return value;
  }
  jstring text(const char* value) { return zubsdk::stringutil::toJava(env, value); }
  std::string native_text(jobject value) {
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(value)));
    return native ? std::string(native.get()) : std::string("(null)");
  }
  // A Java enumeration constant by name.
  jobject constant(const std::string& cls_name, const char* name) {
    std::string signature = "Ljava/lang/String;)L" + cls_name + ";";
    return static_object(cls_name, "valueOf", ("(" + signature).c_str(), text(name));
  }
  jobject connection_type(const char* name) {
    return constant(std::string(kWrapper) + "connection/BridgeConnectionType", name);
  }
  // A return code object's number.
  int code_of(jobject java_code) { return java_code == nullptr ? -12345 : call_int(java_code, "getValue", "()I"); }

  // ---- The bridge and its local connection ---------------------------------
  jobject make_bridge(const char* identifier) {
    return make(std::string(kWrapper) + "domain/BridgeImpl", "(Ljava/lang/String;)V", text(identifier));
  }
  jlong key_of(jobject object) { return call_long(object, "getSessionKey", "()J"); }
  // Local options aimed at the simulator; user may be null (pairing).
  jobject local_options(const char* user) {
    jobject options = make(std::string(kWrapper) + "connection/LocalBridgeConnectionOptions",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                           text(simulator.get_host().c_str()), text("javaApp"), text("javaDevice"));
    if (user != nullptr) {
      call_void(options, "setUserName", "(Ljava/lang/String;)V", text(user));
    }
    return options;
  }
  jobject boxed(int value) {
    return static_object("java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;", static_cast<jint>(value));
  }
  jobject local_connection(jobject options) {
    return make(std::string(kWrapper) + "connection/LocalBridgeConnection",
                "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/LocalBridgeConnectionOptions;)V", options);
  }
  int add_connection(jobject bridge, jobject connection) {
    return call_int(bridge, "addBridgeConnection", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;)I",
                    connection);
  }
  void set_connection_callback(jobject connection, jobject callback) {
    call_void(connection, "setBridgeConnectionCallback",
              "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionInternalCallback;)V", callback);
  }
  void set_state_callback(jobject bridge, jobject callback) {
    jobject state = call_object(bridge, "getState", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;");
    ASSERT_NE(nullptr, state) << "sync the bridge first";
    call_void(state, "setUpdatedCallback", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeStateUpdatedCallback;)V",
              callback);
  }
  jobject connection_recorder() { return make(std::string(kSupport) + "RecordingConnectionCallback", "()V"); }
  jobject state_recorder() { return make(std::string(kSupport) + "RecordingStateCallback", "()V"); }
  bool await_event(jobject recorder, const char* name, int times = 1) {
    return call_bool(recorder, "await", "(Ljava/lang/String;I)Z", text(name), static_cast<jint>(times));
  }
  int count_event(jobject recorder, const char* name) {
    return call_int(recorder, "count", "(Ljava/lang/String;)I", text(name));
  }

  // Makes bridge_id's bridge with a local connection to the simulator
  // (kUser when known), both listeners set, and connects; true once
  // AUTHENTICATED was heard.
  bool connect_bridge(const char* bridge_id, const char* user) {
    bridge = make_bridge(bridge_id);
    connection = local_connection(local_options(user));
    if (add_connection(bridge, connection) != 0) return false;
    events = connection_recorder();
    states = state_recorder();
    set_connection_callback(connection, events);
    call_void(bridge, "sync", "()V");
    set_state_callback(bridge, states);
    if (call_int(connection, "connect", "()I") != 0) return false;
    return await_event(events, "AUTHENTICATED");
  }

  // True when no Java exception is pending; a pending one fails the test.
  bool check(const char* what) {
    if (!env->ExceptionCheck()) return true;
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "Java exception at " << what;
    return false;
  }

  zubsim::BridgeSimulator simulator{zubsim::BridgeModel::small()};
  jobject bridge = nullptr;
  jobject connection = nullptr;
  jobject events = nullptr;
  jobject states = nullptr;
};

}  // namespace zub_test
