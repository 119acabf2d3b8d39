// The Objective-C main job: an application of the public YQD headers alone,
// imported through the one header that brings them all (YQDMainQueue among
// them, which drains the main queue on Linux), that starts the bundled bridge
// simulator (or uses a running bridge given with --bridge HOST:PORT), reads
// the bridge's public configuration, builds a bridge object, connects and
// pairs (pressing the simulator's link button when asked), prints the model,
// changes light 1 and waits until a lights-and-groups poll shows the change,
// then disconnects, lets the bridge object go and stops the simulator.
//
// Observers and completion blocks run on the main queue. The main thread
// waits only by draining that queue with a time-out (+[YQDMainQueue
// drainUntil:timeout:]), as a run loop does: on an Apple platform that is
// where the application's run loop runs.
//
// Any failure, or a run longer than 60 s, ends the job with a message and a
// non-zero status, the simulator stopped either way.
#import <Foundation/Foundation.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MainJobProcess.h"

#import "ZubSDK.h"

#ifndef ZUB_BRIDGE_SIM_PATH
#define ZUB_BRIDGE_SIM_PATH "zubsdk-bridge-sim"
#endif

namespace {

// The log level of warnings (0 off to 4 debug).
constexpr int JOB_LOG_WARNING = 2;

constexpr std::chrono::seconds JOB_LIMIT(60);
constexpr NSTimeInterval JOB_STEP_LIMIT_SECONDS = 20;
constexpr double JOB_HEARTBEAT_SECONDS = 1.0;
constexpr int JOB_POLLS_TO_SEE_CHANGE = 5;
// An invented device id for the storage key.
NSString* const JOB_DEVICE_ID = @"objc-main-job-device-0001";

const char* connection_event_name(int event) {
  static const char* const names[] = {"NONE",  "COULD_NOT_CONNECT", "CONNECTED",     "NOT_AUTHENTICATED",
                                      "CONNECTION_LOST", "CONNECTION_RESTORED", "DISCONNECTED", "AUTHENTICATED",
                                      "LINK_BUTTON_NOT_PRESSED"};
  return event >= 0 && event < static_cast<int>(sizeof(names) / sizeof(names[0])) ? names[event] : "OTHER";
}

const char* state_event_name(int event) {
  static const char* const names[] = {"INITIALIZED", "FULL_CONFIG", "BRIDGE_CONFIG", "LIGHTS_AND_GROUPS",
                                      "SCENES",      "SENSORS_AND_SWITCHES", "RULES", "SCHEDULES_AND_TIMERS",
                                      "RESOURCE_LINKS", "DEVICE_SEARCH_STATUS"};
  return event >= 0 && event < static_cast<int>(sizeof(names) / sizeof(names[0])) ? names[event] : "OTHER";
}

std::string text_of(NSString* text) { return text != nil ? std::string([text UTF8String]) : std::string("(none)"); }

// What the observers heard, in order. Written and read on the main thread.
struct JobEvents {
  std::vector<int> connection;
  std::vector<int> state;
  std::string bridge_address;
};

// Drains the main queue until done() or the step's limit; false on time-out.
bool drain_until(const std::function<bool()>& done) {
  const std::function<bool()>* asked = &done;
  return [YQDMainQueue drainUntil:^BOOL {
    return (*asked)() ? YES : NO;
  }
                          timeout:JOB_STEP_LIMIT_SECONDS] == YES;
}

bool heard_from(const std::vector<int>& events, size_t from, int event) {
  for (size_t i = from; i < events.size(); ++i) {
    if (events[i] == event) return true;
  }
  return false;
}

}  // namespace

@interface ZubJobConnectionObserver : NSObject <YQDBridgeConnectionObserver> {
  JobEvents* _jobEvents;
}
- (id)initWithEvents:(JobEvents*)events;
@end

@implementation ZubJobConnectionObserver

