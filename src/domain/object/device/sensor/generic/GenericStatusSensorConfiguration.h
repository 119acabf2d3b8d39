// GenericStatusSensorConfiguration is the configuration of a generic status
// sensor (DOMAIN_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION): the common sensor
// configuration values and nothing of its own (PlainSensorConfiguration.h).
#pragma once

#include "src/domain/object/device/sensor/PlainSensorConfiguration.h"

namespace zubsdk {

using GenericStatusSensorConfiguration = PlainSensorConfiguration<DOMAIN_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION>;

extern template class PlainSensorConfiguration<DOMAIN_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION>;

}  // namespace zubsdk
