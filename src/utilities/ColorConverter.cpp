#include "src/utilities/ColorConverter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "color_space_conversion/Algorithms/CColorSpaceMappingWarp7.h"
#include "color_space_conversion/Algorithms/CSaturationWhiteTarget.h"
#include "color_space_conversion/Algorithms/ColorTemperature.h"
#include "color_space_conversion/MathEx/CGeometry.h"
#include "support/logging/Log.h"
#include "support/std/util/ToString.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

// A stored zero brightness, value or lightness is kept this small instead, so
// the hue and chromaticity survive the conversions; the off flag says it is 0.
constexpr double OFF_LEVEL = 0.001;

const CColorSpaceMappingWarp7* shared_mapping() {
  // Never destroyed: colours held by static objects may still convert while
  // the process ends.
  static const CColorSpaceMappingWarp7* const mapping = new CColorSpaceMappingWarp7();
  return mapping;
}

GPoint to_point(const CIE_xy& xy) { return GPoint(xy.x, xy.y); }

void log_color_converter_error(const char* message) {
  log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_COLOR << message << log::endl;
}

bool is_color_space(ColorSpaceType type) { return type >= COLOR_SPACE_TYPE_HSL && type <= COLOR_SPACE_TYPE_CT; }

}  // namespace

ColorConverter::ColorConverter()
    : _gamut{CIE_xy(1.0, 0.0), CIE_xy(0.0, 1.0), CIE_xy(0.0, 0.0)}, _mapping(shared_mapping()) {}

ColorConverter::~ColorConverter() = default;

std::unique_ptr<ColorConverter> ColorConverter::clone() const {
  auto copy = std::make_unique<ColorConverter>();
  copy->_source = _source;
  copy->_result = _result;
  copy->_off = _off;
  copy->_brightness = _brightness;
  std::copy(std::begin(_gamut), std::end(_gamut), std::begin(copy->_gamut));
  return copy;
}

void ColorConverter::set_gamut(ColorValues::ColorXY first, ColorValues::ColorXY second, ColorValues::ColorXY third) {
  _gamut[0] = CIE_xy(first.x, first.y);
  _gamut[1] = CIE_xy(second.x, second.y);
  _gamut[2] = CIE_xy(third.x, third.y);
}

void ColorConverter::reset() {
  _brightness.reset();
  _off = false;
  _source.clear();
  _result.clear();
}

