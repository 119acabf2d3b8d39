/*
 * Reads the result of a search for new devices and turns it into one DeviceSearchStatus. The
 * "lights" and "sensors" members each give a scan text and a list of found devices; the lists are
 * joined, lights first, and the two texts are reduced to one active flag and one time. Errors at
 * the top level end the parse with no status, while errors inside a member only stop further
 * reading, so a status still follows them. Nothing is kept between calls in the code here, as the
 * results travel through locals.
 */
#include "src/zubparser/bridge/DeviceSearchStatusParser.h"

#include <cstring>
#include <memory>
#include <utility>

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "src/zubparser/parser_util.h"
#include "support/date/DateFormatter.h"

namespace zubsdk {

namespace {

// Tests the pointer before comparing, so an absent attribute and one holding the None value both
// count as not set.
bool status_parser_is_set(const clip::String* text) { return text != nullptr && !(*text == clip::None()); }

bool is_active(const clip::String* last_scan) {
  return status_parser_is_set(last_scan) && std::strcmp(last_scan->get(), clip::Constants::Attribute::ACTIVE) == 0;
}

// The time a "lastscan" text holds, or null (absent, unset, or no date).
std::unique_ptr<clip::Date> scan_time(const clip::String* last_scan) {
  if (!status_parser_is_set(last_scan)) {
    return nullptr;
  }
  std::unique_ptr<zubsdk_lib::Date> date =
      zubsdk_lib::DateFormatter(zubsdk_lib::DateFormatter::DEFAULT_FORMAT).from_string(last_scan->get());
  return date != nullptr ? std::make_unique<clip::Date>(*date) : nullptr;
}

// Existing entries stay in place and the new ones follow in order: with 3 in the target and 2 in
// the source, first is 3 and slots 3 and 4 are filled. The source entries are moved from.
void append_all(DeviceSearchStatus::DeviceInfoList&& source, DeviceSearchStatus::DeviceInfoList* target) {
  const auto first = target->size();
  target->resize(first + source.size());  // one allocation, however many were found
  for (decltype(source.size()) i = 0; i < source.size(); ++i) {
    (*target)[first + i] = std::move(source[i]);
  }
}

}  // namespace

DeviceSearchStatusParser::DeviceSearchStatusParser(BridgeConnectionType connection_type,
                                                   const BridgeVersion* version) {
  create_error_parser(connection_type, version);
}

DeviceSearchStatusParser::~DeviceSearchStatusParser() = default;

ParseResult DeviceSearchStatusParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  DeviceSearchStatus::DeviceInfoList found;
  std::unique_ptr<clip::String> lights_scan;
  std::unique_ptr<clip::String> sensors_scan;
  if (const zubsdk_lib::JSONNode* lights = node.find(clip::Constants::Attribute::LIGHTS)) {
    check_for_errors(*lights, &result);
    if (result.get_error_count() == 0) {
      lights_scan = parser_util::parse_string_attribute(clip::Constants::Attribute::LAST_SCAN, *lights);
      append_all(parse_device_info(DOMAIN_TYPE_LIGHT, *lights), &found);
    }
  }
  if (const zubsdk_lib::JSONNode* sensors = node.find(clip::Constants::Attribute::SENSORS)) {
    if (result.get_error_count() == 0) {  // an error in the lights answer leaves the sensors unread
      check_for_errors(*sensors, &result);
    }
    if (result.get_error_count() == 0) {
      sensors_scan = parser_util::parse_string_attribute(clip::Constants::Attribute::LAST_SCAN, *sensors);
      append_all(parse_device_info(DOMAIN_TYPE_SENSOR, *sensors), &found);
    }
  }
  // Either search running means a search is running: the light and sensor
  // searches are started and polled as one.
  const bool active = is_active(lights_scan.get()) || is_active(sensors_scan.get());
  std::unique_ptr<clip::Date> last_scan;
  // A running search carries no time, even if the other member holds a date. Otherwise the lights'
  // time wins, and the sensors' time is used only when the lights give none, not when it is later.
  if (!active) {
    last_scan = scan_time(lights_scan.get());
    if (last_scan == nullptr) {
      last_scan = scan_time(sensors_scan.get());
    }
  }
  const clip::Boolean active_value(active);
  result.add_domain_object(std::make_unique<DeviceSearchStatus>(&active_value, last_scan.get(), found));
  return result;
}

// The answer is not looked at: the result is marked unsuccessful whatever it holds.
ParseResult DeviceSearchStatusParser::parse_response(const zubsdk_lib::JSONNode&) {
  ParseResult result;
  result.success = false;
  return result;
}

int32_t DeviceSearchStatusParser::get_type() const { return CLASS_TYPE_DEVICE_SEARCH_STATUS_PARSER; }

DeviceSearchStatus::DeviceInfoList DeviceSearchStatusParser::parse_device_info(DomainType type,
                                                                               const zubsdk_lib::JSONNode& answer) {
  DeviceSearchStatus::DeviceInfoList found;
  if (!answer.is_object() && !answer.is_array()) {
    return found;
  }
  found.resize(answer.size());  // one allocation; trimmed below when "lastscan" is among them
  DeviceSearchStatus::DeviceInfoList::size_type count = 0;
  // The member's name is the device identifier, except for "lastscan", which shares the same level
  // and must be skipped. An answer with "lastscan" and "7" sizes the list to 2, fills one entry
  // and is trimmed to 1.
  for (const zubsdk_lib::JSONNode& member : answer) {
    if (member.get_name() == clip::Constants::Attribute::LAST_SCAN) {
      continue;
    }
    DeviceSearchStatus::DeviceInfo& entry = found[count++];
    entry.type = type;
    entry.identifier = std::make_unique<clip::String>(member.get_name().c_str());
    // A member that is not an object still counts as a found device, with its identifier but no
    // name.
    if (member.is_object()) {
      entry.name = parser_util::parse_string_attribute(clip::Constants::Attribute::NAME, member);
    }
  }
  found.resize(count);
  return found;
}

}  // namespace zubsdk
