/*
 * Holds a light's attributes as separately owned optional values and turns them into deltas,
 * merges and a colour to display. The main constructor and the setters for hue, saturation, xy and
 * ct tie the colour mode to the colour values, and get_color later picks its source by that mode.
 * get_deltas builds a sparse state of what differs, which equals then tests with is_empty, while
 * update_internal folds another state in without adding attributes. An absent attribute (null
 * pointer) and a held but unset one (None) are different things here, and presence tests look at
 * the pointer only.
 */
#include "src/domain/object/device/light/LightState.h"

#include <cmath>
#include <typeinfo>
#include <utility>

#include "src/domain/object/device/IDevice.h"
#include "src/domain/object/device/light/LightConfiguration.h"
#include "src/domain/object/resource/ValueCopy.h"
#include "src/domain/types/clip/IsEqual.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace log = zubsdk_lib::log;

namespace {

using value_copy::copy_of;
using value_copy::take_differing;

// The merge rule of a light state: only an attribute both sides hold changes.
template <typename V>
void take_if_held(clip::Held<V>& mine, const clip::Held<V>& theirs) {
  // A null on either side leaves mine alone, so a merge can neither add an attribute nor remove
  // one. An unset value is not null and is still taken over.
  if (mine != nullptr && theirs != nullptr) {
    value_copy::store(mine, theirs.get());
  }
}

constexpr Color::ColorRGB LIGHT_OFF{0, 0, 0};
// The answer of get_color when there is no colour mode, or when the xy or ct the mode asks for is
// missing. Brightness is not applied to it.
constexpr Color::ColorRGB DEFAULT_RGB{201, 207, 191};
// Divides a stored brightness down to the 0..1 scale of Color and multiplies it back up. It is a
// double so that the division keeps its fraction: 51 / 255.0 is 0.2.
constexpr double FULL_BRIGHTNESS = 255.0;

void log_core_warning(const char* text) {
  log::log << log::LOG_TYPE_WARNING << log::LOG_COMPONENT_TYPE_CORE << text << log::endl;
}

// Present and holding a number.
bool light_state_is_set(const clip::Integer* value) { return value != nullptr && *value != clip::None(); }

// A pair counts as set only with both components there and set: a pair built
// from a list with a null element has a missing component.
bool light_state_is_set(const clip::DoublePair* xy) {
  // The null test has to come first, as the comparison dereferences xy.
  if (xy == nullptr || *xy == clip::None()) {
    return false;
  }
  const zubsdk_lib::Vector<clip::Double*> components = xy->get();
  // The order carries the checks: size before indexing, pointer before dereference. get_color
  // relies on a true result to read both components without testing them again.
  return components.size() == 2 && components[0] != nullptr && components[1] != nullptr &&
         *components[0] != clip::None() && *components[1] != clip::None();
}

}  // namespace

// The preset light mode does not count in is_empty, so a state fresh from here works as the blank
// delta that get_deltas starts from.
LightState::LightState()
    : DeviceState(DOMAIN_TYPE_LIGHT_STATE), _light_mode(copy_of(&clip::LightMode::HOME_AUTOMATION)) {}

// Copies each argument into a Values and delegates, so the filling in of both modes lives in one
// constructor. Values is initialised by position: swapping two fields of the same type in the
// struct, say hue and saturation, would still compile and mix them up. The empty last entry is the
// transition time, which this signature does not take.
LightState::LightState(const clip::Boolean* reachable, const clip::Boolean* on, const clip::Alert* alert,
                       const clip::Integer* brightness, const clip::Effect* effect, const clip::Integer* hue,
                       const clip::Integer* saturation, const clip::DoublePair* xy, const clip::Integer* ct,
                       const clip::ColorMode* color_mode, const clip::Integer* brightness_increment,
                       const clip::Integer* hue_increment, const clip::Integer* saturation_increment,
                       const clip::DoublePair* xy_increment, const clip::Integer* ct_increment,
                       const clip::LightMode* light_mode)
    : LightState(Values{copy_of(reachable), copy_of(on), copy_of(alert), copy_of(brightness), copy_of(effect),
                        copy_of(hue), copy_of(saturation), copy_of(xy), copy_of(ct), copy_of(color_mode),
                        copy_of(brightness_increment), copy_of(hue_increment), copy_of(saturation_increment),
                        copy_of(xy_increment), copy_of(ct_increment), copy_of(light_mode),
                        clip::Held<clip::Integer>()}) {}

