// CreateResourceLinkResponseParser reads the answer to the creation of a
// resource link (see CreateResponseParser.h): the responses and errors, then
// a new ResourceLink holding only the identifier the answer gave (none when
// it gave none). get_type answers
// CLASS_TYPE_CREATE_RESOURCE_LINK_RESPONSE_PARSER.
#pragma once

#include "src/zubparser/CreateResponseParser.h"

namespace zubsdk {

class CreateResourceLinkResponseParser : public CreateResponseParser {
 public:
  CreateResourceLinkResponseParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~CreateResourceLinkResponseParser() override;

  std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const override;
};

}  // namespace zubsdk
