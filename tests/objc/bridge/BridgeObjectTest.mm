// The bridge object, its builder, provider and cache against the simulator's
// core on loopback: the connections a build makes, one wrapper per core
// bridge and who owns the core bridge, the operations' delivery, the device
// search, and letting connections go.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "objc/bridge/BridgeTestCore.h"
#include "objc/support/ObjcTest.h"
#import "objc/support/RecordedCompletion.h"
#include "src/connection/BridgeConnectionOptions.h"
#include "src/domain/object/device/bridge/IBridge.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/types/File.h"
#include "src/queue/QueueOptions.h"
#import "wrappers/objc/bridge/YQDBridge+Private.h"
#include "wrappers/objc/platform/LiveCounters.h"
#import "wrappers/objc/bridge/YQDBridgeBuilder+Private.h"
#import "wrappers/objc/bridge/YQDBridgeCache+Private.h"
#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnection+Private.h"
#import "wrappers/objc/connection/YQDBridgeConnectionOptions+Private.h"
#import "wrappers/objc/core/YQDBridgeResource+Private.h"
#import "wrappers/objc/core/YQDError+Private.h"
#import "wrappers/objc/services/YQDQueueOptions+Private.h"
#include "wrappers/objc/platform/MainQueue.h"

#include <chrono>

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

// Records the calls of a device search, with the bridge each named.
@interface ZubSearchObserver : NSObject <YQDFindNewDevicesCallback> {
 @public
  int found;
  int finished;
  int lastFinishedCode;
}
@end

@implementation ZubSearchObserver
- (void)bridge:(YQDBridge*)bridge didFindDevices:(NSArray*)devices errors:(NSArray*)errors {
  (void)bridge;
  (void)devices;
  (void)errors;
  ++found;
}
- (void)bridge:(YQDBridge*)bridge didFinishSearch:(NSArray*)errors {
  (void)bridge;
  ++finished;
  lastFinishedCode = [errors count] > 0 ? [[errors objectAtIndex:0] errorCode] : 0;
}
@end

// A search observer that counts the retains it gets: the search adapter takes
// one for every report it hands on or drops, so a count above zero tells that
// a report reached the adapter.
@interface ZubRetainCountingObserver : ZubSearchObserver {
 @public
  std::atomic<int> retains;
}
@end

@implementation ZubRetainCountingObserver
- (id)retain {
  ++retains;
  return [super retain];
}
@end

namespace {

using zub_test::ObjcBridgeSimulator;

class BridgeObjectTest : public zub_test::ObjcTest {
 protected:
  void SetUp() override {
    ObjcTest::SetUp();
    ASSERT_TRUE(simulator.start());
  }

  NSString* host() const { return [NSString stringWithUTF8String:simulator.host().c_str()]; }

