// The HTTP monitor natives with a recording Java callback: handles,
// deliveries of the masked exchange, unknown handles, and a callback that
// unregisters itself and registers another inside its call while another
// thread unregisters.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/network/http/HttpRequest.h"
#include "test_support/Watchdog.h"
#include "test_support/http/HttpCompletionRecorder.h"
#include "test_support/http/TestHttpClient.h"
#include "test_support/java/JniFrameFixture.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/util/StringUtil.h"

namespace {

// The user name is a path segment here and also a key in the canned answer's body, so one exchange
// shows whether both the URL and the body are masked before Java sees them.
const char kMonitorTestUrl[] = "http://192.0.2.30/api/s3cr3tUser/lights";
const char kMonitorClass[] = "com/tarnell/lighting/zub/sdk/wrapper/connection/HttpMonitor";
const char kRecordingMonitorClass[] = "com/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingHttpMonitor";

// SetUp resolves the Java classes and method IDs. A test then registers recording objects, runs
// exchange() and compares the lines each object kept. A test must set monitor_global itself before
// its first unregister_callback, because SetUp leaves it null.
class HttpMonitorNatives : public zub_test::JniFrameFixture {
 protected:
  HttpMonitorNatives() : JniFrameFixture(64) {}
  void SetUp() override {
    JniFrameFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // lookups below would run on an environment that may not be usable.
    if (HasFatalFailure()) return;
    monitor = env->FindClass(kMonitorClass);
    recording = env->FindClass(kRecordingMonitorClass);
    // Both classes are checked before any method lookup, since JNI does not accept a null class
    // there.
    ASSERT_NE(nullptr, monitor);
    ASSERT_NE(nullptr, recording);
    register_method = env->GetStaticMethodID(
        monitor, "registerCallback", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/HttpMonitorCallback;)J");
    unregister_method = env->GetStaticMethodID(monitor, "unregisterCallback", "(J)V");
    client.reset();
    client.set_answer(kMonitorTestUrl, zub_test::TestHttpAnswer::ok(200, R"({"whitelist":{"s3cr3tUser":{}}})"));
  }

