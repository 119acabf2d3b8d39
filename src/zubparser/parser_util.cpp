/*
 * Converts JSON from the bridge into held clip values and walks whole objects and answers by key.
 * For an object, parse matches members against a KeyTable and runs the setter of each key found; a
 * setter converts the node and replaces what its storage held. For an answer list, parse_response
 * cuts a key out of each changed path, runs the matching response setter and collects the
 * responses and errors in one ParseResult. The converters tell two outcomes apart: a held but
 * unset value for null or "none", and an empty storage for text that could not be resolved. The
 * reading maps at the end decide what null means for each enumeration.
 */
#include "src/zubparser/parser_util.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/domain/types/clip/Constants.h"
#include "support/date/DateFormatter.h"
#include "support/json/Utf8.h"
#include "support/logging/Log.h"
#include "support/std/Vector.h"

namespace zubsdk {
namespace parser_util {

namespace {

// What a JSON null reads as where it is a set member without a static object.
const DeviceSoftwareUpdateState DEVICE_SOFTWARE_UPDATE_STATE_UNKNOWN{clip::DEVICE_SOFTWARE_UPDATE_STATE_TYPE_UNKNOWN};

// to_date tries this form only after the default one has failed.
constexpr const char SECOND_DATE_FORMAT[] = "%m/%d/%Y%T%H:%M:%S";

// The bridge's text passes through quote_for_log, so control characters in it cannot break up the
// log line and its length is bounded.
void log_parser_util_error(const char* message, std::string_view bridge_text) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE << message
                       << quote_for_log(bridge_text) << zubsdk_lib::log::endl;
}

// The CLIP text for an unset value, compared by length first.
constexpr std::string_view NONE_TEXT = clip::Constants::Value::NONE;

// The common rule for every value: null and the text "none" read as unset.
bool reads_as_unset(const JSONNode& node) {
  return node.is_null() || (node.is_string() && node.string_value() == NONE_TEXT);
}

// The text of a member that reads as set; nothing otherwise.
std::optional<std::string> text_unless_none(const JSONNode& node) {
  if (reads_as_unset(node)) {
    return std::nullopt;
  }
  return node.as_string();
}

// The common rule: null and "none" give an unset T, anything else make().
template <typename T, typename Make>
Storage<T> get_object(const JSONNode& node, Make make) {
  // The result is a held T without a value, not an empty storage, so callers can tell "read as
  // unset" from "could not be read". make runs only for a set value.
  if (reads_as_unset(node)) {
    return clip::make_held<T>();
  }
  return make();
}

// A clone of the member the node's text names; null reads as the map's null
// member (unset without one); a miss is logged and gives null.
template <typename E>
Storage<E> get_object_from_map(const clip::EnumerationReadingMap<E>& map, const JSONNode& node) {
  // Only a JSON null takes this path. The text "none" is looked up like any other text, so it
  // gives whatever member the map files under it.
  if (node.is_null()) {
    const E* null_member = map.get_null_member();
    return null_member != nullptr ? clip::held_copy_of(null_member) : clip::make_held<E>();
  }
  const std::string text = node.as_string();
  const clip::EnumerationMember<E>* entry = map.find(text);
  if (entry == nullptr) {
    log_parser_util_error("ParserUtil::get_object_from_map: Could not find map entry to resolve ", text);
    // The empty storage replaces an earlier value when it comes back through a setter, so an
    // unknown text does not leave the old member standing.
    return nullptr;
  }
  return clip::held_copy_of(entry->member);
}

// The same for the maps that give a number: an Enumeration of it. A miss is
// logged and reads as the null member where the map has one.
template <typename E>
Storage<E> get_object_from_simple_map(const clip::EnumerationReadingMap<E>& map, const JSONNode& node) {
  const E* null_member = map.get_null_member();
  if (node.is_null()) {
    return null_member != nullptr ? clip::held_copy_of(null_member) : clip::make_held<E>();
  }
  const std::string text = node.as_string();
  const clip::EnumerationMember<E>* entry = map.find(text);
  if (entry == nullptr) {
    log_parser_util_error("ParserUtil::get_object_from_simple_map: Could not find map entry to resolve ", text);
    // Unlike get_object_from_map, a map with a null member answers an unknown text with that
    // member, so the caller still gets a value.
    return null_member != nullptr ? clip::held_copy_of(null_member) : nullptr;
  }
  return clip::make_held<E>(entry->number);
}

// The earlier content of storage is replaced even when the conversion gives nothing; the result is
// then null. The returned pointer is borrowed from storage and holds until the next store.
template <typename T, typename Convert>
T* parser_util_store(Storage<T>* storage, const JSONNode& value, Convert convert) {
  *storage = convert(value);
  return storage->get();
}

// A response named after the member, holding a copy of the stored value.
template <typename T>
std::unique_ptr<ClipResponse> respond(Storage<T>* storage, const JSONNode& member) {
  const clip::String name(member.get_name().c_str());
  return std::make_unique<ClipResponse>(&name, storage->get());
}

std::unique_ptr<ClipResponse> string_response(const std::string& name, const clip::String& value) {
  const clip::String resource_name(name.c_str());
  clip::String copy(value);
  return std::make_unique<ClipResponse>(&resource_name, &copy);
}

// A value as text: a string's value, a number's or Boolean's literal, an
// object or array as compact JSON.
std::string parser_util_text_of(const JSONNode& value) {
  // as_string serves the scalar values, while containers have to be written out to keep their
  // content.
  return value.is_object() || value.is_array() ? value.write() : value.as_string();
}

void append_escaped(unsigned char c, std::string* out) {
  switch (c) {
    case '\n': *out += "\\n"; return;
    case '\r': *out += "\\r"; return;
    case '\t': *out += "\\t"; return;
    default: break;
  }
  static const char HEX[] = "0123456789abcdef";
  *out += "\\u00";
  *out += HEX[c >> 4];
  *out += HEX[c & 0xF];
}

void log_unparsed_error(const std::string& quoted_node) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                       << "ZubParser: Could not parse found error; no error parser was defined: " << quoted_node
                       << zubsdk_lib::log::endl;
}

}  // namespace

