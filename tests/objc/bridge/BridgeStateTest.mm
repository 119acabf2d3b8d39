// The bridge state wrapper against the simulator's core on loopback and
// against core bridges without connection: the pairing road up to the first
// full configuration, getters answering new copies, refresh codes, adding and
// removing observers (events in order on the main queue, adapters freed), a
// state without parent bridge wrapper, a copy that outlives its bridge
// wrapper, and the state kept across a fetch.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#import "objc/support/RecordingObservers.h"
#include "src/connection/bridgeconnection/IBridgeConnection.h"
#include "src/domain/object/device/bridge/IBridge.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/bridge/YQDBridgeState+Private.h"
#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/knownbridges/YQDKnownBridges.h"
#include "wrappers/objc/platform/LiveCounters.h"
#include "wrappers/objc/platform/MainQueue.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

using zub_test::HEARD_CONNECTION;
using zub_test::HEARD_STATE;
using zub_test::ObjcBridgeSimulator;

constexpr int STATE_EVENT_INITIALIZED = 0;
constexpr int STATE_EVENT_FULL_CONFIG = 1;
constexpr int STATE_EVENT_BRIDGE_CONFIG = 2;
constexpr int CONNECTION_EVENT_AUTHENTICATED = 7;
constexpr int CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED = 8;
constexpr YQDDomainType DOMAIN_TYPE_GROUP_NUMBER = YQDDomainTypeGroup;
constexpr YQDDomainType DOMAIN_TYPE_LIGHT_NUMBER = YQDDomainTypeLight;

bool zub_state_drain_until(const std::function<bool()>& done) {
  return zubsdk_ios::drain_main_until(done, std::chrono::seconds(20));
}

class BridgeStateTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    ObjcTest::SetUp();
    ASSERT_TRUE(simulator.start());
    // A model stored by an earlier case would be restored, already
    // initialised, and raise no initialised event.
    [YQDKnownBridges removeBridgeState:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
  }

  YQDBridgeBuilder* builder() {
    YQDBridgeBuilder* made = [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
    [made setIpAddress:[NSString stringWithUTF8String:simulator.host().c_str()]];
    [made setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
    [made setConnectionTypes:YQDBridgeConnectionTypeLocal];
    return made;
  }

  // The bridge's local connection with short timings; paired with the
  // simulator's user when pair is set.
  static YQDBridgeConnection* local_of(YQDBridge* bridge, bool pair) {
    YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
    if (pair) {
      [options setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
    }
    zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    return connection;
  }

  static void disconnect(YQDBridgeConnection* connection) {
    [connection disconnect];
    EXPECT_TRUE(zub_test::wait_until_disconnected([connection cppBridgeConnection].get()));
  }

  // A wrapped core bridge with its default model and no connection.
  static YQDBridge* unconnected_bridge() { return [YQDBridge wrapBridge:zub_test::make_core_bridge("00AA11FFFEBB22DD")]; }

  ObjcBridgeSimulator simulator;
};

TEST_F(BridgeStateTest, PairingGoesOnPastAuthenticatedToTheFirstFullConfigurationOnTheMainQueue) {
  // Outlives the pool, whose end may release the observer.
  zub_test::HeardRecord log;
  ZubRecordingObserver* observer = nil;
  @autoreleasepool {
    simulator.set_link_button(false);
    observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
    YQDBridgeBuilder* made = builder();
    [made setBridgeConnectionObserver:observer];
    [made addStateUpdateObserver:observer];
    YQDBridge* bridge = [made build];
    YQDBridgeConnection* connection = local_of(bridge, false);
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(
        zub_state_drain_until([&] { return log.heard(HEARD_CONNECTION, CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED); }));
    EXPECT_EQ(log.first(HEARD_STATE, STATE_EVENT_FULL_CONFIG), -1);
    simulator.set_link_button(true);
    ASSERT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_INITIALIZED) > 0; }));

    const long not_pressed = log.first(HEARD_CONNECTION, CONNECTION_EVENT_LINK_BUTTON_NOT_PRESSED);
    const long authenticated = log.first(HEARD_CONNECTION, CONNECTION_EVENT_AUTHENTICATED);
    const long full_config = log.first(HEARD_STATE, STATE_EVENT_FULL_CONFIG);
    const long initialized = log.first(HEARD_STATE, STATE_EVENT_INITIALIZED);
    EXPECT_LT(not_pressed, authenticated);
    EXPECT_LT(authenticated, full_config);
    EXPECT_LT(full_config, initialized) << "the initialised event follows the first full configuration";
    EXPECT_EQ(log.count(HEARD_STATE, STATE_EVENT_INITIALIZED), 1);
    EXPECT_FALSE(log.off_main);
    for (const zub_test::HeardCall& call : log.calls) {
      if (call.source == HEARD_STATE) {
        EXPECT_EQ(call.from, static_cast<const void*>(bridge)) << "the wrapper the builder answered";
      }
    }
    // The model behind the events is there.
    EXPECT_GT([[[bridge bridgeState] getDevicesOfType:DOMAIN_TYPE_LIGHT_NUMBER] count], 0u);
    disconnect(connection);
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

