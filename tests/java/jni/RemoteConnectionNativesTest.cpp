// The remote connection natives against FakePortal on loopback, which
// forwards the bridge routes to the simulator: a Java remote connection
// made through the natives connects with the token pair of its Java object
// (the portal sees the bearer, no log line names a token), its events carry
// RemoteBridgeConnection objects, and the sign-in natives (login URL,
// authorization URL, access tokens, invalidation) answer the core's codes.
// The remote API URL is process-wide: this test has an executable of its own.
#include <gtest/gtest.h>
#include <jni.h>

#include <cctype>
#include <string>
#include <vector>

#include "src/connection/portalconnection/OAuthTokenRetriever.h"
#include "support/logging/Logger.h"
#include "test_support/LogCapture.h"
#include "test_support/java/JavaBridgeFixture.h"
#include "test_support/portal/FakePortal.h"
#include "wrappers/java/jni/common/SessionRegistry.h"

namespace {

using zub_test::LogCapture;
namespace log = zubsdk_lib::log;

// Ends in a slash so that a class name can be appended directly: kRemotePackage + "OAuthTokenPair"
// is then the slash form that JNI class lookups take.
const std::string kRemotePackage = "com/tarnell/lighting/zub/sdk/wrapper/connection/";
constexpr const char* kRemoteClientId = "java-client-6b2";
constexpr const char* kRemoteClientSecret = "java-secret-3d8";
// Shared by the simulator, the Java options, the Java bridge and the portal path in the light
// change test. The portal path would match no request if one of them used another id.
constexpr const char* kRemoteBridgeId = "00AA11FFFEBB22D1";

// Whether text holds token as a word of its own (the portal's tokens are
// short, like "A1", and also occur inside bridge ids).
bool names_token(const std::string& text, const std::string& token) {
  // The cast matters because isalnum is undefined for negative char values. Hyphen and underscore
  // count as word characters, so "A1" is not found in "java-A1".
  auto is_word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_'; };
  // A rejected hit moves the search on by one character. For "A1" in "00AA11FFFEBB22D1 A1", the
  // hit at 3 is rejected because an 'A' precedes it, and the hit at 17 counts: a space before it,
  // the end of the text after it.
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) {
    // The start and the end of the text count as word borders. Testing them first also keeps the
    // index next to the token inside the string.
    const bool starts = at == 0 || !is_word(text[at - 1]);
    const bool ends = at + token.size() == text.size() || !is_word(text[at + token.size()]);
    if (starts && ends) return true;
  }
  return false;
}

class RemoteConnectionNatives : public zub_test::JavaBridgeFixture {
 protected:
  // The simulator has to run before its port is handed to the portal for forwarding. The
  // retriever's timeouts are static and use the same numbers, 2, 5 and 5, that remote_options
  // gives the Java object.
  void SetUp() override {
    JavaBridgeFixture::SetUp();
    zubsdk::OAuthTokenRetriever::set_timeouts({2, 5, 5});
    start_simulator(kRemoteBridgeId, true);
    portal.start();
    portal.use_as_remote_api();
    portal.forward_bridge_requests(simulator.get_port());
  }
  // The bridge is closed first and the session cleanup awaited while the portal still runs; the
  // base fixture is taken down last. The bridge is null when a test stopped before make_remote
  // created it.
  void TearDown() override {
    if (bridge != nullptr) {
      call_void(bridge, "close", "()V");
    }
    zubsdk::jni::waitForSessionCleanup();
    portal.stop();
    JavaBridgeFixture::TearDown();
  }
  jobject remote_options() {
    jobject options = make(kRemotePackage + "RemoteBridgeConnectionOptions", "()V");
    // One loop serves this table because these setters share the signature of a single String
    // argument. JNI finds a method by its exact signature, so a setter of another type needs its
    // own call, as the timeouts below do.
    const std::pair<const char*, const char*> texts[] = {
        {"setBridgeId", kRemoteBridgeId},   {"setAccountGUID", "java-account"}, {"setCallbackUrl", "zubapp://login"},
        {"setClientId", kRemoteClientId},   {"setClientSecret", kRemoteClientSecret},
        {"setAppId", "app-1"},              {"setDeviceId", "device-1"},       {"setAppName", "Remote test"},
        {"setDeviceName", "Tablet"},        {"setUserName", kUser},
    };
    for (const auto& text_row : texts) {
      call_void(options, text_row.first, "(Ljava/lang/String;)V", text(text_row.second));
    }
    // The timeout setters take java.lang.Integer and not int, hence the boxed values.
    call_void(options, "setConnectTimeout", "(Ljava/lang/Integer;)V", boxed(2));
    call_void(options, "setReceiveTimeout", "(Ljava/lang/Integer;)V", boxed(5));
    call_void(options, "setRequestTimeout", "(Ljava/lang/Integer;)V", boxed(5));
    return options;
  }
  // The remote connection object of a new Java bridge, added through the
  // natives.
  void make_remote() {
    // Leaves its results in the fixture's members bridge, connection and events, which the tests
    // and TearDown use. It returns void because ASSERT_EQ does not compile in a function that
    // returns a value.
    bridge = make_bridge(kRemoteBridgeId);
    connection = make(kRemotePackage + "RemoteBridgeConnection",
                      "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/RemoteBridgeConnectionOptions;)V",
                      remote_options());
    ASSERT_EQ(0, add_connection(bridge, connection));
    // The recorder is attached before a test calls connect, so that the AUTHENTICATED event of
    // that connect cannot be missed.
    events = connection_recorder();
    set_connection_callback(connection, events);
  }
  int authorization(const char* url) {
    // Calls through the connection member, so a test can aim it at another Java object by swapping
    // that member. A null url is passed on as a Java null, not as an empty string.
    return call_int(connection, "setAuthorizationUrl", "(Ljava/lang/String;)I", url != nullptr ? text(url) : nullptr);
  }