  // A new bridge wrapper from the builder, aimed at the simulator.
  YQDBridge* build_bridge(YQDBridgeConnectionType connection_types) {
    YQDBridgeBuilder* builder = [[[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"] autorelease];
    [builder setIpAddress:host()];
    [builder setBridgeID:[NSString stringWithUTF8String:ObjcBridgeSimulator::BRIDGE_ID]];
    [builder setConnectionTypes:connection_types];
    return [builder build];
  }

  // A local bridge paired with the simulator's user through its live options,
  // connected, its model current.
  YQDBridge* connected_bridge() {
    YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocal);
    YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
    EXPECT_NE(connection, nil);
    YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
    [options setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
    zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    full_config.watch([bridge cppBridge].get());
    EXPECT_EQ([connection connect], 0);
    EXPECT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    EXPECT_TRUE(full_config.wait());
    return bridge;
  }

  static std::string user_path(const std::string& rest) {
    return std::string("/api/") + ObjcBridgeSimulator::USER + rest;
  }

  zub_test::FullConfigWatch full_config;  // outlives the bridges
  ObjcBridgeSimulator simulator;
};

YQDDevice* light_wrapper(const char* identifier) {
  zubsdk::IDevice* core_light = dynamic_cast<zubsdk::IDevice*>(zub_test::make_light_point(identifier));
  return [YQDDevice wrapDevice:core_light withParent:nil disposable:YES];
}

YQDBridgeResource* group_wrapper(zubsdk::IDomainObject* group) {
  std::shared_ptr<zubsdk::IDomainObject> owned = [YQDDomainObject cppSharedPtr:group disposable:YES];
  return [[[YQDBridgeResource alloc] initWithCppBridgeResource:std::dynamic_pointer_cast<zubsdk::IBridgeResource>(owned)
                                                    withParent:nil] autorelease];
}

// ------------------------------------------------------------------ builder

TEST_F(BridgeObjectTest, TypeOneListsOneLocalWrapperThatConnectsWithItsLiveOptions) {
  @autoreleasepool {
    YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocal);
    ASSERT_EQ([[bridge bridgeConnections] count], 1u);
    YQDBridgeConnection* connection = [[bridge bridgeConnections] objectAtIndex:0];
    EXPECT_TRUE([connection isKindOfClass:[YQDLocalBridgeConnection class]]);
    EXPECT_EQ([connection bridge], bridge);
    EXPECT_EQ([[connection bridgeConnectionOptions] userName], nil);

    YQDBridgeConnectionOptions* options = [connection bridgeConnectionOptions];
    [options setUserName:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]];
    zub_test::shorten_connection_timings([options cppBridgeConnectionOptions].get());
    EXPECT_EQ([connection connect], 0);
    EXPECT_TRUE(zub_test::wait_until_authenticated([connection cppBridgeConnection].get()));
    EXPECT_TRUE([connection isAuthenticated]);
    EXPECT_TRUE([bridge isConnected]);
    EXPECT_TRUE(simulator.wait_for_prefix(user_path("")));
    // The bridge's configuration is a copy of the model's, owned by its
    // wrapper (LSan would show one left behind).
    EXPECT_TRUE([[bridge bridgeConfiguration] isKindOfClass:[YQDBridgeConfiguration class]]);
    // The bridge's description lists its connections and their options, but
    // never the user name the bridge granted.
    NSString* text = [bridge description];
    EXPECT_NE([text rangeOfString:@"userName = <set>"].location, (NSUInteger)NSNotFound) << [text UTF8String];
    EXPECT_EQ([text rangeOfString:[NSString stringWithUTF8String:ObjcBridgeSimulator::USER]].location,
              (NSUInteger)NSNotFound)
        << [text UTF8String];
  }
}

TEST_F(BridgeObjectTest, TypeThreeListsLocalBeforeRemote) {
  YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocalRemote);
  ASSERT_EQ([[bridge bridgeConnections] count], 2u);
  EXPECT_TRUE([[[bridge bridgeConnections] objectAtIndex:0] isKindOfClass:[YQDLocalBridgeConnection class]]);
  EXPECT_TRUE([[[bridge bridgeConnections] objectAtIndex:1] isKindOfClass:[YQDRemoteBridgeConnection class]]);
  EXPECT_EQ([[[bridge getBridgeConnection:YQDBridgeConnectionTypeRemote] bridgeConnectionOptions] connectionType], 2);
  EXPECT_EQ([bridge getBridgeConnection:YQDBridgeConnectionTypeLocalRemote], nil);
}

TEST_F(BridgeObjectTest, EveryBuildGivesANewWrapperAroundANewCoreBridge) {
  YQDBridgeBuilder* builder = [[YQDBridgeBuilder alloc] initWithAppName:@"app" withDeviceName:@"device"];
  [builder setConnectionTypes:YQDBridgeConnectionTypeLocal];
  [builder setIpAddress:host()];
  YQDBridge* first = [builder build];
  YQDBridge* second = [builder build];
  EXPECT_NE(first, second);
  EXPECT_NE([first cppBridge].get(), [second cppBridge].get());
  EXPECT_TRUE([[builder ipAddress] isEqualToString:host()]);
  [builder setIpAddress:nil];
  EXPECT_EQ([builder ipAddress], nil);
  EXPECT_EQ([builder cppBridgeBuilder]->get_ip_address(), simulator.host());
  [builder release];
}

TEST_F(BridgeObjectTest, TheBuildersDescriptionNamesItsObserverList) {
  YQDBridgeBuilder* builder = [[YQDBridgeBuilder alloc] initWithAppName:nil withDeviceName:nil];
  [builder addStateUpdateObserver:@"observer"];
  NSString* text = [builder description];
  EXPECT_NE([text rangeOfString:@"bridgeStateUpdateObservers = "].location, (NSUInteger)NSNotFound);
  EXPECT_EQ([builder cppBridgeBuilder]->get_app_name(), "");
  [builder release];
}

TEST_F(BridgeObjectTest, TheProviderRefusesAnEmptyIdentifier) {
  EXPECT_EQ([YQDBridgeProvider getBridgeWithBridgeID:@""], nil);
  YQDBridge* bridge = [YQDBridgeProvider getBridgeWithBridgeID:nil];
  ASSERT_NE(bridge, nil);
  EXPECT_EQ([[bridge bridgeConnections] count], 0u);
  EXPECT_EQ([bridge identifier], nil);
  EXPECT_NE([YQDBridgeProvider getBridge], bridge);
}

// ---------------------------------------------------- cache and ownership

TEST_F(BridgeObjectTest, OneWrapperPerCoreBridgeWhileItLivesAndANewOneAfter) {
  const int deleted_before = zub_test::slot_bridges_deleted();
  zubsdk::IBridge* core = zub_test::make_slot_bridge();
  @autoreleasepool {
    YQDBridge* first = [YQDBridge wrapBridge:core];
    EXPECT_EQ([YQDBridge wrapBridge:core], first);
  }
  // The answers went with the pool; nothing holds the core bridge any more.
  EXPECT_EQ(zub_test::slot_bridges_deleted(), deleted_before + 1);

  // A new core bridge at the same address: a wrapper and an owner of its own.
  zubsdk::IBridge* again = zub_test::make_slot_bridge();
  ASSERT_EQ(again, core);
  YQDBridge* second = [YQDBridge wrapBridge:again];
  ASSERT_NE(second, nil);
  EXPECT_EQ([second cppBridge].get(), again);
  EXPECT_NE(zub_test::slot_bridge_name([second cppBridge].get()), "slot-0");
  EXPECT_EQ([YQDBridge wrapBridge:again], second);
}

TEST_F(BridgeObjectTest, AKeptChildGivesANewWrapperSharingTheSurvivingOwner) {
  const int deleted_before = zub_test::slot_bridges_deleted();
  zubsdk::IBridge* core = zub_test::make_slot_bridge();
  YQDDomainObject* child = nil;
  @autoreleasepool {
    YQDBridge* bridge = [YQDBridge wrapBridge:core];
    child = [[YQDDomainObject alloc]
        initWithCppDomainObject:[YQDDomainObject cppSharedPtr:zub_test::make_child_of(core) disposable:YES]
                     withParent:bridge];
  }
  // The wrapper is gone; the child keeps the core bridge.
  EXPECT_EQ([child parent], nil);
  EXPECT_EQ(zub_test::slot_bridges_deleted(), deleted_before);
  @autoreleasepool {
    YQDBridge* again = [child bridge];
    ASSERT_NE(again, nil);
    EXPECT_EQ([again cppBridge].get(), core);
    std::shared_ptr<zubsdk::IDomainObject> owner = [again cppDomainObject];
    std::shared_ptr<zubsdk::IDomainObject> kept = [child cppDomainObjectRoot];
    EXPECT_FALSE(owner.owner_before(kept) || kept.owner_before(owner)) << "a second owner of the core bridge";
    EXPECT_EQ([child bridge], again);
  }
  EXPECT_EQ(zub_test::slot_bridges_deleted(), deleted_before);
  [child release];
  EXPECT_EQ(zub_test::slot_bridges_deleted(), deleted_before + 1);
}

// Wrappers made one after another over a core bridge that a child keeps:
// each serves its searches through an adapter kept with the core bridge, the
// adapter of a gone wrapper serves the next one, and a wrapper alive at the
// same time gets its own.
TEST_F(BridgeObjectTest, WrappersOneAfterAnotherReuseTheSearchAdapterOfTheGoneOne) {
  zubsdk::IBridge* core = zub_test::make_slot_bridge();
  YQDDomainObject* child = nil;
  const int64_t adapters_before = zubsdk_ios::live_adapters();
  zubsdk_ios::FoundDevicesCallback* first = nullptr;
  @autoreleasepool {
    YQDBridge* bridge = [YQDBridge wrapBridge:core];
    first = [bridge cppFoundDevicesCallback];
    ASSERT_NE(first, nullptr);
    child = [[YQDDomainObject alloc]
        initWithCppDomainObject:[YQDDomainObject cppSharedPtr:zub_test::make_child_of(core) disposable:YES]
                     withParent:bridge];
  }
  for (int round = 0; round < 3; ++round) {
    @autoreleasepool {
      YQDBridge* again = [child bridge];
      ASSERT_NE(again, nil);
      EXPECT_EQ([again cppFoundDevicesCallback], first) << "round " << round;
      YQDBridge* beside = [[YQDBridge alloc] initWithCppBridge:[again cppBridge]];
      EXPECT_NE([beside cppFoundDevicesCallback], first) << "two live wrappers share an adapter";
      EXPECT_NE([beside cppFoundDevicesCallback], nullptr);
      [beside release];
    }
  }
  EXPECT_EQ(zubsdk_ios::live_adapters(), adapters_before + 2);
  [child release];
  EXPECT_EQ(zubsdk_ios::live_adapters(), adapters_before) << "the adapters go with the core bridge";
}

TEST_F(BridgeObjectTest, TheBridgeConfigurationWrapsACopyTheWrapperOwns) {
  @autoreleasepool {
    YQDBridge* bridge = [YQDBridge wrapBridge:zub_test::make_core_bridge("00AA11FFFEBB22CE")];
    ASSERT_NE(bridge, nil);
    YQDBridgeConfiguration* configuration = [bridge bridgeConfiguration];
    ASSERT_NE(configuration, nil);
    EXPECT_EQ([configuration class], [YQDBridgeConfiguration class]);
    EXPECT_EQ([bridge deviceConfiguration], configuration);
    EXPECT_EQ([configuration parent], bridge);
    EXPECT_NE([configuration networkConfiguration], nil);
    EXPECT_EQ(std::string([[configuration uniqueId] UTF8String]), "00AA11FFFEBB22CE");
    // The core bridge answers a new copy of its configuration, which the
    // wrapper owns: the leak checker finds no copy left behind.
  }
}

TEST_F(BridgeObjectTest, TheCacheDropsAnEntryWhoseWrapperAndOwnerAreGone) {
  YQDBridgeCache* cache = [[YQDBridgeCache alloc] init];
  zubsdk::IBridge* core = zub_test::make_slot_bridge();
  @autoreleasepool {
    YQDBridge* bridge = [[[YQDBridge alloc]
        initWithCppBridge:std::dynamic_pointer_cast<zubsdk::IBridge>([YQDDomainObject cppSharedPtr:core
                                                                                         disposable:YES])] autorelease];
    [cache addBridge:bridge forCppBridge:core];
    EXPECT_EQ([cache bridgeForCppBridge:core], bridge);
    EXPECT_EQ([[cache bridges] count], 1u);
  }
  EXPECT_EQ([cache bridgeForCppBridge:core], nil);
  EXPECT_EQ([cache ownerOfCppBridge:core], nullptr);
  EXPECT_EQ([[cache bridges] count], 0u);
  [cache release];
}

// ------------------------------------------------------------- operations

struct RefusalRow {
  const char* name;
  void (^start)(YQDBridge* bridge, YQDCompletionHandler handler);
  int code;
};

void expect_one_refusal(const zub_test::RecordedCompletion& recorded, int code, const char* name) {
  std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 1u) << name;
  EXPECT_EQ(calls[0].code, code) << name;
  EXPECT_TRUE(calls[0].start_returned) << name;
  EXPECT_EQ(calls[0].thread, std::this_thread::get_id()) << name;
  ASSERT_EQ([calls[0].errors count], 1u) << name;
  EXPECT_TRUE([[calls[0].errors objectAtIndex:0] isKindOfClass:[YQDSDKError class]]) << name;
  EXPECT_EQ([[calls[0].errors objectAtIndex:0] errorCode], code) << name;
}

