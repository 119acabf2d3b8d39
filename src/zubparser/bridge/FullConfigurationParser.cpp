/*
 * Turns one JSON document into a flat list of domain objects held by a single ParseResult. The
 * constructor fetches one sub-parser per section; parse runs them over the children of each
 * section, hands the objects gathered so far to the configuration parser, and last regroups the
 * whole list into luminaires and compound sensors. The order matters: the configuration step sees
 * only objects already in the result, and the grouping step needs the list complete.
 */
#include "src/zubparser/bridge/FullConfigurationParser.h"

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/light/MultiSourceLuminaireUtils.h"
#include "src/zubparser/parser_util.h"
#include "src/zubparser/sensor/CompoundSensorUtils.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;

}  // namespace

// A slot may be null when the provider has no parser to give; parse tests each one before use.
FullConfigurationParser::FullConfigurationParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _light_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_LIGHT, connection_type, version)),
      _scene_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_SCENE, connection_type, version)),
      _group_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_GROUP, connection_type, version)),
      _sensor_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_SENSOR_GENERIC, connection_type, version)),
      _schedule_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_SCHEDULE, connection_type, version)),
      _rule_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_RULE, connection_type, version)),
      _resource_link_parser(ZubParserProvider::get_parser(ZUB_PARSER_TYPE_RESOURCE_LINK, connection_type, version)),
      _configuration_parser(
          ZubParserProvider::get_parser(ZUB_PARSER_TYPE_BRIDGE_CONFIGURATION, connection_type, version)) {
  create_error_parser(connection_type, version);
}

FullConfigurationParser::~FullConfigurationParser() = default;

ParseResult FullConfigurationParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  check_for_errors(node, &result);
  // Errors end the parse before any section is read, so a failed answer never mixes errors with
  // half a state.
  if (result.get_error_count() != 0) {
    return result;
  }
  // The members in reading order, each with its parser.
  const struct {
    const char* member;
    IZubParser* parser;
  } sections[] = {
      {A::LIGHTS, _light_parser.get()},        {A::SCENES, _scene_parser.get()},
      {A::GROUPS, _group_parser.get()},        {A::SENSORS, _sensor_parser.get()},
      {A::SCHEDULES, _schedule_parser.get()},  {A::RULES, _rule_parser.get()},
      {A::RESOURCE_LINKS, _resource_link_parser.get()},
  };
  for (const auto& section : sections) {
    const zubsdk_lib::JSONNode* members = node.find(section.member);
    // A section that is missing, or has no parser, is skipped without an error: a document with
    // only "lights" still gives its lights.
    if (members == nullptr || section.parser == nullptr) {
      continue;
    }
    for (const zubsdk_lib::JSONNode& child : *members) {
      parser_util::merge_results(section.parser->parse(child), &result);
    }
  }
  if (const zubsdk_lib::JSONNode* config = node.find(A::CONFIG); config != nullptr && _configuration_parser != nullptr) {
    // Borrowed pointers: the result keeps owning the objects, and the new answer is merged only
    // after the configuration parse has returned.
    zubsdk_lib::Vector<IDomainObject*> read_so_far;
    read_so_far.reserve(result.get_domain_object_count());
    for (IDomainObject* object : result.get_domain_objects()) {
      read_so_far.push_back(object);
    }
    parser_util::merge_results(_configuration_parser->parse(*config, read_so_far), &result);
  }

  // The helpers work on the list in place, so the objects leave the result, are regrouped, and go
  // back in the list's final order.
  zubsdk_lib::UniqueVectorPtr<IDomainObject> objects = result.take<IDomainObject>();
  MultiSourceLuminaireUtils::filter_and_construct_luminaires(&objects);
  CompoundSensorUtils::construct_compound_sensors(&objects);
  for (IDomainObject* object : objects) {
    result.add_domain_object(std::unique_ptr<IDomainObject>(object));
  }
  objects.resize(0);  // the result owns them now
  return result;
}

int32_t FullConfigurationParser::get_type() const { return CLASS_TYPE_FULL_CONFIGURATION_PARSER; }

}  // namespace zubsdk
