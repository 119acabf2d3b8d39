// libFuzzer entry for the bridge-state snapshot round trip: the input is a
// document read by the full-configuration reader (with or without a bridge
// version, by byte 1) into a bridge state; its snapshot text is read back
// into a second state, whose snapshot must be the same text except for what
// the reader is required to make of members the writer leaves out (named in
// test_support/domain/SnapshotRoundTrip.h); the second state's snapshot must
// then read back to exactly itself. Any crash, sanitizer report, hang or
// other difference is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"
#include "test_support/domain/SnapshotRoundTrip.h"

namespace {

const zubsdk::BridgeVersion* version_for(uint8_t choice) {
  static const zubsdk::clip::String clip_version("1.40.0");
  static const zubsdk::BridgeVersion newer(nullptr, &clip_version, nullptr, nullptr);
  return choice % 2 == 0 ? nullptr : &newer;
}

// The state read from text, or null when the text is not JSON.
std::unique_ptr<zubsdk::BridgeState> state_of(std::string_view text, const zubsdk::BridgeVersion* version) {
  const std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
  if (node == nullptr) {
    return nullptr;
  }
  zubsdk::FullConfigurationParser parser(zubsdk::BRIDGE_CONNECTION_TYPE_NONE, version);
  zubsdk::ParseResult result = parser.parse(*node);
  zubsdk::BridgeState::ObjectList objects;
  for (zubsdk::IDomainObject* object : result.get_domain_objects()) {
    objects.push_back(object);
  }
  return std::make_unique<zubsdk::BridgeState>(objects, false);
}

std::string snapshot_of(const zubsdk::BridgeState& state) {
  const std::unique_ptr<char[]> text = state.to_json_string();
  return text != nullptr ? std::string(text.get()) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  static const bool quiet = [] {
    zubsdk_lib::log::Log::instance().set_console_log(zubsdk_lib::log::LOG_LEVEL_OFF, 0);
    return true;
  }();
  (void)quiet;
  const zubsdk::BridgeVersion* version = version_for(data[0]);
  const std::unique_ptr<zubsdk::BridgeState> first =
      state_of(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), version);
  if (first == nullptr) {
    return 0;
  }
  const std::string snapshot = snapshot_of(*first);
  const std::unique_ptr<zubsdk::BridgeState> second = state_of(snapshot, version);
  if (second == nullptr) {
    std::abort();  // the snapshot did not read back at all
  }
  const std::string second_snapshot = snapshot_of(*second);
  const std::string fault = zub_test::snapshot_round_trip_fault(snapshot, *second, second_snapshot);
  if (!fault.empty()) {
    std::fprintf(stderr, "snapshot read back differently: %s\n", fault.c_str());
    std::abort();
  }
  const std::unique_ptr<zubsdk::BridgeState> third = state_of(second_snapshot, version);
  if (third == nullptr || snapshot_of(*third) != second_snapshot) {
    std::fprintf(stderr, "restored snapshot is not a fixed point\n");
    std::abort();
  }
  return 0;
}
