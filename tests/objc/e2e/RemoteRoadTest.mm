// The remote road from Objective-C: a bridge object built with a remote
// connection (setupRemoteWithAppID:…), signed in through the
// YQDPortalConnection protocol with a pair FakePortal issued, changes a light
// through the portal, which forwards to the simulator's core on loopback;
// halfway the portal lets the access token expire, so one change waits for
// exactly one token refresh. No token reaches a log line or a description.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "src/domain/types/BridgeStateUpdatedEvent.h"
#include "src/domain/types/ConnectionEvent.h"
#import "objc/e2e/ObjcRoad.h"
#include "objc/e2e/RemoteRoadCore.h"
#include "objc/support/ObjcFakePortal.h"
#import "objc/support/RecordedCompletion.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/connection/YQDOAuthTokenPair+Private.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/light/YQDLightState+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

namespace {

using zub_test::ObjcBridgeSimulator;
using zub_test::ObjcFakePortal;

// The application at the portal.
constexpr const char* CLIENT_ID = "objc-road-client-5d2";
constexpr const char* CLIENT_SECRET = "objc-road-secret-8e4";

constexpr YQDBridgeConnectionType ROAD_REMOTE = YQDBridgeConnectionTypeRemote;

NSString* road_string(const std::string& text) { return [NSString stringWithUTF8String:text.c_str()]; }

std::string road_text(NSString* text) { return text == nil ? std::string() : std::string([text UTF8String]); }

class RemoteRoadTest : public zub_test::ObjcRoad {
 protected:
  void SetUp() override {
    ObjcRoad::SetUp();
    // The portal in front of the simulator, as the remote API; the console
    // log captured (debug, every component) from here on.
    const std::string host = simulator.host();
    const size_t colon = host.rfind(':');
    ASSERT_NE(colon, std::string::npos) << host;
    zub_test::shorten_token_call_timeouts();
    remote.start(std::atoi(host.c_str() + colon + 1));
    capture.emplace();
  }
  void TearDown() override {
    ObjcRoad::TearDown();
    capture.reset();
    remote.stop();
  }

  // Ends the capture: every captured log message, one per line.
  std::string captured_log() {
    std::string text;
    if (capture.has_value()) {
      for (const std::string& message : capture->messages()) text += message + "\n";
    }
    return text;
  }

  // Builds the bridge object with its remote connection, signs in and
  // connects; waits for AUTHENTICATED and the first full configuration.
  void connect_remote() {
    observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
    state_observer = [[ZubRecordingObserver alloc] initWithRecord:&state_log];
    ZubRecordingObserver* told = observer;
    ZubRecordingObserver* state_told = state_observer;
    @autoreleasepool {
      bridge = [[YQDBridge bridgeWithBlock:^(YQDBridgeBuilder* builder) {
        [builder setBridgeID:road_string(ObjcBridgeSimulator::BRIDGE_ID)];
        [builder setConnectionTypes:ROAD_REMOTE];
        [builder setupRemoteWithAppID:@"app-1"
                         withDeviceID:@"device-1"
                      withAccountGUID:@"objc-road-account"
                      withcallbackURL:@"zubapp://login"
                         withclientID:road_string(CLIENT_ID)
                     withClientSecret:road_string(CLIENT_SECRET)];
        [builder setBridgeConnectionObserver:told];
        [builder addStateUpdateObserver:state_told];
      }
                                    withAppName:@"road"
                                 withDeviceName:@"road-device"] retain];
    }
    ASSERT_NE(bridge, nil);
    YQDBridgeConnection* connection = [bridge getBridgeConnection:ROAD_REMOTE];
    ASSERT_NE(connection, nil);
    ASSERT_TRUE([connection isKindOfClass:[YQDRemoteBridgeConnection class]]);
    YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
    [options setUserName:road_string(ObjcBridgeSimulator::USER)];
    zub_test::shorten_remote_timings([options cppBridgeConnectionOptions].get());
    const auto pair = remote.issue_pair();
    YQDOAuthTokenPair* tokens = [[[YQDOAuthTokenPair alloc] initWithAccessToken:road_string(pair.first)
                                                                   refreshToken:road_string(pair.second)] autorelease];
    [(YQDRemoteBridgeConnection*)connection setAccessTokens:tokens];
    ASSERT_EQ([bridge connectWithConnectionTypes:ROAD_REMOTE], 0);
    ASSERT_TRUE(drain_until_event(zubsdk::CONNECTION_EVENT_AUTHENTICATED));
    ASSERT_TRUE(drain_until_state_event(zubsdk::BRIDGE_STATE_UPDATED_EVENT_FULL_CONFIG));
  }

