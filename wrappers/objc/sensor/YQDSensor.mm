// YQDSensor, YQDSensorConfiguration, YQDSensorState and the classes of the ten
// sensor kinds. The kinds are written once each as a row of macros: the
// members every class has, then the properties of the kind.
#import "wrappers/objc/sensor/YQDSensor+Private.h"
#import "wrappers/objc/sensor/YQDSensorFamilies+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#import "wrappers/objc/device/YQDCompoundDevice+Private.h"
#include "wrappers/objc/core/CoreView.h"

namespace {

// A kind dispatch of the sensor classes: the first row whose kind the object
// is (is_of_type) makes the wrapper; a row without a maker wraps to nil.
template <typename Core, typename Wrapper>
struct YQDSensorKindRow {
  zubsdk::DomainType type;
  Wrapper* (*wrap)(Core* object, YQDDomainObject* parent, BOOL disposable);
};

template <typename Core, typename Wrapper, size_t N>
Wrapper* yqd_sensor_wrap_first_kind(const YQDSensorKindRow<Core, Wrapper> (&rows)[N], Core* object,
                                    YQDDomainObject* parent, BOOL disposable, bool* matched) {
  for (const YQDSensorKindRow<Core, Wrapper>& row : rows) {
    if (object->is_of_type(row.type)) {
      *matched = true;
      return row.wrap == nullptr ? nil : row.wrap(object, parent, disposable);
    }
  }
  *matched = false;
  return nil;
}

}  // namespace

// One row: the kind's domain type and its class's wrap method, given the
// object as the kind's core class.
#define YQD_SENSOR_KIND_ROW(CORE_BASE, WRAPPER_BASE, TYPE, NAME)                                        \
  {zubsdk::TYPE, [](zubsdk::CORE_BASE* object, YQDDomainObject* parent, BOOL disposable) -> WRAPPER_BASE* { \
     return [YQD##NAME wrap##NAME:dynamic_cast<zubsdk::NAME*>(object) withParent:parent disposable:disposable]; \
   }}

namespace {

const YQDSensorKindRow<zubsdk::Sensor, YQDSensor> YQD_SENSOR_ROWS[] = {
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_COMPOUND_SENSOR, CompoundSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_TEMPERATURE_SENSOR, TemperatureSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_HUMIDITY_SENSOR, HumiditySensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_DAYLIGHT_SENSOR, DaylightSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_LIGHT_LEVEL_SENSOR, LightLevelSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_GENERIC_FLAG_SENSOR, GenericFlagSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_GENERIC_STATUS_SENSOR, GenericStatusSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_PRESENCE_SENSOR, PresenceSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_GEOFENCE_SENSOR, GeofenceSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_OPEN_CLOSE_SENSOR, OpenCloseSensor),
    YQD_SENSOR_KIND_ROW(Sensor, YQDSensor, DOMAIN_TYPE_SWITCH, Switch),
};

const YQDSensorKindRow<zubsdk::SensorConfiguration, YQDSensorConfiguration> YQD_SENSOR_CONFIGURATION_ROWS[] = {
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION,
                        TemperatureSensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_HUMIDITY_SENSOR_CONFIGURATION,
                        HumiditySensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_DAYLIGHT_SENSOR_CONFIGURATION,
                        DaylightSensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_CONFIGURATION,
                        LightLevelSensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION,
                        GenericFlagSensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION,
                        GenericStatusSensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_PRESENCE_SENSOR_CONFIGURATION,
                        PresenceSensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_GEOFENCE_SENSOR_CONFIGURATION,
                        GeofenceSensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION,
                        OpenCloseSensorConfiguration),
    YQD_SENSOR_KIND_ROW(SensorConfiguration, YQDSensorConfiguration, DOMAIN_TYPE_SWITCH_CONFIGURATION,
                        SwitchConfiguration),
};

