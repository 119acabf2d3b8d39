// The SDK services from Objective-C: the proxy and URL settings, the log
// levels, the watch console logger driven directly, and device entries.
#import <Foundation/Foundation.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "objc/services/EntryDevice.h"
#include "objc/support/ObjcTest.h"
#include "simulator/core/BridgeSimulator.h"
#include "src/Sdk.h"
#include "src/knowledgebase/object/DeviceInfo.h"
#include "src/knowledgebase/object/LightInfo.h"
#include "support/logging/Log.h"
#include "test_support/LogCapture.h"
#include "test_support/LoopbackTcpListener.h"
#import "wrappers/objc/configuration/YQDBridgeConfiguration+Private.h"
#import "wrappers/objc/device/YQDDevice+Private.h"
#include "wrappers/objc/platform/PlatformLog.h"
#import "wrappers/objc/services/YQDDeviceInfo+Private.h"
#import "wrappers/objc/services/YQDLog.h"
#include "wrappers/objc/services/PlatformConsoleLogger.h"
#import "wrappers/objc/services/YQDSDK.h"

// Some cases give nil where a header asks for an object: what the binding
// answers then is part of what they test.
#pragma clang diagnostic ignored "-Wnonnull"

namespace {

using zubsdk_lib::log::LogComponent;
using zubsdk_lib::log::LogLevel;

class ServicesTest : public zub_test::ObjcTest {};

std::string services_text(NSString* text) {
  return text == nil ? std::string("<nil>") : std::string([text UTF8String]);
}

TEST_F(ServicesTest, ProxyIsUnsetThenSetThenCleared) {
  [YQDSDK clearProxySettings];
  EXPECT_EQ(services_text([YQDSDK proxyAddress]), "");
  EXPECT_EQ([YQDSDK proxyPort], 0u);
  EXPECT_FALSE([YQDSDK proxyIsSet]);

  // A loopback port nothing listens on: nothing is sent here anyway.
  EXPECT_EQ([YQDSDK setProxyAddress:@"127.0.0.1" port:9], 0);
  EXPECT_EQ(services_text([YQDSDK proxyAddress]), "127.0.0.1");
  EXPECT_EQ([YQDSDK proxyPort], 9u);
  EXPECT_TRUE([YQDSDK proxyIsSet]);

  {
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_ALL);
    EXPECT_EQ([YQDSDK setProxyAddress:nil port:8080], -101);
    EXPECT_EQ(capture.count_containing("Sdk: proxy address is null"), 1u);
  }
  EXPECT_EQ(services_text([YQDSDK proxyAddress]), "127.0.0.1") << "a refused proxy changes nothing";
  EXPECT_EQ([YQDSDK proxyPort], 9u);

  [YQDSDK clearProxySettings];
  EXPECT_EQ(services_text([YQDSDK proxyAddress]), "");
  EXPECT_EQ([YQDSDK proxyPort], 0u);
  EXPECT_FALSE([YQDSDK proxyIsSet]);
}

TEST_F(ServicesTest, BridgeInformationIsReadFromTheBridgeAtTheAddress) {
  zubsim::BridgeSimulator simulator(zubsim::BridgeModel::small());
  ASSERT_TRUE(simulator.start());
  NSString* host = [NSString stringWithUTF8String:simulator.get_host().c_str()];
  YQDBridgeConfiguration* configuration = [YQDSDK getBridgeInformation:host];
  ASSERT_NE(configuration, nil);
  EXPECT_EQ(services_text([configuration name]), "Simulated bridge");
  EXPECT_EQ(services_text([configuration uniqueId]), "00AA11FFFEBB22CC");
  EXPECT_EQ(simulator.get_requests().size(), 1u);

  EXPECT_EQ([YQDSDK getBridgeInformation:nil], nil);
  EXPECT_EQ(simulator.get_requests().size(), 1u) << "nil sends nothing";

  const std::string closed = "127.0.0.1:" + std::to_string(zub_test::LoopbackTcpListener::closed_port());
  EXPECT_EQ([YQDSDK getBridgeInformation:[NSString stringWithUTF8String:closed.c_str()]], nil);
}

