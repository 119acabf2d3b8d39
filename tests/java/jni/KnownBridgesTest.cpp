// The KnownBridges natives through the Java class, after a native pairing
// with the simulator on loopback recorded a bridge: the Java list with its
// times in milliseconds, the stored model and user name by id, the refusals
// of a null id, and forgetting every bridge.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>

#include "src/connection/bridgeconnection/BridgeConnectionPersistence.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/knownbridges/KnownBridges.h"
#include "test_support/e2e/ConnectedBridge.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// Checks what the Java class reports and changes against the native store of known bridges. One
// test pairs with the simulator to get a real record, disconnects, reads it through Java, and only
// then removes the stored data, since the removals destroy what the earlier steps need. The other
// writes its record directly and needs no connection. Both confirm Java-side changes by asking the
// native store again.
const char kKnownBridgesClass[] = "com/tarnell/lighting/zub/sdk/wrapper/knownbridges/KnownBridges";

class KnownBridgesNatives : public zub_test::ConnectedBridge {
 protected:
  void SetUp() override {
    ConnectedBridge::SetUp();
    // A JNIEnv belongs to one thread, so the tests must use it on the thread that runs SetUp.
    env = zub_test::host_env();
    ASSERT_NE(nullptr, env);
    // Opens a frame for local references; 0 means success. References made by the helpers are not
    // deleted one by one but go together when TearDown pops the frame.
    ASSERT_EQ(0, env->PushLocalFrame(128));
    cls = env->FindClass(kKnownBridgesClass);
    ASSERT_NE(nullptr, cls);
  }
  void TearDown() override {
    // For a test that called pair() this is the second run of the base TearDown, so that function
    // has to stand being called twice.
    ConnectedBridge::TearDown();
    // TearDown runs even when SetUp stopped early, so env may still be null. Passing nullptr to
    // PopLocalFrame carries no reference out of the frame.
    if (env != nullptr) {
      env->PopLocalFrame(nullptr);
    }
  }

  // Pairs a new user with the link button pressed, as an application
  // without a stored user name does; the connection records the bridge.
  void pair() {
    // Must come before connect(), which works from these options.
    options->set_user_name("");
    simulator.press_link_button();
    // A fatal failure inside connect() returns only from connect(); the macro stops pair() as
    // well. The test wraps its call to pair() in the same way.
    ASSERT_NO_FATAL_FAILURE(connect());
    ConnectedBridge::TearDown();  // disconnected; what was recorded stays
  }

  // Calls a static Java method that takes one string and answers an object. A null id is passed on
  // as a Java null and never reaches NewStringUTF, which is how the tests exercise null ids.
  jobject call_object(const char* name, const char* signature, const char* id) {
    jstring java_id = id != nullptr ? env->NewStringUTF(id) : nullptr;
    jobject result = env->CallStaticObjectMethod(cls, env->GetStaticMethodID(cls, name, signature), java_id);
    EXPECT_FALSE(env->ExceptionCheck()) << name;
    return result;
  }
  // Same handling of a null id as call_object, for methods that answer a result code; the tests
  // expect 0 for success and -101 for a null id.
  jint call_code(const char* name, const char* id) {
    jstring java_id = id != nullptr ? env->NewStringUTF(id) : nullptr;
    jint code = env->CallStaticIntMethod(cls, env->GetStaticMethodID(cls, name, "(Ljava/lang/String;)I"), java_id);
    EXPECT_FALSE(env->ExceptionCheck()) << name;
    return code;
  }
  std::string text_of(jobject object, const char* getter) {
    jclass object_class = env->GetObjectClass(object);
    jobject value = env->CallObjectMethod(object, env->GetMethodID(object_class, getter, "()Ljava/lang/String;"));
    EXPECT_FALSE(env->ExceptionCheck()) << getter;
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(value)));
    return native ? std::string(native.get()) : std::string("(null)");
  }
  // Unwraps a Java Date to its milliseconds with getTime, so it can be compared with the native
  // time as a plain number. The getter must not answer null, because the class of the date is
  // asked next.
  jlong time_of(jobject object, const char* getter) {
    jclass object_class = env->GetObjectClass(object);
    jobject date = env->CallObjectMethod(object, env->GetMethodID(object_class, getter, "()Ljava/util/Date;"));
    EXPECT_FALSE(env->ExceptionCheck()) << getter;
    jclass date_class = env->GetObjectClass(date);
    jlong ms = env->CallLongMethod(date, env->GetMethodID(date_class, "getTime", "()J"));
    EXPECT_FALSE(env->ExceptionCheck());
    return ms;
  }
  // Asks Java again on each call, so a use after a removal sees the list as it is then.
  jobject java_list() {
    jobject list = env->CallStaticObjectMethod(cls, env->GetStaticMethodID(cls, "getAll", "()Ljava/util/List;"));
    EXPECT_FALSE(env->ExceptionCheck());
    return list;
  }
  jint list_size(jobject list) {
    jclass list_class = env->GetObjectClass(list);
    jint size = env->CallIntMethod(list, env->GetMethodID(list_class, "size", "()I"));
    EXPECT_FALSE(env->ExceptionCheck());
    return size;
  }

  JNIEnv* env = nullptr;
  // A local reference inside the frame opened by SetUp; it must not be used once TearDown has
  // popped that frame.
  jclass cls = nullptr;
};