TEST_F(BridgeObjectTest, EachRefusalReachesItsBlockOnceOnTheMainQueueAfterTheCall) {
  const RefusalRow rows[] = {
      {"createDevice nil", ^(YQDBridge* b, YQDCompletionHandler h) { [b createDevice:nil completionHandler:h]; },
       -101},
      {"createDevice types 0",
       ^(YQDBridge* b, YQDCompletionHandler h) {
         [b createDevice:light_wrapper("1") allowedConnectionTypes:YQDBridgeConnectionTypeNone completionHandler:h];
       },
       -203},
      {"deleteDevice nil", ^(YQDBridge* b, YQDCompletionHandler h) { [b deleteDevice:nil completionHandler:h]; },
       -101},
      {"createResource nil", ^(YQDBridge* b, YQDCompletionHandler h) { [b createResource:nil completionHandler:h]; },
       -101},
      {"createResource types 0",
       ^(YQDBridge* b, YQDCompletionHandler h) {
         [b createResource:group_wrapper(zub_test::make_group("1")) allowedConnectionTypes:YQDBridgeConnectionTypeNone completionHandler:h];
       },
       -203},
      {"updateResource nil", ^(YQDBridge* b, YQDCompletionHandler h) { [b updateResource:nil completionHandler:h]; },
       -101},
      {"deleteResource nil", ^(YQDBridge* b, YQDCompletionHandler h) { [b deleteResource:nil completionHandler:h]; },
       -101},
      {"backup over remote",
       ^(YQDBridge* b, YQDCompletionHandler h) { [b backupWithAllowedConnections:YQDBridgeConnectionTypeRemote completionHandler:h]; }, -203},
      {"restore over remote",
       ^(YQDBridge* b, YQDCompletionHandler h) { [b restore:@"00AA11FFFEBB22CC" allowedConnectionTypes:YQDBridgeConnectionTypeRemote completionHandler:h]; },
       -203},
      {"updateFirmware types 0",
       ^(YQDBridge* b, YQDCompletionHandler h) { [b updateFirmwareWithAllowedConnections:YQDBridgeConnectionTypeNone completionHandler:h]; },
       -203},
  };
  YQDBridge* bridge = [YQDBridgeProvider getBridge];
  for (const RefusalRow& row : rows) {
    zub_test::RecordedCompletion recorded;
    YQDCompletionHandler handler = recorded.block();
    void (^start)(YQDBridge*, YQDCompletionHandler) = row.start;
    zub_test::started_and_returned(^{
      start(bridge, handler);
    });
    EXPECT_TRUE(recorded.calls().empty()) << row.name;
    zubsdk_ios::drain_main();
    expect_one_refusal(recorded, row.code, row.name);
  }
}

