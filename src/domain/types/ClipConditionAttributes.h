// ClipConditionAttributes are the rule-condition attributes the library
// knows, grouped by the kind of resource they belong to. A condition is built
// for one of them, and the address of a condition read from the bridge is
// resolved back to one of them by comparing path texts.
//
// Each path is the attribute's CLIP key, prefixed by "state/" for state
// attributes and by "config/" for the bridge's local time; sensor
// configuration and rule attributes use the bare key. The paths are joined
// from clip::Constants::Attribute at compile time, so the records are constant
// data: usable from static initialisers and from any thread, and their paths
// live for the whole run.
#pragma once

#include <array>
#include <cstddef>

#include "src/domain/types/ClipConditionAttribute.h"
#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace ClipConditionAttributes {

namespace detail {

constexpr std::size_t length(const char* text) {
  std::size_t n = 0;
  while (text[n] != '\0') {
    ++n;
  }
  return n;
}

// PREFIX + "/" + KEY as a static, NUL-terminated character array.
template <const char* const& PREFIX, const char* const& KEY>
struct JoinedPath {
  static constexpr std::size_t SIZE = length(PREFIX) + 1 + length(KEY) + 1;

  static constexpr std::array<char, SIZE> join() {
    std::array<char, SIZE> text{};
    std::size_t at = 0;
    for (std::size_t i = 0; PREFIX[i] != '\0'; ++i) {
      text[at++] = PREFIX[i];
    }
    text[at++] = '/';
    for (std::size_t i = 0; KEY[i] != '\0'; ++i) {
      text[at++] = KEY[i];
    }
    text[at] = '\0';
    return text;
  }

  static constexpr std::array<char, SIZE> TEXT = join();
};

using Key = clip::Constants::Attribute;

template <const char* const& KEY>
constexpr ClipConditionAttribute state(int32_t value_type) {
  return {value_type, JoinedPath<Key::STATE, KEY>::TEXT.data()};
}

constexpr ClipConditionAttribute bare(int32_t value_type, const char* key) { return {value_type, key}; }

constexpr int32_t BOOLEAN = CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_BOOLEAN;
constexpr int32_t INTEGER = CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_INTEGER;
constexpr int32_t DATE_TIME = CLIP_CONDITION_ATTRIBUTE_VALUE_TYPE_DATE_TIME;

}  // namespace detail

namespace Sensor {
namespace State {
inline constexpr ClipConditionAttribute LAST_UPDATED = detail::state<detail::Key::LAST_UPDATED>(detail::DATE_TIME);
inline constexpr ClipConditionAttribute TEMPERATURE = detail::state<detail::Key::TEMPERATURE>(detail::INTEGER);
inline constexpr ClipConditionAttribute HUMIDITY = detail::state<detail::Key::HUMIDITY>(detail::INTEGER);
inline constexpr ClipConditionAttribute DAYLIGHT = detail::state<detail::Key::DAYLIGHT>(detail::BOOLEAN);
inline constexpr ClipConditionAttribute DARK = detail::state<detail::Key::DARK>(detail::BOOLEAN);
inline constexpr ClipConditionAttribute PRESENCE = detail::state<detail::Key::PRESENCE>(detail::BOOLEAN);
inline constexpr ClipConditionAttribute BUTTON_EVENT = detail::state<detail::Key::BUTTON_EVENT>(detail::INTEGER);
inline constexpr ClipConditionAttribute OPEN = detail::state<detail::Key::OPEN>(detail::BOOLEAN);
inline constexpr ClipConditionAttribute FLAG = detail::state<detail::Key::FLAG>(detail::BOOLEAN);
inline constexpr ClipConditionAttribute STATUS = detail::state<detail::Key::STATUS>(detail::INTEGER);
inline constexpr ClipConditionAttribute LIGHT_LEVEL = detail::state<detail::Key::LIGHT_LEVEL>(detail::INTEGER);
}  // namespace State

namespace Configuration {
inline constexpr ClipConditionAttribute BATTERY = detail::bare(detail::INTEGER, detail::Key::BATTERY);
inline constexpr ClipConditionAttribute REACHABLE = detail::bare(detail::BOOLEAN, detail::Key::REACHABLE);
inline constexpr ClipConditionAttribute ON = detail::bare(detail::BOOLEAN, detail::Key::ON);
inline constexpr ClipConditionAttribute SUNRISE_OFFSET = detail::bare(detail::INTEGER, detail::Key::SUNRISE_OFFSET);
inline constexpr ClipConditionAttribute SUNSET_OFFSET = detail::bare(detail::INTEGER, detail::Key::SUNSET_OFFSET);
inline constexpr ClipConditionAttribute SENSITIVITY = detail::bare(detail::INTEGER, detail::Key::SENSITIVITY);
inline constexpr ClipConditionAttribute MAXIMUM_SENSITIVITY =
    detail::bare(detail::INTEGER, detail::Key::MAXIMUM_SENSITIVITY);
inline constexpr ClipConditionAttribute RADIUS = detail::bare(detail::INTEGER, detail::Key::RADIUS);
inline constexpr ClipConditionAttribute THRESHOLD_DARK = detail::bare(detail::INTEGER, detail::Key::THRESHOLD_DARK);
inline constexpr ClipConditionAttribute THRESHOLD_OFFSET = detail::bare(detail::INTEGER, detail::Key::THRESHOLD_OFFSET);
}  // namespace Configuration
}  // namespace Sensor

namespace Light {
namespace State {
inline constexpr ClipConditionAttribute ON = detail::state<detail::Key::ON>(detail::BOOLEAN);
inline constexpr ClipConditionAttribute BRIGHTNESS = detail::state<detail::Key::BRI>(detail::INTEGER);
inline constexpr ClipConditionAttribute HUE = detail::state<detail::Key::HUE>(detail::INTEGER);
inline constexpr ClipConditionAttribute SATURATION = detail::state<detail::Key::SAT>(detail::INTEGER);
inline constexpr ClipConditionAttribute CT = detail::state<detail::Key::CT>(detail::INTEGER);
inline constexpr ClipConditionAttribute REACHABLE = detail::state<detail::Key::REACHABLE>(detail::BOOLEAN);
}  // namespace State
}  // namespace Light

namespace Group {
namespace State {
inline constexpr ClipConditionAttribute ALL_ON = detail::state<detail::Key::ALL_ON>(detail::BOOLEAN);
inline constexpr ClipConditionAttribute ANY_ON = detail::state<detail::Key::ANY_ON>(detail::BOOLEAN);
}  // namespace State
}  // namespace Group

namespace Rule {
inline constexpr ClipConditionAttribute LAST_TRIGGERED = detail::bare(detail::DATE_TIME, detail::Key::LAST_TRIGGERED);
inline constexpr ClipConditionAttribute TIMES_TRIGGERED = detail::bare(detail::INTEGER, detail::Key::TIMES_TRIGGERED);
}  // namespace Rule

namespace Bridge {
namespace Configuration {
inline constexpr ClipConditionAttribute LOCAL_TIME = {
    detail::DATE_TIME, detail::JoinedPath<detail::Key::CONFIG, detail::Key::LOCAL_TIME>::TEXT.data()};
}  // namespace Configuration
}  // namespace Bridge

}  // namespace ClipConditionAttributes
}  // namespace zubsdk
