/*
 * Parses a bridge's JSON state document into model objects and loads them into a BridgeState as
 * one update. Parsing stands apart from loading, so a caller can have the objects alone, fill an
 * existing state or get a new one.
 */
#include "test_support/domain/FullStateLoad.h"

#include "src/domain/object/device/bridge/configuration/BridgeVersion.h"
#include "src/zubparser/ParseResult.h"
#include "src/zubparser/bridge/FullConfigurationParser.h"
#include "test_support/ClipJson.h"

namespace zub_test {

zubsdk::ParseResult full_parse(const std::string& document) {
  // Both strings are declared before the version because it is given their addresses. Being
  // static, all three are built on the first call and outlive each parser.
  static const zubsdk::clip::String clip_version("1.40.0");
  static const zubsdk::clip::String firmware("1940094000");
  static const zubsdk::BridgeVersion version(nullptr, &clip_version, &firmware, nullptr);
  zubsdk::FullConfigurationParser parser(zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, &version);
  return parser.parse(json(document));
}

void full_load_into(zubsdk::BridgeState* state, const std::string& document) {
  const zubsdk::ParseResult result = full_parse(document);
  // The list only gathers the pointers for update; result stays in scope until that call has
  // returned.
  zubsdk::BridgeState::ObjectList objects;
  for (zubsdk::IDomainObject* object : result.get_domain_objects()) {
    objects.push_back(object);
  }
  state->update(objects, zubsdk::BRIDGE_STATE_CACHE_TYPE_FULL_CONFIG, zubsdk::BRIDGE_STATE_UPDATE_TYPE_REPLACE);
}

std::unique_ptr<zubsdk::BridgeState> first_full_load(const std::string& document) {
  auto state = std::make_unique<zubsdk::BridgeState>();
  full_load_into(state.get(), document);
  return state;
}

}  // namespace zub_test
