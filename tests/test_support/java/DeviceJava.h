// Helpers of the device-native host tests: building the Java devices,
// states and callbacks, calling the natives as Java calls them, and reading
// what a recording callback saw. Every failed Java call fails the test.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <string>

#include "wrappers/java/jni/util/StringUtil.h"

namespace zub_test {
namespace device_java {

// Class names are in the slashed form FindClass expects, and each prefix ends in a slash so that a
// simple name can be appended: kLightPkg + "LightState" is a full class name. The order matters,
// as the next two are built from this one.
inline const std::string kPkg = "com/tarnell/lighting/zub/sdk/wrapper/";
inline const std::string kLightPkg = kPkg + "domain/device/light/";
inline const std::string kSensorPkg = kPkg + "domain/device/sensor/";
// A type descriptor rather than a class name: the leading L and the closing semicolon let it be
// pasted between other parameter types in a method signature.
inline const char kCallbackSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeResponseCallback;";

// Helpers over one environment; every failure of a Java call fails the test.
struct DeviceJava {
  // Borrowed, and valid only on the thread it belongs to, so a DeviceJava must not be handed to
  // another thread.
  JNIEnv* env;

  // Call it after each step that can throw: with an exception pending, most JNI functions must not
  // be called. Clearing it lets the test run on, because ADD_FAILURE records the failure without
  // returning from the caller.
  void check(const std::string& what) {
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      ADD_FAILURE() << what;
    }
  }
  // Builds an object through the constructor with this signature. The variable arguments are not
  // converted to the Java types, so each must already have the width the signature names: a J
  // needs a jlong, not an int. The signature is a plain pointer because va_start cannot work from
  // a reference. The result is a local reference that the caller holds.
  jobject make(const std::string& cls_name, const char* signature, ...) {
    jclass cls = env->FindClass(cls_name.c_str());
    check("find " + cls_name);
    jmethodID constructor = env->GetMethodID(cls, "<init>", signature);
    check("constructor of " + cls_name);
    va_list args;
    va_start(args, signature);
    jobject made = env->NewObjectV(cls, constructor, args);
    va_end(args);
    check("construct " + cls_name);
    env->DeleteLocalRef(cls);
    return made;
  }
  // A null text becomes a null Java array, which lets the builders below pass on an identifier
  // that is absent.
  jbyteArray bytes(const char* text) {
    return text == nullptr ? nullptr : zubsdk::stringutil::StringToByteArray(env, text);
  }
  // Calls a method declared by cls_name (a private native, say) on object.
  void call_void(jobject object, const std::string& cls_name, const char* name, const char* signature, ...) {
    // The method is looked up in the named class, not in the object's own, so a native declared by
    // Sensor is reached through an object of any sensor kind.
    jclass cls = env->FindClass(cls_name.c_str());
    jmethodID method = env->GetMethodID(cls, name, signature);
    check(std::string("method ") + name);
    va_list args;
    va_start(args, signature);
    env->CallVoidMethodV(object, method, args);
    va_end(args);
    check(std::string("call ") + name);
    env->DeleteLocalRef(cls);
  }
  // For methods without parameters only, since no arguments are passed on: the signature serves to
  // name the return type, as in "()Ljava/lang/String;". The result is a local reference and may be
  // null.
  jobject call_object(jobject object, const char* name, const char* signature) {
    jclass cls = env->GetObjectClass(object);
    jobject value = env->CallObjectMethod(object, env->GetMethodID(cls, name, signature));
    check(name);
    env->DeleteLocalRef(cls);
    return value;
  }
  jint call_int(jobject object, const char* name) {
    jclass cls = env->GetObjectClass(object);
    jint value = env->CallIntMethod(object, env->GetMethodID(cls, name, "()I"));
    check(name);
    env->DeleteLocalRef(cls);
    return value;
  }
  bool call_boolean(jobject object, const char* name) {
    jclass cls = env->GetObjectClass(object);
    jboolean value = env->CallBooleanMethod(object, env->GetMethodID(cls, name, "()Z"));
    check(name);
    env->DeleteLocalRef(cls);
    return value == JNI_TRUE;
  }
  // The value must be a java.lang.String or null, as the cast is unchecked. Null gives the
  // readable "(null)", so an expectation on the text can fail with a message instead of crashing.
  std::string text(jobject value) {
    if (value == nullptr) {
      return "(null)";
    }
    const char* chars = env->GetStringUTFChars(static_cast<jstring>(value), nullptr);
    // Copied before the release, after which the characters may no longer be read.
    std::string result = chars;
    env->ReleaseStringUTFChars(static_cast<jstring>(value), chars);
    return result;
  }
  std::string string_call(jobject object, const char* name) {
    return text(call_object(object, name, "()Ljava/lang/String;"));
  }
  std::string class_name(jobject object) {
    jclass cls = env->GetObjectClass(object);
    // A jclass is itself a Java object, of type java.lang.Class, so getSimpleName can be called on
    // it like any other method.
    std::string name = string_call(cls, "getSimpleName");
    env->DeleteLocalRef(cls);
    return name;
  }
  // Starts from the object's own class and sets reference fields only. The signature is the
  // field's type, such as "[B" for a byte array.
  void set_field(jobject object, const char* name, const char* signature, jobject value) {
    jclass cls = env->GetObjectClass(object);
    jfieldID field = env->GetFieldID(cls, name, signature);
    check(std::string("field ") + name);
    env->SetObjectField(object, field, value);
    env->DeleteLocalRef(cls);
  }
  // Sets a field declared by cls_name (a private one of a base class).
  void set_declared_field(jobject object, const std::string& cls_name, const char* name, const char* signature,
                          jobject value) {
    jclass cls = env->FindClass(cls_name.c_str());
    jfieldID field = env->GetFieldID(cls, name, signature);
    check(std::string("field ") + name);
    env->SetObjectField(object, field, value);
    env->DeleteLocalRef(cls);
  }
  // Reads what set_declared_field writes: a reference field looked up in the class that declares
  // it. A field holding null gives nullptr, which is no failure.
  jobject get_declared_field(jobject object, const std::string& cls_name, const char* name, const char* signature) {
    jclass cls = env->FindClass(cls_name.c_str());
    jfieldID field = env->GetFieldID(cls, name, signature);
    check(std::string("field ") + name);
    jobject value = env->GetObjectField(object, field);
    env->DeleteLocalRef(cls);
    return value;
  }
  // Runs the constructor, so each call gives a new object, and two boxes of the same value are
  // equal without being the same reference.
  jobject boxed_integer(int value) { return make("java/lang/Integer", "(I)V", static_cast<jint>(value)); }
  jobject boxed_boolean(bool value) { return make("java/lang/Boolean", "(Z)V", value ? JNI_TRUE : JNI_FALSE); }
  // Looked up on the List interface, so it works for whichever implementation a native returns. An
  // index outside the list throws in Java, which check() turns into a test failure.
  jobject list_element(jobject list, int index) {
    jclass list_class = env->FindClass("java/util/List");
    jobject element =
        env->CallObjectMethod(list, env->GetMethodID(list_class, "get", "(I)Ljava/lang/Object;"), static_cast<jint>(index));
    check("List.get");
    env->DeleteLocalRef(list_class);
    return element;
  }
  jint list_size(jobject list) {
    jclass list_class = env->FindClass("java/util/List");
    jint size = env->CallIntMethod(list, env->GetMethodID(list_class, "size", "()I"));
    check("List.size");
    env->DeleteLocalRef(list_class);
    return size;
  }

