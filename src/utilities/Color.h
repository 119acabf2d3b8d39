// A Color is a colour for one light model: given in one of five
// representations (RGB, HSV, HSL, xy with brightness, colour temperature in
// kelvin or mired with brightness) and read back in any other, always as a
// colour the light can show. The light model (model id and software version)
// selects a colour gamut from the device catalogue; the colour's
// ColorConverter, which the colour owns, holds the value and does every
// conversion (see ColorConverter.h for the clamping and the zero answers).
//
// No operation fails. A model the catalogue does not know is logged, and the
// colour then converts within the converter's default gamut, which covers
// every valid chromaticity.
//
// A plain value object: movable, copied only through clone(). Threads: not
// synchronised, one thread at a time; the catalogue it reads is process-wide
// and read-only.
#pragma once

#include <memory>
#include <string>

#include "src/utilities/ColorValues.h"

namespace zubsdk {

class ColorConverter;

class Color : public ColorValues {
 public:
  // Each constructor selects the gamut of the model (set_gamut), then sets
  // the colour. The model id and software version may be null. Note that an
  // integer temperature is taken as mired and a floating-point one as kelvin.
  Color(const ColorRGB& rgb, const char* model_id, const char* sw_version);
  Color(const ColorHSV& hsv, const char* model_id, const char* sw_version);
  Color(const ColorHSL& hsl, const char* model_id, const char* sw_version);
  Color(const ColorXY& xy, double brightness, const char* model_id, const char* sw_version);
  Color(double kelvin, double brightness, const char* model_id, const char* sw_version);
  Color(int mired, double brightness, const char* model_id, const char* sw_version);
  // A colour that holds no representation yet: until a setter is called the
  // getters log that and answer zeros (get_ct_mired 600).
  Color(const char* model_id, const char* sw_version);

  // The source is left without a converter and with empty texts: its getters
  // answer zeros (get_ct_mired 600) and its setters do nothing.
  Color(Color&& other) noexcept;
  Color& operator=(Color&& other) noexcept;
  Color(const Color&) = delete;
  Color& operator=(const Color&) = delete;
  ~Color();

  // A new colour, which the caller deletes, with this colour's model, gamut,
  // representation and brightness.
  Color* clone() const;

  // Selects the gamut of a light model. A non-null model id or software
  // version replaces the stored one; the catalogue is asked with the
  // arguments as given (a null or empty model id means its default light).
  // When the catalogue or the model is missing, this is logged and the gamut
  // stays as it was; a model whose gamut is not a triangle changes nothing.
  // The colour already held is not moved; later conversions use the gamut.
  void set_gamut(const char* model_id, const char* sw_version);
  void configure_model(const char* model_id, const char* sw_version) { set_gamut(model_id, sw_version); }

  const std::string& get_model_id() const { return _model_id; }
  const std::string& get_sw_version() const { return _sw_version; }

  // Setters: each replaces the colour (and forgets the brightness), except
  // set_brightness, which replaces only the brightness.
  void set_rgb(const ColorRGB& rgb);
  void set_hsv(const ColorHSV& hsv);
  void set_hsl(const ColorHSL& hsl);
  void set_xy(const ColorXY& xy);
  void set_ct_kelvin(double kelvin);
  void set_ct_mired(int mired);
  void set_brightness(double brightness);
  // set_xy, set_ct_kelvin or set_ct_mired, then set_brightness.
  void set_xyb(const ColorXY& xy, double brightness);
  void set_ctb_kelvin(double kelvin, double brightness);
  void set_ctb_mired(int mired, double brightness);

  // Getters. Not const: a conversion replaces the converter's cached result.
  ColorRGB get_rgb();
  ColorHSV get_hsv();
  ColorHSL get_hsl();
  ColorXY get_xy();
  double get_ct_kelvin();
  int get_ct_mired();
  double get_brightness();

 private:
  // For clone: the texts as given, the converter taken over, no lookup.
  Color(std::string model_id, std::string sw_version, std::unique_ptr<ColorConverter> converter);

  std::string _model_id;
  std::string _sw_version;
  std::unique_ptr<ColorConverter> _converter;  // null only in a moved-from colour
};

}  // namespace zubsdk
