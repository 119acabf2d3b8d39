/*
 * Turns a whitelist member, or the answer to a user creation, into WhitelistEntry objects. Both
 * paths first clear the same four slots, then fill them through key tables whose setters write
 * into the slots, and last build an entry from what the slots hold. A parse stops early when the
 * node carries errors, while an answer goes through the shared response routine and gains an entry
 * only if a user name was read.
 */
#include "src/zubparser/whitelist/WhitelistParser.h"

#include <string>
#include <string_view>

#include "src/domain/object/resource/WhitelistEntry.h"
#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ClassType.h"
#include "support/logging/Log.h"

namespace zubsdk {

namespace {

// The success member of a creation answer is matched by its whole name.
constexpr int ANSWER_KEY_DEPTH = 0;
constexpr char NAME_SEPARATOR = '#';

// Only a name is logged, never the member's value; the name is passed through quote_for_log first.
void log_unexpected_member(const zubsdk_lib::JSONNode& member) {
  zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                       << "WhitelistParser: unexpected attribute "
                       << (member.is_object() ? std::string("(an object member)")
                                              : parser_util::quote_for_log(member.get_name()))
                       << zubsdk_lib::log::endl;
}

}  // namespace

// The tables are declared before the slots and so are constructed first. At that point only the
// slots' addresses are taken; nothing may be written through them until the slots exist too.
WhitelistParser::WhitelistParser(BridgeConnectionType connection_type, const BridgeVersion* version)
    : _entry_table{
          {clip::Constants::Attribute::LAST_USE_DATE, {parser_util::set_date, &_last_used}},
          {clip::Constants::Attribute::CREATE_DATE, {parser_util::set_date, &_created}},
          {clip::Constants::Attribute::NAME, {parser_util::set_string, &_name}},
      },
      _answer_table{
          {clip::Constants::Attribute::USERNAME, {parser_util::set_string_get_response, &_user_name}},
      } {
  create_error_parser(connection_type, version);
}

WhitelistParser::~WhitelistParser() = default;

// Without this, a key missing from the new node would leave the date or name of the previous entry
// in its slot.
void WhitelistParser::clear_clip_variables() {
  _last_used.reset();
  _created.reset();
  _name.reset();
  _user_name.reset();
}

ParseResult WhitelistParser::parse(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  clear_clip_variables();
  check_for_errors(node, &result);
  if (result.get_error_count() != 0) {
    return result;
  }
  // Member by member in the node's order (a repeated member overwrites its
  // slot), so that members outside the table can be reported.
  if (node.is_object()) {
    for (const zubsdk_lib::JSONNode& member : node) {
      const parser_util::KeyTable::Entry* entry = _entry_table.find(member.get_name());
      if (entry == nullptr) {
        log_unexpected_member(member);
        continue;
      }
      // The constructor tied each setter to its slot, so the member is the only argument needed to
      // fill _last_used, _created or _name.
      entry->setter(member);
    }
  }

  std::unique_ptr<clip::String> app_name;
  std::unique_ptr<clip::String> device_name;
  if (_name != nullptr && !(*_name == clip::None())) {
    const std::string_view name(_name->get());
    // find gives the first separator: "app#my#phone" has it at 3, so the app is "app" and the
    // device "my#phone". "app#" gives an empty device name and "#phone" an empty app name.
    const std::size_t separator = name.find(NAME_SEPARATOR);
    if (separator == std::string_view::npos) {
      app_name = std::make_unique<clip::String>(std::string(name).c_str());
      device_name = std::make_unique<clip::String>("");
    } else {
      // substr of a view does not end in a null character at the cut, so each part is copied into
      // a std::string before c_str() is taken.
      app_name = std::make_unique<clip::String>(std::string(name.substr(0, separator)).c_str());
      device_name = std::make_unique<clip::String>(std::string(name.substr(separator + 1)).c_str());
    }
  }
  // A node without name (not a member of a whitelist) gives no user name.
  std::unique_ptr<clip::String> user_name;
  if (!node.get_name().empty()) {
    user_name = std::make_unique<clip::String>(node.get_name().c_str());
  }
  // An entry is added even when no member matched: an empty object, or a node that is not an
  // object, gives one with null names and dates.
  result.add_domain_object(std::make_unique<WhitelistEntry>(user_name.get(), app_name.get(), device_name.get(),
                                                            _created.get(), _last_used.get()));
  return result;
}

ParseResult WhitelistParser::parse_response(const zubsdk_lib::JSONNode& node) {
  clear_clip_variables();
  // Fills _user_name as a side effect, through the setter in _answer_table, so the test below has
  // to come after this call.
  ParseResult result =
      parser_util::parse_response(&_answer_table, get_error_parser(), node, ANSWER_KEY_DEPTH, nullptr, true);
  if (_user_name != nullptr) {
    result.add_domain_object(
        std::make_unique<WhitelistEntry>(_user_name.get(), nullptr, nullptr, nullptr, nullptr));
  }
  return result;
}

int32_t WhitelistParser::get_type() const { return CLASS_TYPE_WHITELIST_PARSER; }

}  // namespace zubsdk
