#include "support/logging/Log.h"
#include "support/logging/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <cstdint>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_support/FixedTimezone.h"

namespace zubsdk_lib {
namespace log {
namespace {

std::vector<std::string> split_lines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The message part of a console line, after the fixed 53-character prefix.
std::string message_of(const std::string& line) { return line.size() < 53 ? std::string() : line.substr(53); }

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log.set_console_log(LOG_LEVEL_INFO, LOG_COMPONENT_ALL);
    log.set_file_log(LOG_LEVEL_OFF, LOG_COMPONENT_ALL);
    log.set_storage_location("");
  }

  // Runs write on this thread and returns what reached standard output.
  template <typename Write>
  static std::string console_output(Write write) {
    ::testing::internal::CaptureStdout();
    write();
    return ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(LogTest, LineHasTheFixedPrefixFormat) {
  const std::string output = console_output(
      [] { log << LOG_TYPE_INFO << LOG_COMPONENT_TYPE_CORE << "BridgeConnection: connect" << endl; });
  EXPECT_TRUE(std::regex_match(
      output, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} ZubSDK::Core    ~ <INFO>   : BridgeConnection: connect\n)")))
      << output;
  EXPECT_EQ(output.find("BridgeConnection"), 53u);
}

TEST_F(LogTest, EveryComponentAndSeverityHasItsFixedWidthText) {
  struct Case {
    LogType type;
    LogComponentType component;
    const char* prefix_tail;
  };
  const Case cases[] = {
      {LOG_TYPE_ERROR, LOG_COMPONENT_TYPE_NETWORK, "ZubSDK::Network ~ <ERROR>  : "},
      {LOG_TYPE_WARNING, LOG_COMPONENT_TYPE_SUPPORT, "ZubSDK::Support ~ <WARNING>: "},
      {LOG_TYPE_INFO, LOG_COMPONENT_TYPE_WRAPPER, "ZubSDK::Wrapper ~ <INFO>   : "},
      {LOG_TYPE_DEBUG, LOG_COMPONENT_TYPE_CLIENT, "ZubSDK::Client  ~ <DEBUG>  : "},
      {LOG_TYPE_INFO, LOG_COMPONENT_TYPE_COLOR, "ZubSDK::Color   ~ <INFO>   : "},
      {LOG_TYPE_INFO, LOG_COMPONENT_TYPE_TEST, "ZubSDK::Test    ~ <INFO>   : "},
      {static_cast<LogType>(9), LOG_COMPONENT_TYPE_TEST, "ZubSDK::Test    ~ : "},
  };
  log.set_console_log(LOG_LEVEL_DEBUG, LOG_COMPONENT_ALL);
  for (const Case& c : cases) {
    const std::string output = console_output([&] { log << c.type << c.component << "m" << endl; });
    EXPECT_EQ(output.substr(24), std::string(c.prefix_tail) + "m\n") << output;
  }
}

TEST_F(LogTest, LevelAndComponentMaskFilterMessages) {
  struct Case {
    LogLevel console_level;
    uint32_t mask;
    LogType type;
    LogComponentType component;
    bool printed;
  };
  const Case cases[] = {
      {LOG_LEVEL_INFO, LOG_COMPONENT_ALL, LOG_TYPE_DEBUG, LOG_COMPONENT_TYPE_CORE, false},
      {LOG_LEVEL_DEBUG, LOG_COMPONENT_ALL, LOG_TYPE_DEBUG, LOG_COMPONENT_TYPE_CORE, true},
      {LOG_LEVEL_ERROR, LOG_COMPONENT_ALL, LOG_TYPE_WARNING, LOG_COMPONENT_TYPE_CORE, false},
      {LOG_LEVEL_ERROR, LOG_COMPONENT_ALL, LOG_TYPE_ERROR, LOG_COMPONENT_TYPE_CORE, true},
      {LOG_LEVEL_DEBUG, LOG_COMPONENT_NETWORK, LOG_TYPE_ERROR, LOG_COMPONENT_TYPE_CORE, false},
      {LOG_LEVEL_DEBUG, LOG_COMPONENT_NETWORK, LOG_TYPE_ERROR, LOG_COMPONENT_TYPE_NETWORK, true},
      {LOG_LEVEL_DEBUG, LOG_COMPONENT_TEST, LOG_TYPE_ERROR, LOG_COMPONENT_TYPE_TEST, true},
      {LOG_LEVEL_DEBUG, LOG_COMPONENT_ALL, LOG_TYPE_ERROR, LOG_COMPONENT_TYPE_SUPPRESSED, false},
      {LOG_LEVEL_DEBUG, LOG_COMPONENT_ALL, LOG_TYPE_ERROR, static_cast<LogComponentType>(0), false},
      {LOG_LEVEL_DEBUG, LOG_COMPONENT_ALL, LOG_TYPE_ERROR, static_cast<LogComponentType>(42), false},
      {LOG_LEVEL_OFF, LOG_COMPONENT_ALL, LOG_TYPE_ERROR, LOG_COMPONENT_TYPE_CORE, false},
      // An unknown severity maps to no level; an "off" logger still drops it.
      {LOG_LEVEL_OFF, LOG_COMPONENT_ALL, static_cast<LogType>(-1), LOG_COMPONENT_TYPE_CORE, false},
  };
  for (const Case& c : cases) {
    log.set_console_log(c.console_level, c.mask);
    EXPECT_EQ(log.is_enabled(c.type, c.component), c.printed) << "level " << c.console_level << " type " << c.type;
    const std::string output = console_output([&] { log << c.type << c.component << "filtered?" << endl; });
    EXPECT_EQ(!output.empty(), c.printed) << "level " << c.console_level << " mask " << c.mask << " type " << c.type
                                          << " component " << c.component;
  }
}

TEST_F(LogTest, EndlResetsTheThreadsEntryEvenWhenSuppressed) {
  const std::string output = console_output([] {
    log << LOG_TYPE_ERROR << LOG_COMPONENT_TYPE_SUPPRESSED << "dropped" << endl;
    log << LOG_TYPE_DEBUG << LOG_COMPONENT_TYPE_CORE << "debug, not printed" << endl;
    log << LOG_COMPONENT_TYPE_CORE << "fresh" << endl;  // severity back to info
    log << "no component" << endl;
  });
  const auto lines = split_lines(output);
  ASSERT_EQ(lines.size(), 1u) << output;
  EXPECT_THAT(lines[0], ::testing::HasSubstr("<INFO>   : fresh"));
  EXPECT_EQ(message_of(lines[0]), "fresh");
}

TEST_F(LogTest, PiecesAreWrittenAsText) {
  int value = 0;
  const void* pointer = &value;
  std::ostringstream pointer_text;
  pointer_text << pointer;
  const char* null_text = nullptr;
  const void* null_pointer = nullptr;
  const std::string text = "str";

  const std::string output = console_output([&] {
    log << LOG_COMPONENT_TYPE_TEST << "c|" << text << "|" << int64_t{-9223372036854775807 - 1} << "|" << 42 << "|"
        << 7u << "|" << pointer << "|" << null_text << "|" << null_pointer << "|" << nullptr << endl;
  });
  EXPECT_EQ(message_of(output),
            "c|str|-9223372036854775808|42|7|" + pointer_text.str() + "|(nullptr)|(nullptr)|(nullptr)\n");
}

TEST_F(LogTest, LongLinesAreCutSoNoOutputLineExceeds510Characters) {
  std::string message;
  for (int i = 0; i < 1000; ++i) {
    message.push_back(static_cast<char>('a' + i % 26));
  }
  const std::string output = console_output([&] { log << LOG_COMPONENT_TYPE_CORE << message << endl; });
  const auto lines = split_lines(output);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 510u);
  EXPECT_EQ(lines[1].size(), 510u);
  EXPECT_EQ(message_of(lines[0]), message.substr(0, 457));
  EXPECT_EQ(message_of(lines[1]), message.substr(457, 457));
  EXPECT_EQ(message_of(lines[2]), message.substr(914));
  for (const auto& line : lines) {
    EXPECT_EQ(line.substr(23, 30), " ZubSDK::Core    ~ <INFO>   : ");
  }
}

TEST_F(LogTest, EachLineOfAMessageGetsThePrefixAndEmptyLinesAreSkipped) {
  struct Case {
    std::string message;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\n\nb", {"a", "b"}},
      {"a\n", {"a"}},
      {"\n", {}},
      {"", {}},
      {std::string(457, 'x') + "\ny", {std::string(457, 'x'), "y"}},
  };
  for (const Case& c : cases) {
    const auto lines = split_lines(console_output([&] { log << LOG_COMPONENT_TYPE_CORE << c.message << endl; }));
    std::vector<std::string> messages;
    for (const auto& line : lines) {
      messages.push_back(message_of(line));
    }
    EXPECT_EQ(messages, c.lines) << "message: " << c.message;
  }
}

TEST_F(LogTest, MessagesOfConcurrentThreadsNeverMix) {
  constexpr int MESSAGES = 200;
  constexpr int PIECES = 40;
  std::mutex start_mutex;
  std::condition_variable start_condition;
  int ready = 0;

  auto writer = [&](const char* piece) {
    {
      std::unique_lock<std::mutex> lock(start_mutex);
      ++ready;
      start_condition.notify_all();
      start_condition.wait(lock, [&] { return ready == 2; });
    }
    for (int m = 0; m < MESSAGES; ++m) {
      log << LOG_COMPONENT_TYPE_TEST;
      for (int p = 0; p < PIECES; ++p) {
        log << piece;
      }
      log << endl;
    }
  };

  const std::string output = console_output([&] {
    std::thread first(writer, "A");
    std::thread second(writer, "B");
    first.join();
    second.join();
  });
  const auto lines = split_lines(output);
  ASSERT_EQ(lines.size(), 2u * MESSAGES);
  int a_lines = 0;
  for (const auto& line : lines) {
    const std::string message = message_of(line);
    ASSERT_TRUE(message == std::string(PIECES, 'A') || message == std::string(PIECES, 'B')) << line;
    a_lines += message[0] == 'A';
  }
  EXPECT_EQ(a_lines, MESSAGES);
}

TEST_F(LogTest, ConfigurationMayChangeWhileOtherThreadsLog) {
  const std::string output = console_output([&] {
    std::thread writer([] {
      for (int i = 0; i < 300; ++i) {
        log << LOG_TYPE_DEBUG << LOG_COMPONENT_TYPE_TEST << "message " << i << endl;
      }
    });
    for (int i = 0; i < 300; ++i) {
      log.set_console_log(i % 2 ? LOG_LEVEL_DEBUG : LOG_LEVEL_INFO, LOG_COMPONENT_ALL);
      log.set_storage_location(i % 2 ? "" : ":memory:");
    }
    writer.join();
  });
  for (const auto& line : split_lines(output)) {
    EXPECT_THAT(message_of(line), ::testing::StartsWith("message "));
  }
}

// The time text is local time with milliseconds: with the zone fixed five
// hours east of UTC it must lie between two stamps computed independently.
class LoggerTimeTest : public zub_test::FixedTimezoneTest {
 protected:
  static std::string utc_plus_five_now(const char* format) {
    const auto now = std::chrono::system_clock::now() + std::chrono::hours(5);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, format, &fields);
    std::snprintf(text + length, sizeof text - length, "%03d", static_cast<int>(ms % 1000));
    return text;
  }
};

TEST_F(LoggerTimeTest, TimeTextIsLocalTimeWithMilliseconds) {
  struct Case {
    bool for_file_name;
    const char* format;
  };
  for (const Case& c : {Case{false, "%Y-%m-%d %H:%M:%S."}, Case{true, "%Y-%m-%dT%H-%M-%S."}}) {
    const std::string before = utc_plus_five_now(c.format);
    const std::string stamp = Logger::get_time_str(c.for_file_name);
    const std::string after = utc_plus_five_now(c.format);
    EXPECT_EQ(stamp.size(), 23u);
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
  }
}

}  // namespace
}  // namespace log
}  // namespace zubsdk_lib