TEST_F(BridgeStateTest, GettersAnswerNewCopiesAndTheCoresCodes) {
  zub_test::HeardRecord log;
  ZubRecordingObserver* observer = nil;
  @autoreleasepool {
    observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
    YQDBridgeBuilder* made = builder();
    [made addStateUpdateObserver:observer];
    YQDBridge* bridge = [made build];
    YQDBridgeConnection* connection = local_of(bridge, true);
    YQDBridgeState* state = [bridge bridgeState];
    ASSERT_NE(state, nil);
    EXPECT_EQ([bridge bridgeState], state) << "cached";
    EXPECT_EQ([state parent], bridge);
    EXPECT_EQ([state refresh:YQDBridgeStateCacheTypeFullConfig withConnectionType:YQDBridgeConnectionTypeLocal], -201) << "not connected";
    EXPECT_EQ([state refresh:YQDBridgeStateCacheTypeFullConfig withConnectionType:YQDBridgeConnectionTypeRemote], -203) << "no remote connection";
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_INITIALIZED) > 0; }));
    EXPECT_EQ([state refresh:YQDBridgeStateCacheTypeFullConfig withConnectionType:YQDBridgeConnectionTypeLocal], 0);

    NSArray* lights = [state getDevicesOfType:DOMAIN_TYPE_LIGHT_NUMBER];
    ASSERT_GT([lights count], 0u);
    YQDDevice* first = [lights objectAtIndex:0];
    NSString* light_id = [first identifier];
    NSString* light_name = [first name];
    ASSERT_NE(light_id, nil);
    EXPECT_EQ([first parent], state);
    // A copy changed changes nothing in the state.
    [[first deviceConfiguration] setName:@"changed in a copy"];
    YQDDevice* again = [state getDeviceOfType:DOMAIN_TYPE_LIGHT_NUMBER withIdentifier:light_id];
    ASSERT_NE(again, nil);
    EXPECT_NE(again, first);
    EXPECT_NE([again cppDomainObject].get(), [first cppDomainObject].get());
    EXPECT_TRUE([[again name] isEqualToString:light_name]);
    EXPECT_GE([[state getDevices] count], [lights count]);
    EXPECT_NE([[state getDevices] objectAtIndex:0], [[state getDevices] objectAtIndex:0]);
    EXPECT_EQ([state getDeviceOfType:DOMAIN_TYPE_LIGHT_NUMBER withIdentifier:@"no-such-light"], nil);

    YQDBridgeResource* group_zero = [state getBridgeResourceOfType:DOMAIN_TYPE_GROUP_NUMBER withIdentifier:@"0"];
    ASSERT_NE(group_zero, nil);
    EXPECT_EQ([group_zero domainType], DOMAIN_TYPE_GROUP_NUMBER);
    EXPECT_TRUE([state hasResourceOfType:DOMAIN_TYPE_GROUP_NUMBER withIdentifier:@"0"]);
    EXPECT_FALSE([state hasResourceOfType:DOMAIN_TYPE_GROUP_NUMBER withIdentifier:@"no-such-group"]);
    EXPECT_EQ([state getBridgeResourceOfType:DOMAIN_TYPE_GROUP_NUMBER withIdentifier:@"no-such-group"], nil);
    EXPECT_GT([[state getBridgeResourcesOfType:DOMAIN_TYPE_GROUP_NUMBER] count], 0u);
    EXPECT_GE([[state getBridgeResources] count], [[state getBridgeResourcesOfType:DOMAIN_TYPE_GROUP_NUMBER] count]);

    // An empty feature list asks the core with no feature: it answers none.
    NSArray* none = [state getDevicesWithFeatures:@[]];
    ASSERT_NE(none, nil);
    EXPECT_EQ([none count], 0u);
    EXPECT_EQ([[state getDevicesWithFeature:@"NO-SUCH-FEATURE"] count], 0u);
    EXPECT_EQ([state getDeviceSearchStatus], nil) << "no search yet";
    NSString* json = [state jsonString];
    ASSERT_NE(json, nil);
    EXPECT_NE([json rangeOfString:light_id].location, (NSUInteger)NSNotFound);
    disconnect(connection);
    EXPECT_EQ([state refresh:YQDBridgeStateCacheTypeFullConfig withConnectionType:YQDBridgeConnectionTypeLocal], -201);
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

