/*
 * Reads two collections out of one answer, member by member through a light parser and a group
 * parser, gathers objects and errors in a single result, and finally lets
 * MultiSourceLuminaireUtils rework the object list. Errors of a collection itself discard the
 * objects, while errors of a single member stay beside the objects of the others.
 */
#include "src/zubparser/light/LightAndGroupParser.h"

#include <utility>

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/light/MultiSourceLuminaireUtils.h"
#include "src/zubparser/parser_util.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;

void log_group_parser_error(const char* message) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << message
                       << zubsdk_lib::log::endl;
}

// Every member of collection through parser, merged into result.
void parse_members(IZubParser* parser, const zubsdk_lib::JSONNode& collection, ParseResult* result) {
  // Without a parser the collection counts as empty, and nothing is logged.
  if (parser == nullptr) {
    return;
  }
  for (const zubsdk_lib::JSONNode& member : collection) {
    parser_util::merge_results(parser->parse(member), result);
  }
}

}  // namespace

LightAndGroupParser::LightAndGroupParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _light_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_LIGHT, connection_type, version)),
      _group_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_GROUP, connection_type, version)) {
  create_error_parser(connection_type, version);
}

LightAndGroupParser::~LightAndGroupParser() = default;

ParseResult LightAndGroupParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  bool lights_failed = false;
  if (const zubsdk_lib::JSONNode* lights = node.find(A::LIGHTS)) {
    const std::size_t errors_before = result.get_error_count();
    check_for_errors(*lights, &result);
    lights_failed = result.get_error_count() != errors_before;
    if (!lights_failed) {
      parse_members(_light_parser.get(), *lights, &result);
    }
  } else {
    log_group_parser_error("LightAndGroupParser: lights node missing");
  }
  // The groups are not looked at either once the lights collection itself reported errors.
  if (lights_failed) {
    result.take<IDomainObject>();
    return result;
  }
  if (const zubsdk_lib::JSONNode* groups = node.find(A::GROUPS)) {
    // Counts from here because the light members may have added errors of their own: with two
    // already in the result, a clean groups collection leaves the count at 2 and reading goes on.
    const std::size_t errors_before = result.get_error_count();
    check_for_errors(*groups, &result);
    if (result.get_error_count() != errors_before) {
      // Drops the lights read so far; the errors stay in the result.
      result.take<IDomainObject>();
      return result;
    }
    parse_members(_group_parser.get(), *groups, &result);
  } else {
    log_group_parser_error("LightAndGroupParser: groups node missing");
  }
  zubsdk_lib::UniqueVectorPtr<IDomainObject> objects = result.take<IDomainObject>();
  MultiSourceLuminaireUtils::filter_and_construct_luminaires(&objects);
  // Each pointer is handed to the result while objects still lists it, so no return may come
  // before the list is emptied.
  for (IDomainObject* object : objects) {
    result.add_domain_object(std::unique_ptr<IDomainObject>(object));
  }
  objects.resize(0);  // the result owns them now
  return result;
}

int32_t LightAndGroupParser::get_type() const { return CLASS_TYPE_LIGHT_AND_GROUP_PARSER; }

}  // namespace zubsdk
