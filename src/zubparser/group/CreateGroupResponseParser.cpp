/*
 * Supplies the group-specific parts of the shared creation-answer parser: the class type and the
 * object to make.
 */
#include "src/zubparser/group/CreateGroupResponseParser.h"

#include "src/domain/object/resource/Group.h"

namespace zubsdk {

// The type goes to the base, so this class has no get_type of its own.
CreateGroupResponseParser::CreateGroupResponseParser(BridgeConnectionType connection_type,
                                                     const BridgeVersion* version)
    : CreateResponseParser(CLASS_TYPE_CREATE_GROUP_RESPONSE_PARSER, connection_type, version) {}

CreateGroupResponseParser::~CreateGroupResponseParser() = default;

std::unique_ptr<IDomainObject> CreateGroupResponseParser::create_domain_object(const clip::String* identifier) const {
  return std::make_unique<Group>(identifier);
}

}  // namespace zubsdk