TEST_F(BridgeStateTest, AStateWithoutBridgeAnswersItsCodesAndEmptyGetters) {
  zubsdk::IBridgeState* core = zub_test::make_bridge_state_without_bridge();
  YQDBridgeState* state = [YQDBridgeState wrapBridgeState:core withParent:nil disposable:YES];
  ASSERT_NE(state, nil);
  EXPECT_EQ([state refresh:YQDBridgeStateCacheTypeFullConfig withConnectionType:YQDBridgeConnectionTypeLocal], -105);
  EXPECT_EQ([[state getDevices] count], 0u);
  EXPECT_EQ([[state getBridgeResourcesOfType:DOMAIN_TYPE_GROUP_NUMBER] count], 1u) << "group 0";
  EXPECT_EQ([YQDBridgeState wrapBridgeState:nullptr withParent:nil disposable:YES], nil);
  // The state's own kind row.
  YQDDeviceState* wrapped = [YQDDeviceState wrapDeviceState:core withParent:nil disposable:NO];
  EXPECT_TRUE([wrapped isKindOfClass:[YQDBridgeState class]]);
  // A wrapper without a core state.
  YQDBridgeState* empty = [[[YQDBridgeState alloc] initWithCppBridgeState:nullptr withParent:nil] autorelease];
  EXPECT_EQ([empty refresh:YQDBridgeStateCacheTypeFullConfig withConnectionType:YQDBridgeConnectionTypeLocal], -101);
  EXPECT_EQ([[empty getDevices] count], 0u);
  EXPECT_EQ([empty getDeviceOfType:DOMAIN_TYPE_LIGHT_NUMBER withIdentifier:@"1"], nil);
  EXPECT_EQ([empty jsonString], nil);
  [empty addStateUpdateObserver:nil];
  EXPECT_EQ([empty cppBridgeStateUpdatedCallbacks]->size(), 0u);
}

TEST_F(BridgeStateTest, RemovedObserversHearNothingNewAndAddedAgainHearAgain) {
  zub_test::HeardRecord log;
  zub_test::HeardRecord witness_log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  @autoreleasepool {
    YQDBridge* bridge = unconnected_bridge();
    zubsdk::IBridge* core = [bridge cppBridge].get();
    [bridge addStateUpdateObserver:observer];
    [bridge addStateUpdateObserver:observer];
    zub_test::rename_bridge_configuration(core, "first");
    ASSERT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG) >= 2; }));
    EXPECT_EQ(log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG), 2) << "added twice, heard twice";

    const int64_t adapters = zubsdk_ios::live_adapters();
    [bridge removeStateUpdateObserver:observer];
    EXPECT_EQ(zubsdk_ios::live_adapters(), adapters - 2) << "both adapters freed";
    EXPECT_EQ([[bridge bridgeState] cppBridgeStateUpdatedCallbacks]->size(), 0u);
    zub_test::rename_bridge_configuration(core, "second");
    // Another observer shows that the event was raised and delivered.
    ZubRecordingObserver* witness = [[[ZubRecordingObserver alloc] initWithRecord:&witness_log] autorelease];
    [bridge addStateUpdateObserver:witness];
    zub_test::rename_bridge_configuration(core, "third");
    ASSERT_TRUE(zub_state_drain_until([&] { return witness_log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG) >= 1; }));
    zubsdk_ios::drain_main();
    EXPECT_EQ(log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG), 2);

    [bridge addStateUpdateObserver:observer];
    zub_test::rename_bridge_configuration(core, "fourth");
    ASSERT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG) >= 3; }));
    EXPECT_FALSE(log.off_main);
    for (const zub_test::HeardCall& call : log.calls) {
      EXPECT_EQ(call.from, static_cast<const void*>(bridge));
    }
    // The state outlives a fetch and a refused state change with its observers.
    YQDBridgeState* state = [bridge bridgeState];
    [bridge orphanizeBeforeFetch];
    [bridge loadAfterFetch];
    EXPECT_NE([bridge setDeviceState:nil], 0);
    EXPECT_EQ([bridge bridgeState], state);
    EXPECT_EQ([state cppBridgeState].get(), core->get_state());
    zub_test::rename_bridge_configuration(core, "fifth");
    EXPECT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG) >= 4; }));
    [witness detach];
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