TEST_F(KnownBridgesNatives, APairedBridgeIsListedWithItsStoredModelAndUserName) {
  ASSERT_NO_FATAL_FAILURE(pair());
  const zubsdk_lib::Vector<zubsdk::KnownBridge> native = zubsdk::KnownBridges::get_all();
  // Exactly one record is required because entry 0 is compared on both sides without searching by
  // id.
  ASSERT_EQ(1u, native.size());

  jobject list = java_list();
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1, list_size(list));
  jclass list_class = env->GetObjectClass(list);
  jobject entry = env->CallObjectMethod(list, env->GetMethodID(list_class, "get", "(I)Ljava/lang/Object;"), 0);
  ASSERT_FALSE(env->ExceptionCheck());
  ASSERT_NE(nullptr, entry);
  EXPECT_EQ(BRIDGE_ID, text_of(entry, "getUniqueId"));
  EXPECT_EQ(simulator.get_host(), text_of(entry, "getIpAddress"));
  EXPECT_EQ(native[0].get_name(), text_of(entry, "getName"));
  // Both times are whole milliseconds, so they are compared exactly.
  EXPECT_EQ(native[0].get_first_connected().get_time_ms(), time_of(entry, "getFirstConnected"));
  EXPECT_EQ(native[0].get_last_connected().get_time_ms(), time_of(entry, "getLastConnected"));

  // The stored model becomes a Java state of no bridge session, with the
  // stored lights.
  const std::unique_ptr<zubsdk::BridgeState> stored_state = zubsdk::KnownBridges::retrieve_bridge_state(BRIDGE_ID);
  ASSERT_NE(nullptr, stored_state);
  const zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> stored_lights = stored_state->get_devices(zubsdk::DOMAIN_TYPE_LIGHT);
  // With no stored lights the loop below would run zero times and prove nothing.
  ASSERT_FALSE(stored_lights.empty());
  jobject state = call_object("retrieveBridgeState",
                              "(Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;", BRIDGE_ID);
  ASSERT_NE(nullptr, state);
  jclass state_class = env->GetObjectClass(state);
  const jlong state_key = env->CallLongMethod(state, env->GetMethodID(state_class, "getSessionKey", "()J"));
  ASSERT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(0, state_key);
  // The method id is looked up once and reused for each light. The arguments are the device type
  // as an int and then the identifier.
  jmethodID get_device = env->GetMethodID(state_class, "getDevice",
                                          "(ILjava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;");
  for (const zubsdk::IDevice* light : stored_lights) {
    const char* id = light->get_identifier()->get();
    jobject java_light = env->CallObjectMethod(state, get_device, static_cast<jint>(zubsdk::DOMAIN_TYPE_LIGHT),
                                               env->NewStringUTF(id));
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_NE(nullptr, java_light) << "stored light " << id;
  }
  // An id with no stored model answers null, and call_object checks that no exception came with
  // it.
  EXPECT_EQ(nullptr, call_object("retrieveBridgeState",
                                 "(Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;",
                                 "00AA11FFFE000000"));

  // The user name the pairing stored, handed to Java as it is.
  const std::string stored = zubsdk::BridgeConnectionPersistence::retrieve_username_for_bridge_id(BRIDGE_ID);
  // Rules out an empty name, which could otherwise match an empty Java string and hide a pairing
  // that stored nothing.
  ASSERT_FALSE(stored.empty());
  jobject user = call_object("retrieveWhitelistEntry", "(Ljava/lang/String;)Ljava/lang/String;", BRIDGE_ID);
  std::unique_ptr<char[]> user_text(zubsdk::stringutil::toNative(env, static_cast<jstring>(user)));
  ASSERT_NE(nullptr, user_text);
  EXPECT_EQ(stored, user_text.get());
  EXPECT_EQ(nullptr, call_object("retrieveWhitelistEntry", "(Ljava/lang/String;)Ljava/lang/String;", nullptr));

  // Removing the model and the user name leaves the list as it is.
  EXPECT_EQ(0, call_code("removeBridgeStateNative", BRIDGE_ID));
  // The removal went through Java but is checked natively, which shows that it reached the store
  // itself.
  EXPECT_EQ(nullptr, zubsdk::KnownBridges::retrieve_bridge_state(BRIDGE_ID));
  EXPECT_EQ(0, call_code("removeWhitelistEntryNative", BRIDGE_ID));
  EXPECT_EQ(nullptr, zubsdk::KnownBridges::retrieve_whitelist_entry(BRIDGE_ID));
  EXPECT_EQ(1u, zubsdk::KnownBridges::get_all().size());

  // This method takes no id, so its signature is "()I" and call_code cannot be used for it.
  jint forget_all = env->CallStaticIntMethod(cls, env->GetStaticMethodID(cls, "forgetAllBridgesNative", "()I"));
  ASSERT_FALSE(env->ExceptionCheck());
  EXPECT_EQ(0, forget_all);
  EXPECT_EQ(0, list_size(java_list()));
}

TEST_F(KnownBridgesNatives, ANullIdReachesNoStore) {
  // Puts one record in the store directly. The refused calls then have something they could
  // wrongly remove.
  zubsdk::KnownBridges::update_bridge_connected("00AA11FFFE0000B2", "127.0.0.1", "Hall");
  for (const char* native : {"forgetBridgeNative", "removeBridgeStateNative", "removeWhitelistEntryNative"}) {
    EXPECT_EQ(-101, call_code(native, nullptr)) << native;
  }
  // Still one record after three refused calls, so none of them was taken as a request for all
  // bridges.
  EXPECT_EQ(1u, zubsdk::KnownBridges::get_all().size());
  EXPECT_EQ(nullptr, call_object("retrieveBridgeState",
                                 "(Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;",
                                 nullptr));
  // An id that is listed is forgotten.
  EXPECT_EQ(0, call_code("forgetBridgeNative", "00AA11FFFE0000B2"));
  EXPECT_EQ(0u, zubsdk::KnownBridges::get_all().size());
}

}  // namespace
