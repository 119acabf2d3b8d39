/*
 * Defines the six rule status objects and the constant table that get_table() returns, so that
 * JSON code can go between an object, its number and its CLIP text.
 */
#include "src/domain/types/clip/enumeration/RuleStatus.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const RuleStatus RuleStatus::NONE{RULE_STATUS_TYPE_NONE};
const RuleStatus RuleStatus::ENABLED{RULE_STATUS_TYPE_ENABLED};
const RuleStatus RuleStatus::DISABLED{RULE_STATUS_TYPE_DISABLED};
const RuleStatus RuleStatus::LOOP_ERROR{RULE_STATUS_TYPE_LOOP_ERROR};
const RuleStatus RuleStatus::RESOURCE_DELETED{RULE_STATUS_TYPE_RESOURCE_DELETED};
const RuleStatus RuleStatus::ERRORS{RULE_STATUS_TYPE_ERRORS};

namespace {

// The third column is the C++ member name and the fourth the CLIP text, and the two need not
// match: ERRORS takes its text from Constants::Value::ERROR. The number must equal the one the
// object was built with, as LOOP_ERROR is 3 in both places.
constexpr EnumerationMember<RuleStatus> RULE_STATUS_MEMBERS[] = {
    {&RuleStatus::NONE, RULE_STATUS_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&RuleStatus::ENABLED, RULE_STATUS_TYPE_ENABLED, "ENABLED", Constants::Value::ENABLED, ENUMERATION_TEXT_USE_READ_WRITE},
    {&RuleStatus::DISABLED, RULE_STATUS_TYPE_DISABLED, "DISABLED", Constants::Value::DISABLED, ENUMERATION_TEXT_USE_READ_WRITE},
    {&RuleStatus::LOOP_ERROR, RULE_STATUS_TYPE_LOOP_ERROR, "LOOP_ERROR", Constants::Value::LOOP_ERROR, ENUMERATION_TEXT_USE_READ_WRITE},
    {&RuleStatus::RESOURCE_DELETED, RULE_STATUS_TYPE_RESOURCE_DELETED, "RESOURCE_DELETED", Constants::Value::RESOURCE_DELETED, ENUMERATION_TEXT_USE_READ_WRITE},
    {&RuleStatus::ERRORS, RULE_STATUS_TYPE_ERRORS, "ERRORS", Constants::Value::ERROR, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<RuleStatus> RULE_STATUS_TABLE(RULE_STATUS_MEMBERS);

}  // namespace

// The table has static storage, so the reference stays valid and the caller releases nothing.
const EnumerationTable<RuleStatus>& RuleStatus::get_table() { return RULE_STATUS_TABLE; }

}  // namespace clip
}  // namespace zubsdk
