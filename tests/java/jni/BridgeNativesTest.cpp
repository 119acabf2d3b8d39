// The bridge and connection natives in a live VM against the simulator on
// loopback: pairing through the link button with the events reaching Java,
// raw requests, heartbeats, queue options, device search, the refusal table
// of the bridge natives, the option converters both ways, the bridge
// session's listener rules and the lifetime of Java bridges.
#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "src/connection/LocalBridgeConnectionOptions.h"
#include "src/connection/RemoteBridgeConnectionOptions.h"
#include "src/connection/portalconnection/PortalConnectionOptions.h"
#include "support/logging/Logger.h"
#include "test_support/Gate.h"
#include "test_support/LogCapture.h"
#include "test_support/WaitUntil.h"
#include "test_support/Watchdog.h"
#include "test_support/java/JavaBridgeFixture.h"
#include "test_support/java/JniGlobalRefCounter.h"
#include "test_support/java/JvmHost.h"
#include "wrappers/java/jni/common/BridgeSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/connection/ConnectionConverters.h"
#include "wrappers/java/jni/core/JniHolders.h"

namespace {

using zub_test::LogCapture;
namespace log = zubsdk_lib::log;

const std::string kConnectionPackage = "com/tarnell/lighting/zub/sdk/wrapper/connection/";

// Fixture for the tests below, which drive the Java classes and check three sides: what the Java
// recorders heard, which requests the simulator logged, and which sessions and references the
// library still holds. The helpers wrap the Java calls with their type signatures. A test that
// puts its bridge into the member bridge leaves the closing to TearDown; one whose bridge is
// already closed sets the member back to null, and bridges kept in local variables are closed by
// their test.
class BridgeNatives : public zub_test::JavaBridgeFixture {
 protected:
  // The bridge is closed and its session torn down before the base fixture goes down, so the base
  // does not take its own parts away under a session that still uses them. The wait also covers
  // bridges a test closed itself.
  void TearDown() override {
    if (bridge != nullptr) {
      call_void(bridge, "close", "()V");
    }
    zubsdk::jni::waitForSessionCleanup();
    JavaBridgeFixture::TearDown();
  }
  jobject raw_recorder() { return make(std::string(kSupport) + "RecordingRequestCallback", "()V"); }
  // The count goes to the recorder's constructor; the tests here rely on the default of one
  // answer.
  jobject bridge_recorder(int expected = 1) {
    return make(std::string(kSupport) + "RecordingBridgeCallback", "(I)V", static_cast<jint>(expected));
  }
  // The code of a recorder's first answer, once it came.
  int answered_code(jobject recorder) {
    // The value -12345 is used by no row and no expectation, so an answer that does not come shows
    // up as a plain mismatch and cannot be taken for a code of the library.
    if (!call_bool(recorder, "await", "()Z")) return -12345;
    // Index 0 is the first call, whatever came after it. A test that needs to know there was just
    // one answer has to check the recorder's count itself, as the refusal table does.
    jobject call = call_object(recorder, "call",
                               "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingBridgeCallback$Call;", 0);
    return code_of(call_object(call, "returnCode", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;"));
  }
  // Does not wait: it reads call 0 directly, so it belongs after answered_code or after a check
  // that the count is already there.
  bool answered_with_bridge(jobject recorder) {
    jobject call = call_object(recorder, "call",
                               "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingBridgeCallback$Call;", 0);
    return call_object(call, "bridge", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/Bridge;") != nullptr;
  }
  // The status of a raw answer, once it came (-1 without a response).
  int raw_status(jobject recorder) {
    // Three results are told apart: -12345 when the answer did not come, -1 when the callback ran
    // without a response object, and otherwise the status in the response. A request the
    // connection refuses gives 0, because its callback does get a response object.
    if (!call_bool(recorder, "await", "()Z")) return -12345;
    jobject response =
        call_object(recorder, "getResponse", "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPResponse;");
    return response != nullptr ? call_int(response, "getStatusCode", "()I") : -1;
  }
  // Does not wait and does not check the response for null, so the tests call raw_status first and
  // look at the body afterwards.
  std::string raw_body(jobject recorder) {
    jobject response =
        call_object(recorder, "getResponse", "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPResponse;");
    auto bytes = static_cast<jbyteArray>(call_object(response, "getBody", "()[B"));
    // The converter hands over a char array that the unique_ptr frees. The string is then built up
    // to the first zero byte, which is enough for the JSON texts compared here but would cut a
    // binary body short.
    std::unique_ptr<char[]> body(zubsdk::stringutil::ByteArrayToString(env, bytes));
    return body ? std::string(body.get()) : std::string();
  }
  // The callback may be null; the request is then sent with nobody to hear its answer. The result
  // is the Java request object that can be canceled, or null when the connection refuses the
  // request.
  jobject do_get(jobject on, const char* path, jobject callback) {
    return call_object(on, "doGet",
                       "(Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/RequestCallback;)Lcom/"
                       "tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPRequest;",
                       text(path), callback);
  }
  // The name picks doPut or doPost: both take path, body and callback, so one signature serves the
  // two.
  jobject do_with_body(jobject on, const char* name, const char* path, const char* body, jobject callback) {
    return call_object(on, name,
                       "(Ljava/lang/String;Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/"
                       "RequestCallback;)Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPRequest;",
                       text(path), text(body), callback);
  }
  jobject do_delete(jobject on, const char* path, jobject callback) {
    return call_object(on, "doDelete",
                       "(Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/RequestCallback;)Lcom/"
                       "tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPRequest;",
                       text(path), callback);
  }
  // Logged requests of method whose path ends with tail.
  size_t sim_requests(const std::string& method, const std::string& tail) {
    size_t count = 0;
    for (const auto& request : simulator.get_requests()) {
      // The length is compared first because the subtraction is unsigned: for a path shorter than
      // the tail it would wrap to a huge offset, and compare throws for an offset past the end.
      // For the path "/api/u/lights" (13 characters) and the tail "/lights" (7), the comparison
      // starts at 6 and matches; "/lights/1/state" does not match that tail, since the end must
      // agree.
      if (request.method == method && request.path.size() >= tail.size() &&
          request.path.compare(request.path.size() - tail.size(), tail.size(), tail) == 0) {
        ++count;
      }
    }
    return count;
  }
  // Asks the member connection, so the test must have set it, by hand or through connect_bridge,
  // before it comes here.
  jobject heartbeat_manager() {
    return call_object(connection, "getHeartbeatManager", "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/HeartbeatManager;");
  }
  // Starts a device search of the bridge over its local connection (serials
  // may be null); the recorder that hears it.
  jobject search_devices(jobjectArray serials) {
    jobject search = make(std::string(kSupport) + "RecordingFoundDevicesCallback", "()V");
    // Returns as soon as the search was asked for; the caller waits on the recorder with
    // awaitFinished before it reads any count.
    call_void(bridge, "findNewDevices",
              "([Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;Lcom/tarnell/"
              "lighting/zub/sdk/wrapper/connection/FoundDevicesInternalCallback;)V",
              serials, connection_type("LOCAL"), search);
    return search;
  }
  // A bridge whose session is gone (closed and cleaned up).
  jobject closed_bridge() {
    jobject made = make_bridge("00AA11FFFEBB2299");
    call_void(made, "close", "()V");
    // Without this wait the session could still be on its way out, and the natives would be tested
    // against a half-closed bridge. The Java object lives on with a key that no longer leads to a
    // session.
    zubsdk::jni::waitForSessionCleanup();
    return made;
  }
};

// Walks one bridge through its whole life: pairing, heartbeats, queue options, a search, the four
// raw request kinds and the disconnect. The steps share one connection and one set of recorders,
// so counts that an earlier step may have moved are taken as a difference.
TEST_F(BridgeNatives, PairsThroughTheLinkButtonAndRunsOperationsOverTheConnection) {
  start_simulator("00AA11FFFEBB2201", false);
  bridge = make_bridge("00AA11FFFEBB2201");
  // No user name is given, so the connection has nothing to log in with and must go through the
  // link button. The other tests pass kUser and skip that part.
  connection = local_connection(local_options(nullptr));
  ASSERT_EQ(0, add_connection(bridge, connection));
  // Adding the connection ties it to the session of the bridge: from here on both Java objects
  // carry the same key, and natives called on either one find the same session.
  EXPECT_EQ(key_of(bridge), key_of(connection));
  events = connection_recorder();
  states = state_recorder();
  // Both recorders are in place before connect is called, since events start to come from other
  // threads from then on and an early one would be lost.
  set_connection_callback(connection, events);
  call_void(bridge, "sync", "()V");
  set_state_callback(bridge, states);
  ASSERT_EQ(0, call_int(connection, "connect", "()I"));

  ASSERT_TRUE(await_event(events, "LINK_BUTTON_NOT_PRESSED"));
  // The recorder keeps what it saw of the connection object handed to the callback. The checks
  // show that Java got a local connection with the key of this bridge and with its options, and
  // not an empty shell.
  jobject pressing = call_object(events, "last",
                                 "(Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/testsupport/"
                                 "RecordingConnectionCallback$Event;",
                                 text("LINK_BUTTON_NOT_PRESSED"));
  EXPECT_EQ("LocalBridgeConnection", native_text(call_object(pressing, "connectionClass", "()Ljava/lang/String;")));
  EXPECT_EQ(key_of(bridge), call_long(pressing, "connectionKey", "()J"));
  EXPECT_TRUE(call_bool(pressing, "connectionHasOptions", "()Z"));
  simulator.press_link_button();
  ASSERT_TRUE(await_event(events, "AUTHENTICATED"));
  // The full configuration is awaited on the state recorder as well, because being authenticated
  // does not yet mean the model was fetched. The name read below depends on it.
  ASSERT_TRUE(await_event(states, "FULL_CONFIG"));
  EXPECT_TRUE(call_bool(bridge, "isConnected", "()Z"));
  // The state read once the connection is authenticated. The same 4 is expected again before the
  // raw requests and in the cancel test, as the sign that the connection stayed up.
  EXPECT_EQ(4, call_int(connection, "getState", "()I"));
  // The refreshed Java bridge carries the bridge's name by now.
  EXPECT_NE("(null)", native_text(call_object(bridge, "getName", "()Ljava/lang/String;")));

  // Heartbeats through the Java manager of the connection.
  jobject manager = heartbeat_manager();
  ASSERT_NE(nullptr, manager);
  // Cache type 2 is the one whose changes arrive as LIGHTS_AND_GROUPS. When the start fails, the
  // names of the connection events heard so far are printed, which shows whether the connection
  // was lost first.
  EXPECT_EQ(0, call_int(manager, "startHeartbeat", "(II)I", 2, 1000))
      << native_text(call_object(events, "names", "()Ljava/lang/String;"));
  // Counted before the model changes, so the new event is recognised whichever poll finds the
  // change: the running heartbeat or the single one asked for below.
  const int polled_before = count_event(states, "LIGHTS_AND_GROUPS");
  simulator.update_model([](zubsim::BridgeModel& model) { model.resources["lights"]["1"]["state"]["bri"] = 17; });
  EXPECT_EQ(0, call_int(manager, "performOneHeartbeat", "(I)I", 2));
  EXPECT_TRUE(await_event(states, "LIGHTS_AND_GROUPS", polled_before + 1))
      << native_text(call_object(events, "names", "()Ljava/lang/String;"));
  EXPECT_EQ(0, call_int(manager, "stopHeartbeat", "(I)I", 2));
  // Stopping everything still answers 0 although the one heartbeat this test started was stopped a
  // line earlier.
  EXPECT_EQ(0, call_int(manager, "stopAllHeartbeats", "()I"));

  // The flags are, in order, the optimizer, ignoring sends that come too fast, and waiting for the
  // response; OptionsCrossBothWays checks that order against the native object.
  jobject queue_options = make(kConnectionPackage + "QueueOptions",
                               "(ZZZLcom/tarnell/lighting/zub/sdk/wrapper/connection/QueueOptions$CacheType;)V",
                               JNI_TRUE, JNI_FALSE, JNI_TRUE,
                               constant(kConnectionPackage + "QueueOptions$CacheType", "DIRECT"));
  EXPECT_EQ(0, call_int(bridge, "setQueueOptions", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/QueueOptions;)I",
                        queue_options));

  // A device search for serial numbers: found and finished reach Java.
  jclass string_class = find("java/lang/String");
  // The third argument of NewObjectArray is the initial element of every slot, so this one call
  // gives an array that holds the one serial number.
  jobject search = search_devices(env->NewObjectArray(1, string_class, text("1A2B3C")));
  ASSERT_TRUE(call_bool(search, "awaitFinished", "()Z"));
  EXPECT_EQ(1, call_int(search, "finishedEvents", "()I"));

  // getBridgeConnections answers one local connection object of this bridge.
  jobject list = call_object(bridge, "getBridgeConnections", "()Ljava/util/List;");
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1, call_int(list, "size", "()I"));
  jobject listed = call_object(list, "get", "(I)Ljava/lang/Object;", 0);
  jclass local_class = find(kConnectionPackage + "LocalBridgeConnection");
  // The listed object is compared by its class and its key, not by identity: the list may hold
  // another Java object for the same connection.
  EXPECT_TRUE(env->IsInstanceOf(listed, local_class));
  EXPECT_EQ(key_of(bridge), key_of(listed));

  // Checked again here so that a connection lost during the heartbeats or the search is reported
  // as that, with its events, and not as a strange status of the first raw request.
  EXPECT_EQ(4, call_int(connection, "getState", "()I")) << native_text(call_object(events, "names", "()Ljava/lang/String;"));

  // The four raw requests reach the bridge and answer with status and body.
  jobject got = raw_recorder();
  ASSERT_NE(nullptr, do_get(connection, "/lights", got));
  EXPECT_EQ(200, raw_status(got));
  // The answer for all lights is an object keyed by light number, so the quoted 1 is the key of
  // the first light.
  EXPECT_NE(std::string::npos, raw_body(got).find("\"1\""));
  jobject put = raw_recorder();
  ASSERT_NE(nullptr, do_with_body(connection, "doPut", "/lights/1/state", "{\"on\":false}", put));
  EXPECT_EQ(200, raw_status(put));
  EXPECT_NE(std::string::npos, raw_body(put).find("success"));
  // The device search above may already have posted to /lights, so the count is taken first and
  // compared as one more. The PUT and DELETE paths below are used by this step alone and can be
  // compared with a plain 1.
  const size_t posts_before = sim_requests("POST", "/lights");
  jobject posted = raw_recorder();
  ASSERT_NE(nullptr, do_with_body(connection, "doPost", "/lights", "{}", posted));
  EXPECT_EQ(200, raw_status(posted));
  EXPECT_NE(std::string::npos, raw_body(posted).find("Searching for new devices"));
  jobject deleted = raw_recorder();
  ASSERT_NE(nullptr, do_delete(connection, "/schedules/77", deleted));
  // Any real status will do for the schedule 77. The point is that the DELETE reached the bridge,
  // which is counted below, and that its answer came back to Java.
  EXPECT_GT(raw_status(deleted), 0);
  EXPECT_EQ(1u, sim_requests("PUT", "/lights/1/state"));
  EXPECT_EQ(posts_before + 1, sim_requests("POST", "/lights"));
  EXPECT_EQ(1u, sim_requests("DELETE", "/schedules/77"));
  // Without a callback the request still goes; its cancel after the answer
  // does nothing.
  jobject silent = do_get(connection, "/config", nullptr);
  ASSERT_NE(nullptr, silent);
  ASSERT_TRUE(simulator.wait_for(1, [](const zubsim::SimRequest& r) { return r.path.find("/config") != std::string::npos && r.method == "GET"; },
                                 std::chrono::seconds(10)));
  call_void(silent, "cancel", "()V");

  call_void(bridge, "disconnect", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;)V",
            connection_type("LOCAL"));
  EXPECT_TRUE(await_event(events, "DISCONNECTED"));
  EXPECT_FALSE(call_bool(bridge, "isConnected", "()Z"));
  // The recorder notes how many of its calls ran at the same time. A 1 means that the listener was
  // not entered again while a call was still running, through the whole test.
  EXPECT_EQ(1, call_int(events, "maxRunning", "()I"));
}

// Checks that connecting again and setting the same state listener again leave one connection in
// the list and one registration, which is seen from the number of events for each change.
TEST_F(BridgeNatives, ASecondConnectReusesTheConnectionAndStaysOneStateListener) {
  start_simulator("00AA11FFFEBB2202", true);
  ASSERT_TRUE(connect_bridge("00AA11FFFEBB2202", kUser));
  ASSERT_TRUE(await_event(states, "FULL_CONFIG"));
  // Connected options are kept; the second connect reuses the connection.
  call_int(connection, "connect", "()I");
  call_void(bridge, "sync", "()V");
  set_state_callback(bridge, states);  // remove, then add: still once
  jobject list = call_object(bridge, "getBridgeConnections", "()Ljava/util/List;");
  EXPECT_EQ(1, call_int(list, "size", "()I"));
  jobject manager = heartbeat_manager();
  ASSERT_NE(nullptr, manager);
  // Two changes polled one after the other: one Java event each (a second
  // registration would have doubled them).
  const int before = count_event(states, "LIGHTS_AND_GROUPS");
  // The brightness becomes 41 and then 42, so each poll finds a difference. Each event is awaited
  // before the next change is made, as two changes seen by one poll would arrive as a single
  // event.
  for (int change = 1; change <= 2; ++change) {
    simulator.update_model([change](zubsim::BridgeModel& model) { model.resources["lights"]["1"]["state"]["bri"] = 40 + change; });
    ASSERT_EQ(0, call_int(manager, "performOneHeartbeat", "(I)I", 2));
    ASSERT_TRUE(await_event(states, "LIGHTS_AND_GROUPS", before + change));
  }
  // With one registration the two changes add two events; with two registrations they would add
  // four.
  EXPECT_EQ(before + 2, count_event(states, "LIGHTS_AND_GROUPS"));
  call_void(bridge, "disconnect", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;)V",
            connection_type("LOCAL"));
  EXPECT_TRUE(await_event(events, "DISCONNECTED"));
}

