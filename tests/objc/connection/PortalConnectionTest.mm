// The portal side of a remote connection wrapper, the connection provider
// and the digest function, against FakePortal on loopback, which forwards
// the bridge's requests to the simulator's core: the login URL, the
// authorization code, the tokens a connect sends as bearer, the provider's
// listed wrappers and nil answers, and no token, code, secret or user name
// in the log or in any description. Own executable: the remote API URL and
// the digest function are process-wide.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/connection/PortalTestCore.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordingObservers.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/connection/YQDOAuthTokenPair+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#import "wrappers/objc/monitor/YQDHttpMonitor+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

using zub_test::ObjcBridgeSimulator;
using zub_test::ObjcFakePortal;

constexpr int EVENT_LOGIN_REQUIRED = 9;

// The application at the portal: its client, and the start of every token
// the portal issues (so that a search for them finds no other text).
constexpr const char* CLIENT_ID = "objc-client-4e2d";
constexpr const char* CLIENT_SECRET = "objc-secret-b71f";
constexpr const char* TOKEN_PREFIX = "tok-c93a-";
// The application's device id at the portal.
constexpr const char* PORTAL_DEVICE_ID = "device-7a2c";

std::string portal_text(NSString* text) { return text == nil ? std::string("<nil>") : std::string([text UTF8String]); }

NSString* portal_ns(const std::string& text) { return [NSString stringWithUTF8String:text.c_str()]; }

