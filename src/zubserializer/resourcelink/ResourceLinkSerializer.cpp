/*
 * Writes a resource link as JSON, turning the linked objects into path strings instead of nesting
 * them. serialize picks the plain keys by option and then walks the links, asking to_link_path for
 * each path. That method finds the prefix by a table search over the kinds and appends the
 * identifier.
 */
#include "src/zubserializer/resourcelink/ResourceLinkSerializer.h"

#include "src/domain/object/resource/ResourceLink.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubserializer/serializer_util.h"

namespace zubsdk {

namespace {

// One row of the kind-to-path table; the prefix ends in a slash, so the identifier is appended
// directly.
struct PathPrefix {
  DomainType kind;
  const char* prefix;
};

// In the order the kinds are tried.
constexpr PathPrefix PATH_PREFIXES[] = {
    {DOMAIN_TYPE_LIGHT, clip::Constants::Path::LIGHTS},
    {DOMAIN_TYPE_SCENE, clip::Constants::Path::SCENES},
    {DOMAIN_TYPE_GROUP, clip::Constants::Path::GROUPS},
    {DOMAIN_TYPE_SCHEDULE, clip::Constants::Path::SCHEDULES},
    {DOMAIN_TYPE_SENSOR, clip::Constants::Path::SENSORS},
    {DOMAIN_TYPE_RULE, clip::Constants::Path::RULES},
    {DOMAIN_TYPE_RESOURCE_LINK, clip::Constants::Path::RESOURCE_LINKS},
};

// An option that is not listed gives false, which is how an unknown option ends up with only the
// DEFAULT keys.
bool writes(SerializeOption option, std::initializer_list<SerializeOption> options) {
  for (const SerializeOption listed : options) {
    if (listed == option) {
      return true;
    }
  }
  return false;
}

}  // namespace

// A scene with identifier "abc" gives "/scenes/abc", and one with an unset identifier just
// "/scenes/". An element of a kind without a row and with identifier "5" gives "5".
std::string ResourceLinkSerializer::to_link_path(const IDomainObject& element) {
  std::string path;
  for (const PathPrefix& row : PATH_PREFIXES) {
    // Either test is enough for a match. The first matching row wins, so the table order decides
    // for an object that answers to several kinds.
    if (element.is_of_type(row.kind) || element.get_type() == row.kind) {
      path = row.prefix;
      break;
    }
  }
  const clip::String* identifier = element.get_identifier();
  if (identifier != nullptr && !(*identifier == clip::None())) {
    path += identifier->get();
  }
  return path;
}

std::unique_ptr<zubsdk_lib::JSONNode> ResourceLinkSerializer::serialize(const IDomainObject* object,
                                                                        SerializeOption option) const {
  if (object == nullptr || !object->is_of_type(DOMAIN_TYPE_RESOURCE_LINK)) {
    return nullptr;
  }
  const auto* link = dynamic_cast<const ResourceLink*>(object);
  if (link == nullptr) {
    return nullptr;
  }
  using Attribute = clip::Constants::Attribute;
  auto node = std::make_unique<zubsdk_lib::JSONNode>(zubsdk_lib::JSON_NODE_TYPE_OBJECT);
  serializer_util::add_to_json(Attribute::NAME, link->get_name(), node.get());
  serializer_util::add_to_json(Attribute::DESCRIPTION, link->get_description(), node.get());
  if (writes(option, {SERIALIZE_OPTION_ALL, SERIALIZE_OPTION_CREATE})) {
    serializer_util::add_to_json(Attribute::TYPE, link->get_resource_link_type(), node.get());
    serializer_util::add_to_json(Attribute::CLASS_ID, link->get_class_id(), node.get());
    serializer_util::add_to_json(Attribute::RECYCLE, link->get_recycle(), node.get());
  }
  if (option == SERIALIZE_OPTION_ALL) {
    serializer_util::add_to_json(Attribute::OWNER, link->get_owner(), node.get());
  }
  // Only a null list leaves the key out. An empty one still writes [], unlike the lists of a rule,
  // which RuleSerializer drops when empty.
  if (const ResourceLink::Links* links = link->get_links()) {
    zubsdk_lib::JSONNode paths(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
    paths.set_name(Attribute::LINKS);
    for (const IDomainObject* element : links->elements()) {
      if (element != nullptr) {
        paths.push_back(zubsdk_lib::JSONNode("", to_link_path(*element)));
      }
    }
    node->push_back(std::move(paths));
  }
  return node;
}

}  // namespace zubsdk
