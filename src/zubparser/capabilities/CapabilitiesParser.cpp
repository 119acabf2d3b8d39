/*
 * Splits a capabilities answer by resource kind and gathers the counts into one
 * BridgeCapabilities. The KINDS table drives the work: each row names the member to look up, the
 * kind parser that reads it and the domain type its entry is stored under. The parsers are made
 * afresh in every parse, and each kind's object is held locally until the final object has been
 * built from the entries.
 */
#include "src/zubparser/capabilities/CapabilitiesParser.h"

#include <iterator>
#include <memory>

#include "src/domain/object/resource/bridgecapabilities/BridgeCapabilities.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/capabilities/ResourceCapabilitiesParser.h"
#include "src/zubparser/capabilities/RuleCapabilitiesParser.h"
#include "src/zubparser/capabilities/SceneCapabilitiesParser.h"
#include "src/zubparser/capabilities/SensorCapabilitiesParser.h"

namespace zubsdk {

namespace {

// The values index the parsers array in parse, so their order must match its initializer;
// KIND_PARSER_COUNT stays last because it is the array's size.
enum KindParser { RESOURCE_PARSER, SENSOR_PARSER, SCENE_PARSER, RULE_PARSER, KIND_PARSER_COUNT };

// One row per kind. A new kind that has only "available" needs just a row with RESOURCE_PARSER.
struct KindRow {
  const char* key;
  KindParser parser;
  DomainType kind;
};

// In the order the kinds are read.
constexpr KindRow KINDS[] = {
    {clip::Constants::Attribute::LIGHTS, RESOURCE_PARSER, DOMAIN_TYPE_LIGHT},
    {clip::Constants::Attribute::SENSORS, SENSOR_PARSER, DOMAIN_TYPE_SENSOR},
    {clip::Constants::Attribute::GROUPS, RESOURCE_PARSER, DOMAIN_TYPE_GROUP},
    {clip::Constants::Attribute::SCENES, SCENE_PARSER, DOMAIN_TYPE_SCENE},
    {clip::Constants::Attribute::RULES, RULE_PARSER, DOMAIN_TYPE_RULE},
    {clip::Constants::Attribute::SCHEDULES, RESOURCE_PARSER, DOMAIN_TYPE_SCHEDULE},
    {clip::Constants::Attribute::RESOURCE_LINKS, RESOURCE_PARSER, DOMAIN_TYPE_RESOURCE_LINK},
    {clip::Constants::Attribute::WHITELISTS, RESOURCE_PARSER, DOMAIN_TYPE_WHITELIST_ENTRY},
};

}  // namespace

CapabilitiesParser::CapabilitiesParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _connection_type(connection_type), _version(version) {}

CapabilitiesParser::~CapabilitiesParser() = default;

ParseResult CapabilitiesParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  check_for_errors(node, &result);  // no error parser: error entries only fail the result

  // Five kinds share the RESOURCE_PARSER slot; this works because each parse clears the values of
  // the one before.
  std::unique_ptr<ResourceCapabilitiesParser> parsers[KIND_PARSER_COUNT] = {
      std::make_unique<ResourceCapabilitiesParser>(_connection_type, _version),
      std::make_unique<SensorCapabilitiesParser>(_connection_type, _version),
      std::make_unique<SceneCapabilitiesParser>(_connection_type, _version),
      std::make_unique<RuleCapabilitiesParser>(_connection_type, _version),
  };
  // Owns the objects that entries only points to, so it must live until BridgeCapabilities has
  // been built.
  std::unique_ptr<BridgeResourceCapabilities> read[std::size(KINDS)];
  BridgeCapabilities::Entries entries;
  if (node.is_object()) {
    for (std::size_t i = 0; i < std::size(KINDS); ++i) {
      // The kind's subtree is read where it stands; a value that is not an
      // object is no kind's answer.
      const zubsdk_lib::JSONNode* member = node.find(KINDS[i].key);
      if (member == nullptr || !member->is_object()) {
        continue;
      }
      // With {"lights": {"available": 10}, "rules": 5}, "lights" gets here and gains an entry,
      // while "rules" was skipped above as no object.
      ParseResult kind_result = parsers[KINDS[i].parser]->parse(*member);
      // Moved out of kind_result, which dies at the end of this pass.
      read[i] = kind_result.take_first_domain_object<BridgeResourceCapabilities>();
      if (read[i] != nullptr) {
        entries[KINDS[i].kind] = read[i].get();
      }
    }
  }
  result.add_domain_object(std::make_unique<BridgeCapabilities>(&entries));  // copies the entries
  return result;
}

int32_t CapabilitiesParser::get_type() const { return CLASS_TYPE_CAPABILITIES_PARSER; }

}  // namespace zubsdk
