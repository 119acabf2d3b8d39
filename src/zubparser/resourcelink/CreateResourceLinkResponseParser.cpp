/*
 * Plugs resource links into the shared create-answer parser by handing the base its class type and
 * overriding the factory for the resulting object.
 */
#include "src/zubparser/resourcelink/CreateResourceLinkResponseParser.h"

#include "src/domain/object/resource/ResourceLink.h"

namespace zubsdk {

CreateResourceLinkResponseParser::CreateResourceLinkResponseParser(BridgeConnectionType connection_type,
                                                                   const BridgeVersion* version)
    : CreateResponseParser(CLASS_TYPE_CREATE_RESOURCE_LINK_RESPONSE_PARSER, connection_type, version) {}

CreateResourceLinkResponseParser::~CreateResourceLinkResponseParser() = default;

std::unique_ptr<IDomainObject> CreateResourceLinkResponseParser::create_domain_object(
    const clip::String* identifier) const {
  // The seven nulls are name, description, type, class id, owner, recycle and links, in the
  // argument order ResourceLinkParser::parse uses.
  return std::make_unique<ResourceLink>(identifier, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace zubsdk