TEST_F(BridgeStateTest, TenThousandAddAndRemoveCyclesLeaveNoAdapter) {
  zub_test::HeardRecord log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  @autoreleasepool {
    YQDBridge* bridge = unconnected_bridge();
    YQDBridgeState* state = [bridge bridgeState];
    const int64_t adapters = zubsdk_ios::live_adapters();
    for (int i = 0; i < 10000; ++i) {
      [state addStateUpdateObserver:observer];
      [state removeStateUpdateObserver:observer];
    }
    EXPECT_EQ(zubsdk_ios::live_adapters(), adapters);
    EXPECT_EQ([state cppBridgeStateUpdatedCallbacks]->size(), 0u);
    // The core holds no freed adapter (ASan would see the call), and one new
    // registration delivers once.
    [state addStateUpdateObserver:observer];
    zub_test::rename_bridge_configuration([bridge cppBridge].get(), "after the cycles");
    ASSERT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG) >= 1; }));
    zubsdk_ios::drain_main();
    EXPECT_EQ(log.count(HEARD_STATE), 1);
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

TEST_F(BridgeStateTest, AStateWithoutParentBridgeWrapperDropsEveryEvent) {
  zub_test::HeardRecord orphan_log;
  zub_test::HeardRecord witness_log;
  ZubRecordingObserver* orphan_observer = [[ZubRecordingObserver alloc] initWithRecord:&orphan_log];
  ZubRecordingObserver* witness = [[ZubRecordingObserver alloc] initWithRecord:&witness_log];
  @autoreleasepool {
    YQDBridge* bridge = unconnected_bridge();
    zubsdk::IBridge* core = [bridge cppBridge].get();
    YQDBridgeState* without_parent = [YQDBridgeState wrapBridgeState:core->get_state() withParent:nil disposable:NO];
    [without_parent addStateUpdateObserver:orphan_observer];
    [bridge addStateUpdateObserver:witness];
    zub_test::rename_bridge_configuration(core, "seen by one");
    ASSERT_TRUE(zub_state_drain_until([&] { return witness_log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG) >= 1; }));
    zubsdk_ios::drain_main();
    EXPECT_TRUE(orphan_log.calls.empty());
  }
  zubsdk_ios::drain_main();
  [orphan_observer detach];
  [orphan_observer release];
  [witness detach];
  [witness release];
}

TEST_F(BridgeStateTest, AnEventAfterTheBridgeWrapperIsGoneReachesNoObserver) {
  zub_test::HeardRecord log;
  zub_test::HeardRecord witness_log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  ZubRecordingObserver* witness = [[ZubRecordingObserver alloc] initWithRecord:&witness_log];
  YQDBridgeState* kept = nil;
  zubsdk::IBridge* core = nullptr;
  @autoreleasepool {
    YQDBridge* bridge = unconnected_bridge();
    core = [bridge cppBridge].get();
    kept = [[bridge bridgeState] retain];
    [kept addStateUpdateObserver:observer];
  }
  zubsdk_ios::drain_main();
  @autoreleasepool {
    // The kept state holds the core bridge. A new wrapper's observer,
    // registered later, hears the event after the kept one's adapter had it.
    YQDBridge* again = [YQDBridge wrapBridge:core];
    [again addStateUpdateObserver:witness];
    zub_test::rename_bridge_configuration(core, "heard by the new wrapper only");
    ASSERT_TRUE(zub_state_drain_until([&] { return witness_log.count(HEARD_STATE, STATE_EVENT_BRIDGE_CONFIG) >= 1; }));
    zubsdk_ios::drain_main();
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(witness_log.calls.at(0).from, static_cast<const void*>(again));
  }
  [kept release];
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
  [witness detach];
  [witness release];
}

