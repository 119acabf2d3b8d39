/*
 * Reads light states from three entry points over one set of values: parse and read go through
 * read_into, and parse_response uses a second table for answers. The values are cleared, filled by
 * the table walk and then moved into a new LightState, so nothing may rely on them between calls.
 */
#include "src/zubparser/light/LightStateParser.h"

#include <utility>

#include "src/domain/object/device/light/LightState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

constexpr int LIGHT_STATE_PARSER_RESPONSE_KEY_DEPTH = -1;  // the last path component: /lights/1/state/bri gives bri

}  // namespace

// Both tables name the same keys and point at the same fields of _values, so a change to one
// usually concerns the other. The setter has to match the field's type: xy takes a pair of
// doubles, bri an integer. A node with on true and bri 120 fills two fields and leaves the rest
// unset.
LightStateParser::LightStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _key_table{
          {A::REACHABLE, {pu::set_boolean, &_values.reachable}},
          {A::ON, {pu::set_boolean, &_values.on}},
          {A::ALERT, {pu::set_alert, &_values.alert}},
          {A::BRI, {pu::set_integer, &_values.brightness}},
          {A::EFFECT, {pu::set_effect, &_values.effect}},
          {A::HUE, {pu::set_integer, &_values.hue}},
          {A::SAT, {pu::set_integer, &_values.saturation}},
          {A::CT, {pu::set_integer, &_values.ct}},
          {A::COLOR_MODE, {pu::set_colormode, &_values.color_mode}},
          {A::XY, {pu::set_double_pair, &_values.xy}},
          {A::BRI_INC, {pu::set_integer, &_values.brightness_increment}},
          {A::HUE_INC, {pu::set_integer, &_values.hue_increment}},
          {A::SAT_INC, {pu::set_integer, &_values.saturation_increment}},
          {A::CT_INC, {pu::set_integer, &_values.ct_increment}},
          {A::XY_INC, {pu::set_double_pair, &_values.xy_increment}},
          {A::TRANSITION_TIME, {pu::set_integer, &_values.transition_time}},
          {A::MODE, {pu::set_light_mode, &_values.light_mode}},
      },
      _response_key_table{
          {A::REACHABLE, {pu::set_boolean_get_response, &_values.reachable}},
          {A::ON, {pu::set_boolean_get_response, &_values.on}},
          {A::ALERT, {pu::set_alert_get_response, &_values.alert}},
          {A::BRI, {pu::set_integer_get_response, &_values.brightness}},
          {A::EFFECT, {pu::set_effect_get_response, &_values.effect}},
          {A::HUE, {pu::set_integer_get_response, &_values.hue}},
          {A::SAT, {pu::set_integer_get_response, &_values.saturation}},
          {A::CT, {pu::set_integer_get_response, &_values.ct}},
          {A::COLOR_MODE, {pu::set_colormode_get_response, &_values.color_mode}},
          {A::XY, {pu::set_double_pair_get_response, &_values.xy}},
          {A::TRANSITION_TIME, {pu::set_integer_get_response, &_values.transition_time}},
          {A::BRI_INC, {pu::set_integer_get_response, &_values.brightness_increment}},
          {A::HUE_INC, {pu::set_integer_get_response, &_values.hue_increment}},
          {A::SAT_INC, {pu::set_integer_get_response, &_values.saturation_increment}},
          {A::XY_INC, {pu::set_double_pair_get_response, &_values.xy_increment}},
          {A::CT_INC, {pu::set_integer_get_response, &_values.ct_increment}},
          {A::MODE, {pu::set_light_mode_get_response, &_values.light_mode}},
      } {
  create_error_parser(connection_type, version);
}

LightStateParser::~LightStateParser() = default;

void LightStateParser::clear_clip_variables() { _values.clear(); }

// Leaves _values moved from, so it must run last in a read and only once per fill. The struct
// itself stays in place, which keeps the addresses in the tables valid for the next read.
std::unique_ptr<LightState> LightStateParser::make_light_state() {
  return std::make_unique<LightState>(std::move(_values));
}

ParseResult LightStateParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  std::unique_ptr<LightState> state = read_into(node, &result);
  // Null means the node held errors, which are then all the result contains.
  if (state != nullptr) {
    result.add_domain_object(std::move(state));
  }
  return result;
}

// Drops the errors; null is all the caller learns of a failed read.
std::unique_ptr<LightState> LightStateParser::read(const zubsdk_lib::JSONNode& node) {
  ParseResult errors;
  return read_into(node, &errors);
}

std::unique_ptr<LightState> LightStateParser::read_into(const zubsdk_lib::JSONNode& node, ParseResult* errors) {
  clear_clip_variables();
  check_for_errors(node, errors);
  // Tests the total count, so errors must come in empty: entries from an earlier read would make a
  // clean node give null.
  if (errors->get_error_count() != 0) {
    return nullptr;
  }
  pu::parse(_key_table, node);
  return make_light_state();
}

ParseResult LightStateParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  ParseResult result =
      pu::parse_response(&_response_key_table, get_error_parser(), node, LIGHT_STATE_PARSER_RESPONSE_KEY_DEPTH, nullptr, false);
  // Added beside errors too, so an answer in which only some keys succeeded still yields their
  // values.
  result.add_domain_object(make_light_state());
  return result;
}

int32_t LightStateParser::get_type() const { return CLASS_TYPE_LIGHT_STATE_PARSER; }

}  // namespace zubsdk
