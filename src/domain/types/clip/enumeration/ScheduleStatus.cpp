/*
 * Defines the four schedule status objects and the constant table that get_table() returns for
 * turning them into CLIP text and back.
 */
#include "src/domain/types/clip/enumeration/ScheduleStatus.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const ScheduleStatus ScheduleStatus::NONE{SCHEDULE_STATUS_TYPE_NONE};
const ScheduleStatus ScheduleStatus::ENABLED{SCHEDULE_STATUS_TYPE_ENABLED};
const ScheduleStatus ScheduleStatus::DISABLED{SCHEDULE_STATUS_TYPE_DISABLED};
const ScheduleStatus ScheduleStatus::ERRORS{SCHEDULE_STATUS_TYPE_ERRORS};

namespace {

// The numbers belong to this enumeration alone: 3 is ERRORS here but LOOP_ERROR in RuleStatus, so
// never carry a number from one to the other. Each row's number must match the one its object was
// built with above.
constexpr EnumerationMember<ScheduleStatus> SCHEDULE_STATUS_MEMBERS[] = {
    {&ScheduleStatus::NONE, SCHEDULE_STATUS_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ScheduleStatus::ENABLED, SCHEDULE_STATUS_TYPE_ENABLED, "ENABLED", Constants::Value::ENABLED, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ScheduleStatus::DISABLED, SCHEDULE_STATUS_TYPE_DISABLED, "DISABLED", Constants::Value::DISABLED, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ScheduleStatus::ERRORS, SCHEDULE_STATUS_TYPE_ERRORS, "ERRORS", Constants::Value::ERROR, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<ScheduleStatus> SCHEDULE_STATUS_TABLE(SCHEDULE_STATUS_MEMBERS);

}  // namespace

// Hands out a reference to the one static table; the caller does not own it.
const EnumerationTable<ScheduleStatus>& ScheduleStatus::get_table() { return SCHEDULE_STATUS_TABLE; }

}  // namespace clip
}  // namespace zubsdk