// Assigning a newly built Values empties the fields together, so a field added to the struct later
// is covered without a change here.
void LightState::Values::clear() { *this = Values(); }

// Moves each value into its member, then completes the modes. The light mode gets its default in
// the initialiser list; the colour mode depends on several members and is derived in the body. The
// body must test the members and not the fields of values, which have been moved from by then.
LightState::LightState(Values&& values)
    : DeviceState(DOMAIN_TYPE_LIGHT_STATE),
      _reachable(std::move(values.reachable)),
      _on(std::move(values.on)),
      _transition_time(std::move(values.transition_time)),
      _alert(std::move(values.alert)),
      _brightness(std::move(values.brightness)),
      _effect(std::move(values.effect)),
      _hue(std::move(values.hue)),
      _saturation(std::move(values.saturation)),
      _xy(std::move(values.xy)),
      _ct(std::move(values.ct)),
      _color_mode(std::move(values.color_mode)),
      _brightness_increment(std::move(values.brightness_increment)),
      _hue_increment(std::move(values.hue_increment)),
      _saturation_increment(std::move(values.saturation_increment)),
      _xy_increment(std::move(values.xy_increment)),
      _ct_increment(std::move(values.ct_increment)),
      _light_mode(values.light_mode != nullptr ? std::move(values.light_mode)
                                               : copy_of(&clip::LightMode::HOME_AUTOMATION)) {
  // A given colour mode is kept even if it does not fit the values: COLOR_TEMPERATURE with only xy
  // held stays, and get_color then answers DEFAULT_RGB.
  if (_color_mode != nullptr) {
    return;
  }
  // The order of the tests settles a state with several colours: with xy, ct and hue all held, the
  // mode becomes XY. With none of them held it stays absent.
  if (_xy != nullptr) {
    _color_mode = copy_of(&clip::ColorMode::XY);
  } else if (_ct != nullptr) {
    _color_mode = copy_of(&clip::ColorMode::COLOR_TEMPERATURE);
  } else if (_hue != nullptr || _saturation != nullptr) {
    _color_mode = copy_of(&clip::ColorMode::HUE_SATURATION);
  }
}

// The call sits in this destructor because the attributes still exist while its body runs and
// virtual calls still reach LightState. In a base destructor both would already be gone.
LightState::~LightState() { end_fetch(); }

// Stores without touching the colour mode, as do the setters for transition time, alert,
// brightness and effect.
LightState* LightState::set_on(const clip::Boolean* on) {
  value_copy::store(_on, on);
  return this;
}

LightState* LightState::set_transition_time(const clip::Integer* transition_time) {
  value_copy::store(_transition_time, transition_time);
  return this;
}

LightState* LightState::set_alert(const clip::Alert* alert) {
  value_copy::store(_alert, alert);
  return this;
}

LightState* LightState::set_brightness(const clip::Integer* brightness) {
  value_copy::store(_brightness, brightness);
  return this;
}

LightState* LightState::set_effect(const clip::Effect* effect) {
  value_copy::store(_effect, effect);
  return this;
}

LightState* LightState::set_hue(const clip::Integer* hue) {
  value_copy::store(_hue, hue);
  // Clearing the hue with null keeps the mode, so a state can say HUE_SATURATION and hold no hue.
  // An unset hue is not null and does switch the mode.
  if (_hue != nullptr) {
    require_color_mode(clip::ColorMode::HUE_SATURATION);
  }
  return this;
}