const char* const VALUE_NULL = "null";

std::string quote_for_log(std::string_view text) {
  std::string out;
  // The limit counts bytes of the input, not of the output. An escape can turn one byte into six
  // characters, so the result may outgrow this reservation; the extra 3 are for the closing dots.
  out.reserve(text.size() < MAX_QUOTED_LENGTH ? text.size() : MAX_QUOTED_LENGTH + 3);
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (c >= 0x80) {
      std::size_t invalid_length = 1;
      // A length of 0 reports a broken sequence, and invalid_length then says how many bytes to
      // step over. It starts at 1 so that the loop moves forward.
      length = zubsdk_lib::utf8::sequence_length(text.substr(i), &invalid_length);
      if (length == 0) {
        length = invalid_length;  // kept as is: one broken sequence
      }
    }
    // A character that would cross the limit is left out whole, so the cut does not split a UTF-8
    // sequence: a three-byte character starting one byte before the limit is replaced by the dots.
    // A text of exactly the limit is not cut.
    if (i + length > MAX_QUOTED_LENGTH) {
      out += "...";
      return out;
    }
    if (c < 0x20 || c == 0x7F) {
      append_escaped(c, &out);
    } else {
      out.append(text, i, length);
    }
    i += length;
  }
  return out;
}

// One field can serve objects, answers or both, under the same key. In the object table an entry
// already filed under the key stays.
void TableField::add_to(KeyTable* object_table, ResponseKeyTable* answer_table) const {
  if (_object_entry) {
    object_table->emplace(_key, *_object_entry);
  }
  if (_answer_entry) {
    answer_table->emplace(_key, *_answer_entry);
  }
}

void add_table_fields(KeyTable* object_table, ResponseKeyTable* answer_table,
                      std::initializer_list<TableField> fields) {
  // Fields are filed in the order given, so of two object entries with the same key the first one
  // counts.
  for (const TableField& field : fields) {
    field.add_to(object_table, answer_table);
  }
}

// The parameter has been moved from by the time head is computed, hence this->key. This relies on
// key being declared before head, since members are initialised in the order of declaration.
KeyTable::Entry::Entry(std::string key, SetterFunctionWithClipStorage setter)
    : key(std::move(key)), setter(setter), head(head_of(this->key)) {}

KeyTable::KeyTable(std::initializer_list<std::pair<std::string, SetterFunctionWithClipStorage>> rows) {
  // Filed all at once, the index made once: in key order, the first row of a
  // key kept.
  _entries.reserve(rows.size());
  for (const auto& [key, setter] : rows) {
    _entries.emplace_back(key, setter);
  }
  const auto by_key = [](const Entry& a, const Entry& b) { return a.key < b.key; };
  // The sort must be stable: equal keys stay in row order, so std::unique below keeps the first
  // row of each key.
  std::stable_sort(_entries.begin(), _entries.end(), by_key);
  const auto same_key = [](const Entry& a, const Entry& b) { return a.key == b.key; };
  _entries.erase(std::unique(_entries.begin(), _entries.end(), same_key), _entries.end());
  rebuild_index();
}

// Keeps the entries sorted by key and ignores a key that is already present. Each new key rebuilds
// the whole index, so a large table is cheaper to make from its rows at once.
void KeyTable::emplace(std::string key, SetterFunctionWithClipStorage setter) {
  const auto place = std::lower_bound(_entries.begin(), _entries.end(), key,
                                      [](const Entry& entry, const std::string& k) { return entry.key < k; });
  if (place == _entries.end() || place->key != key) {
    _entries.emplace(place, std::move(key), setter);
    // The insertion moves the later entries up by one, which makes the positions stored in the
    // index stale.
    rebuild_index();
  }
}

