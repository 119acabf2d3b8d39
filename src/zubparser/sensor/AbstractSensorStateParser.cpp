/*
 * Ties the one key that sensor states share to its storage, for objects and answers alike, and
 * leaves the making of the state to the family. Both readings fill the same member.
 */
#include "src/zubparser/sensor/AbstractSensorStateParser.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {

AbstractSensorStateParser::AbstractSensorStateParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : SensorPartParser(connection_type, version) {
  add_key<clip::Date>(clip::Constants::Attribute::LAST_UPDATED, parser_util::set_date,
                      parser_util::set_date_get_response, &_last_updated);
}

AbstractSensorStateParser::~AbstractSensorStateParser() = default;

std::unique_ptr<IDomainObject> AbstractSensorStateParser::create_object() const { return create_sensor_state_object(); }

}  // namespace zubsdk
