// GenericFlagSensorConfiguration is the configuration of a generic flag sensor
// (DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION): the common sensor
// configuration values and nothing of its own (PlainSensorConfiguration.h).
#pragma once

#include "src/domain/object/device/sensor/PlainSensorConfiguration.h"

namespace zubsdk {

using GenericFlagSensorConfiguration = PlainSensorConfiguration<DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION>;

extern template class PlainSensorConfiguration<DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION>;

}  // namespace zubsdk