// The value of name in url's query, "" when absent.
std::string portal_query_value(const std::string& url, const std::string& name) {
  const std::string key = "&" + name + "=";
  std::size_t at = url.find(key);
  if (at == std::string::npos) {
    const std::string first = "?" + name + "=";
    at = url.find(first);
    if (at == std::string::npos) return std::string();
  }
  const std::size_t start = at + key.size();
  const std::size_t end = url.find('&', start);
  return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

::testing::AssertionResult portal_contains(const std::vector<std::string>& lines, const std::string& line) {
  if (std::find(lines.begin(), lines.end(), line) != lines.end()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure() << "\"" << line << "\" not among:";
  for (const std::string& seen : lines) failure << "\n  " << seen;
  return failure;
}

// What the recording digest function saw (the function is process-wide).
struct PortalDigestCalls {
  std::mutex mutex;  // guards calls
  std::vector<std::string> calls;  // "user password realm method uri"
};

PortalDigestCalls& portal_digest_calls() {
  static auto* calls = new PortalDigestCalls();
  return *calls;
}

long portal_recording_digest(const char* user_name, const char* password, const char* realm, const char* method,
                             const char* uri, const char* nonce, char* output, unsigned long output_length) {
  {
    PortalDigestCalls& calls = portal_digest_calls();
    std::lock_guard<std::mutex> lock(calls.mutex);
    calls.calls.push_back(std::string(user_name) + " " + password + " " + realm + " " + method + " " + uri);
  }
  return zub_test::builtin_portal_digest(user_name, password, realm, method, uri, nonce, output, output_length);
}

long portal_refusing_digest(const char*, const char*, const char*, const char*, const char*, const char*, char*,
                            unsigned long) {
  return -1;
}

class PortalConnectionTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    ObjcTest::SetUp();
    ASSERT_TRUE(simulator.start());
    const std::string host = simulator.host();
    portal.start(std::atoi(host.substr(host.rfind(':') + 1).c_str()), ObjcBridgeSimulator::BRIDGE_ID);
    guid = std::string("guid-") + testing::UnitTest::GetInstance()->current_test_info()->name();
  }

  void TearDown() override {
    [YQDDigestFunction setDigestFunctionPointer:NULL];
    ObjcTest::TearDown();
  }

  YQDBridge* build_bridge() {
    YQDBridgeBuilder* builder = [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
    [builder setIpAddress:portal_ns(simulator.host())];
    [builder setBridgeID:portal_ns(ObjcBridgeSimulator::BRIDGE_ID)];
    [builder setConnectionTypes:YQDBridgeConnectionTypeLocal];
    return [builder build];
  }

  YQDRemoteBridgeConnectionOptions* remote_options() {
    YQDRemoteBridgeConnectionOptions* options =
        [YQDRemoteBridgeConnectionOptions optionsWithUniqueId:portal_ns(ObjcBridgeSimulator::BRIDGE_ID)
                                                  accountGuid:portal_ns(guid)
                                                  callbackUrl:@"zubapp://login"
                                                        appId:@"app-1"
                                                      appName:@"app"
                                                     deviceId:portal_ns(PORTAL_DEVICE_ID)
                                                   deviceName:@"Tablet"
                                                     clientId:portal_ns(CLIENT_ID)
                                                 clientSecret:portal_ns(CLIENT_SECRET)];
    [options setUserName:portal_ns(ObjcBridgeSimulator::USER)];
    zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    return options;
  }

  YQDRemoteBridgeConnection* remote_of(YQDBridge* bridge) {
    YQDBridgeConnection* connection = [YQDBridgeConnectionProvider getBridgeConnection:remote_options()
                                                                             forBridge:bridge];
    EXPECT_TRUE([connection isKindOfClass:[YQDRemoteBridgeConnection class]]);
    return (YQDRemoteBridgeConnection*)connection;
  }

  // Signs in through the login URL and a redirect with code; the code.
  int sign_in_with_code(YQDRemoteBridgeConnection* connection, const std::string& code) {
    const std::string state = portal_query_value(portal_text([connection getLoginURL]), "state");
    EXPECT_FALSE(state.empty());
    return [connection setAuthorizationUrl:portal_ns("zubapp://login?code=" + code + "&state=" + state)];
  }

  ObjcBridgeSimulator simulator;
  ObjcFakePortal portal{CLIENT_ID, CLIENT_SECRET, TOKEN_PREFIX};
  std::string guid;
};

TEST_F(PortalConnectionTest, TheProviderAnswersTheListedWrapperAndAddsNoSecond) {
  @autoreleasepool {
    YQDBridge* bridge = build_bridge();
    YQDBridgeConnection* local = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    ASSERT_NE(local, nil);
    const NSUInteger listed = [[bridge bridgeConnections] count];

    YQDLocalBridgeConnectionOptions* local_options =
        [YQDLocalBridgeConnectionOptions optionsWithIpAddress:portal_ns(simulator.host())
                                                      appName:@"app"
                                                   deviceName:@"device"];
    EXPECT_EQ([YQDBridgeConnectionProvider getBridgeConnection:local_options forBridge:bridge], local);
    EXPECT_EQ([[bridge bridgeConnections] count], listed);

    YQDRemoteBridgeConnection* remote = remote_of(bridge);
    ASSERT_NE(remote, nil);
    EXPECT_EQ([remote bridge], bridge);
    EXPECT_EQ([[bridge bridgeConnections] count], listed + 1);
    EXPECT_EQ([YQDBridgeConnectionProvider getBridgeConnection:remote_options() forBridge:bridge], remote);
    EXPECT_EQ([YQDBridgeConnectionProvider getBridgeConnectionFromPortalConnection:remote forBridge:bridge], remote);
    EXPECT_EQ([[bridge bridgeConnections] count], listed + 1);

    // Another bridge gets a remote connection of its own from the portal
    // connection's settings, listed once.
    YQDBridge* other = build_bridge();
    const NSUInteger other_listed = [[other bridgeConnections] count];
    YQDBridgeConnection* derived = [YQDBridgeConnectionProvider getBridgeConnectionFromPortalConnection:remote
                                                                                              forBridge:other];
    ASSERT_TRUE([derived isKindOfClass:[YQDRemoteBridgeConnection class]]);
    EXPECT_NE(derived, remote);
    EXPECT_NE([derived cppBridgeConnection], [remote cppBridgeConnection]);
    EXPECT_EQ([derived bridge], other);
    EXPECT_EQ(portal_text([(YQDRemoteBridgeConnectionOptions*)[derived bridgeConnectionOptions] clientId]),
              CLIENT_ID);
    EXPECT_EQ([YQDBridgeConnectionProvider getBridgeConnectionFromPortalConnection:remote forBridge:other], derived);
    EXPECT_EQ([[other bridgeConnections] count], other_listed + 1);
  }
}

TEST_F(PortalConnectionTest, TheProviderAnswersNilWhenTheCoreMakesNoConnection) {
  @autoreleasepool {
    YQDBridge* bridge = build_bridge();
    YQDBridgeConnection* local = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    const NSUInteger listed = [[bridge bridgeConnections] count];
    EXPECT_EQ([YQDBridgeConnectionProvider getBridgeConnection:nil forBridge:bridge], nil);
    EXPECT_EQ([YQDBridgeConnectionProvider getBridgeConnection:remote_options() forBridge:nil], nil);
    const id others[] = {local, @"not a connection", [NSNull null]};
    for (id other : others) {
      EXPECT_EQ([YQDBridgeConnectionProvider getBridgeConnectionFromPortalConnection:other forBridge:bridge], nil);
    }
    EXPECT_EQ([YQDBridgeConnectionProvider getBridgeConnectionFromPortalConnection:nil forBridge:bridge], nil);
    EXPECT_EQ([[bridge bridgeConnections] count], listed);
  }
}

TEST_F(PortalConnectionTest, TheLoginUrlAndAnAuthorizationCodeSignIn) {
  @autoreleasepool {
    YQDRemoteBridgeConnection* remote = remote_of(build_bridge());
    const std::string url = portal_text([remote getLoginURL]);
    EXPECT_EQ(url.rfind(portal.base_url() + "/oauth2/auth?response_type=code&clientid=objc-client-4e2d&", 0), 0u)
        << url;
    EXPECT_NE(url.find(std::string("&deviceid=") + PORTAL_DEVICE_ID + "&devicename=Tablet&"), std::string::npos) << url;
    EXPECT_NE(url.find("&redirect_uri=zubapp%3a%2f%2flogin"), std::string::npos) << url;

    // A redirect of another state, or without a code, changes nothing.
    EXPECT_EQ([remote setAuthorizationUrl:@"zubapp://login?code=code-1&state=another"], -605);
    EXPECT_EQ([remote setAuthorizationUrl:@"zubapp://login?state=another"], -102);
    EXPECT_EQ([remote setAuthorizationUrl:nil], -102);
    EXPECT_TRUE(portal.authorization_codes().empty());

    EXPECT_EQ(sign_in_with_code(remote, "code-77b2"), 0);
    EXPECT_EQ(portal.authorization_codes(), std::vector<std::string>{"code-77b2"});
    EXPECT_EQ(portal.access_token(), std::string(TOKEN_PREFIX) + "A1");

    EXPECT_EQ([remote invalidateAuthorization], 0);
    // Nothing stored any more.
    EXPECT_EQ([remote invalidateAuthorization], -250);
  }
}

TEST_F(PortalConnectionTest, AFailedTokenCallReachesTheObserverAsErrors) {
  zub_test::HeardRecord heard;
  @autoreleasepool {
    YQDRemoteBridgeConnection* remote = remote_of(build_bridge());
    ZubRecordingObserver* observer = [[[ZubRecordingObserver alloc] initWithRecord:&heard] autorelease];
    [remote setBridgeConnectionObserver:observer];
    portal.fail_next_token_call(401, "invalid_client");
    EXPECT_EQ(sign_in_with_code(remote, "code-3c0d"), -616);
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return heard.error_calls > 0; }, std::chrono::seconds(20)));
    EXPECT_EQ(heard.error_calls, 1);
    EXPECT_GE(heard.errors_seen, 1);
    EXPECT_TRUE(heard.only_errors);
    [remote setBridgeConnectionObserver:nil];
    [observer detach];
  }
}

