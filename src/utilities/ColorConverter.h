// A ColorConverter holds one colour in the representation it was set in (the
// source), converts it on demand into HSL, HSV, RGB, xy or colour temperature,
// and keeps the last conversion as a one-entry cache (the result). Besides the
// colour it holds a brightness, an off flag for colours given with zero
// brightness, value or lightness, and the gamut triangle of a light model.
// Every conversion that ends in xy, and every one from colour temperature,
// moves the colour into the gamut, so what is read back is a colour the light
// can show.
//
// No operation fails: unusable input is reported to the log (component
// colour) and the getters then answer zeros. Each conversion step writes a
// debug line with its input and output numbers.
//
// Threads: not synchronised; one thread at a time per converter. Different
// converters may be used on different threads at once.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <variant>

#include "color_space_conversion/ColorModels/CIE_xy.h"
#include "color_space_conversion/ColorModels/HSL.h"
#include "color_space_conversion/ColorModels/HSV.h"
#include "color_space_conversion/ColorModels/RGBx.h"
#include "src/utilities/ColorSpaceType.h"
#include "src/utilities/ColorValues.h"

class CColorSpaceMappingWarp7;

namespace zubsdk {

class ColorConverter {
 public:
  // Colour temperatures are kept within these kelvin values.
  static constexpr double MIN_KELVIN = 1667.0;
  static constexpr double MAX_KELVIN = 100000.0;

  // One representation of a colour: its type and the value of that type
  // (gamma-encoded RGB 0..1, HSL, HSV, a chromaticity, or kelvin). Type
  // COLOR_SPACE_TYPE_NONE holds no value. A plain value: copies are deep.
  class ColorData {
   public:
    ColorData() = default;

    ColorSpaceType get_type() const { return static_cast<ColorSpaceType>(_value.index()); }

    // The value when this data has that type, else null. Owned by the data.
    const HSL* get_hsl() const { return std::get_if<HSL>(&_value); }
    const HSV* get_hsv() const { return std::get_if<HSV>(&_value); }
    const RGBx* get_rgb() const { return std::get_if<RGBx>(&_value); }
    const CIE_xy* get_xy() const { return std::get_if<CIE_xy>(&_value); }
    const double* get_kelvin() const { return std::get_if<double>(&_value); }

    void set(const HSL& hsl) { _value = hsl; }
    void set(const HSV& hsv) { _value = hsv; }
    void set(const RGBx& rgb) { _value = rgb; }
    void set(const CIE_xy& xy) { _value = xy; }
    void set_kelvin(double kelvin) { _value = kelvin; }
    void clear() { _value = std::monostate(); }

   private:
    // The alternatives' indices are the ColorSpaceType numbers.
    std::variant<std::monostate, HSL, HSV, RGBx, CIE_xy, double> _value;
  };

  // The default gamut (1, 0), (0, 1), (0, 0), no colour, no brightness.
  ColorConverter();
  ~ColorConverter();
  ColorConverter(const ColorConverter&) = delete;
  ColorConverter& operator=(const ColorConverter&) = delete;

  // A new converter with copies of the source, result, brightness, off flag
  // and gamut: it converts exactly as this one does.
  std::unique_ptr<ColorConverter> clone() const;

  // Replaces the gamut corners (a light lists them red, green, blue). The
  // colour already held is not moved; later conversions use the new gamut.
  void set_gamut(ColorValues::ColorXY first, ColorValues::ColorXY second, ColorValues::ColorXY third);

  // Setters of a representation. Each forgets the brightness, the off flag
  // and the cached result first; the result then starts as a copy of the
  // source.
  // Channels / 255, clamped to 0..1.
  void set_rgb(ColorValues::ColorRGB rgb);
  // Hue reduced to its fractional part, saturation and value clamped to
  // 0..1. A value of 0 sets the off flag and is kept as 0.001, so the hue
  // survives conversions.
  void set_hsv(ColorValues::ColorHSV hsv);
  // As set_hsv, with lightness in place of value.
  void set_hsl(ColorValues::ColorHSL hsl);
  // The point, moved to the closest point of the gamut when outside it.
  void set_xy(ColorValues::ColorXY xy);
  // Kelvin clamped to MIN_KELVIN..MAX_KELVIN.
  void set_ct_kelvin(double kelvin);
  // Mired clamped to 10..600, as kelvin, then clamped as set_ct_kelvin.
  void set_ct_mired(int mired);

