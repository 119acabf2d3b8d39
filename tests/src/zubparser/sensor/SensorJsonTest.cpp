// Sensor JSON: the choice of family by type text, the framework's reading and
// writing rules, one table over the ten families (values read, keys written
// by option and sub type), a round trip of every family with ALL, and family
// parsers reused across parses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/object/device/DeviceSoftwareUpdate.h"
#include "src/domain/object/device/sensor/CompoundSensor.h"
#include "src/domain/object/device/sensor/environment/DaylightSensor.h"
#include "src/domain/object/device/sensor/environment/LightLevelSensor.h"
#include "src/domain/object/device/sensor/environment/TemperatureSensor.h"
#include "src/domain/object/device/sensor/generic/GenericFlagSensor.h"
#include "src/domain/object/device/sensor/generic/GenericStatusSensor.h"
#include "src/domain/object/device/sensor/presence/PresenceSensor.h"
#include "src/domain/object/device/sensor/switch/Switch.h"
#include "src/domain/object/error/ClipError.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/sensor/SensorParserGeneric.h"
#include "src/zubparser/sensor/SensorParserProvider.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "src/zubserializer/sensor/GenericFlagSensorSerializer.h"
#include "src/zubserializer/sensor/PresenceSensorSerializer.h"
#include "src/zubserializer/sensor/TemperatureSensorSerializer.h"
#include "test_support/ClipJson.h"
#include "test_support/TestSupport.h"
#include "test_support/domain/LargeBridgeText.h"
#include "test_support/domain/ModelSamples.h"

