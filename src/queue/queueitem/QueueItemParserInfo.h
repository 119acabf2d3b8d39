// QueueItemParserInfo says how a queue item reads the bridge's answer: the
// parser (NONE: the answer is not parsed) and its option. A small value,
// returned by value.
#pragma once

#include "src/zubparser/ParseOption.h"
#include "src/zubparser/ZubParserType.h"

namespace zubsdk {

struct QueueItemParserInfo {
  ZubParserType parser_type = ZUB_PARSER_TYPE_NONE;
  ParseOption parse_option = PARSE_OPTION_DEFAULT;
};

}  // namespace zubsdk