// The request is canceled while the simulator still holds back its answer, and the test then shows
// that the connection goes on working for the next request.
TEST_F(BridgeNatives, CancellingADelayedRequestAnswersItsCallbackOnceAndKeepsTheConnection) {
  start_simulator("00AA11FFFEBB2204", true);
  ASSERT_TRUE(connect_bridge("00AA11FFFEBB2204", kUser));
  // Set after the connection is up, so pairing is not slowed down. The 1500 ms leave time to see
  // the request arrive and to cancel it before the answer is sent.
  simulator.set_delay(std::chrono::milliseconds(1500));
  jobject canceled = raw_recorder();
  jobject request = do_get(connection, "/lights/1", canceled);
  ASSERT_NE(nullptr, request);
  // The cancel must hit a request that is already under way. Canceling before the bridge saw it
  // would test a different path.
  ASSERT_TRUE(simulator.wait_for(1, [](const zubsim::SimRequest& r) { return r.path.find("/lights/1") != std::string::npos; },
                                 std::chrono::seconds(10)));
  call_void(request, "cancel", "()V");
  ASSERT_TRUE(call_bool(canceled, "await", "()Z"));
  jobject response =
      call_object(canceled, "getResponse", "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPResponse;");
  // A canceled request still answers its callback, and with a response object; only its status
  // tells that it did not succeed.
  ASSERT_NE(nullptr, response);
  EXPECT_NE(200, call_int(response, "getStatusCode", "()I"));
  // The delay is taken off again so that the next request answers normally and is not held back
  // for the 1500 ms.
  simulator.set_delay(std::chrono::milliseconds(0));
  // A later request answers normally; the canceled one never answers again
  // (its session is collected once it answered).
  jobject after = raw_recorder();
  do_get(connection, "/config", after);
  EXPECT_EQ(200, raw_status(after));
  call_void(request, "cancel", "()V");  // after the answer: nothing
  // Canceling one request is no reason to end the connection.
  EXPECT_EQ(4, call_int(connection, "getState", "()I")) << native_text(call_object(events, "names", "()Ljava/lang/String;"));
  EXPECT_EQ(0, count_event(events, "DISCONNECTED"));
  call_void(bridge, "disconnect", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;)V",
            connection_type("LOCAL"));
  EXPECT_TRUE(await_event(events, "DISCONNECTED"));
}

