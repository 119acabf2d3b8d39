/*
 * Routes each sensor node to the parser of its family and gathers the sensors that come back. The
 * node's type text gives a family number, the number picks a slot in a lazily filled array, and
 * the parser in that slot reads the node. Single and collection parsing share this path; a
 * collection then passes its whole list through the compound step before returning it.
 */
#include "src/zubparser/sensor/SensorParserGeneric.h"

#include <array>
#include <utility>

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/sensor/CompoundSensorUtils.h"
#include "src/zubparser/sensor/SensorParserProvider.h"

namespace zubsdk {

namespace {

// The family of the sensor node describes (SensorParserProvider), or -1
// without a "type".
int family_of(const zubsdk_lib::JSONNode& node) {
  // A node that is not an object counts as one without a type, so find is called on objects only.
  const zubsdk_lib::JSONNode* type = node.is_object() ? node.find(clip::Constants::Attribute::TYPE) : nullptr;
  return type == nullptr ? -1 : SensorParserProvider::find_family(type->as_string());
}

// The first sensor of a successful family parse; the rest of the result,
// errors included, is dropped.
std::unique_ptr<Sensor> sensor_of(AbstractSensorParser* parser, const zubsdk_lib::JSONNode& node) {
  ParseResult result = parser->parse(node);
  if (!result.success || result.get_domain_object_count() == 0) {
    return nullptr;
  }
  return result.take_first_domain_object<Sensor>();
}

}  // namespace

// The version is cloned because family parsers are made later, when the caller's object may be
// gone. The error parser is made at once and can use the borrowed one.
SensorParserGeneric::SensorParserGeneric(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _connection_type(connection_type), _version(version == nullptr ? nullptr : version->clone()) {
  create_error_parser(connection_type, version);
}

SensorParserGeneric::~SensorParserGeneric() = default;

// The -1 of an unknown family ends at this range check, so callers need not test for it first.
AbstractSensorParser* SensorParserGeneric::parser_of_family(int family) const {
  if (family < 0 || family >= static_cast<int>(_family_parsers.size())) {
    return nullptr;
  }
  // A reference to the slot, not a copy, so that the new parser stays in the array. The array is
  // mutable, which lets this const method fill it.
  std::unique_ptr<AbstractSensorParser>& parser = _family_parsers[static_cast<std::size_t>(family)];
  if (parser == nullptr) {
    parser = SensorParserProvider::get_parser_of_family(family, _connection_type, _version.get());
  }
  return parser.get();
}

std::unique_ptr<Sensor> SensorParserGeneric::parse_sensor(const zubsdk_lib::JSONNode& node) const {
  AbstractSensorParser* parser = parser_of_family(family_of(node));
  return parser == nullptr ? nullptr : sensor_of(parser, node);
}

ParseResult SensorParserGeneric::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  check_for_errors(node, &result);
  if (result.get_error_count() == 0) {
    result.add_domain_object(parse_sensor(node));
  }
  return result;
}

ParseResult SensorParserGeneric::parse_collection(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  check_for_errors(node, &result);
  // Errors must end the call here, before the members of the node are treated as sensors.
  if (!result.success || result.get_error_count() != 0) {
    return result;
  }
  for (const zubsdk_lib::JSONNode& member : node) {
    if (AbstractSensorParser* parser = parser_of_family(family_of(member))) {
      result.add_domain_object(sensor_of(parser, member));
    }
  }

  // The sensors leave the result so that the compound step can rework the list in place, and
  // whatever the list then holds goes back. With three members, one lacking a type, two sensors
  // enter this step.
  zubsdk_lib::UniqueVectorPtr<IDomainObject> sensors = result.take<IDomainObject>();
  CompoundSensorUtils::construct_compound_sensors(&sensors);
  // From here until the resize, the list and the result hold the same pointers, so the two steps
  // belong together.
  for (IDomainObject* sensor : sensors) {
    result.add_domain_object(std::unique_ptr<IDomainObject>(sensor));
  }
  sensors.resize(0);  // handed over: only the pointers leave the list
  return result;
}

ParseResult SensorParserGeneric::parse_response(const zubsdk_lib::JSONNode&) { return ParseResult(); }

int32_t SensorParserGeneric::get_type() const { return CLASS_TYPE_SENSOR_PARSER_GENERIC; }

}  // namespace zubsdk
