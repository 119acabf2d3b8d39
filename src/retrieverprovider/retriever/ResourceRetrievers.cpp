/*
 * Supplies the static row that the class of a kind hands to the shared ResourceRetriever
 * constructor, and turns a configuration answer without a whitelist entry into an error. The base
 * class reads the row through the virtual getters while it fetches and parses, so a plain kind
 * needs no code of its own.
 */
#include "src/retrieverprovider/retriever/ResourceRetrievers.h"

#include <memory>

#include "src/domain/object/error/ClipError.h"
#include "src/domain/types/clip/enumeration/ErrorType.h"

namespace zubsdk {

namespace {

// The CLIP error type of an unauthorised user.
constexpr clip::ErrorTypeType UNAUTHORIZED_USER = static_cast<clip::ErrorTypeType>(1);

}  // namespace

// Paths are relative to the user's API root ("" is the root itself).
const ResourceRetriever::Kind FullConfigRetriever::KIND{"", ZUB_PARSER_TYPE_FULL_CONFIGURATION, false, 301};
// The heartbeat kind is built on this row too, but overrides get_type, so it reports 307 and not
// 300.
const ResourceRetriever::Kind BridgeConfigurationRetriever::KIND{"/config", ZUB_PARSER_TYPE_BRIDGE_CONFIGURATION,
                                                                 false, 300};
const ResourceRetriever::Kind GroupsRetriever::KIND{"/groups", ZUB_PARSER_TYPE_GROUP, true, 303};
const ResourceRetriever::Kind LightsRetriever::KIND{"/lights", ZUB_PARSER_TYPE_LIGHT, true, 302};
const ResourceRetriever::Kind ScenesRetriever::KIND{"/scenes", ZUB_PARSER_TYPE_SCENE, true, 306};
const ResourceRetriever::Kind SensorsAndSwitchesRetriever::KIND{"/sensors", ZUB_PARSER_TYPE_SENSOR_GENERIC, true,
                                                                309};
const ResourceRetriever::Kind RulesRetriever::KIND{"/rules", ZUB_PARSER_TYPE_RULE, true, 310};
const ResourceRetriever::Kind SchedulesRetriever::KIND{"/schedules", ZUB_PARSER_TYPE_SCHEDULE, true, 305};
const ResourceRetriever::Kind ResourceLinksRetriever::KIND{"/resourcelinks", ZUB_PARSER_TYPE_RESOURCE_LINK, true,
                                                           312};

// Takes parse_as_collection from the parameter because the base is constructed before _kind is
// bound. Only a reference is kept, so the row must outlive the retriever.
ResourceRetriever::ResourceRetriever(IBridgeConnection* connection, const Kind& kind)
    : Retriever(connection, kind.parse_as_collection, true), _kind(kind) {}

ParseResult HeartbeatBridgeConfigurationRetriever::parse_to_objects(const zubsdk_lib::JSONNode& node) {
  ParseResult result = BridgeConfigurationRetriever::parse_to_objects(node);
  // A failed or empty parse is passed on unchanged, so that it is not mistaken for an unknown
  // user.
  if (!result.success || result.get_domain_object_count() == 0) {
    return result;
  }
  for (const IDomainObject* object : result.get_domain_objects()) {
    if (object != nullptr && object->is_of_type(DOMAIN_TYPE_WHITELIST_ENTRY)) {
      return result;
    }
  }
  // No whitelist: the bridge answered the unauthenticated configuration.
  ParseResult unauthorised;
  const clip::ErrorType type(UNAUTHORIZED_USER);
  // The error makes to_result answer RETURN_CODE_ERROR and reaches handle_clip_errors; the objects
  // parsed above are dropped.
  unauthorised.add_error(std::make_unique<ClipError>(nullptr, &type, nullptr, nullptr));
  return unauthorised;
}

}  // namespace zubsdk
