/*
 * Runs the cycle of clearing, reading and building that sensor state and configuration parsers
 * share. Derived classes register storages and supply create_object, which must run after the
 * tables have filled those storages.
 */
#include "src/zubparser/sensor/SensorPartParser.h"

namespace zubsdk {

namespace {

constexpr int KEY_DEPTH_LAST_COMPONENT = -1;  // /sensors/5/state/flag gives "flag"

}  // namespace

SensorPartParser::SensorPartParser(BridgeConnectionType connection_type, const BridgeVersion* version) {
  create_error_parser(connection_type, version);
}

SensorPartParser::~SensorPartParser() = default;

void SensorPartParser::clear_values() {
  for (const auto& clear : _clear_steps) {
    clear();
  }
}

ParseResult SensorPartParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  // Clearing comes before the error check, so even a parse that ends in errors leaves no old
  // values in storage.
  clear_values();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  parser_util::parse(_key_table, node);
  result.add_domain_object(create_object());
  return result;
}

ParseResult SensorPartParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_values();
  ParseResult result = parser_util::parse_response(&_response_key_table, get_error_parser(), node,
                                                   KEY_DEPTH_LAST_COMPONENT, nullptr, true);
  // With no response in the result, no object is built from the freshly cleared storage.
  if (result.get_domain_object_count() != 0) {
    result.add_domain_object(create_object());
  }
  return result;
}

}  // namespace zubsdk
