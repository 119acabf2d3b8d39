/*
 * Registers the keys common to sensor configurations, each with one setter for an object, one for
 * an answer and the member that receives the value. A derived parser's constructor body runs after
 * this one, so its own add_key calls extend tables that already hold these keys. The values read
 * become an object through create_object, which passes the work on to the family's factory.
 */
#include "src/zubparser/sensor/AbstractSensorConfigurationParser.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {

namespace {

using A = clip::Constants::Attribute;
namespace pu = parser_util;

}  // namespace

AbstractSensorConfigurationParser::AbstractSensorConfigurationParser(BridgeConnectionType connection_type,
                                                                     const BridgeVersion* version)
    : SensorPartParser(connection_type, version) {
  add_key<clip::Boolean>(A::ON, pu::set_boolean, pu::set_boolean_get_response, &_on);
  add_key<clip::Boolean>(A::REACHABLE, pu::set_boolean, pu::set_boolean_get_response, &_reachable);
  add_key<clip::Integer>(A::BATTERY, pu::set_integer, pu::set_integer_get_response, &_battery);
  add_key<clip::Alert>(A::ALERT, pu::set_alert, pu::set_alert_get_response, &_alert);
  add_key<clip::Boolean>(A::USERTEST, pu::set_boolean, pu::set_boolean_get_response, &_usertest);
  add_key<clip::String>(A::URL, pu::set_string, pu::set_string_get_response, &_url);
  // The bridge keeps the pending list; an answer never confirms one.
  add_key<SensorConfiguration::Pending>(A::PENDING, pu::set_string_array, nullptr, &_pending);
  add_key<clip::Boolean>(A::LED_INDICATION, pu::set_boolean, pu::set_boolean_get_response, &_led_indication);
}

AbstractSensorConfigurationParser::~AbstractSensorConfigurationParser() = default;

// Final in the header, so a family shapes the result only through
// create_sensor_configuration_object.
std::unique_ptr<IDomainObject> AbstractSensorConfigurationParser::create_object() const {
  return create_sensor_configuration_object();
}

}  // namespace zubsdk