// Maps a key to its first slot. index_mask must be a power of two minus one. Adding the length
// usually parts keys that share their first eight bytes, such as a name and a longer one built on
// it.
std::size_t KeyTable::slot_of(std::uint64_t head, std::size_t length, std::size_t index_mask) {
  constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15u;  // odd, with its bits well mixed
  // The multiplication wraps around, and its upper half is used because the bits there depend on
  // more of the input than the low ones.
  return static_cast<std::size_t>(((head + length) * SPREAD) >> 32) & index_mask;
}

void KeyTable::rebuild_index() {
  // The slot count stays a power of two, as the mask needs, and at least twice the number of
  // entries. At most half the slots are filled, so every probe reaches an empty one and ends. Four
  // entries fit in 8 slots; five need 16.
  std::size_t slots = 8;
  while (slots < 2 * _entries.size()) slots *= 2;
  _index.assign(slots, 0);
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    // A taken slot sends the entry on to the next free one, wrapping at the end; index_of walks
    // the same way and so finds it.
    std::size_t slot = slot_of(_entries[i].head, _entries[i].key.size(), slots - 1);
    while (_index[slot] != 0) slot = (slot + 1) & (slots - 1);
    // Zero marks an empty slot, so positions are stored one higher: entry 0 is stored as 1.
    _index[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

// Gives the position of key in key order, or the number of entries when it is absent, so callers
// test the result against size().
std::size_t KeyTable::index_of(std::string_view key) const {
  // An index that was never built has no slots, and its size minus one would not be a usable mask.
  if (_index.empty()) {
    return _entries.size();
  }
  constexpr std::size_t HEAD_BYTES = sizeof(std::uint64_t);
  const std::uint64_t head = head_of(key);
  const std::size_t mask = _index.size() - 1;
  for (std::size_t slot = slot_of(head, key.size(), mask); _index[slot] != 0; slot = (slot + 1) & mask) {
    const Entry& entry = _entries[_index[slot] - 1];
    // Equal heads and lengths already prove keys of up to eight bytes equal. Longer keys compare
    // what follows: for "transitiontime" the head covers "transiti" and memcmp checks the six
    // bytes of "ontime".
    if (entry.head == head && entry.key.size() == key.size() &&
        (key.size() <= HEAD_BYTES ||
         std::memcmp(entry.key.data() + HEAD_BYTES, key.data() + HEAD_BYTES, key.size() - HEAD_BYTES) == 0)) {
      return _index[slot] - 1;
    }
  }
  return _entries.size();
}

// The pointer leads into the entry vector, so adding a key to the table can invalidate it.
const KeyTable::Entry* KeyTable::find(std::string_view key) const {
  const std::size_t at = index_of(key);
  return at < _entries.size() ? &_entries[at] : nullptr;
}

// Packs the first eight bytes of text into one number, so that most comparisons need no string
// access. Shorter texts are padded with zeros, which is why index_of compares the lengths as well.
std::uint64_t KeyTable::head_of(std::string_view text) {
  constexpr std::size_t HEAD_BYTES = sizeof(std::uint64_t);
  std::uint64_t head = 0;
  // This branch uses the machine's byte order and the loop below a fixed one. That does no harm,
  // because texts of equal length take the same branch.
  if (text.size() >= HEAD_BYTES) {
    std::memcpy(&head, text.data(), HEAD_BYTES);
    return head;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The first character lands in the lowest byte: "bri" gives 0x697262.
    head |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
  }
  return head;
}

void parse(const KeyTable& table, const JSONNode& node) {
  if (!node.is_object() || node.empty() || table.empty()) {
    return;
  }
  // Each member, in document order, finds its entry; the first member of a
  // name is the one kept. The setters then run in key order.
  constexpr std::size_t ON_STACK = 64;
  // Holds, for each table entry, the member found for it. The members stay owned by node, which
  // must outlive the call.
  const JSONNode* on_stack[ON_STACK];
  std::vector<const JSONNode*> on_heap;
  const std::size_t keys = table.size();
  const JSONNode** found = on_stack;
  // Tables of up to 64 keys need no allocation. For larger ones found points into on_heap, which
  // therefore lives as long as the function.
  if (keys > ON_STACK) {
    on_heap.resize(keys);
    found = on_heap.data();
  }
  std::fill(found, found + keys, nullptr);
  for (const JSONNode& member : node) {
    const std::size_t at = table.index_of(member.get_name());
    // An unknown name gives a position equal to keys and is skipped. For a repeated name the first
    // member stays: two "bri" members of 10 and 20 set 10.
    if (at < keys && found[at] == nullptr) {
      found[at] = &member;
    }
  }
  // The document's order has no effect from here on: "bri" is set before "on" wherever they stood.
  // A setter must not add to this table, as the positions in found would then point at other
  // entries.
  for (std::size_t at = 0; at < keys; ++at) {
    if (found[at] != nullptr) {
      table.begin()[at].setter(*found[at]);
    }
  }
}

// Null means that the name or the member is missing. A member that is there but null or "none"
// gives an unset string instead, and the caller owns what is returned.
std::unique_ptr<clip::String> parse_string_attribute(const char* name, const JSONNode& node) {
  const JSONNode* member = name != nullptr ? node.find(name) : nullptr;
  return member != nullptr ? to_string(*member).take() : nullptr;
}

void merge_results(ParseResult&& source, ParseResult* target) {
  // Without a target, source is left as it was, not moved from.
  if (target != nullptr) {
    target->append(std::move(source));
  }
}

// Selects part of an address by n. For "/lights/1/state/bri", 0 gives the whole path, -1 gives
// "bri", 1 gives "1/state/bri" and 3 gives "bri". Values below -1, and more components than the
// path has, give an empty key, which parse_response treats as no key.
std::string get_key_from_path(std::string_view path, int n) {
  if (n == 0) {
    return std::string(path);
  }
  if (n == -1) {
    const std::size_t slash = path.rfind('/');
    // A path without a slash is its own last component, while one ending in a slash gives an empty
    // text.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  }
  if (n < -1) {
    return std::string();
  }
  std::string_view rest = path;
  // The leading slash is dropped before counting, so "/lights/1" and "lights/1" give the same
  // result for a positive n.
  if (!rest.empty() && rest.front() == '/') {
    rest.remove_prefix(1);
  }
  for (int i = 0; i < n; ++i) {
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) {
      return std::string();
    }
    rest.remove_prefix(slash + 1);
  }
  return std::string(rest);
}

// Takes the second component of an address with a leading slash: in "/lights/1/state/bri" the
// slashes stand at 0, 7 and 9, which leaves "1". A text without a slash is taken as the id itself,
// and "/lights" has no second component and gives an empty text.
std::string id_from_path(std::string_view path) {
  const std::size_t first = path.find('/');
  if (first == std::string_view::npos) {
    return std::string(path);
  }
  const std::size_t second = path.find('/', first + 1);
  if (second == std::string_view::npos) {
    return std::string();
  }
  const std::size_t third = path.find('/', second + 1);
  return std::string(path.substr(second + 1, third == std::string_view::npos ? std::string_view::npos
                                                                               : third - second - 1));
}

// --- converters ---------------------------------------------------------------------

Storage<clip::Boolean> to_boolean(const JSONNode& node) {
  return get_object<clip::Boolean>(node, [&] { return clip::make_held<clip::Boolean>(node.as_bool()); });
}

Storage<clip::Integer> to_integer(const JSONNode& node) {
  return get_object<clip::Integer>(node, [&] { return clip::make_held<clip::Integer>(node.as_int()); });
}

Storage<clip::Double> to_double(const JSONNode& node) {
  return get_object<clip::Double>(node, [&] { return clip::make_held<clip::Double>(node.as_float()); });
}

Storage<clip::String> to_string(const JSONNode& node) {
  if (reads_as_unset(node)) {
    return clip::make_held<clip::String>();
  }
  // A string is copied once, from its bytes in the tree; any other value
  // reads as its text.
  return node.is_string() ? clip::make_held<clip::String>(node.string_value())
                          : clip::make_held<clip::String>(node.as_string());
}

Storage<clip::ErrorType> to_error_type(const JSONNode& node) {
  return get_object<clip::ErrorType>(
      node, [&] { return clip::make_held<clip::ErrorType>(static_cast<clip::ErrorTypeType>(node.as_int())); });
}

Storage<clip::SystemSoftwareUpdateStateV1> to_bridge_software_update_state(const JSONNode& node) {
  // The cast turns negative numbers into large ones, -1 into 4294967295, so the one comparison
  // rejects both ends of the range. It comes before the unset rule, so a node has to read as 0 to
  // 3 to get that far.
  const uint32_t number = static_cast<uint32_t>(node.as_int());
  if (number > 3) {
    return nullptr;
  }
  return get_object<clip::SystemSoftwareUpdateStateV1>(node, [&] {
    return clip::make_held<clip::SystemSoftwareUpdateStateV1>(
        static_cast<clip::SystemSoftwareUpdateStateV1Type>(number));
  });
}

Storage<clip::Date> to_date(const JSONNode& node) {
  const std::optional<std::string> member = text_unless_none(node);
  if (!member) {
    return clip::make_held<clip::Date>();
  }
  const std::string& text = *member;
  static const zubsdk_lib::DateFormatter default_form;  // read-only, so shared by every thread
  std::unique_ptr<zubsdk_lib::Date> date = default_form.from_string(text);
  // The second form is built only when the default one fails, so dates in the default form do not
  // pay for it.
  if (date == nullptr) {
    date = zubsdk_lib::DateFormatter(SECOND_DATE_FORMAT).from_string(text);
  }
  if (date == nullptr) {
    log_parser_util_error("ParserUtil::to_date: unable to parse date ", text);
    // An unreadable date gives an empty storage, unlike null or "none", which give a held unset
    // date above.
    return nullptr;
  }
  return clip::make_held<clip::Date>(*date);
}

Storage<clip::DoublePair> to_double_pair(const JSONNode& node) {
  // Objects are accepted as well, their two members read by position and their names ignored.
  // Anything without exactly two elements reads as an unset pair.
  if ((!node.is_array() && !node.is_object()) || node.size() != 2) {
    return clip::make_held<clip::DoublePair>();
  }
  if (!reads_as_unset(node[0]) && !reads_as_unset(node[1])) {  // the usual pair: two numbers
    return clip::make_held<clip::DoublePair>(node[0].as_float(), node[1].as_float());
  }
  // Reached when at least one component is unset, which two plain numbers could not express. x and
  // y own the components, so they must live until the pair is built.
  Storage<clip::Double> x = to_double(node[0]);
  Storage<clip::Double> y = to_double(node[1]);
  zubsdk_lib::Vector<clip::Double*> components;
  components.push_back(x.get());
  components.push_back(y.get());
  return clip::make_held<clip::DoublePair>(components);
}

Storage<clip::Array<clip::String>> to_string_array(const JSONNode& node) {
  auto array = clip::make_held<clip::Array<clip::String>>();
  // A value that is no list gives an empty array rather than an empty storage, so the caller has
  // an array either way.
  if (!node.is_array() && !node.is_object()) {
    return array;
  }
  array->reserve(node.size());
  for (const JSONNode& element : node) {
    // Elements that are null or "none" are added as unset strings, so the others keep their
    // positions. take() passes the ownership of each string to the array.
    array->add_owned(to_string(element).take());
  }
  return array;
}

// The converters from here to to_connection_state differ only in their map. A text the map lacks
// is logged and gives an empty storage; what a JSON null gives is set by the map's second argument
// at the end.
Storage<clip::Alert> to_alert(const JSONNode& node) { return get_object_from_map(alert_map, node); }
Storage<clip::ColorMode> to_color_mode(const JSONNode& node) {
  return get_object_from_map(color_mode_map, node);
}
Storage<clip::Effect> to_effect(const JSONNode& node) { return get_object_from_map(effect_map, node); }
Storage<clip::GroupType> to_group_type(const JSONNode& node) {
  return get_object_from_map(group_type_map, node);
}
Storage<clip::GroupClass> to_group_class(const JSONNode& node) {
  return get_object_from_map(group_class_map, node);
}
Storage<clip::ProxyMode> to_proxy_mode(const JSONNode& node) {
  return get_object_from_map(proxy_mode_map, node);
}
Storage<clip::LightMode> to_light_mode(const JSONNode& node) {
  return get_object_from_map(light_mode_map, node);
}
Storage<clip::PortalConnectionState> to_portal_connection_state(const JSONNode& node) {
  return get_object_from_map(portal_connection_state_map, node);
}
Storage<clip::ScheduleStatus> to_schedule_status(const JSONNode& node) {
  return get_object_from_map(schedule_status_map, node);
}
Storage<clip::RuleStatus> to_rule_status(const JSONNode& node) {
  return get_object_from_map(rule_status_map, node);
}
Storage<clip::ClipConditionOperator> to_clip_operator(const JSONNode& node) {
  return get_object_from_map(clip_operator_map, node);
}
Storage<clip::BridgeBackupStatus> to_bridge_backup_status(const JSONNode& node) {
  return get_object_from_map(bridge_backup_status_map, node);
}
Storage<clip::ResourceLinkType> to_resource_link_type(const JSONNode& node) {
  return get_object_from_map(resource_link_type_map, node);
}
Storage<clip::ConnectionState> to_connection_state(const JSONNode& node) {
  return get_object_from_map(connection_state_map, node);
}
// This and the next two go through the number-based lookup, where the result is made from the
// entry's number and not copied from a member.
Storage<DeviceSoftwareUpdateState> to_device_software_update_state(const JSONNode& node) {
  return get_object_from_simple_map(device_software_update_state_map, node);
}
Storage<SystemSoftwareUpdateState> to_system_software_update_state(const JSONNode& node) {
  return get_object_from_simple_map(system_software_update_state_map, node);
}
Storage<SystemSoftwareUpdateVersion> to_system_software_update_version(const JSONNode& node) {
  return get_object_from_simple_map(system_software_update_version_map, node);
}

// --- setters ----------------------------------------------------------------------------

clip::Boolean* set_boolean(Storage<clip::Boolean>* s, const JSONNode& v) { return parser_util_store(s, v, to_boolean); }
clip::Integer* set_integer(Storage<clip::Integer>* s, const JSONNode& v) { return parser_util_store(s, v, to_integer); }
clip::Double* set_double(Storage<clip::Double>* s, const JSONNode& v) { return parser_util_store(s, v, to_double); }
clip::DoublePair* set_double_pair(Storage<clip::DoublePair>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_double_pair);
}
clip::Effect* set_effect(Storage<clip::Effect>* s, const JSONNode& v) { return parser_util_store(s, v, to_effect); }
clip::GroupType* set_group_type(Storage<clip::GroupType>* s, const JSONNode& v) { return parser_util_store(s, v, to_group_type); }
clip::GroupClass* set_group_class(Storage<clip::GroupClass>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_group_class);
}
clip::ProxyMode* set_proxy_mode(Storage<clip::ProxyMode>* s, const JSONNode& v) { return parser_util_store(s, v, to_proxy_mode); }
clip::LightMode* set_light_mode(Storage<clip::LightMode>* s, const JSONNode& v) { return parser_util_store(s, v, to_light_mode); }
clip::ErrorType* set_error_type(Storage<clip::ErrorType>* s, const JSONNode& v) { return parser_util_store(s, v, to_error_type); }
clip::ResourceLinkType* set_resource_link_type(Storage<clip::ResourceLinkType>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_resource_link_type);
}
clip::ConnectionState* set_connection_state(Storage<clip::ConnectionState>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_connection_state);
}
clip::SystemSoftwareUpdateStateV1* set_bridge_software_update_state(Storage<clip::SystemSoftwareUpdateStateV1>* s,
                                                                     const JSONNode& v) {
  return parser_util_store(s, v, to_bridge_software_update_state);
}
clip::Alert* set_alert(Storage<clip::Alert>* s, const JSONNode& v) { return parser_util_store(s, v, to_alert); }
clip::ColorMode* set_colormode(Storage<clip::ColorMode>* s, const JSONNode& v) { return parser_util_store(s, v, to_color_mode); }
clip::PortalConnectionState* set_portal_connection_state(Storage<clip::PortalConnectionState>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_portal_connection_state);
}
clip::ScheduleStatus* set_schedule_status(Storage<clip::ScheduleStatus>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_schedule_status);
}
clip::RuleStatus* set_rule_status(Storage<clip::RuleStatus>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_rule_status);
}
clip::ClipConditionOperator* set_clip_operator(Storage<clip::ClipConditionOperator>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_clip_operator);
}
clip::Date* set_date(Storage<clip::Date>* s, const JSONNode& v) { return parser_util_store(s, v, to_date); }
clip::String* set_string(Storage<clip::String>* s, const JSONNode& v) { return parser_util_store(s, v, to_string); }
clip::Array<clip::String>* set_string_array(Storage<clip::Array<clip::String>>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_string_array);
}
clip::BridgeBackupStatus* set_bridge_backup_status(Storage<clip::BridgeBackupStatus>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_bridge_backup_status);
}
DeviceSoftwareUpdateState* set_device_software_update_state(Storage<DeviceSoftwareUpdateState>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_device_software_update_state);
}
SystemSoftwareUpdateState* set_system_software_update_state(Storage<SystemSoftwareUpdateState>* s, const JSONNode& v) {
  return parser_util_store(s, v, to_system_software_update_state);
}
SystemSoftwareUpdateVersion* set_system_software_update_version(Storage<SystemSoftwareUpdateVersion>* s,
                                                                const JSONNode& v) {
  return parser_util_store(s, v, to_system_software_update_version);
}
// The unset rule is not applied here: the node's number is stored as it reads, so null and "none"
// do not give an unset event.
clip::ButtonEvent* set_buttonevent(Storage<clip::ButtonEvent>* s, const JSONNode& v) {
  s->emplace(static_cast<clip::ButtonEventType>(v.as_int()));
  return s->get();
}
// Stores the node's number directly, without the unset rule, as set_buttonevent does.
clip::BridgeBackupErrorCode* set_bridge_backup_error_code(Storage<clip::BridgeBackupErrorCode>* s, const JSONNode& v) {
  s->emplace(static_cast<clip::BridgeBackupErrorCodeType>(v.as_int()));
  return s->get();
}
// Keeps an object or array as its JSON text for later use. Any scalar, a string included, leaves
// an empty text, so plain strings belong with set_string.
clip::String* set_json_string(Storage<clip::String>* s, const JSONNode& v) {
  const std::string text = v.is_object() || v.is_array() ? v.write() : std::string();
  s->emplace(text.c_str());
  return s->get();
}
// The value is nested one level down, in the node's own member. If that is missing, storage keeps
// what it held, so the result may be an earlier value, or null if there was none.
clip::Integer* set_available_capability(Storage<clip::Integer>* s, const JSONNode& v) {
  if (const JSONNode* available = v.find(clip::Constants::Attribute::AVAILABLE)) {
    s->emplace(available->as_int());
  }
  return s->get();
}