// Compares the registered sessions, the weak references counted by the library and the global
// references of the whole VM before and after 10,000 requests.
TEST_F(BridgeNatives, ManyRawRequestsLeaveNoSessionOrReferenceBehind) {
  start_simulator("00AA11FFFEBB2205", true);
  ASSERT_TRUE(connect_bridge("00AA11FFFEBB2205", kUser));
  // The order inside matters: the request is answered first, then the finished sessions are
  // collected, and only then is their destruction awaited. Collecting before the answer would
  // leave this very request behind.
  auto settle = [&] {
    // One more stored session collects the answered ones.
    jobject last = raw_recorder();
    do_get(connection, "/config", last);
    raw_status(last);
    zubsdk::jni::cleanupSessions();
    zubsdk::jni::waitForSessionCleanup();
  };
  // A first settle before the counts are taken, so that what connecting left to collect is not
  // part of the baseline.
  settle();
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  const int64_t weak_before = zubsdk::jni::liveWeakGlobalRefCount();
  const long globals_before = zub_test::count_jni_global_refs(zub_test::host_jvm());
  const int kRequests = 10000;
  for (int i = 0; i < kRequests; ++i) {
    // The test runs in native code and does not return to Java between requests, so local
    // references would pile up for the whole loop. The frame lets go of those of each round.
    ASSERT_EQ(0, env->PushLocalFrame(16));
    jobject answer = raw_recorder();
    // Even rounds carry a callback and are waited for, odd rounds carry none and run on freely:
    // 5,000 of each, so both kinds of session are tested for leaks.
    jobject request = do_get(connection, "/lights/1", (i % 2 == 0) ? answer : nullptr);
    ASSERT_NE(nullptr, request);
    if (i % 2 == 0) {
      // Any status counts as an answer here; the test is about what is left behind, not about the
      // content.
      ASSERT_GT(raw_status(answer), 0) << "request " << i;
    }
    env->PopLocalFrame(nullptr);
  }
  // The last requests without a callback may still be under way, and each
  // settle's own request session is marked cleanable just after its Java
  // callback returned: settle (each round waits for a real answer) until at
  // most one session is left over. A leak would leave thousands.
  settle();
  // The extra one is the session of the last settle, which may not be marked yet when it is
  // counted. The loop stops as soon as the count is low enough and gives up after 20 rounds,
  // leaving the check below to fail.
  for (int round = 0; round < 20 && zubsdk::jni::registeredSessionCount() > sessions_before + 1; ++round) {
    settle();
  }
  EXPECT_LE(zubsdk::jni::registeredSessionCount(), sessions_before + 1);
  // The weak references are counted by the library itself, so nothing of the VM is mixed in and
  // the count must match exactly.
  EXPECT_EQ(weak_before, zubsdk::jni::liveWeakGlobalRefCount());
  // The VM keeps a few references of its own: only a per-request leak fails.
  EXPECT_LT(zub_test::count_jni_global_refs(zub_test::host_jvm()), globals_before + 50);
  call_void(bridge, "disconnect", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;)V",
            connection_type("LOCAL"));
  EXPECT_TRUE(await_event(events, "DISCONNECTED"));
}

// Raw requests the connection refuses (a null path or body) send nothing and
// answer null; the callback hears the refusal once, at once. A connection of
// no bridge answers null as well.
TEST_F(BridgeNatives, RawRequestsTheConnectionRefusesAnswerNullAndSendNothing) {
  start_simulator("00AA11FFFEBB220E", true);
  ASSERT_TRUE(connect_bridge("00AA11FFFEBB220E", kUser));
  // One refused call. A null path or body is passed to Java as null; the two methods without a
  // body leave that member null because they do not use it.
  struct RawRefusal {
    const char* method;
    const char* path;
    const char* body;
  };
  const RawRefusal rows[] = {
      {"doGet", nullptr, nullptr},
      {"doDelete", nullptr, nullptr},
      {"doPost", nullptr, "{}"},
      {"doPost", "/lights", nullptr},
      {"doPut", nullptr, "{\"on\":true}"},
      {"doPut", "/lights/1/state", nullptr},
  };
  // All requests are counted and not those of one path, since a request with a null path has no
  // path to look for.
  const size_t requests_before = simulator.get_requests().size();
  for (const RawRefusal& row : rows) {
    SCOPED_TRACE(std::string(row.method) + " " + (row.path != nullptr ? row.path : "(null)") + " " +
                 (row.body != nullptr ? row.body : "(null)"));
    ASSERT_EQ(0, env->PushLocalFrame(32));
    jobject answer = raw_recorder();
    // doPost and doPut take a body and so have a longer signature. A method looked up with the
    // wrong signature would not be found.
    const bool with_body = std::string(row.method) == "doPost" || std::string(row.method) == "doPut";
    jobject request =
        with_body ? call_object(connection, row.method,
                                "(Ljava/lang/String;Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/"
                                "RequestCallback;)Lcom/tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPRequest;",
                                text(row.path), text(row.body), answer)
                  : call_object(connection, row.method,
                                "(Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/RequestCallback;)Lcom/"
                                "tarnell/lighting/zub/sdk/wrapper/connection/ZubHTTPRequest;",
                                text(row.path), answer);
    EXPECT_EQ(nullptr, request);
    // Answered on this thread, before the native returned: no status, one
    // error.
    EXPECT_EQ(0, raw_status(answer));
    EXPECT_EQ(1, call_int(answer, "getErrors", "()I"));
    env->PopLocalFrame(nullptr);
  }
  // A connection object of no bridge reaches no connection.
  jobject unbound = local_connection(local_options(kUser));
  EXPECT_EQ(nullptr, do_get(unbound, "/lights", raw_recorder()));
  EXPECT_EQ(requests_before, simulator.get_requests().size());
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
}

// Cache types outside the table and intervals the manager cannot keep (a
// negative one) are refused with -102 by every heartbeat native; the
// manager still takes a valid heartbeat afterwards.
TEST_F(BridgeNatives, HeartbeatValuesOutsideTheirTablesAreRefused) {
  start_simulator("00AA11FFFEBB220F", true);
  ASSERT_TRUE(connect_bridge("00AA11FFFEBB220F", kUser));
  jobject manager = heartbeat_manager();
  ASSERT_NE(nullptr, manager);
  // One refused heartbeat call. The interval is used by startHeartbeat alone; for the other two
  // methods it stands at 0 and is not passed on.
  struct HeartbeatRow {
    const char* method;
    jint cache_type;
    jint interval_ms;
  };
  // The negative intervals are paired with the valid cache type 2, so the interval is the only
  // reason to refuse those two rows. The other rows use types below and above the table, such as
  // -1 and 9, with a valid interval where one is needed.
  const HeartbeatRow rows[] = {
      {"startHeartbeat", -1, 1000},     {"startHeartbeat", 9, 1000},      {"startHeartbeat", 99, 1000},
      {"startHeartbeat", 2, -5},        {"startHeartbeat", 2, -1},        {"stopHeartbeat", -1, 0},
      {"stopHeartbeat", 42, 0},         {"performOneHeartbeat", -1, 0},   {"performOneHeartbeat", 9, 0},
  };
  for (const HeartbeatRow& row : rows) {
    SCOPED_TRACE(std::string(row.method) + " " + std::to_string(row.cache_type) + " " + std::to_string(row.interval_ms));
    const jint code = std::string(row.method) == "startHeartbeat"
                          ? call_int(manager, row.method, "(II)I", row.cache_type, row.interval_ms)
                          : call_int(manager, row.method, "(I)I", row.cache_type);
    EXPECT_EQ(-102, code);
  }
  // The refused starts, two of them for this same type, must not have left the manager in a state
  // that blocks a proper one. The heartbeat is stopped again at once.
  EXPECT_EQ(0, call_int(manager, "startHeartbeat", "(II)I", 2, 1000));
  EXPECT_EQ(0, call_int(manager, "stopAllHeartbeats", "()I"));
}

// Creates, updates and deletes through the Java bridge and checks both ends each time: the code
// the callback heard and the one request the simulator logged. The answer is awaited before
// counting, so the request is in the log by then.
TEST_F(BridgeNatives, GroupsAndSensorsChangeThroughTheConnectedBridge) {
  start_simulator("00AA11FFFEBB220A", true);
  ASSERT_TRUE(connect_bridge("00AA11FFFEBB220A", kUser));
  // The Java copy of the model is filled by this event; reading lights, groups or sensors before
  // it could find nothing.
  ASSERT_TRUE(await_event(states, "FULL_CONFIG"));
  call_void(bridge, "sync", "()V");
  jobject state = call_object(bridge, "getState", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;");
  ASSERT_NE(nullptr, state);
  // The state listener's full configuration put the lights into Java.
  EXPECT_NE(nullptr, call_object(state, "getDevice", "(ILjava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;",
                                 202, text("1")));
  // Shared by createResource and deleteResource. updateResource has one more boolean at its end
  // and so needs its own signature below.
  const char* resource_call = "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;Lcom/tarnell/"
                              "lighting/zub/sdk/wrapper/connection/BridgeConnectionType;Lcom/tarnell/lighting/zub/sdk/"
                              "wrapper/connection/BridgeResponseCallback;)V";
  // Create a group.
  jobject made = make("com/tarnell/lighting/zub/sdk/wrapper/domain/resource/Group", "(J)V", key_of(bridge));
  call_void(made, "setName", "(Ljava/lang/String;)V", text("Java room"));
  // List.of with one element is called through its Object signature, as generic types are erased
  // in the compiled method.
  jobject ids = static_object("java/util/List", "of", "(Ljava/lang/Object;)Ljava/util/List;", text("3"));
  call_void(made, "setLightIds", "(Ljava/util/List;)V", ids);
  call_void(made, "setGroupType", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupType;)V",
            constant("com/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupType", "LIGHT_GROUP"));
  jobject created = bridge_recorder();
  call_void(bridge, "createResource", resource_call, made, connection_type("LOCAL"), created);
  EXPECT_EQ(0, answered_code(created));
  EXPECT_EQ(1u, sim_requests("POST", "/groups"));
  // Update and delete the model's group 2 through its Java copy.
  jobject hall = nullptr;
  jobject groups = call_object(state, "getResources", "(I)Ljava/util/List;", 102);
  // A missing list ends the loop at once and leaves hall null, so the check after it reports both
  // a missing list and a missing group.
  for (jint i = 0; groups != nullptr && i < call_int(groups, "size", "()I"); ++i) {
    jobject group = call_object(groups, "get", "(I)Ljava/lang/Object;", i);
    if (native_text(call_object(group, "getIdentifier", "()Ljava/lang/String;")) == "2") hall = group;
  }
  ASSERT_NE(nullptr, hall);
  // Changes the Java copy only; the bridge hears of it with the PUT that updateResource sends.
  call_void(hall, "setName", "(Ljava/lang/String;)V", text("Java hall"));
  jobject updated = bridge_recorder();
  call_void(bridge, "updateResource",
            "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;Lcom/tarnell/lighting/zub/sdk/wrapper/"
            "connection/BridgeConnectionType;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeResponseCallback;Z)V",
            hall, connection_type("LOCAL"), updated, JNI_TRUE);
  EXPECT_EQ(0, answered_code(updated));
  EXPECT_EQ(1u, sim_requests("PUT", "/groups/2"));
  jobject removed = bridge_recorder();
  // The same Java object is used for the delete: it still carries the identifier 2 after its
  // update, and the request goes to /groups/2.
  call_void(bridge, "deleteResource", resource_call, hall, connection_type("LOCAL"), removed);
  EXPECT_EQ(0, answered_code(removed));
  EXPECT_EQ(1u, sim_requests("DELETE", "/groups/2"));
  // Delete a sensor of the model.
  jobject sensor = call_object(state, "getDevice", "(ILjava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;",
                               203, text("1"));
  ASSERT_NE(nullptr, sensor);
  jobject sensor_removed = bridge_recorder();
  call_void(bridge, "deleteDevice",
            "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/"
            "BridgeConnectionType;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeResponseCallback;)V",
            sensor, connection_type("LOCAL"), sensor_removed);
  EXPECT_EQ(0, answered_code(sensor_removed));
  EXPECT_EQ(1u, sim_requests("DELETE", "/sensors/1"));
  call_void(bridge, "disconnect", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;)V",
            connection_type("LOCAL"));
  EXPECT_TRUE(await_event(events, "DISCONNECTED"));
}