namespace zubsdk {
namespace {

using zub_test::json;
using zub_test::keys_of;
using zub_test::ModelSamples;
using zub_test::text_of;

// Builds a new parser on every call, so no state passes from one test to the next. In a chained
// call such as parser_of(type)->parse(json(text)), both the parser and the JSON node die at the
// end of the statement, so the tests that read the ParseResult afterwards rely on it borrowing
// from neither.
std::unique_ptr<IZubParser> parser_of(ZubParserType type) {
  return ZubParserProvider::get_parser(type, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
}

// The sensor node describes, read by the generic parser (the way every
// sensor of a bridge is read); null when it gives none.
std::unique_ptr<Sensor> read_sensor(const std::string& text, const std::string& id = "1") {
  // The ParseResult is a temporary here: the sensor is moved out to the caller and the errors are
  // thrown away with the rest. A test that wants to count errors has to call the parser itself and
  // keep the result.
  return parser_of(ZUB_PARSER_TYPE_SENSOR_GENERIC)->parse(json(text, id)).take_first_domain_object<Sensor>();
}

// The serializer is chosen from the object's runtime type, so a Sensor pointer that really holds a
// Switch is written by the switch rules. The result can be null, and write() checks for that.
std::unique_ptr<IZubSerializer> serializer_for(const IDomainObject& object) {
  return ZubSerializerProvider::get_serializer(ZubSerializerProviderUtil::get_serializer_type(&object), nullptr);
}

std::string write(const IDomainObject& object, SerializeOption option) {
  // With no serializer for the kind, the text "no serializer" comes back. It equals no expected
  // JSON, so the comparison in the test fails with a readable message and no null pointer is
  // followed.
  std::unique_ptr<IZubSerializer> serializer = serializer_for(object);
  return serializer == nullptr ? "no serializer" : text_of(serializer->serialize(&object, option));
}

// --- family choice ---------------------------------------------------------------

TEST(SensorParserProviderTest, TheFirstFamilyWordInTheOrderDecides) {
  // 1 << 20 gives 1048576 characters. Alone they hold no family word and must give no parser; with
  // "OpenClose" appended the word starts at offset 1048576 and must still be found, so the search
  // may not stop after a fixed length.
  const std::string megabyte(1 << 20, 'x');
  // Rows holding two family words pin the search order. "HumidityDaylight" expects 138, the number
  // of the plain humidity row, and not Daylight's 141; "LightLevelSwitch" expects 156 and not the
  // switch's 129. Adding a family word or moving one in the order can change these results without
  // touching the rows with a single word.
  const struct {
    // A std::string rather than a C string because two rows are built at run time from the long
    // text.
    std::string type;
    int32_t parser;  // ClassType, 0 for none
  } rows[] = {
      {"CLIPTemperature", 135},
      {"ZLLTemperatureSensor", 135},      // after a prefix, with a suffix
      {"SwitchPresence", 150},            // "Presence" is looked for before "Switch", wherever it stands
      {"PresenceGeofence", 150},
      {"HumidityDaylight", 138},
      {"LightLevelSwitch", 156},
      {"CLIPGenericStatus", 147},         // not the generic flag
      {"CLIPGenericFlag", 144},
      {"Daylight", 141},
      {"Geofence", 153},
      {"CLIPOpenClose", 132},
      {"ZGPSwitch", 129},
      {"CLIPHumidity", 138},
      {"ZLLPresence", 150},
      {"CLIPLightLevel", 156},
      {"temperature", 0},                 // letter case counts
      {"CLIPThermostat", 0},
      {"", 0},
      {megabyte, 0},
      {megabyte + "OpenClose", 132},
  };
  for (const auto& row : rows) {
    std::unique_ptr<AbstractSensorParser> parser =
        SensorParserProvider::get_parser(row.type, BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
    // A missing parser is mapped to 0, which lets one comparison cover found and not found. The
    // type is cut to 40 characters in the message so that a failing megabyte row does not flood
    // the log.
    EXPECT_EQ(parser == nullptr ? 0 : parser->get_type(), row.parser) << row.type.substr(0, 40);
  }
}

TEST(SensorParserGenericTest, SensorsWithoutAKnownTypeAreSkippedWithoutError) {
  // The seven texts cover a missing type, an empty one, one without a family word, null, an object
  // as type, and nodes that are no object at all. Each must end as success with zero objects and
  // zero errors, so a caller cannot tell a skipped sensor from an error by looking for one.
  for (const char* text : {R"({"name":"a"})", R"({"type":""})", R"({"type":"CLIPThermostat","name":"a"})",
                           R"({"type":null})", R"({"type":{"a":1}})", "[]", "5"}) {
    ParseResult result = parser_of(ZUB_PARSER_TYPE_SENSOR_GENERIC)->parse(json(text, "3"));
    EXPECT_TRUE(result.success) << text;
    EXPECT_EQ(result.get_domain_object_count(), 0u) << text;
    EXPECT_EQ(result.get_error_count(), 0u) << text;
  }
  // One unknown sensor must not end the reading of the collection. Member "1" is skipped without
  // leaving a gap, so index 0 holds the switch from "2" and index 1 the temperature sensor from
  // "3".
  ParseResult collection = parser_of(ZUB_PARSER_TYPE_SENSOR_GENERIC)
                               ->parse_collection(json(R"({"1":{"type":"CLIPThermostat"},"2":{"type":"CLIPSwitch"},
                                                          "3":{"type":"ZLLTemperature"}})"));
  ASSERT_EQ(collection.get_domain_object_count(), 2u);
  EXPECT_TRUE(collection.get_domain_objects()[0]->is_of_type(DOMAIN_TYPE_SWITCH));
  EXPECT_TRUE(collection.get_domain_objects()[1]->is_of_type(DOMAIN_TYPE_TEMPERATURE_SENSOR));
  EXPECT_EQ(parser_of(ZUB_PARSER_TYPE_SENSOR_GENERIC)->get_type(), 126);
}

// Identifiers and kinds of what a collection gave, in order.
std::string sensor_json_describe(const ParseResult& result) {
  // Gives one word per object, "identifier:type number", with the completeness added for
  // compounds. Comparing the single string checks the order, the identifiers and the kinds
  // together. Each object has to be a device with an identifier, because the cast result and the
  // identifier are used directly.
  std::string out;
  for (const IDomainObject* object : result.get_domain_objects()) {
    const auto* device = dynamic_cast<const IDevice*>(object);
    out += (out.empty() ? "" : " ") + std::string(device->get_identifier()->get()) + ":" +
           std::to_string(object->get_type());
    if (const auto* compound = dynamic_cast<const CompoundSensor*>(object)) {
      out += compound->is_complete() ? "(complete)" : "(incomplete)";
    }
  }
  return out;
}

TEST(SensorParserGenericTest, ABridgesSensorsAreReadThenGrouped) {
  std::unique_ptr<IZubParser> parser = parser_of(ZUB_PARSER_TYPE_SENSOR_GENERIC);
  // Every family once and one kind the model does not know (skipped); the
  // sensors with a hardware address go behind the others, in address order.
  ParseResult families = parser->parse_collection(json(zub_test::read_fixture("clip/sensors/sensors_all_families.json")));
  EXPECT_EQ(families.get_error_count(), 0u);
  // The number after the colon is the DomainType. The identifiers come as 1 3 5 6 8 9 and then 2 4
  // 7 10 11: both groups happen to run upwards, but the list as a whole does not follow the order
  // of the members' numbers.
  EXPECT_EQ(sensor_json_describe(families),
            "1:238 3:237 5:232 6:233 8:235 9:231 2:236 4:239 7:234 10:204 11:204");
  // The catalogue's compound model: three members of one address make a
  // complete compound, a lone member (its address in capitals: another key,
  // sorted first) an incomplete one; a switch with an address of its own
  // goes to the end unchanged.
  ParseResult compound = parser->parse_collection(
      json(zub_test::read_fixture("clip/sensors/sensors_compound_members.json")));
  // A compound's identifier is the shared hardware address, which has colons of its own; only the
  // last number, 257, is the type. Sorting is by character code, where 'E' (0x45) comes before 'e'
  // (0x65), so the address in capitals precedes the other although its last digits are higher.
  EXPECT_EQ(sensor_json_describe(compound),
            "25:231 02:00:5E:00:20:00:00:02:257(incomplete) 02:00:5e:00:20:00:00:01:257(complete) 26:204");
  // Error entries instead of sensors: only the errors.
  ParseResult errors = parser->parse_collection(json(zub_test::read_fixture("clip/answer_errors.json")));
  // An answer made of error entries must not yield half-filled sensors. The object count is
  // checked for zero and the error count just for being positive, so the fixture can gain entries
  // without breaking this.
  EXPECT_EQ(errors.get_domain_object_count(), 0u);
  EXPECT_GT(errors.get_error_count(), 0u);
}

TEST(SensorParserGenericTest, ALargeBridgesSensorsReadAsEveryFamilyAndItsCompoundDevices) {
  const zub_test::LargeBridgeSize size;
  const int devices = zub_test::LargeBridgeText::compound_sensor_device_count(size);
  // With no compound devices the count of complete compounds further down would be compared as 0
  // with 0 and prove nothing, so the test stops here in that case.
  ASSERT_GT(devices, 0);
  ParseResult result = parser_of(ZUB_PARSER_TYPE_SENSOR_GENERIC)
                           ->parse_collection(json(zub_test::LargeBridgeText::sensors(size).write()));
  // Each compound takes three sensors out of the list and puts one object in, a loss of two per
  // device. With 100 sensors and 10 compound devices, 100 - 2 * 10 = 80 objects would be expected.
  // A member that was left standing beside its compound would make the count too high.
  ASSERT_EQ(result.get_domain_object_count(), static_cast<std::size_t>(size.sensors - 2 * devices));
  std::set<DomainType> kinds;
  int complete_compounds = 0;
  for (const IDomainObject* object : result.get_domain_objects()) {
    kinds.insert(object->get_type());
    const auto* compound = dynamic_cast<const CompoundSensor*>(object);
    // The condition is a bool added as 0 or 1. An object counts only if it is a compound, reports
    // itself complete and really holds three devices, so a completeness flag set on a smaller
    // group is noticed.
    complete_compounds += compound != nullptr && compound->is_complete() && compound->get_devices_internal().size() == 3;
  }
  EXPECT_EQ(complete_compounds, devices);
  // Comparing whole sets fails both when a family is missing and when an unexpected kind turns up.
  // The ten families and the compound kind make eleven entries; how often a kind occurs plays no
  // part.
  EXPECT_EQ(kinds, (std::set<DomainType>{DOMAIN_TYPE_SWITCH, DOMAIN_TYPE_OPEN_CLOSE_SENSOR,
                                         DOMAIN_TYPE_GENERIC_FLAG_SENSOR, DOMAIN_TYPE_GENERIC_STATUS_SENSOR,
                                         DOMAIN_TYPE_PRESENCE_SENSOR, DOMAIN_TYPE_GEOFENCE_SENSOR,
                                         DOMAIN_TYPE_TEMPERATURE_SENSOR, DOMAIN_TYPE_HUMIDITY_SENSOR,
                                         DOMAIN_TYPE_DAYLIGHT_SENSOR, DOMAIN_TYPE_LIGHT_LEVEL_SENSOR,
                                         DOMAIN_TYPE_PRESENCE_LIGHT_LEVEL_TEMPERATURE_SENSOR}));
}

// --- the framework ------------------------------------------------------------------

TEST(SensorParserTest, CommonKeysIdentifierStateConfigurationAndSoftwareUpdate) {
  // In the JSON the name, model, manufacturer, unique id, software version and recycle flag stand
  // on the sensor itself, beside "config". The model keeps them in the configuration, which is why
  // the checks below read them from there.
  std::unique_ptr<Sensor> sensor = read_sensor(
      R"({"type":"ZLLPresence","name":"Hall","modelid":"KVT904","manufacturername":"Quillmoor",
          "uniqueid":"02:00:5e:00:00:00:00:07-02-0406","swversion":"6.1.1","recycle":false,
          "state":{"presence":true,"lastupdated":"2026-03-04T05:06:07"},
          "config":{"on":true,"reachable":true,"battery":90,"alert":"none","usertest":false,"url":"u",
                    "pending":["sensitivity"],"ledindication":true,"sensitivity":2,"sensitivitymax":4},
          "swupdate":{"state":"noupdates","lastinstall":"2026-01-02T03:04:05"}})",
      "7");
  ASSERT_NE(sensor, nullptr);
  ASSERT_TRUE(sensor->is_of_type(DOMAIN_TYPE_PRESENCE_SENSOR));
  EXPECT_STREQ(sensor->get_identifier()->get(), "7");
  EXPECT_EQ(sensor->get_sensor_sub_type(), SENSOR_SUB_TYPE_ZLL);
  // The cast proves that the state is the presence family's own class. A plain SensorState would
  // pass a null check but could not carry the "presence" value.
  const auto* state = dynamic_cast<const PresenceSensorState*>(sensor->get_state());
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(state->get_presence()->get());
  EXPECT_NE(state->get_last_updated(), nullptr);
  const auto* configuration = dynamic_cast<const PresenceSensorConfiguration*>(sensor->get_configuration());
  ASSERT_NE(configuration, nullptr);
  EXPECT_STREQ(configuration->get_name()->get(), "Hall");
  EXPECT_STREQ(configuration->get_model_id()->get(), "KVT904");
  EXPECT_STREQ(configuration->get_manufacturer_name()->get(), "Quillmoor");
  EXPECT_STREQ(configuration->get_unique_id()->get(), "02:00:5e:00:00:00:00:07-02-0406");
  EXPECT_STREQ(configuration->get_sw_version()->get(), "6.1.1");
  EXPECT_FALSE(configuration->get_recycle()->get());
  EXPECT_EQ(configuration->get_battery()->get(), 90);
  // For "alert" the text "none" is a value of its own and has to arrive as Alert::NONE in an
  // object that exists. That differs from "type", where "none" is read as an unset text.
  EXPECT_EQ(*configuration->get_alert(), clip::Alert::NONE);
  EXPECT_STREQ(configuration->get_url()->get(), "u");
  ASSERT_NE(configuration->get_pending(), nullptr);  // presence keeps its pending list
  EXPECT_TRUE(configuration->get_led_indication()->get());
  EXPECT_EQ(configuration->get_sensitivity()->get(), 2);
  EXPECT_EQ(configuration->get_maximum_sensitivity()->get(), 4);
  ASSERT_NE(sensor->get_device_software_update(), nullptr);
  EXPECT_NE(sensor->get_device_software_update()->get_last_install(), nullptr);
}

TEST(SensorParserTest, WithoutConfigTheSensorLevelTextsAreDropped) {
  std::unique_ptr<Sensor> sensor = read_sensor(
      R"({"type":"CLIPGenericFlag","name":"n","modelid":"m","manufacturername":"f","uniqueid":"u","swversion":"1",
          "recycle":true,"state":{"flag":true}})");
  ASSERT_NE(sensor, nullptr);
  // The sensor-level texts have no home without a configuration, and none is created to hold them.
  // The name is therefore null although the JSON has one. Code that reads a name must be ready for
  // this, while the state is delivered independently.
  EXPECT_EQ(sensor->get_configuration(), nullptr);
  EXPECT_EQ(sensor->get_name(), nullptr);
  EXPECT_NE(sensor->get_state(), nullptr);
}

TEST(SensorParserTest, IdentifierComesFromTheMemberName) {
  std::unique_ptr<Sensor> named = read_sensor(R"({"type":"CLIPSwitch"})", "7");
  ASSERT_NE(named, nullptr);
  EXPECT_STREQ(named->get_identifier()->get(), "7");
  std::unique_ptr<Sensor> unnamed = read_sensor(R"({"type":"CLIPSwitch"})", "");
  ASSERT_NE(unnamed, nullptr);
  // An empty member name gives no identifier object at all, rather than an identifier with an
  // empty text, so callers have to test the pointer before reading it.
  EXPECT_EQ(unnamed->get_identifier(), nullptr);
}

// A family parser reads whatever "type" says; null and "none" give an unset
// text, which names no sub type (the family's default stays).
TEST(SensorParserTest, AFamilyParserTakesAnUnsetTypeText) {
  for (const char* text : {R"({"type":null})", R"({"type":"none"})"}) {
    // The switch parser is asked directly because the generic parser could not choose a family
    // here: neither null nor "none" contains a family word, and the sensor would be skipped.
    std::unique_ptr<Switch> sensor =
        parser_of(ZUB_PARSER_TYPE_SWITCH)->parse(json(text, "3")).take_first_domain_object<Switch>();
    ASSERT_NE(sensor, nullptr) << text;
    // Two levels are kept apart. The type object exists because the key was present, but the text
    // inside it is null. When the key never appeared, as in the rename answer tested below,
    // get_sensor_type() itself is null.
    ASSERT_NE(sensor->get_sensor_type(), nullptr);
    EXPECT_EQ(sensor->get_sensor_type()->get(), nullptr);
    EXPECT_EQ(sensor->get_sensor_sub_type(), SENSOR_SUB_TYPE_UNKNOWN);
    // Both inputs are written as "none", so a JSON null does not survive a round trip as null;
    // what survives is the meaning "present but unset".
    EXPECT_EQ(write(*sensor, SERIALIZE_OPTION_CREATE), R"({"type":"none"})");
  }
}

TEST(SensorParserTest, ErrorsInsideASensorStayWithTheFamilyParserAndTheSensorIsDelivered) {
  const std::string text =
      R"({"type":"CLIPOpenClose","state":[{"error":{"type":7,"address":"/sensors/1/state","description":"x"}}],
          "config":{"on":true}})";
  ParseResult family = parser_of(ZUB_PARSER_TYPE_OPEN_CLOSE_SENSOR)->parse(json(text, "1"));
  // The error list replaces the state object, so the sensor comes out without a state but with its
  // configuration, and the error is reported beside it. A result can thus hold errors and a usable
  // sensor at once; checking the error count alone would throw the sensor away.
  EXPECT_EQ(family.get_error_count(), 1u);
  std::unique_ptr<Sensor> from_family = family.take_first_domain_object<Sensor>();
  ASSERT_NE(from_family, nullptr);
  EXPECT_EQ(from_family->get_state(), nullptr);
  EXPECT_NE(from_family->get_configuration(), nullptr);

  ParseResult generic = parser_of(ZUB_PARSER_TYPE_SENSOR_GENERIC)->parse(json(text, "1"));
  EXPECT_EQ(generic.get_error_count(), 0u);  // the generic parser drops them
  EXPECT_EQ(generic.get_domain_object_count(), 1u);
}