TEST_F(BridgeObjectTest, ABareWrapperAnswersMinus101EverywhereAndTouchesNothing) {
  YQDBridge* bare = [[YQDBridge alloc] init];
  zub_test::RecordedCompletion recorded;
  YQDCompletionHandler handler = recorded.block();
  zub_test::started_and_returned(^{
    [bare createDevice:nil completionHandler:handler];
    [bare backup:handler];
  });
  zubsdk_ios::drain_main();
  std::vector<zub_test::CompletionCall> calls = recorded.calls();
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) {
    EXPECT_EQ(call.code, -101);
    EXPECT_TRUE(call.start_returned);
  }
  EXPECT_EQ([bare connect], -101);
  EXPECT_EQ([bare extendFindNewDevices], -101);
  EXPECT_EQ([bare setQueueType:1], -101);
  EXPECT_EQ([bare setQueueOptions:[[[YQDQueueOptions alloc] init] autorelease]], -101);
  EXPECT_FALSE([bare isConnected]);
  EXPECT_EQ([bare identifier], nil);
  [bare findNewDevices:nil];
  [bare disconnect];
  EXPECT_EQ([[bare bridgeConnections] count], 0u);
  [bare release];
}

TEST_F(BridgeObjectTest, QueueSettingsReachTheCoreAndNilOptionsAreRefused) {
  zubsdk::IBridge* core = zub_test::make_queue_recording_bridge();
  YQDBridge* bridge = [YQDBridge wrapBridge:core];
  YQDQueueOptions* options = [[[YQDQueueOptions alloc] initWithOptimizerEnabled:NO ignoreSendingTooFast:YES
                                                                waitForResponse:NO] autorelease];
  [options setCacheType:YQDQueueCacheTypeNone];
  EXPECT_EQ([bridge setQueueOptions:options], 0);
  const zubsdk::QueueOptions* given = zub_test::recorded_queue_options(core);
  ASSERT_NE(given, nullptr);
  EXPECT_FALSE(given->get_optimizer_enabled());
  EXPECT_TRUE(given->get_ignore_sending_too_fast());
  EXPECT_FALSE(given->get_wait_for_repsonse());
  EXPECT_EQ(given->get_cache_type(), zubsdk::QUEUE_CACHE_TYPE_NONE);
  EXPECT_EQ([bridge setQueueOptions:nil], -101);
  EXPECT_EQ([bridge setQueueOptions:YQDBridgeConnectionTypeLocal options:nil], -101);

  YQDBridge* real = [YQDBridgeProvider getBridge];
  EXPECT_EQ([real setQueueType:1], -999);
  EXPECT_EQ([real setQueueOptions:options], 0);
}

