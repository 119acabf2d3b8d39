// CreateResponseParser is the base of the parsers of answers to create
// requests (groups, schedules, scenes, sensors, rules, resource links). A
// subclass gives its ClassType and makes the created object in
// create_domain_object.
//
// parse_response walks the answer with one key, "id" (the whole success path
// is the key): the result holds the string response "id" with the new
// identifier, the other success members as string responses, the errors,
// and after them always one new object: with the identifier when the answer
// gave a set one (a path such as /groups/3 gives 3), without one otherwise
// (also for an error-only answer; callers count the errors). parse of a node
// alone answers an empty successful result. One thread at a time.
#pragma once

#include <memory>

#include "src/zubparser/ClassType.h"
#include "src/zubparser/ZubParser.h"
#include "src/zubparser/parser_util.h"

namespace zubsdk {

class CreateResponseParser : public ZubParser {
 public:
  ~CreateResponseParser() override;

  using ZubParser::parse;
  ParseResult parse(const zubsdk_lib::JSONNode& node) override;
  ParseResult parse_response(const zubsdk_lib::JSONNode& node) override;
  // The number given by the subclass.
  int32_t get_type() const override;

  // A new object of the created kind with a copy of identifier (none when
  // null), owned by the caller.
  virtual std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const = 0;

 protected:
  // Makes its error parser (ClipErrorParser).
  CreateResponseParser(ClassType class_type, BridgeConnectionType connection_type, const BridgeVersion* version);

 private:
  ClassType _class_type;
  parser_util::ResponseKeyTable _key_table;
  parser_util::Storage<clip::String> _identifier;  // the "id" of the last answer
};

}  // namespace zubsdk