  // Built with the same client id and secret that remote_options puts into the Java object, so
  // both ends of the sign-in agree.
  zub_test::FakePortal portal{kRemoteClientId, kRemoteClientSecret};
};

TEST_F(RemoteConnectionNatives, ConnectsWithTheTokenPairOfItsJavaObjectAndNamesNoToken) {
  make_remote();
  // The first of the pair is the access token, as the bearer check below shows; the second is the
  // refresh token. The Java constructor takes them in the same order.
  const auto pair = portal.issue_pair();
  jobject java_pair = make(kRemotePackage + "OAuthTokenPair", "(Ljava/lang/String;Ljava/lang/String;)V",
                           text(pair.first.c_str()), text(pair.second.c_str()));
  call_void(connection, "setTokenPair", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/OAuthTokenPair;)V", java_pair);
  {
    // The capture begins after setTokenPair, so the one token line counted below has to come from
    // connecting, when the pair of the Java object is taken over.
    LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER | log::LOG_COMPONENT_CORE);
    ASSERT_EQ(0, call_int(connection, "connect", "()I"));
    ASSERT_TRUE(await_event(events, "AUTHENTICATED"));
    size_t token_lines = 0;
    for (const std::string& message : capture.messages()) {
      // The tokens are short and need the whole-word search; the client secret is long and
      // distinctive enough for a plain find.
      EXPECT_FALSE(names_token(message, pair.first)) << message;
      EXPECT_FALSE(names_token(message, pair.second)) << message;
      EXPECT_EQ(std::string::npos, message.find(kRemoteClientSecret)) << message;
      // Adds 1 for a matching message and 0 otherwise. The count also keeps the checks above from
      // passing on an empty capture, because exactly one such line must have been seen.
      token_lines += message.find("set tokenpair to remote connection") != std::string::npos;
    }
    EXPECT_EQ(1u, token_lines);
  }
  // The bridge requests went through the portal with the Java pair's bearer.
  bool bearer_seen = false;
  for (const auto& request : portal.get_requests()) {
    // One request with this bearer is enough; others in the portal's list may carry a different
    // header or none.
    bearer_seen = bearer_seen || request.header("Authorization") == "Bearer " + pair.first;
  }
  EXPECT_TRUE(bearer_seen);
  jobject authenticated = call_object(events, "last",
                                      "(Ljava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/testsupport/"
                                      "RecordingConnectionCallback$Event;",
                                      text("AUTHENTICATED"));
  // The event reports the class of the connection object it was given, so a plain base class
  // object would fail here.
  EXPECT_EQ("RemoteBridgeConnection",
            native_text(call_object(authenticated, "connectionClass", "()Ljava/lang/String;")));
  EXPECT_TRUE(call_bool(connection, "isAuthenticated", "()Z"));
  call_void(connection, "disconnect", "()V");
  EXPECT_TRUE(await_event(events, "DISCONNECTED"));
}