TEST_F(BridgeObjectTest, UnwrapDataOfNilIsAnEmptyRecordAndOfDataPointsAtItsBytes) {
  std::unique_ptr<zubsdk::File> empty = [YQDBridge unwrapData:nil];
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->data, nullptr);
  EXPECT_EQ(empty->size, 0u);
  NSData* data = [NSData dataWithBytes:"ab\0c" length:4];
  std::unique_ptr<zubsdk::File> file = [YQDBridge unwrapData:data];
  EXPECT_EQ(file->size, 4u);
  EXPECT_EQ(std::string(file->data, file->size), std::string("ab\0c", 4));
}

TEST_F(BridgeObjectTest, ANilBlockStillSendsAndTheWholeResourceUnlessDeltasOnly) {
  @autoreleasepool {
    YQDBridge* bridge = connected_bridge();
    const std::string path = user_path("/groups/1");
    simulator.clear_requests();

    YQDBridgeResource* whole = group_wrapper(zub_test::copy_of_group([bridge cppBridge].get(), "1"));
    ASSERT_NE([whole cppBridgeResource], nullptr);
    [whole setName:@"Den"];
    [bridge updateResource:whole completionHandler:nil];
    ASSERT_TRUE(simulator.wait_for(1, "PUT", path));

    YQDBridgeResource* delta = group_wrapper(zub_test::copy_of_group([bridge cppBridge].get(), "1"));
    [delta setName:@"Study"];
    zub_test::RecordedCompletion recorded;
    [bridge updateResource:delta allowedConnectionTypes:YQDBridgeConnectionTypeLocalRemote completionHandler:recorded.block() sendDeltasOnly:YES];
    ASSERT_TRUE(simulator.wait_for(2, "PUT", path));
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return !recorded.calls().empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(recorded.calls()[0].code, 0);

    std::vector<std::string> bodies = simulator.bodies("PUT", path);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_NE(bodies[0].find("\"Den\""), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[0].find("\"lights\""), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[1].find("\"Study\""), std::string::npos) << bodies[1];
    EXPECT_EQ(bodies[1].find("\"lights\""), std::string::npos) << bodies[1];
  }
}

