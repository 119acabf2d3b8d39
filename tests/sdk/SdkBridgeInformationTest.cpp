// Sdk::get_bridge_information against loopback peers: the fake bridge
// answers with its configuration, a closed port with nothing, and a host
// whose answer passes the transport's limit with nothing, once the limit is
// passed rather than when the time-out ends the read.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "src/Sdk.h"
#include "src/domain/object/device/bridge/configuration/BridgeConfiguration.h"
#include "support/network/http/HttpRequestParams.h"
#include "test_support/LoopbackTcpListener.h"
#include "test_support/PeakMemory.h"
#include "test_support/bridge/FakeBridge.h"

namespace {

using zubsdk::BridgeConfiguration;
using zubsdk::Sdk;

std::string text_of(const zubsdk::clip::String* value) {
  return value != nullptr && value->get() != nullptr ? value->get() : "<none>";
}

TEST(SdkBridgeInformationTest, GivesTheConfigurationOfTheBridgeAtTheAddress) {
  zub_test::FakeBridge bridge;
  bridge.start();
  const std::unique_ptr<BridgeConfiguration> configuration = Sdk::get_bridge_information(bridge.get_ip_address().c_str());
  ASSERT_NE(nullptr, configuration);
  EXPECT_EQ(bridge.get_model().bridge_id.value_or("<none>"), text_of(configuration->get_unique_id()));
  EXPECT_EQ(bridge.get_model().name, text_of(configuration->get_name()));
}

TEST(SdkBridgeInformationTest, NoBridgeGivesNull) {
  const std::string closed = "127.0.0.1:" + std::to_string(zub_test::LoopbackTcpListener::closed_port());
  EXPECT_EQ(nullptr, Sdk::get_bridge_information(closed.c_str()));
  EXPECT_EQ(nullptr, Sdk::get_bridge_information(nullptr));
}

TEST(SdkBridgeInformationTest, AnswerPastTheTransportLimitGivesNullOnceTheLimitIsPassed) {
  constexpr size_t MIB = 1024 * 1024;
  // What the loopback socket's buffers hold beyond what the client read.
  constexpr size_t SOCKET_MARGIN = 16 * MIB;
  constexpr size_t LIMIT = zubsdk_lib::HTTP_MAX_ANSWER_SIZE;
  // The body string's doublings up to the limit (about twice the limit),
  // kept and shadowed by ASan, and what the process's other threads allocate
  // meanwhile (seen: 2.3 to 3.5 times the limit in all); reading a 1 GiB body
  // grows it by far more.
  constexpr int64_t MAX_PEAK_GROWTH_KIB = static_cast<int64_t>(6 * LIMIT / 1024);
  struct {
    const char* name;
    const char* head;
    size_t min_sent;
    size_t max_sent;
  } cases[] = {
      // 1 GiB stands for the body that never ends; it would take far longer
      // than the 15 s request time-out to send it all.
      {"endless body", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", LIMIT, LIMIT + SOCKET_MARGIN},
      {"false length", "HTTP/1.1 200 OK\r\nContent-Length: 4294967296\r\n\r\n", 0, SOCKET_MARGIN},
  };
  for (const auto& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    zub_test::LoopbackTcpListener::StreamScript script;
    script.head = test_case.head;
    script.max_body_bytes = 1024 * MIB;
    zub_test::LoopbackTcpListener host(script);
    const std::string address = "127.0.0.1:" + std::to_string(host.get_port());

    const bool peak_measured = zub_test::reset_peak_resident_memory();
    const int64_t resident_before = zub_test::read_memory_status_kib("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(nullptr, Sdk::get_bridge_information(address.c_str()));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const int64_t peak_growth = zub_test::read_memory_status_kib("VmHWM") - resident_before;

    ASSERT_TRUE(host.wait_for_streams_ended(1));
    const zub_test::LoopbackTcpListener::StreamResult sent = host.get_stream_results()[0];
    EXPECT_TRUE(sent.peer_closed);
    EXPECT_GE(sent.body_bytes_sent, test_case.min_sent);
    EXPECT_LE(sent.body_bytes_sent, test_case.max_sent);
    if (peak_measured) {
      EXPECT_LT(peak_growth, MAX_PEAK_GROWTH_KIB) << "peak resident memory grew by " << peak_growth << " KiB";
    }
    // Figures for the record only: durations are not asserted.
    std::printf("[ figures  ] %s: %zu body bytes sent, peak memory growth %lld KiB, ended after %lld ms\n",
                test_case.name, sent.body_bytes_sent, static_cast<long long>(peak_growth),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
  }
}

}  // namespace