  // Replaces the brightness only. Below 0 keeps 0.001 and sets the off flag;
  // above 1 keeps 1 and clears it; otherwise the flag is set exactly for 0,
  // which is kept as 0.001. Discards a cached result so that the next read
  // reflects the new brightness, whatever the source: an RGB, HSV or HSL
  // colour (which carries its brightness as its largest channel) is dimmed
  // or brightened to it in linear light, keeping its chromaticity (and so
  // its hue) and the representation it was set in; it then reads as its xy
  // at the new brightness does. A grey keeps the hue given with it; a black
  // RGB colour stays black.
  void set_brightness(double brightness);

  // Getters: each converts first. When the colour cannot be converted (no
  // colour was set) they answer zeros, get_ct_mired 600.
  // Channels rounded half away from zero; (0, 0, 0) while off.
  ColorValues::ColorRGB get_rgb();
  // Value 0 while off.
  ColorValues::ColorHSV get_hsv();
  // Lightness 0 while off.
  ColorValues::ColorHSL get_hsl();
  ColorValues::ColorXY get_xy();
  double get_ct_kelvin();
  // One million / kelvin (kelvin clamped to 1666.67..100000), truncated; a
  // kelvin that is not a number reads as 600, like no colour.
  int get_ct_mired();
  // The brightness after converting to xy; 0 while off or while the colour
  // has no brightness (xy and colour temperature get one only through
  // set_brightness).
  double get_brightness();

  // The representation of that type: the source or the cached result when
  // either has it, otherwise the result of converting the source. Null, and
  // a log line, for a type outside 1..5 or when no colour is held. The data
  // stays owned by the converter and changes with the next call.
  const ColorData* convert(ColorSpaceType wanted);

  // Utilities for callers; the converter's own operations do not need them.
  // xy moved into the gamut triangle.
  CIE_xy clip_xy(const CIE_xy& xy) const;
  // Kelvin clamped to MIN_KELVIN..MAX_KELVIN.
  static double clip_ct(double kelvin);
  // Clamps the stored brightness, when there is one, to 0..1.
  void clip_brightness();

 private:
  // A conversion step reads input (the source for a chain's first step, the
  // result after that) and replaces the result.
  using Step = void (ColorConverter::*)(const ColorData& input);
  // The steps from source to wanted, ending with a null step; null when
  // either type is outside 1..5.
  static const Step* get_chain(ColorSpaceType source, ColorSpaceType wanted);

  void hsl_to_rgb(const ColorData& input);
  void hsv_to_rgb(const ColorData& input);
  void rgb_to_hsv(const ColorData& input);
  void rgb_to_hsl(const ColorData& input);
  void rgb_to_xy(const ColorData& input);
  void xy_to_rgb(const ColorData& input);
  void xy_to_ct(const ColorData& input);
  void ct_to_xy(const ColorData& input);

  // Brings an RGB, HSV or HSL source to the given largest channel.
  void rescale_source(double level);
  // Forgets brightness, off flag, source and result.
  void reset();
  // result := source, after the source or the brightness changed.
  void restart_cache() { _result = _source; }
  double brightness_or_zero() const { return _brightness.value_or(0.0); }

  // A label and the number written after it in a step's debug line.
  struct LogPiece {
    const char* label;
    double value;
  };
  // Writes one debug line; formats it only when a logger would take it.
  static void log_step(std::initializer_list<LogPiece> pieces);

  ColorData _source;                // the representation last set
  ColorData _result;                // the last representation computed
  bool _off = false;                // given with zero brightness, value or lightness
  std::optional<double> _brightness;  // absent until set_brightness or an RGB to xy step
  CIE_xy _gamut[3];                 // first, second, third corner
  // The RGB/xy mapping: immutable and safe from any thread, so one instance
  // serves every converter.
  const CColorSpaceMappingWarp7* _mapping;
};

}  // namespace zubsdk