// A device search that finds a light the model has and one it lacks (fetched
// first), then a backup and its restore, all through the Java bridge.
TEST_F(BridgeNatives, DeviceSearchReportsFoundDevicesAndABackupIsRestored) {
  const char* const kBridgeId = "00AA11FFFEBB220B";
  start_simulator(kBridgeId, true);
  ASSERT_TRUE(connect_bridge(kBridgeId, kUser));
  ASSERT_TRUE(await_event(states, "FULL_CONFIG"));
  // Light 9 is not in the model, so the library has to fetch it by itself before it can report a
  // device. This is the full answer to that fetch.
  simulator.set_canned_answer("GET", "/lights/9",
                              R"({"state":{"on":false,"bri":1,"alert":"none","reachable":true},"type":"Dimmable light",)"
                              R"("name":"Found lamp","modelid":"ZL001","manufacturername":"Example",)"
                              R"("uniqueid":"02:00:00:00:00:00:00:09-0b","swversion":"1.0"})");
  // Light 1 is known to the model and light 9 is not, so the one search covers both cases. The
  // answers are set before the search starts, as its first look at the list may come at once.
  simulator.set_canned_answer("GET", "/lights/new",
                              R"({"1":{"name":"Known lamp"},"9":{"name":"Found lamp"},"lastscan":"2026-01-01T10:00:00"})");
  simulator.set_canned_answer("GET", "/sensors/new", R"({"lastscan":"2026-01-01T10:00:00"})");
  // Null serials ask for a search without serial numbers.
  jobject search = search_devices(nullptr);
  ASSERT_TRUE(call_bool(search, "awaitFinished", "()Z"));
  // Both lights arrive in a single found event, in the order 1 and 9, and none of them as null. A
  // null device for 9 would mean that the event was sent before the light had been fetched.
  EXPECT_EQ(1, call_int(search, "foundEvents", "()I"));
  EXPECT_EQ("1 9", native_text(call_object(search, "identifiers", "()Ljava/lang/String;")));
  EXPECT_EQ(0, call_int(search, "nullDevices", "()I"));
  EXPECT_EQ(1, call_int(search, "finishedEvents", "()I"));
  // The unknown light is fetched exactly once.
  EXPECT_EQ(1u, sim_requests("GET", "/lights/9"));

  // backup takes the connection type and the callback; restore puts the identifier of the bridge
  // in front of them.
  const char* transfer_call = "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;Lcom/tarnell/"
                              "lighting/zub/sdk/wrapper/connection/BridgeResponseCallback;)V";
  jobject backed_up = bridge_recorder();
  call_void(bridge, "backup", transfer_call, connection_type("LOCAL"), backed_up);
  EXPECT_EQ(0, answered_code(backed_up));
  EXPECT_EQ(1u, sim_requests("GET", "/backup"));
  jobject restored = bridge_recorder();
  call_void(bridge, "restore",
            "(Ljava/lang/String;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;Lcom/tarnell/"
            "lighting/zub/sdk/wrapper/connection/BridgeResponseCallback;)V",
            text(kBridgeId), connection_type("LOCAL"), restored);
  EXPECT_EQ(0, answered_code(restored));
  // Every upload is collected, and the whole list is compared with a list of one. That checks in
  // one step that the restore uploaded once and that the bytes are the ones the model holds as its
  // backup.
  std::vector<std::string> uploads;
  for (const auto& request : simulator.get_requests()) {
    if (request.method == "POST" && request.path == "/backup") uploads.push_back(request.upload);
  }
  // The bridge gets back exactly the bytes it handed out.
  EXPECT_EQ(std::vector<std::string>{simulator.get_model().config.backup_data}, uploads);
  call_void(bridge, "disconnect", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;)V",
            connection_type("LOCAL"));
  EXPECT_TRUE(await_event(events, "DISCONNECTED"));
}

// One row per refused call: what is called, on which bridge, the code its
// callback hears (or the native returns) and the line written.
struct RefusalRow {
  // Selects the branch below that makes the call. It is the Java method name too, except for
  // updateResourceWithOriginal, which stands for the updateResource overload with two resources.
  const char* name;
  // NO_SESSION is a closed bridge, NO_BRIDGE one made with an empty identifier and still open, and
  // WITH_BRIDGE has a native bridge that was not connected.
  enum Target { NO_SESSION, NO_BRIDGE, WITH_BRIDGE } target;
  // The same cause does not give the same code everywhere. Without a session createResource
  // answers -3, updateConfiguration -202, createDevice -102 and findNewDevices -101, so each
  // method has its own row.
  int code;
  const char* line;  // null: no line is written
  // Whether the callback was handed a Java bridge along with the code. It is looked at only for
  // calls that answer through the response callback.
  bool answered_with_bridge;
};

