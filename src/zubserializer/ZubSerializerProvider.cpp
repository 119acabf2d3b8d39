/*
 * Maps a serializer kind to a newly made serializer in a single switch. The provider keeps nothing
 * between calls, so a caller that writes many objects, such as the bridge-state serializer, holds
 * on to one instance per kind itself. The bridge version chooses between the two scene serializers
 * and is handed to the bridge-state one; the other rows ignore it. A kind without a row ends in
 * the default, and its null has to be tested before use.
 */
#include "src/zubserializer/ZubSerializerProvider.h"

#include "src/zubparser/SceneFormat.h"
#include "src/zubserializer/bridge/BridgeConfigurationSerializer.h"
#include "src/zubserializer/bridge/BridgeStateSerializer.h"
#include "src/zubserializer/group/GroupSerializer.h"
#include "src/zubserializer/light/LightConfigurationSerializer.h"
#include "src/zubserializer/light/LightSerializer.h"
#include "src/zubserializer/light/LightStateSerializer.h"
#include "src/zubserializer/scene/SceneSerializers.h"
#include "src/zubserializer/resourcelink/ResourceLinkSerializer.h"
#include "src/zubserializer/rule/ClipActionSerializer.h"
#include "src/zubserializer/rule/ClipConditionSerializer.h"
#include "src/zubserializer/rule/RuleClipActionSerializer.h"
#include "src/zubserializer/rule/RuleSerializer.h"
#include "src/zubserializer/schedule/ScheduleSerializer.h"
#include "src/zubserializer/sensor/DaylightSensorSerializer.h"
#include "src/zubserializer/sensor/GenericFlagSensorSerializer.h"
#include "src/zubserializer/sensor/GenericStatusSensorSerializer.h"
#include "src/zubserializer/sensor/GeofenceSensorSerializer.h"
#include "src/zubserializer/sensor/HumiditySensorSerializer.h"
#include "src/zubserializer/sensor/LightLevelSensorSerializer.h"
#include "src/zubserializer/sensor/OpenCloseSensorSerializer.h"
#include "src/zubserializer/sensor/PresenceSensorSerializer.h"
#include "src/zubserializer/sensor/SwitchSerializer.h"
#include "src/zubserializer/sensor/TemperatureSensorSerializer.h"
#include "src/zubserializer/whitelist/WhitelistSerializer.h"

namespace zubsdk {

// Each concrete unique_ptr converts to one of the interface; deleting through it works because
// IZubSerializer has a virtual destructor.
std::unique_ptr<IZubSerializer> ZubSerializerProvider::get_serializer(ZubSerializerType type,
                                                                      const BridgeVersion* version) {
  switch (type) {
    // One case per kind whose serializer exists; scenes by the bridge's
    // version (SceneFormat.h).
    case ZUB_SERIALIZER_TYPE_BRIDGE_CONFIGURATION:
      return std::make_unique<BridgeConfigurationSerializer>();
    case ZUB_SERIALIZER_TYPE_BRIDGE_STATE:
      // The version is passed along because the bridge-state serializer comes back to this
      // provider with it to get the serializers of its sections, the scene kind among them.
      return std::make_unique<BridgeStateSerializer>(version);
    case ZUB_SERIALIZER_TYPE_WHITELIST_ENTRY:
      return std::make_unique<WhitelistSerializer>();
    case ZUB_SERIALIZER_TYPE_SCENE:
      // The format is chosen when the serializer is made. One obtained earlier keeps its format,
      // so a caller that learns of a different bridge version has to ask again.
      if (uses_scene_format_1_11_0(version)) {
        return std::make_unique<SceneSerializer_1_11_0>();
      }
      return std::make_unique<SceneSerializer>();
    case ZUB_SERIALIZER_TYPE_SCENE_APP_DATA:
      // No version test here, unlike the scene kind: app data has a single serializer, whatever
      // the bridge.
      return std::make_unique<SceneAppDataSerializer_1_11_0>();
    case ZUB_SERIALIZER_TYPE_SCENE_LIGHT_STATE:
      return std::make_unique<SceneLightStateSerializer>();
    case ZUB_SERIALIZER_TYPE_RECALL_SCENE:
      return std::make_unique<RecallSceneSerializer>();
    case ZUB_SERIALIZER_TYPE_LIGHT_CONFIGURATION:
      return std::make_unique<LightConfigurationSerializer>();
    case ZUB_SERIALIZER_TYPE_LIGHT_STATE:
      return std::make_unique<LightStateSerializer>();
    case ZUB_SERIALIZER_TYPE_LIGHT:
      return std::make_unique<LightSerializer>();
    case ZUB_SERIALIZER_TYPE_GROUP:
      return std::make_unique<GroupSerializer>();
    case ZUB_SERIALIZER_TYPE_CLIP_ACTION:
      return std::make_unique<ClipActionSerializer>();
    case ZUB_SERIALIZER_TYPE_RULE_CLIP_ACTION:
      return std::make_unique<RuleClipActionSerializer>();
    case ZUB_SERIALIZER_TYPE_CLIP_CONDITION:
      return std::make_unique<ClipConditionSerializer>();
    case ZUB_SERIALIZER_TYPE_RULE:
      return std::make_unique<RuleSerializer>();
    case ZUB_SERIALIZER_TYPE_SCHEDULE:
      return std::make_unique<ScheduleSerializer>();
    case ZUB_SERIALIZER_TYPE_RESOURCE_LINK:
      return std::make_unique<ResourceLinkSerializer>();
    // Sensors have a row per family and none for a plain sensor. A caller holding a sensor of
    // unknown family first gets the type from ZubSerializerProviderUtil::get_serializer_type, as
    // the bridge-state serializer does.
    case ZUB_SERIALIZER_TYPE_LIGHT_LEVEL_SENSOR:
      return std::make_unique<LightLevelSensorSerializer>();
    case ZUB_SERIALIZER_TYPE_TEMPERATURE_SENSOR:
      return std::make_unique<TemperatureSensorSerializer>();
    case ZUB_SERIALIZER_TYPE_HUMIDITY_SENSOR:
      return std::make_unique<HumiditySensorSerializer>();
    case ZUB_SERIALIZER_TYPE_DAYLIGHT_SENSOR:
      return std::make_unique<DaylightSensorSerializer>();
    case ZUB_SERIALIZER_TYPE_GENERIC_FLAG_SENSOR:
      return std::make_unique<GenericFlagSensorSerializer>();
    case ZUB_SERIALIZER_TYPE_GENERIC_STATUS_SENSOR:
      return std::make_unique<GenericStatusSensorSerializer>();
    case ZUB_SERIALIZER_TYPE_PRESENCE_SENSOR:
      return std::make_unique<PresenceSensorSerializer>();
    case ZUB_SERIALIZER_TYPE_GEOFENCE_SENSOR:
      return std::make_unique<GeofenceSensorSerializer>();
    case ZUB_SERIALIZER_TYPE_SWITCH:
      return std::make_unique<SwitchSerializer>();
    case ZUB_SERIALIZER_TYPE_OPEN_CLOSE_SENSOR:
      return std::make_unique<OpenCloseSensorSerializer>();
    default:
      // Because of this default, compilers usually do not warn about an enumerator without a case:
      // a newly added kind compiles and gives null until its row is written.
      return nullptr;
  }
}

}  // namespace zubsdk