// --- response setters ---------------------------------------------------------------------

#define ZUB_RESPONSE_SETTER(stem, Type)                                                                        \
  std::unique_ptr<ClipResponse> set_##stem##_get_response(Storage<Type>* storage, const JSONNode& member) { \
    set_##stem(storage, member);                                                                               \
    return respond(storage, member);                                                                           \
  }
// Each line defines set_<stem>_get_response, so a matching set_<stem> taking the same type must
// exist above. The setter runs first because the response copies what it left in storage:
// set_boolean_get_response stores the Boolean, then answers with the member's name and that value.
ZUB_RESPONSE_SETTER(boolean, clip::Boolean)
ZUB_RESPONSE_SETTER(integer, clip::Integer)
ZUB_RESPONSE_SETTER(double_pair, clip::DoublePair)
ZUB_RESPONSE_SETTER(effect, clip::Effect)
ZUB_RESPONSE_SETTER(group_class, clip::GroupClass)
ZUB_RESPONSE_SETTER(proxy_mode, clip::ProxyMode)
ZUB_RESPONSE_SETTER(light_mode, clip::LightMode)
ZUB_RESPONSE_SETTER(portal_connection_state, clip::PortalConnectionState)
ZUB_RESPONSE_SETTER(schedule_status, clip::ScheduleStatus)
ZUB_RESPONSE_SETTER(rule_status, clip::RuleStatus)
ZUB_RESPONSE_SETTER(bridge_software_update_state, clip::SystemSoftwareUpdateStateV1)
ZUB_RESPONSE_SETTER(alert, clip::Alert)
ZUB_RESPONSE_SETTER(colormode, clip::ColorMode)
ZUB_RESPONSE_SETTER(buttonevent, clip::ButtonEvent)
ZUB_RESPONSE_SETTER(date, clip::Date)
ZUB_RESPONSE_SETTER(string, clip::String)
ZUB_RESPONSE_SETTER(string_array, clip::Array<clip::String>)
ZUB_RESPONSE_SETTER(json_string, clip::String)
ZUB_RESPONSE_SETTER(bridge_backup_status, clip::BridgeBackupStatus)
#undef ZUB_RESPONSE_SETTER