const YQDSensorKindRow<zubsdk::SensorState, YQDSensorState> YQD_SENSOR_STATE_ROWS[] = {
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_TEMPERATURE_SENSOR_STATE, TemperatureSensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_HUMIDITY_SENSOR_STATE, HumiditySensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_DAYLIGHT_SENSOR_STATE, DaylightSensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_LIGHT_LEVEL_SENSOR_STATE, LightLevelSensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_GENERIC_FLAG_SENSOR_STATE, GenericFlagSensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_GENERIC_STATUS_SENSOR_STATE,
                        GenericStatusSensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_PRESENCE_SENSOR_STATE, PresenceSensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_GEOFENCE_SENSOR_STATE, GeofenceSensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_OPEN_CLOSE_SENSOR_STATE, OpenCloseSensorState),
    YQD_SENSOR_KIND_ROW(SensorState, YQDSensorState, DOMAIN_TYPE_SWITCH_STATE, SwitchState),
};

}  // namespace

// A read-write value property: OBJ_TYPE getter and its setter SETTER:, read
// with GETTER and written with SETTER_CORE of the core class CORE, converted
// with wrap/unwrap CONVERSION of YQDClipTypesWrapper.
#define YQD_SENSOR_VALUE_GETTER(OBJ_TYPE, CORE, getter, GETTER_CORE, CONVERSION)                              \
  -(OBJ_TYPE*)getter {                                                                                        \
    return [YQDClipTypesWrapper wrap##CONVERSION:zubsdk_ios::core_value<zubsdk::CORE>(self,                   \
                                                                                     &zubsdk::CORE::GETTER_CORE)]; \
  }
