// Callback sessions and the bridge session's frame in a live VM: refusals
// answered on the caller's thread, deliveries from native threads, missing
// and throwing Java callbacks, raw answers, and that thousands of deliveries
// leave no reference and no session behind.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/light/LightState.h"
#include "src/domain/object/error/HttpError.h"
#include "support/logging/Logger.h"
#include "support/network/http/HttpResponse.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/CallbackSessions.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/JniHolders.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

using zub_test::LogCapture;
namespace log = zubsdk_lib::log;
// The trailing slash lets tests append a bare class name, and the slashes instead of dots are the
// form FindClass takes.
const std::string kTestSupport = "com/tarnell/lighting/zub/sdk/wrapper/testsupport/";

// The helpers go through the inherited env, and a JNIEnv belongs to one thread, so they are called
// on the test's own thread and not inside the native threads the tests start. Tests that check the
// registry read its count before they store a session, deliver, and then compare the count with
// that baseline. Waiting for cleanup before the baseline keeps leftovers of an earlier test from
// vanishing midway and skewing the comparison.
class CallbackSessions : public zub_test::JniFrameFixture {
 protected:
  CallbackSessions() : JniFrameFixture(64) {}

  // Builds a Java object through the constructor that matches the JNI signature. The variadic
  // arguments carry no type information, so the caller must pass them with the exact width the
  // signature names, for example a jlong for J and a jint for I. The result is null when the
  // constructor threw.
  jobject make(const std::string& cls_name, const char* signature, ...) {
    jclass cls = env->FindClass(cls_name.c_str());
    EXPECT_NE(nullptr, cls) << cls_name;
    jmethodID constructor = env->GetMethodID(cls, "<init>", signature);
    va_list args;
    va_start(args, signature);
    jobject made = env->NewObjectV(cls, constructor, args);
    va_end(args);
    // A pending exception makes most further JNI calls illegal, so it is printed and cleared here,
    // and the test is marked as failed instead.
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      ADD_FAILURE() << "constructing " << cls_name;
    }
    env->DeleteLocalRef(cls);
    return made;
  }
  // Tests that call await pass the number of deliveries they are going to make. The test with
  // thousands of deliveries passes 0 and reads the count instead.
  jobject recording_callback(int expected) {
    return make(kTestSupport + "RecordingBridgeCallback", "(I)V", static_cast<jint>(expected));
  }
  // An empty identifier gives a Java bridge whose native session has no core bridge, while a
  // sixteen-digit one gives a session that has one. Either way the object has a native session
  // behind it, so a test that makes a bridge also calls close on it.
  jobject bridge(const char* identifier) {
    jstring id = zubsdk::stringutil::toJava(env, identifier);
    jobject made = make("com/tarnell/lighting/zub/sdk/wrapper/domain/BridgeImpl", "(Ljava/lang/String;)V", id);
    env->DeleteLocalRef(id);
    return made;
  }
  jint call_int(jobject object, const char* name) {
    jclass cls = env->GetObjectClass(object);
    jint value = env->CallIntMethod(object, env->GetMethodID(cls, name, "()I"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(cls);
    return value;
  }
  jlong call_long(jobject object, const char* name) {
    jclass cls = env->GetObjectClass(object);
    jlong value = env->CallLongMethod(object, env->GetMethodID(cls, name, "()J"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(cls);
    return value;
  }
  // Unlike the int and long helpers, this one prints and clears a Java exception, so a failing
  // await shows its stack trace and later JNI calls still work.
  jboolean call_boolean(jobject object, const char* name) {
    jclass cls = env->GetObjectClass(object);
    jboolean value = env->CallBooleanMethod(object, env->GetMethodID(cls, name, "()Z"));
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      ADD_FAILURE() << name;
    }
    env->DeleteLocalRef(cls);
    return value;
  }
  void call_void(jobject object, const char* name) {
    jclass cls = env->GetObjectClass(object);
    env->CallVoidMethod(object, env->GetMethodID(cls, name, "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(cls);
  }
  // The result is a new local reference that stays with the caller; the class reference is the one
  // released here.
  jobject call_object(jobject object, const char* name, const char* signature, ...) {
    jclass cls = env->GetObjectClass(object);
    jmethodID method = env->GetMethodID(cls, name, signature);
    va_list args;
    va_start(args, signature);
    jobject value = env->CallObjectMethodV(object, method, args);
    va_end(args);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(cls);
    return value;
  }
  // The recorded call's members.
  jobject recorded(jobject callback, int index) {
    // The dollar sign is part of the binary name of a nested Java class, which is what a
    // descriptor needs.
    return call_object(callback, "call", "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingBridgeCallback$Call;",
                       static_cast<jint>(index));
  }
  // The converted text is a heap array, held by a unique_ptr so that it is freed on return. A null
  // result turns into a visible placeholder, because building a std::string from a null pointer is
  // undefined.
  std::string text_of(jobject text) {
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, static_cast<jstring>(text)));
    return native ? std::string(native.get()) : std::string("(null)");
  }

};

TEST_F(CallbackSessions, RefusalAnswersAtOnceOnTheCallersThread) {
  jobject callback = recording_callback(2);
  jobject java_bridge = bridge("");
  // The two overloads differ in the bridge argument: this one passes the Java bridge on to the
  // callback, the next one has none, and the callback then sees null.
  zubsdk::jni::BridgeResponseCallbackSession::dispatch(callback, java_bridge, zubsdk::RETURN_CODE_NOT_SUPPORTED);
  zubsdk::jni::BridgeResponseCallbackSession::dispatch(callback, zubsdk::RETURN_CODE_NULL_PARAMETER);
  ASSERT_EQ(2, call_int(callback, "count"));  // no wait: both already ran
  jobject first = recorded(callback, 0);
  EXPECT_EQ("main", text_of(call_object(first, "thread", "()Ljava/lang/String;")));
  // Two JNI references to one object can have different values, so identity has to be asked of the
  // VM rather than compared with ==.
  EXPECT_TRUE(env->IsSameObject(java_bridge, call_object(first, "bridge", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;")));
  EXPECT_EQ(0, call_int(first, "responses"));
  EXPECT_EQ(0, call_int(first, "errors"));
  jobject second = recorded(callback, 1);
  EXPECT_EQ(nullptr, call_object(second, "bridge", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;"));
  call_void(java_bridge, "close");
}

TEST_F(CallbackSessions, DeliveryFromANativeThreadAndAMissingCallback) {
  jobject callback = recording_callback(1);
  zubsdk::jni::waitForSessionCleanup();
  // Read before either session is stored, so an equal count at the end means that both have left
  // the registry.
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  // The raw pointers are good for fetching the callback views, but a session ends with its
  // delivery, so neither pointer nor view may be used after the thread has run.
  auto* session = new zubsdk::jni::BridgeResponseCallbackSession(env, callback, nullptr, nullptr);
  auto* missing = new zubsdk::jni::BridgeResponseCallbackSession(env, nullptr, nullptr, nullptr);
  zubsdk::jni::storeSession(session);
  zubsdk::jni::storeSession(missing);
  zubsdk::IBridgeResponseCallback* core_view = session->get_callback();
  zubsdk::IBridgeResponseCallback* missing_view = missing->get_callback();
  LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
  // The test does not attach this thread to the VM, so the delivery has to obtain an env of its
  // own instead of using the one of the thread that created the session.
  std::thread sdk_thread([&] {
    zubsdk_lib::UniqueVectorPtr<const zubsdk::ClipResponse> responses;
    zubsdk::clip::String name("/lights/1/state/on");
    responses.push_back(new zubsdk::ClipResponse(&name));
    responses.push_back(new zubsdk::ClipResponse(&name));
    // Two responses against one error: with different sizes, swapped or merged lists would show up
    // in the counts below.
    zubsdk_lib::UniqueVectorPtr<const zubsdk::Error> errors;
    errors.push_back(new zubsdk::HttpError(500, "down"));
    (*core_view)(nullptr, zubsdk::RETURN_CODE_SUCCESS, std::move(responses), std::move(errors));
    (*missing_view)(nullptr, zubsdk::RETURN_CODE_SUCCESS, {}, {});
  });
  sdk_thread.join();
  ASSERT_TRUE(call_boolean(callback, "await"));
  jobject call = recorded(callback, 0);
  EXPECT_NE("main", text_of(call_object(call, "thread", "()Ljava/lang/String;")));
  EXPECT_EQ(2, call_int(call, "responses"));
  EXPECT_EQ(0, call_int(call, "nullResponses"));
  EXPECT_EQ(1, call_int(call, "errors"));
  // Both ended with their delivery and left the registry by themselves.
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());
  // Exactly one line is expected, from the session without a callback; the other session had one
  // to call.
  EXPECT_EQ(1u, capture.count_containing("JNI Callback reference was null, cancelling callback execution"));
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
}

TEST_F(CallbackSessions, ThrowingCallbackIsLoggedAndTheNextDeliveryWorks) {
  jobject callback = recording_callback(2);
  call_void(callback, "throwOnFirstCall");
  LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
  zubsdk::jni::waitForSessionCleanup();
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  // Each pass uses a fresh session and a fresh thread but the same Java callback. The first call
  // throws and the second must still arrive, which gives a count of 2 with a single logged
  // exception.
  for (int i = 0; i < 2; ++i) {
    auto* session = new zubsdk::jni::BridgeResponseCallbackSession(env, callback, nullptr, nullptr);
    zubsdk::jni::storeSession(session);
    zubsdk::IBridgeResponseCallback* view = session->get_callback();
    // Joining at once makes the registry check below deterministic: the delivery has returned
    // before the count is read.
    std::thread([view] { (*view)(nullptr, zubsdk::RETURN_CODE_SUCCESS, {}, {}); }).join();
    EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());  // gone with its delivery
  }
  ASSERT_TRUE(call_boolean(callback, "await"));
  EXPECT_EQ(2, call_int(callback, "count"));
  EXPECT_EQ(1u, capture.count_containing("Java exception: handleInternalCallback"));
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
}

TEST_F(CallbackSessions, RawAnswerWithAnEmptyBodyIsAZeroLengthArray) {
  jobject callback = make(kTestSupport + "RecordingRequestCallback", "()V");
  zubsdk::jni::waitForSessionCleanup();
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  auto* session = new zubsdk::jni::RequestCallbackSession(env, callback);
  zubsdk::jni::storeSession(session);
  session->setHttpRequest(nullptr);  // as the raw-request natives hand it over
  zubsdk::IRequestCallback* view = session->getRequestCallback();
  std::thread([view] {
    zubsdk_lib::HttpResponse response(204, "");
    (*view)({}, response);
  }).join();
  ASSERT_TRUE(call_boolean(callback, "await"));
  jobject response = call_object(callback, "getResponse", "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPResponse;");
  ASSERT_NE(nullptr, response);
  EXPECT_EQ(204, call_int(response, "getStatusCode"));
  // The body must be an empty array and not null, so that Java code can read its length without a
  // null check. The assertion also guards GetArrayLength, which must not be given null.
  auto body = static_cast<jbyteArray>(call_object(response, "getBody", "()[B"));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(0, env->GetArrayLength(body));
  EXPECT_EQ(0, call_int(callback, "getErrors"));
  EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());  // gone with its delivery
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
}

TEST_F(CallbackSessions, BridgeSessionCreateSyncAndDestroyTwice) {
  jobject without = bridge("");
  jlong key = call_long(without, "getSessionKey");
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(key);
  ASSERT_NE(nullptr, session);
  EXPECT_EQ(nullptr, session->getBridge());
  session.reset();

  jobject with = bridge("0246190000aabbcc");
  jlong with_key = call_long(with, "getSessionKey");
  session = zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(with_key);
  ASSERT_NE(nullptr, session);
  ASSERT_NE(nullptr, session->getBridge());
  // A shared pointer still held here would keep the session alive past the close below, and the
  // weak reference count and the lookup by key would then not show its end.
  session.reset();
  call_void(with, "sync");
  jobject state = call_object(with, "getState", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;");
  ASSERT_NE(nullptr, state);
  EXPECT_EQ(with_key, call_long(state, "getSessionKey"));
  // A second sync keeps the state object.
  call_void(with, "sync");
  EXPECT_TRUE(env->IsSameObject(state, call_object(with, "getState", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;")));

  // Taken after both syncs, so that closing is the one thing measured. Two closes must lower the
  // count by one, not by two.
  int64_t weak_before = zubsdk::jni::liveWeakGlobalRefCount();
  call_void(with, "close");
  call_void(with, "close");  // the second close is refused by the Java side
  EXPECT_EQ(weak_before - 1, zubsdk::jni::liveWeakGlobalRefCount());
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(nullptr, zubsdk::jni::findSessionByKey(with_key));
  {
    // Called again from native code, the destroy native finds no session.
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    // Calling the native method by its id goes around the guard in close, so this second destroy
    // does reach the C++ side.
    jclass cls = env->GetObjectClass(with);
    jmethodID destroy = env->GetMethodID(cls, "destroyNative", "()V");
    env->CallVoidMethod(with, destroy);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(1u, capture.count_containing("Bridge - It seems that destroy was already called - no session available"));
  }
  call_void(without, "close");
  zubsdk::jni::waitForSessionCleanup();
}

TEST_F(CallbackSessions, ThousandsOfDeliveriesLeaveNothingBehind) {
  jobject callback = recording_callback(0);
  jobject java_bridge = bridge("");
  // ASSERT_EQ returns from the enclosing function, which is this lambda, so the lambda must return
  // void and a failure ends just the current run.
  auto run = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // The deliveries run on this thread, which does not return to Java in between, so local
      // references would pile up over the loop. Popping the frame on each pass releases them.
      ASSERT_EQ(0, env->PushLocalFrame(16));
      auto* session = new zubsdk::jni::BridgeResponseCallbackSession(env, callback, java_bridge, nullptr);
      zubsdk::jni::storeSession(session);
      (*session->get_callback())(nullptr, zubsdk::RETURN_CODE_SUCCESS, {}, {});
      zubsdk::jni::BridgeResponseCallbackSession::dispatch(callback, java_bridge, zubsdk::RETURN_CODE_BUSY);
      env->PopLocalFrame(nullptr);
    }
    zubsdk::jni::cleanupSessions();
    zubsdk::jni::waitForSessionCleanup();
  };
  // A warm-up run, so that references created once on first use are already part of the baseline.
  run(100);
  long globals = zub_test::count_jni_global_refs(zub_test::host_jvm());
  int64_t binding_globals = zubsdk::jni::liveGlobalRefCount();
  int64_t weak = zubsdk::jni::liveWeakGlobalRefCount();
  std::size_t sessions = zubsdk::jni::registeredSessionCount();
  run(10000);
  // This count covers the whole VM, which may hold references of its own, hence the tolerance of
  // 50. A leak of one reference per pass would add 10000. The binding's own counters below are
  // compared exactly.
  EXPECT_LT(zub_test::count_jni_global_refs(zub_test::host_jvm()) - globals, 50);
  EXPECT_EQ(binding_globals, zubsdk::jni::liveGlobalRefCount());
  EXPECT_EQ(weak, zubsdk::jni::liveWeakGlobalRefCount());
  EXPECT_EQ(sessions, zubsdk::jni::registeredSessionCount());
  // Each pass calls back twice, once through the session and once through dispatch: (100 + 10000)
  // * 2 = 20200.
  EXPECT_EQ(20200, call_int(callback, "count"));
  call_void(java_bridge, "close");
  zubsdk::jni::waitForSessionCleanup();
}

TEST_F(CallbackSessions, DeviceSearchTwoFoundEventsAndAFinish) {
  jobject java_bridge = bridge("0246190000aabbcd");
  jlong key = call_long(java_bridge, "getSessionKey");
  jobject callback = make(kTestSupport + "RecordingFoundDevicesCallback", "()V");
  // The bridge already exists here, so its own session is in the baseline and stays registered
  // until close at the end.
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  auto* session = new zubsdk::jni::FoundDevicesCallbackSession(env, callback);
  // Ties the search to the Java bridge's session, whose state is consulted for each found device.
  // It is set before the session is stored and any event arrives.
  session->setKey(key);
  zubsdk::jni::storeSession(session);
  zubsdk::IFoundDevicesCallback* view = session;
  LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
  // Starts with the value that fails the check, so the test cannot pass unless the thread has
  // overwritten it. Reading it after join needs no further synchronization.
  bool cleanable_after_found = true;
  std::thread sdk_thread([&] {
    for (int event = 0; event < 2; ++event) {
      zubsdk_lib::UniqueVectorPtr<zubsdk::IDevice> devices;
      auto* light = new zubsdk::LightPoint();
      zubsdk::clip::String id("7");
      light->set_identifier(&id);
      devices.push_back(light);
      view->on_devices_found(nullptr, devices, {});
    }
    // Has to be read before the finish event, because that event ends the session and the pointer
    // must not be used afterwards. Found events alone must not make the session cleanable.
    cleanable_after_found = session->isCleanable();
    view->on_device_search_finished(nullptr, {});
  });
  sdk_thread.join();
  ASSERT_TRUE(call_boolean(callback, "awaitFinished"));
  EXPECT_EQ(2, call_int(callback, "foundEvents"));
  EXPECT_EQ(1, call_int(callback, "finishedEvents"));
  // The Java bridge's state knows no device yet: each is a null element.
  EXPECT_EQ(2, call_int(callback, "devices"));
  EXPECT_EQ(2, call_int(callback, "nullDevices"));
  EXPECT_FALSE(cleanable_after_found);
  EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());  // gone with the search's end
  // Two events with one light each give two unmatched devices, and so two log lines.
  EXPECT_EQ(2u, capture.count_containing("Error: Found device has no match in java bridge state: type"));
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
  call_void(java_bridge, "close");
  zubsdk::jni::waitForSessionCleanup();
}

TEST_F(CallbackSessions, FetchRefreshesTheObjectBeforeTheCallback) {
  jobject java_bridge = bridge("");
  jlong key = call_long(java_bridge, "getSessionKey");
  zubsdk::clip::String id("3");
  auto* fetched = new zubsdk::LightPoint();
  fetched->set_identifier(&id);
  zubsdk::LightState state;
  const zubsdk::clip::Integer bri(12);
  state.set_brightness(&bri);
  fetched->set_state(&state);
  // The fetched Java light of the bridge's session (its key), still
  // without a state; the callback notes whether it had one when it ran.
  jbyteArray java_id = zubsdk::stringutil::StringToByteArray(env, "3");
  // The key is passed as a jlong, matching J in the signature. It ties this Java light to the
  // bridge's session.
  jobject light = make("com/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightPoint", "(J[BI)V", key, java_id,
                       static_cast<jint>(0));
  jobject callback = make(kTestSupport + "ProbingBridgeCallback", "(ILjava/lang/Object;)V", static_cast<jint>(1), light);
  // Takes both sides of the refresh: the fetched native light that has a state, and the Java light
  // that is to receive it. No key is set on the session itself.
  auto* session = new zubsdk::jni::FetchResponseCallbackSession(env, callback, nullptr, nullptr, fetched, light);
  zubsdk::jni::storeSession(session);
  zubsdk::IBridgeResponseCallback* view = session->get_callback();
  LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
  std::thread([view] { (*view)(nullptr, zubsdk::RETURN_CODE_SUCCESS, {}, {}); }).join();
  ASSERT_TRUE(call_boolean(callback, "await"));
  // The callback noted this while it was running, so true means that the state had been copied
  // into the Java light before the callback was called, not merely by the end of the delivery.
  EXPECT_TRUE(call_boolean(callback, "didWatchedHaveState"));
  // The test handed the key over through the Java light alone, so this line shows that the
  // delivery worked with the right bridge session.
  EXPECT_EQ(1u, capture.count_containing("working with session key " + std::to_string(key)));
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
  call_void(java_bridge, "close");
  zubsdk::jni::waitForSessionCleanup();
}

}  // namespace
