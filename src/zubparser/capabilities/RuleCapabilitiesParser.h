// RuleCapabilitiesParser reads the "rules" member of a capabilities answer:
// "available" and the sub-counts "conditions" and "actions" (each an object
// with "available") into a BridgeRuleCapabilities. See
// ResourceCapabilitiesParser.h. get_type answers
// CLASS_TYPE_RULE_CAPABILITIES_PARSER.
#pragma once

#include "src/zubparser/capabilities/ResourceCapabilitiesParser.h"

namespace zubsdk {

class RuleCapabilitiesParser : public ResourceCapabilitiesParser {
 public:
  RuleCapabilitiesParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~RuleCapabilitiesParser() override;

  int32_t get_type() const override;
  void clear_clip_variables() override;
  std::unique_ptr<BridgeResourceCapabilities> create_resource_capabilities_object() const override;

 private:
  parser_util::Storage<clip::Integer> _conditions;
  parser_util::Storage<clip::Integer> _actions;
};

}  // namespace zubsdk
