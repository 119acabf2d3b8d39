// parser_util holds what every parser uses to read CLIP JSON:
// - key tables, which bind a JSON member name to a setter and the parser
//   member that stores the converted value, and the walk that applies one to
//   a JSON object;
// - one converter per CLIP value type, with the reading maps of the CLIP
//   enumeration texts;
// - the walk over "success" and "error" entries of an answer;
// - the path routines that cut identifiers and keys out of answer paths;
// - merging of results and the quoting of bridge text in log lines.
//
// Conversion rules shared by the converters: a JSON null and the text "none"
// read as an unset value; a value of another JSON type is converted by the
// JSON tree's own conversion, not refused; unreadable enumeration texts and
// dates are logged (error, core) and give null (the attribute stays absent).
// Converters return the new value held for the caller, or an empty holder.
//
// Everything here is stateless or constant data (the maps are views over the
// enumeration tables), so any thread may call it; a key table's storage
// belongs to one parser and so to one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/domain/object/ClipResponse.h"
#include "src/domain/types/clip/Array.h"
#include "src/domain/types/clip/Boolean.h"
#include "src/domain/types/clip/Date.h"
#include "src/domain/types/clip/Double.h"
#include "src/domain/types/clip/DoublePair.h"
#include "src/domain/types/clip/Enumeration.h"
#include "src/domain/types/clip/EnumerationTextMap.h"
#include "src/domain/types/clip/Held.h"
#include "src/domain/types/clip/Integer.h"
#include "src/domain/types/clip/String.h"
#include "src/domain/types/clip/enumeration/Alert.h"
#include "src/domain/types/clip/enumeration/BridgeBackupErrorCode.h"
#include "src/domain/types/clip/enumeration/BridgeBackupStatus.h"
#include "src/domain/types/clip/enumeration/ButtonEvent.h"
#include "src/domain/types/clip/enumeration/ClipConditionOperator.h"
#include "src/domain/types/clip/enumeration/ColorMode.h"
#include "src/domain/types/clip/enumeration/ConnectionState.h"
#include "src/domain/types/clip/enumeration/DeviceSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/Effect.h"
#include "src/domain/types/clip/enumeration/ErrorType.h"
#include "src/domain/types/clip/enumeration/GroupClass.h"
#include "src/domain/types/clip/enumeration/GroupType.h"
#include "src/domain/types/clip/enumeration/LightMode.h"
#include "src/domain/types/clip/enumeration/PortalConnectionState.h"
#include "src/domain/types/clip/enumeration/ProxyMode.h"
#include "src/domain/types/clip/enumeration/ResourceLinkType.h"
#include "src/domain/types/clip/enumeration/RuleStatus.h"
#include "src/domain/types/clip/enumeration/ScheduleStatus.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateType.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateStateV1.h"
#include "src/domain/types/clip/enumeration/SystemSoftwareUpdateVersionType.h"
#include "src/zubparser/IZubParser.h"
#include "src/zubparser/ParseResult.h"
#include "support/json/JSONNode.h"

namespace zubsdk {
namespace parser_util {

using zubsdk_lib::JSONNode;

using DeviceSoftwareUpdateState = clip::Enumeration<clip::DeviceSoftwareUpdateStateType>;
using SystemSoftwareUpdateState = clip::Enumeration<clip::SystemSoftwareUpdateStateType>;
using SystemSoftwareUpdateVersion = clip::Enumeration<clip::SystemSoftwareUpdateVersionType>;

// --- limits and log quoting ---------------------------------------------------

// The most bytes of bridge text a log line quotes.
constexpr std::size_t MAX_QUOTED_LENGTH = 1024;
// Longer bridge text never reaches a regular expression or a time-pattern
// reader: it counts as no match.
constexpr std::size_t MAX_PATTERN_INPUT_LENGTH = 1024;

// Bridge text made fit for a log line: at most MAX_QUOTED_LENGTH bytes, cut
// at a character boundary and followed by "..." when cut; control characters
// written as \n, \r, \t or \u00XX. Every line of the parsers that quotes
// bridge text goes through it.
std::string quote_for_log(std::string_view text);

// The text "null". Nothing in the library reads it.
extern const char* const VALUE_NULL;

// --- key tables -----------------------------------------------------------------

// Storage of one attribute of a parser: the value of the last parse, held by
// the parser, empty while absent.
template <typename T>
using Storage = clip::Held<T>;

template <typename T>
using Setter = T* (*)(Storage<T>* storage, const JSONNode& value);

template <typename T>
using ResponseSetter = std::unique_ptr<ClipResponse> (*)(Storage<T>* storage, const JSONNode& member);

// One entry of a key table: a setter and the storage it fills. The storage
// is borrowed: it is a member of the parser that owns the table.
class SetterFunctionWithClipStorage {
 public:
  template <typename T>
  SetterFunctionWithClipStorage(Setter<T> setter, Storage<T>* storage)
      : _invoke(&invoke<T>), _setter(reinterpret_cast<void (*)()>(setter)), _storage(storage) {}

