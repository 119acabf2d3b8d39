// LightState is the state of one light (DOMAIN_TYPE_LIGHT_STATE): what the
// bridge reports for it and what an application asks a light, a group or a
// scene to become. The same class carries both directions: a state read from
// the bridge hangs under its LightPoint, a state built by the application goes
// through LightPoint::update_state, which reduces it to a delta against the
// stored state before the bridge sends it.
//
// Attributes, each an owned optional CLIP value (null: absent; present but
// unset: the CLIP "none"): reachable, on, transition time, alert, brightness,
// effect, hue, saturation, xy, ct (mired), colour mode, the five increments
// (brightness, hue, saturation, xy, ct) and the light mode. Values are never
// checked or clamped: ranges are the bridge's business.
//
// Colour mode: the full constructor derives a missing colour mode from the
// colour attributes given (xy before ct before hue/saturation), so clone
// does too. set_hue, set_saturation, set_xy and set_ct make the colour mode
// match the attribute they store (null leaves it as it is).
//
// Merges (update_internal) replace only what this state already holds, so a
// light without hue never gains one from a group action; the colour mode is
// copied as it is and the increments never.
//
// Ownership: getters return the held value, valid until that attribute is
// set again or the state dies. Setters keep a copy (null clears; the held
// pointer itself changes nothing) and, except set_color_mode, return the
// state for chaining. The parent, when set, is the LightPoint that owns the
// state; get_color reads the light's model through it. Not locked.
#pragma once

#include <memory>

#include "src/domain/object/device/DeviceState.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/enumeration/Alert.h"
#include "src/domain/types/clip/enumeration/ColorMode.h"
#include "src/domain/types/clip/enumeration/Effect.h"
#include "src/domain/types/clip/enumeration/LightMode.h"
#include "src/utilities/Color.h"

namespace zubsdk {

class LightState : public DeviceState {
 public:
  // Every attribute absent except the light mode, HOME_AUTOMATION.
  LightState();

  // Copies of the given values (null: absent); no transition time. A null
  // light mode gives HOME_AUTOMATION; a null colour mode is derived: XY when
  // xy is given, else COLOR_TEMPERATURE when ct is, else HUE_SATURATION when
  // hue or saturation is, else none. Unset values count as given.
  LightState(const clip::Boolean* reachable, const clip::Boolean* on, const clip::Alert* alert,
             const clip::Integer* brightness, const clip::Effect* effect, const clip::Integer* hue,
             const clip::Integer* saturation, const clip::DoublePair* xy, const clip::Integer* ct,
             const clip::ColorMode* color_mode, const clip::Integer* brightness_increment,
             const clip::Integer* hue_increment, const clip::Integer* saturation_increment,
             const clip::DoublePair* xy_increment, const clip::Integer* ct_increment,
             const clip::LightMode* light_mode);

  // The values of a state, each held or absent (empty), in the order of the
  // constructor above, then the transition time.
  struct Values {
    clip::Held<clip::Boolean> reachable;
    clip::Held<clip::Boolean> on;
    clip::Held<clip::Alert> alert;
    clip::Held<clip::Integer> brightness;
    clip::Held<clip::Effect> effect;
    clip::Held<clip::Integer> hue;
    clip::Held<clip::Integer> saturation;
    clip::Held<clip::DoublePair> xy;
    clip::Held<clip::Integer> ct;
    clip::Held<clip::ColorMode> color_mode;
    clip::Held<clip::Integer> brightness_increment;
    clip::Held<clip::Integer> hue_increment;
    clip::Held<clip::Integer> saturation_increment;
    clip::Held<clip::DoublePair> xy_increment;
    clip::Held<clip::Integer> ct_increment;
    clip::Held<clip::LightMode> light_mode;
    clip::Held<clip::Integer> transition_time;

    // Empties every value.
    void clear();
  };

  // Takes the values over, transition time included, and leaves them empty;
  // the light mode and the colour mode are filled in as by the constructor
  // above. A reader hands what it has read on without copying it.
  explicit LightState(Values&& values);

  ~LightState() override;

  LightState& operator=(const LightState&) = delete;

  const clip::Boolean* is_reachable() const { return _reachable.get(); }
  const clip::Boolean* is_on() const { return _on.get(); }
  const clip::Integer* get_transition_time() const { return _transition_time.get(); }
  const clip::Alert* get_alert() const { return _alert.get(); }
  const clip::Integer* get_brightness() const { return _brightness.get(); }
  const clip::Effect* get_effect() const { return _effect.get(); }
  const clip::Integer* get_hue() const { return _hue.get(); }
  const clip::Integer* get_saturation() const { return _saturation.get(); }
  const clip::DoublePair* get_xy() const { return _xy.get(); }
  const clip::Integer* get_ct() const { return _ct.get(); }
  const clip::ColorMode* get_colormode() const { return _color_mode.get(); }
  const clip::Integer* get_brightness_increment() const { return _brightness_increment.get(); }
  const clip::Integer* get_hue_increment() const { return _hue_increment.get(); }
  const clip::Integer* get_saturation_increment() const { return _saturation_increment.get(); }
  const clip::DoublePair* get_xy_increment() const { return _xy_increment.get(); }
  const clip::Integer* get_ct_increment() const { return _ct_increment.get(); }
  const clip::LightMode* get_light_mode() const { return _light_mode.get(); }

