// CreateSensorResponseParser reads the answer to the creation of a sensor
// (CreateResponseParser.h): the "id" response, the errors, and a new Sensor
// with the identifier the answer gave and no type, state, configuration or
// software update. get_type answers CLASS_TYPE_CREATE_SENSOR_RESPONSE_PARSER.
// One thread at a time.
#pragma once

#include "src/zubparser/CreateResponseParser.h"

namespace zubsdk {

class CreateSensorResponseParser : public CreateResponseParser {
 public:
  CreateSensorResponseParser(BridgeConnectionType connection_type, const BridgeVersion* version);
  ~CreateSensorResponseParser() override;

  std::unique_ptr<IDomainObject> create_domain_object(const clip::String* identifier) const override;
};

}  // namespace zubsdk