// ---------------------------------------------------------- device search

TEST_F(BridgeObjectTest, ASearchSendsTheSerialsAndReportsToTheLastObserver) {
  @autoreleasepool {
    YQDBridge* bridge = connected_bridge();
    ZubSearchObserver* first = [[[ZubSearchObserver alloc] init] autorelease];
    ZubSearchObserver* second = [[[ZubSearchObserver alloc] init] autorelease];
    EXPECT_EQ([bridge extendFindNewDevices], -106);

    // The simulator holds its answers, so the first search is still running
    // when the second call comes, however slow the machine.
    simulator.hold();
    [bridge findNewDevices:@[ @"A1B2C3" ] callback:first];
    const bool received = simulator.wait_for(1, "POST", user_path("/lights"));
    std::vector<std::string> bodies = simulator.bodies("POST", user_path("/lights"));

    // A second search replaces the observer; the end of the search is
    // reported to it alone.
    [bridge findNewDevices:second];
    const int extended = [bridge extendFindNewDevices];
    simulator.release();
    ASSERT_TRUE(received);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find("A1B2C3"), std::string::npos) << bodies[0];
    EXPECT_EQ(extended, 0);
    [bridge disconnect];
    ASSERT_TRUE(zubsdk_ios::drain_main_until([&] { return second->finished > 0 || first->finished > 0; },
                                             std::chrono::seconds(20)));
    EXPECT_EQ(first->finished, 0);
    EXPECT_EQ(first->found, 0);
    EXPECT_GE(second->finished, 1);
  }
}

