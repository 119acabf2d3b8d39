/*
 * Turns the JSON text of a capabilities answer into a core bridge state, or into the copy of the
 * capabilities which that state hands out. capabilities_through_state builds on
 * state_with_capabilities and passes its null on when parsing fails.
 */
#include "objc/resource/CapabilitiesThroughState.h"

#include "src/domain/object/device/bridge/state/BridgeState.h"
#include "src/zubparser/ParseResult.h"
#include "src/zubparser/ZubParserProvider.h"
#include "test_support/ClipJson.h"

namespace zub_test {

std::unique_ptr<zubsdk::IBridgeState> state_with_capabilities(const std::string& answer) {
  std::unique_ptr<zubsdk::IZubParser> parser = zubsdk::ZubParserProvider::get_parser(
      zubsdk::ZUB_PARSER_TYPE_CAPABILITIES, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  if (parser == nullptr) {
    return nullptr;
  }
  zubsdk::ParseResult result = parser->parse(readable_json(answer));
  std::unique_ptr<zubsdk::BridgeCapabilities> parsed = result.take_first_domain_object<zubsdk::BridgeCapabilities>();
  // Both checks are needed: a successful parse may still hold no capabilities object, and update
  // below is given the bare pointer.
  if (!result.success || parsed == nullptr) {
    return nullptr;
  }
  auto state = std::make_unique<zubsdk::BridgeState>();
  // Switched off before the first update, so that the update already runs without persistence.
  state->set_persistence_enabled(false);
  state->update(parsed.get(), zubsdk::BRIDGE_STATE_UPDATE_TYPE_UPDATE);
  return state;
}

std::unique_ptr<zubsdk::BridgeCapabilities> capabilities_through_state(const std::string& answer) {
  std::unique_ptr<zubsdk::IBridgeState> state = state_with_capabilities(answer);
  std::unique_ptr<zubsdk::BridgeCapabilities> copy = state == nullptr ? nullptr : state->get_capabilities();
  if (copy != nullptr) {
    copy->set_parent(nullptr);  // the state goes now
  }
  return copy;
}

}  // namespace zub_test