TEST_F(PortalConnectionTest, AccessTokensReachThePortalAsTheBearerAndNilHandsAnEmptyPair) {
  zub_test::HeardRecord heard;
  @autoreleasepool {
    YQDRemoteBridgeConnection* remote = remote_of(build_bridge());
    ZubRecordingObserver* observer = [[[ZubRecordingObserver alloc] initWithRecord:&heard] autorelease];
    [remote setBridgeConnectionObserver:observer];
    const auto pair = portal.issue_pair();
    [remote setAccessTokens:[[[YQDOAuthTokenPair alloc] initWithAccessToken:portal_ns(pair.first)
                                                              refreshToken:portal_ns(pair.second)] autorelease]];
    ASSERT_EQ([remote connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([remote cppBridgeConnection].get()));
    const std::string bridge_root =
        std::string("/v2/bridges/") + ObjcBridgeSimulator::BRIDGE_ID + "/" + ObjcBridgeSimulator::USER;
    EXPECT_TRUE(portal_contains(portal.requests(), "GET " + bridge_root + " Bearer " + pair.first));

    // A raw request goes through the portal with the same bearer.
    int answer[2] = {0, -1};  // calls, status
    int* answer_slot = answer;
    [remote doGet:@"/config"
        completionHandler:^(YQDHttpResponse* response, NSArray* errors) {
          (void)errors;
          answer_slot[0] += 1;
          answer_slot[1] = [response statusCode];
        }];
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return answer[0] > 0; }, std::chrono::seconds(20)));
    EXPECT_EQ(answer[1], 200);
    EXPECT_TRUE(portal_contains(portal.requests(), "GET " + bridge_root + "/config Bearer " + pair.first));

    [remote disconnect];
    ASSERT_TRUE(zub_test::wait_until_disconnected([remote cppBridgeConnection].get()));

    // nil: an empty pair, stored over the good one: the next connect needs a
    // login and asks the portal nothing.
    portal.clear_requests();
    [remote setAccessTokens:nil];
    const int login_required_before = heard.count(zub_test::HEARD_CONNECTION, EVENT_LOGIN_REQUIRED);
    [remote connect];
    ASSERT_TRUE(zubsdk_ios::drain_main_until(
        [&] { return heard.count(zub_test::HEARD_CONNECTION, EVENT_LOGIN_REQUIRED) > login_required_before; },
        std::chrono::seconds(20)));
    EXPECT_TRUE(portal.requests().empty());
    [remote disconnect];
    ASSERT_TRUE(zub_test::wait_until_disconnected([remote cppBridgeConnection].get()));
    [remote setBridgeConnectionObserver:nil];
    [observer detach];
  }
}

