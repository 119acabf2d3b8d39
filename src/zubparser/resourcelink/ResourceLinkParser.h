// ResourceLinkParser reads resource links: a resource-link object (parse; a
// collection gives one per member, keyed by identifier) and the answer to a
// resource-link update (parse_response).
//
// A resource-link object holds "name", "description", "type" ("Link"),
// "classid", "owner", "recycle" and "links", an array of CLIP paths. Each
// path becomes a reference object of the kind its prefix names, holding only
// the identifier after the prefix (which may itself hold "/"):
//
//   "/lights/" LightPoint, "/sensors/" Sensor, "/groups/" Group,
//   "/scenes/" Scene, "/rules/" Rule, "/schedules/" Schedule,
//   "/resourcelinks/" ResourceLink
//
// The prefixes are tried in that order. A path matches one when it starts
// with it and the rest is not empty and holds no line break ("\n" or "\r"):
// exactly what the expressions LINKS_*_PATH_REGEX (ECMAScript, searched)
// accept, without running an expression over bridge text. A path that
// matches none, or is longer than parser_util::MAX_PATTERN_INPUT_LENGTH, is
// dropped with a warning; null and unset elements are skipped. "links": []
// (or a value that is no non-empty array) gives an empty, unset list; no
// "links" gives none.
//
// parse_response walks the answer's success entries (the key is the address
// after the link's identifier) and error entries, then always appends a
// ResourceLink of what the answer confirmed (name, description, links),
// also for an answer of errors only.
//
// Answers with error entries give only their errors from parse. get_type
// answers 123. One thread at a time (see IZubParser.h).
#pragma once

#include <memory>

#include "src/domain/object/resource/ResourceLink.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class ResourceLinkParser : public ZubParser {
 public:
  // The path expressions the prefix matcher stands for, in the order tried.
  static constexpr const char* LINKS_LIGHTS_PATH_REGEX = "^/lights/(.+)$";
  static constexpr const char* LINKS_SENSORS_PATH_REGEX = "^/sensors/(.+)$";
  static constexpr const char* LINKS_GROUPS_PATH_REGEX = "^/groups/(.+)$";
  static constexpr const char* LINKS_SCENES_PATH_REGEX = "^/scenes/(.+)$";
  static constexpr const char* LINKS_RULES_PATH_REGEX = "^/rules/(.+)$";
  static constexpr const char* LINKS_SCHEDULES_PATH_REGEX = "^/schedules/(.+)$";
  static constexpr const char* LINKS_RESOURCELINKS_PATH_REGEX = "^/resourcelinks/(.+)$";

  // Makes its error parser with both values.
  ResourceLinkParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~ResourceLinkParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  int32_t get_type() const override;

  // The links read by the last parse as reference objects (new, owned by the
  // caller), or null when the link had no "links".
  std::unique_ptr<ResourceLink::Links> parse_links() const;

  // The reference object a link path names (identifier only), or null when
  // no prefix matches. path is read only during the call.
  static std::unique_ptr<IDomainObject> to_link_object(std::string_view path);

 private:
  void clear_clip_variables();

  parser_util::KeyTable _object_table;
  parser_util::ResponseKeyTable _answer_table;
  parser_util::Storage<clip::String> _identifier;
  parser_util::Storage<clip::String> _name;
  parser_util::Storage<clip::String> _description;
  parser_util::Storage<clip::ResourceLinkType> _type;
  parser_util::Storage<clip::Integer> _class_id;
  parser_util::Storage<clip::String> _owner;
  parser_util::Storage<clip::Boolean> _recycle;
  parser_util::Storage<clip::Array<clip::String>> _links;
};

}  // namespace zubsdk