LightState* LightState::set_saturation(const clip::Integer* saturation) {
  value_copy::store(_saturation, saturation);
  if (_saturation != nullptr) {
    require_color_mode(clip::ColorMode::HUE_SATURATION);
  }
  return this;
}

// The last colour setter given a value decides what get_color uses: set_ct and then set_xy leaves
// both values held, with the mode at XY.
LightState* LightState::set_xy(const clip::DoublePair* xy) {
  value_copy::store(_xy, xy);
  if (_xy != nullptr) {
    require_color_mode(clip::ColorMode::XY);
  }
  return this;
}

LightState* LightState::set_ct(const clip::Integer* ct) {
  value_copy::store(_ct, ct);
  if (_ct != nullptr) {
    require_color_mode(clip::ColorMode::COLOR_TEMPERATURE);
  }
  return this;
}

// No check that the matching colour value is held. If it is not, get_color falls back to
// DEFAULT_RGB for XY and COLOR_TEMPERATURE.
void LightState::set_color_mode(const clip::ColorMode* color_mode) { value_copy::store(_color_mode, color_mode); }

// Increments leave the colour mode alone; not even the hue, saturation, xy and ct increments call
// require_color_mode.
LightState* LightState::set_brightness_increment(const clip::Integer* brightness_increment) {
  value_copy::store(_brightness_increment, brightness_increment);
  return this;
}

LightState* LightState::set_hue_increment(const clip::Integer* hue_increment) {
  value_copy::store(_hue_increment, hue_increment);
  return this;
}

LightState* LightState::set_saturation_increment(const clip::Integer* saturation_increment) {
  value_copy::store(_saturation_increment, saturation_increment);
  return this;
}

LightState* LightState::set_xy_increment(const clip::DoublePair* xy_increment) {
  value_copy::store(_xy_increment, xy_increment);
  return this;
}

LightState* LightState::set_ct_increment(const clip::Integer* ct_increment) {
  value_copy::store(_ct_increment, ct_increment);
  return this;
}

// Null really clears the light mode here, unlike in the constructors. A clone of such a state
// holds HOME_AUTOMATION again, because it is built by the constructor.
LightState* LightState::set_light_mode(const clip::LightMode* light_mode) {
  value_copy::store(_light_mode, light_mode);
  return this;
}

// Skipping the copy when the mode already matches also keeps a pointer obtained from get_colormode
// valid in that case.
void LightState::require_color_mode(const clip::ColorMode& mode) {
  if (_color_mode == nullptr || *_color_mode != mode) {
    _color_mode = copy_of(&mode);
  }
}

LightState* LightState::set_xy_with_color(Color* color) {
  if (color == nullptr) {
    return this;
  }
  // set_xy leaves the other colour attributes in place, so they are dropped here to leave xy as
  // the only colour in the state.
  _hue.reset();
  _saturation.reset();
  _ct.reset();
  const Color::ColorXY point = color->get_xy();
  // A local pair is enough because set_xy keeps a copy. set_xy also switches the mode to XY, so
  // that is not repeated here.
  const clip::DoublePair xy(point.x, point.y);
  return set_xy(&xy);
}

LightState* LightState::set_xyb_with_color(Color* color) {
  if (color == nullptr) {
    return this;
  }
  // The colour layer passes a NaN brightness through, and a double outside
  // the int range cannot be converted: both are kept to the CLIP range.
  const double scaled = color->get_brightness() * FULL_BRIGHTNESS;
  // Zero is the answer for zero, negative and NaN input: NaN fails both comparisons below and
  // never reaches a cast.
  int32_t brightness = 0;
  // Examples: 1.0 scales to 255 and takes this branch; 0.5 scales to 127.5 and is cut to 127 in
  // the next one.
  if (scaled >= FULL_BRIGHTNESS) {
    brightness = static_cast<int32_t>(FULL_BRIGHTNESS);
  } else if (scaled > 0.0) {
    brightness = static_cast<int32_t>(scaled);
  }
  const clip::Integer value(brightness);
  set_brightness(&value);
  return set_xy_with_color(color);
}

