/*
 * Turns typed values into named JSON members, with one add_to_json overload per type, so the
 * argument's type picks the written form. Simple values pass through add_to_json_template, which
 * settles null and unset before the lambda runs. Enumerations pass through
 * add_to_json_from_map_template with one of the maps defined here, while string arrays, two
 * numeric codes and plain text are written directly. Members are appended to the caller's node, so
 * the order of calls is the order of keys.
 */
#include "src/zubserializer/serializer_util.h"

#include "src/domain/types/clip/Constants.h"
#include "support/date/DateFormatter.h"

namespace zubsdk {
namespace serializer_util {

namespace {

// An unset value inside an array, and a missing pair component.
JSONNode none_element() { return JSONNode("", clip::Constants::Value::NONE); }

// Null is tested before the dereference, so a missing component and an unset one give the same
// element and get() is read from a set value only.
JSONNode double_element(const clip::Double* value) {
  if (value == nullptr || *value == clip::None()) {
    return none_element();
  }
  return JSONNode("", value->get());
}

}  // namespace

// The extern declarations in the header give these maps external linkage; a const at namespace
// scope would otherwise be local to this file and other users would fail to link.
const clip::EnumerationWritingMap<clip::Alert> alert_map{&clip::Alert::get_table};
const clip::EnumerationWritingMap<clip::ColorMode> color_mode_map{&clip::ColorMode::get_table};
const clip::EnumerationWritingMap<clip::Effect> effect_map{&clip::Effect::get_table};
const clip::EnumerationWritingMap<clip::GroupType> group_type_map{&clip::GroupType::get_table};
const clip::EnumerationWritingMap<clip::GroupClass> group_class_type_map{&clip::GroupClass::get_table};
const clip::EnumerationWritingMap<clip::ProxyMode> proxy_mode_type_map{&clip::ProxyMode::get_table};
const clip::EnumerationWritingMap<clip::LightMode> light_mode_type_map{&clip::LightMode::get_table};
const clip::EnumerationWritingMap<clip::ScheduleStatus> schedule_status_map{&clip::ScheduleStatus::get_table};
const clip::EnumerationWritingMap<clip::RuleStatus> rule_status_map{&clip::RuleStatus::get_table};
const clip::EnumerationWritingMap<clip::ClipConditionOperator> clip_operator_map{
    &clip::ClipConditionOperator::get_table};
const clip::EnumerationWritingMap<clip::PortalConnectionState> portal_connection_state_map{
    &clip::PortalConnectionState::get_table};
const clip::EnumerationWritingMap<clip::BridgeBackupStatus> bridge_backup_status_map{
    &clip::BridgeBackupStatus::get_table};
const clip::EnumerationWritingMap<clip::ResourceLinkType> resource_link_type_map{&clip::ResourceLinkType::get_table};
// The tables of these last three come from free functions, as their types are aliases of
// clip::Enumeration instances.
const clip::EnumerationWritingMap<DeviceSoftwareUpdateState> device_software_update_state_map{
    &clip::get_device_software_update_state_table};
const clip::EnumerationWritingMap<SystemSoftwareUpdateState> system_software_update_state_map{
    &clip::get_system_software_update_state_table};
const clip::EnumerationWritingMap<SystemSoftwareUpdateVersion> system_software_update_version_map{
    &clip::get_system_software_update_version_table};

// The lambda sees only a non-null, set value, so it needs no checks of its own; the same holds for
// the other writers built on add_to_json_template.
void add_to_json(const char* key, const clip::Boolean* value, JSONNode* node) {
  add_to_json_template(key, value, node, [](const char* k, const clip::Boolean& v) { return JSONNode(k, v.get()); });
}

void add_to_json(const char* key, const clip::Integer* value, JSONNode* node) {
  add_to_json_template(key, value, node, [](const char* k, const clip::Integer& v) { return JSONNode(k, v.get()); });
}

void add_to_json(const char* key, const clip::Double* value, JSONNode* node) {
  add_to_json_template(key, value, node, [](const char* k, const clip::Double& v) { return JSONNode(k, v.get()); });
}

void add_to_json(const char* key, const clip::String* value, JSONNode* node) {
  add_to_json_template(key, value, node, [](const char* k, const clip::String& v) { return JSONNode(k, v.get()); });
}

// Sent as a number through the cast, not as text from a map. Because it goes through the template,
// an unset value becomes NONE instead of a number, unlike ButtonEvent below.
void add_to_json(const char* key, const clip::SystemSoftwareUpdateStateV1* value, JSONNode* node) {
  add_to_json_template(key, value, node, [](const char* k, const clip::SystemSoftwareUpdateStateV1& v) {
    return JSONNode(k, static_cast<int>(v.get()));
  });
}

// The formatter is built when the first set date is written and then reused; the language
// guarantees that a function-local static is initialized once even if several threads arrive
// together.
void add_to_json(const char* key, const clip::Date* value, JSONNode* node) {
  add_to_json_template(key, value, node, [](const char* k, const clip::Date& v) {
    static const zubsdk_lib::DateFormatter default_form;  // read-only, so shared by every thread
    return JSONNode(k, default_form.to_string(v.get()));
  });
}

void add_to_json(const char* key, const clip::DoublePair* value, JSONNode* node) {
  add_to_json_template(key, value, node, [](const char* k, const clip::DoublePair& v) {
    JSONNode pair(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
    pair.set_name(k);
    const zubsdk_lib::Vector<clip::Double*> components = v.get();
    for (zubsdk_lib::Vector<clip::Double*>::size_type i = 0; i < 2; ++i) {
      // The size test guards the index, so a short vector yields null here, which double_element
      // turns into NONE.
      pair.push_back(double_element(i < components.size() ? components[i] : nullptr));
    }
    return pair;
  });
}

// Does not use add_to_json_template, since that would write NONE for an unset array where an empty
// array is wanted; the null checks are therefore repeated here.
void add_to_json(const char* key, const clip::Array<clip::String>* value, JSONNode* node) {
  if (key == nullptr || value == nullptr || node == nullptr) {
    return;
  }
  JSONNode array(zubsdk_lib::JSON_NODE_TYPE_ARRAY);
  array.set_name(key);
  // An unset array skips only the filling; the push at the end still runs, so the key is present.
  if (!(*value == clip::None())) {
    const zubsdk_lib::Vector<clip::String*> elements = value->get();
    for (const clip::String* element : elements) {
      // A null or unset element keeps its place, so positions match the source: "a", unset, "b"
      // gives three elements with NONE in the middle.
      if (element == nullptr || *element == clip::None()) {
        array.push_back(none_element());
      } else {
        array.push_back(JSONNode("", element->get()));
      }
    }
  }
  node->push_back(std::move(array));
}

// There is no comparison with None, so an unset event is written as the number it holds. Moving
// this to add_to_json_template would change that number into text.
void add_to_json(const char* key, const clip::ButtonEvent* value, JSONNode* node) {
  if (key != nullptr && value != nullptr && node != nullptr) {
    node->push_back(JSONNode(key, static_cast<int>(value->get())));
  }
}

// Follows ButtonEvent: the value under this key is a number, also when the code is unset.
void add_to_json(const char* key, const clip::BridgeBackupErrorCode* value, JSONNode* node) {
  if (key != nullptr && value != nullptr && node != nullptr) {
    node->push_back(JSONNode(key, static_cast<int>(value->get())));
  }
}

// The enumeration writers from here on differ only in their map. The template deduces its type
// from both the value and the map, so pairing a value with another type's map does not compile.
void add_to_json(const char* key, const clip::Alert* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, alert_map, node);
}
void add_to_json(const char* key, const clip::ColorMode* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, color_mode_map, node);
}
void add_to_json(const char* key, const clip::Effect* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, effect_map, node);
}
void add_to_json(const char* key, const clip::GroupType* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, group_type_map, node);
}
void add_to_json(const char* key, const clip::GroupClass* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, group_class_type_map, node);
}
void add_to_json(const char* key, const clip::ProxyMode* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, proxy_mode_type_map, node);
}
void add_to_json(const char* key, const clip::LightMode* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, light_mode_type_map, node);
}
void add_to_json(const char* key, const clip::ScheduleStatus* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, schedule_status_map, node);
}
void add_to_json(const char* key, const clip::RuleStatus* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, rule_status_map, node);
}
void add_to_json(const char* key, const clip::ClipConditionOperator* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, clip_operator_map, node);
}
void add_to_json(const char* key, const clip::PortalConnectionState* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, portal_connection_state_map, node);
}
void add_to_json(const char* key, const clip::BridgeBackupStatus* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, bridge_backup_status_map, node);
}
void add_to_json(const char* key, const clip::ResourceLinkType* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, resource_link_type_map, node);
}
// This overload and the next two stay distinct because each alias instantiates clip::Enumeration
// with a different type argument.
void add_to_json(const char* key, const DeviceSoftwareUpdateState* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, device_software_update_state_map, node);
}
void add_to_json(const char* key, const SystemSoftwareUpdateState* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, system_software_update_state_map, node);
}
void add_to_json(const char* key, const SystemSoftwareUpdateVersion* value, JSONNode* node) {
  add_to_json_from_map_template(key, value, system_software_update_version_map, node);
}

// Takes a reference, so there is no null or unset case and an empty text still writes its member.
// WhitelistSerializer sends its device type through here.
void add_to_json(const char* key, const std::string& value, JSONNode* node) {
  if (key != nullptr && node != nullptr) {
    node->push_back(JSONNode(key, value));
  }
}

}  // namespace serializer_util
}  // namespace zubsdk