TEST_F(RemoteConnectionNatives, SignInNativesAnswerTheCoresCodes) {
  make_remote();
  jobject login = call_object(connection, "getLoginURL", "()Ljava/lang/String;");
  const std::string url = native_text(login);
  // rfind with position 0 can match only at the very start, so it returns 0 for the right prefix
  // and npos for anything else.
  ASSERT_EQ(0u, url.rfind(portal.get_base_url() + "/oauth2/auth?", 0)) << url;
  const size_t state_at = url.find("state=");
  ASSERT_NE(std::string::npos, state_at);
  // Skips the 6 characters of "state=" and cuts at the next '&'. If state is the last parameter,
  // find returns npos and substr keeps the whole rest.
  std::string state = url.substr(state_at + 6);
  state = state.substr(0, state.find('&'));

  // The two refusals come first on purpose: the state taken from the login URL must still be
  // accepted after a null URL and a wrong state were turned down.
  EXPECT_EQ(-102, authorization(nullptr));
  EXPECT_EQ(-605, authorization("zubapp://login?code=java-code-1&state=not-the-state"));
  EXPECT_EQ(0, authorization(("zubapp://login?code=java-code-2&state=" + state).c_str()));
  const auto codes = portal.get_authorization_codes();
  // Stops the test here if no code arrived, because back() on an empty vector is undefined.
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ("java-code-2", codes.back());

  // Tokens of the application's own, then the sign-in forgotten.
  const auto pair = portal.issue_pair();
  call_void(connection, "setAccessTokens", "(Ljava/lang/String;Ljava/lang/String;)V", text(pair.first.c_str()),
            text(pair.second.c_str()));
  EXPECT_EQ(0, call_int(connection, "invalidateAuthorization", "()I"));

  // Without a session: the refusals.
  jobject unbound = make(kRemotePackage + "RemoteBridgeConnection", "(J)V", static_cast<jlong>(0));
  // The authorization helper reads the connection member, so the unbound object takes its place
  // for one call and the bridge's own connection is put back afterwards.
  jobject saved = connection;
  connection = unbound;
  EXPECT_EQ(-101, authorization("zubapp://login?code=x&state=y"));
  connection = saved;
  // Each native refuses in its own way: setAuthorizationUrl with -101, getLoginURL with a Java
  // null and invalidateAuthorization with -250.
  EXPECT_EQ(nullptr, call_object(unbound, "getLoginURL", "()Ljava/lang/String;"));
  EXPECT_EQ(-250, call_int(unbound, "invalidateAuthorization", "()I"));
}