TEST(SensorParserTest, ChangeAnswers) {
  // A rename: the response, then a family sensor with the path's identifier
  // and no type.
  ParseResult rename = parser_of(ZUB_PARSER_TYPE_PRESENCE_SENSOR)
                           ->parse_response(json(R"([{"success":{"/sensors/5/name":"Hall"}}])"));
  // Two objects are delivered in a fixed order: the ClipResponse first, the sensor built from it
  // last. This is why the sensors in this test are fetched with take_last_domain_object, while the
  // response is read at index 0.
  ASSERT_EQ(rename.get_domain_object_count(), 2u);
  const auto* response = dynamic_cast<const ClipResponse*>(rename.get_domain_objects()[0]);
  ASSERT_NE(response, nullptr);
  EXPECT_STREQ(response->get_resource_name()->get(), "/sensors/5/name");
  EXPECT_STREQ(response->get_string_value()->get(), "Hall");
  std::unique_ptr<PresenceSensor> sensor = rename.take_last_domain_object<PresenceSensor>();
  ASSERT_NE(sensor, nullptr);
  // The identifier is cut from the path: "/sensors/5/name" gives "5". The last path part names the
  // value that changed, and here it ends up in the configuration, which is created just to carry
  // it.
  EXPECT_STREQ(sensor->get_identifier()->get(), "5");
  EXPECT_EQ(sensor->get_sensor_type(), nullptr);
  ASSERT_NE(sensor->get_configuration(), nullptr);
  EXPECT_STREQ(sensor->get_configuration()->get_name()->get(), "Hall");

  // Only errors: the errors and no sensor.
  ParseResult errors = parser_of(ZUB_PARSER_TYPE_PRESENCE_SENSOR)
                           ->parse_response(json(
                               R"([{"error":{"type":3,"address":"/sensors/5","description":"not available"}}])"));
  EXPECT_EQ(errors.get_domain_object_count(), 0u);
  EXPECT_EQ(errors.get_error_count(), 1u);

  // Family values in answers: "tholddark" is read, "configured" is not.
  ParseResult threshold = parser_of(ZUB_PARSER_TYPE_LIGHT_LEVEL_SENSOR_PARSER)
                              ->parse_response(json(R"([{"success":{"/sensors/9/config/tholddark":16000}}])"));
  // The path has one level more than the rename, "/sensors/9/config/tholddark". The value has to
  // reach the light level family's own configuration class, so the family parser is needed to
  // receive it.
  std::unique_ptr<LightLevelSensor> light_level = threshold.take_last_domain_object<LightLevelSensor>();
  ASSERT_NE(light_level, nullptr);
  const auto* levels = dynamic_cast<const LightLevelSensorConfiguration*>(light_level->get_configuration());
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->get_threshold_dark()->get(), 16000);

  ParseResult configured = parser_of(ZUB_PARSER_TYPE_DAYLIGHT_SENSOR)
                               ->parse_response(json(R"([{"success":{"/sensors/2/config/configured":true}}])"));
  std::unique_ptr<DaylightSensor> daylight = configured.take_last_domain_object<DaylightSensor>();
  ASSERT_NE(daylight, nullptr);
  const auto* daylight_configuration =
      dynamic_cast<const DaylightSensorConfiguration*>(daylight->get_configuration());
  // The sensor and its configuration are still created for a key that is not taken over. A
  // configuration being there is no proof that a value was read; the value's own pointer has to be
  // tested.
  ASSERT_NE(daylight_configuration, nullptr);
  EXPECT_EQ(daylight_configuration->is_configured(), nullptr);

  // A state change: the switch's button event.
  ParseResult button = parser_of(ZUB_PARSER_TYPE_SWITCH)
                           ->parse_response(json(R"([{"success":{"/sensors/4/state/buttonevent":34}}])"));
  std::unique_ptr<Switch> switch_sensor = button.take_last_domain_object<Switch>();
  ASSERT_NE(switch_sensor, nullptr);
  const auto* switch_state = dynamic_cast<const SwitchState*>(switch_sensor->get_state());
  ASSERT_NE(switch_state, nullptr);
  EXPECT_EQ(switch_state->get_button_event()->get(), 34);

  // The generic parser reads no change answers.
  ParseResult generic = parser_of(ZUB_PARSER_TYPE_SENSOR_GENERIC)
                            ->parse_response(json(R"([{"success":{"/sensors/5/name":"Hall"}}])"));
  EXPECT_TRUE(generic.success);
  // The counts cannot be negative, so a sum of 0 means that both are 0. The answer is accepted as
  // a success with nothing in it, which means a caller has to pick the family parser to get a
  // sensor from a change answer.
  EXPECT_EQ(generic.get_domain_object_count() + generic.get_error_count(), 0u);
}

