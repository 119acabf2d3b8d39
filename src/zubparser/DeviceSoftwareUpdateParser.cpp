/*
 * Turns one software-update node into a DeviceSoftwareUpdate through a key table whose rows point
 * at the two storage members. Each parse first empties both members, then looks for error entries,
 * and only then lets the table fill them. The members are shared between calls, so that order
 * matters.
 */
#include "src/zubparser/DeviceSoftwareUpdateParser.h"

#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

DeviceSoftwareUpdateParser::DeviceSoftwareUpdateParser(BridgeConnectionType connection_type,
                                                       const BridgeVersion* version)
    : _key_table{
          {clip::Constants::Attribute::STATE, {parser_util::set_device_software_update_state, &_state}},
          {clip::Constants::Attribute::LAST_INSTALL, {parser_util::set_date, &_last_install}},
      } {
  create_error_parser(connection_type, version);
}

DeviceSoftwareUpdateParser::~DeviceSoftwareUpdateParser() = default;

ParseResult DeviceSoftwareUpdateParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  _state.reset();
  _last_install.reset();
  // Finds entries only in an array; an ordinary object node passes straight on to the key table.
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  parser_util::parse(_key_table, node);
  result.add_domain_object(std::make_unique<DeviceSoftwareUpdate>(_state.get(), _last_install.get()));
  return result;
}

int32_t DeviceSoftwareUpdateParser::get_type() const { return CLASS_TYPE_DEVICE_SOFTWARE_UPDATE_PARSER; }

}  // namespace zubsdk
