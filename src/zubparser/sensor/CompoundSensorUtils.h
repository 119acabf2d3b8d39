// CompoundSensorUtils joins the sensors of one physical device into a
// CompoundSensor after a list of sensors has been read. The members of such
// a device carry unique ids that begin with the same 64-bit hardware address,
// written as eight hexadecimal pairs joined by colons
// ("11:22:33:44:55:66:77:88-02-0406"); that address text, letter case kept,
// is the grouping key and becomes the compound's name and identifier.
//
// Only the first parser_util::MAX_PATTERN_INPUT_LENGTH bytes of a unique id
// are searched: the unique id is bridge text of any length, and an address
// further in is not one a bridge writes.
//
// Stateless, so several threads may group lists at once (each its own list).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "src/domain/object/IDomainObject.h"
#include "src/domain/object/device/IDevice.h"
#include "src/domain/types/DomainType.h"
#include "support/std/Vector.h"

namespace zubsdk {

// The hardware-address expression (ECMAScript): its first capture group is
// the grouping key. The grouping finds that group, the leftmost match of the
// expression in the searched bytes, with a scan of its own rather than a
// regular-expression engine: the expression is kept as the definition the
// scan follows.
constexpr char compound_sensor_id_regular_expression[] = "(([A-Fa-f0-9]{2}[:]){7}[A-Fa-f0-9]{2}).*";

class CompoundSensorUtils {
 public:
  // What the grouping knows about one address while it walks the list.
  struct PotentialCompoundSensor {
    std::string key;                          // the address text: name and identifier of the compound
    bool grouped = false;                     // more than one sensor, or a known compound model
    bool known_compound_model = false;        // the catalogue names the first member's model compound
    uint64_t expected_count = 0;              // the catalogue's member count of that model
    DomainType type = DOMAIN_TYPE_COMPOUND_SENSOR;
    zubsdk_lib::Vector<IDevice*> members;     // the list's own objects, in the order met
  };

  // Keyed by the address text, ordered byte by byte.
  using PotentialCompoundSensorMap = std::map<std::string, PotentialCompoundSensor>;

  CompoundSensorUtils() = delete;

  // Replaces, in list (which owns its elements), the sensors that share an
  // address by one CompoundSensor each. Afterwards the list holds first the
  // elements that were not taken, in their earlier order (other objects,
  // sensors without configuration, without a set unique id or without an
  // address), then, in ascending key order, the new compounds and the lone
  // sensors of models that are not compound, put back unchanged. A compound
  // holds copies of its members; the taken members are deleted. A compound
  // is complete unless it is of a known compound model and has another
  // number of members than the catalogue expects; its known device count is
  // that number (0 for other models). A null list does nothing. Linear in
  // the list (plus the key ordering).
  static void construct_compound_sensors(zubsdk_lib::Vector<IDomainObject*>* list);

  // Takes object into map when it is a sensor whose configuration holds a set
  // unique id with an address in its first bytes: a new entry for a new
  // address (asking the catalogue whether the model is compound), or one
  // member more for a known one. True when taken (object still belongs to
  // the caller's list), false otherwise. Null arguments give false.
  static bool check_and_process_sensors(IDomainObject* object, PotentialCompoundSensorMap* map);
};

}  // namespace zubsdk