TEST(CreateSensorResponseParserTest, TheNewSensorCarriesOnlyItsIdentifier) {
  std::unique_ptr<IZubParser> parser = parser_of(ZUB_PARSER_TYPE_CREATE_SENSOR_RESPONSE);
  ASSERT_NE(parser, nullptr);
  EXPECT_EQ(parser->get_type(), 160);
  ParseResult result = parser->parse_response(json(R"([{"success":{"id":"12"}}])"));
  std::unique_ptr<Sensor> sensor = result.take_last_domain_object<Sensor>();
  ASSERT_NE(sensor, nullptr);
  // The answer holds an id and no type text, so no family can be chosen and the object is a plain
  // DOMAIN_TYPE_SENSOR. A cast to a family class would give null here.
  EXPECT_EQ(sensor->get_type(), DOMAIN_TYPE_SENSOR);
  EXPECT_STREQ(sensor->get_identifier()->get(), "12");
  EXPECT_EQ(sensor->get_sensor_type(), nullptr);
  EXPECT_EQ(sensor->get_state(), nullptr);
  EXPECT_EQ(sensor->get_configuration(), nullptr);
  EXPECT_EQ(sensor->get_device_software_update(), nullptr);
}

// A configuration of family T holding only what set fills in, parented to a
// sensor of type text type (none: no parent).
template <typename SensorT>
std::unique_ptr<SensorT> sensor_with(const char* type, const std::function<void(SensorConfiguration*)>& set) {
  // The text and the configuration are locals that end with this function, so the helper depends
  // on both setters keeping copies. The values must be filled in before set_configuration, since
  // later changes to the local would not reach the sensor.
  auto sensor = std::make_unique<SensorT>();
  const clip::String text(type);
  sensor->set_sensor_type(&text);
  // Each family names its own configuration class as SensorT::Configuration, so the callback
  // receives the family's real class through the base pointer.
  typename SensorT::Configuration configuration;
  set(&configuration);
  sensor->set_configuration(&configuration);
  return sensor;
}

