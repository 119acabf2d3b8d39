// IZubParser is the interface of every parser: an object that reads one JSON
// tree (a CLIP answer or a stored document) into a ParseResult. The virtual
// operations keep this slot order; ZubParser implements all but parse(node)
// and get_type.
//
// A concrete parser overrides parse(node) and get_type, and may override
// parse_response and parse_collection. parse is overloaded: a class that
// overrides one form writes `using ZubParser::parse;` to keep the others.
//
// Parsers never throw to their callers and never stop at the first problem:
// what cannot be read is logged and left out. A parser keeps per-parse values
// in its own members, so one object is used by one thread at a time; callers
// make one per parse (ZubParserProvider) and delete it afterwards.
#pragma once

#include <cstdint>

#include "src/domain/object/IDomainObject.h"
#include "src/zubparser/ParseOption.h"
#include "src/zubparser/ParseResult.h"
#include "support/json/JSONNode.h"
#include "support/std/Vector.h"

namespace zubsdk {

class IZubParser {
 public:
  virtual ~IZubParser() = default;

  // The parser's own reading of one node.
  virtual ParseResult parse(const zubsdk_lib::JSONNode& node) = 0;

  // The entry point chosen by option (see ParseOption); an option outside
  // 0..3 gives an empty successful result.
  virtual ParseResult parse(const zubsdk_lib::JSONNode& node, ParseOption option) = 0;

  // Reading with objects already known (borrowed, only read during the
  // call); the base ignores them and parses the node alone.
  virtual ParseResult parse(const zubsdk_lib::JSONNode& node,
                            const zubsdk_lib::Vector<IDomainObject*>& known_objects) = 0;

  // A collection answer: an object of resources keyed by identifier, or an
  // array. Error entries stop the reading of the children.
  virtual ParseResult parse_collection(const zubsdk_lib::JSONNode& node) = 0;

  // An answer to a create, update or delete request.
  virtual ParseResult parse_response(const zubsdk_lib::JSONNode& node) = 0;

  // The answer to the fetch of one object.
  virtual ParseResult parse_fetch_response(const zubsdk_lib::JSONNode& node) = 0;

  // The parser class's number (ClassType.h).
  virtual int32_t get_type() const = 0;
};

}  // namespace zubsdk