// Runs each row against one of three bridges and checks the code, the bridge handed to the
// callback and the log. A new row with a new name also needs a branch in the chain below, or
// nothing is called for it.
TEST_F(BridgeNatives, RefusalsAnswerWithTheirCodesAndLines) {
  const RefusalRow rows[] = {
      {"createResource", RefusalRow::NO_SESSION, -3, "Invalid session, cannot continue. No bridge available.", true},
      {"createResource", RefusalRow::NO_BRIDGE, -102, "Cannot resolve resource type", true},
      {"updateResource", RefusalRow::NO_SESSION, -3, "Invalid session, cannot continue. No bridge available.", true},
      {"updateResource", RefusalRow::WITH_BRIDGE, -102, "Cannot resolve resource type", true},
      {"updateResourceWithOriginal", RefusalRow::WITH_BRIDGE, -999,
       "Update resource, with original resource - not implemented", true},
      {"deleteResource", RefusalRow::NO_SESSION, -3, "Invalid session, cannot continue. No bridge available.", true},
      {"deleteResource", RefusalRow::WITH_BRIDGE, -102, "Cannot resolve resource type", true},
      {"updateConfiguration", RefusalRow::NO_SESSION, -202, "Invalid session, cannot continue. No bridge available.", true},
      {"updateConfiguration", RefusalRow::NO_BRIDGE, -202, "Bridge not available in connection.", true},
      {"createDevice", RefusalRow::NO_SESSION, -102, "Invalid session, cannot continue. No bridge available.", true},
      {"createDevice", RefusalRow::NO_BRIDGE, -102, "Invalid session, cannot continue. No bridge available.", true},
      {"createDevice", RefusalRow::WITH_BRIDGE, -101, "Create device: only a sensor can be created", true},
      {"deleteDevice", RefusalRow::WITH_BRIDGE, -101, "parameter Device was null, cannot delete device", true},
      {"findNewDevices", RefusalRow::NO_SESSION, -101,
       "Session has not been found for this bridge, therefore find new devices will not continue.", false},
      {"findNewDevices", RefusalRow::NO_BRIDGE, -3, "Bridge not found in session, therefore will not continue", false},
      {"updateFirmware", RefusalRow::NO_SESSION, -101,
       "Session has not been found for this bridge, therefore find new devices will not continue.", false},
      {"updateFirmware", RefusalRow::NO_BRIDGE, -3, "Bridge not found in session, therefore will not continue", false},
      {"startBackup", RefusalRow::NO_BRIDGE, -3, "Bridge not found in session, therefore will not continue", false},
      {"backup", RefusalRow::NO_SESSION, -101,
       "Session has not been found for this bridge, therefore find new devices will not continue.", false},
      {"restore", RefusalRow::NO_BRIDGE, -3, "Bridge not found in session, therefore will not continue", false},
      {"connect", RefusalRow::NO_SESSION, -202, "Invalid session, cannot continue. No bridge available.", false},
      {"connect", RefusalRow::NO_BRIDGE, -202, nullptr, false},
      {"setQueueOptions", RefusalRow::NO_BRIDGE, -3, "Invalid session, cannot continue. No bridge available.", false},
      {"setQueueType", RefusalRow::NO_SESSION, -3, "Invalid session, cannot continue. No bridge available.", false},
      {"extendFindNewDevices", RefusalRow::NO_SESSION, -101,
       "Session has not been found for this bridge, therefore find new devices will not continue.", false},
      {"extendFindNewDevices", RefusalRow::NO_BRIDGE, -3, "Bridge not found in session, therefore will not continue",
       false},
  };
  // The three bridges are made outside the frame of each row, so their references stay valid
  // through the whole table.
  jobject without_session = closed_bridge();
  jobject without_bridge = make_bridge("");
  jobject with_bridge = make_bridge("00AA11FFFEBB2203");  // a native bridge, never connected
  const char* cb_sig = "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeResponseCallback;";
  const char* type_sig = "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionType;";
  const char* resource_sig = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;";
  const char* device_sig = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;";
  for (const RefusalRow& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " target " + std::to_string(row.target));
    ASSERT_EQ(0, env->PushLocalFrame(64));
    jobject on = row.target == RefusalRow::NO_SESSION ? without_session
                 : row.target == RefusalRow::NO_BRIDGE ? without_bridge
                                                       : with_bridge;
    jobject callback = bridge_recorder();
    jobject local = connection_type("LOCAL");
    const std::string name = row.name;
    // Starts at a value no row expects, so a branch that forgets to store its result fails.
    int returned = -12345;
    bool has_callback = true;
    // A new capture for each row, limited to the wrapper component, so the count of one further
    // down belongs to this row and not to an earlier row with the same text.
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    if (name == "createResource" || name == "deleteResource") {
      call_void(on, row.name, (std::string("(") + resource_sig + type_sig + cb_sig + ")V").c_str(), nullptr, local,
                callback);
    } else if (name == "updateResource") {
      // The final Z in this signature is the boolean that updateResource has and createResource
      // and deleteResource do not.
      call_void(on, row.name, (std::string("(") + resource_sig + type_sig + cb_sig + "Z)V").c_str(), nullptr, local,
                callback, JNI_TRUE);
    } else if (name == "updateResourceWithOriginal") {
      call_void(on, "updateResource", (std::string("(") + resource_sig + resource_sig + type_sig + cb_sig + "Z)V").c_str(),
                nullptr, nullptr, local, callback, JNI_TRUE);
    } else if (name == "updateConfiguration") {
      call_void(on, row.name,
                (std::string("(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeConfiguration;") + type_sig + cb_sig +
                 "Z)V").c_str(),
                nullptr, local, callback, JNI_FALSE);
    } else if (name == "createDevice" || name == "deleteDevice") {
      call_void(on, row.name, (std::string("(") + device_sig + type_sig + cb_sig + ")V").c_str(), nullptr, local,
                callback);
    } else if (name == "findNewDevices") {
      // A search reports to another callback type, so the recorder made above is replaced by one
      // of that type.
      callback = make(std::string(kSupport) + "RecordingFoundDevicesCallback", "()V");
      call_void(on, row.name,
                (std::string("([Ljava/lang/String;") + type_sig +
                 "Lcom/tarnell/lighting/zub/sdk/wrapper/connection/FoundDevicesInternalCallback;)V").c_str(),
                nullptr, local, callback);
      // A refused search is reported as its end.
      EXPECT_TRUE(call_bool(callback, "awaitFinished", "()Z"));
      has_callback = false;
      // The search returns nothing, and this branch reads no code from its recorder. The row's own
      // code is put in to pass the common comparison; what the row really checks is the reported
      // end and the log line.
      returned = row.code;
    } else if (name == "updateFirmware" || name == "startBackup" || name == "backup") {
      call_void(on, row.name, (std::string("(") + type_sig + cb_sig + ")V").c_str(), local, callback);
    } else if (name == "restore") {
      call_void(on, row.name, (std::string("(Ljava/lang/String;") + type_sig + cb_sig + ")V").c_str(),
                text("00AA11FFFEBB2203"), local, callback);
    } else if (name == "connect") {
      // From here on the natives return their code directly, so there is no callback to look at.
      returned = call_int(on, row.name, (std::string("(") + type_sig + ")I").c_str(), local);
      has_callback = false;
    } else if (name == "setQueueOptions") {
      returned = call_int(on, row.name, "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/QueueOptions;)I",
                          make(kConnectionPackage + "QueueOptions", "()V"));
      has_callback = false;
    } else if (name == "setQueueType") {
      returned = call_int(on, row.name, "(I)I", 0);
      has_callback = false;
    } else if (name == "extendFindNewDevices") {
      returned = call_int(on, row.name, "([Ljava/lang/String;)I", nullptr);
      has_callback = false;
    }
    if (has_callback) {
      // Answered at once: no wait is needed, the count is already there.
      ASSERT_EQ(1, call_int(callback, "count", "()I"));
      EXPECT_EQ(row.code, answered_code(callback));
      // Read after the count was found to be 1, so call 0 is there.
      EXPECT_EQ(row.answered_with_bridge, answered_with_bridge(callback));
    } else {
      EXPECT_EQ(row.code, returned);
    }
    if (row.line != nullptr) {
      EXPECT_EQ(1u, capture.count_containing(row.line));
    } else {
      // A row without a line still allows messages of lower levels; just an error would fail it.
      for (const auto& line : capture.lines()) {
        EXPECT_NE("ERROR", line.level) << line.message;
      }
    }
    env->PopLocalFrame(nullptr);
  }
  // Plain questions to a bridge without a session or without a native bridge are answered with
  // false or null and do not throw.
  EXPECT_FALSE(call_bool(without_session, "isConnected", "()Z"));
  EXPECT_FALSE(call_bool(without_bridge, "isConnected", "()Z"));
  EXPECT_EQ(nullptr, call_object(without_session, "getBridgeConnections", "()Ljava/util/List;"));
  // The bridge without a session was closed when it was made. These two are local to the test, so
  // TearDown does not know of them.
  call_void(without_bridge, "close", "()V");
  call_void(with_bridge, "close", "()V");
}

// First asks the native helper for the type of objects it cannot read, then checks how the natives
// that use the type refuse them, and last what a bridge with an empty identifier answers.
TEST_F(BridgeNatives, ConnectionTypeStepsAndTheNativesThatRefuseTypeZero) {
  start_simulator("00AA11FFFEBB2206", true);
  bridge = make_bridge("00AA11FFFEBB2206");
  // The object is passed to the helper as a plain jobject, so it need not be a connection at all:
  // the first row hands in a Java string.
  struct TypeRow {
    const char* case_name;
    jobject connection;
    const char* line;
  };
  // Made from the key alone, so it belongs to the session of the bridge but carries no options.
  jobject without_options = make(kConnectionPackage + "LocalBridgeConnection", "(J)V", key_of(bridge));
  auto connection_with = [&](const char* options_class) {
    return make(kConnectionPackage + "LocalBridgeConnection",
                "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/LocalBridgeConnectionOptions;)V",
                make(std::string(kSupport) + options_class, "()V"));
  };
  // The two other steps (no "getConnectionType", no "getValue") cannot be
  // reached from Java: the field's declared type has the method, and the
  // connection type is an enumeration with its own.
  const TypeRow rows[] = {
      {"not a connection", text("plain"), "Could not find bridgeConnectionOptions in java instance"},
      {"no options", without_options, "Connection options empty"},
      {"null type", connection_with("NullTypeConnectionOptions"), "Connection type was null"},
      {"type throws", connection_with("ThrowingTypeConnectionOptions"), "Connection type was null"},
  };
  for (const TypeRow& row : rows) {
    SCOPED_TRACE(row.case_name);
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    // Called directly and not through Java, because Java's type checks would not let the string
    // through. The 0 stands for a type that could not be read.
    EXPECT_EQ(0, zubsdk::jni::BridgeConnection_GetType(env, row.connection));
    // One row has options whose type getter throws. The helper must clear that exception, since
    // most JNI calls are not allowed while one is pending.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(1u, capture.count_containing(std::string("LocalBridgeConnection - ") + row.line));
  }
  // The natives that check the type refuse type 0.
  EXPECT_EQ(-101, call_int(without_options, "connect", "()I"));
  EXPECT_EQ(-101, add_connection(bridge, without_options));
  // A remote connection object whose options say local: -101, no line.
  jobject remote_saying_local = make(kConnectionPackage + "RemoteBridgeConnection", "(J)V", key_of(bridge));
  // The class of the object and the type in its options now disagree: a remote connection with
  // local options.
  call_void(remote_saying_local, "setBridgeConnectionOptions",
            "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionOptions;)V", local_options(kUser));
  {
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    EXPECT_EQ(-101, call_int(remote_saying_local, "connect", "()I"));
    for (const auto& line : capture.lines()) {
      EXPECT_NE("ERROR", line.level) << line.message;
    }
  }
  // getConnectionOptions on the wrong type leaves the field alone.
  jobject before = call_object(remote_saying_local, "getBridgeConnectionOptions",
                               "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionOptions;");
  // The refresh is asked for through the same mismatched object. It must keep the very object it
  // had, which is checked by identity and not by equal content.
  call_void(remote_saying_local, "refreshConnectionOptions", "()V");
  EXPECT_TRUE(env->IsSameObject(before, call_object(remote_saying_local, "getBridgeConnectionOptions",
                                                    "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionOptions;")));
  // A bridge without a native bridge: no connection can be added, and a
  // connection object of its session cannot connect.
  jobject empty = make_bridge("");
  // The two refusals differ: adding a connection to a bridge without a native bridge gives -3,
  // while connecting one made with the key of its session gives -101.
  EXPECT_EQ(-3, add_connection(empty, local_connection(local_options(kUser))));
  jobject of_empty = make(kConnectionPackage + "LocalBridgeConnection", "(J)V", key_of(empty));
  call_void(of_empty, "setBridgeConnectionOptions",
            "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnectionOptions;)V", local_options(kUser));
  EXPECT_EQ(-101, call_int(of_empty, "connect", "()I"));
  call_void(empty, "close", "()V");
}