#define YQD_SENSOR_VALUE_SETTER(OBJ_TYPE, CORE, SETTER, SETTER_CORE, CONVERSION)                  \
  -(void)SETTER : (OBJ_TYPE*)value {                                                              \
    auto converted = [YQDClipTypesWrapper unwrap##CONVERSION:value];                               \
    zubsdk_ios::set_core_value<zubsdk::CORE>(self, &zubsdk::CORE::SETTER_CORE, converted.get());  \
  }
#define YQD_SENSOR_VALUE_PROPERTY(OBJ_TYPE, CORE, getter, GETTER_CORE, SETTER, SETTER_CORE, CONVERSION) \
  YQD_SENSOR_VALUE_GETTER(OBJ_TYPE, CORE, getter, GETTER_CORE, CONVERSION)                              \
  YQD_SENSOR_VALUE_SETTER(OBJ_TYPE, CORE, SETTER, SETTER_CORE, CONVERSION)

// The initialiser, typed accessor and wrap method of a kind's class; BASE is
// the base class's name without its prefix (Sensor, SensorConfiguration,
// SensorState).
#define YQD_SENSOR_KIND_CORE_MEMBERS(NAME, BASE)                                                             \
  -(id)initWithCpp##NAME : (std::shared_ptr<zubsdk::NAME>)object withParent : (YQDDomainObject*)parent {     \
    return [self initWithCpp##BASE:std::static_pointer_cast<zubsdk::BASE>(object) withParent:parent];         \
  }                                                                                                          \
  -(std::shared_ptr<zubsdk::NAME>)cpp##NAME {                                                                \
    return zubsdk_ios::core_view<zubsdk::NAME>(self);                                                        \
  }                                                                                                          \
  +(YQD##NAME*)wrap##NAME : (zubsdk::NAME*)object withParent : (YQDDomainObject*)parent disposable            \
      : (BOOL)disposable {                                                                                   \
    if (object == nullptr) {                                                                                 \
      return nil;                                                                                            \
    }                                                                                                        \
    std::shared_ptr<zubsdk::NAME> held = zubsdk_ios::shared_core(object, disposable);                        \
    return [[[YQD##NAME alloc] initWithCpp##NAME:held withParent:parent] autorelease];                       \
  }

// ... plus `init`, which makes a new core object owned by the wrapper alone.
#define YQD_SENSOR_KIND_MEMBERS_WITH_INIT(NAME, BASE)                                \
  -(id)init {                                                                        \
    return [self initWithCpp##NAME:std::make_shared<zubsdk::NAME>() withParent:nil]; \
  }                                                                                  \
  YQD_SENSOR_KIND_CORE_MEMBERS(NAME, BASE)

// The description: the base list followed by the given keys.
#define YQD_SENSOR_DESCRIPTION(...)                              \
  -(NSMutableArray*)propertiesForDescription {                   \
    NSMutableArray* keys = [super propertiesForDescription];     \
    [keys addObjectsFromArray:@[ __VA_ARGS__ ]];                 \
    return keys;                                                 \
  }

// ---------------------------------------------------------------------------

@implementation YQDSensorState

@dynamic lastUpdated;

- (id)initWithCppSensorState:(std::shared_ptr<zubsdk::SensorState>)state withParent:(YQDDomainObject*)parent {
  return [self initWithCppDeviceState:std::static_pointer_cast<zubsdk::IDeviceState>(state) withParent:parent];
}

- (std::shared_ptr<zubsdk::SensorState>)cppSensorState {
  return zubsdk_ios::core_view<zubsdk::SensorState>(self);
}

YQD_SENSOR_VALUE_GETTER(NSDate, SensorState, lastUpdated, get_last_updated, ClipDate)

YQD_SENSOR_DESCRIPTION(@"lastUpdated")

+ (YQDSensorState*)wrapSensorState:(zubsdk::SensorState*)state
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable {
  if (state == nullptr) {
    return nil;
  }
  bool matched = false;
  return yqd_sensor_wrap_first_kind(YQD_SENSOR_STATE_ROWS, state, parent, disposable, &matched);
}

@end

@implementation YQDSensorConfiguration

@dynamic url, battery, reachable, on, alert, usertest, recycle, ledIndication, pending;

- (id)init {
  return [self initWithCppSensorConfiguration:std::make_shared<zubsdk::SensorConfiguration>() withParent:nil];
}

- (id)initWithCppSensorConfiguration:(std::shared_ptr<zubsdk::SensorConfiguration>)configuration
                          withParent:(YQDDomainObject*)parent {
  return [self initWithCppDeviceConfiguration:std::static_pointer_cast<zubsdk::DeviceConfiguration>(configuration)
                                   withParent:parent];
}

- (void)dealloc {
  [_pending release];
  _pending = nil;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::SensorConfiguration>)cppSensorConfiguration {
  return zubsdk_ios::core_view<zubsdk::SensorConfiguration>(self);
}

YQD_SENSOR_VALUE_PROPERTY(NSString, SensorConfiguration, url, get_url, setUrl, set_url, ClipString)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, SensorConfiguration, battery, get_battery, setBattery, set_battery, ClipInteger)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, SensorConfiguration, reachable, is_reachable, setReachable, set_reachable,
                          ClipBool)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, SensorConfiguration, on, is_on, setOn, set_on, ClipBool)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, SensorConfiguration, usertest, get_usertest, setUsertest, set_usertest,
                          ClipBool)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, SensorConfiguration, recycle, get_recycle, setRecycle, set_recycle, ClipBool)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, SensorConfiguration, ledIndication, get_led_indication, setLedIndication,
                          set_led_indication, ClipBool)

- (int)alert {
  return [YQDAlertModeWrapper
      wrapClipAlertMode:zubsdk_ios::core_value<zubsdk::SensorConfiguration>(self,
                                                                            &zubsdk::SensorConfiguration::get_alert)];
}

- (void)setAlert:(int)alert {
  std::unique_ptr<zubsdk::clip::Alert> value = [YQDAlertModeWrapper unwrapClipAlertMode:static_cast<YQDAlertMode>(alert)];
  zubsdk_ios::set_core_value<zubsdk::SensorConfiguration>(self, &zubsdk::SensorConfiguration::set_alert, value.get());
}

- (NSArray*)pending {
  if (_pending == nil) {
    [self loadPending];
  }
  return _pending;
}

- (void)loadPending {
  const zubsdk::SensorConfiguration::Pending* list =
      zubsdk_ios::core_value<zubsdk::SensorConfiguration>(self, &zubsdk::SensorConfiguration::get_pending);
  if (list == nullptr) {
    return;
  }
  NSArray* loaded = [[YQDClipTypesWrapper wrapClipStringArray:list] retain];
  [_pending release];
  _pending = loaded;
}