TEST_F(PortalConnectionTest, AConnectionMadeFromAPortalConnectionUsesItsSignIn) {
  @autoreleasepool {
    YQDRemoteBridgeConnection* remote = remote_of(build_bridge());
    ASSERT_EQ(sign_in_with_code(remote, "code-2a97"), 0);
    // Another bridge object of the same bridge, as a bridge the portal
    // listed would be: its connection comes from the signed-in one.
    YQDBridge* other = build_bridge();
    YQDBridgeConnection* derived = [YQDBridgeConnectionProvider getBridgeConnectionFromPortalConnection:remote
                                                                                              forBridge:other];
    ASSERT_TRUE([derived isKindOfClass:[YQDRemoteBridgeConnection class]]);
    zub_test::shorten_connection_timings([[derived bridgeConnectionOptions] cppBridgeConnectionOptions].get());
    portal.clear_requests();
    ASSERT_EQ([derived connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([derived cppBridgeConnection].get()));
    const std::string bridge_root =
        std::string("/v2/bridges/") + ObjcBridgeSimulator::BRIDGE_ID + "/" + ObjcBridgeSimulator::USER;
    EXPECT_TRUE(portal_contains(portal.requests(), "GET " + bridge_root + " Bearer " + portal.access_token()));
    EXPECT_TRUE(portal.authorization_codes() == std::vector<std::string>{"code-2a97"});
    [derived disconnect];
    ASSERT_TRUE(zub_test::wait_until_disconnected([derived cppBridgeConnection].get()));
  }
}

TEST_F(PortalConnectionTest, TheInstalledDigestFunctionSignsTheTokenCallsWithTheClientSecret) {
  @autoreleasepool {
    YQDRemoteBridgeConnection* remote = remote_of(build_bridge());
    [YQDDigestFunction setDigestFunctionPointer:portal_recording_digest];
    EXPECT_EQ(sign_in_with_code(remote, "code-9e41"), 0);
    {
      PortalDigestCalls& calls = portal_digest_calls();
      std::lock_guard<std::mutex> lock(calls.mutex);
      ASSERT_EQ(calls.calls.size(), 1u);
      EXPECT_EQ(calls.calls[0], std::string(CLIENT_ID) + " " + CLIENT_SECRET +
                                    " oauth2-client@portal.example.com POST /oauth2/token");
      calls.calls.clear();
    }

    // A function that cannot sign: the portal refuses the exchange.
    [YQDDigestFunction setDigestFunctionPointer:portal_refusing_digest];
    EXPECT_NE(sign_in_with_code(remote, "code-5d18"), 0);
    EXPECT_EQ(portal.authorization_codes(), std::vector<std::string>{"code-9e41"});

    // NULL restores the built-in function.
    [YQDDigestFunction setDigestFunctionPointer:NULL];
    EXPECT_EQ(sign_in_with_code(remote, "code-0b6a"), 0);
    std::lock_guard<std::mutex> lock(portal_digest_calls().mutex);
    EXPECT_TRUE(portal_digest_calls().calls.empty());
  }
}

TEST_F(PortalConnectionTest, NoTokenCodeSecretUserNameOrDeviceIdReachesTheLogOrADescription) {
  const std::string code = "code-6f0e-private";
  const std::vector<std::string> secrets = {CLIENT_SECRET, TOKEN_PREFIX, code,
                                            ObjcBridgeSimulator::USER, PORTAL_DEVICE_ID};
  std::vector<std::string> texts;
  std::vector<std::string> lines;
  @autoreleasepool {
    zub_test::ObjcLogCapture capture;
    YQDBridge* bridge = build_bridge();
    YQDRemoteBridgeConnection* remote = remote_of(bridge);
    ASSERT_EQ(sign_in_with_code(remote, code), 0);
    ASSERT_EQ([remote connect], 0);
    ASSERT_TRUE(zub_test::wait_until_authenticated([remote cppBridgeConnection].get()));
    int calls = 0;
    int* calls_slot = &calls;
    [remote doPut:@"/lights/1/state"
                 withBody:@"{\"on\":true}"
        completionHandler:^(YQDHttpResponse* response, NSArray* errors) {
          (void)response;
          (void)errors;
          *calls_slot += 1;
        }];
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return calls > 0; }, std::chrono::seconds(20)));
    YQDOAuthTokenPair* tokens =
        [[[YQDOAuthTokenPair alloc] initWithAccessToken:portal_ns(portal.access_token())
                                           refreshToken:portal_ns(portal.refresh_token())] autorelease];
    [remote setAccessTokens:tokens];
    [remote disconnect];
    ASSERT_TRUE(zub_test::wait_until_disconnected([remote cppBridgeConnection].get()));
    [remote invalidateAuthorization];

    const id holders[] = {remote, [remote bridgeConnectionOptions], tokens, [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal],
                          [[bridge getBridgeConnection:YQDBridgeConnectionTypeLocal] bridgeConnectionOptions], remote_options()};
    for (id holder : holders) {
      texts.push_back(portal_text([holder description]));
    }
    lines = capture.messages();
  }
  // The capture saw the exchanges, masked.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("/v2/bridges/") != std::string::npos;
  }));
  EXPECT_NE(texts[0].find("clientSecret = <set>"), std::string::npos) << texts[0];
  EXPECT_NE(texts[2].find("accessToken = <set>"), std::string::npos) << texts[2];
  for (const std::string& secret : secrets) {
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in the log line: " << line;
    }
    for (const std::string& text : texts) {
      EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in the description: " << text;
    }
  }
}

}  // namespace
