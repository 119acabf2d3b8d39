/*
 * Turns resource-link JSON into ResourceLink objects by way of member storages that two key tables
 * fill. Both entry points first clear those storages, then run a table over the node, then have
 * parse_links turn the stored path texts into reference objects, and finally build one
 * ResourceLink from the lot. An object with errors stops before the table runs, while an answer
 * goes through to the end. Path matching is a plain prefix table with one factory per resource
 * kind, so a new kind needs a new row there.
 */
#include "src/zubparser/resourcelink/ResourceLinkParser.h"

#include <string>

#include "src/domain/object/device/light/LightPoint.h"
#include "src/domain/object/device/sensor/Sensor.h"
#include "src/domain/object/resource/Group.h"
#include "src/domain/object/resource/Rule.h"
#include "src/domain/object/resource/Scene.h"
#include "src/domain/object/resource/Schedule.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

// The key of a success entry is its address after "/resourcelinks/<id>".
constexpr int ANSWER_KEY_DEPTH = 2;

using MakeLink = std::unique_ptr<IDomainObject> (*)(const clip::String& identifier);

// Pairs a path prefix with the factory for its kind. The lambdas in the table capture nothing,
// which is what lets them convert to the plain function pointer make.
struct LinkKind {
  const char* prefix;
  MakeLink make;
};

// In the order the prefixes are tried (the order of the expressions).
const LinkKind LINK_KINDS[] = {
    {clip::Constants::Path::LIGHTS,
     [](const clip::String& id) -> std::unique_ptr<IDomainObject> {
       return std::make_unique<LightPoint>(&id, nullptr, nullptr, nullptr, nullptr);
     }},
    {clip::Constants::Path::SENSORS,
     [](const clip::String& id) -> std::unique_ptr<IDomainObject> {
       return std::make_unique<Sensor>(&id, nullptr, nullptr, nullptr, nullptr);
     }},
    {clip::Constants::Path::GROUPS,
     [](const clip::String& id) -> std::unique_ptr<IDomainObject> { return std::make_unique<Group>(&id); }},
    {clip::Constants::Path::SCENES,
     [](const clip::String& id) -> std::unique_ptr<IDomainObject> { return std::make_unique<Scene>(&id); }},
    {clip::Constants::Path::RULES,
     [](const clip::String& id) -> std::unique_ptr<IDomainObject> {
       return std::make_unique<Rule>(&id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr);
     }},
    {clip::Constants::Path::SCHEDULES,
     [](const clip::String& id) -> std::unique_ptr<IDomainObject> {
       return std::make_unique<Schedule>(&id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr);
     }},
    {clip::Constants::Path::RESOURCE_LINKS,
     [](const clip::String& id) -> std::unique_ptr<IDomainObject> {
       // A linked resource link gets its identifier and no links of its own, so building one never
       // recurses.
       return std::make_unique<ResourceLink>(&id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
     }},
};

// What "(.+)$" captures after a prefix: at least one character, none a line
// terminator ("." matches neither "\n" nor "\r"; "$" only ends the text).
bool is_capture(std::string_view rest) {
  // For example "12" and "a/b" pass, while "" and "12\n" fail.
  return !rest.empty() && rest.find_first_of("\n\r") == std::string_view::npos;
}

void log_unknown_link(std::string_view path, const clip::String* link_identifier) {
  // The null test has to come before the dereference. A null and an unset identifier are both
  // logged as an empty text.
  const std::string identifier =
      link_identifier != nullptr && !(*link_identifier == clip::None()) ? link_identifier->get() : "";
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_WARNING << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                       << "ParserUtil::to_domain_object_array: Ignoring unknown resource "
                       << parser_util::quote_for_log(path) << " of resource link "
                       << parser_util::quote_for_log(identifier) << zubsdk_lib::log::endl;
}

}  // namespace

// The tables are given the addresses of this object's own storages, so a later table run writes
// straight into the members that parse and parse_response read afterwards.
ResourceLinkParser::ResourceLinkParser(BridgeConnectionType connection_type, const BridgeVersion* version) {
  // One row per field: the object setter, the answer setter (null where the
  // bridge sends the field on one side only) and the storage both fill.
  pu::add_table_fields(&_object_table, &_answer_table,
                       {
                           {A::NAME, pu::set_string, pu::set_string_get_response, &_name},
                           {A::DESCRIPTION, pu::set_string, pu::set_string_get_response, &_description},
                           {A::TYPE, pu::set_resource_link_type, nullptr, &_type},
                           {A::CLASS_ID, pu::set_integer, nullptr, &_class_id},
                           {A::OWNER, pu::set_string, nullptr, &_owner},
                           {A::RECYCLE, pu::set_boolean, nullptr, &_recycle},
                           {A::LINKS, pu::set_string_array, pu::set_string_array_get_response, &_links},
                       });
  create_error_parser(connection_type, version);
}