- (void)setPending:(NSArray*)pending {
  std::unique_ptr<zubsdk::SensorConfiguration::Pending> value = [YQDClipTypesWrapper unwrapClipStringArray:pending];
  zubsdk_ios::set_core_value<zubsdk::SensorConfiguration>(self, &zubsdk::SensorConfiguration::set_pending,
                                                          value.get());
  [_pending release];
  _pending = nil;
  if (pending != nil) {
    [self loadPending];
  }
}

YQD_SENSOR_DESCRIPTION(@"url", @"battery", @"reachable", @"on", @"alert", @"usertest", @"recycle", @"ledIndication",
                       @"pending")

+ (YQDSensorConfiguration*)wrapSensorConfiguration:(zubsdk::SensorConfiguration*)configuration
                                        withParent:(YQDDomainObject*)parent
                                        disposable:(BOOL)disposable {
  if (configuration == nullptr) {
    return nil;
  }
  bool matched = false;
  YQDSensorConfiguration* wrapper =
      yqd_sensor_wrap_first_kind(YQD_SENSOR_CONFIGURATION_ROWS, configuration, parent, disposable, &matched);
  if (matched || !configuration->is_of_type(zubsdk::DOMAIN_TYPE_SENSOR_CONFIGURATION)) {
    return wrapper;
  }
  std::shared_ptr<zubsdk::SensorConfiguration> held = zubsdk_ios::shared_core(configuration, disposable);
  return [[[YQDSensorConfiguration alloc] initWithCppSensorConfiguration:held withParent:parent] autorelease];
}

@end

@implementation YQDSensor

@dynamic type, subType, sensorState, sensorConfiguration;

- (id)initWithCppSensor:(std::shared_ptr<zubsdk::Sensor>)sensor withParent:(YQDDomainObject*)parent {
  return [self initWithCppDevice:std::static_pointer_cast<zubsdk::IDevice>(sensor) withParent:parent];
}

- (std::shared_ptr<zubsdk::Sensor>)cppSensor {
  return zubsdk_ios::core_view<zubsdk::Sensor>(self);
}

YQD_SENSOR_VALUE_PROPERTY(NSString, Sensor, type, get_sensor_type, setType, set_sensor_type, ClipString)

- (int)subType {
  std::shared_ptr<zubsdk::Sensor> sensor = [self cppSensor];
  return sensor == nullptr ? static_cast<int>(zubsdk::SENSOR_SUB_TYPE_UNKNOWN)
                           : static_cast<int>(sensor->get_sensor_sub_type());
}

- (YQDSensorState*)sensorState {
  YQDDeviceState* state = [self deviceState];
  return [state isKindOfClass:[YQDSensorState class]] ? static_cast<YQDSensorState*>(state) : nil;
}

- (int)setSensorState:(YQDSensorState*)state {
  return [self setDeviceState:state];
}

- (YQDSensorConfiguration*)sensorConfiguration {
  YQDDeviceConfiguration* configuration = [self deviceConfiguration];
  return [configuration isKindOfClass:[YQDSensorConfiguration class]]
             ? static_cast<YQDSensorConfiguration*>(configuration)
             : nil;
}

- (void)setSensorConfiguration:(YQDSensorConfiguration*)configuration {
  [self setDeviceConfiguration:configuration];
}

YQD_SENSOR_DESCRIPTION(@"type", @"subType", @"sensorState", @"sensorConfiguration")

+ (YQDSensor*)wrapSensor:(zubsdk::Sensor*)sensor withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  if (sensor == nullptr) {
    return nil;
  }
  bool matched = false;
  YQDSensor* wrapper = yqd_sensor_wrap_first_kind(YQD_SENSOR_ROWS, sensor, parent, disposable, &matched);
  if (matched || sensor->get_type() != zubsdk::DOMAIN_TYPE_SENSOR) {
    return wrapper;
  }
  std::shared_ptr<zubsdk::Sensor> held = zubsdk_ios::shared_core(sensor, disposable);
  return [[[YQDSensor alloc] initWithCppSensor:held withParent:parent] autorelease];
}

