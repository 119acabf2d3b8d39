// serializer_util holds the value writers every serializer uses, and the
// writing maps of the CLIP enumeration texts.
//
// Each writer appends one member (key and value) to the object node being
// written; a null value writes nothing, and no writer takes ownership of
// what it is given. How values are written:
// - an unset Boolean, Integer, Double, String, Date, DoublePair or
//   SystemSoftwareUpdateStateV1 writes the string "none";
// - a Date: the time in UTC, "%Y-%m-%dT%H:%M:%S", no zone, no fraction;
// - a DoublePair: an array of its two values (each a number, or "none");
// - an Array of Strings: an array of its elements in order ("none" for an
//   unset element); an unset array writes an empty array;
// - ButtonEvent and BridgeBackupErrorCode: the number they hold;
// - the sixteen enumerations: the CLIP text of the number they hold, unset or
//   not (an unset value holds 0); a number without a text (0 of Alert,
//   ColorMode and ResourceLinkType) writes no key.
//
// Stateless, and the maps are constant views over the enumeration tables:
// any thread.
#pragma once

#include <string>

#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Constants.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTextMap.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/Alert.h"
#include "src/domain/types/clip/enumeration/BridgeBackupErrorCode.h"
#include "src/domain/types/clip/enumeration/BridgeBackupStatus.h"
#include "src/domain/types/clip/enumeration/ButtonEvent.h"
#include "src/domain/types/clip/enumeration/ClipConditionOperator.h"
#include "src/domain/types/clip/enumeration/ColorMode.h"
#include "src/domain/types/clip/enumeration/DeviceSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/Effect.h"
#include "src/domain/types/clip/enumeration/GroupClass.h"
#include "src/domain/types/clip/enumeration/GroupType.h"
#include "src/domain/types/clip/enumeration/LightMode.h"
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"
#include "src/domain/types/clip/enumeration/ProxyMode.h"
#include "src/domain/types/clip/enumeration/ResourceLinkType.h"
#include "src/domain/types/clip/enumeration/RuleStatus.h"
#include "src/domain/types/clip/enumeration/ScheduleStatus.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateV1.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateVersionType.h"
#include "support/json/JSONNode.h"

namespace zubsdk {
namespace serializer_util {

using zubsdk_lib::JSONNode;

using DeviceSoftwareUpdateState = clip::Enumeration<clip::DeviceSoftwareUpdateStateType>;
using SystemSoftwareUpdateState = clip::Enumeration<clip::SystemSoftwareUpdateStateType>;
using SystemSoftwareUpdateVersion = clip::Enumeration<clip::SystemSoftwareUpdateVersionType>;

// --- writing maps: number -> CLIP text -----------------------------------------------

extern const clip::EnumerationWritingMap<clip::Alert> alert_map;
extern const clip::EnumerationWritingMap<clip::ColorMode> color_mode_map;
extern const clip::EnumerationWritingMap<clip::Effect> effect_map;
extern const clip::EnumerationWritingMap<clip::GroupType> group_type_map;
extern const clip::EnumerationWritingMap<clip::GroupClass> group_class_type_map;
extern const clip::EnumerationWritingMap<clip::ProxyMode> proxy_mode_type_map;
extern const clip::EnumerationWritingMap<clip::LightMode> light_mode_type_map;
extern const clip::EnumerationWritingMap<clip::ScheduleStatus> schedule_status_map;
extern const clip::EnumerationWritingMap<clip::RuleStatus> rule_status_map;
extern const clip::EnumerationWritingMap<clip::ClipConditionOperator> clip_operator_map;
extern const clip::EnumerationWritingMap<clip::PortalConnectionState> portal_connection_state_map;
extern const clip::EnumerationWritingMap<clip::BridgeBackupStatus> bridge_backup_status_map;
extern const clip::EnumerationWritingMap<clip::ResourceLinkType> resource_link_type_map;
extern const clip::EnumerationWritingMap<DeviceSoftwareUpdateState> device_software_update_state_map;
extern const clip::EnumerationWritingMap<SystemSoftwareUpdateState> system_software_update_state_map;
extern const clip::EnumerationWritingMap<SystemSoftwareUpdateVersion> system_software_update_version_map;

// --- value writers ---------------------------------------------------------------------

void add_to_json(const char* key, const clip::Boolean* value, JSONNode* node);
void add_to_json(const char* key, const clip::Integer* value, JSONNode* node);
void add_to_json(const char* key, const clip::Double* value, JSONNode* node);
void add_to_json(const char* key, const clip::String* value, JSONNode* node);
void add_to_json(const char* key, const clip::Date* value, JSONNode* node);
void add_to_json(const char* key, const clip::DoublePair* value, JSONNode* node);
void add_to_json(const char* key, const clip::Array<clip::String>* value, JSONNode* node);
void add_to_json(const char* key, const clip::SystemSoftwareUpdateStateV1* value, JSONNode* node);
void add_to_json(const char* key, const clip::ButtonEvent* value, JSONNode* node);
void add_to_json(const char* key, const clip::BridgeBackupErrorCode* value, JSONNode* node);
void add_to_json(const char* key, const clip::Alert* value, JSONNode* node);
void add_to_json(const char* key, const clip::ColorMode* value, JSONNode* node);
void add_to_json(const char* key, const clip::Effect* value, JSONNode* node);
void add_to_json(const char* key, const clip::GroupType* value, JSONNode* node);
void add_to_json(const char* key, const clip::GroupClass* value, JSONNode* node);
void add_to_json(const char* key, const clip::ProxyMode* value, JSONNode* node);
void add_to_json(const char* key, const clip::LightMode* value, JSONNode* node);
void add_to_json(const char* key, const clip::ScheduleStatus* value, JSONNode* node);
void add_to_json(const char* key, const clip::RuleStatus* value, JSONNode* node);
void add_to_json(const char* key, const clip::ClipConditionOperator* value, JSONNode* node);
void add_to_json(const char* key, const clip::PortalConnectionState* value, JSONNode* node);
void add_to_json(const char* key, const clip::BridgeBackupStatus* value, JSONNode* node);
void add_to_json(const char* key, const clip::ResourceLinkType* value, JSONNode* node);
void add_to_json(const char* key, const DeviceSoftwareUpdateState* value, JSONNode* node);
void add_to_json(const char* key, const SystemSoftwareUpdateState* value, JSONNode* node);
void add_to_json(const char* key, const SystemSoftwareUpdateVersion* value, JSONNode* node);
// A plain text: always written, as a JSON string.
void add_to_json(const char* key, const std::string& value, JSONNode* node);

// The common code of the simple writers: "none" when unset, otherwise
// make(value) named key. Null key or node writes nothing.
template <typename T, typename Make>
void add_to_json_template(const char* key, const T* value, JSONNode* node, Make make) {
  if (key == nullptr || value == nullptr || node == nullptr) {
    return;
  }
  if (*value == clip::None()) {
    node->push_back(JSONNode(key, clip::Constants::Value::NONE));
    return;
  }
  node->push_back(make(key, *value));
}

// The common code of the enumeration writers: the CLIP text of the number
// held, unset or not; no key for a number without a text.
template <typename E>
void add_to_json_from_map_template(const char* key, const E* value, const clip::EnumerationWritingMap<E>& map,
                                   JSONNode* node) {
  if (key == nullptr || value == nullptr || node == nullptr) {
    return;
  }
  const char* text = map.find(value->get());
  if (text != nullptr) {
    node->push_back(JSONNode(key, text));
  }
}

}  // namespace serializer_util
}  // namespace zubsdk
