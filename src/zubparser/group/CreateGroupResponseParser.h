// CreateGroupResponseParser reads the answer to a group creation (see
// CreateResponseParser.h): the new object is a Group holding only the
// identifier the bridge gave. get_type answers
// CLASS_TYPE_CREATE_GROUP_RESPONSE_PARSER.
#pragma once

#include "src/zubparser/CreateResponseParser.h"

namespace zubsdk {

class CreateGroupResponseParser : public CreateResponseParser {
 public:
  CreateGroupResponseParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~CreateGroupResponseParser() override;

  std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const override;
};

}  // namespace zubsdk
