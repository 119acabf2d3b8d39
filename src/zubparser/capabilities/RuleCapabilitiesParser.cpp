/*
 * Extends the resource parser with two sub-counts: the constructor registers them, the inherited
 * parse fills them, and the overrides clear them and build the rule object.
 */
#include "src/zubparser/capabilities/RuleCapabilitiesParser.h"

#include "src/domain/object/resource/bridgecapabilities/BridgeRuleCapabilities.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

RuleCapabilitiesParser::RuleCapabilitiesParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : ResourceCapabilitiesParser(connection_type, version) {
  // For {"available": 200, "conditions": {"available": 1500}}, _conditions gets 1500 and _actions
  // stays null.
  add_sub_count(clip::Constants::Attribute::CONDITIONS, &_conditions);
  add_sub_count(clip::Constants::Attribute::ACTIONS, &_actions);
}

RuleCapabilitiesParser::~RuleCapabilitiesParser() = default;

void RuleCapabilitiesParser::clear_clip_variables() {
  // The base holds "available" and the time, so its values must be cleared here as well.
  ResourceCapabilitiesParser::clear_clip_variables();
  _conditions.reset();
  _actions.reset();
}

std::unique_ptr<BridgeResourceCapabilities> RuleCapabilitiesParser::create_resource_capabilities_object() const {
  // A count that was not read is passed as null.
  return std::make_unique<BridgeRuleCapabilities>(get_available(), _conditions.get(), _actions.get(),
                                                  get_last_updated());
}

int32_t RuleCapabilitiesParser::get_type() const { return CLASS_TYPE_RULE_CAPABILITIES_PARSER; }

}  // namespace zubsdk