// --- the walk over an answer ----------------------------------------------------------------

ParseResult parse_response(const ResponseKeyTable* table, IZubParser* error_parser, const JSONNode& node,
                           int key_depth, Storage<clip::String>* identifier, bool keep_unmatched) {
  // Each list element yields an error, a response or a log line, and a bad element does not stop
  // the ones after it. A node that is no container gives the result as constructed.
  ParseResult result;
  if (!node.is_array() && !node.is_object()) {
    return result;
  }
  // Only the first success path with a usable key sets identifier; later ones leave it alone.
  bool identifier_taken = false;
  std::string quoted_node;  // written once, however many error entries need it
  for (const JSONNode& element : node) {
    // This check also guards element[0] below, which needs at least one member.
    if ((!element.is_object() && !element.is_array()) || element.empty()) {
      log_parser_util_error("Ignoring empty Json element: ", element.get_name());
      continue;
    }
    // The first member alone decides whether the element is an error or a success; any further
    // members are not looked at.
    const JSONNode& first = element[0];
    if (first.get_name() == clip::Constants::Value::ERROR) {
      if (error_parser != nullptr) {
        merge_results(error_parser->parse(first), &result);
      } else {
        // Without an error parser the details go to the log, and the caller learns of the error
        // through success alone.
        result.success = false;
        if (quoted_node.empty()) {
          quoted_node = quote_for_log(node.write());
        }
        log_unparsed_error(quoted_node);
      }
      continue;
    }
    if (first.get_name() != clip::Constants::Value::SUCCESS) {
      log_parser_util_error("Got unexpected attribute in response: ", first.get_name());
      continue;
    }
    // A non-empty object or array names the changed address by its first
    // member; otherwise "success" itself stands for it and no key applies.
    const bool has_member = (first.is_object() || first.is_array()) && !first.empty();
    const JSONNode& member = has_member ? first[0] : first;
    std::unique_ptr<ClipResponse> response;
    if (has_member && table != nullptr) {
      // With a depth of -1, the member "/lights/1/state/bri" gives the key "bri". A path too short
      // for the depth gives an empty key, and then neither the identifier nor the table is
      // touched.
      const std::string key = get_key_from_path(member.get_name(), key_depth);
      if (!key.empty()) {
        // The identifier is taken even when the table does not know the key; the path above gives
        // "1".
        if (identifier != nullptr && !identifier_taken) {
          identifier->emplace(id_from_path(member.get_name()).c_str());
          identifier_taken = true;
        }
        const auto entry = table->find(key);
        if (entry != table->end()) {
          response = entry->second(member);
          // An "id" may come back as a full address or as the bare id. Both are reduced to the id:
          // "/groups/5" and "5" each give "5". Only the response is rewritten here.
          if (response != nullptr && key == clip::Constants::Attribute::IDENTIFIER) {
            const clip::String* value = response->get_string_value();
            clip::String id;  // unset for an "id" of null or "none"
            if (value != nullptr && !(*value == clip::None())) {
              id = id_from_path(value->get()).c_str();
            }
            response = string_response(clip::Constants::Attribute::IDENTIFIER, id);
          }
        }
      }
    }
    // This covers a missing table, an empty or unknown key, "success" without a member, and a
    // setter that gave nothing. The response then carries the member's name and its value as text.
    if (response == nullptr && keep_unmatched) {
      response = string_response(member.get_name(), clip::String(parser_util_text_of(member).c_str()));
    }
    result.add_domain_object(std::move(response));
  }
  return result;
}