  jobject new_recording() {
    jobject object = env->NewObject(recording, env->GetMethodID(recording, "<init>", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    return object;
  }
  // This uses the fixture's env, so call it only on the test's own thread. unregister_callback
  // takes an environment and can run on another one.
  jlong register_callback(jobject callback) {
    jlong handle = env->CallStaticLongMethod(monitor, register_method, callback);
    EXPECT_FALSE(env->ExceptionCheck());
    return handle;
  }
  // A JNIEnv belongs to one thread, so the caller passes its own. The class comes from
  // monitor_global because a local reference is not valid on another thread, while the method ID
  // may be shared.
  void unregister_callback(JNIEnv* on, jlong handle) {
    on->CallStaticVoidMethod(monitor_global, unregister_method, handle);
    EXPECT_FALSE(on->ExceptionCheck());
  }
  // The recorded lines sorted: the order in which an exchange's request and
  // answer notices reach Java is not fixed (a ThreadSanitizer run saw the
  // answer first).
  std::string sorted_lines_of(jobject callback) {
    // After sorting, answers come before requests, because "200 ..." starts with a digit and "PUT
    // ..." with a letter. The expected strings in the tests rely on that order.
    std::istringstream text(lines_of(callback));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
  }
  std::string lines_of(jobject callback) {
    auto text = static_cast<jstring>(
        env->CallObjectMethod(callback, env->GetMethodID(recording, "lines", "()Ljava/lang/String;")));
    EXPECT_FALSE(env->ExceptionCheck());
    // The conversion hands over a heap array that the unique_ptr frees. It gives null for a null
    // Java string, which shows up as "(null)" in a failed comparison.
    std::unique_ptr<char[]> native(zubsdk::stringutil::toNative(env, text));
    return native ? native.get() : "(null)";
  }
  // ASSERT_TRUE needs a function returning void, and its failure leaves only this function: the
  // calling test goes on to its own checks.
  static void exchange() {
    zubsdk_lib::HttpRequest request(kMonitorTestUrl, 1, 1, 1);
    zub_test::HttpCompletionRecorder done;
    request.do_put(R"({"on":true})", done.callback());
    ASSERT_TRUE(done.wait_for(1));
  }

  jclass monitor = nullptr;
  jclass recording = nullptr;
  jclass monitor_global = nullptr;
  jmethodID register_method = nullptr;
  jmethodID unregister_method = nullptr;
  zub_test::TestHttpClient& client = zub_test::TestHttpClient::install();
};

TEST_F(HttpMonitorNatives, SameCallbackTwiceGivesTwoHandlesAndTwoDeliveries) {
  // This test unregisters only on its own thread, so the local class reference is enough.
  monitor_global = monitor;
  jobject callback = new_recording();
  const jlong first = register_callback(callback);
  const jlong second = register_callback(callback);
  EXPECT_NE(0, first);
  EXPECT_NE(first, second);

  unregister_callback(env, 12345);  // never handed out: changes nothing
  exchange();
  const std::string request = R"(PUT http://192.0.2.30/api/***/lights {"on":true} 0)";
  const std::string response = R"(200 {"whitelist":{"***":{}}})";
  // Two registrations times one request and one answer make four lines, even though both handles
  // name the same Java object.
  EXPECT_EQ(response + "\n" + response + "\n" + request + "\n" + request, sorted_lines_of(callback));
  EXPECT_EQ(std::string::npos, lines_of(callback).find("s3cr3t"));

  unregister_callback(env, first);
  unregister_callback(env, second);
  exchange();
  // The object keeps its earlier lines, so the same four lines after a second exchange mean that
  // neither handle delivered again.
  EXPECT_EQ(response + "\n" + response + "\n" + request + "\n" + request, sorted_lines_of(callback));
}

// A null callback is refused: no observer, and the handle 0, which no
// registration hands out and unregistering ignores.
TEST_F(HttpMonitorNatives, ANullCallbackRegistersNothingAndAnswersNoHandle) {
  monitor_global = monitor;
  EXPECT_EQ(0, register_callback(nullptr));
  unregister_callback(env, 0);
  jobject callback = new_recording();
  const jlong handle = register_callback(callback);
  EXPECT_NE(0, handle);
  exchange();
  // One notice of each kind, to the one observer registered.
  const std::string request = R"(PUT http://192.0.2.30/api/***/lights {"on":true} 0)";
  const std::string response = R"(200 {"whitelist":{"***":{}}})";
  EXPECT_EQ(response + "\n" + request, sorted_lines_of(callback));
  unregister_callback(env, handle);
}

TEST_F(HttpMonitorNatives, UnregisteringInsideACallWhileAnotherThreadUnregistersEnds) {
  // A deadlock between the two unregistering threads would hang the test instead of failing it,
  // hence the watchdog around all 50 rounds.
  zub_test::Watchdog watchdog("monitor callback unregistering itself", std::chrono::seconds(60));
  monitor_global = static_cast<jclass>(env->NewGlobalRef(monitor));
  jfieldID drop = env->GetFieldID(recording, "handleToDrop", "J");
  jfieldID replacement = env->GetFieldID(recording, "replacementHandle", "J");

  for (int round = 0; round < 50; ++round) {
    jobject self_dropping = new_recording();
    const jlong own = register_callback(self_dropping);
    // The handle is known only after registering, and it must be in the object before the exchange
    // starts, so that the callback finds something to drop.
    env->SetLongField(self_dropping, drop, own);
    jobject bystander = new_recording();
    const jlong bystander_handle = register_callback(bystander);

    // The other thread spins on this flag so that its unregistering falls close to the exchange.
    // Whether the bystander still gets a notice is left open, so its lines are not checked.
    std::atomic<bool> go{false};
    std::thread other([&] {
      JNIEnv* other_env = zub_test::host_env();
      while (!go.load()) {
        std::this_thread::yield();
      }
      unregister_callback(other_env, bystander_handle);
    });
    go.store(true);
    exchange();
    // The lambda captures go and bystander_handle by reference, so the thread must end before the
    // round does.
    other.join();

    // The callback has swapped its own registration for a new one: the dropped handle reads 0 and
    // the replacement does not. The replacement is still registered and has to be removed here, or
    // observers would pile up from round to round.
    const jlong added = env->GetLongField(self_dropping, replacement);
    EXPECT_NE(0, added) << round;
    EXPECT_EQ(0, env->GetLongField(self_dropping, drop)) << round;
    unregister_callback(env, added);
    // Without these two deletions, 50 rounds would hold 100 local references.
    env->DeleteLocalRef(self_dropping);
    env->DeleteLocalRef(bystander);
  }
  env->DeleteGlobalRef(monitor_global);
}

}  // namespace
