// CreateRuleResponseParser reads the answer to the creation of a rule (see
// CreateResponseParser.h): the responses and errors, then a new Rule holding
// only the identifier the answer gave (none when it gave none). get_type
// answers 117.
#pragma once

#include "src/zubparser/CreateResponseParser.h"

namespace zubsdk {

class CreateRuleResponseParser : public CreateResponseParser {
 public:
  CreateRuleResponseParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~CreateRuleResponseParser() override;

  std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const override;
};

}  // namespace zubsdk
