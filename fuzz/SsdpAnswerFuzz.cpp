// libFuzzer entry for the SSDP answer reader: the input is the answers of
// one search, datagram after datagram, each ended by the byte 0x1E (the
// last one by the input's end). Any crash, sanitizer report or slow input
// (run with -timeout) is a finding.
//
// Short inputs are also read by the answer expressions the search used
// before (with the white space of a bridge-id line kept to its line, as the
// reader keeps it, and only where no datagram but the last ends in a CR,
// which the expressions would join to the next datagram's text): a
// different reading is a finding too.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzQuiet.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/BridgeDiscoveryUpnp.h"
#include "modules/bridgediscovery/bridgediscovery/method/upnp/SsdpAnswerCollector.h"
#include "test_support/discovery/SsdpExpressionReader.h"

namespace {

// Longer inputs would spend the run in the expressions' backtracking.
constexpr std::size_t SSDP_FUZZ_COMPARED_SIZE = 320;
constexpr char SSDP_FUZZ_SEPARATOR = '\x1e';

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  zub_fuzz::quiet_logs();
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> datagrams;
  bool joins = false;  // a datagram before the last ends in a CR
  for (std::size_t start = 0;;) {
    const std::size_t end = input.find(SSDP_FUZZ_SEPARATOR, start);
    datagrams.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    joins = joins || (!datagrams.back().empty() && datagrams.back().back() == '\r');
    start = end + 1;
  }

  for (zubsdk::BridgeDiscoveryResult* result : zubsdk::BridgeDiscoveryUpnp::parse_results(datagrams)) delete result;
  // The fields as read, NUL bytes included (a result keeps C strings).
  zubsdk::SsdpAnswerCollector collector;
  for (const std::string& datagram : datagrams) collector.add(datagram);
  std::vector<std::string> read;
  for (const zubsdk::SsdpBridgeAnswer& bridge : collector.bridges()) {
    read.push_back(bridge.unique_id + "@" + bridge.ip + "#" + bridge.api_version);
  }
  if (size <= SSDP_FUZZ_COMPARED_SIZE && !joins) {
    const std::vector<std::string> expected = zub_test::expression_read_ssdp(datagrams, zub_test::SsdpIdSpace::BLANKS);
    if (expected != read) {
      std::fprintf(stderr, "the reader found %zu bridges, the expressions %zu\n", read.size(), expected.size());
      for (const std::string& text : read) std::fprintf(stderr, "  reader: %s\n", text.c_str());
      for (const std::string& text : expected) std::fprintf(stderr, "  expressions: %s\n", text.c_str());
      std::abort();
    }
  }
  return 0;
}