  LightState* set_on(const clip::Boolean* on);
  LightState* set_transition_time(const clip::Integer* transition_time);
  LightState* set_alert(const clip::Alert* alert);
  LightState* set_brightness(const clip::Integer* brightness);
  LightState* set_effect(const clip::Effect* effect);
  // The colour setters: a present value also makes the colour mode
  // HUE_SATURATION (hue, saturation), XY (xy) or COLOR_TEMPERATURE (ct). The
  // other colour attributes stay.
  LightState* set_hue(const clip::Integer* hue);
  LightState* set_saturation(const clip::Integer* saturation);
  LightState* set_xy(const clip::DoublePair* xy);
  LightState* set_ct(const clip::Integer* ct);
  void set_color_mode(const clip::ColorMode* color_mode);
  LightState* set_brightness_increment(const clip::Integer* brightness_increment);
  LightState* set_hue_increment(const clip::Integer* hue_increment);
  LightState* set_saturation_increment(const clip::Integer* saturation_increment);
  LightState* set_xy_increment(const clip::DoublePair* xy_increment);
  LightState* set_ct_increment(const clip::Integer* ct_increment);
  LightState* set_light_mode(const clip::LightMode* light_mode);

  // Takes color's xy: hue, saturation and ct become absent, xy the colour's
  // point (colour mode XY). Brightness stays. Null changes nothing. Not const
  // on color: reading a Color converts and caches inside it.
  LightState* set_xy_with_color(Color* color);
  // Brightness becomes the colour's brightness (0..1) times 255, cut toward
  // zero and kept within 0..255 (a NaN brightness gives 0); then as
  // set_xy_with_color. Null changes nothing.
  LightState* set_xyb_with_color(Color* color);

  // The colour this state shows on its light's model: black when on is set
  // and false; otherwise by colour mode: none gives the default (201, 207,
  // 191); COLOR_TEMPERATURE the set ct (mired, else the default); XY the set
  // xy (else the warning "LightState::get_color(): ColorMode XY, but XY not
  // set" and the default); HUE_SATURATION black with a warning, as hue and
  // saturation cannot be turned into a colour here. The set brightness
  // scales ct and xy colours (an absent or unset one counts as full).
  Color get_color() const;

  // Writes the parent light's model id and software version into the out
  // parameters where its LightConfiguration holds them set; otherwise (no
  // light parent, no such configuration, an absent or unset text) leaves
  // each as it is, so a text written is never null. The caller sets both
  // first (to null, or to defaults). The texts belong to the parent's
  // configuration.
  void get_model_and_swversion_from_parent(const char** model_id, const char** sw_version) const;

  // 302, else DeviceState's answer.
  bool is_of_type(DomainType type) const override;

  // Through the full constructor (so a missing colour mode is derived), plus
  // the transition time and the parent; no identifier.
  LightState* clone() const override;

  // A new LightState (light mode HOME_AUTOMATION) holding other's values
  // where they differ from this state's; empty when other is not a light
  // state. Hue, saturation, xy and ct go through their setters, then the
  // colour mode is overwritten with other's when the two differ.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier and every attribute but the light mode absent (two states
  // differing only in light mode are equal).
  bool is_empty() const override;

  // other is a LightState and both deltas are empty.
  bool equals(const IDomainObject& other) const override;

  // A quick test that allocates nothing: true when other is of exactly this
  // class, as this object is, and every value get_deltas (and the light mode) compares is equal
  // (null where this one has null): then the delta is empty either way.
  // False says nothing; compare through get_deltas then.
  bool has_same_values(const IDomainObject& other) const;

  // RETURN_CODE_NULL_PARAMETER for null, RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE
  // for anything but a light state; otherwise each of reachable, on, transition
  // time, alert, brightness, effect, hue, saturation, xy, ct, colour mode and
  // light mode that both states hold takes other's value. Increments are never
  // taken. 0.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  // The colour mode becomes mode unless it already is.
  void require_color_mode(const clip::ColorMode& mode);

  clip::Held<clip::Boolean> _reachable;
  clip::Held<clip::Boolean> _on;
  clip::Held<clip::Integer> _transition_time;
  clip::Held<clip::Alert> _alert;
  clip::Held<clip::Integer> _brightness;
  clip::Held<clip::Effect> _effect;
  clip::Held<clip::Integer> _hue;
  clip::Held<clip::Integer> _saturation;
  clip::Held<clip::DoublePair> _xy;
  clip::Held<clip::Integer> _ct;
  clip::Held<clip::ColorMode> _color_mode;
  clip::Held<clip::Integer> _brightness_increment;
  clip::Held<clip::Integer> _hue_increment;
  clip::Held<clip::Integer> _saturation_increment;
  clip::Held<clip::DoublePair> _xy_increment;
  clip::Held<clip::Integer> _ct_increment;
  clip::Held<clip::LightMode> _light_mode;
};

}  // namespace zubsdk
