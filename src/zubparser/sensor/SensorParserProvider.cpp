/*
 * Maps a sensor's type text to a family number and a family number to a new parser. Both steps use
 * one table, in which an entry's position is the family number as well as its search priority.
 * Nothing is cached here: each successful request makes another parser, and callers wanting to
 * reuse one keep it under its number.
 */
#include "src/zubparser/sensor/SensorParserProvider.h"

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/sensor/DaylightSensorParser.h"
#include "src/zubparser/sensor/GenericFlagSensorParser.h"
#include "src/zubparser/sensor/GenericStatusSensorParser.h"
#include "src/zubparser/sensor/GeofenceSensorParser.h"
#include "src/zubparser/sensor/HumiditySensorParser.h"
#include "src/zubparser/sensor/LightLevelSensorParser.h"
#include "src/zubparser/sensor/OpenCloseSensorParser.h"
#include "src/zubparser/sensor/PresenceSensorParser.h"
#include "src/zubparser/sensor/SwitchParser.h"
#include "src/zubparser/sensor/TemperatureSensorParser.h"

namespace zubsdk {

namespace {

using V = clip::Constants::Value;
using MakeParser = std::unique_ptr<AbstractSensorParser> (*)(BridgeConnectionType, const BridgeVersion*);

// Gives each parser class a plain function of the same signature, so that the constant table can
// hold function pointers. The returned pointer converts to the base class.
template <typename Parser>
std::unique_ptr<AbstractSensorParser> parser_provider_make(BridgeConnectionType connection_type, const BridgeVersion* version) {
  return std::make_unique<Parser>(connection_type, version);
}

// Pairs the text searched for with the function that makes the matching parser; the family number
// is not stored, as it is the entry's index.
struct FamilyWord {
  const char* word;
  MakeParser make_parser;
};

// Looked for in this order: the first word found decides.
constexpr FamilyWord FAMILY_WORDS[] = {
    {V::TEMPERATURE, parser_provider_make<TemperatureSensorParser>},   {V::HUMIDITY, parser_provider_make<HumiditySensorParser>},
    {V::DAYLIGHT, parser_provider_make<DaylightSensorParser>},         {V::LIGHT_LEVEL, parser_provider_make<LightLevelSensorParser>},
    {V::GENERIC_FLAG, parser_provider_make<GenericFlagSensorParser>},  {V::GENERIC_STATUS, parser_provider_make<GenericStatusSensorParser>},
    {V::PRESENCE, parser_provider_make<PresenceSensorParser>},         {V::GEOFENCE, parser_provider_make<GeofenceSensorParser>},
    {V::OPEN_CLOSE, parser_provider_make<OpenCloseSensorParser>},      {V::SWITCH, parser_provider_make<SwitchParser>},
};

}  // namespace

// The loop and range check below trust FAMILY_COUNT, and SensorParserGeneric sizes its array by
// it. An eleventh word stops the build until the count is 11 too.
static_assert(sizeof(FAMILY_WORDS) / sizeof(FAMILY_WORDS[0]) == SensorParserProvider::FAMILY_COUNT,
              "one word per family");

int SensorParserProvider::find_family(const std::string& type) {
  for (int family = 0; family < FAMILY_COUNT; ++family) {
    // A match anywhere in the text counts, so prefixes do not matter: "CLIPOpenClose" misses
    // entries 0 to 7 and returns 8.
    if (type.find(FAMILY_WORDS[family].word) != std::string::npos) {
      return family;
    }
  }
  return -1;
}

std::unique_ptr<AbstractSensorParser> SensorParserProvider::get_parser_of_family(int family,
                                                                                 BridgeConnectionType connection_type,
                                                                                 const BridgeVersion* version) {
  // Keeps the table index in range and also turns the -1 of find_family into a null parser.
  if (family < 0 || family >= FAMILY_COUNT) {
    return nullptr;
  }
  return FAMILY_WORDS[family].make_parser(connection_type, version);
}

std::unique_ptr<AbstractSensorParser> SensorParserProvider::get_parser(const std::string& type,
                                                                       BridgeConnectionType connection_type,
                                                                       const BridgeVersion* version) {
  // An unknown type needs no test here, since its -1 passes through to a null result.
  return get_parser_of_family(find_family(type), connection_type, version);
}

}  // namespace zubsdk
