// TemperatureSensorConfiguration is the configuration of a temperature sensor
// (DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION): the common sensor
// configuration values and nothing of its own (PlainSensorConfiguration.h).
#pragma once

#include "src/domain/object/device/sensor/PlainSensorConfiguration.h"

namespace zubsdk {

using TemperatureSensorConfiguration = PlainSensorConfiguration<DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION>;

extern template class PlainSensorConfiguration<DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION>;

}  // namespace zubsdk