  // Devices of the Java API.
  jobject light_point(jlong key, const char* id, const char* source_id = nullptr, const char* luminaire_id = nullptr) {
    // The constructor takes only the light's own identifier. The other two are written straight
    // into their fields, and an argument left null leaves its field as the constructor set it.
    jobject light = make(kLightPkg + "LightPoint", "(J[BI)V", key, bytes(id), static_cast<jint>(0));
    if (source_id != nullptr) set_declared_field(light, kLightPkg + "LightPoint", "lsIdentifier", "[B", bytes(source_id));
    if (luminaire_id != nullptr) {
      set_declared_field(light, kLightPkg + "LightPoint", "mslIdentifier", "[B", bytes(luminaire_id));
    }
    return light;
  }
  // Here the luminaire's identifier goes in through the constructor; a null one arrives as a null
  // array.
  jobject light_source(jlong key, const char* id, const char* luminaire_id) {
    return make(kLightPkg + "LightSource", "(J[B[B)V", key, bytes(id), bytes(luminaire_id));
  }
  jobject luminaire(jlong key, const char* id) { return make(kLightPkg + "MultiSourceLuminaire", "(J[B)V", key, bytes(id)); }
  // The kind is the simple name of a class in the sensor package with a constructor that takes
  // just the key. The identifier is therefore set afterwards, in the field that the base class
  // Device declares.
  jobject sensor(const std::string& kind, jlong key, const char* id) {
    jobject made = make(kSensorPkg + kind, "(J)V", key);
    set_declared_field(made, kPkg + "domain/device/Device", "identifier", "[B", bytes(id));
    return made;
  }
  jobject light_state() { return make(kLightPkg + "LightState", "()V"); }
  jobject recording_callback(int expected) {
    return make(kPkg + "testsupport/RecordingBridgeCallback", "(I)V", static_cast<jint>(expected));
  }
  jobject probing_callback(int expected, jobject watched) {
    return make(kPkg + "testsupport/ProbingBridgeCallback", "(ILjava/lang/Object;)V", static_cast<jint>(expected),
                watched);
  }
  // The recorded call's code, thread and bridge.
  jobject recorded(jobject callback, int index) {
    jclass cls = env->GetObjectClass(callback);
    jobject call = env->CallObjectMethod(
        callback,
        env->GetMethodID(cls, "call", "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingBridgeCallback$Call;"),
        static_cast<jint>(index));
    check("call(i)");
    env->DeleteLocalRef(cls);
    return call;
  }
  int recorded_code(jobject callback, int index) {
    jobject code = call_object(recorded(callback, index), "returnCode", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;");
    // A call recorded with a null return code reads as 1, so a test that expects 1 cannot tell the
    // two apart.
    return code == nullptr ? 1 : call_int(code, "getValue");
  }
  std::string recorded_thread(jobject callback, int index) {
    return string_call(recorded(callback, index), "thread");
  }
};

// The natives, called as Java calls them.
inline void light_point_update_state(DeviceJava& j, jobject light, jobject state, jobject callback, bool delta = true) {
  j.call_void(light, kLightPkg + "LightPoint", "updateStateNative",
              ("(L" + kLightPkg + "LightState;I" + kCallbackSig + "Z)V").c_str(), state, static_cast<jint>(1), callback,
              delta ? JNI_TRUE : JNI_FALSE);
}
// The closing flag is fixed to true here, while light_point_update_state lets the caller choose
// it.
inline void light_point_update_config(DeviceJava& j, jobject light, jobject config, jobject callback) {
  j.call_void(light, kLightPkg + "LightPoint", "updateConfigurationNative",
              ("(L" + kLightPkg + "LightConfiguration;I" + kCallbackSig + "Z)V").c_str(), config, static_cast<jint>(1),
              callback, JNI_TRUE);
}
inline void light_point_fetch(DeviceJava& j, jobject light, jobject callback) {
  // The std::string is needed because two character arrays cannot be joined with a plus.
  j.call_void(light, kLightPkg + "LightPoint", "fetchNative", (std::string("(I") + kCallbackSig + ")V").c_str(),
              static_cast<jint>(1), callback);
}
inline void light_point_sync(DeviceJava& j, jobject light) { j.call_void(light, kLightPkg + "LightPoint", "syncNative", "()V"); }
// The cls argument is the simple name of the light class that declares the native, such as
// "LightSource". The last parameter is an int mode, where LightPoint's native has a boolean, so
// the two signatures are not interchangeable.
inline void compound_update_state(DeviceJava& j, jobject light, const std::string& cls, jobject state, jobject callback,
                           int mode) {
  j.call_void(light, kLightPkg + cls, "updateStateNative",
              ("(L" + kLightPkg + "LightState;I" + kCallbackSig + "I)V").c_str(), state, static_cast<jint>(1), callback,
              static_cast<jint>(mode));
}
// Unlike LightPoint's native of the same name, this one ends with the callback: a trailing flag
// would make the method lookup fail.
inline void compound_update_config(DeviceJava& j, jobject light, const std::string& cls, jobject config, jobject callback) {
  j.call_void(light, kLightPkg + cls, "updateConfigurationNative",
              ("(L" + kLightPkg + "LightConfiguration;I" + kCallbackSig + ")V").c_str(), config, static_cast<jint>(1),
              callback);
}
inline void compound_sync(DeviceJava& j, jobject light, const std::string& cls) { j.call_void(light, kLightPkg + cls, "syncNative", "()V"); }
// Goes through the Sensor base class, so one helper serves each kind that sensor() builds. The
// flag is fixed to true; sensor_update_config leaves it to the caller.
inline void sensor_update_state(DeviceJava& j, jobject sensor, jobject state, jobject callback) {
  j.call_void(sensor, kSensorPkg + "Sensor", "updateStateNative",
              ("(L" + kSensorPkg + "SensorState;I" + kCallbackSig + "Z)V").c_str(), state, static_cast<jint>(1), callback,
              JNI_TRUE);
}
inline void sensor_update_config(DeviceJava& j, jobject sensor, jobject config, jobject callback, bool delta = true) {
  j.call_void(sensor, kSensorPkg + "Sensor", "updateConfigurationNative",
              ("(L" + kSensorPkg + "SensorConfiguration;I" + kCallbackSig + "Z)V").c_str(), config, static_cast<jint>(1),
              callback, delta ? JNI_TRUE : JNI_FALSE);
}
// Has the same parameters as light_point_fetch, but is looked up on Sensor.
inline void sensor_fetch(DeviceJava& j, jobject sensor, jobject callback) {
  j.call_void(sensor, kSensorPkg + "Sensor", "fetchNative", (std::string("(I") + kCallbackSig + ")V").c_str(),
              static_cast<jint>(1), callback);
}

}  // namespace device_java
}  // namespace zub_test