  // Reads value into the storage.
  void operator()(const JSONNode& value) const { _invoke(_setter, _storage, value); }

 private:
  template <typename T>
  static void invoke(void (*setter)(), void* storage, const JSONNode& value) {
    reinterpret_cast<Setter<T>>(setter)(static_cast<Storage<T>*>(storage), value);
  }

  void (*_invoke)(void (*)(), void*, const JSONNode&);
  void (*_setter)();
  void* _storage;
};

// One entry of a table that reads success entries: the setter also answers a
// ClipResponse named after the member.
class SetterFunctionWithClipStorageReturnResponse {
 public:
  template <typename T>
  SetterFunctionWithClipStorageReturnResponse(ResponseSetter<T> setter, Storage<T>* storage)
      : _invoke(&invoke<T>), _setter(reinterpret_cast<void (*)()>(setter)), _storage(storage) {}

  // Reads member's value into the storage; the response is the caller's.
  std::unique_ptr<ClipResponse> operator()(const JSONNode& member) const { return _invoke(_setter, _storage, member); }

 private:
  template <typename T>
  static std::unique_ptr<ClipResponse> invoke(void (*setter)(), void* storage, const JSONNode& member) {
    return reinterpret_cast<ResponseSetter<T>>(setter)(static_cast<Storage<T>*>(storage), member);
  }

  std::unique_ptr<ClipResponse> (*_invoke)(void (*)(), void*, const JSONNode&);
  void (*_setter)();
  void* _storage;
};

// A table from the JSON member name to its entry, walked in byte order of
// the names. Built like a map: a name filed a second time keeps its first
// entry. The entries lie in one array, each with its name's length and first
// eight bytes as one integer, and a small hash index over those finds a
// member's entry with integer compares, reading the name's bytes only past
// the eighth.
class KeyTable {
 public:
  struct Entry {
    Entry(std::string key, SetterFunctionWithClipStorage setter);

    std::string key;
    SetterFunctionWithClipStorage setter;
    std::uint64_t head;  // the key's first eight bytes (head_of)
  };

  KeyTable() = default;
  // The rows in any order.
  KeyTable(std::initializer_list<std::pair<std::string, SetterFunctionWithClipStorage>> rows);

  // Files setter under key, unless key is filed already.
  void emplace(std::string key, SetterFunctionWithClipStorage setter);
  // The place of key's entry among begin()..end(), or size() when there is
  // none.
  std::size_t index_of(std::string_view key) const;
  // The entry of key, or null. Valid until the table changes.
  const Entry* find(std::string_view key) const;

