// ParseOption chooses the entry point that IZubParser::parse(node, option)
// takes: the node alone, a collection, an answer to a change request, or the
// answer to the fetch of one object. Log names through EnumNames.
#pragma once

#include <cstdint>

namespace zubsdk {

enum ParseOption : int32_t {
  PARSE_OPTION_DEFAULT = 0,         // parse(node)
  PARSE_OPTION_COLLECTION = 1,      // parse_collection(node)
  PARSE_OPTION_RESPONSE = 2,        // parse_response(node)
  PARSE_OPTION_FETCH_RESPONSE = 3,  // parse_fetch_response(node)
};

}  // namespace zubsdk