// Sends options from native to Java and back and compares each member with what went in. The
// members get different values, so two that were swapped on the way would show.
TEST_F(BridgeNatives, OptionsCrossBothWays) {
  // Local: native -> Java -> native keeps every member.
  zubsdk::LocalBridgeConnectionOptions local("127.0.0.1", "app", "device");
  local.set_user_name("localUser");
  // The order here is connect, receive, request: 5, 6 and 7 come back from the matching getters
  // below.
  local.set_all_timeouts(5, 6, 7);
  local.set_max_retry_count(2);
  local.enable_queue(false);
  // Given in lower case and read back in upper case below, as is the identifier of the remote
  // options.
  local.enable_fast_connection_mode("00aa11fffebb22cc");
  jobject java_local = zubsdk::jni::LocalBridgeConnectionOptions_N2J(env, &local);
  ASSERT_NE(nullptr, java_local);
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> back = zubsdk::jni::LocalBridgeConnectionOptions_J2N(env, java_local);
  ASSERT_NE(nullptr, back);
  EXPECT_STREQ("127.0.0.1", back->get_ip_address());
  EXPECT_STREQ("app", back->get_app_name());
  EXPECT_STREQ("device", back->get_device_name());
  EXPECT_STREQ("localUser", back->get_user_name());
  EXPECT_EQ(5, back->get_connect_timeout());
  EXPECT_EQ(6, back->get_receive_timeout());
  EXPECT_EQ(7, back->get_request_timeout());
  EXPECT_EQ(2, back->get_max_retry_count());
  EXPECT_FALSE(back->is_queue_enabled());
  EXPECT_TRUE(back->is_fast_connection_mode_enabled());
  EXPECT_STREQ("00AA11FFFEBB22CC", back->get_fast_connection_unique_id());

  // Remote.
  zubsdk::RemoteBridgeConnectionOptions remote("00aa11fffebb22cc", "account", "app://back", "appId", "appName",
                                               "deviceId", "deviceName", "clientId", "clientSecret");
  remote.set_all_timeouts(9, 10, 11);
  // The general converter is used for the remote options, so it has to find the kind of options by
  // itself in both directions; the cast below fails if it came back as another kind.
  jobject java_remote = zubsdk::jni::BridgeConnectionOptions_N2J(env, &remote);
  ASSERT_NE(nullptr, java_remote);
  std::unique_ptr<zubsdk::BridgeConnectionOptions> remote_back = zubsdk::jni::BridgeConnectionOptions_J2N(env, java_remote);
  auto* remote_copy = dynamic_cast<zubsdk::RemoteBridgeConnectionOptions*>(remote_back.get());
  ASSERT_NE(nullptr, remote_copy);
  EXPECT_STREQ("00AA11FFFEBB22CC", remote_copy->get_unique_id());
  EXPECT_STREQ("account", remote_copy->get_account_guid());
  EXPECT_STREQ("app://back", remote_copy->get_callback_url());
  EXPECT_STREQ("appId", remote_copy->get_app_id());
  EXPECT_STREQ("deviceId", remote_copy->get_device_id());
  EXPECT_STREQ("clientId", remote_copy->get_client_id());
  EXPECT_STREQ("clientSecret", remote_copy->get_client_secret());
  EXPECT_EQ(9, remote_copy->get_connect_timeout());
  EXPECT_EQ(10, remote_copy->get_receive_timeout());
  EXPECT_EQ(11, remote_copy->get_request_timeout());
  EXPECT_TRUE(remote_copy->is_queue_enabled());
  EXPECT_FALSE(remote_copy->is_fast_connection_mode_enabled());
  // Remote options that were given no user name come back with null and not with an empty text.
  EXPECT_EQ(nullptr, remote_copy->get_user_name());

  // Portal.
  zubsdk::PortalConnectionOptions portal("account", "app://back", "appId", "appName", "deviceId", "deviceName",
                                         "clientId", "clientSecret", 3, 4, 5, 1);
  jobject java_portal = zubsdk::jni::PortalConnectionOptions_N2J(env, &portal);
  // The portal constructor takes its numbers as connect 3, request 4, receive 5 and retries 1.
  // Request and receive stand the other way round than in set_all_timeouts, and the getters below
  // show that each landed in its place.
  std::unique_ptr<zubsdk::PortalConnectionOptions> portal_back = zubsdk::jni::PortalConnectionOptions_J2N(env, java_portal);
  ASSERT_NE(nullptr, portal_back);
  EXPECT_STREQ("clientSecret", portal_back->get_client_secret());
  EXPECT_STREQ("deviceName", portal_back->get_device_name());
  EXPECT_EQ(3, portal_back->get_connect_timeout());
  EXPECT_EQ(4, portal_back->get_request_timeout());
  EXPECT_EQ(5, portal_back->get_receive_timeout());
  EXPECT_EQ(1, portal_back->get_max_retry_count());

  // Only the request time-out set: only that one changes; an empty user
  // name is not set; the queue off.
  jobject partial = make(kConnectionPackage + "LocalBridgeConnectionOptions", "()V");
  call_void(partial, "setConnectionIp", "(Ljava/lang/String;)V", text("127.0.0.2"));
  call_void(partial, "setUserName", "(Ljava/lang/String;)V", text(""));
  call_void(partial, "setQueueEnabled", "(Z)V", JNI_FALSE);
  // The time-out is an Integer object, so one that was not set can be told from a number. Here the
  // request time-out alone is set and the others must keep their native defaults.
  call_void(partial, "setRequestTimeout", "(Ljava/lang/Integer;)V", boxed(20));
  std::unique_ptr<zubsdk::LocalBridgeConnectionOptions> partial_back =
      zubsdk::jni::LocalBridgeConnectionOptions_J2N(env, partial);
  // A fresh native object supplies the expected defaults, so the test does not fail when the
  // library changes them.
  zubsdk::LocalBridgeConnectionOptions defaults("127.0.0.2", "", "");
  EXPECT_EQ(20, partial_back->get_request_timeout());
  EXPECT_EQ(defaults.get_connect_timeout(), partial_back->get_connect_timeout());
  EXPECT_EQ(defaults.get_receive_timeout(), partial_back->get_receive_timeout());
  EXPECT_EQ(defaults.get_max_retry_count(), partial_back->get_max_retry_count());
  EXPECT_EQ(nullptr, partial_back->get_user_name());
  EXPECT_FALSE(partial_back->is_queue_enabled());
  EXPECT_FALSE(partial_back->is_fast_connection_mode_enabled());
  call_void(partial, "setQueueEnabled", "(Z)V", JNI_TRUE);
  // The same Java object with the queue switched on again: the false read before came from the
  // flag and is not a fixed value of the converter.
  EXPECT_TRUE(zubsdk::jni::LocalBridgeConnectionOptions_J2N(env, partial)->is_queue_enabled());
  // Fast mode off is not written to Java.
  jobject java_defaults = zubsdk::jni::LocalBridgeConnectionOptions_N2J(env, &defaults);
  EXPECT_FALSE(call_bool(java_defaults, "isFastConnectionMode", "()Z"));
  EXPECT_EQ("(null)", native_text(call_object(java_defaults, "getFastConnectionModeBridgeId", "()Ljava/lang/String;")));
  EXPECT_EQ("(null)", native_text(call_object(java_defaults, "getUserName", "()Ljava/lang/String;")));

  // Queue options: each flag and the cache type.
  struct QueueRow {
    jboolean optimizer, ignore, wait;
    const char* cache;
    zubsdk::QueueCacheType native_cache;
  };
  const QueueRow queue_rows[] = {
      {JNI_TRUE, JNI_FALSE, JNI_FALSE, "UNSET", zubsdk::QUEUE_CACHE_TYPE_UNSET},
      {JNI_FALSE, JNI_TRUE, JNI_FALSE, "AFTER_EXECUTION", zubsdk::QUEUE_CACHE_TYPE_AFTER_EXECUTION},
      {JNI_FALSE, JNI_FALSE, JNI_TRUE, "DIRECT", zubsdk::QUEUE_CACHE_TYPE_DIRECT},
      {JNI_FALSE, JNI_FALSE, JNI_FALSE, "NONE", zubsdk::QUEUE_CACHE_TYPE_NONE},
  };
  for (const QueueRow& row : queue_rows) {
    SCOPED_TRACE(row.cache);
    jobject java_queue = make(kConnectionPackage + "QueueOptions",
                              "(ZZZLcom/tarnell/lighting/zub/sdk/wrapper/connection/QueueOptions$CacheType;)V",
                              row.optimizer, row.ignore, row.wait,
                              constant(kConnectionPackage + "QueueOptions$CacheType", row.cache));
    std::unique_ptr<zubsdk::QueueOptions> native = zubsdk::jni::QueueOptions_J2N(env, java_queue);
    ASSERT_NE(nullptr, native);
    EXPECT_EQ(row.optimizer == JNI_TRUE, native->get_optimizer_enabled());
    EXPECT_EQ(row.ignore == JNI_TRUE, native->get_ignore_sending_too_fast());
    EXPECT_EQ(row.wait == JNI_TRUE, native->get_wait_for_repsonse());
    EXPECT_EQ(row.native_cache, native->get_cache_type());
  }
  EXPECT_EQ(nullptr, zubsdk::jni::QueueOptions_J2N(env, nullptr));
}

// Drives the session's listener methods directly, without a connection: events with no Java
// callback set, events from two threads at once, and an event after the bridge has left the
// registry but before its session is gone.
TEST_F(BridgeNatives, ListenerRulesForEventsWithoutCallbacksAfterDestroyAndFromTwoThreads) {
  bridge = make_bridge("00AA11FFFEBB2207");
  const jlong key = key_of(bridge);
  // The shared pointer keeps the session alive for as long as the test holds it. The last part
  // depends on that, and on when it is let go.
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(key);
  ASSERT_NE(nullptr, session);
  {
    // No Java callback yet: the info line only.
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER);
    // Fired from a new native thread and not from the thread that runs the test. The join makes
    // sure the line was written before the log is read.
    std::thread([&] { session->on_connection_event(nullptr, zubsdk::CONNECTION_EVENT_CONNECTED); }).join();
    bool info_seen = false;
    for (const auto& line : capture.lines()) {
      if (line.message.find("Callback not set for connection events and errors on session") != std::string::npos) {
        EXPECT_EQ("INFO", line.level);
        EXPECT_NE(std::string::npos, line.message.find("CONNECTION_EVENT_CONNECTED"));
        info_seen = true;
      }
      EXPECT_NE("ERROR", line.level) << line.message;
    }
    EXPECT_TRUE(info_seen);
  }
  // Two native threads: the Java listener never runs twice at once.
  events = connection_recorder();
  jobject connection_object = make(kConnectionPackage + "LocalBridgeConnection", "(J)V", key);
  set_connection_callback(connection_object, events);
  const int kEach = 200;
  // Each thread fires 200 events at the same listener, so 400 must arrive with none lost. The
  // check of maxRunning then shows that they were delivered one at a time.
  auto fire = [&] {
    for (int i = 0; i < kEach; ++i) session->on_connection_event(nullptr, zubsdk::CONNECTION_EVENT_CONNECTION_LOST);
  };
  std::thread first(fire);
  std::thread second(fire);
  first.join();
  second.join();
  EXPECT_EQ(2 * kEach, count_event(events, "CONNECTION_LOST"));
  EXPECT_EQ(1, call_int(events, "maxRunning", "()I"));

  // After destroyNative, before the cleanup: a state event reaches the set
  // Java callback with a null bridge (the test's hold keeps the session).
  // close waits for the teardown, which the hold delays: it runs on a thread
  // of its own and returns only once the hold is let go.
  call_void(bridge, "sync", "()V");
  states = state_recorder();
  set_state_callback(bridge, states);
  // A local reference is valid only in the thread that created it, so the closing thread needs a
  // global one.
  jobject closing = env->NewGlobalRef(bridge);
  std::atomic<bool> closed{false};
  std::thread closer([&] {
    // A JNIEnv belongs to one thread; the closer must get its own and cannot use the fixture's
    // env.
    JNIEnv* closer_env = zub_test::host_env();
    jclass cls = closer_env->GetObjectClass(closing);
    closer_env->CallVoidMethod(closing, closer_env->GetMethodID(cls, "close", "()V"));
    closer_env->DeleteLocalRef(cls);
    closed = true;
  });
  // The session leaves the registry first and is torn down later. Once the key finds nothing, the
  // test stands between the two, as its own hold keeps the object alive.
  ASSERT_TRUE(zub_test::wait_until([&] { return zubsdk::jni::findSessionByKey(key) == nullptr; }));
  std::thread([&] { session->on_bridge_state_updated(session->getBridge(), zubsdk::BRIDGE_STATE_UPDATED_EVENT_SCENES); })
      .join();
  ASSERT_EQ(1, call_int(states, "size", "()I"));
  // The callback is still called, but there is no Java bridge to hand to it any more.
  EXPECT_FALSE(call_bool(states, "hadBridge", "(I)Z", 0));
  // close must still be waiting here, because the session it waits for is held by this test.
  EXPECT_FALSE(closed.load());
  // Has to come before the join: close returns after the teardown, and the teardown needs this
  // hold to go. In the other order both would wait for ever.
  session.reset();
  closer.join();
  EXPECT_TRUE(closed.load());
  // The closer has ended, so nobody uses the reference any more.
  env->DeleteGlobalRef(closing);
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(nullptr, zubsdk::jni::findSessionByKey(key));
  // Already closed by the closer thread; a null member keeps TearDown from closing it again.
  bridge = nullptr;
}

