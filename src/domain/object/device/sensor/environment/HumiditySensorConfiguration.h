// HumiditySensorConfiguration is the configuration of a humidity sensor
// (DOMAIN_TYPE_HUMIDITY_SENSOR_CONFIGURATION): the common sensor configuration
// values and nothing of its own (PlainSensorConfiguration.h).
#pragma once

#include "src/domain/object/device/sensor/PlainSensorConfiguration.h"

namespace zubsdk {

using HumiditySensorConfiguration = PlainSensorConfiguration<DOMAIN_TYPE_HUMIDITY_SENSOR_CONFIGURATION>;

extern template class PlainSensorConfiguration<DOMAIN_TYPE_HUMIDITY_SENSOR_CONFIGURATION>;

}  // namespace zubsdk