@end

// --------------------------------------------------------------------------- sensors

@implementation YQDDaylightSensor
- (id)initForTesting {
  return [self initWithCppDaylightSensor:std::make_shared<zubsdk::DaylightSensor>(nullptr, nullptr, nullptr, nullptr)
                              withParent:nil];
}
YQD_SENSOR_KIND_CORE_MEMBERS(DaylightSensor, Sensor)
@end

@implementation YQDHumiditySensor
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(HumiditySensor, Sensor)
@end

@implementation YQDLightLevelSensor
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(LightLevelSensor, Sensor)
@end

@implementation YQDTemperatureSensor
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(TemperatureSensor, Sensor)
@end

@implementation YQDGenericFlagSensor
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GenericFlagSensor, Sensor)
@end

@implementation YQDGenericStatusSensor
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GenericStatusSensor, Sensor)
@end

@implementation YQDGeofenceSensor
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GeofenceSensor, Sensor)
@end

@implementation YQDPresenceSensor
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(PresenceSensor, Sensor)
@end

@implementation YQDOpenCloseSensor
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(OpenCloseSensor, Sensor)
@end

@implementation YQDSwitch
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(Switch, Sensor)
@end

// --------------------------------------------------------------------------- configurations

@implementation YQDDaylightSensorConfiguration
@dynamic sunriseOffset, sunsetOffset, configured;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(DaylightSensorConfiguration, SensorConfiguration)
YQD_SENSOR_VALUE_SETTER(NSString, DaylightSensorConfiguration, setLongitude, set_longitude, ClipString)
YQD_SENSOR_VALUE_SETTER(NSString, DaylightSensorConfiguration, setLatitude, set_latitude, ClipString)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, DaylightSensorConfiguration, sunriseOffset, get_sunrise_offset, setSunriseOffset,
                          set_sunrise_offset, ClipInteger)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, DaylightSensorConfiguration, sunsetOffset, get_sunset_offset, setSunsetOffset,
                          set_sunset_offset, ClipInteger)
YQD_SENSOR_VALUE_GETTER(NSNumber, DaylightSensorConfiguration, configured, is_configured, ClipBool)
@end

@implementation YQDHumiditySensorConfiguration
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(HumiditySensorConfiguration, SensorConfiguration)
@end

@implementation YQDLightLevelSensorConfiguration
@dynamic thresholdDark, thresholdOffset;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(LightLevelSensorConfiguration, SensorConfiguration)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, LightLevelSensorConfiguration, thresholdDark, get_threshold_dark, setThresholdDark,
                          set_threshold_dark, ClipInteger)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, LightLevelSensorConfiguration, thresholdOffset, get_threshold_offset,
                          setThresholdOffset, set_threshold_offset, ClipInteger)
@end

@implementation YQDTemperatureSensorConfiguration
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(TemperatureSensorConfiguration, SensorConfiguration)
@end

@implementation YQDGenericFlagSensorConfiguration
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GenericFlagSensorConfiguration, SensorConfiguration)
@end

@implementation YQDGenericStatusSensorConfiguration
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GenericStatusSensorConfiguration, SensorConfiguration)
@end

@implementation YQDGeofenceSensorConfiguration
@dynamic radius, device;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GeofenceSensorConfiguration, SensorConfiguration)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, GeofenceSensorConfiguration, radius, get_radius, setRadius, set_radius,
                          ClipInteger)
YQD_SENSOR_VALUE_PROPERTY(NSString, GeofenceSensorConfiguration, device, get_device, setDevice, set_device, ClipString)
YQD_SENSOR_DESCRIPTION(@"radius", @"device")
@end

@implementation YQDPresenceSensorConfiguration
@dynamic sensitivity, maximumSensitivity;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(PresenceSensorConfiguration, SensorConfiguration)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, PresenceSensorConfiguration, sensitivity, get_sensitivity, setSensitivity,
                          set_sensitivity, ClipInteger)
YQD_SENSOR_VALUE_GETTER(NSNumber, PresenceSensorConfiguration, maximumSensitivity, get_maximum_sensitivity,
                        ClipInteger)