TEST(SensorSerializerTest, SubTypeRulesOfTheConfiguration) {
  const clip::Integer battery(80);
  const clip::Boolean yes(true);
  // The three values follow different rules, which is what makes the table telling: the battery
  // depends on the sub type only under UPDATE, and the other two need the ZLL sub type. The lambda
  // captures by reference, so both values have to outlive it.
  const auto fill = [&](SensorConfiguration* configuration) {
    configuration->set_battery(&battery);
    configuration->set_usertest(&yes);
    configuration->set_led_indication(&yes);
  };
  // Under UPDATE the sub types exclude each other: CLIP writes the battery alone, ZLL the other
  // two keys alone, ZGP nothing. CREATE writes the battery for CLIP and ZLL alike, and ALL adds
  // the ZLL keys to it. The text "null" in the last column stands for a "config" member that is
  // not there.
  const struct {
    const char* type;
    SerializeOption option;
    const char* config;
  } rows[] = {
      {"CLIPPresence", SERIALIZE_OPTION_UPDATE, R"({"battery":80})"},
      {"ZLLPresence", SERIALIZE_OPTION_UPDATE, R"({"usertest":true,"ledindication":true})"},
      {"ZGPPresence", SERIALIZE_OPTION_UPDATE, "null"},
      {"CLIPPresence", SERIALIZE_OPTION_CREATE, R"({"battery":80})"},
      {"ZLLPresence", SERIALIZE_OPTION_CREATE, R"({"battery":80})"},
      {"ZLLPresence", SERIALIZE_OPTION_DEFAULT, "null"},
      {"CLIPPresence", SERIALIZE_OPTION_ALL, R"({"battery":80})"},
      {"ZLLPresence", SERIALIZE_OPTION_ALL, R"({"battery":80,"usertest":true,"ledindication":true})"},
  };
  for (const auto& row : rows) {
    std::unique_ptr<PresenceSensor> sensor = sensor_with<PresenceSensor>(row.type, fill);
    std::unique_ptr<zubsdk_lib::JSONNode> node =
        PresenceSensorSerializer().serialize(sensor.get(), row.option);
    ASSERT_NE(node, nullptr);
    const zubsdk_lib::JSONNode* config = node->find("config");
    EXPECT_EQ(config == nullptr ? "null" : config->write(), row.config) << row.type << " option " << row.option;
    // The configuration alone is written for its parent's sub type.
    std::unique_ptr<zubsdk_lib::JSONNode> alone =
        PresenceSensorSerializer().serialize(sensor->get_configuration(), row.option);
    ASSERT_NE(alone, nullptr);
    const zubsdk_lib::JSONNode* alone_config = alone->find("config");
    EXPECT_EQ(alone_config == nullptr ? "null" : alone_config->write(), row.config);
  }
  // Without a parent sensor: sub type -1, so neither battery under UPDATE nor
  // the ZLL keys.
  PresenceSensorConfiguration orphan;
  fill(&orphan);
  EXPECT_EQ(text_of(PresenceSensorSerializer().serialize(&orphan, SERIALIZE_OPTION_UPDATE)), "{}");
  // CREATE does not ask for the sub type when it writes the battery, so the orphan keeps it here,
  // while UPDATE just above gave an empty object for the same values.
  EXPECT_EQ(text_of(PresenceSensorSerializer().serialize(&orphan, SERIALIZE_OPTION_CREATE)),
            R"({"config":{"battery":80}})");
}

