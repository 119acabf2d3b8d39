/*
 * Plugs rules into the shared create-answer parser, giving the base its class type and a factory
 * for a Rule that has just an identifier.
 */
#include "src/zubparser/rule/CreateRuleResponseParser.h"

#include "src/domain/object/resource/Rule.h"

namespace zubsdk {

CreateRuleResponseParser::CreateRuleResponseParser(BridgeConnectionType connection_type,
                                                   const BridgeVersion* version)
    : CreateResponseParser(CLASS_TYPE_CREATE_RULE_RESPONSE_PARSER, connection_type, version) {}

CreateRuleResponseParser::~CreateRuleResponseParser() = default;

std::unique_ptr<IDomainObject> CreateRuleResponseParser::create_domain_object(const clip::String* identifier) const {
  // Argument order as in RuleParser::add_rule, where name and owner follow the identifier and
  // recycle comes last.
  return std::make_unique<Rule>(identifier, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr);
}

}  // namespace zubsdk
