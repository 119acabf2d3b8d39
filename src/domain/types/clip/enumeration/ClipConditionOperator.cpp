/*
 * Defines the operator constants of a rule condition and the table that ties each one to its
 * number, name and CLIP text. The static objects come first, then a file-local array with one row
 * for each of them, then a table built from that array, which get_table() hands out by reference.
 * JSON reading and writing use the table, so an operator left out of the array would still exist
 * as an object but have no text listed.
 */
#include "src/domain/types/clip/enumeration/ClipConditionOperator.h"

#include "src/domain/types/clip/Constants.h"

namespace zubsdk {
namespace clip {

// constexpr constructors: constant initialisation, no start-up order to mind.
const ClipConditionOperator ClipConditionOperator::NONE{CLIP_CONDITION_OPERATOR_TYPE_NONE};
const ClipConditionOperator ClipConditionOperator::EQ{CLIP_CONDITION_OPERATOR_TYPE_EQ};
const ClipConditionOperator ClipConditionOperator::GT{CLIP_CONDITION_OPERATOR_TYPE_GT};
const ClipConditionOperator ClipConditionOperator::LT{CLIP_CONDITION_OPERATOR_TYPE_LT};
const ClipConditionOperator ClipConditionOperator::DX{CLIP_CONDITION_OPERATOR_TYPE_DX};
const ClipConditionOperator ClipConditionOperator::DDX{CLIP_CONDITION_OPERATOR_TYPE_DDX};
const ClipConditionOperator ClipConditionOperator::STABLE{CLIP_CONDITION_OPERATOR_TYPE_STABLE};
const ClipConditionOperator ClipConditionOperator::NOT_STABLE{CLIP_CONDITION_OPERATOR_TYPE_NOT_STABLE};
const ClipConditionOperator ClipConditionOperator::IN{CLIP_CONDITION_OPERATOR_TYPE_IN};
const ClipConditionOperator ClipConditionOperator::NOT_IN{CLIP_CONDITION_OPERATOR_TYPE_NOT_IN};

namespace {

// Each row gives the static object, its number, its name, its CLIP text and how that text may be
// used. NOT_STABLE, for example, pairs number 7 and the name "NOT_STABLE" with the text "not
// stable", written with a space. A new operator needs an enum number, a static object and a row
// here.
constexpr EnumerationMember<ClipConditionOperator> CLIP_CONDITION_OPERATOR_MEMBERS[] = {
    {&ClipConditionOperator::NONE, CLIP_CONDITION_OPERATOR_TYPE_NONE, "NONE", Constants::Value::NONE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::EQ, CLIP_CONDITION_OPERATOR_TYPE_EQ, "EQ", Constants::Value::EQ, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::GT, CLIP_CONDITION_OPERATOR_TYPE_GT, "GT", Constants::Value::GT, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::LT, CLIP_CONDITION_OPERATOR_TYPE_LT, "LT", Constants::Value::LT, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::DX, CLIP_CONDITION_OPERATOR_TYPE_DX, "DX", Constants::Value::DX, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::DDX, CLIP_CONDITION_OPERATOR_TYPE_DDX, "DDX", Constants::Value::DDX, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::STABLE, CLIP_CONDITION_OPERATOR_TYPE_STABLE, "STABLE", Constants::Value::STABLE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::NOT_STABLE, CLIP_CONDITION_OPERATOR_TYPE_NOT_STABLE, "NOT_STABLE", Constants::Value::NOT_STABLE, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::IN, CLIP_CONDITION_OPERATOR_TYPE_IN, "IN", Constants::Value::IN, ENUMERATION_TEXT_USE_READ_WRITE},
    {&ClipConditionOperator::NOT_IN, CLIP_CONDITION_OPERATOR_TYPE_NOT_IN, "NOT_IN", Constants::Value::NOT_IN, ENUMERATION_TEXT_USE_READ_WRITE},
};

constexpr EnumerationTable<ClipConditionOperator> CLIP_CONDITION_OPERATOR_TABLE(CLIP_CONDITION_OPERATOR_MEMBERS);

}  // namespace

// The table has static storage, so the reference stays valid for the whole run.
const EnumerationTable<ClipConditionOperator>& ClipConditionOperator::get_table() { return CLIP_CONDITION_OPERATOR_TABLE; }

}  // namespace clip
}  // namespace zubsdk
