// CreateSceneResponseParser_1_11_0 reads the answer to a scene creation (see
// CreateResponseParser.h): the new object is a Scene holding only the
// identifier the bridge gave. get_type answers
// CLASS_TYPE_CREATE_SCENE_RESPONSE_PARSER_1_11_0.
#pragma once

#include "src/zubparser/CreateResponseParser.h"

namespace zubsdk {

class CreateSceneResponseParser_1_11_0 : public CreateResponseParser {
 public:
  CreateSceneResponseParser_1_11_0(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~CreateSceneResponseParser_1_11_0() override;

  std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const override;
};

}  // namespace zubsdk