TEST_F(ServicesTest, UrlsAreSetAndNilIsRefusedWithTheLine) {
  EXPECT_EQ(services_text([YQDSDK version]), "1.21.0");
  const std::string remote = services_text([YQDSDK remoteAPIURL]);
  const std::string discovery = services_text([YQDSDK bridgeDiscoveryURL]);

  EXPECT_EQ([YQDSDK setRemoteAPIURL:@"http://127.0.0.1:1/portal"], 0);
  EXPECT_EQ([YQDSDK setBridgeDiscoveryURL:@"http://127.0.0.1:1/list"], 0);
  EXPECT_EQ(services_text([YQDSDK remoteAPIURL]), "http://127.0.0.1:1/portal");
  EXPECT_EQ(services_text([YQDSDK bridgeDiscoveryURL]), "http://127.0.0.1:1/list");
  {
    zub_test::LogCapture capture(zubsdk_lib::log::LOG_LEVEL_ERROR, zubsdk_lib::log::LOG_COMPONENT_ALL);
    EXPECT_EQ([YQDSDK setRemoteAPIURL:nil], -101);
    EXPECT_EQ([YQDSDK setBridgeDiscoveryURL:nil], -101);
    EXPECT_EQ(capture.count_containing("Sdk: remote api url is null"), 1u);
    EXPECT_EQ(capture.count_containing("Sdk: bridge discovery url is null"), 1u);
  }
  EXPECT_EQ(services_text([YQDSDK remoteAPIURL]), "http://127.0.0.1:1/portal");

  EXPECT_EQ([YQDSDK setRemoteAPIURL:[NSString stringWithUTF8String:remote.c_str()]], 0);
  EXPECT_EQ([YQDSDK setBridgeDiscoveryURL:[NSString stringWithUTF8String:discovery.c_str()]], 0);
}

void services_log_each_component() {
  using zubsdk_lib::log::log;
  log << zubsdk_lib::log::LOG_TYPE_INFO << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << "core line" << zubsdk_lib::log::endl;
  log << zubsdk_lib::log::LOG_TYPE_DEBUG << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << "core debug line"
      << zubsdk_lib::log::endl;
  log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_NETWORK << "network line"
      << zubsdk_lib::log::endl;
  log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_WRAPPER << "wrapper line"
      << zubsdk_lib::log::endl;
}

TEST_F(ServicesTest, ConsoleLevelZeroSilencesAndAMaskKeepsOnlyItsComponents) {
  {
    zub_test::LogCapture capture;
    [YQDLog setConsoleLogLevel:0];
    services_log_each_component();
    EXPECT_TRUE(capture.messages().empty());
  }
  {
    zub_test::LogCapture capture;
    [YQDLog setConsoleLogLevel:4];
    [YQDLog setConsoleLogLevel:4 enabledComponents:1];
    services_log_each_component();
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"core line", "core debug line"}));
  }
  {
    zub_test::LogCapture capture;
    [YQDLog setConsoleLogLevel:1 enabledComponents:127];
    services_log_each_component();
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"network line", "wrapper line"}));
  }
  // The file log stays off: the level passes unchanged.
  [YQDLog setFileLogLevel:0 enabledComponents:127];
  EXPECT_FALSE(zubsdk_lib::log::log.is_enabled(zubsdk_lib::log::LOG_TYPE_DEBUG,
                                               zubsdk_lib::log::LOG_COMPONENT_TYPE_TEST));
}

// Collects the platform log's entries while it lives.
class PlatformLogRecorder {
 public:
  PlatformLogRecorder() {
    zubsdk_ios::set_platform_log_sink([this](const std::string& entry) {
      std::lock_guard<std::mutex> lock(_mutex);
      _entries.push_back(entry);
    });
  }
  ~PlatformLogRecorder() { zubsdk_ios::set_platform_log_sink(nullptr); }
  std::vector<std::string> entries() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _entries;
  }

 private:
  std::mutex _mutex;  // guards _entries
  std::vector<std::string> _entries;
};