TEST(SensorSerializerTest, MembersComeInTheirOrderAndAllWritesEmptyParts) {
  std::unique_ptr<PresenceSensor> full = ModelSamples::presence_sensor(1);
  // The type text is replaced because "usertest" and "ledindication" are written for the ZLL sub
  // type only; without it the full key list expected below could not appear.
  const clip::String zll("ZLLPresence");
  full->set_sensor_type(&zll);
  std::unique_ptr<zubsdk_lib::JSONNode> all = PresenceSensorSerializer().serialize(full.get(), SERIALIZE_OPTION_ALL);
  EXPECT_EQ(keys_of(all.get()), "type,swupdate,state,name,modelid,manufacturername,uniqueid,swversion,recycle,config");
  EXPECT_EQ(keys_of(all->find("config")), "on,reachable,battery,alert,usertest,ledindication,url,sensitivity,sensitivitymax");
  std::unique_ptr<zubsdk_lib::JSONNode> create =
      PresenceSensorSerializer().serialize(full.get(), SERIALIZE_OPTION_CREATE);
  EXPECT_EQ(keys_of(create.get()), "type,state,name,modelid,manufacturername,uniqueid,swversion,recycle,config");
  // Compared with ALL, five keys are gone: "reachable", "usertest", "ledindication" and
  // "sensitivitymax" from the configuration, and "swupdate" from the sensor.
  EXPECT_EQ(keys_of(create->find("config")), "on,battery,alert,url,sensitivity");
  std::unique_ptr<zubsdk_lib::JSONNode> update =
      PresenceSensorSerializer().serialize(full.get(), SERIALIZE_OPTION_UPDATE);
  EXPECT_EQ(keys_of(update.get()), "state,name,config");

  // Only "reachable": no "config" under DEFAULT; under ALL a config with it
  // and an empty state for a state that writes nothing.
  const clip::Boolean yes(true);
  std::unique_ptr<PresenceSensor> reachable_only =
      sensor_with<PresenceSensor>("CLIPPresence", [&](SensorConfiguration* c) { c->set_reachable(&yes); });
  PresenceSensorState empty_state;
  reachable_only->set_state(&empty_state);
  // Not even the type text is written under DEFAULT, although the sensor has one, and the empty
  // state leaves no member either. Only ALL shows that these parts exist.
  EXPECT_EQ(text_of(PresenceSensorSerializer().serialize(reachable_only.get(), SERIALIZE_OPTION_DEFAULT)), "{}");
  std::unique_ptr<zubsdk_lib::JSONNode> reachable_all =
      PresenceSensorSerializer().serialize(reachable_only.get(), SERIALIZE_OPTION_ALL);
  EXPECT_EQ(reachable_all->find("config")->write(), R"({"reachable":true})");
  EXPECT_EQ(reachable_all->find("state")->write(), "{}");

  // A configuration holding only "pending" writes nothing.
  SensorConfiguration::Pending pending;
  pending.add_owned(std::make_unique<clip::String>("on"));
  PresenceSensorConfiguration only_pending;
  only_pending.set_pending(&pending);
  // The configuration serializer itself reports "nothing written" as null. What becomes of that
  // null is decided one level up: a sensor written with ALL turns it into an empty object, and
  // with UPDATE it leaves the member out. Code that calls this serializer directly has to handle
  // the null.
  EXPECT_EQ(PresenceSensorSerializer().get_config_serializer()->serialize(&only_pending, SERIALIZE_OPTION_ALL),
            nullptr);
  // Within a sensor written with ALL it stands as an empty "config".
  std::unique_ptr<PresenceSensor> pending_only_sensor = sensor_with<PresenceSensor>(
      "CLIPPresence", [&](SensorConfiguration* c) { c->set_pending(&pending); });
  EXPECT_EQ(PresenceSensorSerializer().serialize(pending_only_sensor.get(), SERIALIZE_OPTION_ALL)->find("config")->write(),
            "{}");
  EXPECT_EQ(PresenceSensorSerializer().serialize(pending_only_sensor.get(), SERIALIZE_OPTION_UPDATE)->find("config"),
            nullptr);

  // Objects of no sensor kind give null.
  EXPECT_EQ(PresenceSensorSerializer().serialize(ModelSamples::light_state(1).get(), SERIALIZE_OPTION_ALL), nullptr);
  EXPECT_EQ(PresenceSensorSerializer().serialize(nullptr, SERIALIZE_OPTION_ALL), nullptr);
}

TEST(SensorSerializerTest, AStateWriterGivenAnotherFamilyWritesOnlyTheFrameworkPart) {
  std::unique_ptr<TemperatureSensor> temperature = ModelSamples::temperature_sensor(2);
  // The pointer is borrowed from the sensor, which therefore has to stay alive for the whole test.
  const IDomainObject* state = temperature->get_state();
  GenericFlagSensorSerializer flags;
  // The flag writer finds no flag in a temperature state, and the one framework key,
  // "lastupdated", is written under ALL but not under UPDATE. Nothing is left, so the result is
  // null and not an empty object.
  EXPECT_EQ(flags.get_state_serializer()->serialize(state, SERIALIZE_OPTION_UPDATE), nullptr);
  EXPECT_EQ(keys_of(flags.get_state_serializer()->serialize(state, SERIALIZE_OPTION_ALL).get()), "lastupdated");
  EXPECT_EQ(keys_of(TemperatureSensorSerializer().get_state_serializer()->serialize(state, SERIALIZE_OPTION_ALL).get()),
            "lastupdated,temperature");
}

// --- one table over the families --------------------------------------------------

