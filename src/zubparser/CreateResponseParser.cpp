/*
 * Reads the answer to a create request and appends an object carrying the new identifier. The
 * shared response walk fills the identifier storage through the key table, then the subclass hook
 * builds the object from it.
 */
#include "src/zubparser/CreateResponseParser.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {

namespace {

constexpr int KEY_DEPTH = 0;  // the whole success path is the key

}  // namespace

CreateResponseParser::CreateResponseParser(ClassType class_type, BridgeConnectionType connection_type,
                                           const BridgeVersion* version)
    : _class_type(class_type),
      _key_table{
          {clip::Constants::Attribute::IDENTIFIER, {parser_util::set_string_get_response, &_identifier}},
      } {
  create_error_parser(connection_type, version);
}

CreateResponseParser::~CreateResponseParser() = default;

ParseResult CreateResponseParser::parse(const zubsdk_lib::JSONNode&) { return ParseResult(); }

ParseResult CreateResponseParser::parse_response(const zubsdk_lib::JSONNode& node) {
  // Without this, an answer lacking an id would yield an object with the previous answer's
  // identifier.
  _identifier.reset();
  ParseResult result =
      parser_util::parse_response(&_key_table, get_error_parser(), node, KEY_DEPTH, nullptr, true);
  std::unique_ptr<clip::String> identifier;
  // Both a missing id and one equal to None leave the pointer null, which the hook takes as no
  // identifier.
  if (_identifier != nullptr && !(*_identifier == clip::None())) {
    identifier = std::make_unique<clip::String>(parser_util::id_from_path(_identifier->get()).c_str());
  }
  result.add_domain_object(create_domain_object(identifier.get()));
  return result;
}

int32_t CreateResponseParser::get_type() const { return _class_type; }

}  // namespace zubsdk