TEST_F(ServicesTest, ConsoleEntryIsTheExactLineForEachComponentAndLevel) {
  struct ComponentRow {
    LogComponent component;
    const char* text;
  };
  const ComponentRow components[] = {
      {zubsdk_lib::log::LOG_COMPONENT_CORE, "Core   "},    {zubsdk_lib::log::LOG_COMPONENT_SUPPORT, "Support"},
      {zubsdk_lib::log::LOG_COMPONENT_NETWORK, "Network"}, {zubsdk_lib::log::LOG_COMPONENT_WRAPPER, "Wrapper"},
      {zubsdk_lib::log::LOG_COMPONENT_CLIENT, "Client "},  {zubsdk_lib::log::LOG_COMPONENT_COLOR, "Color  "},
      {zubsdk_lib::log::LOG_COMPONENT_TEST, "Test   "},
  };
  struct LevelRow {
    LogLevel level;
    const char* text;
  };
  const LevelRow levels[] = {
      {zubsdk_lib::log::LOG_LEVEL_ERROR, "<ERROR>  "},
      {zubsdk_lib::log::LOG_LEVEL_WARNING, "<WARNING>"},
      {zubsdk_lib::log::LOG_LEVEL_INFO, "<INFO>   "},
      {zubsdk_lib::log::LOG_LEVEL_DEBUG, "<DEBUG>  "},
  };
  PlatformLogRecorder recorder;
  zubsdk_ios::PlatformConsoleLogger logger(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  std::vector<std::string> expected;
  for (const ComponentRow& component : components) {
    for (const LevelRow& level : levels) {
      logger.log("2017-03-01 14:05:09.042", level.level, component.component, "ZubSDK", "hello");
      expected.push_back(std::string("ZubSDK::") + component.text + " ~ " + level.text + ": hello");
    }
  }
  EXPECT_EQ(recorder.entries(), expected);
  EXPECT_EQ(zubsdk_ios::compose_platform_log_line(zubsdk_lib::log::LOG_COMPONENT_CORE,
                                                  zubsdk_lib::log::LOG_LEVEL_INFO, "ZubSDK", "m"),
            "ZubSDK::Core    ~ <INFO>   : m");
}

TEST_F(ServicesTest, ConsoleEntryKeepsLinesAndLengthWhole) {
  PlatformLogRecorder recorder;
  zubsdk_ios::PlatformConsoleLogger logger(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  const std::string long_line(2000, 'x');
  logger.log("t", zubsdk_lib::log::LOG_LEVEL_WARNING, zubsdk_lib::log::LOG_COMPONENT_NETWORK, "ZubSDK",
             "first line\nsecond line");
  logger.log("t", zubsdk_lib::log::LOG_LEVEL_INFO, zubsdk_lib::log::LOG_COMPONENT_SUPPORT, "ZubSDK", long_line);
  const std::vector<std::string> entries = recorder.entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], "ZubSDK::Network ~ <WARNING>: first line\nsecond line");
  EXPECT_EQ(entries[1], "ZubSDK::Support ~ <INFO>   : " + long_line);
}