// --- reading maps -----------------------------------------------------------------------------

const clip::EnumerationReadingMap<clip::Alert> alert_map{&clip::Alert::get_table, &clip::Alert::NONE};
// Without a null member, a JSON null reads as an unset ColorMode, which is how a missing mode
// stays apart from a known one.
const clip::EnumerationReadingMap<clip::ColorMode> color_mode_map{&clip::ColorMode::get_table, nullptr};
const clip::EnumerationReadingMap<clip::Effect> effect_map{&clip::Effect::get_table, &clip::Effect::NONE};
// A JSON null reads as a plain light group here, not as an unset type.
const clip::EnumerationReadingMap<clip::GroupType> group_type_map{&clip::GroupType::get_table,
                                                                  &clip::GroupType::LIGHT_GROUP};
// OTHER stands for null alone; a class text missing from the table still gives an empty storage.
const clip::EnumerationReadingMap<clip::GroupClass> group_class_map{&clip::GroupClass::get_table,
                                                                    &clip::GroupClass::OTHER};
const clip::EnumerationReadingMap<clip::ProxyMode> proxy_mode_map{&clip::ProxyMode::get_table,
                                                                  &clip::ProxyMode::NONE};
const clip::EnumerationReadingMap<clip::LightMode> light_mode_map{&clip::LightMode::get_table,
                                                                  &clip::LightMode::NONE};