  const Entry* begin() const { return _entries.data(); }
  const Entry* end() const { return _entries.data() + _entries.size(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  // The first eight bytes of text (fewer when it is shorter) as one integer,
  // the rest zero: two texts of one length up to eight bytes are equal
  // exactly when their heads are.
  static std::uint64_t head_of(std::string_view text);

 private:
  // The slot of the index where a key of this head and length is looked for
  // first; index_mask is its size minus one.
  static std::size_t slot_of(std::uint64_t head, std::size_t length, std::size_t index_mask);
  void rebuild_index();

  std::vector<Entry> _entries;  // by key, in byte order
  // Open addressing: an entry's place + 1, or 0 for a free slot; at least
  // twice as many slots as entries, so that a search always ends.
  std::vector<std::uint32_t> _index;
};

using ResponseKeyTable = std::map<std::string, SetterFunctionWithClipStorageReturnResponse, std::less<>>;

// One field of a parser that reads both objects and change answers: its key,
// the setter of the object table, the setter of the answer table and the
// storage both fill. A null setter leaves the field out of that table (the
// bridge sends it on one side only). The storage is borrowed as in the
// tables.
class TableField {
 public:
  template <typename T>
  TableField(const char* key, typename std::common_type<Setter<T>>::type setter,
             typename std::common_type<ResponseSetter<T>>::type response_setter, Storage<T>* storage)
      : _key(key) {
    if (setter != nullptr) {
      _object_entry.emplace(setter, storage);
    }
    if (response_setter != nullptr) {
      _answer_entry.emplace(response_setter, storage);
    }
  }

  // Files the field in the tables it has a setter for.
  void add_to(KeyTable* object_table, ResponseKeyTable* answer_table) const;

 private:
  const char* _key;
  std::optional<SetterFunctionWithClipStorage> _object_entry;
  std::optional<SetterFunctionWithClipStorageReturnResponse> _answer_entry;
};

// Builds a parser's two tables from one row per field.
void add_table_fields(KeyTable* object_table, ResponseKeyTable* answer_table,
                      std::initializer_list<TableField> fields);

// The walk: for each key of table in order, the node's first member of that
// name (case matters), when there is one, goes to the entry's setter. Other
// members are ignored; keys without a member leave their storage as it is.
// A node that is not an object sets nothing.
void parse(const KeyTable& table, const JSONNode& node);

// The member name of node read by to_string; null when there is no member.
std::unique_ptr<clip::String> parse_string_attribute(const char* name, const JSONNode& node);

// ORs the success flags into target, then appends source's objects and
// errors; source is left empty.
void merge_results(ParseResult&& source, ParseResult* target);

// --- paths ------------------------------------------------------------------------

// The key a response path addresses: n = 0 the whole path; n = -1 the last
// component (the whole path without "/"); n > 0 the path without its first n
// components (a leading "/" skipped; "" when there are too few). n below -1
// gives "".
std::string get_key_from_path(std::string_view path, int n);

// The text between the second and third "/" (or from the second "/" to the
// end): /lights/1/state/on gives 1, /lights gives "", and a text without "/"
// is returned whole.
std::string id_from_path(std::string_view path);

// --- converters ---------------------------------------------------------------------

Storage<clip::Boolean> to_boolean(const JSONNode& node);
// The low 32 bits of the number.
Storage<clip::Integer> to_integer(const JSONNode& node);
Storage<clip::Double> to_double(const JSONNode& node);
// A string's value; a number's literal text; "true"/"false"; "" for objects
// and arrays.
Storage<clip::String> to_string(const JSONNode& node);
Storage<clip::ErrorType> to_error_type(const JSONNode& node);
// Null for a number outside 0..3.
Storage<clip::SystemSoftwareUpdateStateV1> to_bridge_software_update_state(const JSONNode& node);
// "%Y-%m-%dT%H:%M:%S" in UTC, else "%m/%d/%Y%T%H:%M:%S"; neither: logged,
// null.
Storage<clip::Date> to_date(const JSONNode& node);
// Exactly two elements (array elements or object members), each by
// to_double; anything else an unset pair.
Storage<clip::DoublePair> to_double_pair(const JSONNode& node);
// At least one element, each by to_string; anything else (an empty array
// included) an unset array.
Storage<clip::Array<clip::String>> to_string_array(const JSONNode& node);

// Map converters: JSON null reads as the map's null member (or unset where it
// has none); any other node's text is looked up; a miss is logged and gives
// null.
Storage<clip::Alert> to_alert(const JSONNode& node);
Storage<clip::ColorMode> to_color_mode(const JSONNode& node);
Storage<clip::Effect> to_effect(const JSONNode& node);
Storage<clip::GroupType> to_group_type(const JSONNode& node);
Storage<clip::GroupClass> to_group_class(const JSONNode& node);
Storage<clip::ProxyMode> to_proxy_mode(const JSONNode& node);
Storage<clip::LightMode> to_light_mode(const JSONNode& node);
Storage<clip::PortalConnectionState> to_portal_connection_state(const JSONNode& node);
Storage<clip::ScheduleStatus> to_schedule_status(const JSONNode& node);
Storage<clip::RuleStatus> to_rule_status(const JSONNode& node);
Storage<clip::ClipConditionOperator> to_clip_operator(const JSONNode& node);
Storage<clip::BridgeBackupStatus> to_bridge_backup_status(const JSONNode& node);
Storage<clip::ResourceLinkType> to_resource_link_type(const JSONNode& node);
Storage<clip::ConnectionState> to_connection_state(const JSONNode& node);
// Null and unknown texts (logged) read as UNKNOWN, set.
Storage<DeviceSoftwareUpdateState> to_device_software_update_state(const JSONNode& node);
// Null reads as unset; an unknown text is logged and gives null.
Storage<SystemSoftwareUpdateState> to_system_software_update_state(const JSONNode& node);
Storage<SystemSoftwareUpdateVersion> to_system_software_update_version(const JSONNode& node);

// --- setters: convert, store (replacing what the storage held), answer the
// stored value (owned by the storage) -----------------------------------------------

clip::Boolean* set_boolean(Storage<clip::Boolean>* storage, const JSONNode& value);
clip::Integer* set_integer(Storage<clip::Integer>* storage, const JSONNode& value);
clip::Double* set_double(Storage<clip::Double>* storage, const JSONNode& value);
clip::DoublePair* set_double_pair(Storage<clip::DoublePair>* storage, const JSONNode& value);
clip::Effect* set_effect(Storage<clip::Effect>* storage, const JSONNode& value);
clip::GroupType* set_group_type(Storage<clip::GroupType>* storage, const JSONNode& value);
clip::GroupClass* set_group_class(Storage<clip::GroupClass>* storage, const JSONNode& value);
clip::ProxyMode* set_proxy_mode(Storage<clip::ProxyMode>* storage, const JSONNode& value);
clip::LightMode* set_light_mode(Storage<clip::LightMode>* storage, const JSONNode& value);
clip::ErrorType* set_error_type(Storage<clip::ErrorType>* storage, const JSONNode& value);
clip::ResourceLinkType* set_resource_link_type(Storage<clip::ResourceLinkType>* storage, const JSONNode& value);
clip::ConnectionState* set_connection_state(Storage<clip::ConnectionState>* storage, const JSONNode& value);
clip::SystemSoftwareUpdateStateV1* set_bridge_software_update_state(Storage<clip::SystemSoftwareUpdateStateV1>* storage,
                                                                     const JSONNode& value);
clip::Alert* set_alert(Storage<clip::Alert>* storage, const JSONNode& value);
clip::ColorMode* set_colormode(Storage<clip::ColorMode>* storage, const JSONNode& value);
clip::PortalConnectionState* set_portal_connection_state(Storage<clip::PortalConnectionState>* storage,
                                                         const JSONNode& value);
clip::ScheduleStatus* set_schedule_status(Storage<clip::ScheduleStatus>* storage, const JSONNode& value);
clip::RuleStatus* set_rule_status(Storage<clip::RuleStatus>* storage, const JSONNode& value);
clip::ClipConditionOperator* set_clip_operator(Storage<clip::ClipConditionOperator>* storage, const JSONNode& value);
clip::Date* set_date(Storage<clip::Date>* storage, const JSONNode& value);
clip::String* set_string(Storage<clip::String>* storage, const JSONNode& value);
clip::Array<clip::String>* set_string_array(Storage<clip::Array<clip::String>>* storage, const JSONNode& value);
clip::BridgeBackupStatus* set_bridge_backup_status(Storage<clip::BridgeBackupStatus>* storage, const JSONNode& value);
DeviceSoftwareUpdateState* set_device_software_update_state(Storage<DeviceSoftwareUpdateState>* storage,
                                                            const JSONNode& value);
SystemSoftwareUpdateState* set_system_software_update_state(Storage<SystemSoftwareUpdateState>* storage,
                                                            const JSONNode& value);
SystemSoftwareUpdateVersion* set_system_software_update_version(Storage<SystemSoftwareUpdateVersion>* storage,
                                                                const JSONNode& value);
// The node's integer (low 32 bits); null reads as 0.
clip::ButtonEvent* set_buttonevent(Storage<clip::ButtonEvent>* storage, const JSONNode& value);
clip::BridgeBackupErrorCode* set_bridge_backup_error_code(Storage<clip::BridgeBackupErrorCode>* storage,
                                                          const JSONNode& value);
// An object or array kept as its compact JSON text; any other value "".
clip::String* set_json_string(Storage<clip::String>* storage, const JSONNode& value);
// When the value has a member "available", its integer; otherwise the storage
// is left as it is (and the answer is what it holds).
clip::Integer* set_available_capability(Storage<clip::Integer>* storage, const JSONNode& value);

// --- response setters: the setter of the same stem, then a new response
// named after the member (the success path) with a copy of the stored value
// (no value when the setter stored none) ------------------------------------------------

std::unique_ptr<ClipResponse> set_boolean_get_response(Storage<clip::Boolean>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_integer_get_response(Storage<clip::Integer>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_double_pair_get_response(Storage<clip::DoublePair>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_effect_get_response(Storage<clip::Effect>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_group_class_get_response(Storage<clip::GroupClass>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_proxy_mode_get_response(Storage<clip::ProxyMode>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_light_mode_get_response(Storage<clip::LightMode>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_portal_connection_state_get_response(Storage<clip::PortalConnectionState>* storage,
                                                                       const JSONNode& member);
std::unique_ptr<ClipResponse> set_schedule_status_get_response(Storage<clip::ScheduleStatus>* storage,
                                                               const JSONNode& member);
std::unique_ptr<ClipResponse> set_rule_status_get_response(Storage<clip::RuleStatus>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_bridge_software_update_state_get_response(
    Storage<clip::SystemSoftwareUpdateStateV1>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_alert_get_response(Storage<clip::Alert>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_colormode_get_response(Storage<clip::ColorMode>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_buttonevent_get_response(Storage<clip::ButtonEvent>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_date_get_response(Storage<clip::Date>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_string_get_response(Storage<clip::String>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_string_array_get_response(Storage<clip::Array<clip::String>>* storage,
                                                            const JSONNode& member);
// A response of the string kind.
std::unique_ptr<ClipResponse> set_json_string_get_response(Storage<clip::String>* storage, const JSONNode& member);
std::unique_ptr<ClipResponse> set_bridge_backup_status_get_response(Storage<clip::BridgeBackupStatus>* storage,
                                                                    const JSONNode& member);

// --- the walk over an answer's entries ------------------------------------------------

// Reads an answer of "success" and "error" entries (an array; an object is
// walked member by member) into a result of ClipResponse objects and
// ClipError errors, each in entry order; success stays true.
// - table: response setters by key, or null. A success member's key is
//   get_key_from_path(its name, key_depth); a key found in the table reads
//   the value into the caller's storage and gives the response. The key "id"
//   gives a string response "id" holding id_from_path of the value (unset for
//   null or "none").
// - error_parser: reads the "error" entries (borrowed). Without one an error
//   entry fails the result with the same line as ZubParser's error check.
// - identifier: when not null, receives id_from_path of the first success
//   path with a non-empty key (the caller owns it).
// - keep_unmatched: a success member that gave no response becomes a string
//   response of its name and its value's text (objects and arrays as compact
//   JSON).
// Empty or scalar elements and entries whose first member is neither
// "success" nor "error" are logged and skipped; only the first member of an
// entry counts.
ParseResult parse_response(const ResponseKeyTable* table, IZubParser* error_parser, const JSONNode& node,
                           int key_depth, Storage<clip::String>* identifier, bool keep_unmatched);

// --- reading maps: CLIP text -> member -----------------------------------------------

extern const clip::EnumerationReadingMap<clip::Alert> alert_map;
extern const clip::EnumerationReadingMap<clip::ColorMode> color_mode_map;
extern const clip::EnumerationReadingMap<clip::Effect> effect_map;
extern const clip::EnumerationReadingMap<clip::GroupType> group_type_map;
extern const clip::EnumerationReadingMap<clip::GroupClass> group_class_map;
extern const clip::EnumerationReadingMap<clip::ProxyMode> proxy_mode_map;
extern const clip::EnumerationReadingMap<clip::LightMode> light_mode_map;
extern const clip::EnumerationReadingMap<clip::PortalConnectionState> portal_connection_state_map;
extern const clip::EnumerationReadingMap<clip::ScheduleStatus> schedule_status_map;
extern const clip::EnumerationReadingMap<clip::RuleStatus> rule_status_map;
extern const clip::EnumerationReadingMap<clip::ClipConditionOperator> clip_operator_map;
extern const clip::EnumerationReadingMap<clip::BridgeBackupStatus> bridge_backup_status_map;
extern const clip::EnumerationReadingMap<clip::ResourceLinkType> resource_link_type_map;
extern const clip::EnumerationReadingMap<clip::ConnectionState> connection_state_map;
// The three update maps give the member's number; null reads as UNKNOWN for
// the device state and as unset for the other two.
extern const clip::EnumerationReadingMap<DeviceSoftwareUpdateState> device_software_update_state_map;
extern const clip::EnumerationReadingMap<SystemSoftwareUpdateState> system_software_update_state_map;
extern const clip::EnumerationReadingMap<SystemSoftwareUpdateVersion> system_software_update_version_map;

}  // namespace parser_util
}  // namespace zubsdk