TEST_F(ServicesTest, ConcurrentMessagesGiveWholeEntries) {
  PlatformLogRecorder recorder;
  zubsdk_ios::PlatformConsoleLogger logger(zubsdk_lib::log::LOG_LEVEL_DEBUG, zubsdk_lib::log::LOG_COMPONENT_ALL);
  constexpr int kThreads = 4;
  constexpr int kMessages = 200;
  std::mutex mutex;
  std::condition_variable start_signal;
  bool go = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      {
        std::unique_lock<std::mutex> lock(mutex);
        start_signal.wait(lock, [&] { return go; });
      }
      const std::string message(300, static_cast<char>('a' + t));
      for (int i = 0; i < kMessages; ++i) {
        logger.log("t", zubsdk_lib::log::LOG_LEVEL_INFO, zubsdk_lib::log::LOG_COMPONENT_CORE, "ZubSDK", message);
      }
    });
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    go = true;
  }
  start_signal.notify_all();
  for (std::thread& thread : threads) {
    thread.join();
  }
  const std::vector<std::string> entries = recorder.entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kThreads * kMessages));
  std::vector<int> per_thread(kThreads, 0);
  for (const std::string& entry : entries) {
    const std::string prefix = "ZubSDK::Core    ~ <INFO>   : ";
    ASSERT_EQ(entry.compare(0, prefix.size(), prefix), 0) << entry;
    const std::string body = entry.substr(prefix.size());
    ASSERT_EQ(body.size(), 300u);
    ASSERT_EQ(body, std::string(300, body[0])) << "an entry mixes messages";
    ++per_thread[body[0] - 'a'];
  }
  EXPECT_EQ(per_thread, std::vector<int>(kThreads, kMessages));
}

TEST_F(ServicesTest, DeviceInfoAnswersItsCopiedEntry) {
  zubsdk_lib::Vector<std::string> features;
  features.push_back("dimming");
  features.push_back("switching");
  auto* entry = new zubsdk::DeviceInfo(static_cast<zubsdk::DeviceInfoType>(0), "Wall Switch",
                                       zubsdk::Manufacturer("maker-1", "Example Devices"), features, "Switch");
  YQDDeviceInfo* info = [YQDDeviceInfo wrapDeviceInfo:entry];
  delete entry;  // the wrapper holds its own copy
  ASSERT_NE(info, nil);
  EXPECT_EQ([info class], [YQDDeviceInfo class]);
  EXPECT_EQ(services_text([info friendlyName]), "Switch");
  EXPECT_EQ(services_text([info productName]), "Wall Switch");
  ASSERT_EQ([[info supportedFeatures] count], 2u);
  EXPECT_EQ(services_text([[info supportedFeatures] objectAtIndex:1]), "switching");
  EXPECT_EQ([info friendlyName], [info friendlyName]) << "read once and kept";

  struct Row {
    NSString* feature;
    BOOL expected;
  };
  const Row rows[] = {{@"dimming", YES}, {@"switching", YES}, {@"Dimming", NO}, {@"dim", NO}, {@"", NO}, {nil, NO}};
  for (const Row& row : rows) {
    SCOPED_TRACE(services_text(row.feature));
    EXPECT_EQ([info doesSupport:row.feature], row.expected);
  }

  YQDDeviceInfo* empty = [[[YQDDeviceInfo alloc] init] autorelease];
  EXPECT_FALSE([empty doesSupport:@"dimming"]);
  EXPECT_EQ([empty friendlyName], nil);
  EXPECT_EQ([YQDDeviceInfo wrapDeviceInfo:nullptr], nil);
}

TEST_F(ServicesTest, DeviceInfoOfADeviceWithAnEntryThatIsNotALights) {
  zubsdk_lib::Vector<std::string> features;
  features.push_back("presence");
  const zubsdk::DeviceInfo entry(static_cast<zubsdk::DeviceInfoType>(0), "Motion Sensor",
                                 zubsdk::Manufacturer("maker-2", "Example Sensors"), features, "Motion");
  std::shared_ptr<zubsdk::IDevice> device(zub_test::make_device_with_entry(entry));
  YQDDevice* wrapper = [[[YQDDevice alloc] initWithCppDevice:device withParent:nil] autorelease];
  YQDDeviceInfo* info = [wrapper deviceInfo];
  ASSERT_NE(info, nil);
  EXPECT_EQ([info class], [YQDDeviceInfo class]);
  EXPECT_EQ(services_text([info productName]), "Motion Sensor");
  EXPECT_TRUE([info doesSupport:@"presence"]);
  EXPECT_NE([info cppDeviceInfo].get(), device->get_info()) << "a copy of the entry";
  EXPECT_NE([wrapper deviceInfo], info) << "a new object on every call";
}

}  // namespace