// A listener that sets its session's listener (itself or another) from
// inside its own call: the call returns, and the next event reaches the new
// listener only. The listener calls hold the session's callback mutex, which
// setting a listener used to wait for: the library hung its host.
TEST_F(BridgeNatives, AListenerReplacedFromInsideItsOwnCallHangsNothing) {
  bridge = make_bridge("00AA11FFFEBB2209");
  const jlong key = key_of(bridge);
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(key);
  ASSERT_NE(nullptr, session);
  call_void(bridge, "sync", "()V");
  jobject state = call_object(bridge, "getState", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;");
  ASSERT_NE(nullptr, state);
  jobject connection_object = make(kConnectionPackage + "LocalBridgeConnection", "(J)V", key);
  // One kind of listener: the recorder set at first, the one it puts in its own place, the native
  // call that fires an event, and the name under which the event is recorded.
  struct Case {
    const char* what;
    jobject first;
    jobject next;
    std::function<void()> fire;
    const char* heard;
  };
  const jobject first_states = state_recorder();
  const jobject next_states = state_recorder();
  const jobject first_events = connection_recorder();
  const jobject next_events = connection_recorder();
  set_state_callback(bridge, first_states);
  // Arms the recorder: inside its first call it sets next_states on the same state object, which
  // is the step under test.
  call_void(first_states, "replaceOnFirstEvent",
            "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeState;Lcom/tarnell/lighting/zub/sdk/wrapper/"
            "connection/BridgeStateUpdatedCallback;)V",
            state, next_states);
  set_connection_callback(connection_object, first_events);
  call_void(first_events, "replaceOnFirstEvent",
            "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/BridgeConnection;Lcom/tarnell/lighting/zub/sdk/"
            "wrapper/connection/BridgeConnectionInternalCallback;)V",
            connection_object, next_events);
  const std::vector<Case> cases = {
      {"state listener", first_states, next_states,
       [&] { session->on_bridge_state_updated(session->getBridge(), zubsdk::BRIDGE_STATE_UPDATED_EVENT_SCENES); },
       "SCENES"},
      {"connection listener", first_events, next_events,
       [&] { session->on_connection_event(nullptr, zubsdk::CONNECTION_EVENT_CONNECTED); }, "CONNECTED"},
  };
  for (const Case& c : cases) {
    {
      // Lives for the two firings alone. A deadlock would otherwise keep the test waiting at a
      // join without a word about the cause; the text names the listener concerned.
      zub_test::Watchdog watchdog(std::string("a ") + c.what + " replaced inside its own call");
      // The first event reaches the old listener, which replaces itself while it is being called.
      // The second is fired after the first thread ended and must reach the new one. Each recorder
      // therefore ends with a size of 1; a replacement that did not take hold would give 2 and 0.
      std::thread(c.fire).join();
      std::thread(c.fire).join();
    }
    EXPECT_TRUE(call_bool(c.first, "replaced", "()Z")) << c.what;
    EXPECT_EQ(1, call_int(c.first, "size", "()I")) << c.what;
    EXPECT_EQ(1, call_int(c.next, "size", "()I")) << c.what;
    EXPECT_EQ(1, count_event(c.next, c.heard)) << c.what;
  }
  // TearDown closes the bridge, and close waits until the session is gone. A hold kept until then
  // would delay it.
  session.reset();
}

// A native thread the library attached for its first delivery stays
// attached (the same Java thread hears every later one), and each delivery
// releases its local references with its frame: after 10,000 deliveries the
// thread holds no more than after its first (one left per delivery would be
// 10,000 more, and -Xcheck:jni would warn past the frame's capacity).
TEST_F(BridgeNatives, AThreadThatDelivered10000EventsHoldsNoMoreLocalReferencesThanAfterItsFirst) {
  bridge = make_bridge("00AA11FFFEBB220A");
  const jlong key = key_of(bridge);
  std::shared_ptr<zubsdk::jni::BridgeSession> session = zubsdk::jni::getSessionByKey<zubsdk::jni::BridgeSession>(key);
  ASSERT_NE(nullptr, session);
  call_void(bridge, "sync", "()V");
  states = state_recorder();
  set_state_callback(bridge, states);
  events = connection_recorder();
  set_connection_callback(make(kConnectionPackage + "LocalBridgeConnection", "(J)V", key), events);
  // One kind of delivery: the recorder that hears it and the native call that makes it. Both kinds
  // run through the same steps.
  struct Case {
    const char* what;
    jobject recorder;
    std::function<void()> deliver;
  };
  const std::vector<Case> cases = {
      {"connection events", events,
       [&] { session->on_connection_event(nullptr, zubsdk::CONNECTION_EVENT_CONNECTION_LOST); }},
      {"bridge-state events", states,
       [&] { session->on_bridge_state_updated(session->getBridge(), zubsdk::BRIDGE_STATE_UPDATED_EVENT_SCENES); }},
  };
  const int kDeliveries = 10000;
  for (const Case& c : cases) {
    // The four gates let the two threads take turns. The deliverer stops after its first event and
    // again after its last, and each time the test counts the references while that thread stands
    // still.
    zub_test::Gate first_delivered, first_counted, all_delivered, all_counted;
    std::thread deliverer([&] {
      c.deliver();
      first_delivered.open();
      first_counted.wait(std::chrono::seconds(60));
      // Starts at 1 because the first delivery was made above, so the recorder ends with 10,000
      // calls in all.
      for (int i = 1; i < kDeliveries; ++i) c.deliver();
      all_delivered.open();
      all_counted.wait(std::chrono::seconds(60));
    });
    ASSERT_TRUE(first_delivered.wait(std::chrono::seconds(60))) << c.what;
    // The recorder knows the Java thread object of its last caller, which is how the test gets
    // hold of the deliverer for counting.
    jobject thread = call_object(c.recorder, "lastCallingThread", "()Ljava/lang/Thread;");
    const long after_first = zub_test::count_jni_local_refs(zub_test::host_jvm(), thread);
    first_counted.open();
    // The result is kept and checked after the join. Returning here with the thread still running
    // would end the whole process, as a std::thread must not be destroyed while it can be joined.
    const bool delivered = all_delivered.wait(std::chrono::seconds(600));
    const long after_all = zub_test::count_jni_local_refs(zub_test::host_jvm(), thread);
    // Until this gate opens the deliverer stays alive, so its references can still be counted.
    all_counted.open();
    deliverer.join();
    ASSERT_TRUE(delivered) << c.what;
    EXPECT_EQ(kDeliveries, call_int(c.recorder, "size", "()I")) << c.what;
    // A thread that was detached and attached again for each delivery would show up as many Java
    // threads.
    EXPECT_EQ(1, call_int(c.recorder, "callingThreadCount", "()I")) << c.what;
    // The comparison below means something only if the first count was a real one, so a negative
    // result is ruled out first.
    ASSERT_GE(after_first, 0) << c.what;
    EXPECT_LE(after_all, after_first) << c.what;
  }
  session.reset();
}

// Closing waits for the teardown, and the teardown cannot finish while a listener call is still
// running. From inside the listener close must therefore return without waiting, and the rest
// happens elsewhere.
TEST_F(BridgeNatives, ABridgeClosedInsideItsOwnListenerGoesOnTheCleanupThread) {
  start_simulator("00AA11FFFEBB2208", true);
  bridge = make_bridge("00AA11FFFEBB2208");
  const jlong key = key_of(bridge);
  connection = local_connection(local_options(kUser));
  ASSERT_EQ(0, add_connection(bridge, connection));
  events = connection_recorder();
  // The recorder closes the bridge inside its first event, whichever that is, so the test waits
  // for a size of 1 and not for a named event.
  call_void(events, "closeOnFirstEvent", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/BridgeImpl;)V", bridge);
  set_connection_callback(connection, events);
  ASSERT_EQ(0, call_int(connection, "connect", "()I"));
  ASSERT_TRUE(call_bool(events, "awaitSize", "(I)Z", 1));
  // Shows that the close inside the callback came back to the listener and did not lock up.
  EXPECT_TRUE(call_bool(events, "closeReturned", "()Z"));
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(nullptr, zubsdk::jni::findSessionByKey(key));
  // Nothing reaches Java once the session is gone.
  const int heard = call_int(events, "size", "()I");
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(heard, call_int(events, "size", "()I"));
  // The listener has closed the bridge already, so TearDown must leave it alone.
  bridge = nullptr;
}

// A connected bridge nobody closes and nobody references is destroyed
// through its cleaner: the session leaves the registry, the native bridge is
// destroyed, and its listeners hear nothing afterwards. Run without and with
// a heartbeat polling every 250 ms when the bridge is dropped (a polling
// bridge must not be kept by its own listener calls).
class UnreferencedBridge : public BridgeNatives, public ::testing::WithParamInterface<bool> {};

// Connects a bridge, drops every reference the test has to it, and waits for the garbage collector
// and the cleaner to do what close would have done. The counts of sessions and weak references
// must then be back where they started.
TEST_P(UnreferencedBridge, IsDestroyedThroughItsCleaner) {
  const bool polling = GetParam();
  start_simulator("00AA11FFFEBB220C", true);
  // Sessions of earlier tests may still be going away; they must be gone before the baseline is
  // taken, or the exact comparison at the end would fail.
  zubsdk::jni::waitForSessionCleanup();
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  const int64_t weak_before = zubsdk::jni::liveWeakGlobalRefCount();
  jlong key = 0;
  jobject heard = nullptr;
  jobject heard_states = nullptr;
  jobject watch = nullptr;
  {
    // The bridge, its connection and its manager live in this frame only, so one pop releases them
    // together.
    ASSERT_EQ(0, env->PushLocalFrame(64));
    jobject left = make_bridge("00AA11FFFEBB220C");
    key = key_of(left);
    jobject left_connection = local_connection(local_options(kUser));
    // Inside the frame the steps are collected in a flag and not asserted. An assertion returns at
    // once, which would skip the pop and keep the bridge referenced.
    const bool added = add_connection(left, left_connection) == 0;
    // The recorders are read after the frame is gone, so they are held by global references.
    heard = env->NewGlobalRef(connection_recorder());
    heard_states = env->NewGlobalRef(state_recorder());
    set_connection_callback(left_connection, heard);
    call_void(left, "sync", "()V");
    set_state_callback(left, heard_states);
    bool ready = added && call_int(left_connection, "connect", "()I") == 0 && await_event(heard, "AUTHENTICATED");
    if (ready && polling) {
      jobject manager = call_object(left_connection, "getHeartbeatManager",
                                    "()Lcom/tarnell/lighting/zub/sdk/wrapper/connection/HeartbeatManager;");
      // Two polls of the lights have reached the bridge: the heartbeat runs.
      auto polled = [](const zubsim::SimRequest& request) {
        return request.method == "GET" && request.path.size() >= 7 &&
               request.path.compare(request.path.size() - 7, 7, "/lights") == 0;
      };
      // Connecting has already fetched the lights, so the earlier requests are counted first and
      // two more are awaited. With none before it waits for the second poll, with one before it
      // for the third.
      size_t polls_before = 0;
      for (const auto& request : simulator.get_requests()) polls_before += polled(request) ? 1 : 0;
      ready = manager != nullptr && call_int(manager, "startHeartbeat", "(II)I", 2, 250) == 0 &&
              simulator.wait_for(polls_before + 2, polled);
    }
    // Made inside the frame, because it needs the bridge it is to watch; the watch itself must
    // outlive the frame.
    watch = env->NewGlobalRef(make(std::string(kSupport) + "CollectedWatch", "(Ljava/lang/Object;)V", left));
    env->PopLocalFrame(nullptr);  // the test's last references to the bridge
    ASSERT_TRUE(ready) << native_text(call_object(heard, "names", "()Ljava/lang/String;"));
  }
  // The session is still registered although the test let go of its references, so its
  // disappearance below is the work of the cleaner.
  ASSERT_NE(nullptr, zubsdk::jni::findSessionByKey(key));
  ASSERT_TRUE(call_bool(watch, "awaitCollected", "()Z"));
  // The cleaner acts on a thread of its own once the bridge was collected.
  jclass watch_class = find(std::string(kSupport) + "CollectedWatch");
  jmethodID collect_and_wait = env->GetStaticMethodID(watch_class, "collectAndWait", "(J)V");
  // Each round is given 100 ms, so the cleaner has about 30 seconds before the check after the
  // loop fails. The loop ends as soon as the key finds nothing.
  for (int round = 0; round < 300 && zubsdk::jni::findSessionByKey(key) != nullptr; ++round) {
    env->CallStaticVoidMethod(watch_class, collect_and_wait, static_cast<jlong>(100));
    // A Java exception left pending would spoil the next JNI call, so it is checked for after
    // every round.
    check("collectAndWait");
  }
  EXPECT_EQ(nullptr, zubsdk::jni::findSessionByKey(key));
  // Leaving the registry is the first step only; the native bridge may still be in its
  // destruction, and the counts below are exact.
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(0u, zubsdk::jni::pendingSessionDestroyCount());
  EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());
  EXPECT_EQ(weak_before, zubsdk::jni::liveWeakGlobalRefCount());
  // Once the destroy finished no thread of the bridge is left to call Java
  // or to poll the bridge: a poll interval and more passes unheard.
  const int heard_at_destroy = call_int(heard, "size", "()I");
  const int states_at_destroy = call_int(heard_states, "size", "()I");
  const size_t requests_at_destroy = simulator.get_requests().size();
  // The 600 ms cover more than two of the 250 ms polling intervals, so a heartbeat that survived
  // would have been seen by the simulator.
  env->CallStaticVoidMethod(watch_class, collect_and_wait, static_cast<jlong>(600));
  check("collectAndWait");
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(heard_at_destroy, call_int(heard, "size", "()I")) << native_text(call_object(heard, "names", "()Ljava/lang/String;"));
  EXPECT_EQ(states_at_destroy, call_int(heard_states, "size", "()I"));
  // All requests are compared, whatever their path: a destroyed bridge must send none.
  EXPECT_EQ(requests_at_destroy, simulator.get_requests().size());
  env->DeleteGlobalRef(heard);
  env->DeleteGlobalRef(heard_states);
  env->DeleteGlobalRef(watch);
}