// The remote road, driven through the Java objects: a light change of the
// Java bridge goes through the portal with the bearer of the Java token
// pair and reaches the simulator; then the portal lets the token expire, and
// the next change is refreshed exactly once, sent again with the new bearer
// and answered once. No log line names a token or the client secret.
TEST_F(RemoteConnectionNatives, AJavaLightChangeGoesThroughThePortalAndSurvivesOneTokenRefresh) {
  make_remote();
  states = state_recorder();
  call_void(bridge, "sync", "()V");
  set_state_callback(bridge, states);
  const auto pair = portal.issue_pair();
  jobject java_pair = make(kRemotePackage + "OAuthTokenPair", "(Ljava/lang/String;Ljava/lang/String;)V",
                           text(pair.first.c_str()), text(pair.second.c_str()));
  call_void(connection, "setTokenPair", "(Lcom/tarnell/lighting/zub/sdk/wrapper/connection/OAuthTokenPair;)V", java_pair);
  LogCapture capture(log::LOG_LEVEL_DEBUG, log::LOG_COMPONENT_WRAPPER | log::LOG_COMPONENT_CORE);
  ASSERT_EQ(0, call_int(connection, "connect", "()I"));
  ASSERT_TRUE(await_event(events, "AUTHENTICATED"));
  // The changes below look up light 1 in the Java bridge, so its configuration must have arrived
  // first; being authenticated is not enough.
  ASSERT_TRUE(await_event(states, "FULL_CONFIG"));
  // Taken as a base value because pairs have already been issued by now; the refresh is judged by
  // the difference.
  const int pairs_before = portal.get_issued_pair_count();
  // The same change is looked for under two paths: the portal sees the bridge id in it, while the
  // simulator gets the bridge's own /api/ form.
  const std::string portal_path = std::string("/v2/bridges/") + kRemoteBridgeId + "/" + kUser + "/lights/1/state";
  const std::string bridge_path = std::string("/api/") + kUser + "/lights/1/state";
  const auto portal_puts = [&] {
    std::vector<zub_test::FakePortalRequest> found;
    for (const auto& request : portal.get_requests()) {
      if (request.method == "PUT" && request.path == portal_path) found.push_back(request);
    }
    return found;
  };
  // The simulator's requests are not cleared during the test, so this list grows: one body after
  // the first change, two after the second.
  const auto bridge_puts = [&] {
    std::vector<std::string> bodies;
    for (const auto& request : simulator.get_requests()) {
      if (request.method == "PUT" && request.path == bridge_path) bodies.push_back(request.body);
    }
    return bodies;
  };
  // One brightness change of the Java light 1 over the remote connection;
  // the code of its one answer.
  const auto change_brightness = [&](int value) {
    jobject light = call_object(bridge, "getDevice", "(ILjava/lang/String;)Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/Device;",
                                static_cast<jint>(202), text("1"));
    // ASSERT cannot be used in a lambda that returns int, so the failure is recorded and -12345
    // returned, which also fails the caller's comparison with 0.
    EXPECT_NE(nullptr, light);
    if (light == nullptr) return -12345;
    jobject wish = make(std::string(kWrapper) + "domain/device/light/LightState", "()V");
    call_void(wish, "setBrightness", "(Ljava/lang/Integer;)V", boxed(value));
    jobject answer = make(std::string(kSupport) + "RecordingBridgeCallback", "(I)V", static_cast<jint>(1));
    call_void(light, "updateState",
              "(Lcom/tarnell/lighting/zub/sdk/wrapper/domain/device/light/LightState;Lcom/tarnell/lighting/zub/sdk/"
              "wrapper/connection/BridgeConnectionType;Lcom/tarnell/lighting/zub/sdk/wrapper/connection/"
              "BridgeResponseCallback;Z)V",
              wish, connection_type("REMOTE"), answer, JNI_FALSE);
    EXPECT_TRUE(call_bool(answer, "await", "()Z"));
    // Holds for the refreshed change as well: the request goes out twice, yet the Java callback
    // must hear one answer.
    EXPECT_EQ(1, call_int(answer, "count", "()I")) << "answered once";
    jobject call = call_object(answer, "call", "(I)Lcom/tarnell/lighting/zub/sdk/wrapper/testsupport/RecordingBridgeCallback$Call;",
                               static_cast<jint>(0));
    return call == nullptr ? -12345
                           : code_of(call_object(call, "returnCode", "()Lcom/tarnell/lighting/zub/sdk/wrapper/domain/ReturnCode;"));
  };

  EXPECT_EQ(0, change_brightness(42));
  auto through_portal = portal_puts();
  ASSERT_EQ(1u, through_portal.size());
  // The body carries the brightness alone; members of the light state that were not set are left
  // out.
  EXPECT_EQ(R"({"bri":42})", through_portal[0].body);
  EXPECT_EQ("Bearer " + pair.first, through_portal[0].header("Authorization"));
  ASSERT_EQ(1u, bridge_puts().size());

  portal.expire_access_token();
  // Emptying the portal's list makes the indexes below start again at 0 with the second change.
  portal.clear_requests();
  EXPECT_EQ(0, change_brightness(43));
  EXPECT_EQ(pairs_before + 1, portal.get_issued_pair_count()) << "exactly one refresh";
  const std::string new_access = portal.get_access_token();
  // If both tokens were equal, the two bearer checks below could not tell the first try from the
  // second.
  ASSERT_NE(pair.first, new_access);
  through_portal = portal_puts();
  ASSERT_EQ(2u, through_portal.size()) << "the refused change and the one sent again";
  EXPECT_EQ("Bearer " + pair.first, through_portal[0].header("Authorization"));
  EXPECT_EQ("Bearer " + new_access, through_portal[1].header("Authorization"));
  const auto at_bridge = bridge_puts();
  ASSERT_EQ(2u, at_bridge.size()) << "the refused change never reached the bridge";
  // Index 1, because index 0 still holds the first change with brightness 42.
  EXPECT_EQ(R"({"bri":43})", at_bridge[1]);

  // Disconnecting before the messages are read puts the log lines of the disconnect under the
  // secrecy check too.
  call_void(connection, "disconnect", "()V");
  EXPECT_TRUE(await_event(events, "DISCONNECTED"));
  for (const std::string& message : capture.messages()) {
    // Covers the pair from before the refresh as well as the one issued by it.
    for (const std::string& secret : {pair.first, pair.second, new_access, portal.get_refresh_token()}) {
      EXPECT_FALSE(names_token(message, secret)) << message;
    }
    EXPECT_EQ(std::string::npos, message.find(kRemoteClientSecret)) << message;
  }
}

}  // namespace
