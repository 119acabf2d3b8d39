/*
 * Supplies the entry points that concrete parsers share, all leading to the subclass's own
 * parse(node). Collection and fetch answers first go through check_for_errors, which hands error
 * entries to the parser made by create_error_parser. Only when that finds nothing is the content
 * read and merged into the result.
 */
#include "src/zubparser/ZubParser.h"

#include <string>

#include "src/domain/types/clip/Constants.h"
#include "src/zubparser/ZubParserProvider.h"
#include "src/zubparser/parser_util.h"
#include "support/logging/Log.h"

namespace zubsdk {

ZubParser::~ZubParser() = default;

ParseResult ZubParser::parse(const zubsdk_lib::JSONNode& node, ParseOption option) {
  switch (option) {
    case PARSE_OPTION_DEFAULT:
      return parse(node);
    case PARSE_OPTION_COLLECTION:
      return parse_collection(node);
    case PARSE_OPTION_RESPONSE:
      return parse_response(node);
    case PARSE_OPTION_FETCH_RESPONSE:
      return parse_fetch_response(node);
  }
  return ParseResult();
}

ParseResult ZubParser::parse(const zubsdk_lib::JSONNode& node, const zubsdk_lib::Vector<IDomainObject*>&) {
  return parse(node);
}

ParseResult ZubParser::parse_collection(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  check_for_errors(node, &result);
  // Only the count is tested: without an error parser an error entry clears success but adds no
  // Error, so the children are still read.
  if (result.get_error_count() != 0) {
    return result;
  }
  for (const zubsdk_lib::JSONNode& child : node) {
    ParseResult child_result = parse(child);
    // The children's flags are not used: the merge must not turn a failed
    // error check back into success.
    child_result.success = false;
    result.append(std::move(child_result));
  }
  return result;
}

ParseResult ZubParser::parse_response(const zubsdk_lib::JSONNode&) { return ParseResult(); }

ParseResult ZubParser::parse_fetch_response(const zubsdk_lib::JSONNode& node) {
  ParseResult result;
  check_for_errors(node, &result);
  // Both tests are needed, since an error entry met without an error parser shows only in the
  // flag.
  if (!result.success || result.get_error_count() != 0) {
    return result;
  }
  ParseResult own = parse(node);
  if (own.success) {
    // The returned temporary list owns the errors and deletes them at the end of this statement.
    own.take<const Error>();  // its errors are dropped
    result.append(std::move(own));
  }
  return result;
}

void ZubParser::create_error_parser(BridgeConnectionType connection_type, const BridgeVersion* version) {
  _error_parser = ZubParserProvider::get_parser(ZUB_PARSER_TYPE_CLIP_ERROR, connection_type, version);
}

void ZubParser::check_for_errors(const zubsdk_lib::JSONNode& node, ParseResult* result) const {
  if (!node.is_array() || result == nullptr) {
    return;
  }
  std::string quoted_node;  // written once, however many entries need it
  for (const zubsdk_lib::JSONNode& element : node) {
    // An empty object has no first member, so it must be skipped before element[0].
    if (!element.is_object() || element.empty()) {
      continue;
    }
    const zubsdk_lib::JSONNode& first = element[0];
    if (first.get_name() != clip::Constants::Value::ERROR) {
      continue;
    }
    if (_error_parser != nullptr) {
      // The merge ORs the flags, so a failed error reading leaves success as it was; callers look
      // at the error count.
      parser_util::merge_results(_error_parser->parse(first), result);
    } else {
      result->success = false;
      if (quoted_node.empty()) {
        quoted_node = parser_util::quote_for_log(node.write());
      }
      zubsdk_lib::log::log << zubsdk_lib::log::LOG_TYPE_ERROR << zubsdk_lib::log::LOG_COMPONENT_TYPE_CORE
                           << "ZubParser: Could not parse found error; no error parser was defined: "
                           << quoted_node << zubsdk_lib::log::endl;
    }
  }
}

}  // namespace zubsdk
