/*
 * Converts a list of JSON values into one TimeZones object, parse and parse_response sharing the
 * same code.
 */
#include "src/zubparser/bridge/TimeZonesParser.h"

#include "src/domain/object/resource/TimeZones.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

TimeZonesParser::TimeZonesParser(BridgeConnectionType, const BridgeVersion*) {}

TimeZonesParser::~TimeZonesParser() = default;

ParseResult TimeZonesParser::parse(const zubsdk_lib::JSONNode& node) { return parse_response(node); }

ParseResult TimeZonesParser::parse_response(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  // An empty list gives a result without an object, so callers must not count on finding one.
  if ((!node.is_array() && !node.is_object()) || node.empty()) {
    return result;
  }
  zubsdk_lib::UniqueVectorPtr<clip::String> names;
  // Unset elements are kept, not skipped, so positions match the answer: three elements give three
  // names.
  for (const zubsdk_lib::JSONNode& element : node) {
    names.push_back(parser_util::to_string(element).take().release());
  }
  auto time_zones = std::make_unique<TimeZones>();
  time_zones->set_timezones(names);
  result.add_domain_object(std::move(time_zones));
  return result;
}

int32_t TimeZonesParser::get_type() const { return CLASS_TYPE_TIME_ZONES_PARSER; }

}  // namespace zubsdk