void ColorConverter::set_rgb(ColorValues::ColorRGB rgb) {
  reset();
  RGBx value(rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
  value.Clip();
  _source.set(value);
  restart_cache();
}

void ColorConverter::set_hsv(ColorValues::ColorHSV hsv) {
  reset();
  HSV value(hsv.hue, hsv.saturation, hsv.value);
  value.Clip();
  _off = value.v == 0.0;
  if (_off) {
    value.v = OFF_LEVEL;
  }
  _source.set(value);
  restart_cache();
}

void ColorConverter::set_hsl(ColorValues::ColorHSL hsl) {
  reset();
  HSL value(hsl.hue, hsl.saturation, hsl.lightness);
  value.Clip();
  _off = value.l == 0.0;
  if (_off) {
    value.l = OFF_LEVEL;
  }
  _source.set(value);
  restart_cache();
}

void ColorConverter::set_xy(ColorValues::ColorXY xy) {
  reset();
  _source.set(clip_xy(CIE_xy(xy.x, xy.y)));
  restart_cache();
}

void ColorConverter::set_ct_kelvin(double kelvin) {
  reset();
  _source.set_kelvin(clip_ct(kelvin));
  restart_cache();
}

void ColorConverter::set_ct_mired(int mired) {
  reset();
  _source.set_kelvin(clip_ct(ColorTemperature::MiredToTemperature(mired)));
  restart_cache();
}

void ColorConverter::set_brightness(double brightness) {
  if (brightness < 0.0) {
    _brightness = OFF_LEVEL;
    _off = true;
  } else if (brightness > 1.0) {
    _brightness = 1.0;
    _off = false;
  } else {
    _off = brightness == 0.0;
    _brightness = _off ? OFF_LEVEL : brightness;
  }
  rescale_source(*_brightness);
  // A result computed with the old brightness (RGB from xy) would be stale.
  restart_cache();
}

void ColorConverter::rescale_source(double level) {
  // RGB, HSV and HSL carry their brightness in the colour itself (the largest
  // encoded channel), and every read derives it from there again; so the
  // colour is dimmed to the new level. The dimming is done in linear light,
  // as a light dims and as an xy colour is turned into RGB: the chromaticity
  // stays exactly the same, and the colour reads as its xy at the new
  // brightness does. (Scaling the encoded channels instead would keep the
  // HSV hue number but move the chromaticity the light shows.) Black, and a
  // level that is not a number, leave the colour as it is (black keeps the
  // stored brightness on its way to xy).
  if (!(level >= 0.0)) {
    return;
  }
  const auto dimmed = [level](RGBx rgb) {
    rgb.SetMax(level);
    rgb.Clip();
    return rgb;
  };
  if (const RGBx* rgb = _source.get_rgb()) {
    if (rgb->Max() > 0.0) {
      _source.set(dimmed(*rgb));
    }
  } else if (const HSV* hsv = _source.get_hsv()) {
    const RGBx rgb = hsv->GetRGB();
    if (rgb.Max() > 0.0) {
      HSV value(dimmed(rgb));
      value.Clip();
      if (!(value.s > 0.0)) {
        value.h = hsv->h;  // a grey has no hue of its own: keep the one given
      }
      _source.set(value);
    }
  } else if (const HSL* hsl = _source.get_hsl()) {
    const RGBx rgb = hsl->GetRGB();
    if (rgb.Max() > 0.0) {
      HSL value(dimmed(rgb));
      value.Clip();
      if (!(value.s > 0.0)) {
        value.h = hsl->h;
      }
      _source.set(value);
    }
  }
}

ColorValues::ColorRGB ColorConverter::get_rgb() {
  const ColorData* data = convert(COLOR_SPACE_TYPE_RGB);
  if (data == nullptr || _off) {
    return {};
  }
  const RGBx& rgb = *data->get_rgb();
  const auto channel = [](double value) { return static_cast<int32_t>(std::lround(value * 255.0)); };
  return {channel(rgb.r), channel(rgb.g), channel(rgb.b)};
}

ColorValues::ColorHSV ColorConverter::get_hsv() {
  const ColorData* data = convert(COLOR_SPACE_TYPE_HSV);
  if (data == nullptr) {
    return {};
  }
  const HSV& hsv = *data->get_hsv();
  return {hsv.h, hsv.s, _off ? 0.0 : hsv.v};
}

ColorValues::ColorHSL ColorConverter::get_hsl() {
  const ColorData* data = convert(COLOR_SPACE_TYPE_HSL);
  if (data == nullptr) {
    return {};
  }
  const HSL& hsl = *data->get_hsl();
  return {hsl.h, hsl.s, _off ? 0.0 : hsl.l};
}

ColorValues::ColorXY ColorConverter::get_xy() {
  const ColorData* data = convert(COLOR_SPACE_TYPE_XY);
  if (data == nullptr) {
    return {};
  }
  const CIE_xy& xy = *data->get_xy();
  return {xy.x, xy.y};
}

double ColorConverter::get_ct_kelvin() {
  const ColorData* data = convert(COLOR_SPACE_TYPE_CT);
  return data != nullptr ? *data->get_kelvin() : 0.0;
}

int ColorConverter::get_ct_mired() {
  double kelvin = get_ct_kelvin();
  // A temperature that is not a number (set so, or computed from such a
  // colour) reads like no temperature at all; converting it to int would be
  // undefined.
  if (std::isnan(kelvin)) {
    kelvin = 0.0;
  }
  // Truncated toward zero: 1667 K reads as 599 mired, not 600.
  return static_cast<int>(ColorTemperature::TemperatureToMired(kelvin));
}

double ColorConverter::get_brightness() {
  const ColorData* data = convert(COLOR_SPACE_TYPE_XY);
  if (data == nullptr || _off) {
    return 0.0;
  }
  return brightness_or_zero();
}

const ColorConverter::ColorData* ColorConverter::convert(ColorSpaceType wanted) {
  const bool known_target = is_color_space(wanted);
  if (known_target && _source.get_type() == wanted) {
    return &_source;
  }
  if (known_target && _result.get_type() == wanted) {
    return &_result;
  }
  if (!is_color_space(_source.get_type())) {
    log_color_converter_error("Color::recalculate - Unsupported color space as source");
    return nullptr;
  }
  if (!known_target) {
    log_color_converter_error("Color::recalculate - target space is unknown.");
    return nullptr;
  }
  const ColorData* input = &_source;
  for (const Step* step = get_chain(_source.get_type(), wanted); *step != nullptr; ++step) {
    (this->**step)(*input);
    input = &_result;
  }
  return _result.get_type() == wanted ? &_result : nullptr;
}

const ColorConverter::Step* ColorConverter::get_chain(ColorSpaceType source, ColorSpaceType wanted) {
  constexpr Step HSL_RGB = &ColorConverter::hsl_to_rgb;
  constexpr Step HSV_RGB = &ColorConverter::hsv_to_rgb;
  constexpr Step RGB_HSL = &ColorConverter::rgb_to_hsl;
  constexpr Step RGB_HSV = &ColorConverter::rgb_to_hsv;
  constexpr Step RGB_XY = &ColorConverter::rgb_to_xy;
  constexpr Step XY_RGB = &ColorConverter::xy_to_rgb;
  constexpr Step XY_CT = &ColorConverter::xy_to_ct;
  constexpr Step CT_XY = &ColorConverter::ct_to_xy;
  // [source - 1][wanted - 1], in the order HSL, HSV, RGB, XY, CT; every chain
  // passes through RGB or xy. Unused places hold null, ending each chain.
  static constexpr Step CHAINS[5][5][4] = {
      /* HSL */ {{}, {HSL_RGB, RGB_HSV}, {HSL_RGB}, {HSL_RGB, RGB_XY}, {HSL_RGB, RGB_XY, XY_CT}},
      /* HSV */ {{HSV_RGB, RGB_HSL}, {}, {HSV_RGB}, {HSV_RGB, RGB_XY}, {HSV_RGB, RGB_XY, XY_CT}},
      /* RGB */ {{RGB_HSL}, {RGB_HSV}, {}, {RGB_XY}, {RGB_XY, XY_CT}},
      /* XY  */ {{XY_RGB, RGB_HSL}, {XY_RGB, RGB_HSV}, {XY_RGB}, {}, {XY_CT}},
      /* CT  */ {{CT_XY, XY_RGB, RGB_HSL}, {CT_XY, XY_RGB, RGB_HSV}, {CT_XY, XY_RGB}, {CT_XY}, {}},
  };
  if (!is_color_space(source) || !is_color_space(wanted)) {
    return nullptr;
  }
  return CHAINS[source - 1][wanted - 1];
}

// Each step copies what it needs out of input before it writes the result:
// input may be the result itself.

void ColorConverter::hsl_to_rgb(const ColorData& input) {
  if (input.get_hsl() == nullptr) {
    log_color_converter_error("ColorConverter:hsl_to_rgb - HSL source is null");
    return;
  }
  const HSL hsl = *input.get_hsl();
  const RGBx rgb = hsl.GetRGB();
  log_step({{"ColorConversion calculation step: hsl h:", hsl.h},
            {" s:", hsl.s},
            {" l:", hsl.l},
            {" to rgb r:", rgb.r},
            {" g:", rgb.g},
            {" b:", rgb.b}});
  _result.set(rgb);
}

void ColorConverter::hsv_to_rgb(const ColorData& input) {
  if (input.get_hsv() == nullptr) {
    log_color_converter_error("ColorConverter:hsv_to_rgb - HSV source is null");
    return;
  }
  const HSV hsv = *input.get_hsv();
  const RGBx rgb = hsv.GetRGB();
  log_step({{"ColorConversion calculation step: hsv h:", hsv.h},
            {" s:", hsv.s},
            {" v:", hsv.v},
            {" to rgb r:", rgb.r},
            {" g:", rgb.g},
            {" b:", rgb.b}});
  _result.set(rgb);
}

void ColorConverter::rgb_to_hsv(const ColorData& input) {
  if (input.get_rgb() == nullptr) {
    log_color_converter_error("ColorConverter:rgb_to_hsv - RGB source is null");
    return;
  }
  const RGBx rgb = *input.get_rgb();
  HSV hsv(0.0, 0.0, 0.0);
  if (rgb.Max() != 0.0) {
    hsv.SetRGB(rgb);
    hsv.Clip();
    log_step({{"ColorConversion calculation step: rgb r:", rgb.r},
              {" g:", rgb.g},
              {" b:", rgb.b},
              {" to hsv h:", hsv.h},
              {" s:", hsv.s},
              {" v:", hsv.v}});
  }
  if (_off) {
    hsv.v = 0.0;
  }
  _result.set(hsv);
}

void ColorConverter::rgb_to_hsl(const ColorData& input) {
  if (input.get_rgb() == nullptr) {
    log_color_converter_error("ColorConverter:rgb_to_hsl - RGB source is null");
    return;
  }
  const RGBx rgb = *input.get_rgb();
  HSL hsl(0.0, 0.0, 0.0);
  if (rgb.Max() != 0.0) {
    hsl.SetRGB(rgb);
    hsl.Clip();
    log_step({{"ColorConversion calculation step: rgb r:", rgb.r},
              {" g:", rgb.g},
              {" b:", rgb.b},
              {" to hsl h:", hsl.h},
              {" s:", hsl.s},
              {" l:", hsl.l}});
  }
  if (_off) {
    hsl.l = 0.0;
  }
  _result.set(hsl);
}

void ColorConverter::rgb_to_xy(const ColorData& input) {
  if (input.get_rgb() == nullptr) {
    log_color_converter_error("ColorConverter:rgb_to_xy - RGB source is null");
    return;
  }
  const RGBx rgb = *input.get_rgb();
  CIE_xy xy(0.0, 0.0);
  if (!_brightness) {
    _brightness = 0.0;
  }
  // Black has no chromaticity: it reads as (0, 0) and keeps its brightness.
  if (rgb.Max() != 0.0) {
    double brightness = 0.0;
    _mapping->RgbToXyb(rgb.r, rgb.g, rgb.b, xy.x, xy.y, brightness);
    xy = clip_xy(xy);
    _brightness = std::clamp(brightness, 0.0, 1.0);
    log_step({{"ColorConversion calculation step: rgb r:", rgb.r},
              {" g:", rgb.g},
              {" b:", rgb.b},
              {" to xy x:", xy.x},
              {" y:", xy.y},
              {" bri:", *_brightness}});
  }
  _result.set(xy);
}

void ColorConverter::xy_to_rgb(const ColorData& input) {
  if (input.get_xy() == nullptr) {
    log_color_converter_error("ColorConverter:xy_to_rgb - XY source is null");
    return;
  }
  const CIE_xy xy = *input.get_xy();
  const double brightness = brightness_or_zero();
  RGBx rgb;
  _mapping->XybToRgb(xy.x, xy.y, brightness, rgb.r, rgb.g, rgb.b);
  rgb.Clip();
  log_step({{"ColorConversion calculation step: xy x:", xy.x},
            {" y:", xy.y},
            {" bri:", brightness},
            {" to rgb r:", rgb.r},
            {" g:", rgb.g},
            {" b:", rgb.b}});
  _result.set(rgb);
}

void ColorConverter::xy_to_ct(const ColorData& input) {
  if (input.get_xy() == nullptr) {
    log_color_converter_error("ColorConverter:xy_to_ct - XY source is null");
    return;
  }
  const CIE_xy xy = *input.get_xy();
  // A saturated colour is pulled towards its white before its temperature is
  // read, so that it reads as the white it is closest to in spirit.
  const CSaturationWhiteTarget::tWhiteTarget target = CSaturationWhiteTarget::CalcWhiteTarget(xy.x, xy.y);
  const GPoint white = to_point(target.white);
  GPoint point = to_point(xy);
  const double distance = CGeometry::Distance(white, point);
  if (distance > target.radius) {
    point = white + (point - white) * (target.radius / distance);
  }
  const double kelvin = clip_ct(ColorTemperature::CCT(point.x, point.y));
  log_step({{"ColorConversion calculation step: xy x:", xy.x}, {" y:", xy.y}, {" to ct ", kelvin}});
  _result.set_kelvin(kelvin);
}

void ColorConverter::ct_to_xy(const ColorData& input) {
  if (input.get_kelvin() == nullptr) {
    log_color_converter_error("ColorConverter:ct_to_xy - CT source is null");
    return;
  }
  const double kelvin = *input.get_kelvin();
  const CIE_xy xy = clip_xy(ColorTemperature::BBL(kelvin));
  log_step({{"ColorConversion calculation step: ct ", kelvin}, {" to xy x:", xy.x}, {" y:", xy.y}});
  _result.set(xy);
}

CIE_xy ColorConverter::clip_xy(const CIE_xy& xy) const {
  const GPoint clipped = CGeometry::TriangleClipToClosestPoint(to_point(_gamut[0]), to_point(_gamut[1]),
                                                               to_point(_gamut[2]), to_point(xy));
  return CIE_xy(clipped.x, clipped.y);
}

double ColorConverter::clip_ct(double kelvin) { return std::clamp(kelvin, MIN_KELVIN, MAX_KELVIN); }

void ColorConverter::clip_brightness() {
  if (_brightness) {
    _brightness = std::clamp(*_brightness, 0.0, 1.0);
  }
}

void ColorConverter::log_step(std::initializer_list<LogPiece> pieces) {
  if (!log::log.is_enabled(log::LOG_TYPE_DEBUG, log::LOG_COMPONENT_TYPE_COLOR)) {
    return;
  }
  std::string text;
  for (const LogPiece& piece : pieces) {
    text.append(piece.label);
    text.append(zubsdk_lib::to_string<double>(piece.value));
  }
  log::log << log::LOG_TYPE_DEBUG << log::LOG_COMPONENT_TYPE_COLOR << text << log::endl;
}

}  // namespace zubsdk
