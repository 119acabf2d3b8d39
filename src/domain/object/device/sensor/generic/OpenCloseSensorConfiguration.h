// OpenCloseSensorConfiguration is the configuration of an open/close sensor
// (DOMAIN_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION): the common sensor
// configuration values and nothing of its own (PlainSensorConfiguration.h).
#pragma once

#include "src/domain/object/device/sensor/PlainSensorConfiguration.h"

namespace zubsdk {

using OpenCloseSensorConfiguration = PlainSensorConfiguration<DOMAIN_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION>;

extern template class PlainSensorConfiguration<DOMAIN_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION>;

}  // namespace zubsdk
