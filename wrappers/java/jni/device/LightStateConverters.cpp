/*
 * Copies light configurations, light states and software-update records member by member between
 * native objects and Java objects. Towards Java, a converter builds an empty Java object with its
 * no-argument constructor and then writes the fields one after another; on the way back it
 * allocates a native object and fills it from the Java fields. The integer and pair members of a
 * light state are driven by two tables of field name, getter and setter, which both directions
 * walk. The update state becomes a Java enum constant instead of a plain value, and that depends
 * on a name map registered during static initialisation.
 */
#include "wrappers/java/jni/device/LightStateConverters.h"

#include <map>
#include <memory>
#include <string>

#include "src/domain/object/device/IDevice.h"
#include "wrappers/java/jni/clip/ClipValueConverters.h"
#include "wrappers/java/jni/color/ColorSession.h"
#include "wrappers/java/jni/common/SessionRegistry.h"
#include "wrappers/java/jni/core/ClassCache.h"
#include "wrappers/java/jni/core/EnumByName.h"
#include "wrappers/java/jni/util/ClipStringConverter.h"
#include "wrappers/java/jni/util/JniCalls.h"

namespace zubsdk {
namespace jni {

namespace {

const char kLightStateTag[] = "LightState";
const char kLightConfigurationTag[] = "LightConfiguration";
const char kDeviceSoftwareUpdateTag[] = "DeviceSoftwareUpdate";
const char kBooleanSig[] = "Ljava/lang/Boolean;";
const char kIntegerSig[] = "Ljava/lang/Integer;";
const char kDoublePairSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/DoublePair;";
const char kAlertSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/Alert;";
const char kEffectSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/Effect;";
const char kZubColorSig[] = "Lcom/tarnell/lighting/zub/sdk/wrapper/utilities/ZubColor;";
const char kDeviceSoftwareUpdateStateClass[] =
    "com/tarnell/lighting/zub/sdk/wrapper/domain/device/DeviceSoftwareUpdateState";

// The map is created on the first call and never freed, so the static initialiser below can use it
// whatever the initialisation order, and it stays valid until the process ends. Each key is the
// number of a native state and each value the name of the Java constant.
const std::map<int, std::string>& device_software_update_state_names() {
  static const auto* names = new std::map<int, std::string>{
      {0, "UNKNOWN"},      {1, "NOT_UPDATABLE"}, {2, "NO_UPDATES"},     {3, "TRANSFERRING"}, {4, "READY_TO_INSTALL"},
      {5, "INSTALLING"},   {6, "BATTERY_LOW"},   {7, "IMAGE_REJECTED"}, {8, "ERROR"},
  };
  return *names;
}

// The initialiser matters for its side effect: it registers the number-to-name map while static
// objects are set up, before DeviceSoftwareUpdate_N2J asks from_base_enum for a constant.
const bool kDeviceSoftwareUpdateStateRegistered =
    core::RegisterEnumByName<zubsdk::clip::DeviceSoftwareUpdateStateType>(kDeviceSoftwareUpdateStateClass,
                                                                         device_software_update_state_names());

// The integer members of a light state, by Java field name, both ways.
struct LightStateIntegerMember {
  // The Java field is looked up by this string, so renaming the field in the Java class means
  // changing it here too.
  const char* field;
  const zubsdk::clip::Integer* (LightState::*get)() const;
  LightState* (LightState::*set)(const zubsdk::clip::Integer*);
};
// LightState_N2J and LightState_J2N both loop over this table, so a new row makes a member travel
// in both directions. A member that goes one way only, such as "reachable", has to stay out of it.
// The Java name need not mirror the native one: "transitiontime" is paired with
// get_transition_time.
const LightStateIntegerMember kLightStateIntegerMembers[] = {
    {"hue", &LightState::get_hue, &LightState::set_hue},
    {"hueIncrement", &LightState::get_hue_increment, &LightState::set_hue_increment},
    {"saturation", &LightState::get_saturation, &LightState::set_saturation},
    {"saturationIncrement", &LightState::get_saturation_increment, &LightState::set_saturation_increment},
    {"brightness", &LightState::get_brightness, &LightState::set_brightness},
    {"brightnessIncrement", &LightState::get_brightness_increment, &LightState::set_brightness_increment},
    {"ct", &LightState::get_ct, &LightState::set_ct},
    {"ctIncrement", &LightState::get_ct_increment, &LightState::set_ct_increment},
    {"transitiontime", &LightState::get_transition_time, &LightState::set_transition_time},
};

// Same layout as the integer rows; a second struct is needed because the getter and setter types
// carry DoublePair instead of Integer.
struct LightStatePairMember {
  const char* field;
  const zubsdk::clip::DoublePair* (LightState::*get)() const;
  LightState* (LightState::*set)(const zubsdk::clip::DoublePair*);
};
const LightStatePairMember kLightStatePairMembers[] = {
    {"xy", &LightState::get_xy, &LightState::set_xy},
    {"xyIncrement", &LightState::get_xy_increment, &LightState::set_xy_increment},
};

// Reads the Java field, converts it with to_native and hands a set value to
// the setter; a null field leaves the native member absent.
template <typename Native, typename Target, typename Result>
void apply_light_state_field(JNIEnv* env, jobject object, const char* name, const char* signature,
                             Native* (*to_native)(JNIEnv*, jobject), Target* target,
                             Result (Target::*setter)(const Native*)) {
  // The template deduces Native from both to_native and setter, so a converter paired with a
  // setter for another value type does not compile. Result is left open because the light state's
  // setters return a pointer that is ignored here.
  jobject value = getObjectField(env, object, name, signature, kLightStateTag);
  if (value == nullptr) {
    return;
  }
  // The converted value belongs to this function and is destroyed on return; the setter is lent a
  // pointer and takes over no ownership.
  std::unique_ptr<Native> native(to_native(env, value));
  // Released straight away because LightState_J2N comes through here fourteen times per state, and
  // local references would otherwise pile up until control returns to Java.
  env->DeleteLocalRef(value);
  if (native) {
    (target->*setter)(native.get());
  }
}

// The xy of the colour behind the Java colour, when it has a native one.
void apply_light_state_color(JNIEnv* env, jobject object, LightState* state) {
  jobject color = getObjectField(env, object, "color", kZubColorSig, kLightStateTag);
  if (color == nullptr) {
    return;
  }
  // The shared pointer keeps the session, and with it the colour, alive for the rest of the
  // function, even though the Java reference is dropped on the next line.
  std::shared_ptr<ColorSession> session = getSession<ColorSession>(color);
  env->DeleteLocalRef(color);
  // Without a session, or with one that has no native colour, the state keeps the xy it already
  // has.
  if (session && session->getColor() != nullptr) {
    state->set_xy_with_color(session->getColor());
  }
}

}  // namespace

jobject LightConfiguration_N2J(JNIEnv* env, const LightConfiguration* configuration) {
  if (env == nullptr || configuration == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_light_config, "()V", kLightConfigurationTag);
  if (made == nullptr) {
    return nullptr;
  }
  // The pointers are borrowed from the configuration and used only by the loop below. Pairing each
  // Java field name with its getter's result here lets one call write all the texts.
  const struct {
    const char* field;
    const zubsdk::clip::String* value;
  } texts[] = {
      {"name", configuration->get_name()},
      {"modelId", configuration->get_model_id()},
      {"swVersion", configuration->get_sw_version()},
      {"manufacturerName", configuration->get_manufacturer_name()},
      {"uniqueId", configuration->get_unique_id()},
      {"luminaireUniqueId", configuration->get_luminaire_unique_id()},
  };
  for (const auto& text : texts) {
    setObjectFieldAndRelease(env, made, text.field, "[B", clip::String_N2J(env, text.value), kLightConfigurationTag);
  }
  return made;
}

// A null "name" field skips the setter, so the result is then a configuration as its default
// constructor left it, not null.
LightConfiguration* LightConfiguration_J2N(JNIEnv* env, jobject configuration) {
  if (env == nullptr || configuration == nullptr) {
    return nullptr;
  }
  auto* native = new LightConfiguration();
  auto name = static_cast<jbyteArray>(getObjectField(env, configuration, "name", "[B", kLightConfigurationTag));
  if (name != nullptr) {
    std::unique_ptr<zubsdk::clip::String> text(clip::String_J2N(env, name));
    native->set_name(text.get());
    env->DeleteLocalRef(name);
  }
  return native;
}

jobject LightState_N2J(JNIEnv* env, const LightState* state) {
  if (env == nullptr || state == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_light_state, "()V", kLightStateTag);
  if (made == nullptr) {
    return nullptr;
  }
  setObjectFieldAndRelease(env, made, "reachable", kBooleanSig, clip::Boolean_N2J(env, state->is_reachable()),
                           kLightStateTag);
  setObjectFieldAndRelease(env, made, "on", kBooleanSig, clip::Boolean_N2J(env, state->is_on()), kLightStateTag);
  for (const auto& member : kLightStateIntegerMembers) {
    // The row's getter is called through its member pointer: for the row "ct" this is
    // state->get_ct(), and the result goes into the Java field "ct".
    setObjectFieldAndRelease(env, made, member.field, kIntegerSig, clip::Integer_N2J(env, (state->*member.get)()),
                             kLightStateTag);
  }
  for (const auto& member : kLightStatePairMembers) {
    setObjectFieldAndRelease(env, made, member.field, kDoublePairSig,
                             clip::DoublePair_N2J(env, (state->*member.get)()), kLightStateTag);
  }
  setObjectFieldAndRelease(env, made, "alert", kAlertSig, clip::Alert_N2J(env, state->get_alert()), kLightStateTag);
  setObjectFieldAndRelease(env, made, "colormode", "Lcom/tarnell/lighting/zub/sdk/wrapper/domain/clip/ColorMode;",
                           clip::ColorMode_N2J(env, state->get_colormode()), kLightStateTag);
  setObjectFieldAndRelease(env, made, "effect", kEffectSig, clip::Effect_N2J(env, state->get_effect()),
                           kLightStateTag);

  // Model and software version are not members of the state, so they are fetched through the
  // parent light. When the parent is missing, is no light or has no light configuration, the two
  // fields are left as the Java constructor set them and the rest of the state is still returned.
  const IDomainObject* parent = state->get_parent();
  if (parent != nullptr && parent->is_of_type(DOMAIN_TYPE_LIGHT)) {
    const auto* light = dynamic_cast<const IDevice*>(parent);
    const auto* configuration =
        light != nullptr ? dynamic_cast<const LightConfiguration*>(light->get_configuration()) : nullptr;
    if (configuration != nullptr) {
      setObjectFieldAndRelease(env, made, "light_model", "[B", clip::String_N2J(env, configuration->get_model_id()),
                               kLightStateTag);
      setObjectFieldAndRelease(env, made, "light_swversion", "[B",
                               clip::String_N2J(env, configuration->get_sw_version()), kLightStateTag);
    }
  }
  return made;
}

// A Java state with only null fields still gives a new native state with nothing set; null comes
// back only for a null environment or object.
LightState* LightState_J2N(JNIEnv* env, jobject state) {
  if (env == nullptr || state == nullptr) {
    return nullptr;
  }
  auto* native = new LightState();
  apply_light_state_field(env, state, "on", kBooleanSig, &clip::Boolean_J2N, native, &LightState::set_on);
  for (const auto& member : kLightStateIntegerMembers) {
    apply_light_state_field(env, state, member.field, kIntegerSig, &clip::Integer_J2N, native, member.set);
  }
  for (const auto& member : kLightStatePairMembers) {
    apply_light_state_field(env, state, member.field, kDoublePairSig, &clip::DoublePair_J2N, native, member.set);
  }
  apply_light_state_field(env, state, "alert", kAlertSig, &clip::Alert_J2N, native, &LightState::set_alert);
  apply_light_state_field(env, state, "effect", kEffectSig, &clip::Effect_J2N, native, &LightState::set_effect);
  // This runs after the pair loop on purpose of order: when the Java state carries both "xy" and a
  // "color", the xy of the colour is the one applied last.
  apply_light_state_color(env, state, native);
  return native;
}

jobject DeviceSoftwareUpdate_N2J(JNIEnv* env, const DeviceSoftwareUpdate* update) {
  if (env == nullptr || update == nullptr) {
    return nullptr;
  }
  jobject made = constructObject(env, g_cls_ref_device_software_update, "()V", kDeviceSoftwareUpdateTag);
  if (made == nullptr) {
    return nullptr;
  }
  const zubsdk::clip::Date* last_install = update->get_last_install();
  // There are two forms of "not set": a null pointer and a value equal to None(). The pointer test
  // has to come first because the second test dereferences it.
  if (last_install != nullptr && *last_install != zubsdk::clip::None()) {
    setObjectFieldAndRelease(env, made, "lastInstall", "Ljava/util/Date;", clip::Date_N2J(env, last_install),
                             kDeviceSoftwareUpdateTag);
  }
  const DeviceSoftwareUpdate::UpdateState* update_state = update->get_update_state();
  if (update_state != nullptr && *update_state != zubsdk::clip::None()) {
    // A JNI field signature is the class name between "L" and ";", while the registration above
    // needs the bare name, so the signature is put together here. The string is a named local so
    // that c_str() stays valid during the call.
    std::string signature = std::string("L") + kDeviceSoftwareUpdateStateClass + ";";
    // The native number selects the constant through the registered map: a state of 4, for
    // example, writes READY_TO_INSTALL into "updateState".
    setObjectFieldAndRelease(
        env, made, "updateState", signature.c_str(),
        core::from_base_enum<zubsdk::clip::DeviceSoftwareUpdateStateType>(static_cast<int>(update_state->get())),
        kDeviceSoftwareUpdateTag);
  }
  return made;
}

}  // namespace jni
}  // namespace zubsdk