const clip::EnumerationReadingMap<clip::PortalConnectionState> portal_connection_state_map{
    &clip::PortalConnectionState::get_table, &clip::PortalConnectionState::NONE};
const clip::EnumerationReadingMap<clip::ScheduleStatus> schedule_status_map{&clip::ScheduleStatus::get_table,
                                                                            &clip::ScheduleStatus::NONE};
const clip::EnumerationReadingMap<clip::RuleStatus> rule_status_map{&clip::RuleStatus::get_table,
                                                                    &clip::RuleStatus::NONE};
const clip::EnumerationReadingMap<clip::ClipConditionOperator> clip_operator_map{
    &clip::ClipConditionOperator::get_table, &clip::ClipConditionOperator::NONE};
const clip::EnumerationReadingMap<clip::BridgeBackupStatus> bridge_backup_status_map{
    &clip::BridgeBackupStatus::get_table, &clip::BridgeBackupStatus::NONE};
const clip::EnumerationReadingMap<clip::ResourceLinkType> resource_link_type_map{&clip::ResourceLinkType::get_table,
                                                                                 &clip::ResourceLinkType::NONE};
// As with the colour mode, null gives an unset state because no member stands for it.
const clip::EnumerationReadingMap<clip::ConnectionState> connection_state_map{&clip::ConnectionState::get_table,
                                                                              nullptr};
// Read through the number-based lookup, so the unknown state answers both a JSON null and a text
// the table lacks.
const clip::EnumerationReadingMap<DeviceSoftwareUpdateState> device_software_update_state_map{
    &clip::get_device_software_update_state_table, &DEVICE_SOFTWARE_UPDATE_STATE_UNKNOWN};
// With no null member, null gives an unset state and an unknown text an empty storage; the version
// map below behaves the same way.
const clip::EnumerationReadingMap<SystemSoftwareUpdateState> system_software_update_state_map{
    &clip::get_system_software_update_state_table, nullptr};
const clip::EnumerationReadingMap<SystemSoftwareUpdateVersion> system_software_update_version_map{
    &clip::get_system_software_update_version_table, nullptr};

}  // namespace parser_util
}  // namespace zubsdk
