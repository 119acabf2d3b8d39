/*
 * Ties a light model to a colour value by passing the model's gamut corners from the lights
 * catalogue to a ColorConverter, which does the arithmetic. Public constructors build the
 * converter, select the gamut and only then set a colour, because the converter clips
 * chromaticities to the triangle it holds at that moment. Setters and getters forward to the
 * converter and test it for null first, since moving a colour away takes its converter. Cloning
 * copies the converter instead of repeating the catalogue lookup.
 */
#include "src/utilities/Color.h"

#include <utility>

#include "src/knowledgebase/KnowledgeBase.h"
#include "src/knowledgebase/LightsKnowledgeBase.h"
#include "src/utilities/ColorConverter.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

Color::Color(const ColorRGB& rgb, const char* model_id, const char* sw_version) : Color(model_id, sw_version) {
  _converter->set_rgb(rgb);
}

Color::Color(const ColorHSV& hsv, const char* model_id, const char* sw_version) : Color(model_id, sw_version) {
  _converter->set_hsv(hsv);
}

Color::Color(const ColorHSL& hsl, const char* model_id, const char* sw_version) : Color(model_id, sw_version) {
  _converter->set_hsl(hsl);
}

// The delegated constructor has finished before this body runs, so the xy point is clipped to the
// model's triangle as it is stored, not to the default one.
Color::Color(const ColorXY& xy, double brightness, const char* model_id, const char* sw_version)
    : Color(model_id, sw_version) {
  set_xyb(xy, brightness);
}

Color::Color(double kelvin, double brightness, const char* model_id, const char* sw_version)
    : Color(model_id, sw_version) {
  set_ctb_kelvin(kelvin, brightness);
}

// The argument's type picks the unit: 250 is taken as mired, that is 4000 K, while 250.0 would
// select the kelvin overload.
Color::Color(int mired, double brightness, const char* model_id, const char* sw_version)
    : Color(model_id, sw_version) {
  set_ctb_mired(mired, brightness);
}

Color::Color(const char* model_id, const char* sw_version) : _converter(std::make_unique<ColorConverter>()) {
  set_gamut(model_id, sw_version);
}

Color::Color(std::string model_id, std::string sw_version, std::unique_ptr<ColorConverter> converter)
    : _model_id(std::move(model_id)), _sw_version(std::move(sw_version)), _converter(std::move(converter)) {}

// std::exchange leaves the source texts empty for certain; a plain string move would leave them
// unspecified.
Color::Color(Color&& other) noexcept
    : _model_id(std::exchange(other._model_id, std::string())),
      _sw_version(std::exchange(other._sw_version, std::string())),
      _converter(std::move(other._converter)) {}

Color& Color::operator=(Color&& other) noexcept {
  if (this != &other) {
    _model_id = std::exchange(other._model_id, std::string());
    _sw_version = std::exchange(other._sw_version, std::string());
    _converter = std::move(other._converter);  // frees the converter held so far
  }
  return *this;
}

// Defined here because unique_ptr needs the complete ColorConverter to delete it, and the header
// only declares that class.
Color::~Color() = default;

// Cloning a moved-from colour gives it a fresh converter, so the clone accepts setters again, with
// the default gamut.
Color* Color::clone() const {
  // The gamut comes with the converter's copy, so the catalogue is not asked
  // (nor an unknown model logged) again.
  return new Color(_model_id, _sw_version,
                   _converter != nullptr ? _converter->clone() : std::make_unique<ColorConverter>());
}

