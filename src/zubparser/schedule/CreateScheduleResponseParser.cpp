/*
 * Supplies the class type and the new object for answers to a schedule's creation, leaving the
 * reading to the base class.
 */
#include "src/zubparser/schedule/CreateScheduleResponseParser.h"

#include "src/domain/object/resource/Schedule.h"

namespace zubsdk {

CreateScheduleResponseParser::CreateScheduleResponseParser(BridgeConnectionType connection_type,
                                                           const BridgeVersion* version)
    : CreateResponseParser(CLASS_TYPE_CREATE_SCHEDULE_RESPONSE_PARSER, connection_type, version) {}

CreateScheduleResponseParser::~CreateScheduleResponseParser() = default;

std::unique_ptr<IDomainObject> CreateScheduleResponseParser::create_domain_object(
    const clip::String* identifier) const {
  // The nulls are name, description, both times, creation time, auto-delete, status, command and
  // recycle, in that order.
  return std::make_unique<Schedule>(identifier, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr);
}

}  // namespace zubsdk