INSTANTIATE_TEST_SUITE_P(BridgeNatives, UnreferencedBridge, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Test names may hold letters and digits only, so the two cases get a
                           // word each.
                           return info.param ? std::string("Polling") : std::string("Idle");
                         });

// An answer session lets its references to the Java bridge and callback go
// as soon as it delivered, without waiting for a later session to be stored.
TEST_F(BridgeNatives, ADeliveredAnswerLetsItsReferencesGoAtOnce) {
  start_simulator("00AA11FFFEBB220D", true);
  bridge = make_bridge("00AA11FFFEBB220D");
  connection = local_connection(local_options(kUser));
  ASSERT_EQ(0, add_connection(bridge, connection));
  events = connection_recorder();
  set_connection_callback(connection, events);
  ASSERT_EQ(0, call_int(connection, "connect", "()I"));
  ASSERT_TRUE(await_event(events, "AUTHENTICATED"));
  call_void(bridge, "sync", "()V");
  // The cleanup is finished before the counts are taken, so nothing old can go away later and hide
  // a reference that stayed.
  zubsdk::jni::waitForSessionCleanup();
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  const int64_t globals_before = zubsdk::jni::liveGlobalRefCount();
  // A group creation is used as an example of a call that stores a session for its answer.
  jobject made = make("com/tarnell/lighting/zub/sdk/wrapper/domain/resource/Group", "(J)V", key_of(bridge));
  call_void(made, "setName", "(Ljava/lang/String;)V", text("Java answer"));
  call_void(made, "setLightIds", "(Ljava/util/List;)V",
            static_object("java/util/List", "of", "(Ljava/lang/Object;)Ljava/util/List;", text("3")));
  call_void(made, "setGroupType", "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupType;)V",
            constant("com/tarnell/lighting/zub/sdk/wrapper/domain/resource/GroupType", "LIGHT_GROUP"));
  jobject answer = bridge_recorder();
  call_void(bridge, "createResource",
            "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/resource/BridgeResource;Lcom/tarnell/lighting/zub/sdk/"
            "wrapper/connection/BridgeConnectionType;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/"
            "BridgeResponseCallback;)V",
            made, connection_type("LOCAL"), answer);
  ASSERT_EQ(0, answered_code(answer));
  // The Java callback has run; the delivery returns to the library a moment
  // later. Nothing is stored or collected meanwhile: the session must go by
  // itself.
  jclass watch_class = find(std::string(kSupport) + "CollectedWatch");
  jmethodID collect_and_wait = env->GetStaticMethodID(watch_class, "collectAndWait", "(J)V");
  // The connection's first state events may still be on their way when the
  // count before is taken (a delivery holds a reference while it runs), so
  // the count must come back to at most that, not exactly to it.
  for (int i = 0; i < 200 && zubsdk::jni::liveGlobalRefCount() > globals_before; ++i) {
    // Up to 200 rounds of 20 ms give the delivery about four seconds to end. cleanupSessions is
    // left out on purpose of the test: it would collect the session, and the test could no longer
    // tell whether it went by itself.
    env->CallStaticVoidMethod(watch_class, collect_and_wait, static_cast<jlong>(20));
    check("collectAndWait");
  }
  zubsdk::jni::waitForSessionCleanup();
  EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());
  EXPECT_LE(zubsdk::jni::liveGlobalRefCount(), globals_before);
}

// Repeats a short life of a bridge 200 times. The bridges are local to each round, and the member
// bridge stays null, so TearDown has nothing to close.
TEST_F(BridgeNatives, CreateConnectCloseRoundsLeaveNothingBehind) {
  start_simulator("00AA11FFFEBB2209", true);
  auto round = [&] {
    // An assertion inside the lambda ends this round only, not the test; the failure is recorded
    // all the same.
    ASSERT_EQ(0, env->PushLocalFrame(64));
    jobject made = make_bridge("00AA11FFFEBB2209");
    jobject made_connection = local_connection(local_options(kUser));
    ASSERT_EQ(0, add_connection(made, made_connection));
    EXPECT_EQ(0, call_int(made_connection, "connect", "()I"));
    // Closed right after connect returned, without waiting for an event, so the teardown meets a
    // connection that may still be being set up.
    call_void(made, "close", "()V");
    env->PopLocalFrame(nullptr);
  };
  // One round before counting, so that what the process creates once and keeps is part of the
  // baseline.
  round();
  zubsdk::jni::waitForSessionCleanup();
  const size_t sessions_before = zubsdk::jni::registeredSessionCount();
  const int64_t weak_before = zubsdk::jni::liveWeakGlobalRefCount();
  const long globals_before = zub_test::count_jni_global_refs(zub_test::host_jvm());
  for (int i = 0; i < 200; ++i) {
    round();
  }
  zubsdk::jni::cleanupSessions();
  zubsdk::jni::waitForSessionCleanup();
  // Sessions and weak references are counted by the library and must match exactly. The global
  // references of the VM get a margin of 50, which is still far below the 200 that one leaked
  // reference per round would add.
  EXPECT_EQ(sessions_before, zubsdk::jni::registeredSessionCount());
  EXPECT_EQ(weak_before, zubsdk::jni::liveWeakGlobalRefCount());
  EXPECT_LT(zub_test::count_jni_global_refs(zub_test::host_jvm()), globals_before + 50);
}

}  // namespace