void Color::set_gamut(const char* model_id, const char* sw_version) {
  // The texts are stored before the lookup, so they are kept even when the model turns out to be
  // unknown.
  if (model_id != nullptr) {
    _model_id = model_id;
  }
  if (sw_version != nullptr) {
    _sw_version = sw_version;
  }

  // The cast is unchecked: it relies on the entry under this type being a LightsKnowledgeBase. A
  // null result stays null and is caught below.
  const auto* lights = static_cast<const LightsKnowledgeBase*>(
      KnowledgeBase::instance().get_knowledge_base(KNOWLEDGE_BASE_TYPE_LIGHTS));
  if (lights == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_COLOR
             << "Color: could not load gamuts, because no knowledge base available" << log::endl;
    return;
  }
  const LightInfo* light = lights->get_light(model_id, sw_version);
  if (light == nullptr) {
    log::log << log::LOG_TYPE_ERROR << log::LOG_COMPONENT_TYPE_CORE
             << "Color: could not find light info for specified model and swversion. Use default gamut" << log::endl;
    return;
  }
  // Lights without colour have no triangle; they keep the gamut they had.
  const zubsdk_lib::Vector<GamutColor>& points = light->get_gamut().get_color_points();
  // This must come before the corners are read, as they index points 0 to 2.
  if (points.size() != 3 || _converter == nullptr) {
    return;
  }
  const auto corner = [&points](int i) { return ColorXY{points[i].getX(), points[i].getY()}; };
  _converter->set_gamut(corner(0), corner(1), corner(2));
}

// A moved-from colour has no converter: setters do nothing, getters answer
// what a colour without a representation answers.

void Color::set_rgb(const ColorRGB& rgb) {
  if (_converter != nullptr) {
    _converter->set_rgb(rgb);
  }
}

void Color::set_hsv(const ColorHSV& hsv) {
  if (_converter != nullptr) {
    _converter->set_hsv(hsv);
  }
}

void Color::set_hsl(const ColorHSL& hsl) {
  if (_converter != nullptr) {
    _converter->set_hsl(hsl);
  }
}

void Color::set_xy(const ColorXY& xy) {
  if (_converter != nullptr) {
    _converter->set_xy(xy);
  }
}

void Color::set_ct_kelvin(double kelvin) {
  if (_converter != nullptr) {
    _converter->set_ct_kelvin(kelvin);
  }
}

void Color::set_ct_mired(int mired) {
  if (_converter != nullptr) {
    _converter->set_ct_mired(mired);
  }
}

// The converter limits the range: 1.4 is held as 1.0, and -0.2 reads back as 0.
void Color::set_brightness(double brightness) {
  if (_converter != nullptr) {
    _converter->set_brightness(brightness);
  }
}

// The order matters: set_xy clears the stored brightness, so setting 0.5 first would lose it. The
// two temperature variants below depend on the same order.
void Color::set_xyb(const ColorXY& xy, double brightness) {
  set_xy(xy);
  set_brightness(brightness);
}

void Color::set_ctb_kelvin(double kelvin, double brightness) {
  set_ct_kelvin(kelvin);
  set_brightness(brightness);
}

void Color::set_ctb_mired(int mired, double brightness) {
  set_ct_mired(mired);
  set_brightness(brightness);
}

Color::ColorRGB Color::get_rgb() { return _converter != nullptr ? _converter->get_rgb() : ColorRGB{}; }

Color::ColorHSV Color::get_hsv() { return _converter != nullptr ? _converter->get_hsv() : ColorHSV{}; }

Color::ColorHSL Color::get_hsl() { return _converter != nullptr ? _converter->get_hsl() : ColorHSL{}; }

Color::ColorXY Color::get_xy() { return _converter != nullptr ? _converter->get_xy() : ColorXY{}; }

double Color::get_ct_kelvin() { return _converter != nullptr ? _converter->get_ct_kelvin() : 0.0; }

int Color::get_ct_mired() {
  // As a converter without a colour answers: 0 K reads as the warmest mired.
  constexpr int NO_COLOR_MIRED = 600;
  return _converter != nullptr ? _converter->get_ct_mired() : NO_COLOR_MIRED;
}

// The converter brings the colour to xy first, because for RGB, HSV and HSL colours that step
// derives the brightness.
double Color::get_brightness() { return _converter != nullptr ? _converter->get_brightness() : 0.0; }

}  // namespace zubsdk