void LightState::get_model_and_swversion_from_parent(const char** model_id, const char** sw_version) const {
  const IDomainObject* parent = get_parent();
  if (parent == nullptr || !parent->is_of_type(DOMAIN_TYPE_LIGHT)) {
    return;
  }
  // Either cast can fail on its own. A null light makes configuration null as well, so the single
  // test below covers both.
  const auto* light = dynamic_cast<const IDevice*>(parent);
  const auto* configuration =
      light == nullptr ? nullptr : dynamic_cast<const LightConfiguration*>(light->get_configuration());
  if (configuration == nullptr) {
    return;
  }
  // An unset text holds no value: it would hand out a null text where the
  // caller's own value (null or a default) stands.
  const clip::String* model = configuration->get_model_id();
  // The out pointer is tested too, so a caller may pass null for a text it does not want. The two
  // texts are independent: a missing model does not stop the version from being written.
  if (model != nullptr && *model != clip::None() && model_id != nullptr) {
    *model_id = model->get();
  }
  const clip::String* version = configuration->get_sw_version();
  if (version != nullptr && *version != clip::None() && sw_version != nullptr) {
    *sw_version = version->get();
  }
}

// Decides in a fixed order: off first, then a missing colour mode, then the value that belongs to
// the mode. An off light with a valid xy is therefore still black. The parent is looked up before
// these tests because each result carries the model and version.
Color LightState::get_color() const {
  // An unset brightness holds no number: it counts as full, like an absent
  // one, instead of reading the unset field as a dark colour.
  const double brightness = light_state_is_set(_brightness.get()) ? _brightness->get() / FULL_BRIGHTNESS : 1.0;
  // Both must start as null: the lookup writes only what it finds, and these go to Color in any
  // case.
  const char* model_id = nullptr;
  const char* sw_version = nullptr;
  get_model_and_swversion_from_parent(&model_id, &sw_version);

  // An absent on attribute does not count as off, so such a state goes on to show its colour.
  if (_on != nullptr && *_on == false) {
    return Color(LIGHT_OFF, model_id, sw_version);
  }
  if (_color_mode == nullptr) {
    return Color(DEFAULT_RGB, model_id, sw_version);
  }
  switch (_color_mode->get()) {
    case clip::COLOR_MODE_TYPE_COLOR_TEMPERATURE:
      if (light_state_is_set(_ct.get())) {
        // The int constructor: ct is in mired.
        return Color(static_cast<int>(_ct->get()), brightness, model_id, sw_version);
      }
      return Color(DEFAULT_RGB, model_id, sw_version);
    case clip::COLOR_MODE_TYPE_XY:
      if (light_state_is_set(_xy.get())) {
        const zubsdk_lib::Vector<clip::Double*> components = _xy->get();
        return Color(Color::ColorXY{components[0]->get(), components[1]->get()}, brightness, model_id, sw_version);
      }
      // A missing xy is logged, while a missing ct falls back to the same default silently.
      log_core_warning("LightState::get_color(): ColorMode XY, but XY not set");
      return Color(DEFAULT_RGB, model_id, sw_version);
    // Hue and saturation are not read: the result is black even when both are set.
    case clip::COLOR_MODE_TYPE_HUE_SATURATION:
      log_core_warning(
          "LightState::get_color(): ColorMode HUE_SATURATION, color cannot be calculated based on HSV, black color "
          "is returned by default");
      return Color(LIGHT_OFF, model_id, sw_version);
  }
  // Reached for a mode value outside the three cases; it gets the same answer as no mode at all.
  return Color(DEFAULT_RGB, model_id, sw_version);
}