// A sensor read from JSON and written back: what is read shows in what is
// written (null and "none" as "none", other JSON types converted, dropped
// keys missing), under each option, for the sub type its type text gives.
TEST(SensorFamilyJsonTest, ValuesReadAndKeysWrittenPerFamily) {
  // A row with a key in the body and none in the expected text is as important as the others: it
  // pins down what gets dropped. "lightlevel" goes out with UPDATE, for instance, but a state
  // holding only "dark" leaves no "state" member at all, and with "pending" dropped too the whole
  // sensor becomes {}.
  const struct {
    const char* type;
    const char* body;  // the sensor's "state" and "config"
    SerializeOption option;
    const char* written;  // the sensor written back (no name: only "state" and "config" members)
  } rows[] = {
      // temperature: null is unset and written "none"; a string number is converted; pending is dropped
      {"CLIPTemperature", R"("state":{"temperature":2150},"config":{"on":true,"battery":7,"pending":["x"]})",
       SERIALIZE_OPTION_UPDATE, R"({"state":{"temperature":2150},"config":{"on":true,"battery":7}})"},
      {"CLIPTemperature", R"("state":{"temperature":null},"config":{"on":"none"})", SERIALIZE_OPTION_UPDATE,
       R"({"state":{"temperature":"none"},"config":{"on":"none"}})"},
      {"ZLLTemperature", R"("state":{"temperature":"2150"},"config":{"battery":7,"ledindication":true,"pending":[]})",
       SERIALIZE_OPTION_UPDATE, R"({"state":{"temperature":2150},"config":{"ledindication":true}})"},
      // humidity
      {"CLIPHumidity", R"("state":{"humidity":4000},"config":{"usertest":true,"pending":["a"]})",
       SERIALIZE_OPTION_UPDATE, R"({"state":{"humidity":4000}})"},
      {"ZLLHumidity", R"("state":{"humidity":"none"},"config":{"usertest":true,"pending":["a"]})",
       SERIALIZE_OPTION_UPDATE, R"({"state":{"humidity":"none"},"config":{"usertest":true}})"},
      // daylight: sub type -1 whatever the text; "configured" only with ALL
      {"ZLLDaylight", R"("config":{"long":"1E","lat":"2N","sunriseoffset":30,"sunsetoffset":-30,"configured":true,
                                     "battery":5,"usertest":true,"ledindication":false})",
       SERIALIZE_OPTION_UPDATE, R"({"config":{"long":"1E","lat":"2N","sunriseoffset":30,"sunsetoffset":-30}})"},
      {"Daylight", R"("state":{"daylight":null},"config":{"configured":true,"long":null})", SERIALIZE_OPTION_ALL,
       R"({"type":"Daylight","swupdate":{"state":"notupdatable"},"state":{"daylight":"none"},"config":{"long":"none","configured":true}})"},
      // light level: "daylight" and "dark" only with ALL
      {"ZLLLightLevel", R"("state":{"lightlevel":12000,"daylight":true,"dark":false},"config":{"tholddark":16000,"tholdoffset":7000})",
       SERIALIZE_OPTION_UPDATE, R"({"state":{"lightlevel":12000},"config":{"tholddark":16000,"tholdoffset":7000}})"},
      {"ZLLLightLevel", R"("state":{"dark":true},"config":{"pending":["tholddark"]})", SERIALIZE_OPTION_UPDATE, "{}"},
      // switch: a button event is always set (null and "none" give 0); LED indication and pending dropped
      {"ZGPSwitch", R"("state":{"buttonevent":34},"config":{"ledindication":true,"on":true})", SERIALIZE_OPTION_UPDATE,
       R"({"state":{"buttonevent":34},"config":{"on":true}})"},
      {"ZGPSwitch", R"("state":{"buttonevent":null})", SERIALIZE_OPTION_UPDATE, R"({"state":{"buttonevent":0}})"},
      {"ZGPSwitch", R"("state":{"buttonevent":"none"})", SERIALIZE_OPTION_UPDATE, R"({"state":{"buttonevent":0}})"},
      {"ZLLSwitch", R"("config":{"ledindication":true,"usertest":false})", SERIALIZE_OPTION_UPDATE,
       R"({"config":{"usertest":false}})"},
      // generic flag and status; a boolean given as a number is converted
      {"CLIPGenericFlag", R"("state":{"flag":1},"config":{"url":"x","pending":["flag"]})", SERIALIZE_OPTION_UPDATE,
       R"({"state":{"flag":true},"config":{"url":"x"}})"},
      {"CLIPGenericStatus", R"("state":{"status":3})", SERIALIZE_OPTION_UPDATE, R"({"state":{"status":3}})"},
      {"CLIPGenericStatus", R"("state":{"status":null})", SERIALIZE_OPTION_CREATE,
       R"({"type":"CLIPGenericStatus","state":{"status":"none"}})"},
      // presence: "sensitivitymax" only with ALL
      {"ZLLPresence", R"("state":{"presence":false},"config":{"sensitivity":2,"sensitivitymax":4})",
       SERIALIZE_OPTION_CREATE, R"({"type":"ZLLPresence","state":{"presence":false},"config":{"sensitivity":2}})"},
      // geofence: sub type -1 after reading
      {"Geofence", R"("state":{"presence":true},"config":{"radius":50,"device":"phone","battery":1,"usertest":true})",
       SERIALIZE_OPTION_UPDATE, R"({"state":{"presence":true},"config":{"radius":50,"device":"phone"}})"},
      // open/close
      {"CLIPOpenClose", R"("state":{"open":"none"},"config":{"alert":"select","pending":["open"]})",
       SERIALIZE_OPTION_UPDATE, R"({"state":{"open":"none"},"config":{"alert":"select"}})"},
  };
  for (const auto& row : rows) {
    // The body is a list of members without outer braces and must not be empty, because a comma is
    // put before it. Type "ZGPSwitch" with the body "state":{"buttonevent":34} becomes
    // {"type":"ZGPSwitch","state":{"buttonevent":34}}.
    const std::string text = std::string(R"({"type":")") + row.type + "\"," + row.body + "}";
    std::unique_ptr<Sensor> sensor = read_sensor(text);
    ASSERT_NE(sensor, nullptr) << text;
    // The text is compared character by character, so member order counts as well as the values.
    // Rows with CREATE or ALL carry the type in front. The ALL row also shows a "swupdate" with
    // "notupdatable" that its input never had: it comes from the model, not from the JSON.
    EXPECT_EQ(write(*sensor, row.option), row.written) << text << " option " << row.option;
  }
}

// --- round trips -----------------------------------------------------------------------

