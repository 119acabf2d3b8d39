// CreateScheduleResponseParser reads the answer to the creation of a
// schedule or timer (see CreateResponseParser.h): the responses and errors,
// then a new Schedule (never a Timer) holding only the identifier the answer
// gave (none when it gave none). get_type answers
// CLASS_TYPE_CREATE_SCHEDULE_RESPONSE_PARSER.
#pragma once

#include "src/zubparser/CreateResponseParser.h"

namespace zubsdk {

class CreateScheduleResponseParser : public CreateResponseParser {
 public:
  CreateScheduleResponseParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~CreateScheduleResponseParser() override;

  std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const override;
};

}  // namespace zubsdk
