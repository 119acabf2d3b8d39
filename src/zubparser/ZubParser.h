// ZubParser is the base of every concrete parser: the entry points of
// IZubParser on top of the parser's own parse(node), and the error check
// that readers of bridge answers run first.
//
// It owns an optional error parser (a ClipErrorParser) that reads the
// "error" entries of answers. Parsers of bridge answers make it in their
// constructor with create_error_parser; without one, an error entry fails
// the result with a log line instead of becoming a ClipError.
//
// Constructors of concrete parsers take the bridge's BridgeConnectionType and
// its BridgeVersion (borrowed, may be null, only read while constructing);
// a parser may ignore either. See IZubParser.h for threads.
#pragma once

#include <memory>

#include "src/domain/types/BridgeConnectionType.h"
#include "src/zubparser/IZubParser.h"

namespace zubsdk {

class BridgeVersion;

class ZubParser : public IZubParser {
 public:
  ~ZubParser() override;

  using IZubParser::parse;

  // Dispatches on option through the virtual entry points, so overrides are
  // honoured; an option outside 0..3 gives an empty successful result.
  ParseResult parse(const zubsdk_lib::JSONNode& node, ParseOption option) override;

  // parse(node); known_objects is not looked at.
  ParseResult parse(const zubsdk_lib::JSONNode& node,
                    const zubsdk_lib::Vector<IDomainObject*>& known_objects) override;

  // The error check; then, only when it found no error entry, parse of every
  // child in order (object members or array elements), appending their
  // objects and errors (the children's success flags are not used). With
  // error entries the result holds only the errors and stays successful. A
  // scalar, null or empty node gives an empty successful result.
  ParseResult parse_collection(const zubsdk_lib::JSONNode& node) override;

  // An empty successful result; parsers of change answers override it.
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;

  // The error check; when it found nothing, parse(node), whose objects are
  // taken only when its success is true (its errors are dropped).
  ParseResult parse_fetch_response(const zubsdk_lib::JSONNode& node) override;

  // The error parser (owned by this parser), or null.
  IZubParser* get_error_parser() const { return _error_parser.get(); }

 protected:
  ZubParser() = default;

  // Makes the error parser through the provider (ClipErrorParser).
  void create_error_parser(BridgeConnectionType connection_type, const BridgeVersion* version);
  void set_error_parser(std::unique_ptr<IZubParser> error_parser) { _error_parser = std::move(error_parser); }

  // Adds the error entries of an answer array to result. Only elements that
  // are non-empty objects whose first member is named "error" count; that
  // member goes to the error parser and its result is merged in. Without an
  // error parser the result's success becomes false and an error line quotes
  // the node (at most parser_util::MAX_QUOTED_LENGTH bytes). A node that is
  // not an array is not looked at.
  void check_for_errors(const zubsdk_lib::JSONNode& node, ParseResult* result) const;

 private:
  std::unique_ptr<IZubParser> _error_parser;  // null by default
};

}  // namespace zubsdk