// The core may report a search to the wrapper's adapter until the core
// bridge is gone, which can be after the wrapper: the end of a search the
// wrapper's end stopped may still be on its way, and a holder of the core
// bridge (here the test) keeps it. The wrapper here lists none of the
// connections, so its end stops nothing, and the search's end comes for
// certain after it: the adapter must still be there, and drop the report.
TEST_F(BridgeObjectTest, ASearchEndingAfterTheWrapperIsGoneReachesALiveAdapterThatDropsIt) {
  ZubRetainCountingObserver* observer = [[ZubRetainCountingObserver alloc] init];
  std::shared_ptr<zubsdk::IBridge> core;
  __weak YQDBridge* gone = nil;
  @autoreleasepool {
    YQDBridge* bridge = connected_bridge();
    core = [bridge cppBridge];
    gone = bridge;
    // The search command is answered with an error once released: that
    // answer ends the search.
    simulator.force_answer("POST", user_path("/lights"), 200,
                           R"([{"error":{"type":901,"address":"/lights","description":"Internal error, 404"}}])");
    simulator.hold();
    [bridge findNewDevices:@[ @"A1B2C3" ] callback:observer];
    EXPECT_TRUE(simulator.wait_for(1, "POST", user_path("/lights")));
    [[bridge mutableBridgeConnections] removeAllObjects];
    zubsdk_ios::drain_main();  // connection events posted so far hold the wrapper
  }
  ASSERT_EQ(gone, nil);
  observer->retains = 0;
  simulator.release();
  EXPECT_TRUE(zubsdk_ios::drain_main_until([&] { return observer->retains.load() > 0; }, std::chrono::seconds(20)))
      << "the end of the search never reached the adapter";
  zubsdk_ios::drain_main();
  EXPECT_EQ(observer->finished, 0);
  core.reset();  // the adapter goes with the core bridge
  [observer release];
}

TEST_F(BridgeObjectTest, ASearchWithoutConnectionFinishesWithTheError) {
  YQDBridge* bridge = [YQDBridgeProvider getBridge];
  ZubSearchObserver* observer = [[[ZubSearchObserver alloc] init] autorelease];
  [bridge findNewDevicesWithAllowedConnections:YQDBridgeConnectionTypeLocalRemote callback:observer];
  EXPECT_EQ(observer->finished, 0);
  zubsdk_ios::drain_main();
  EXPECT_EQ(observer->finished, 1);
  EXPECT_EQ(observer->lastFinishedCode, -202);
}

// ------------------------------------------------------------ connections

TEST_F(BridgeObjectTest, AddingAListedCoreConnectionAgainChangesNothing) {
  YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocalRemote);
  YQDBridgeConnection* local = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
  YQDBridgeConnection* again = [YQDBridgeConnection wrapBridgeConnection:[local cppBridgeConnection].get()
                                                              withBridge:bridge
                                                              disposable:NO];
  ASSERT_NE(again, nil);
  NSArray* live = [bridge bridgeConnections];
  [bridge addBridgeConnection:again];
  [bridge addBridgeConnection:local];
  [bridge addBridgeConnection:nil];
  EXPECT_EQ([live count], 2u);
  EXPECT_EQ([[bridge bridgeConnections] objectAtIndex:0], local);
}

