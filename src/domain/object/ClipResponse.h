// ClipResponse is one success entry of a bridge's answer to a CLIP write: the
// address that was set or created (the resource name) and the value it now
// has, as one of twenty-two kinds. The identifier of a newly created resource
// arrives as a response named "id" carrying a string.
//
// A response made by a constructor carries exactly one kind (or none, when
// built from a resource name alone or with a null value); a reader tells the
// kind by the getter that answers non-null. Setters touch only their own
// field, so a response changed through setters may carry several kinds.
//
// Ownership: every field is owned; getters return the stored pointer (valid
// until that field is set again or the response dies); setters store a copy
// and delete the value they replace (the stored pointer itself changes
// nothing). clone and get_deltas follow IDomainObject.h. A response has no
// parent and refuses merges (RETURN_CODE_NOT_SUPPORTED). Not locked.
#pragma once

#include <memory>

#include "src/domain/object/DomainObject.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/Alert.h"
#include "src/domain/types/clip/enumeration/BridgeBackupStatus.h"
#include "src/domain/types/clip/enumeration/ButtonEvent.h"
#include "src/domain/types/clip/enumeration/ClipConditionOperator.h"
#include "src/domain/types/clip/enumeration/ColorMode.h"
#include "src/domain/types/clip/enumeration/Effect.h"
#include "src/domain/types/clip/enumeration/ErrorType.h"
#include "src/domain/types/clip/enumeration/GroupClass.h"
#include "src/domain/types/clip/enumeration/GroupType.h"
#include "src/domain/types/clip/enumeration/LightMode.h"
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"
#include "src/domain/types/clip/enumeration/ProxyMode.h"
#include "src/domain/types/clip/enumeration/RuleStatus.h"
#include "src/domain/types/clip/enumeration/ScheduleStatus.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateV1.h"

namespace zubsdk {

namespace clip {
using StringArray = Array<String>;
}  // namespace clip

// The value kinds, one row each: value type, field, getter, setter. Fields,
// accessors, constructors, clone, deltas and emptiness are all made from this
// table. The software-update state row keeps its two different names.
#define ZUB_CLIP_RESPONSE_KINDS(X)                                                                                  \
  X(clip::Alert, alert, get_alert_value, set_alert_value)                                                           \
  X(clip::Boolean, boolean, get_boolean_value, set_boolean_value)                                                   \
  X(clip::SystemSoftwareUpdateStateV1, bridge_software_update_state, get_system_software_update_state_v1_value,     \
    set_bridge_software_update_state_value)                                                                         \
  X(clip::BridgeBackupStatus, bridge_backup_status, get_bridge_backup_status, set_bridge_backup_status)             \
  X(clip::ButtonEvent, button_event, get_button_event_value, set_button_event_value)                                \
  X(clip::ClipConditionOperator, clip_operator, get_clip_operator_value, set_clip_operator_value)                   \
  X(clip::ColorMode, color_mode, get_color_mode_value, set_color_mode_value)                                        \
  X(clip::Date, date, get_date_value, set_date_value)                                                               \
  X(clip::Double, double, get_double_value, set_double_value)                                                       \
  X(clip::DoublePair, double_pair, get_double_pair_value, set_double_pair_value)                                    \
  X(clip::Effect, effect, get_effect_value, set_effect_value)                                                       \
  X(clip::ErrorType, error_type, get_error_type_value, set_error_type_value)                                        \
  X(clip::GroupType, group_type, get_group_type_value, set_group_type_value)                                        \
  X(clip::Integer, integer, get_integer_value, set_integer_value)                                                   \
  X(clip::PortalConnectionState, portal_connection_state, get_portal_connection_state_value,                        \
    set_portal_connection_state_value)                                                                              \
  X(clip::GroupClass, group_class, get_group_class_value, set_group_class_value)                                    \
  X(clip::RuleStatus, rule_status, get_rule_status_value, set_rule_status_value)                                    \
  X(clip::ScheduleStatus, schedule_status, get_schedule_status_value, set_schedule_status_value)                    \
  X(clip::StringArray, string_array, get_string_array_value, set_string_array_value)                                \
  X(clip::String, string, get_string_value, set_string_value)                                                       \
  X(clip::ProxyMode, proxy_mode, get_proxy_mode_value, set_proxy_mode_value)                                        \
  X(clip::LightMode, light_mode, get_light_mode_value, set_light_mode_value)

class ClipResponse : public DomainObject {
 public:
  // No resource name, no value.
  ClipResponse();
  // A copy of resource_name (none when null), no value.
  explicit ClipResponse(const clip::String* resource_name);
  // A copy of resource_name and of value (no value when value is null); one
  // constructor per kind.
#define ZUB_CLIP_RESPONSE_CONSTRUCTOR(Type, field, getter, setter) \
  ClipResponse(const clip::String* resource_name, Type* value);
  ZUB_CLIP_RESPONSE_KINDS(ZUB_CLIP_RESPONSE_CONSTRUCTOR)
#undef ZUB_CLIP_RESPONSE_CONSTRUCTOR

  ~ClipResponse() override;

  const clip::String* get_resource_name() const { return _resource_name.get(); }
  void set_resource_name(const clip::String* resource_name);

#define ZUB_CLIP_RESPONSE_ACCESSORS(Type, field, getter, setter) \
  const Type* getter() const { return _##field.get(); }          \
  void setter(const Type* value);
  ZUB_CLIP_RESPONSE_KINDS(ZUB_CLIP_RESPONSE_ACCESSORS)
#undef ZUB_CLIP_RESPONSE_ACCESSORS

  // Always DOMAIN_TYPE_CLIP_RESPONSE.
  DomainType get_type() const override;
  // DOMAIN_TYPE_CLIP_RESPONSE, else DomainObject's answer.
  bool is_of_type(DomainType type) const override;

  // Always null; set_parent does nothing.
  IDomainObject* get_parent() const override;
  void set_parent(IDomainObject* parent) override;

  // Copies of the resource name and of every value carried; no identifier.
  ClipResponse* clone() const override;

  // A new ClipResponse; when other is a ClipResponse, copies of other's
  // identifier, resource name and values wherever the two differ under
  // clip::is_equal.
  std::unique_ptr<IDomainObject> get_deltas(const IDomainObject* other) const override;

  // No identifier, no resource name, no value.
  bool is_empty() const override;

  // other is a ClipResponse and both deltas (each way) are empty.
  bool equals(const IDomainObject& other) const override;

  // Always RETURN_CODE_NOT_SUPPORTED; so is replace_internal.
  ReturnCode update_internal(const IDomainObject* other) override;

 private:
  clip::Held<clip::String> _resource_name;
#define ZUB_CLIP_RESPONSE_FIELD(Type, field, getter, setter) clip::Held<Type> _##field;
  ZUB_CLIP_RESPONSE_KINDS(ZUB_CLIP_RESPONSE_FIELD)
#undef ZUB_CLIP_RESPONSE_FIELD
};

}  // namespace zubsdk
