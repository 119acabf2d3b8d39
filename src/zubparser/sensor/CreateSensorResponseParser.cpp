/*
 * Supplies what the shared creation parser is given for sensors: the class type passed to its
 * constructor, and the object made from the new identifier, a plain Sensor rather than one of a
 * family.
 */
#include "src/zubparser/sensor/CreateSensorResponseParser.h"

#include "src/domain/object/device/sensor/Sensor.h"

namespace zubsdk {

CreateSensorResponseParser::CreateSensorResponseParser(BridgeConnectionType connection_type,
                                                       const BridgeVersion* version)
    : CreateResponseParser(CLASS_TYPE_CREATE_SENSOR_RESPONSE_PARSER, connection_type, version) {}

CreateSensorResponseParser::~CreateSensorResponseParser() = default;

std::unique_ptr<IDomainObject> CreateSensorResponseParser::create_domain_object(const clip::String* identifier) const {
  return std::make_unique<Sensor>(identifier, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace zubsdk