YQD_SENSOR_DESCRIPTION(@"sensitivity", @"maximumSensitivity")
@end

@implementation YQDOpenCloseSensorConfiguration
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(OpenCloseSensorConfiguration, SensorConfiguration)
@end

@implementation YQDSwitchConfiguration
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(SwitchConfiguration, SensorConfiguration)
@end

// --------------------------------------------------------------------------- states

@implementation YQDDaylightSensorState
@dynamic daylight;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(DaylightSensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, DaylightSensorState, daylight, is_daylight, setDaylight, set_daylight, ClipBool)
YQD_SENSOR_DESCRIPTION(@"daylight")
@end

@implementation YQDHumiditySensorState
@dynamic humidity;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(HumiditySensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, HumiditySensorState, humidity, get_humidity, setHumidity, set_humidity,
                          ClipInteger)
YQD_SENSOR_DESCRIPTION(@"humidity")
@end

@implementation YQDLightLevelSensorState
@dynamic lightLevel, daylight, dark;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(LightLevelSensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, LightLevelSensorState, lightLevel, get_light_level, setLightLevel,
                          set_light_level, ClipInteger)
YQD_SENSOR_VALUE_GETTER(NSNumber, LightLevelSensorState, daylight, is_daylight, ClipBool)
YQD_SENSOR_VALUE_GETTER(NSNumber, LightLevelSensorState, dark, is_dark, ClipBool)
YQD_SENSOR_DESCRIPTION(@"daylight", @"dark", @"lightLevel")
@end

@implementation YQDTemperatureSensorState
@dynamic temperature;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(TemperatureSensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, TemperatureSensorState, temperature, get_temperature, setTemperature,
                          set_temperature, ClipInteger)
YQD_SENSOR_DESCRIPTION(@"temperature")
@end

@implementation YQDGenericFlagSensorState
@dynamic flag;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GenericFlagSensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, GenericFlagSensorState, flag, get_flag, setFlag, set_flag, ClipBool)
YQD_SENSOR_DESCRIPTION(@"flag")
@end

@implementation YQDGenericStatusSensorState
@dynamic status;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GenericStatusSensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, GenericStatusSensorState, status, get_status, setStatus, set_status, ClipInteger)
YQD_SENSOR_DESCRIPTION(@"status")
@end

@implementation YQDGeofenceSensorState
@dynamic presence;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(GeofenceSensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, GeofenceSensorState, presence, get_presence, setPresence, set_presence, ClipBool)
YQD_SENSOR_DESCRIPTION(@"presence")
@end

@implementation YQDPresenceSensorState
@dynamic presence;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(PresenceSensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, PresenceSensorState, presence, get_presence, setPresence, set_presence, ClipBool)
YQD_SENSOR_DESCRIPTION(@"presence")
@end

@implementation YQDOpenCloseSensorState
@dynamic open;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(OpenCloseSensorState, SensorState)
YQD_SENSOR_VALUE_PROPERTY(NSNumber, OpenCloseSensorState, open, is_open, setOpen, set_open, ClipBool)
YQD_SENSOR_DESCRIPTION(@"open")
@end

@implementation YQDSwitchState
@dynamic buttonEvent;
YQD_SENSOR_KIND_MEMBERS_WITH_INIT(SwitchState, SensorState)

- (int)buttonEvent {
  return [YQDButtonEventWrapper
      wrapClipButtonEvent:zubsdk_ios::core_value<zubsdk::SwitchState>(self, &zubsdk::SwitchState::get_button_event)];
}

- (void)setButtonEvent:(int)buttonEvent {
  std::unique_ptr<zubsdk::clip::ButtonEvent> value =
      [YQDButtonEventWrapper unwrapClipButtonEvent:static_cast<YQDButtonEvent>(buttonEvent)];
  zubsdk_ios::set_core_value<zubsdk::SwitchState>(self, &zubsdk::SwitchState::set_button_event, value.get());
}

YQD_SENSOR_DESCRIPTION(@"buttonEvent")
@end