TEST_F(BridgeStateTest, ADeviceCopyKeptAfterItsBridgeWrapperEndsAnswersANewBridgeWrapper) {
  zub_test::HeardRecord log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  YQDDevice* kept = nil;
  const void* core = nullptr;
  @autoreleasepool {
    YQDBridgeBuilder* made = builder();
    [made addStateUpdateObserver:observer];
    YQDBridge* bridge = [made build];
    YQDBridgeConnection* connection = local_of(bridge, true);
    core = [bridge cppBridge].get();
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_INITIALIZED) > 0; }));
    NSArray* lights = [[bridge bridgeState] getDevicesOfType:DOMAIN_TYPE_LIGHT_NUMBER];
    ASSERT_GT([lights count], 0u);
    kept = [[lights objectAtIndex:0] retain];
    disconnect(connection);
  }
  zubsdk_ios::drain_main();
  @autoreleasepool {
    YQDBridge* again = [kept bridge];
    ASSERT_NE(again, nil);
    EXPECT_EQ(static_cast<void*>([again cppBridge].get()), core);
    EXPECT_NE([kept name], nil);
  }
  // A fetch through the bridge that has let its connections go answers once,
  // with a failure, on the main queue.
  zub_test::RecordedCompletion fetched;
  [kept fetchWithAllowedConnections:YQDBridgeConnectionTypeLocal completionHandler:fetched.block()];
  EXPECT_TRUE(zub_state_drain_until([&] { return !fetched.calls().empty(); }));
  zubsdk_ios::drain_main();
  ASSERT_EQ(fetched.calls().size(), 1u);
  EXPECT_NE(fetched.calls().at(0).code, 0);
  [kept release];
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

TEST_F(BridgeStateTest, BridgeConfigurationAnswersANewCopyOfTheModelsConfiguration) {
  zub_test::HeardRecord log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  @autoreleasepool {
    // A new bridge's state holds the default configuration.
    YQDBridgeState* fresh = [unconnected_bridge() bridgeState];
    EXPECT_NE([fresh bridgeConfiguration], nil);
    EXPECT_NE([[fresh description] rangeOfString:@"bridgeConfiguration = "].location, (NSUInteger)NSNotFound);

    YQDBridgeBuilder* made = builder();
    [made addStateUpdateObserver:observer];
    YQDBridge* bridge = [made build];
    YQDBridgeConnection* connection = local_of(bridge, true);
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_INITIALIZED) > 0; }));
    YQDBridgeState* state = [bridge bridgeState];
    YQDBridgeConfiguration* configuration = [state bridgeConfiguration];
    ASSERT_NE(configuration, nil);
    EXPECT_TRUE([[configuration name] isEqualToString:@"Simulated bridge"]);
    EXPECT_EQ([configuration parent], state);
    // A copy: changing it changes nothing in the state.
    [configuration setName:@"changed in a copy"];
    YQDBridgeConfiguration* again = [state bridgeConfiguration];
    EXPECT_NE(again, configuration);
    EXPECT_TRUE([[again name] isEqualToString:@"Simulated bridge"]);
    disconnect(connection);
  }
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

TEST_F(BridgeStateTest, AStoredModelComesBackAsAStateWithoutBridge) {
  NSString* bridge_id = [NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID];
  EXPECT_EQ([YQDKnownBridges retrieveBridgeState:bridge_id], nil) << "nothing stored";
  EXPECT_EQ([YQDKnownBridges retrieveBridgeState:nil], nil);
  zub_test::HeardRecord log;
  ZubRecordingObserver* observer = [[ZubRecordingObserver alloc] initWithRecord:&log];
  NSUInteger lights = 0;
  @autoreleasepool {
    YQDBridgeBuilder* made = builder();
    [made addStateUpdateObserver:observer];
    YQDBridge* bridge = [made build];
    YQDBridgeConnection* connection = local_of(bridge, true);
    EXPECT_EQ([connection connect], 0);
    ASSERT_TRUE(zub_state_drain_until([&] { return log.count(HEARD_STATE, STATE_EVENT_INITIALIZED) > 0; }));
    lights = [[[bridge bridgeState] getDevicesOfType:DOMAIN_TYPE_LIGHT_NUMBER] count];
    disconnect(connection);
  }
  // The bridge has ended and written its last snapshot.
  zubsdk_ios::drain_main();
  @autoreleasepool {
    YQDBridgeState* stored = [YQDKnownBridges retrieveBridgeState:[bridge_id lowercaseString]];
    ASSERT_NE(stored, nil);
    EXPECT_EQ([stored parent], nil);
    EXPECT_EQ([[stored getDevicesOfType:DOMAIN_TYPE_LIGHT_NUMBER] count], lights);
    EXPECT_GT(lights, 0u);
    EXPECT_EQ([stored refresh:YQDBridgeStateCacheTypeFullConfig withConnectionType:YQDBridgeConnectionTypeLocal], -105);
    EXPECT_NE([stored bridgeConfiguration], nil);
  }
  EXPECT_EQ([YQDKnownBridges removeBridgeState:bridge_id], 0);
  EXPECT_EQ([YQDKnownBridges retrieveBridgeState:bridge_id], nil);
  zubsdk_ios::drain_main();
  [observer detach];
  [observer release];
}

}  // namespace