// What a sensor written with ALL and read back cannot keep: the pending list
// (never written), the ZLL keys of other sub types, and what a family's
// configuration drops (the switch's LED indication).
void drop_what_is_not_written(Sensor* sensor) {
  // The changes are made on a clone, which the unique_ptr owns, and then set back on the sensor.
  // The clone ends with this function, so set_configuration has to copy it.
  std::unique_ptr<SensorConfiguration> configuration(sensor->get_configuration()->clone());
  configuration->set_pending(nullptr);
  if (sensor->get_sensor_sub_type() != SENSOR_SUB_TYPE_ZLL) {
    configuration->set_usertest(nullptr);
    configuration->set_led_indication(nullptr);
  }
  // This second step is needed for a ZLL switch: the branch above leaves its LED indication alone,
  // yet the switch family does not keep that value when it is read.
  if (sensor->is_of_type(DOMAIN_TYPE_SWITCH)) {
    configuration->set_led_indication(nullptr);
  }
  sensor->set_configuration(configuration.get());
}

TEST(SensorFamilyJsonTest, EveryFamilyWrittenWithAllReadsBackEqual) {
  std::vector<std::unique_ptr<Sensor>> samples;
  samples.push_back(ModelSamples::daylight_sensor(1));
  samples.push_back(ModelSamples::humidity_sensor(2));
  samples.push_back(ModelSamples::light_level_sensor(3));
  samples.push_back(ModelSamples::temperature_sensor(4));
  samples.push_back(ModelSamples::switch_sensor(5));
  samples.push_back(ModelSamples::generic_flag_sensor(6));
  samples.push_back(ModelSamples::generic_status_sensor(7));
  samples.push_back(ModelSamples::open_close_sensor(8));
  samples.push_back(ModelSamples::presence_sensor(9));
  samples.push_back(ModelSamples::geofence_sensor(10));
  for (std::unique_ptr<Sensor>& sample : samples) {
    // ZLL texts where the family follows its text, so the ZLL keys travel
    // too (a daylight or geofence sensor read from JSON has sub type -1).
    if (!sample->is_of_type(DOMAIN_TYPE_DAYLIGHT_SENSOR) && !sample->is_of_type(DOMAIN_TYPE_GEOFENCE_SENSOR)) {
      // A prefix leaves the family word in the text, so the generic parser still picks the same
      // family, and the sub type becomes ZLL. The new text has to be set before
      // drop_what_is_not_written runs, because that function decides by sub type what to remove.
      const std::string zll = std::string("ZLL") + sample->get_sensor_type()->get();
      const clip::String type(zll.c_str());
      sample->set_sensor_type(&type);
    }
    drop_what_is_not_written(sample.get());

    const std::string written = write(*sample, SERIALIZE_OPTION_ALL);
    // The identifier is not part of the written JSON; it is the member name in a collection. It is
    // handed over separately here, otherwise read_sensor would use its default "1" and the samples
    // with another identifier could not be equal.
    std::unique_ptr<Sensor> read = read_sensor(written, sample->get_identifier()->get());
    ASSERT_NE(read, nullptr) << written;
    EXPECT_EQ(read->get_type(), sample->get_type()) << written;
    EXPECT_TRUE(read->equals(*sample)) << written << "\nread back as\n" << write(*read, SERIALIZE_OPTION_ALL);
    // Equality of the objects could miss a difference that equals() does not look at. Writing the
    // second sensor and comparing the texts also catches changed key order or values that take
    // another form after one pass.
    EXPECT_EQ(write(*read, SERIALIZE_OPTION_ALL), written);
    // The sample writes every key its family has.
    EXPECT_NE(written.find("\"state\":{\"lastupdated\""), std::string::npos) << written;
  }
}

TEST(SensorFamilyJsonTest, AParserUsedTwiceStartsTheSecondParseCleared) {
  // The second text names the same family but has empty "state" and "config" objects. They have to
  // be present: without "config" there would be no configuration to examine, and any value found
  // in these empty parts can come only from the first parse.
  const struct {
    ZubParserType type;
    const char* first;
    const char* second;
  } rows[] = {
      {ZUB_PARSER_TYPE_DAYLIGHT_SENSOR,
       R"({"type":"Daylight","name":"a","state":{"daylight":true,"lastupdated":"2026-01-01T00:00:00"},
           "config":{"long":"1E","lat":"2N","sunriseoffset":1,"sunsetoffset":2,"configured":true,"on":true,"pending":["x"]}})",
       R"({"type":"Daylight","state":{},"config":{}})"},
      {ZUB_PARSER_TYPE_LIGHT_LEVEL_SENSOR_PARSER,
       R"({"type":"ZLLLightLevel","state":{"lightlevel":1,"dark":true,"daylight":false},"config":{"tholddark":3,"tholdoffset":4,"battery":9}})",
       R"({"type":"ZLLLightLevel","state":{},"config":{}})"},
      {ZUB_PARSER_TYPE_SWITCH, R"({"type":"ZLLSwitch","uniqueid":"u","state":{"buttonevent":34},"config":{"url":"x"}})",
       R"({"type":"ZLLSwitch","state":{},"config":{}})"},
      {ZUB_PARSER_TYPE_GEOFENCE_SENSOR,
       R"({"type":"Geofence","state":{"presence":true},"config":{"radius":5,"device":"d","alert":"lselect"}})",
       R"({"type":"Geofence","state":{},"config":{}})"},
  };
  for (const auto& row : rows) {
    // One parser serves both parses on purpose; calling parser_of twice would give two fresh
    // parsers and hide values left behind. The nodes are named "1" and "2" so that a leftover
    // identifier shows up as well.
    std::unique_ptr<IZubParser> parser = parser_of(row.type);
    ParseResult first = parser->parse(json(row.first, "1"));
    ParseResult second = parser->parse(json(row.second, "2"));
    std::unique_ptr<Sensor> sensor = second.take_first_domain_object<Sensor>();
    ASSERT_NE(sensor, nullptr) << row.second;
    // Nothing of the first parse reached the second sensor.
    EXPECT_TRUE(sensor->get_state()->is_empty()) << row.first;
    // An empty configuration also covers the sensor-level texts, since these are stored in it: the
    // name from the daylight row or the unique id from the switch row would make this check fail.
    EXPECT_TRUE(sensor->get_configuration()->is_empty()) << row.first;
    EXPECT_STREQ(sensor->get_identifier()->get(), "2");
  }
}

}  // namespace
}  // namespace zubsdk