ResourceLinkParser::~ResourceLinkParser() = default;

// Drops what the previous call read. Without it, a field missing from the next node could show up
// with the earlier link's value. A storage added to the class has to be reset here too.
void ResourceLinkParser::clear_clip_variables() {
  _identifier.reset();
  _name.reset();
  _description.reset();
  _type.reset();
  _class_id.reset();
  _owner.reset();
  _recycle.reset();
  _links.reset();
}

std::unique_ptr<IDomainObject> ResourceLinkParser::to_link_object(std::string_view path) {
  for (const LinkKind& kind : LINK_KINDS) {
    const std::string_view prefix(kind.prefix);
    // The size must be strictly greater, so a bare prefix names nothing. With "/lights/" (8
    // characters), "/lights/12" has 10 and leaves "12", whereas "/lights/" itself is passed over.
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0) {
      const std::string_view rest = path.substr(prefix.size());
      if (is_capture(rest)) {
        // The view is copied into a std::string first because c_str() guarantees the terminating
        // zero, which a string_view does not.
        return kind.make(clip::String(std::string(rest).c_str()));
      }
    }
  }
  return nullptr;
}

// Builds a fresh list from _links on each call and changes no member. It also reads _identifier
// for the warning, so callers set that first.
std::unique_ptr<ResourceLink::Links> ResourceLinkParser::parse_links() const {
  if (_links == nullptr) {
    return nullptr;
  }
  auto links = std::make_unique<ResourceLink::Links>();
  // An unset array still yields a list, which keeps "links" given but empty apart from "links" not
  // given at all (null above).
  if (*_links == clip::None()) {
    return links;
  }
  // This is an upper bound, since skipped and unknown paths add nothing.
  links->reserve(_links->elements().size());
  for (const clip::String* path : _links->elements()) {
    if (path == nullptr || *path == clip::None()) {
      continue;
    }
    const std::string_view text(path->get());
    // The length is checked before any matching. An overlong path becomes null just like one with
    // an unknown prefix, so the single branch below logs and drops both, and the remaining paths
    // are still read.
    std::unique_ptr<IDomainObject> link =
        text.size() <= parser_util::MAX_PATTERN_INPUT_LENGTH ? to_link_object(text) : nullptr;
    if (link == nullptr) {
      log_unknown_link(text, _identifier.get());
      continue;
    }
    links->add_owned(std::move(link));
  }
  return links;
}

ParseResult ResourceLinkParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  // Returning here leaves the result with errors and no object, and the storages stay cleared.
  if (result.get_error_count() != 0) {
    return result;
  }
  parser_util::parse(_object_table, node);
  // A member of a collection carries its identifier as its node name, so {"3": {...}} gives "3". A
  // node without a name leaves the identifier null.
  if (!node.get_name().empty()) {
    _identifier = std::make_unique<clip::String>(node.get_name().c_str());
  }
  // Has to follow both steps above: the table run fills _links, and the identifier appears in the
  // warnings about dropped paths.
  std::unique_ptr<ResourceLink::Links> links = parse_links();
  result.add_domain_object(std::make_unique<ResourceLink>(_identifier.get(), _name.get(), _description.get(),
                                                          _type.get(), _class_id.get(), _owner.get(), _recycle.get(),
                                                          links.get()));
  return result;
}

ParseResult ResourceLinkParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  // Fills the storages from the success entries and _identifier from their address. For instance,
  // "/resourcelinks/3/name" has the key "name" behind the two leading segments that the depth of 2
  // skips.
  ParseResult result =
      parser_util::parse_response(&_answer_table, get_error_parser(), node, ANSWER_KEY_DEPTH, &_identifier, true);
  // Always a link, also after errors only: the caller counts the errors.
  std::unique_ptr<ResourceLink::Links> links = parse_links();
  // The four nulls are type, class id, owner and recycle, the fields whose rows have no answer
  // setter, so an answer cannot supply them.
  result.add_domain_object(std::make_unique<ResourceLink>(_identifier.get(), _name.get(), _description.get(),
                                                          nullptr, nullptr, nullptr, nullptr, links.get()));
  return result;
}

int32_t ResourceLinkParser::get_type() const { return CLASS_TYPE_RESOURCE_LINK_PARSER; }

}  // namespace zubsdk