TEST_F(BridgeObjectTest, RemovingAConnectionLeavesTheCallersOptionsDetachedAndTheWrapperEmpty) {
  YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocalRemote);
  NSArray* live = [bridge bridgeConnections];
  YQDBridgeConnection* local = [[bridge getBridgeConnection:YQDBridgeConnectionTypeLocal] retain];
  YQDBridgeConnectionOptions* options = [[local bridgeConnectionOptions] retain];
  [options setUserName:@"kept-user"];
  YQDBridgeConnection* reference = local;
  [bridge removeBridgeConnection:&reference];
  EXPECT_EQ(reference, nil);
  EXPECT_EQ([live count], 1u);
  EXPECT_EQ([bridge getBridgeConnection:YQDBridgeConnectionTypeLocal], nil);
  EXPECT_EQ([bridge cppBridge]->get_bridge_connection(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL), nullptr);

  // The options stay readable and writable, on a copy of their own.
  EXPECT_TRUE([[options userName] isEqualToString:@"kept-user"]);
  [options setReceiveTimeout:41];
  EXPECT_EQ([options receiveTimeout], 41);
  EXPECT_EQ([options bridgeConnection], nil);
  EXPECT_EQ([options cppBridgeConnection], nullptr);

  // The wrapper answers as an empty one.
  EXPECT_EQ([local cppBridgeConnection], nullptr);
  EXPECT_EQ([local connect], -101);
  EXPECT_FALSE([local isConnected]);
  EXPECT_EQ([local bridgeConnectionOptions], nil);
  [local setBridgeConnectionOptions:options];
  [local disconnect];
  [options release];
  [local release];
  YQDBridgeConnection* none = nil;
  [bridge removeBridgeConnection:&none];
  [bridge removeBridgeConnection:nullptr];
  EXPECT_EQ([live count], 1u);
}

TEST_F(BridgeObjectTest, AConnectionTheCoreCouldNotDisconnectIsTakenOverAndDestroyedOnce) {
  int destroyed = 0;
  int deleted = 0;
  @autoreleasepool {
    YQDBridge* bridge = [YQDBridge wrapBridge:zub_test::make_refusing_bridge(&destroyed, &deleted)];
    ASSERT_EQ([[bridge bridgeConnections] count], 1u);
    YQDBridgeConnection* connection = [[bridge bridgeConnections] objectAtIndex:0];
    @autoreleasepool {
      [bridge removeBridgeConnection:&connection];
    }
    EXPECT_EQ(connection, nil);
    EXPECT_EQ([[bridge bridgeConnections] count], 0u);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(deleted, 1);
}

TEST_F(BridgeObjectTest, AConnectedBridgeDisconnectsAtItsEndAndAKeptConnectionKeepsTheCoreBridge) {
  YQDBridgeConnection* kept = nil;
  @autoreleasepool {
    YQDBridge* bridge = connected_bridge();
    kept = [[bridge getBridgeConnection:YQDBridgeConnectionTypeLocal] retain];
    EXPECT_TRUE([bridge isConnected]);
  }
  // Connection events on their way to the main queue hold the bridge
  // wrapper until they are delivered.
  EXPECT_TRUE(zubsdk_ios::drain_main_until(
      [kept] {
        bool gone = false;
        @autoreleasepool {
          gone = [kept bridge] == nil;
        }
        return gone;
      },
      std::chrono::seconds(20)));
  // The bridge wrapper is gone: its connections were disconnected and
  // removed, and the kept wrapper is empty but still holds the core bridge.
  EXPECT_EQ([kept bridge], nil);
  std::shared_ptr<zubsdk::IBridge> core = [kept cppBridge];
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->get_bridge_connections().size(), 0u);
  EXPECT_FALSE(core->get_is_connected());
  EXPECT_EQ([kept cppBridgeConnection], nullptr);
  core.reset();
  [kept release];
}

TEST_F(BridgeObjectTest, TheObserverReachesOnlyTheWrappersPresent) {
  YQDBridge* bridge = build_bridge(YQDBridgeConnectionTypeLocal);
  id<YQDBridgeConnectionObserver> observer = (id<YQDBridgeConnectionObserver>)[[[NSObject alloc] init] autorelease];
  [bridge setBridgeConnectionObserver:observer];
  EXPECT_EQ([[bridge getBridgeConnection:YQDBridgeConnectionTypeLocal] bridgeConnectionObserver], observer);
}

}  // namespace