- (id)initWithEvents:(JobEvents*)events {
  self = [super init];
  if (self != nil) {
    _jobEvents = events;
  }
  return self;
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleEvent:(YQDConnectionEvent)connectionEvent {
  (void)bridgeConnection;
  std::printf("connection event %s\n", connection_event_name(connectionEvent));
  if (connectionEvent == YQDConnectionEventLinkButtonNotPressed) {
    std::printf("press the link button\n");
    if (!zub_main_job::press_link_button(_jobEvents->bridge_address)) {
      std::printf("the link button of %s cannot be pressed from here\n", _jobEvents->bridge_address.c_str());
    }
  }
  std::fflush(stdout);
  _jobEvents->connection.push_back(connectionEvent);
}

- (void)bridgeConnection:(YQDBridgeConnection*)bridgeConnection handleErrors:(NSArray*)connectionErrors {
  (void)bridgeConnection;
  std::printf("connection errors: %lu\n", static_cast<unsigned long>([connectionErrors count]));
  std::fflush(stdout);
}

@end

@interface ZubJobStateObserver : NSObject <YQDBridgeStateUpdateObserver> {
  JobEvents* _jobEvents;
}
- (id)initWithEvents:(JobEvents*)events;
@end

@implementation ZubJobStateObserver

- (id)initWithEvents:(JobEvents*)events {
  self = [super init];
  if (self != nil) {
    _jobEvents = events;
  }
  return self;
}

- (void)bridge:(YQDBridge*)bridge handleEvent:(YQDBridgeStateUpdatedEvent)event {
  (void)bridge;
  std::printf("bridge state updated %s\n", state_event_name(event));
  std::fflush(stdout);
  _jobEvents->state.push_back(event);
}

@end

namespace {

std::string flag_of(NSNumber* value) { return value == nil ? "-" : ([value boolValue] ? "on" : "off"); }
std::string number_of(NSNumber* value) { return value == nil ? "-" : std::to_string([value intValue]); }

// "light <id> "<name>": on, brightness, colour mode".
void print_light(YQDLightPoint* light) {
  YQDLightState* state = [light lightState];
  std::printf("  light %s \"%s\": %s, brightness %s, colour mode %d\n", text_of([light identifier]).c_str(),
              text_of([light name]).c_str(), flag_of([state on]).c_str(), number_of([state brightness]).c_str(),
              state != nil ? [state colorMode] : -1);
}

void print_model(YQDBridgeState* state) {
  std::printf("model:\n");
  for (YQDDevice* device in [state getDevicesOfType:YQDDomainTypeLight]) {
    if ([device isKindOfClass:[YQDLightPoint class]]) print_light((YQDLightPoint*)device);
  }
  for (YQDBridgeResource* group in [state getBridgeResourcesOfType:YQDDomainTypeGroup]) {
    std::printf("  group %s \"%s\"\n", text_of([group identifier]).c_str(), text_of([group name]).c_str());
  }
  for (YQDBridgeResource* scene in [state getBridgeResourcesOfType:YQDDomainTypeScene]) {
    std::printf("  scene %s \"%s\"\n", text_of([scene identifier]).c_str(), text_of([scene name]).c_str());
  }
  for (YQDDevice* sensor in [state getDevicesOfType:YQDDomainTypeSensor]) {
    std::printf("  sensor %s \"%s\"\n", text_of([sensor identifier]).c_str(), text_of([sensor name]).c_str());
  }
  std::fflush(stdout);
}

YQDLightPoint* light_one(YQDBridge* bridge) {
  YQDDevice* device = [[bridge bridgeState] getDeviceOfType:YQDDomainTypeLight withIdentifier:@"1"];
  return [device isKindOfClass:[YQDLightPoint class]] ? (YQDLightPoint*)device : nil;
}

int job_problem(const char* message) {
  std::fprintf(stderr, "main job: %s\n", message);
  return 1;
}

// Steps 3 to 5 with the bridge object built: 0, or 1 after a message.
int run_connected(YQDBridge* bridge, JobEvents* events) {
  // 3. Connect; the observer presses the link button when asked.
  if ([bridge connect] != 0) return job_problem("cannot connect");
  if (!drain_until([&] { return heard_from(events->connection, 0, YQDConnectionEventAuthenticated); })) {
    return job_problem("not authenticated");
  }
  if (!drain_until([&] { return heard_from(events->state, 0, YQDBridgeStateUpdatedEventFullConfig); })) {
    return job_problem("no full configuration arrived");
  }

  // 4. The model.
  YQDBridgeState* state = [bridge bridgeState];
  if (state == nil) return job_problem("the bridge object has no state");
  print_model(state);

  // 5. Only polls change the model from here on.
  YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
  YQDHeartbeatManager* heartbeat = [connection heartbeatManager];
  if (heartbeat == nil ||
      [heartbeat startHeartbeatWithType:YQDBridgeStateCacheTypeLightsAndGroups interval:JOB_HEARTBEAT_SECONDS] != 0) {
    return job_problem("cannot start the lights-and-groups heartbeat");
  }
  YQDQueueOptions* options = [[[YQDQueueOptions alloc] initWithOptimizerEnabled:YES
                                                          ignoreSendingTooFast:NO
                                                               waitForResponse:YES] autorelease];
  [options setCacheType:YQDQueueCacheTypeNone];
  if ([bridge setQueueOptions:YQDBridgeConnectionTypeLocal options:options] != 0) {
    return job_problem("cannot set the queue's cache type");
  }

  YQDLightPoint* light = light_one(bridge);
  if (light == nil) return job_problem("the bridge has no light 1");
  const int brightness = [[[light lightState] brightness] intValue] == 77 ? 154 : 77;  // differs from the model's
  YQDLightState* wish = [[[YQDLightState alloc] init] autorelease];
  [wish setOn:[NSNumber numberWithBool:YES]];
  [wish setBrightness:@(brightness)];
  std::printf("changing light 1: on, brightness %d\n", brightness);
  std::fflush(stdout);
  int answered = 0;
  int code = 0;
  int* answered_pointer = &answered;
  int* code_pointer = &code;
  [light updateState:wish
      allowedConnectionTypes:YQDBridgeConnectionTypeLocal
           completionHandler:^(NSArray* responses, NSArray* errors, int returnCode) {
             (void)responses;
             (void)errors;
             std::printf("light change answered with code %d\n", returnCode);
             std::fflush(stdout);
             *code_pointer = returnCode;
             *answered_pointer += 1;
           }];
  if (!drain_until([&] { return answered > 0; })) return job_problem("the light change was not answered");
  if (code != 0) return job_problem("the light change failed");

  size_t from = events->state.size();
  for (int poll = 0; poll < JOB_POLLS_TO_SEE_CHANGE; ++poll) {
    if (!drain_until([&] { return heard_from(events->state, from, YQDBridgeStateUpdatedEventLightsAndGroups); })) {
      return job_problem("no lights-and-groups poll arrived");
    }
    from = events->state.size();
    @autoreleasepool {
      YQDLightPoint* polled = light_one(bridge);
      if (polled == nil) return job_problem("light 1 left the model");
      std::printf("as polled:\n");
      print_light(polled);
      YQDLightState* held = [polled lightState];
      if ([[held on] boolValue] && [held brightness] != nil && [[held brightness] intValue] == brightness) {
        std::printf("the polled light equals what was sent\n");
        std::fflush(stdout);
        return 0;
      }
    }
  }
  return job_problem("the polled light differs from what was sent");
}

// Steps 2 to 6 against the bridge at address: 0, or 1 after a message.
int run_bridge(const std::string& address) {
  JobEvents events;
  events.bridge_address = address;
  ZubJobConnectionObserver* connection_observer = [[ZubJobConnectionObserver alloc] initWithEvents:&events];
  ZubJobStateObserver* state_observer = [[ZubJobStateObserver alloc] initWithEvents:&events];
  int status = 0;
  @autoreleasepool {
    // 2. The public configuration, read without a user name.
    NSString* ip_address = [NSString stringWithUTF8String:address.c_str()];
    YQDBridgeConfiguration* configuration = [YQDSDK getBridgeInformation:ip_address];
    if (configuration == nil) {
      status = job_problem("no bridge configuration");
    } else {
      std::printf("bridge \"%s\", id %s\n", text_of([configuration name]).c_str(),
                  text_of([configuration uniqueId]).c_str());
      std::fflush(stdout);
    }
    NSString* bridge_id = [configuration uniqueId];
    YQDBridge* bridge = nil;
    if (status == 0) {
      bridge = [[YQDBridge bridgeWithBlock:^(YQDBridgeBuilder* builder) {
        [builder setIpAddress:ip_address];
        [builder setBridgeID:bridge_id];
        [builder setConnectionTypes:YQDBridgeConnectionTypeLocal];
        [builder setBridgeConnectionObserver:connection_observer];
        [builder addStateUpdateObserver:state_observer];
      }
                                    withAppName:@"objc-main-job"
                                 withDeviceName:@"main-job-device"] retain];
      if (bridge == nil) status = job_problem("no bridge object");
    }
    if (bridge != nil) {
      status = run_connected(bridge, &events);
      // 6. Disconnect in any case; the bridge object goes once disconnected,
      // and its end removes its connections.
      const size_t before = events.connection.size();
      YQDBridgeConnection* connection = [bridge getBridgeConnection:YQDBridgeConnectionTypeLocal];
      const bool was_connected = connection != nil && [connection getState] != 0;
      [bridge disconnect];
      if (was_connected &&
          !drain_until([&] { return heard_from(events.connection, before, YQDConnectionEventDisconnected); }) &&
          status == 0) {
        status = job_problem("not disconnected");
      }
      [bridge release];
    }
  }
  [YQDMainQueue drain];
  [state_observer release];
  [connection_observer release];
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string bridge;
  std::string simulator = ZUB_BRIDGE_SIM_PATH;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bridge") == 0 && i + 1 < argc) {
      bridge = argv[++i];
    } else if (std::strcmp(argv[i], "--simulator") == 0 && i + 1 < argc) {
      simulator = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--bridge HOST:PORT] [--simulator PATH]\n", argv[0]);
      return 2;
    }
  }

  // The whole job within its limit: the watchdog ends it otherwise, without
  // running destructors under the main thread's feet.
  std::mutex watchdog_mutex;
  std::condition_variable watchdog_done;
  bool finished = false;
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(watchdog_mutex);
    if (!watchdog_done.wait_for(lock, JOB_LIMIT, [&] { return finished; })) {
      std::fprintf(stderr, "main job: the job did not finish within 60 s\n");
      zub_main_job::stop_simulator();
      _exit(1);
    }
  });
  const auto finish = [&](int status) {
    {
      std::lock_guard<std::mutex> lock(watchdog_mutex);
      finished = true;
    }
    watchdog_done.notify_all();
    watchdog.join();
    zub_main_job::stop_simulator();
    return status;
  };

  int status = 0;
  @autoreleasepool {
    std::printf("zubsdk %s (Objective-C)\n", text_of([YQDSDK version]).c_str());
    // 1. The bridge: the running one given, or the simulator.
    if (bridge.empty()) {
      std::string problem;
      const int port = zub_main_job::start_simulator(simulator, &problem);
      if (port <= 0) {
        std::fprintf(stderr, "main job: %s\n", problem.c_str());
        return finish(1);
      }
      bridge = "127.0.0.1:" + std::to_string(port);
      std::printf("simulator listening on %s\n", bridge.c_str());
    }
    if ([YQDPersistence setStorageLocation:@":memory:" andDeviceId:JOB_DEVICE_ID] != 0) {
      std::fprintf(stderr, "main job: the storage location was refused\n");
      return finish(1);
    }
    [YQDLog setConsoleLogLevel:JOB_LOG_WARNING];
    std::fflush(stdout);

    // 2-6. Read, build, connect, pair, print, change a light, disconnect.
    status = run_bridge(bridge);
  }
  if (status != 0) return finish(1);
  std::printf("main job done\n");
  return finish(0);
}
