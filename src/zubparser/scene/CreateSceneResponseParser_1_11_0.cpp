/*
 * Fills in what the shared create-response parser leaves open for scenes: the class type handed to
 * the base constructor, and the object made for an answer.
 */
#include "src/zubparser/scene/CreateSceneResponseParser_1_11_0.h"

#include "src/domain/object/resource/Scene.h"

namespace zubsdk {

CreateSceneResponseParser_1_11_0::CreateSceneResponseParser_1_11_0(BridgeConnectionType connection_type,
                                                                   const BridgeVersion* version)
    : CreateResponseParser(CLASS_TYPE_CREATE_SCENE_RESPONSE_PARSER_1_11_0, connection_type, version) {}

CreateSceneResponseParser_1_11_0::~CreateSceneResponseParser_1_11_0() = default;

std::unique_ptr<IDomainObject> CreateSceneResponseParser_1_11_0::create_domain_object(
    const clip::String* identifier) const {
  // The identifier is passed on as received, with no null check here.
  return std::make_unique<Scene>(identifier);
}

}  // namespace zubsdk