bool LightState::is_of_type(DomainType type) const {
  return type == DOMAIN_TYPE_LIGHT_STATE || DeviceState::is_of_type(type);
}

// The copy can hold more than the original. If set_hue was followed by set_color_mode(nullptr),
// the original has no mode but the copy derives HUE_SATURATION. The caller owns the result.
LightState* LightState::clone() const {
  auto* copy = new LightState(_reachable.get(), _on.get(), _alert.get(), _brightness.get(), _effect.get(),
                              _hue.get(), _saturation.get(), _xy.get(), _ct.get(), _color_mode.get(),
                              _brightness_increment.get(), _hue_increment.get(), _saturation_increment.get(),
                              _xy_increment.get(), _ct_increment.get(), _light_mode.get());
  // The full constructor has no parameter for the transition time, so without this line the copy
  // would lose it.
  copy->_transition_time = copy_of(_transition_time.get());
  // The parent is handed on, not cloned, so get_color on the copy looks up the same light's model.
  copy->set_parent(get_parent());
  return copy;
}

// The direction matters: the delta carries other's values. With brightness 100 here and 200 in
// other, and all else equal, it holds brightness 200 and its preset light mode. A hue held here
// but absent in other leaves the delta without a hue, which is why equals asks in both directions.
std::unique_ptr<IDomainObject> LightState::get_deltas(const IDomainObject* other) const {
  auto delta = std::make_unique<LightState>();
  const auto* state = dynamic_cast<const LightState*>(other);
  // Null and foreign objects both end here, so an empty delta alone does not prove equality.
  if (state == nullptr) {
    return delta;
  }
  if (!clip::is_equal(get_identifier(), state->get_identifier())) {
    delta->set_identifier(state->get_identifier());
  }
  take_differing(delta->_reachable, _reachable, state->_reachable);
  take_differing(delta->_on, _on, state->_on);
  take_differing(delta->_transition_time, _transition_time, state->_transition_time);
  take_differing(delta->_alert, _alert, state->_alert);
  take_differing(delta->_brightness, _brightness, state->_brightness);
  take_differing(delta->_effect, _effect, state->_effect);
  // Through the setters, so the delta's colour mode follows what it carries.
  if (!clip::is_equal(_hue.get(), state->_hue.get())) delta->set_hue(state->_hue.get());
  if (!clip::is_equal(_saturation.get(), state->_saturation.get())) delta->set_saturation(state->_saturation.get());
  if (!clip::is_equal(_xy.get(), state->_xy.get())) delta->set_xy(state->_xy.get());
  if (!clip::is_equal(_ct.get(), state->_ct.get())) delta->set_ct(state->_ct.get());
  // ... unless the colour modes themselves differ: then other's wins.
  take_differing(delta->_color_mode, _color_mode, state->_color_mode);
  take_differing(delta->_brightness_increment, _brightness_increment, state->_brightness_increment);
  take_differing(delta->_hue_increment, _hue_increment, state->_hue_increment);
  take_differing(delta->_saturation_increment, _saturation_increment, state->_saturation_increment);
  take_differing(delta->_xy_increment, _xy_increment, state->_xy_increment);
  take_differing(delta->_ct_increment, _ct_increment, state->_ct_increment);
  // is_empty ignores the light mode, so a difference here alone still leaves the delta empty.
  take_differing(delta->_light_mode, _light_mode, state->_light_mode);
  return delta;
}

// The light mode is left out because the constructors always fill it in; if it counted, no new
// delta could be empty. A held but unset value counts as present.
bool LightState::is_empty() const {
  return DeviceState::is_empty() && _reachable == nullptr && _on == nullptr && _transition_time == nullptr &&
         _alert == nullptr && _brightness == nullptr && _effect == nullptr && _hue == nullptr &&
         _saturation == nullptr && _xy == nullptr && _ct == nullptr && _color_mode == nullptr &&
         _brightness_increment == nullptr && _hue_increment == nullptr && _saturation_increment == nullptr &&
         _xy_increment == nullptr && _ct_increment == nullptr;
}

