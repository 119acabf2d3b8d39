#include "src/zubparser/light/LightStateParser.h"

#include "src/domain/object/device/light/LightState.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

constexpr int LIGHT_STATE_PARSER_RESPONSE_KEY_DEPTH = -1;  // the last path component: /lights/1/state/bri gives bri

}  // namespace

LightStateParser::LightStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _key_table{
          {A::REACHABLE, {pu::set_boolean, &_reachable}},
          {A::ON, {pu::set_boolean, &_on}},
          {A::ALERT, {pu::set_alert, &_alert}},
          {A::BRI, {pu::set_integer, &_brightness}},
          {A::EFFECT, {pu::set_effect, &_effect}},
          {A::HUE, {pu::set_integer, &_hue}},
          {A::SAT, {pu::set_integer, &_saturation}},
          {A::CT, {pu::set_integer, &_ct}},
          {A::COLOR_MODE, {pu::set_colormode, &_color_mode}},
          {A::XY, {pu::set_double_pair, &_xy}},
          {A::BRI_INC, {pu::set_integer, &_brightness_increment}},
          {A::HUE_INC, {pu::set_integer, &_hue_increment}},
          {A::SAT_INC, {pu::set_integer, &_saturation_increment}},
          {A::CT_INC, {pu::set_integer, &_ct_increment}},
          {A::XY_INC, {pu::set_double_pair, &_xy_increment}},
          {A::TRANSITION_TIME, {pu::set_integer, &_transition_time}},
          {A::MODE, {pu::set_light_mode, &_light_mode}},
      },
      _response_key_table{
          {A::REACHABLE, {pu::set_boolean_get_response, &_reachable}},
          {A::ON, {pu::set_boolean_get_response, &_on}},
          {A::ALERT, {pu::set_alert_get_response, &_alert}},
          {A::BRI, {pu::set_integer_get_response, &_brightness}},
          {A::EFFECT, {pu::set_effect_get_response, &_effect}},
          {A::HUE, {pu::set_integer_get_response, &_hue}},
          {A::SAT, {pu::set_integer_get_response, &_saturation}},
          {A::CT, {pu::set_integer_get_response, &_ct}},
          {A::COLOR_MODE, {pu::set_colormode_get_response, &_color_mode}},
          {A::XY, {pu::set_double_pair_get_response, &_xy}},
          {A::TRANSITION_TIME, {pu::set_integer_get_response, &_transition_time}},
          {A::BRI_INC, {pu::set_integer_get_response, &_brightness_increment}},
          {A::HUE_INC, {pu::set_integer_get_response, &_hue_increment}},
          {A::SAT_INC, {pu::set_integer_get_response, &_saturation_increment}},
          {A::XY_INC, {pu::set_double_pair_get_response, &_xy_increment}},
          {A::CT_INC, {pu::set_integer_get_response, &_ct_increment}},
          {A::MODE, {pu::set_light_mode_get_response, &_light_mode}},
      } {
  create_error_parser(connection_type, version);
}

LightStateParser::~LightStateParser() = default;

void LightStateParser::clear_clip_variables() {
  _reachable.reset();
  _on.reset();
  _alert.reset();
  _brightness.reset();
  _effect.reset();
  _hue.reset();
  _saturation.reset();
  _ct.reset();
  _color_mode.reset();
  _xy.reset();
  _brightness_increment.reset();
  _hue_increment.reset();
  _saturation_increment.reset();
  _ct_increment.reset();
  _xy_increment.reset();
  _transition_time.reset();
  _light_mode.reset();
}

std::unique_ptr<LightState> LightStateParser::make_light_state() const {
  auto state = std::make_unique<LightState>(
      _reachable.get(), _on.get(), _alert.get(), _brightness.get(), _effect.get(), _hue.get(), _saturation.get(),
      _xy.get(), _ct.get(), _color_mode.get(), _brightness_increment.get(), _hue_increment.get(),
      _saturation_increment.get(), _xy_increment.get(), _ct_increment.get(), _light_mode.get());
  if (_transition_time != nullptr) {
    state->set_transition_time(_transition_time.get());
  }
  return state;
}

ParseResult LightStateParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  pu::parse(_key_table, node);
  result.add_domain_object(make_light_state());
  return result;
}

std::unique_ptr<LightState> LightStateParser::read(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  ParseResult errors;
  check_for_errors(node, &errors);
  if (errors.get_error_count() != 0) {
    return nullptr;
  }
  pu::parse(_key_table, node);
  return make_light_state();
}

ParseResult LightStateParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  ParseResult result =
      pu::parse_response(&_response_key_table, get_error_parser(), node, LIGHT_STATE_PARSER_RESPONSE_KEY_DEPTH, nullptr, false);
  result.add_domain_object(make_light_state());
  return result;
}

int32_t LightStateParser::get_type() const { return CLASS_TYPE_LIGHT_STATE_PARSER; }

}  // namespace zubsdk