  // Changes light 1's brightness over the remote connection and waits for
  // the block.
  void change_brightness(int value, zub_test::RecordedCompletion* answer) {
    YQDLightPoint* light = road_light("1");
    ASSERT_NE(light, nil);
    YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
    [wish setBrightness:@(value)];
    [light updateState:wish allowedConnectionTypes:ROAD_REMOTE completionHandler:answer->block()];
    ASSERT_TRUE(drain_until([&] { return !answer->calls().empty(); }));
  }

  static std::string portal_path() {
    return std::string("/v2/bridges/") + ObjcBridgeSimulator::BRIDGE_ID + "/" + ObjcBridgeSimulator::USER +
           "/lights/1/state";
  }

  ObjcFakePortal remote{CLIENT_ID, CLIENT_SECRET};
  std::optional<zub_test::ObjcLogCapture> capture;
};

TEST_F(RemoteRoadTest, ALightChangeGoesThroughThePortalAndSurvivesOneTokenRefresh) {
  connect_remote();
  const std::string first_access = remote.access_token();
  const std::string first_refresh = remote.refresh_token();
  const int pairs_before = remote.issued_pairs();

  zub_test::RecordedCompletion first;
  ASSERT_NO_FATAL_FAILURE(change_brightness(42, &first));
  EXPECT_EQ(first.calls()[0].code, 0);
  EXPECT_EQ(first.calls()[0].thread, log.main_thread);
  std::vector<std::string> bearers = remote.authorizations("PUT", portal_path());
  ASSERT_EQ(bearers.size(), 1u);
  EXPECT_EQ(bearers[0], "Bearer " + first_access);
  ASSERT_EQ(simulator.bodies("PUT", light_state_path("1")).size(), 1u);

  // The token expires: the change is refused once, the connection refreshes
  // the pair once and sends it again; the block runs once, with success.
  remote.expire_access_token();
  remote.clear_requests();
  zub_test::RecordedCompletion second;
  ASSERT_NO_FATAL_FAILURE(change_brightness(43, &second));
  EXPECT_EQ(second.calls()[0].code, 0);
  EXPECT_EQ(remote.issued_pairs(), pairs_before + 1) << "exactly one refresh";
  const std::string new_access = remote.access_token();
  ASSERT_NE(new_access, first_access);
  bearers = remote.authorizations("PUT", portal_path());
  ASSERT_EQ(bearers.size(), 2u) << "the refused change and the one sent again";
  EXPECT_EQ(bearers[0], "Bearer " + first_access);
  EXPECT_EQ(bearers[1], "Bearer " + new_access);
  const std::vector<std::string> at_bridge = simulator.bodies("PUT", light_state_path("1"));
  ASSERT_EQ(at_bridge.size(), 2u) << "the refused change never reached the bridge";
  EXPECT_TRUE(ObjcBridgeSimulator::same_json(at_bridge[1], "{\"bri\":43}")) << at_bridge[1];
  zubsdk_ios::drain_main();
  EXPECT_EQ(first.calls().size(), 1u);
  EXPECT_EQ(second.calls().size(), 1u);

  // Descriptions of everything that holds a token or the user name.
  YQDBridgeConnection* connection = [bridge getBridgeConnection:ROAD_REMOTE];
  std::string described = road_text([bridge description]) + "\n" + road_text([connection description]) + "\n" +
                          road_text([[connection bridgeConnectionOptions] description]);
  let_bridge_go();
  zubsdk_ios::drain_main();
  const std::string text = captured_log() + described;
  const std::string secrets[] = {first_access, first_refresh, new_access, remote.refresh_token(),
                                 CLIENT_SECRET, ObjcBridgeSimulator::USER};
  for (const std::string& secret : secrets) {
    EXPECT_FALSE(zub_test::holds_word(text, secret)) << secret;
  }
  EXPECT_NE(text.find("refresh"), std::string::npos) << "the capture saw the refresh";
}

}  // namespace