bool LightState::has_same_values(const IDomainObject& other) const {
  // typeid demands the exact class, where dynamic_cast would let a subclass through whose
  // get_deltas might compare more than the values below.
  if (typeid(*this) != typeid(LightState) || typeid(other) != typeid(LightState)) {
    return false;
  }
  const auto* state = dynamic_cast<const LightState*>(&other);
  // Stricter than equals: the light mode is compared too, so two states differing only there give
  // false here although equals gives true.
  return state != nullptr && clip::is_equal(get_identifier(), state->get_identifier()) &&
         clip::is_equal(_reachable.get(), state->_reachable.get()) && clip::is_equal(_on.get(), state->_on.get()) &&
         clip::is_equal(_transition_time.get(), state->_transition_time.get()) &&
         clip::is_equal(_alert.get(), state->_alert.get()) &&
         clip::is_equal(_brightness.get(), state->_brightness.get()) &&
         clip::is_equal(_effect.get(), state->_effect.get()) && clip::is_equal(_hue.get(), state->_hue.get()) &&
         clip::is_equal(_saturation.get(), state->_saturation.get()) && clip::is_equal(_xy.get(), state->_xy.get()) &&
         clip::is_equal(_ct.get(), state->_ct.get()) && clip::is_equal(_color_mode.get(), state->_color_mode.get()) &&
         clip::is_equal(_brightness_increment.get(), state->_brightness_increment.get()) &&
         clip::is_equal(_hue_increment.get(), state->_hue_increment.get()) &&
         clip::is_equal(_saturation_increment.get(), state->_saturation_increment.get()) &&
         clip::is_equal(_xy_increment.get(), state->_xy_increment.get()) &&
         clip::is_equal(_ct_increment.get(), state->_ct_increment.get()) &&
         clip::is_equal(_light_mode.get(), state->_light_mode.get());
}

bool LightState::equals(const IDomainObject& other) const {
  // Needed before the deltas, since get_deltas returns an empty one for a foreign type and that
  // would read as equal.
  if (dynamic_cast<const LightState*>(&other) == nullptr) {
    return false;
  }
  // One direction is not enough. A hue held only by this state is missing from the first delta but
  // present in the second.
  return get_deltas(&other)->is_empty() && other.get_deltas(this)->is_empty();
}

ReturnCode LightState::update_internal(const IDomainObject* other) {
  // The base goes first, and its refusal is returned before any attribute below is touched.
  const ReturnCode base = DeviceState::update_internal(other);
  if (base != RETURN_CODE_SUCCESS) {
    return base;
  }
  const auto* state = dynamic_cast<const LightState*>(other);
  if (state == nullptr) {
    return RETURN_CODE_UNSUPPORTED_PARAMETER_TYPE;
  }
  // Example: this state holds brightness 100 and no ct, other holds brightness 40 and ct 300.
  // Afterwards brightness is 40 and ct is still absent.
  take_if_held(_reachable, state->_reachable);
  take_if_held(_on, state->_on);
  take_if_held(_transition_time, state->_transition_time);
  take_if_held(_alert, state->_alert);
  take_if_held(_brightness, state->_brightness);
  take_if_held(_effect, state->_effect);
  take_if_held(_hue, state->_hue);
  take_if_held(_saturation, state->_saturation);
  take_if_held(_xy, state->_xy);
  take_if_held(_ct, state->_ct);
  // The colour values above were stored directly, without their setters, so nothing has adjusted
  // the mode yet; it changes only through this line.
  take_if_held(_color_mode, state->_color_mode);
  take_if_held(_light_mode, state->_light_mode);
  return RETURN_CODE_SUCCESS;
}

}  // namespace zubsdk
