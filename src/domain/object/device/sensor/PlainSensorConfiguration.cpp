#include "src/domain/object/device/sensor/PlainSensorConfiguration.h"

namespace zubsdk {

// One row per family whose configuration has nothing of its own.
template class PlainSensorConfiguration<DOMAIN_TYPE_HUMIDITY_SENSOR_CONFIGURATION>;
template class PlainSensorConfiguration<DOMAIN_TYPE_TEMPERATURE_SENSOR_CONFIGURATION>;
template class PlainSensorConfiguration<DOMAIN_TYPE_GENERIC_FLAG_SENSOR_CONFIGURATION>;
template class PlainSensorConfiguration<DOMAIN_TYPE_GENERIC_STATUS_SENSOR_CONFIGURATION>;
template class PlainSensorConfiguration<DOMAIN_TYPE_OPEN_CLOSE_SENSOR_CONFIGURATION>;

}  // namespace zubsdk
